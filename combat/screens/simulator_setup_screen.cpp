/*
 * Builds the set-up dialog and turns its clicks into game state. The constructor styles the
 * controls and wires the buttons, BeginPass clears the marks for a new pass, and each tile click
 * then writes one field of the player's or the enemy's record, as the shared SimulatorSetupPass
 * tells (1 player, 2 enemy). The screen's own two selection numbers serve only the tile colours
 * and the selected state; ContinueClick judges completeness from the records. Continue and Back
 * move the pass before closing, so the code that runs after the dialog finds the new pass in
 * place.
 */
#include "combat/screens/simulator_setup_screen.h"

#include <string>

#include "combat/simulator_duel.h"
#include "state/game_state.h"
#include "ui/accessibility.h"

namespace {

constexpr ui::Color kFormColor = ui::Rgb(206, 215, 253);
constexpr ui::Color kSelected = ui::Rgb(255, 128, 64);
constexpr ui::Color kUnselected = ui::Rgb(131, 154, 250);
constexpr ui::Color kButtonColor = ui::Rgb(106, 135, 249);

// The profession a player's expertise gives, and the enemy's own expertise.
constexpr int kPlayerProfession[4] = {0, 1, 3, 6};

// Black is the default, so the labels need name no colour; the Back and Continue buttons ask for
// white.
ui::Font Narrow(int pixels, bool bold = false, ui::Color color = ui::colors::Black) {
  ui::Font font{.name = "Arial Narrow", .pixelHeight = pixels, .bold = bold, .color = color};
  return font;
}

// Takes no colour, so a label styled here is black. It replaces the label's font, so a special
// font has to be set after this call.
void StyleLabel(ui::Label& label, int pixels, bool bold, ui::Alignment alignment = ui::Alignment::Left) {
  label.SetFont(Narrow(pixels, bold));
  label.SetAlignment(alignment);
  label.SetTransparent(true);
}

}  // namespace

SimulatorSetupScreen::SimulatorSetupScreen()
    : ui::Form("SimulatorSetupScreen", 680, 529, {.color = kFormColor, .caption = "Combat simulator"}) {
  StyleLabel(WelcomeLabel, 24, true, ui::Alignment::Center);
  WelcomeLabel.SetCaption("Welcome to Gameris VII  - \"The Game World\"");
  StyleLabel(PassHeading, 21, true, ui::Alignment::Center);
  // Narrow offers no underline, so the heading's font is built by hand and set over the one
  // StyleLabel has just given; the call above still supplies the alignment and the transparency.
  ui::Font heading = Narrow(21, true);
  heading.underline = true;
  PassHeading.SetFont(heading);
  for (ui::Label* label : {&SelectShipLabel, &SelectExpertiseLabel}) StyleLabel(*label, 16, true);
  for (ui::Label* label : {&ShipHintLabel, &ExpertiseHintLabel}) StyleLabel(*label, 13, false);

  // These pointers start as null and ShowSelection dereferences them, so they are filled before
  // its first call at the end of the constructor.
  shipShapes_ = {&RalthiShape, &AvengerShape, &NightstalkerShape};
  expertiseShapes_ = {&TraderShape, &SoldierShape, &RogueShape};
  // Parallel arrays: index k must mean the same ship in all of them and in shipShapes_, or a
  // picture, a name and the type written on a click would no longer belong together.
  ui::Image* pictures[3] = {&RalthiPicture, &AvengerPicture, &NightstalkerPicture};
  const char* files[3] = {"Viraviv_Ralthi_R.jpg", "Federation_Avenger_R.jpg", "Federation_Shadowcat_R.jpg"};
  ui::SpeedButton* ships[3] = {&RalthiButton, &AvengerButton, &NightstalkerButton};
  ui::Label* names[3] = {&RalthiNameLabel, &AvengerNameLabel, &NightstalkerNameLabel};
  ui::Label* kinds[3] = {&RalthiKindLabel, &AvengerKindLabel, &NightstalkerKindLabel};
  for (int k = 0; k < 3; ++k) {
    pictures[k]->SetStretch(true);
    pictures[k]->SetTransparent(true);
    pictures[k]->LoadPicture(files[k]);
    StyleLabel(*names[k], 13, true);
    StyleLabel(*kinds[k], 11, false);
    ships[k]->SetFlat(true);
    ships[k]->SetTransparent(true);
    // The button carries no caption of its own, so its spoken text is joined from the two labels
    // below the tile, as in "Ralthi, Viraviv Fighter".
    ships[k]->SetAccessibleText(names[k]->Caption() + ", " + kinds[k]->Caption());
    // Tiles count from 1 because 0 means none: index 0 reports tile 1. k is captured by value,
    // since the loop variable is gone by the time of a click.
    ships[k]->OnClick = [this, k] { ShipButtonClick(k + 1); };
    // Hands over a question instead of a value: it reads selectedShip_ when called, so a changed
    // selection needs no further update here.
    ui::SetSelectable(*ships[k], [this, k] { return selectedShip_ == k + 1; });
  }
  ui::SpeedButton* expertise[3] = {&TraderButton, &SoldierButton, &RogueButton};
  ui::Label* expertiseNames[3] = {&TraderLabel, &SoldierLabel, &RogueLabel};
  for (int k = 0; k < 3; ++k) {
    expertise[k]->SetFlat(true);
    expertise[k]->SetTransparent(true);
    expertise[k]->SetFont({.name = "Tahoma", .pixelHeight = 27, .bold = true, .color = ui::colors::White});
    // The button shows one letter only; the accessible text gives the full word, "Trader" for "T".
    expertise[k]->SetAccessibleText(expertiseNames[k]->Caption());
    expertise[k]->OnClick = [this, k] { ExpertiseButtonClick(k + 1); };
    ui::SetSelectable(*expertise[k], [this, k] { return selectedExpertise_ == k + 1; });
    StyleLabel(*expertiseNames[k], 13, true, ui::Alignment::Center);
  }

  PlanetPicture.SetStretch(true);
  PlanetPicture.LoadPicture("Gameris.jpg");
  StyleLabel(PlanetLabel, 13, false, ui::Alignment::Center);
  PlanetLabel.SetWordWrap(true);
  PlanetLabel.SetCaption(
      "Gameris VII - A planet where the best gladiators of the galaxy come together to fight and to find out "
      "who's the best.");

  // The buttons above these shapes are flat and transparent, so the shapes supply the colour that
  // is seen.
  for (ui::Shape* shape : {&BackShape, &ContinueShape}) {
    shape->SetBrushColor(kButtonColor);
    shape->SetPen(kButtonColor);
  }
  for (ui::SpeedButton* button : {&ContinueButton, &BackButton}) {
    button->SetFlat(true);
    button->SetTransparent(true);
    button->SetFont(Narrow(16, true, ui::colors::White));
  }
  ContinueButton.OnClick = [this] { ContinueClick(); };
  BackButton.OnClick = [this] { BackClick(); };
  // Escape is the way back, as the Back button is.
  OnEscape = [this] { BackClick(); };
  // Both selections are still 0, so this first painting gives all six tiles the unselected colour.
  ShowSelection();
}

