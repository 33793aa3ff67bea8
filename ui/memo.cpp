/*
 * Keeps a log in a read-only text edit, one text block to a line, so that a line's index is its
 * block number. AddLine appends a block with its colour in the character format, and Line and
 * LineColor read both back from the document. lines_ is kept beside the document because an empty
 * document still has one block. A text passed to AddLine must hold no line break, or the blocks
 * and the count part ways.
 */
#include "ui/memo.h"

#include <string>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/control_text.h"
#include "ui/keyboard_focus.h"

namespace ui {

using controls_detail::Q;

Memo::Memo(QWidget* parent, const char* name, int left, int top, int width, int height)
    : Control<QTextEdit>(parent, name, left, top, width, height) {
  // Comes before the interaction flags, because setReadOnly sets those flags itself.
  setReadOnly(true);
  // The keys move a caret through the text, for a reader to follow.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAcceptRichText(false);
  setFrameStyle(QFrame::NoFrame);
  // A bar that is always there keeps the text's width the same, so lines do not wrap anew when the
  // log outgrows its height.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUndoRedoEnabled(false);
  SetBackground(Rgb(41, 41, 39));
  SetFont(Font{"Courier New", 0, 13});
  // The player reads its lines: Tab stops on it.
  SetFocusable(*this);
}

void Memo::Clear() {
  clear();
  lines_ = 0;
}

void Memo::AddLine(std::string_view text, Color color) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  // The first line fills the block an empty document already has; three lines take two insertions.
  if (lines_ > 0) cursor.insertBlock();
  QTextCharFormat format;
  format.setForeground(color.ToQColor());
  cursor.insertText(Q(text), format);  // plain text: never read as markup
  ++lines_;
  // The maximum is read after the insertion, which may have raised it.
  if (followNewest_) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

int Memo::LineCount() const { return lines_; }

// An index out of range finds an invalid block and gives an empty string.
std::string Memo::Line(int index) const { return document()->findBlockByNumber(index).text().toStdString(); }

Color Memo::LineColor(int index) const {
  const QTextBlock block = document()->findBlockByNumber(index);
  // An empty line has no fragment to hold a colour, so it reads as white, as does an index out of
  // range.
  const QColor c =
      block.begin() != block.end() ? block.begin().fragment().charFormat().foreground().color() : QColor(Qt::white);
  return Rgb(c.red(), c.green(), c.blue());
}

void Memo::SetFont(const Font& font) { setFont(ToQFont(font)); }

void Memo::SetBackground(Color color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, color.ToQColor());
  pal.setColor(QPalette::Text, Qt::white);
  setPalette(pal);
  // The scroll bar in the shades of the log, not the desktop's light ones.
  const QColor base = color.ToQColor();
  verticalScrollBar()->setStyleSheet(
      QString("QScrollBar:vertical { background: %1; width: 12px; margin: 0; border: none; }"
              "QScrollBar::handle:vertical { background: %2; min-height: 24px; border-radius: 4px; margin: 2px; }"
              "QScrollBar::handle:vertical:hover { background: %3; }"
              "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
              "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
          .arg(base.darker(140).name(), base.lighter(210).name(), base.lighter(280).name()));
}

}  // namespace ui
