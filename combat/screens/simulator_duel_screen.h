#pragma once
// The combat simulator's duel screen SimulatorDuelScreen: both ships facing each other,
// their shield bars, combo gauges, reinforcement counters, missile volleys
// and effects, four message panels a side, the player's twelve ability
// buttons with an information pop-up, and the speed buttons. Its CombatTimer
// drives the duel. Escape and "Leave" end the duel at any time.

#include <array>
#include <memory>
#include <string>

#include "combat/screens/ability_bar_layout.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/row.h"
#include "ui/timer.h"

// One message panel of a side: a coloured plate with a topic and a text.
struct DuelMessagePanel {
  DuelMessagePanel(QWidget* parent, const std::string& prefix, int left, int top, ui::Color plate);
  ui::Panel Panel;
  ui::Shape Plate;
  ui::Label Topic;
  ui::Label Text;
};

class SimulatorDuelScreen : public ui::Form {
 public:
  SimulatorDuelScreen();

  ui::Image ScreenBackground{this, "ScreenBackground", 8, 6, 800, 600};
  // The screen art Screen_KLEIN_01..36, placed by LayoutSimulatorScreen.
  ui::Row<ui::Image> ScreenArt{this, "ScreenArt", 36, [](int) { return QRect(0, 0, 0, 0); }};

  ui::Image PlayerShipPicture{this, "PlayerShipPicture", 30, 144, 300, 200};
  ui::Image EnemyShipPicture{this, "EnemyShipPicture", 497, 158, 280, 186};
  ui::Image PlayerShield{this, "PlayerShield", 299, 141, 95, 233};
  ui::Image EnemyShield{this, "EnemyShield", 396, 141, 95, 233};
  ui::Panel PlayerGunFire{this, "PlayerGunFire", 250, 243, 66, 30};
  ui::Image PlayerGunFirePicture{&PlayerGunFire, "PlayerGunFirePicture", 0, 0, 66, 30};
  ui::Panel EnemyGunFire{this, "EnemyGunFire", 531, 258, 63, 30};
  ui::Image EnemyGunFirePicture{&EnemyGunFire, "EnemyGunFirePicture", 0, 0, 63, 30};

  ui::Panel PlayerShieldPanel{this, "PlayerShieldPanel", 8, 433, 222, 23};
  ui::Image PlayerShieldDisplay{&PlayerShieldPanel, "PlayerShieldDisplay", 0, 0, 222, 23};
  ui::Panel EnemyShieldPanel{this, "EnemyShieldPanel", 560, 435, 222, 23};
  ui::Image EnemyShieldDisplay{&EnemyShieldPanel, "EnemyShieldDisplay", 0, 0, 222, 23};
  ui::Panel PlayerComboPointDisplayPanel{this, "PlayerComboPointDisplayPanel", 9, 405, 209, 22};
  ui::Image PlayerComboPointDisplay{&PlayerComboPointDisplayPanel, "PlayerComboPointDisplay", 0, 0, 209, 22};
  ui::Panel EnemyComboPointDisplayPanel{this, "EnemyComboPointDisplayPanel", 574, 406, 209, 22};
  ui::Image EnemyComboPointDisplay{&EnemyComboPointDisplayPanel, "EnemyComboPointDisplay", 0, 0, 209, 22};

  ui::Panel PlayerReinforcementPanel{this, "PlayerReinforcementPanel", 88, 65, 50, 27};
  ui::Label PlayerReinforcementText{&PlayerReinforcementPanel, "PlayerReinforcementText", 0, 0, 50, 27};
  ui::Panel EnemyReinforcementPanel{this, "EnemyReinforcementPanel", 641, 62, 49, 33};
  ui::Label EnemyReinforcementText{&EnemyReinforcementPanel, "EnemyReinforcementText", 0, 0, 49, 33};

  ui::Panel MissilePanel{this, "MissilePanel", 270, 380, 120, 60};
  ui::Image MissilePic{&MissilePanel, "MissilePic", 0, 0, 120, 60};
  ui::Panel EnemyMissilePanel{this, "EnemyMissilePanel", 400, 380, 120, 60};
  ui::Image EnemyMissilePic{&EnemyMissilePanel, "EnemyMissilePic", 0, 0, 120, 60};
  ui::Label MissileCount{this, "MissileCount", 243, 424, 24, 14};
  ui::Label EnemyMissileCount{this, "EnemyMissileCount", 536, 423, 24, 14};

