#pragma once
// Pictures of forms as the player sees them, for tests and for looking at the
// game without playing to a screen.

#include <string>

#include <QImage>

namespace ui {

class Form;

// The form drawn alone (with its frame when it has one).
QImage GrabForm(Form& form);
// The whole main window with every visible form in it.
QImage GrabMainWindow();
bool SavePng(const QImage& image, const std::string& file);

}  // namespace ui