// Resets the marks only. The pass number and the fields chosen earlier in the ship and player
// records keep their values.
void SimulatorSetupScreen::BeginPass(const char* heading) {
  PassHeading.SetCaption(heading);
  selectedShip_ = 0;
  selectedExpertise_ = 0;
  ShowSelection();
}

// Repaints both rows from the two selection numbers, so it has to follow each change of them. With
// selectedShip_ at 2, index 1 turns orange and the other two ships blue. Brush and pen get the
// same colour, so a tile shows no separate outline.
void SimulatorSetupScreen::ShowSelection() {
  for (int k = 0; k < 3; ++k) {
    const ui::Color ship = selectedShip_ == k + 1 ? kSelected : kUnselected;
    shipShapes_[static_cast<std::size_t>(k)]->SetBrushColor(ship);
    shipShapes_[static_cast<std::size_t>(k)]->SetPen(ship);
    const ui::Color expertise = selectedExpertise_ == k + 1 ? kSelected : kUnselected;
    expertiseShapes_[static_cast<std::size_t>(k)]->SetBrushColor(expertise);
    expertiseShapes_[static_cast<std::size_t>(k)]->SetPen(expertise);
  }
}

// The tile number is itself the ship type. With a pass other than 1 or 2 the tile is marked but no
// record is written.
void SimulatorSetupScreen::ShipButtonClick(int tile) {
  if (tile < 1 || tile > 3) return;
  if (SimulatorSetupPass == 1) PlayerShip[TShipRecord::ShipType] = tile;
  if (SimulatorSetupPass == 2) EnemyShip[TShipRecord::ShipType] = tile;
  selectedShip_ = tile;
  ShowSelection();
}

// The range check also guards the four-entry table. Tile 3 gives the player profession 6 through
// kPlayerProfession, while the enemy's expertise takes the 3 as it is.
void SimulatorSetupScreen::ExpertiseButtonClick(int tile) {
  if (tile < 1 || tile > 3) return;
  if (SimulatorSetupPass == 1) Player[TPlayerRecord::Profession] = kPlayerProfession[tile];
  if (SimulatorSetupPass == 2) EnemyShip[TShipRecord::Expertise] = tile;
  selectedExpertise_ = tile;
  ShowSelection();
}

// An incomplete choice leaves the dialog open and the pass unchanged. A complete one moves the
// pass from 1 to 2, or from 2 to 3.
void SimulatorSetupScreen::ContinueClick() {
  const bool complete =
      (SimulatorSetupPass == 1 && PlayerShip[TShipRecord::ShipType] > 0 && Player[TPlayerRecord::Profession] > 0) ||
      (SimulatorSetupPass == 2 && EnemyShip[TShipRecord::ShipType] > 0 && EnemyShip[TShipRecord::Expertise] > 0);
  if (!complete) return;
  ++SimulatorSetupPass;
  Close();
}

// Asks for no complete choice: pass 2 goes back to 1, and pass 1 to 0. Fields already written by
// tile clicks are not undone.
void SimulatorSetupScreen::BackClick() {
  --SimulatorSetupPass;
  Close();
}
