#pragma once
// The boarding screen BoardingScreen: the enemy ship as a wireframe of four areas,
// the crews of both sides and the commands of the crew fight (standard attack,
// commando strike, EMP strike, retreat).

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted command button, one of the kCrewHover values (the buttons'
// order in Buttons).
extern std::int32_t CrewCombatButtonHover;
inline constexpr std::int32_t kCrewHoverNone = 0;
inline constexpr std::int32_t kCrewHoverCommando = 1;
inline constexpr std::int32_t kCrewHoverAttack = 2;  // the standard attack
inline constexpr std::int32_t kCrewHoverEmp = 3;
inline constexpr std::int32_t kCrewHoverRetreat = 4;

class BoardingScreen : public ui::Form {
 public:
  BoardingScreen();

  // Backgrounds: the screen, the wireframe's frame and the forces' frame.
  ui::Image ScreenBackground{this, "ScreenBackground", 0, 0, 800, 600};
  ui::Image WireframeFrame{this, "WireframeFrame", 20, 60, 400, 480};
  ui::Image ForcesFrame{this, "ForcesFrame", 440, 60, 340, 300};
  ui::Label HeadingLabel{this, "HeadingLabel", 24, 18, 500, 30, "Boarding"};

  // The wireframe: airlock, corridors, cargo bay, bridge.
  ui::Image AirlockPicture{this, "AirlockPicture", 160, 420, 120, 90};
  ui::Image CorridorsPicture{this, "CorridorsPicture", 160, 300, 120, 90};
  ui::Image CargoBayPicture{this, "CargoBayPicture", 60, 150, 120, 90};
  ui::Image BridgePicture{this, "BridgePicture", 260, 150, 120, 90};
  ui::Label EnemyShipLabel{this, "EnemyShipLabel", 36, 72, 360, 20, "Enemy ship"};
  ui::Label AirlockLabel{this, "AirlockLabel", 160, 402, 120, 18, "Airlock"};
  ui::Label CorridorsLabel{this, "CorridorsLabel", 160, 282, 120, 18, "Corridors"};
  ui::Label CargoBayLabel{this, "CargoBayLabel", 60, 132, 120, 18, "Cargo bay"};
  ui::Label BridgeLabel{this, "BridgeLabel", 260, 132, 120, 18, "Bridge"};

  // The enemy's defenders of the area: crewmen (or pirates), marines, droids.
  ui::Label EnemyForcesLabel{this, "EnemyForcesLabel", 456, 72, 300, 20, "Enemy forces"};
  ui::Image EnemyCrewmenPicture{this, "EnemyCrewmenPicture", 470, 98, 60, 56};
  ui::Image EnemyMarinesPicture{this, "EnemyMarinesPicture", 580, 98, 60, 56};
  ui::Image EnemyDroidsPicture{this, "EnemyDroidsPicture", 690, 98, 60, 56};
  ui::Label EnemyCrewmenValue{this, "EnemyCrewmenValue", 460, 158, 80, 20};
  ui::Label EnemyMarinesValue{this, "EnemyMarinesValue", 570, 158, 80, 20};
  ui::Label EnemyDroidsValue{this, "EnemyDroidsValue", 680, 158, 80, 20};

  // The player's crew: crewmen, officers, pirates, marines, droids.
  ui::Label YourForcesLabel{this, "YourForcesLabel", 456, 212, 300, 20, "Your forces"};
  ui::Image CrewmenPicture{this, "CrewmenPicture", 456, 238, 56, 52};
  ui::Image OfficersPicture{this, "OfficersPicture", 520, 238, 56, 52};
  ui::Image PiratesPicture{this, "PiratesPicture", 584, 238, 56, 52};
  ui::Image MarinesPicture{this, "MarinesPicture", 648, 238, 56, 52};
  ui::Image DroidsPicture{this, "DroidsPicture", 712, 238, 56, 52};
  ui::Label CrewmenValue{this, "CrewmenValue", 456, 294, 56, 20};
  ui::Label OfficersValue{this, "OfficersValue", 520, 294, 56, 20};
  ui::Label PiratesValue{this, "PiratesValue", 584, 294, 56, 20};
  ui::Label MarinesValue{this, "MarinesValue", 648, 294, 56, 20};
  ui::Label DroidsValue{this, "DroidsValue", 712, 294, 56, 20};

  // The commands.
  ui::Image AttackButton{this, "AttackButton", 460, 400, 150, 44};
  ui::Image CommandoButton{this, "CommandoButton", 620, 400, 150, 44};
  ui::Image EmpButton{this, "EmpButton", 460, 456, 150, 44};
  ui::Image RetreatButton{this, "RetreatButton", 620, 536, 150, 44};

  // The labels for the compatibility mode for the blind, each doing what the
  // picture it stands for does.
  ui::Label CommandoReaderLabel{this, "CommandoReaderLabel", 620, 400, 150, 44, "Commando strike"};
  ui::Label AttackReaderLabel{this, "AttackReaderLabel", 460, 400, 150, 44, "Attack"};
  ui::Label EmpReaderLabel{this, "EmpReaderLabel", 460, 456, 150, 44, "EMP strike"};
  ui::Label RetreatReaderLabel{this, "RetreatReaderLabel", 620, 536, 150, 44, "Retreat"};
  ui::Label EnemyForcesReaderLabel{this, "EnemyForcesReaderLabel", 456, 72, 140, 20, "Enemy forces:"};
  ui::Label YourForcesReaderLabel{this, "YourForcesReaderLabel", 456, 212, 140, 20, "Your forces:"};
  ui::Label EnemyCrewmenReaderLabel{this, "EnemyCrewmenReaderLabel", 455, 180, 90, 30, "Crewmen (Enemy)"};
  ui::Label EnemyMarinesReaderLabel{this, "EnemyMarinesReaderLabel", 565, 180, 90, 30, "Marine (Enemy)"};
  ui::Label EnemyDroidsReaderLabel{this, "EnemyDroidsReaderLabel", 675, 180, 90, 30, "Droid (Enemy)"};
  ui::Label CrewmenReaderLabel{this, "CrewmenReaderLabel", 452, 316, 62, 30, "Crewmen (Yours)"};
  ui::Label OfficersReaderLabel{this, "OfficersReaderLabel", 516, 316, 62, 30, "Officers (Yours)"};
  ui::Label PiratesReaderLabel{this, "PiratesReaderLabel", 580, 316, 62, 30, "Pirates (Yours)"};
  ui::Label MarinesReaderLabel{this, "MarinesReaderLabel", 644, 316, 62, 30, "Marines (Yours)"};
  ui::Label DroidsReaderLabel{this, "DroidsReaderLabel", 708, 316, 62, 30, "Droids (Yours)"};
  ui::Label AirlockReaderLabel{this, "AirlockReaderLabel", 140, 510, 160, 30};
  ui::Label CorridorsReaderLabel{this, "CorridorsReaderLabel", 140, 390, 160, 30};
  ui::Label CargoBayReaderLabel{this, "CargoBayReaderLabel", 40, 240, 160, 30};
  ui::Label BridgeReaderLabel{this, "BridgeReaderLabel", 240, 240, 160, 30};

  // The crew counts as plain numbers, the area pictures by their state, then
  // the screen-reader labels.
  void RefreshCrewCombat();
  void UpdateCrewCombatScreenReaderLabels();
  // Shows the screen modally; it closes when the boarding has ended.
  void Open();

  void AttackMouseDown(ui::MouseButton button);    // standard attack
  void CommandoMouseDown(ui::MouseButton button);  // commando strike
  void EmpMouseDown(ui::MouseButton button);       // EMP strike
  void RetreatClick();                             // retreat
  void AreaMouseDown(int area);                    // 1 airlock .. 4 bridge
  void FormCloseQuery(bool& canClose);
  void FormClose();

  ui::Image& AreaPicture(int area);
  ui::Label& AreaNameLabel(int area);
  ui::Label& AreaReaderLabel(int area);

  ui::PictureButtons Buttons{&CrewCombatButtonHover};
};

inline BoardingScreen* boardingScreen = nullptr;

// Installs the boarding screen's screen calls: shown, refreshed and closed by the boarding rules.
void InstallBoardingScreenCalls();
