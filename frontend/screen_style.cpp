#include "frontend/screen_style.h"

#include "navigation/travel_screen_rules.h"
#include "state/game_state.h"
#include "ui/accessibility.h"

namespace screen_style {

ui::Font HeadingFont() { return ui::Font{"Arial", 11, 0, true, false, false, ui::Rgb(255, 196, 96)}; }
ui::Font TextFont() { return ui::Font{"Arial", 9, 0, false, false, false, ui::Rgb(210, 222, 234)}; }
ui::Font ValueFont() { return ui::Font{"Arial", 9, 0, true, false, false, ui::Rgb(232, 242, 255)}; }
ui::Font CaptionFont() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::White}; }

void Heading(ui::Label& label) { label.SetFont(HeadingFont()); }

void SubHeading(ui::Label& label) {
  label.SetFont(ui::Font{"Arial", 9, 0, true, false, false, ui::Rgb(255, 196, 96)});
}

void Text(ui::Label& label) {
  label.SetFont(TextFont());
  label.SetWordWrap(true);
}

void Value(ui::Label& label) { label.SetFont(ValueFont()); }

void Caption(ui::Label& label) {
  label.SetFont(CaptionFont());
  label.SetAlignment(ui::Alignment::Center);
  label.SetLayout(ui::Layout::Center);
}

void ScreenReaderLabel(ui::Label& label) {
  label.SetFont(ui::Font{"Arial", 8, 0, true, false, false, ui::colors::Yellow});
  label.SetTransparent(false);
  label.SetColor(ui::Rgb(24, 24, 48));
  label.SetWordWrap(true);
  label.Hide();
}

void ReadsCredits(ui::ControlEvents& control) {
  ui::SetReadingDescription(control, [] { return "Credits: " + CreditsText(Player[TPlayerRecord::Credits]); });
}

}  // namespace screen_style
