#pragma once
// A figure drawn by the game: a rectangle, rounded rectangle, ellipse or arc.

#include <QImage>
#include <QWidget>

#include "ui/color.h"
#include "ui/control.h"

namespace ui {

enum class ShapeKind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

class Shape : public Control<QWidget> {
 public:
  Shape(QWidget* parent, const char* name, int left, int top, int width, int height,
        ShapeKind kind = ShapeKind::Rectangle);
  void SetKind(ShapeKind kind);
  void SetBrushColor(Color color);
  Color BrushColor() const { return brush_; }
  void SetBrushClear(bool clear);  // only the outline is drawn
  void SetPen(Color color, int width = 1);
  // The figure is drawn this many pixels inside the bounds, which still take
  // the clicks (a ring round a map picture that leaves its name free).
  void SetInset(int pixels);
  // An ellipse or circle drawn as an arc only: from `startDegrees` (0 at three
  // o'clock, counter-clockwise) over `spanDegrees`; a span of 0 or 360 draws
  // it whole.
  void SetArc(int startDegrees, int spanDegrees);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Changed();
  bool Smooth() const;
  void Draw(QPainter& painter) const;

  ShapeKind kind_;
  Color brush_ = colors::White, pen_ = colors::Black;
  int penWidth_ = 1, inset_ = 0, arcStart_ = 0, arcSpan_ = 0;
  bool brushClear_ = false;
  QImage drawn_;  // a small smoothed figure as it was last drawn
};

}  // namespace ui
