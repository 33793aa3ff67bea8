/*
 * Gives labels, images and panels a shared look by setting fonts, colours and layout on controls
 * the caller owns. The font functions build a fresh value on each call, and nothing is kept here
 * between calls. The functions at the end serve screen readers.
 */
#include "frontend/screen_style.h"

#include <algorithm>

#include "navigation/travel_screen_rules.h"
#include "state/game_state.h"
#include "ui/accessibility.h"
#include "ui/picture_buttons.h"

namespace screen_style {

ui::Font HeadingFont() { return ui::Font{"Arial", 11, 0, true, false, false, ui::Rgb(255, 196, 96)}; }
ui::Font TextFont() { return ui::Font{"Arial", 9, 0, false, false, false, ui::Rgb(210, 222, 234)}; }
ui::Font ValueFont() { return ui::Font{"Arial", 9, 0, true, false, false, ui::Rgb(232, 242, 255)}; }
ui::Font CaptionFont() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::White}; }

void Heading(ui::Label& label) { label.SetFont(HeadingFont()); }

void SubHeading(ui::Label& label) { label.SetFont(ui::Font{"Arial", 9, 0, true, false, false, ui::Rgb(255, 196, 96)}); }

void Text(ui::Label& label) {
  label.SetFont(TextFont());
  label.SetWordWrap(true);
}

void Value(ui::Label& label) { label.SetFont(ValueFont()); }

void Caption(ui::Label& label) {
  label.SetFont(CaptionFont());
  label.SetAlignment(ui::Alignment::Center);
  label.SetLayout(ui::Layout::Center);
  // A wide plate has end caps (their inner edge lies about 15 pixels in on
  // a plate 40 high): its caption keeps clear of them and takes a second line
  // when it must. A narrow plate has none.
  const int w = label.width(), h = label.height();
  // The size is read once, so the label needs its final width and height before this call. At
  // height 40 the limit is 96 wide, and the margin is 10 + 11 * 6 / 10 = 16, just inside the caps.
  // From height 50 on the margin stays at 18.
  if (w >= h * 12 / 5) {
    label.SetMargin(10 + std::min(h * 28 / 100, 14) * 6 / 10);
    label.SetWordWrap(true);
  }
}

void FramedBackground(ui::Image& image, const std::string& picture) { image.LoadPicture(picture); }

void Well(ui::Panel& panel) { panel.SetTransparent(true); }

void ScreenReaderLabel(ui::Label& label) {
  label.SetFont(ui::Font{"Arial", 8, 0, true, false, false, ui::colors::Yellow});
  label.SetTransparent(false);
  label.SetColor(ui::Rgb(24, 24, 48));
  label.SetWordWrap(true);
  // Hidden from the start, so the label covers nothing until it is shown.
  label.Hide();
}

void ScreenReaderLabel(ui::Label& label, ui::Image& standsFor) {
  ScreenReaderLabel(label);
  ui::StandIn(label, standsFor);
}

void ReadsCredits(ui::ControlEvents& control) {
  // The credits are read inside the callback, so each call gives the current sum, not the one at
  // setup.
  ui::SetReadingDescription(control, [] { return "Credits: " + CreditsText(Player[TPlayerRecord::Credits]); });
}

}  // namespace screen_style
