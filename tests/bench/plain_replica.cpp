/*
 * Rebuilds a screen from plain Qt widgets and times how long that copy takes to fill, show and
 * paint. The constructor walks the screen's visible controls once, makes an empty plain widget for
 * each kind it knows and lists it with the content it is to get. Filling, lookup and counting work
 * from that list alone, so later changes to the screen don't reach the copy. The form owns the
 * widgets; the list merely points at them.
 */
#include "tests/bench/plain_replica.h"

#include <chrono>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

#include "tests/bench/bench_screens.h"
#include "ui/controls.h"
#include "ui/font.h"
#include "ui/picture_store.h"

namespace bench {

// The kind decides which cast Fill() makes on the widget, so the two must be chosen together. The
// source is only a key for CopyOf() and is not dereferenced after construction.
struct PlainReplica::Item {
  enum class Kind { Picture, Text, Button, Edit, TextBox };
  Kind kind;
  const QWidget* source;  // the screen's control
  QWidget* widget;        // the form's child
  QString content;        // the text, or the picture's file
  bool stretch = false;
};

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* TextLabel(QWidget* parent, const QRect& at, const ui::Font& font) {
  auto* label = new QLabel(parent);
  label->setGeometry(at);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(ui::ToQFont(font));
  // QLabel draws plain text in the palette's WindowText colour, so the font's colour has to be set
  // here, apart from the face.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, font.color.ToQColor());
  label->setPalette(palette);
  return label;
}

}  // namespace

PlainReplica::PlainReplica(const ui::Form& screen)
    : form_(std::make_unique<ui::Form>("Bench", screen.width(), screen.height())) {
  QWidget* form = form_.get();
  // Depth first, in the order the screen made its controls: the later ones lie on top.
  for (QWidget* child : screen.findChildren<QWidget*>()) {
    // Asked relative to the screen, so a control hidden by itself or by a parent is left out even
    // though the screen's own visibility plays no part.
    if (!child->isVisibleTo(&screen)) continue;
    // The copy is flat: a control nested in a panel is placed in screen coordinates, because its
    // plain widget is a direct child of the form.
    const QRect at(child->mapTo(&screen, QPoint(0, 0)), child->size());
    if (const auto* image = dynamic_cast<const ui::Image*>(child)) {
      // A picture without a name or a found file makes no item, so Pictures() does not count it.
      if (image->PictureName().empty()) continue;
      const auto file = ui::PictureStore::Instance().Find(image->PictureName());
      if (file.empty()) continue;
      auto* label = new QLabel(form);
      label->setGeometry(at);
      items_.push_back({Item::Kind::Picture, child, label, Q(file.string()), image->Stretch()});
    } else if (const auto* text = dynamic_cast<const ui::Label*>(child)) {
      if (text->Text().empty()) continue;
      QLabel* label = TextLabel(form, at, text->GetFont());
      // Wrapped where the label holds more than one line.
      label->setWordWrap(at.height() >= 2 * label->font().pixelSize());
      items_.push_back({Item::Kind::Text, child, label, Q(text->PaintedText())});
    } else if (const auto* row = dynamic_cast<const ui::TableRow*>(child)) {
      // Its cells side by side, each its share of the row.
      const int cells = row->CellCount();
      for (int cell = 0; cell < cells; ++cell) {
        if (row->Text(cell).empty()) continue;
        // Multiplying before dividing keeps the rounding from adding up: a row at x 10, 100 wide
        // with 3 cells, starts them at 10, 43 and 76, each 33 wide.
        const QRect part(at.x() + at.width() * cell / cells, at.y(), at.width() / cells, at.height());
        // The cells share the row as their source, so CopyOf() on a row gives the label of its
        // first cell that has text.
        items_.push_back({Item::Kind::Text, child, TextLabel(form, part, row->GetFont()), Q(row->Text(cell))});
      }
    } else if (const auto* button = dynamic_cast<const ui::SpeedButton*>(child)) {
      if (button->Caption().empty()) continue;
      items_.push_back(
          {Item::Kind::Text, child, TextLabel(form, at, ui::Font{}), Q(ui::DisplayedCaption(button->Caption()))});
    } else if (const auto* push = dynamic_cast<const ui::Button*>(child)) {
      // Buttons, edit fields and text boxes are copied even when empty, since their frames are
      // painted anyway.
      auto* plain = new QPushButton(form);
      plain->setGeometry(at);
      items_.push_back({Item::Kind::Button, child, plain, Q(ui::DisplayedCaption(push->Caption()))});
    } else if (const auto* edit = dynamic_cast<const ui::Edit*>(child)) {
      auto* plain = new QLineEdit(form);
      plain->setGeometry(at);
      items_.push_back({Item::Kind::Edit, child, plain, Q(edit->Text())});
    } else if (const auto* memo = dynamic_cast<const ui::Memo*>(child)) {
      auto* plain = new QTextEdit(form);
      plain->setGeometry(at);
      items_.push_back({Item::Kind::TextBox, child, plain, memo->toPlainText()});
    }
  }
}

// Defined here, where Item is complete; the header only declares it, and the vector needs the full
// type to destroy its elements.
PlainReplica::~PlainReplica() = default;

// Filling lies inside the timed span, so decoding the pictures counts. Hiding comes after the
// clock is read, and lets the next call show the form afresh.
double PlainReplica::ShowSeconds() {
  const auto started = std::chrono::steady_clock::now();
  Fill();
  form_->Show();
  PaintFrame(*form_);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  form_->Hide();
  return seconds;
}

void PlainReplica::Fill() {
  for (const Item& item : items_) {
    switch (item.kind) {
      case Item::Kind::Picture: {
        auto* label = static_cast<QLabel*>(item.widget);
        label->setScaledContents(item.stretch);
        // Read from its file each time: QPixmap(file) would take it from
        // Qt's pixmap cache after the first pass.
        label->setPixmap(QPixmap::fromImage(QImage(item.content)));
        break;
      }
      case Item::Kind::Text: static_cast<QLabel*>(item.widget)->setText(item.content); break;
      case Item::Kind::Button: static_cast<QPushButton*>(item.widget)->setText(item.content); break;
      case Item::Kind::Edit: static_cast<QLineEdit*>(item.widget)->setText(item.content); break;
      case Item::Kind::TextBox: static_cast<QTextEdit*>(item.widget)->setPlainText(item.content); break;
    }
  }
}

QWidget* PlainReplica::CopyOf(const QWidget& control) const {
  for (const Item& item : items_)
    if (item.source == &control) return item.widget;
  return nullptr;
}

int PlainReplica::Pictures() const {
  int n = 0;
  for (const Item& item : items_) n += item.kind == Item::Kind::Picture;
  return n;
}

// Whatever is not a picture counts as a text, buttons, edit fields and text boxes included.
int PlainReplica::Texts() const { return static_cast<int>(items_.size()) - Pictures(); }

}  // namespace bench
