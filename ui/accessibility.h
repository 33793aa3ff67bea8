#pragma once
// What a screen reader finds on the game's forms (through the desktop's
// accessibility bus). Installed once with the main window:
// - the main window lists the forms the player can use now: a form hidden, or
//   covered by a modal screen shown after it (the start menu under the
//   navigation screen), is not in it and reads as not shown, with all it
//   holds; each form is named by its caption;
// - a picture button (a picture with a caption or a name of its own) is one
//   push button named by its caption; the caption lying on it is not read a
//   second time;
// - a speed button is a push button named by its caption or its own name;
//   one with neither (a hot spot without a face) stays silent;
// - a label is a label with its text; one the player can click is a push
//   button named by its text; an empty label is not read;
// - a control the player selects by clicking it is a selectable item whose
//   state says whether it is selected now (SetSelectable);
// - pictures without a name and shapes are decoration and stay silent;
// - a control's shown hint is its description, in plain text;
// - forms and panels list only what is read; controls of forms not shown are
//   hidden from it like the forms.
//
// Pressing a button or an item does what a left press and release of the
// mouse in its middle would do, only where the player could click it now;
// its menu action (where the control tells the buttons apart) is the right
// button's press and release.
// The press returns at once and the mouse's work is done just after it, so a
// press that opens a modal screen or dialog never keeps the screen reader
// waiting for its answer.

#include <functional>
#include <initializer_list>

#include "ui/control.h"

namespace ui {

class Label;

void InstallAccessibility();

// A control the player selects by clicking it (a location on the map, a row
// of goods, a mission offer): a screen reader finds it as a selectable item,
// selected while `selected` answers true. The labels of `row` (the rest of its
// row: the price, the stock) are read in its name after its own text, and not
// on their own.
void SetSelectable(ControlEvents& control, std::function<bool()> selected, std::initializer_list<Label*> row = {});

}  // namespace ui

namespace ui {

// What the keyboard shares with a screen reader: a control it can press (a
// button or an item), a selectable item and whether it is selected now, a
// control with a menu action (the right button), and the press itself, done
// at once: a left (or, for the menu, right) press and release in its middle.
bool IsPressable(const QWidget& widget);
bool IsSelectableItem(const QWidget& widget);
bool IsSelectedItem(const QWidget& widget);
bool HasMenuPress(const QWidget& widget);
void PressNow(QWidget& control, bool menu);

}  // namespace ui
