/*
 * Draws a caption from a layout kept between paints. Draw compares its arguments and the painter's
 * font and direction with those of the last layout, and calls Layout when one differs. Layout then
 * either builds a QTextLayout with one offset per line, or marks the text to go through drawText
 * at every paint. The offsets count from the rectangle's top left, so a rectangle that moves
 * without changing size keeps its layout.
 */
#include "ui/laid_out_text.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>

namespace ui {

namespace {

std::uint64_t layoutsMade = 0;

// What drawText does in ways this layout does not copy: mnemonics, tab
// stops, justification, length variants, right-to-left text.
constexpr int kNotCopied =
    Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextExpandTabs | Qt::TextJustificationForced | Qt::AlignJustify;

}  // namespace

LaidOutText::LaidOutText() = default;
LaidOutText::~LaidOutText() = default;

std::uint64_t CaptionLayoutsMade() { return layoutsMade; }

void LaidOutText::Clear() {
  valid_ = false;
  layout_.reset();
  offsets_.clear();
  text_.clear();
}

bool LaidOutText::Matches(const QFont& font, const QRect& rect, int flags, const QString& text,
                          Qt::LayoutDirection direction) const {
  // The rectangle's position is left out on purpose: Draw adds it to the offsets. valid_ comes
  // first, since the other fields mean nothing before the first Layout or after Clear.
  return valid_ && flags == flags_ && direction == direction_ && rect.size() == size_ && text == text_ && font == font_;
}

void LaidOutText::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text) {
  const QFont& font = painter.font();
  const Qt::LayoutDirection direction = painter.layoutDirection();
  if (!Matches(font, rect, flags, text, direction)) Layout(font, rect, flags, text, direction);
  if (asDrawn_) {
    painter.drawText(rect, flags, text);
    return;
  }
  // An empty text is valid with no layout, so a blank caption is not worked out again at the next
  // paint.
  if (!layout_) return;  // nothing to print
  const QRectF r(rect);
  if (clip_) {
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
  }
  for (int i = 0; i < layout_->lineCount(); ++i)
    layout_->lineAt(i).draw(&painter, QPointF(r.x() + offsets_[static_cast<std::size_t>(i)].x(),
                                              r.y() + offsets_[static_cast<std::size_t>(i)].y()));
  if (clip_) painter.restore();
}

// The layout drawText makes for a rectangle: lines on whole pixels, each the
// font's leading below the one before, the block aligned in the rectangle and
// each line in its width; lines past the rectangle's foot are not laid out.
void LaidOutText::Layout(const QFont& font, const QRect& rect, int flags, const QString& text,
                         Qt::LayoutDirection direction) {
  ++layoutsMade;
  // Set before the early return below, so that texts left to drawText and empty ones match next
  // time too.
  valid_ = true;
  text_ = text;
  font_ = font;
  size_ = rect.size();
  flags_ = flags;
  direction_ = direction;
  layout_.reset();
  offsets_.clear();
  clip_ = false;
  asDrawn_ = (flags & kNotCopied) != 0 || direction == Qt::RightToLeft || text.contains(QChar(0x9c));
  if (asDrawn_ || text.isEmpty()) return;

  constexpr int kAlignment = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
  const int tf =
      static_cast<int>(QStyle::visualAlignment(direction, Qt::Alignment(flags & kAlignment))) | (flags & ~kAlignment);
  const bool dontClip = (tf & Qt::TextDontClip) != 0;
  const bool wordWrap = (tf & (Qt::TextWordWrap | Qt::TextWrapAnywhere)) != 0;
  const bool singleLine = (tf & Qt::TextSingleLine) != 0;

  QString shown = text;
  for (QChar& c : shown) {
    if (c == u'\r' || (singleLine && c == u'\n') || c == u'\t') {
      c = u' ';
    } else if (c == u'\n') {
      // QTextLayout does not break at a newline, but it does at a line separator.
      c = QChar::LineSeparator;
    }
  }

  layout_ = std::make_unique<QTextLayout>(shown, font);
  QTextOption option;
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeft);  // the lines are aligned here, once
  if (tf & Qt::TextWrapAnywhere) option.setWrapMode(QTextOption::WrapAnywhere);
  layout_->setTextOption(option);
  layout_->setCacheEnabled(true);

  const QRectF r(rect);
  // Without wrapping the width is 16777216 pixels, so lines end at separators alone.
  const qreal lineWidth = wordWrap ? std::max<qreal>(0, r.width()) : 0x01000000;
  const qreal leading = QFontMetricsF(font).leading();
  qreal height = -leading;
  qreal width = 0;
  layout_->beginLayout();
  for (;;) {
    QTextLine line = layout_->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(lineWidth);
    height += leading;
    height = std::ceil(height);
    line.setPosition(QPointF(0., height));
    height += line.ascent() + line.descent();
    width = std::max(width, line.naturalTextWidth());
    // The line that reaches the foot is kept and cut by the clip. In a rectangle 30 high the
    // second line above ends at 32.4, so the loop stops with two lines.
    if (!dontClip && height >= r.height()) break;
  }
  layout_->endLayout();

  qreal yoff = 0, xoff = 0;
  if (tf & Qt::AlignBottom) {
    yoff = r.height() - height;
  } else if (tf & Qt::AlignVCenter) {
    yoff = (r.height() - height) / 2;
  }
  if (tf & Qt::AlignRight) {
    xoff = r.width() - width;
  } else if (tf & Qt::AlignHCenter) {
    xoff = (r.width() - width) / 2;
  }
  // The block's bounds serve the clip test; xoff is not used to place lines.
  const QRectF bounds(r.x() + xoff, r.y() + yoff, width, height);
  clip_ = !dontClip && !r.contains(bounds);
  for (int i = 0; i < layout_->lineCount(); ++i) {
    const qreal advance = layout_->lineAt(i).horizontalAdvance();
    qreal x = 0;
    if (tf & Qt::AlignRight) {
      x = r.width() - advance;
    } else if (tf & Qt::AlignHCenter) {
      x = (r.width() - advance) / 2;
    }
    offsets_.emplace_back(x, yoff);
  }
}

}  // namespace ui
