#pragma once
// The keyboard on the game's forms: every control the player can click or
// select takes the focus, in the form that takes input now.
//
// - Tab and Shift+Tab go through the form's controls in reading order (top to
//   bottom, left to right, panel by panel). The items of one group (a numbered
//   row of controls, the selectable items of one list, a group a screen joins)
//   are one stop: Tab enters the group at its selected item, or the one last
//   focused there, or its first.
// - The arrow keys move within a group, to the nearest item in their
//   direction; on a control outside a group they go on like Tab and Shift+Tab.
//   A form whose OnKeyDown uses up an arrow keeps it (the trade window's
//   goods); the focus then follows the group's selection.
// - Enter and Space press the focused control: a left press and release in
//   its middle, through the handlers a click runs. A push button and an edit
//   box take their own keys; a text to read (the combat log) takes the focus
//   too, and its arrows and Page keys move its caret.
// - The Menu key and Shift+F10 press the right button where the control hears
//   it (an ability's or a command's information); elsewhere a reader is told
//   there is no information.
// - Escape, where the form has no Escape rule of its own, presses the form's
//   own way out: the topmost showing "Close", "Back", "Cancel", "Back to
//   space", "Leave bank", "Leave outpost", a panel's "Close the offers" or
//   "Close the information", the options' "Return to game", else its frame's
//   close box; a question's "No"; a notice's only button (its Continue).
//   The button's handler keeps its guards; a form with none of these (a
//   question whose answers are named otherwise) keeps Escape unused.
// - A panel the keys opened over controls of its screen keeps Tab and the
//   arrows among its own until it closes.
// - A panel a press opens (the options, an ability's information, the
//   offers) takes the focus on its first control; when a press closes it, the
//   focus goes back to the control that opened it.
// - A form that becomes active puts the focus on the control focused there
//   last, else on its edit box, else on its first control; a key that finds
//   the focus outside the form that takes input goes to that form.
// - The focused control carries a mark from the first navigation key on, until
//   the mouse is pressed; a pop-up panel shown over the control covers the
//   mark with it.

#include <vector>

class QKeyEvent;
class QWidget;

namespace ui {

class ControlEvents;
class Form;

// Whether the player can put the focus on the widget now.
bool TakesKeyboardFocus(const QWidget& widget);
// The form's controls that take the focus now, in reading order (every item
// of a group included).
std::vector<QWidget*> FocusOrder(Form& form);
// The widget with the keyboard focus: the application's focus, or while the
// main window is not active, the one that gets it when the window is.
QWidget* FocusedWidget();
// Puts the focus on the control (its form remembers it).
void FocusControl(QWidget& widget);
// The control the focus goes to as its form next takes the keys (a window
// with a harmful choice opens on its harmless one), without moving it now.
void StartFocusOn(QWidget& widget);
// A control that takes the focus without a press of its own (a row to read).
void SetFocusable(ControlEvents& control, bool focusable = true);
// Joins the control to a group the arrow keys move within (controls in
// different panels: the ability bar). Any address names the group.
void JoinFocusGroup(QWidget& widget, const void* group);
// The group the arrow keys move the widget's focus within; null for none.
const void* FocusGroupOf(const QWidget& widget);

// Shows the focus mark whatever the last input was (the screenshot tool).
void SetFocusMarkAlwaysShown(bool shown);
// The control the focus mark shows round now, or nullptr.
QWidget* MarkedControl();

namespace keyboard {
// The form layer's calls.
void Install();
// The form was hidden: the focus it held is gone with it (also while the
// window is not active): its next showing opens on the control focused there
// last, or the one the screen names to start on.
void FormHidden(Form& form);
// The form became active: the focus goes to its control.
void FocusOnActivate(Form& form);
// A key for `form` that its OnKeyDown did not use up; true when it was taken.
bool HandleKey(Form& form, QKeyEvent& event);
// Escape where the form has no rule of its own: presses its way out.
bool PressWayOut(Form& form);
// After the form's OnKeyDown used up an arrow: the focus follows the selection.
void FollowSelection(Form& form);
// A mouse press by the player's hand (not the keyboard's) hides the mark.
void MousePressed();
// Every form and group forgets the control focused there last (and the
// control given the focus last, and a panel the keys opened), and the mark
// waits for a key, as at a program's start (each test starts so).
void ForgetFocus();
}  // namespace keyboard

}  // namespace ui
