/*
 * Paints a coloured box in layers: fill, bevel, border, then caption, each over the one before.
 * The setters store a value and ask for a repaint, and paintEvent reads them all. A GroupBox is
 * the same panel with a border, and its caption sits at the top left instead of the centre.
 */
#include "ui/panel.h"

#include <string>
#include <utility>

#include <QPainter>

#include "ui/control_text.h"

namespace ui {

using controls_detail::Q;

Panel::Panel(QWidget* parent, const char* name, int left, int top, int width, int height)
    : Control<QWidget>(parent, name, left, top, width, height) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // its colour fills it
}

void Panel::SetColor(Color color) {
  color_ = color;
  update();
}
void Panel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  // The attribute promises Qt that the paint covers every pixel. A transparent panel must withdraw
  // it, or what lies beneath would not be drawn first.
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
  update();
}
void Panel::SetBevel(Bevel outer) {
  bevel_ = outer;
  update();
}
void Panel::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  shownCaption_ = Q(DisplayedCaption(caption_));
  setAccessibleName(shownCaption_);
  update();
}
void Panel::SetFont(const Font& font) {
  if (font_.Set(font)) update();
}
void Panel::SetBorderColor(Color color) {
  // Giving a colour is also what turns the border on.
  border_ = true;
  borderColor_ = color;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!transparent_) p.fillRect(rect(), color_.ToQColor());
  // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so a panel 100
  // wide passes 99 to keep its right edge in view.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  if (bevel_ != Bevel::None) {
    const QColor light(120, 130, 145), dark(20, 22, 26);
    const bool raised = bevel_ == Bevel::Raised;
    p.setPen(raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  if (border_) {
    p.setPen(borderColor_.ToQColor());
    p.drawRect(r);
  }
  if (!caption_.empty()) {
    p.setFont(font_.Face());
    p.setPen(font_.TextColor().ToQColor());
    const bool group = dynamic_cast<GroupBox*>(this) != nullptr;
    // A group 200 wide gives its caption 184 pixels, starting 8 from the left and 2 from the top.
    laidOut_.Draw(p, group ? rect().adjusted(8, 2, -8, 0) : rect(),
                  static_cast<int>(group ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter), shownCaption_);
  }
}

GroupBox::GroupBox(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption)
    : Panel(parent, name, left, top, width, height) {
  SetBorderColor(Rgb(90, 110, 130));
  SetCaption(std::move(caption));
}

}  // namespace ui
