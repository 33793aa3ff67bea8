#pragma once
// The look the game's screens share: headings, body text, values and the
// captions over picture buttons.

#include <string>

#include "ui/controls.h"

namespace screen_style {

ui::Font HeadingFont();
ui::Font TextFont();
ui::Font ValueFont();
ui::Font CaptionFont();

// Bold heading, left-aligned.
void Heading(ui::Label& label);
// A smaller heading, for captions in a column beside their values.
void SubHeading(ui::Label& label);
// Word-wrapped body text.
void Text(ui::Label& label);
// A figure or name beside its caption.
void Value(ui::Label& label);
// A caption centred over its picture button.
void Caption(ui::Label& label);
// A screen's framed background: the picture the art draws at the image's
// size, with its header plate and the wells its panels stand in.
void FramedBackground(ui::Image& image, const std::string& picture);
// A panel standing in a well of the framed background: it lets the well show.
void Well(ui::Panel& panel);
// A compatibility label for screen readers: plain text on a dark strip.
void ScreenReaderLabel(ui::Label& label);
// The same label standing in for a picture button (ui::StandIn): it covers
// the picture and names it while it shows.
void ScreenReaderLabel(ui::Label& label, ui::Image& standsFor);
// A screen or button where the player pays or is paid, without the credits
// on it: a screen reader hears the player's credits as its description.
void ReadsCredits(ui::ControlEvents& control);

}  // namespace screen_style
