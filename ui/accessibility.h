#pragma once
// What a screen reader finds on the game's forms (through the desktop's
// accessibility bus). Installed once with the main window:
// - a picture button (a picture with a caption or a name of its own) is one
//   push button named by its caption, and pressing it runs its click; the
//   caption lying on it is not read a second time;
// - a speed button is a push button named by its caption;
// - a label is a label with its text; an empty label is not read;
// - pictures without a name and shapes are decoration and stay silent;
// - forms and panels list only what is read; controls of forms not shown are
//   hidden from it like the forms.

namespace ui {

void InstallAccessibility();

}  // namespace ui
