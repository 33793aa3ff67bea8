/*
 * Paints one geometric figure from a kind, a brush, a pen, an inset and an arc. Each setter stores
 * its value and goes through Changed, which drops the kept image and asks for a repaint. At the
 * paint, Draw works either straight on the widget or into that image, which is then copied.
 */
#include "ui/shape.h"

#include <algorithm>

#include <QPainter>

namespace ui {

Shape::Shape(QWidget* parent, const char* name, int left, int top, int width, int height, ShapeKind kind)
    : Control<QWidget>(parent, name, left, top, width, height), kind_(kind) {}

void Shape::SetKind(ShapeKind kind) {
  kind_ = kind;
  Changed();
}
void Shape::SetBrushColor(Color color) {
  brush_ = color;
  Changed();
}
void Shape::SetBrushClear(bool clear) {
  brushClear_ = clear;
  Changed();
}
void Shape::SetPen(Color color, int width) {
  pen_ = color;
  penWidth_ = width;
  Changed();
}

void Shape::SetInset(int pixels) {
  inset_ = std::max(0, pixels);
  Changed();
}

void Shape::SetArc(int startDegrees, int spanDegrees) {
  arcStart_ = startDegrees;
  // Whole turns become 0, which Draw takes as the full figure: 360 gives 0, 450 gives 90. A
  // negative span keeps its sign, so -90 runs clockwise.
  arcSpan_ = spanDegrees % 360;
  Changed();
}

void Shape::Changed() {
  // The paint compares only size and pixel ratio, so without this a new colour or pen would leave
  // the old figure on show.
  drawn_ = QImage();
  update();
}

bool Shape::Smooth() const { return kind_ != ShapeKind::Rectangle && kind_ != ShapeKind::Square; }

// A small smoothed figure (a ring round a map picture, a dot) costs more to
// draw than to copy: it is drawn once for its size and copied at every paint.
// A large one is drawn each time rather than held.
void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  constexpr int kKeptFigurePixels = 64 * 64;
  if (!Smooth() || width() * height() > kKeptFigurePixels) {
    Draw(p);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  const QSize size = (QSizeF(this->size()) * ratio).toSize();
  if (drawn_.size() != size || drawn_.devicePixelRatio() != ratio) {
    drawn_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that Draw can use the widget's own coordinates at any
    // ratio.
    drawn_.setDevicePixelRatio(ratio);
    drawn_.fill(Qt::transparent);
    QPainter figure(&drawn_);
    Draw(figure);
  }
  p.drawImage(0, 0, drawn_);
}

void Shape::Draw(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, Smooth());
  if (penWidth_ > 0) {
    p.setPen(QPen(pen_.ToQColor(), penWidth_));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brush_.ToQColor()));
  // The pen straddles the edge, so the figure moves in by half of it; an odd pen takes one more
  // pixel at the right and bottom. A pen of 3 in a width of 40 gives edges at 1 and 38.
  const int inset = inset_ + penWidth_ / 2;
  QRectF r = QRectF(rect()).adjusted(inset, inset, -inset - (penWidth_ % 2), -inset - (penWidth_ % 2));
  const bool square = kind_ == ShapeKind::Square || kind_ == ShapeKind::RoundSquare || kind_ == ShapeKind::Circle;
  if (square) {
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  switch (kind_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square: p.drawRect(r); break;
    case ShapeKind::RoundRect:
    case ShapeKind::RoundSquare: p.drawRoundedRect(r, r.width() / 4, r.height() / 4); break;
    case ShapeKind::Ellipse:
    case ShapeKind::Circle:
      // Qt counts arc angles in sixteenths of a degree, so 90 becomes 1440. An arc is only a line:
      // the brush does not fill it.
      if (arcSpan_ != 0)
        p.drawArc(r, arcStart_ * 16, arcSpan_ * 16);
      else
        p.drawEllipse(r);
      break;
  }
}

}  // namespace ui