  // Message panels 1..4 of each side and the dots beside panels 1 and 2.
  std::array<std::unique_ptr<DuelMessagePanel>, 5> PlayerMessages;
  std::array<std::unique_ptr<DuelMessagePanel>, 5> EnemyMessages;
  ui::Shape PlayerFirstMessageDot{this, "PlayerFirstMessageDot", 184, 197, 18, 22, ui::ShapeKind::Circle};
  ui::Shape PlayerSecondMessageDot{this, "PlayerSecondMessageDot", 355, 371, 18, 22, ui::ShapeKind::Circle};
  ui::Shape EnemyFirstMessageDot{this, "EnemyFirstMessageDot", 596, 192, 18, 22, ui::ShapeKind::Circle};
  ui::Shape EnemySecondMessageDot{this, "EnemySecondMessageDot", 424, 366, 18, 22, ui::ShapeKind::Circle};

  // Icon k shows effect slot k of its side.
  ui::Row<ui::Image> ModImage{this, "ModImage", 8, [](int k) { return QRect(ModLeft(k, false), 8, 20, 20); }};
  ui::Row<ui::Image> EnemyModImage{this, "EnemyModImage", 8, [](int k) { return QRect(ModLeft(k, true), 8, 20, 20); }};

  // Bar slots 1..12, each a button picture on its panel.
  ui::Row<ui::Panel> AbilityPanel{this, "AbilityPanel", kAbilityBarSlots, &AbilityBarSlotPlace};

  ui::Panel InfoPanel{this, "InfoPanel", 575, 34, 181, 173};
  ui::Shape InfoShape{&InfoPanel, "InfoShape", 0, 0, 181, 173};
  ui::Label InfoNameLabel{&InfoPanel, "InfoNameLabel", 6, 6, 169, 16};
  ui::Label InfoSummaryLabel{&InfoPanel, "InfoSummaryLabel", 6, 24, 169, 30};
  ui::Label InfoTextLabel{&InfoPanel, "InfoTextLabel", 6, 56, 169, 92};
  ui::Label InfoComboLabel{&InfoPanel, "InfoComboLabel", 6, 150, 169, 16, "+ 1 Combo point??"};

  ui::SpeedButton PauseButton{this, "PauseButton", 230, 89, 27, 20, "||"};
  ui::SpeedButton NormalSpeedButton{this, "NormalSpeedButton", 259, 89, 27, 20, ">>"};
  ui::SpeedButton FastSpeedButton{this, "FastSpeedButton", 288, 89, 33, 20, ">>>"};
  ui::SpeedButton FastestSpeedButton{this, "FastestSpeedButton", 323, 88, 40, 20, ">>>>"};
  // The way out of a duel that would otherwise never end.
  ui::SpeedButton LeaveButton{this, "LeaveButton", 372, 88, 60, 20, "Leave"};

  // A blank spot in the top-left corner.
  ui::Image CheatSpot{this, "CheatSpot", -4, 0, 28, 17};

  ui::Timer CombatTimer{this, 1500, false};
  ui::Timer PlayerShieldTimer{this, 750, false};
  ui::Timer EnemyShieldTimer{this, 750, false};
  ui::Timer PlayerFireGunImageTimer{this, 500, false};
  ui::Timer EnemyFireGunImageTimer{this, 750, true};

  ui::Image& AbilityButton(int n) { return *abilityButtons_.at(Slot(n)); }

  // The refreshes: each reads the duel's records and draws its part.
  void LayoutSimulatorScreen();
  void UpdateSimulatorScreen();
  void UpdateSimulatorShields();
  void UpdateSimulatorAbilityButtons();
  void UpdateSimulatorMissiles();
  void UpdateSimulatorActiveModifiers();
  void UpdateSimulatorComboPoints();
  void UpdateSimulatorReinforcements();
  void UpdateSimulatorMessages();
  void ShowSimulatorAbilityInfo(int n);
  void ShowSimulatorPlayerModifierInfo(int k);
  void ShowSimulatorEnemyModifierInfo(int k);
  void HideSimulatorInfoPanel();
  // The duel set-up's reset of the buttons and icons, and the pictures of both ships.
  void ResetSimulatorControls();
  void LoadSimulatorShipPictures();
  void FlashShield(bool player);

  void AbilityButtonClick(int n);
  void SpeedButtonClick(int button);
  void CheatSpotDblClick();

 private:
  static int ModLeft(int k, bool enemy);
  static std::size_t Slot(int n);
  void ShowInfoAt(int left, int top, int ability, bool comboLine);
  std::array<std::unique_ptr<ui::Image>, 12> abilityButtons_;
};

inline SimulatorDuelScreen* simulatorDuelScreen = nullptr;

// Installs the duel screen's refreshes as the duel rules' display.
void InstallSimulatorDuelScreen();
