/*
 * Plays the user's part in tests by building mouse, key and close events and sending them through
 * Qt. Each send returns only after the handlers have run, so a test can look at their direct
 * effects at once. Work that was posted or waits on a timer needs ProcessEvents or
 * ProcessEventsUntil afterwards. Most mouse helpers address a given widget directly, whatever lies
 * over it; DoubleClickWhereShown looks for the widget at that place instead.
 */
#include "ui/testing/input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include "ui/form.h"
#include "ui/keyboard_focus.h"

namespace ui::testing {

namespace {

// The point (-1, -1) stands for the centre, so it cannot itself be aimed at.
QPoint Where(QWidget& w, QPoint at) { return at == QPoint(-1, -1) ? w.rect().center() : at; }

// `button` is the one that caused the event and `buttons` those held once it has happened: a left
// release passes LeftButton and NoButton, a move passes NoButton and whatever is held.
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
  // Qt reports the second press of a double click as this event in place of a plain press, so the
  // control sees one press and two releases.
  SendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void DoubleClickWhereShown(ControlEvents& control) {
  QWidget& window = *control.Widget().window();
  // Fixed before the first event, so the later ones land on the same spot even when the first
  // click moves or hides the control.
  const QPoint global = control.Widget().mapToGlobal(control.Widget().rect().center());
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    // Looked up afresh for every event, since a click may bring another widget under the pointer.
    // Where no child lies there, the window itself gets the event.
    QWidget* shown = window.childAt(window.mapFromGlobal(global));
    QWidget& target = shown ? *shown : window;
    SendMouse(target, type, target.mapFromGlobal(global), Qt::LeftButton, held);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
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

namespace {

// The height of a frame's top edge and title bar: the client area starts below it.
int TitleBarHeight(Form& form) { return form.mapTo(&form.Outer(), QPoint(0, 0)).y(); }

// A form without a frame is its own outer widget. The failure is recorded without an exception, so
// the caller must stop by itself.
bool HasFrame(Form& form) {
  if (&form.Outer() != &form) return true;
  ADD_FAILURE() << "the form " << form.FormName() << " has no frame";
  return false;
}

}  // namespace

void ClickCloseBox(Form& form) {
  QWidget* box = form.CloseBox();
  // A form without a close box gets no event, and the test is not marked as failed.
  if (!box) return;
  const QPoint at = box->rect().center();
  SendMouse(*box, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*box, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void DragTitleBar(Form& form, QPoint by) {
  if (!HasFrame(form)) return;
  QWidget& frame = form.Outer();
  // A third across and halfway down the title bar: a frame 300 wide with a bar 24 high is gripped
  // at (100, 12).
  const QPoint at(frame.width() / 3, TitleBarHeight(form) / 2);
  SendMouse(frame, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  // The frame follows the pointer, so the pointer stays at the same point of it.
  SendMouse(frame, QEvent::MouseMove, at + by, Qt::NoButton, Qt::LeftButton);
  // The global position is worked out again for each event, so once the frame has moved by `by`,
  // this point is where the move ended on the screen.
  SendMouse(frame, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Chosen once, so the release goes to the same widget even if the press moves the focus. These
  // events carry no text; TypeText is the one that supplies characters.
  QWidget* target = QApplication::focusWidget();
  if (!target) target = &MainWindow();
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &release);
}

void TypeText(const std::string& text) {
  for (const char c : text) {
    // The focused control, also while the main window is not the active one:
    // the letters go into the field the player sees focused.
    QWidget* target = FocusedWidget();
    if (!target) target = &MainWindow();
    // Each byte counts as one Latin-1 character.
    const QChar ch = QChar::fromLatin1(c);
    // Qt's letter keys have the codes of the capitals, so "a" and "A" both give 65; the shift
    // modifier and the text tell them apart.
    const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
    const Qt::KeyboardModifiers modifiers = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(ch));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(ch));
    QApplication::sendEvent(target, &release);
  }
}

bool CloseMainWindow() {
  QCloseEvent event;
  QWidget& window = MainWindow();
  // With a native window the event enters there, as a close from the window system does; before
  // one exists it goes to the widget.
  if (QWindow* native = window.windowHandle()) {
    QApplication::sendEvent(native, &event);
  } else {
    QApplication::sendEvent(&window, &event);
  }
  // A close event starts out accepted, so false means that a handler refused it.
  return event.isAccepted();
}

void ProcessEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  // The body runs before the clock is read, so even 0 milliseconds handles the pending events
  // once.
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  } while (clock.elapsed() < milliseconds);
}

bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the time, so success in the last round still counts. With a
  // timeout of 0 it is tested once and no events are handled.
  while (!done()) {
    if (clock.elapsed() >= timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace ui::testing
