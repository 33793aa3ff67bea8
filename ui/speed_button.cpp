/*
 * Paints a button from its caption, its flags and whether the pointer is over it. The setters
 * store state and ask for a repaint, while enter and leave events switch the hover look. Caption
 * and accessible text both pass through Refresh, which keeps the name a screen reader hears in
 * step with them.
 */
#include "ui/speed_button.h"

#include <string>
#include <utility>

#include <QPainter>

#include "ui/control_text.h"

namespace ui {

using controls_detail::Q;

SpeedButton::SpeedButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                         std::string caption)
    : Control<QWidget>(parent, name, left, top, width, height) {
  Font bold;
  bold.bold = true;
  font_.Set(bold);
  SetCaption(std::move(caption));
}

void SpeedButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  // The converted caption is kept for painting, so it must be renewed whenever caption_ changes.
  shownCaption_ = Q(DisplayedCaption(caption_));
  Refresh();
  update();
}
void SpeedButton::SetAccessibleText(std::string_view text) {
  accessibleText_ = std::string(text);
  Refresh();
}
std::string SpeedButton::AccessibleText() const {
  return accessibleText_.empty() ? DisplayedCaption(caption_) : accessibleText_;
}
void SpeedButton::Refresh() { setAccessibleName(Q(AccessibleText())); }
void SpeedButton::SetFont(const Font& font) {
  if (font_.Set(font)) update();
}
void SpeedButton::SetFontColor(Color color) {
  if (font_.SetColor(color)) update();
}
void SpeedButton::SetFlat(bool flat) {
  flat_ = flat;
  update();
}
void SpeedButton::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}
void SpeedButton::SetEnabled(bool enabled) {
  setEnabled(enabled);
  update();
}

void SpeedButton::enterEvent(QEnterEvent* event) {
  hot_ = true;
  update();
  Control<QWidget>::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event) {
  hot_ = false;
  update();
  Control<QWidget>::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
  // Nothing is drawn here even under the pointer, yet the widget keeps its bounds and its hover
  // state.
  if (transparent_ && caption_.empty()) return;  // an invisible hot spot
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in, the one-pixel outline covers whole pixels: at a width of 100 it runs from 0.5
  // to 99.5.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (!transparent_) {
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, hot_ ? QColor(52, 84, 112) : QColor(38, 48, 62));
    g.setColorAt(1, hot_ ? QColor(24, 44, 66) : QColor(18, 22, 30));
    p.setBrush(g);
  } else {
    p.setBrush(Qt::NoBrush);
  }
  // The outline is left out only when the button is flat, transparent and not under the pointer. A
  // transparent button with a caption therefore gains a frame, but no fill, on hover.
  if (!flat_ || hot_ || !transparent_) {
    // The bright outline needs an enabled button; the fill above follows the pointer alone.
    p.setPen(QPen(hot_ && isEnabled() ? QColor(110, 200, 255) : QColor(80, 96, 116), 1));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawRoundedRect(r, 3, 3);
  if (caption_.empty()) return;
  p.setFont(font_.Face());
  p.setPen(isEnabled() ? font_.TextColor().ToQColor() : QColor(110, 110, 110));
  laidOut_.Draw(p, rect(), Qt::AlignCenter, shownCaption_);
}

}  // namespace ui
