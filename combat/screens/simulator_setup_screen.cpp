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

ui::Font Narrow(int pixels, bool bold = false, ui::Color color = ui::colors::Black) {
  ui::Font font{.name = "Arial Narrow", .pixelHeight = pixels, .bold = bold, .color = color};
  return font;
}

void StyleLabel(ui::Label& label, int pixels, bool bold, ui::Alignment alignment = ui::Alignment::Left) {
  label.SetFont(Narrow(pixels, bold));
  label.SetAlignment(alignment);
  label.SetTransparent(true);
}

}  // namespace

SimulatorSetupScreen::SimulatorSetupScreen()
    : ui::Form("SimulatorSetupScreen", 680, 529, {.color = kFormColor, .caption = "Combat simulator"}) {
  StyleLabel(Label7, 24, true, ui::Alignment::Center);
  Label7.SetCaption("Welcome to Gameris VII  - \"The Game World\"");
  StyleLabel(Label13, 21, true, ui::Alignment::Center);
  ui::Font heading = Narrow(21, true);
  heading.underline = true;
  Label13.SetFont(heading);
  for (ui::Label* label : {&Label10, &Label6}) StyleLabel(*label, 16, true);
  for (ui::Label* label : {&Label1, &Label8}) StyleLabel(*label, 13, false);

  shipShapes_ = {&ShipShape1, &ShipShape2, &ShipShape3};
  expertiseShapes_ = {&ExpertiseShape1, &ExpertiseShape2, &ExpertiseShape3};
  ui::Image* pictures[3] = {&Image2, &Image3, &Image4};
  const char* files[3] = {"Viraviv_Ralthi_R.jpg", "Federation_Avenger_R.jpg", "Federation_Shadowcat_R.jpg"};
  ui::SpeedButton* ships[3] = {&ShipButton1, &ShipButton2, &ShipButton3};
  ui::Label* names[3] = {&ShipName1, &ShipName2, &ShipName3};
  ui::Label* kinds[3] = {&ShipKind1, &ShipKind2, &ShipKind3};
  for (int k = 0; k < 3; ++k) {
    pictures[k]->SetStretch(true);
    pictures[k]->SetTransparent(true);
    pictures[k]->LoadPicture(files[k]);
    StyleLabel(*names[k], 13, true);
    StyleLabel(*kinds[k], 11, false);
    ships[k]->SetFlat(true);
    ships[k]->SetTransparent(true);
    ships[k]->SetAccessibleText(names[k]->Caption() + ", " + kinds[k]->Caption());
    ships[k]->OnClick = [this, k] { ShipButtonClick(k + 1); };
    ui::SetSelectable(*ships[k], [this, k] { return selectedShip_ == k + 1; });
  }
  ui::SpeedButton* expertise[3] = {&ExpertiseButton1, &ExpertiseButton2, &ExpertiseButton3};
  ui::Label* expertiseNames[3] = {&ExpertiseName1, &ExpertiseName2, &ExpertiseName3};
  for (int k = 0; k < 3; ++k) {
    expertise[k]->SetFlat(true);
    expertise[k]->SetTransparent(true);
    expertise[k]->SetFont({.name = "Tahoma", .pixelHeight = 27, .bold = true, .color = ui::colors::White});
    expertise[k]->SetAccessibleText(expertiseNames[k]->Caption());
    expertise[k]->OnClick = [this, k] { ExpertiseButtonClick(k + 1); };
    ui::SetSelectable(*expertise[k], [this, k] { return selectedExpertise_ == k + 1; });
    StyleLabel(*expertiseNames[k], 13, true, ui::Alignment::Center);
  }

  Image1.SetStretch(true);
  Image1.LoadPicture("Gameris.jpg");
  StyleLabel(Label14, 13, false, ui::Alignment::Center);
  Label14.SetWordWrap(true);
  Label14.SetCaption(
      "Gameris VII - A planet where the best gladiators of the galaxy come together to fight and to find out "
      "who's the best.");

  for (ui::Shape* shape : {&BackShape, &ContinueShape}) {
    shape->SetBrushColor(kButtonColor);
    shape->SetPen(kButtonColor);
  }
  for (ui::SpeedButton* button : {&SpeedButton1, &SpeedButton2}) {
    button->SetFlat(true);
    button->SetTransparent(true);
    button->SetFont(Narrow(16, true, ui::colors::White));
  }
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
  // Escape is the way back, as the Back button is.
  OnEscape = [this] { SpeedButton2Click(); };
  ShowSelection();
}

void SimulatorSetupScreen::BeginPass(const char* heading) {
  Label13.SetCaption(heading);
  selectedShip_ = 0;
  selectedExpertise_ = 0;
  ShowSelection();
}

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

void SimulatorSetupScreen::ShipButtonClick(int tile) {
  if (tile < 1 || tile > 3) return;
  if (SimulatorSetupPass == 1) PlayerShip[TShipRecord::ShipType] = tile;
  if (SimulatorSetupPass == 2) EnemyShip[TShipRecord::ShipType] = tile;
  selectedShip_ = tile;
  ShowSelection();
}

void SimulatorSetupScreen::ExpertiseButtonClick(int tile) {
  if (tile < 1 || tile > 3) return;
  if (SimulatorSetupPass == 1) Player[TPlayerRecord::Profession] = kPlayerProfession[tile];
  if (SimulatorSetupPass == 2) EnemyShip[TShipRecord::Expertise] = tile;
  selectedExpertise_ = tile;
  ShowSelection();
}

void SimulatorSetupScreen::SpeedButton1Click() {
  const bool complete =
      (SimulatorSetupPass == 1 && PlayerShip[TShipRecord::ShipType] > 0 && Player[TPlayerRecord::Profession] > 0) ||
      (SimulatorSetupPass == 2 && EnemyShip[TShipRecord::ShipType] > 0 && EnemyShip[TShipRecord::Expertise] > 0);
  if (!complete) return;
  ++SimulatorSetupPass;
  Close();
}

void SimulatorSetupScreen::SpeedButton2Click() {
  --SimulatorSetupPass;
  Close();
}
