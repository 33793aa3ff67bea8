#include "ui/testing/input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/form.h"

namespace ui::testing {

namespace {

QPoint Where(QWidget& w, QPoint at) { return at == QPoint(-1, -1) ? w.rect().center() : at; }

void SendMouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  const QPointF local(at);
  QMouseEvent event(type, local, QPointF(w.mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}

}  // namespace

void ClickWidget(QWidget& w) {
  const QPoint at = w.rect().center();
  SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void Click(ControlEvents& control) { ClickWidget(control.Widget()); }

void DoubleClick(ControlEvents& control) {
  QWidget& w = control.Widget();
  const QPoint at = w.rect().center();
  SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  SendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void MouseDown(ControlEvents& control, Qt::MouseButton button, QPoint at) {
  QWidget& w = control.Widget();
  SendMouse(w, QEvent::MouseButtonPress, Where(w, at), button, button);
}

void MouseUp(ControlEvents& control, Qt::MouseButton button, QPoint at) {
  QWidget& w = control.Widget();
  SendMouse(w, QEvent::MouseButtonRelease, Where(w, at), button, Qt::NoButton);
}

void MoveMouse(ControlEvents& control, QPoint at, Qt::MouseButtons held) {
  QWidget& w = control.Widget();
  SendMouse(w, QEvent::MouseMove, Where(w, at), Qt::NoButton, held);
}

void PressKey(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = &MainWindow();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

void CloseMainWindow() {
  QCloseEvent event;
  QApplication::sendEvent(&MainWindow(), &event);
}

void ProcessEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  } while (clock.elapsed() < milliseconds);
}

bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() >= timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace ui::testing
