#pragma once
// The player's hand in tests: mouse and keys sent to real widgets, passing
// through the form layer like real input.

#include <functional>
#include <string>

#include <QPoint>
#include <QWidget>

#include "ui/control.h"

namespace ui {
class Form;
}

namespace ui::testing {

// A left click in the middle of the control (press and release).
void ClickWidget(QWidget& widget);
void Click(ControlEvents& control);
void DoubleClick(ControlEvents& control);
// A double-click at the middle of the control as the pointer gives it: each
// press and release goes to the widget shown at that point of the window at
// that moment (a mark the first click drew over the control takes the second).
void DoubleClickWhereShown(ControlEvents& control);
void MouseDown(ControlEvents& control, Qt::MouseButton button, QPoint at = {-1, -1});
void MouseUp(ControlEvents& control, Qt::MouseButton button, QPoint at = {-1, -1});
// The pointer moved over the control (at its middle when no point is given),
// with the given buttons held.
void MoveMouse(ControlEvents& control, QPoint at = {-1, -1}, Qt::MouseButtons held = Qt::NoButton);
// The frame of a bordered form: a left click on its close box, and a drag of
// its title bar by `by` (pressed, moved with the button held, let go).
void ClickCloseBox(Form& form);
void DragTitleBar(Form& form, QPoint by);
// A key pressed where the keyboard focus is (or on the main window), with
// the modifiers held (Shift+Tab is Qt::Key_Backtab with Shift, as the
// window system sends it).
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text typed where the keyboard focus is: a key press and release with its
// character for each letter, digit or space.
void TypeText(const std::string& text);
// The window manager's close (Alt+F4, the title bar's close box), delivered
// to the main window's native window as the window system delivers it.
// Answers whether the window system was told that the window may close.
bool CloseMainWindow();
// Runs the pending events for a moment.
void ProcessEvents(int milliseconds = 0);
// Runs the events until `done` answers true, for at most `timeoutMs` (a timer
// may come late on a busy machine); answers whether it did.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);

}  // namespace ui::testing
