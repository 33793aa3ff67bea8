#pragma once
// What the small movable windows over the navigation screen share: the
// panel that lets the window drag by it, the fonts of their descriptions and
// tables, and the pictures that only show and pass the mouse on.

#include <initializer_list>

#include <QMouseEvent>
#include <QWidget>

#include "ui/controls.h"

// A panel whose presses go on to the window, so the window drags by it.
class DragThroughPanel : public ui::Panel {
 public:
  using ui::Panel::Panel;

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->ignore(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->ignore(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->ignore(); }
};

// Controls that show and let the mouse through to what lies under them (the
// window's drag, the pointer over the background).
inline void PassMouseThrough(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) control->setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace popup_look {
// A description window: its heading, the name, the lines under it and the Close caption.
inline ui::Font Heading() { return ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(255, 196, 64)}; }
inline ui::Font Name() { return ui::Font{"Arial", 11, 0, true, false, false, ui::colors::White}; }
inline ui::Font Text() { return ui::Font{"Arial", 9, 0, false, false, false, ui::Rgb(210, 222, 234)}; }
inline ui::Font ButtonCaption() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::White}; }
// A table of goods: its title, column heads and rows.
inline ui::Font TableTitle() { return ui::Font{"Arial", 14, 0, true, false, false, ui::Rgb(232, 242, 255)}; }
inline ui::Font TableHead() { return ui::Font{"Arial", 8, 0, true, false, false, ui::Rgb(150, 196, 232)}; }
inline ui::Font TableRow() { return ui::Font{"Arial", 8, 0, false, false, false, ui::colors::White}; }

// The texts of a description window in their fonts: the heading, the name,
// the lines under it, the description (which wraps) and the Close caption.
inline void StyleDescription(ui::Label& heading, ui::Label& name, std::initializer_list<ui::Label*> lines,
                             ui::Label& description, ui::Label& closeCaption) {
  heading.SetFont(Heading());
  name.SetFont(Name());
  for (ui::Label* line : lines) line->SetFont(Text());
  description.SetFont(Text());
  description.SetWordWrap(true);
  closeCaption.SetFont(ButtonCaption());
  closeCaption.SetAlignment(ui::Alignment::Center);
  closeCaption.SetLayout(ui::Layout::Center);
}
}  // namespace popup_look
