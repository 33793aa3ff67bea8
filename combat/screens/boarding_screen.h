#pragma once
// The boarding screen BoardingScreen: the enemy ship as a wireframe of four areas,
// the crews of both sides and the commands of the crew fight (standard attack,
// commando strike, EMP strike, retreat).

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted command button: 0 none, 1 commando strike, 2 standard
// attack, 3 EMP strike, 4 retreat.
extern std::int32_t CrewCombatButtonHover;

class BoardingScreen : public ui::Form {
 public:
  BoardingScreen();

  // Backgrounds: the screen, the wireframe's frame and the forces' frame.
  ui::Image Image1{this, "Image1", 0, 0, 800, 600};
  ui::Image Image2{this, "Image2", 20, 60, 400, 480};
  ui::Image Image3{this, "Image3", 440, 60, 340, 300};
  ui::Label Label1{this, "Label1", 24, 18, 500, 30, "Boarding"};

  // The wireframe: airlock, corridors, cargo bay, bridge.
  ui::Image ShipPosition1{this, "ShipPosition1", 160, 420, 120, 90};
  ui::Image ShipPosition2{this, "ShipPosition2", 160, 300, 120, 90};
  ui::Image ShipPosition3{this, "ShipPosition3", 60, 150, 120, 90};
  ui::Image ShipPosition4{this, "ShipPosition4", 260, 150, 120, 90};
  ui::Label Label7{this, "Label7", 36, 72, 360, 20, "Enemy ship"};
  ui::Label Label13{this, "Label13", 160, 402, 120, 18, "Airlock"};
  ui::Label Label14{this, "Label14", 160, 282, 120, 18, "Corridors"};
  ui::Label Label15{this, "Label15", 60, 132, 120, 18, "Cargo bay"};
  ui::Label Label16{this, "Label16", 260, 132, 120, 18, "Bridge"};

  // The enemy's defenders of the area: crewmen (or pirates), marines, droids.
  ui::Label Label6{this, "Label6", 456, 72, 300, 20, "Enemy forces"};
  ui::Image Interface3{this, "Interface3", 470, 98, 60, 56};
  ui::Image Interface5{this, "Interface5", 580, 98, 60, 56};
  ui::Image Interface7{this, "Interface7", 690, 98, 60, 56};
  ui::Label Label2{this, "Label2", 460, 158, 80, 20};
  ui::Label Label11{this, "Label11", 570, 158, 80, 20};
  ui::Label Label12{this, "Label12", 680, 158, 80, 20};

  // The player's crew: crewmen, officers, pirates, marines, droids.
  ui::Label Label5{this, "Label5", 456, 212, 300, 20, "Your forces"};
  ui::Image Interface25{this, "Interface25", 456, 238, 56, 52};
  ui::Image Interface27{this, "Interface27", 520, 238, 56, 52};
  ui::Image Interface29{this, "Interface29", 584, 238, 56, 52};
  ui::Image Interface31{this, "Interface31", 648, 238, 56, 52};
  ui::Image Interface33{this, "Interface33", 712, 238, 56, 52};
  ui::Label Label4{this, "Label4", 456, 294, 56, 20};
  ui::Label Label3{this, "Label3", 520, 294, 56, 20};
  ui::Label Label8{this, "Label8", 584, 294, 56, 20};
  ui::Label Label9{this, "Label9", 648, 294, 56, 20};
  ui::Label Label10{this, "Label10", 712, 294, 56, 20};

  // The commands.
  ui::Image Interface17{this, "Interface17", 460, 400, 150, 44};
  ui::Image Interface12{this, "Interface12", 620, 400, 150, 44};
  ui::Image Interface9{this, "Interface9", 460, 456, 150, 44};
  ui::Image Interface40{this, "Interface40", 620, 536, 150, 44};

  // The labels for the compatibility mode for the blind, each doing what the
  // picture it stands for does.
  ui::Label BlindCompatibility_Label2{this, "BlindCompatibility_Label2", 620, 400, 150, 44, "Commando strike"};
  ui::Label BlindCompatibility_Label3{this, "BlindCompatibility_Label3", 460, 400, 150, 44, "Attack"};
  ui::Label BlindCompatibility_Label4{this, "BlindCompatibility_Label4", 460, 456, 150, 44, "EMP strike"};
  ui::Label BlindCompatibility_Label5{this, "BlindCompatibility_Label5", 620, 536, 150, 44, "Retreat"};
  ui::Label BlindCompatibility_Label6{this, "BlindCompatibility_Label6", 456, 72, 140, 20, "Enemy forces:"};
  ui::Label BlindCompatibility_Label7{this, "BlindCompatibility_Label7", 456, 212, 140, 20, "Your forces:"};
  ui::Label BlindCompatibility_Label8{this, "BlindCompatibility_Label8", 455, 180, 90, 30, "Crewmen (Enemy)"};
  ui::Label BlindCompatibility_Label9{this, "BlindCompatibility_Label9", 565, 180, 90, 30, "Marine (Enemy)"};
  ui::Label BlindCompatibility_Label10{this, "BlindCompatibility_Label10", 675, 180, 90, 30, "Droid (Enemy)"};
  ui::Label BlindCompatibility_Label11{this, "BlindCompatibility_Label11", 452, 316, 62, 30, "Crewmen (Yours)"};
  ui::Label BlindCompatibility_Label12{this, "BlindCompatibility_Label12", 516, 316, 62, 30, "Officers (Yours)"};
  ui::Label BlindCompatibility_Label13{this, "BlindCompatibility_Label13", 580, 316, 62, 30, "Pirates (Yours)"};
  ui::Label BlindCompatibility_Label14{this, "BlindCompatibility_Label14", 644, 316, 62, 30, "Marines (Yours)"};
  ui::Label BlindCompatibility_Label15{this, "BlindCompatibility_Label15", 708, 316, 62, 30, "Droids (Yours)"};
  ui::Label BlindCompatibility_Label16{this, "BlindCompatibility_Label16", 140, 510, 160, 30};
  ui::Label BlindCompatibility_Label17{this, "BlindCompatibility_Label17", 140, 390, 160, 30};
  ui::Label BlindCompatibility_Label18{this, "BlindCompatibility_Label18", 40, 240, 160, 30};
  ui::Label BlindCompatibility_Label19{this, "BlindCompatibility_Label19", 240, 240, 160, 30};

  // The crew counts as plain numbers, the area pictures by their state, then
  // the screen-reader labels.
  void RefreshCrewCombat();
  void UpdateCrewCombatScreenReaderLabels();
  // Shows the screen modally; it closes when the boarding has ended.
  void Open();

  void Interface17MouseDown(ui::MouseButton button);  // standard attack
  void Interface12MouseDown(ui::MouseButton button);  // commando strike
  void Interface9MouseDown(ui::MouseButton button);   // EMP strike
  void Interface40Click();                            // retreat
  void ShipPositionMouseDown(int area);               // 1 airlock .. 4 bridge
  void FormCloseQuery(bool& canClose);
  void FormClose();

  ui::Image& ShipPosition(int area);
  ui::Label& AreaNameLabel(int area);
  ui::Label& AreaReaderLabel(int area);

  ui::PictureButtons Buttons{&CrewCombatButtonHover};
};

inline BoardingScreen* boardingScreen = nullptr;

// Installs the boarding screen's screen calls: shown, refreshed and closed by the boarding rules.
void InstallBoardingScreenCalls();
