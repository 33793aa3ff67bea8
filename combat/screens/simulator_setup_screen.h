/*
 * Lays out the dialog as members with fixed positions and sizes, each handing its parent, its name
 * and its rectangle to the control's constructor. Ship tiles and the two bottom buttons sit in
 * panels of their own, while the expertise tiles lie directly on the form. The click handlers are
 * public and take tile numbers 1 to 3, and the private ShowSelection carries the resulting
 * selection to the tile shapes. Members are constructed in the order they are declared, so a panel
 * has to stay above the controls that take its address.
 */
#pragma once
// The combat simulator's set-up dialog SimulatorSetupScreen, filled in twice: first the
// player's ship and expertise, then the enemy's. Continue moves the pass on
// once both are chosen; Back moves it back. Either closes the dialog.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"

class SimulatorSetupScreen : public ui::Form {
 public:
  SimulatorSetupScreen();

  ui::Label WelcomeLabel{this, "WelcomeLabel", 113, 31, 427, 29};
  // The caption given here holds until BeginPass replaces it.
  ui::Label PassHeading{this, "PassHeading", 113, 79, 427, 29, "Player setup:"};
  ui::Label SelectShipLabel{this, "SelectShipLabel", 31, 114, 300, 18, "Select your ship:"};
  ui::Label ShipHintLabel{this, "ShipHintLabel", 31, 132, 340, 16, "This will be the ship you use in the duel."};

  // The ship tiles: a backing shape in the tile colour, the ship, and a flat
  // button over the whole tile.
  ui::Panel RalthiTile{this, "RalthiTile", 31, 154, 105, 87};
  // Positions inside a tile count from the tile's corner, not the form's, so moving a ship tile
  // means changing the panel alone.
  ui::Shape RalthiShape{&RalthiTile, "RalthiShape", 0, 0, 105, 87};
  // Leaves a border of 4 on each side in which the shape's colour shows: 4 + 97 + 4 = 105 across
  // and 4 + 79 + 4 = 87 down.
  ui::Image RalthiPicture{&RalthiTile, "RalthiPicture", 4, 4, 97, 79};
  ui::SpeedButton RalthiButton{&RalthiTile, "RalthiButton", 0, 0, 105, 87};
  // Columns are 111 apart: 31, 142, 253. With a width of 105 that leaves a gap of 6, and the name
  // labels and expertise tiles keep to the same columns.
  ui::Panel AvengerTile{this, "AvengerTile", 142, 154, 105, 87};
  ui::Shape AvengerShape{&AvengerTile, "AvengerShape", 0, 0, 105, 87};
  ui::Image AvengerPicture{&AvengerTile, "AvengerPicture", 4, 4, 97, 79};
  ui::SpeedButton AvengerButton{&AvengerTile, "AvengerButton", 0, 0, 105, 87};
  ui::Panel NightstalkerTile{this, "NightstalkerTile", 253, 154, 105, 87};
  ui::Shape NightstalkerShape{&NightstalkerTile, "NightstalkerShape", 0, 0, 105, 87};
  ui::Image NightstalkerPicture{&NightstalkerTile, "NightstalkerPicture", 4, 4, 97, 79};
  ui::SpeedButton NightstalkerButton{&NightstalkerTile, "NightstalkerButton", 0, 0, 105, 87};
  // The captions of the name and kind labels are also read by the constructor for the ship
  // buttons' accessible text, so a new wording here changes both.
  ui::Label RalthiNameLabel{this, "RalthiNameLabel", 31, 244, 105, 17, "Ralthi"};
  ui::Label RalthiKindLabel{this, "RalthiKindLabel", 31, 261, 105, 15, "Viraviv Fighter"};
  ui::Label AvengerNameLabel{this, "AvengerNameLabel", 142, 244, 105, 17, "Avenger"};
  ui::Label AvengerKindLabel{this, "AvengerKindLabel", 142, 261, 105, 15, "Federation Fighter"};
  ui::Label NightstalkerNameLabel{this, "NightstalkerNameLabel", 253, 244, 105, 17, "Nightstalker"};
  ui::Label NightstalkerKindLabel{this, "NightstalkerKindLabel", 253, 261, 105, 15, "Federation corvette"};

  ui::Label SelectExpertiseLabel{this, "SelectExpertiseLabel", 31, 290, 300, 18, "Select your expertise:"};
  ui::Label ExpertiseHintLabel{
      this, "ExpertiseHintLabel", 31, 308, 340, 16, "This will determine the kind of abilities you have."};
  // Shape and button have no common panel here, so their two rectangles must be kept equal by
  // hand.
  ui::Shape TraderShape{this, "TraderShape", 31, 330, 105, 87};
  ui::SpeedButton TraderButton{this, "TraderButton", 31, 330, 105, 87, "T"};
  ui::Shape SoldierShape{this, "SoldierShape", 142, 330, 105, 87};
  ui::SpeedButton SoldierButton{this, "SoldierButton", 142, 330, 105, 87, "S"};
  ui::Shape RogueShape{this, "RogueShape", 253, 330, 105, 87};
  ui::SpeedButton RogueButton{this, "RogueButton", 253, 330, 105, 87, "R"};
  ui::Label TraderLabel{this, "TraderLabel", 31, 420, 105, 17, "Trader"};
  ui::Label SoldierLabel{this, "SoldierLabel", 142, 420, 105, 17, "Soldier"};
  ui::Label RogueLabel{this, "RogueLabel", 253, 420, 105, 17, "Rogue"};

  ui::Image PlanetPicture{this, "PlanetPicture", 426, 114, 215, 201};
  ui::Label PlanetLabel{this, "PlanetLabel", 426, 321, 223, 47};

  // As in the ship tiles, the shape and the button fill the panel from 0, 0.
  ui::Panel BackPanel{this, "BackPanel", 39, 457, 215, 41};
  ui::Shape BackShape{&BackPanel, "BackShape", 0, 0, 215, 41};
  ui::SpeedButton BackButton{&BackPanel, "BackButton", 0, 0, 215, 41, "Back"};
  ui::Panel ContinuePanel{this, "ContinuePanel", 426, 457, 215, 41};
  ui::Shape ContinueShape{&ContinuePanel, "ContinueShape", 0, 0, 215, 41};
  ui::SpeedButton ContinueButton{&ContinuePanel, "ContinueButton", 0, 0, 215, 41, "Continue"};

  // The pass's heading and all six tiles unselected: the start of a pass.
  void BeginPass(const char* heading);
  void ShipButtonClick(int tile);
  void ExpertiseButtonClick(int tile);
  void ContinueClick();
  void BackClick();

  // Which tile of each row is selected, 0 none.
  int SelectedShip() const { return selectedShip_; }
  int SelectedExpertise() const { return selectedExpertise_; }

 private:
  // Needs both shape arrays filled, which the constructor does.
  void ShowSelection();
  // Point at members of this same object, so there is nothing to free. Index 0 to 2 is the tile
  // number less one.
  std::array<ui::Shape*, 3> shipShapes_{};
  std::array<ui::Shape*, 3> expertiseShapes_{};
  // 1 to 3 for a selected tile; BeginPass puts both numbers back to 0.
  int selectedShip_ = 0;
  int selectedExpertise_ = 0;
};

// Null until assigned, so it must be set before use. As an inline variable it is one object for
// the whole program, however many files include this header.
inline SimulatorSetupScreen* simulatorSetupScreen = nullptr;
