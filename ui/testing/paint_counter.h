#pragma once
// Counts the paint events widgets receive: a test of what a change repaints.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace ui::testing {

class PaintCounter : public QObject {
 public:
  PaintCounter() = default;
  // Counts the widget and all it holds.
  explicit PaintCounter(QWidget& root) { Watch(root); }
  void Watch(QWidget& widget) {
    widget.installEventFilter(this);
    for (QWidget* child : widget.findChildren<QWidget*>()) child->installEventFilter(this);
  }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace ui::testing
