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

  ui::Label Label7{this, "Label7", 113, 31, 427, 29};
  ui::Label Label13{this, "Label13", 113, 79, 427, 29, "Player setup:"};
  ui::Label Label10{this, "Label10", 31, 114, 300, 18, "Select your ship:"};
  ui::Label Label1{this, "Label1", 31, 132, 340, 16, "This will be the ship you use in the duel."};

  // The ship tiles: a backing shape in the tile colour, the ship, and a flat
  // button over the whole tile.
  ui::Panel Panel3{this, "Panel3", 31, 154, 105, 87};
  ui::Shape ShipShape1{&Panel3, "ShipShape1", 0, 0, 105, 87};
  ui::Image Image2{&Panel3, "Image2", 4, 4, 97, 79};
  ui::SpeedButton ShipButton1{&Panel3, "ShipButton1", 0, 0, 105, 87};
  ui::Panel Panel4{this, "Panel4", 142, 154, 105, 87};
  ui::Shape ShipShape2{&Panel4, "ShipShape2", 0, 0, 105, 87};
  ui::Image Image3{&Panel4, "Image3", 4, 4, 97, 79};
  ui::SpeedButton ShipButton2{&Panel4, "ShipButton2", 0, 0, 105, 87};
  ui::Panel Panel5{this, "Panel5", 253, 154, 105, 87};
  ui::Shape ShipShape3{&Panel5, "ShipShape3", 0, 0, 105, 87};
  ui::Image Image4{&Panel5, "Image4", 4, 4, 97, 79};
  ui::SpeedButton ShipButton3{&Panel5, "ShipButton3", 0, 0, 105, 87};
  ui::Label ShipName1{this, "ShipName1", 31, 244, 105, 17, "Ralthi"};
  ui::Label ShipKind1{this, "ShipKind1", 31, 261, 105, 15, "Viraviv Fighter"};
  ui::Label ShipName2{this, "ShipName2", 142, 244, 105, 17, "Avenger"};
  ui::Label ShipKind2{this, "ShipKind2", 142, 261, 105, 15, "Federation Fighter"};
  ui::Label ShipName3{this, "ShipName3", 253, 244, 105, 17, "Nightstalker"};
  ui::Label ShipKind3{this, "ShipKind3", 253, 261, 105, 15, "Federation corvette"};

  ui::Label Label6{this, "Label6", 31, 290, 300, 18, "Select your expertise:"};
  ui::Label Label8{this, "Label8", 31, 308, 340, 16, "This will determine the kind of abilities you have."};
  ui::Shape ExpertiseShape1{this, "ExpertiseShape1", 31, 330, 105, 87};
  ui::SpeedButton ExpertiseButton1{this, "ExpertiseButton1", 31, 330, 105, 87, "T"};
  ui::Shape ExpertiseShape2{this, "ExpertiseShape2", 142, 330, 105, 87};
  ui::SpeedButton ExpertiseButton2{this, "ExpertiseButton2", 142, 330, 105, 87, "S"};
  ui::Shape ExpertiseShape3{this, "ExpertiseShape3", 253, 330, 105, 87};
  ui::SpeedButton ExpertiseButton3{this, "ExpertiseButton3", 253, 330, 105, 87, "R"};
  ui::Label ExpertiseName1{this, "ExpertiseName1", 31, 420, 105, 17, "Trader"};
  ui::Label ExpertiseName2{this, "ExpertiseName2", 142, 420, 105, 17, "Soldier"};
  ui::Label ExpertiseName3{this, "ExpertiseName3", 253, 420, 105, 17, "Rogue"};

  ui::Image Image1{this, "Image1", 426, 114, 215, 201};
  ui::Label Label14{this, "Label14", 426, 321, 223, 47};

  ui::Panel Panel2{this, "Panel2", 39, 457, 215, 41};
  ui::Shape BackShape{&Panel2, "BackShape", 0, 0, 215, 41};
  ui::SpeedButton SpeedButton2{&Panel2, "SpeedButton2", 0, 0, 215, 41, "Back"};
  ui::Panel Panel1{this, "Panel1", 426, 457, 215, 41};
  ui::Shape ContinueShape{&Panel1, "ContinueShape", 0, 0, 215, 41};
  ui::SpeedButton SpeedButton1{&Panel1, "SpeedButton1", 0, 0, 215, 41, "Continue"};

  // The pass's heading and all six tiles unselected: the start of a pass.
  void BeginPass(const char* heading);
  void ShipButtonClick(int tile);
  void ExpertiseButtonClick(int tile);
  void SpeedButton1Click();  // "Continue"
  void SpeedButton2Click();  // "Back"

  // Which tile of each row is selected, 0 none.
  int SelectedShip() const { return selectedShip_; }
  int SelectedExpertise() const { return selectedExpertise_; }

 private:
  void ShowSelection();
  std::array<ui::Shape*, 3> shipShapes_{};
  std::array<ui::Shape*, 3> expertiseShapes_{};
  int selectedShip_ = 0;
  int selectedExpertise_ = 0;
};

inline SimulatorSetupScreen* simulatorSetupScreen = nullptr;
