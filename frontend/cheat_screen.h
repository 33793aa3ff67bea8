#pragma once
// The cheat screen CheatScreen, opened by a double click on a blank corner of the
// navigation screen or the ship-combat screen.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted row (CheatScreenHover), numbered down the screen.
enum CheatScreenHoverRow : std::int32_t {
  kCheatNone = 0,
  kCheatMoney = 1,
  kCheatPromotion = 2,
  kCheatLieutenantStart = 3,  // the fast starts, 1 to 3
  kCheatCommanderStart = 4,
  kCheatCaptainStart = 5,
  kCheatNoAging = 6,
  kCheatDestroyEnemy = 7,
  kCheatClose = 8,
};
extern std::int32_t CheatScreenHover;

class CheatScreen : public ui::Form {
 public:
  CheatScreen();

  ui::Image Background{this, "Background", 0, 0, 376, 580};  // the framed background with its header
  ui::Label TitleLabel{this, "TitleLabel", 20, 8, 336, 26, "Cheats"};
  ui::Label WarningLabel{
      this, "WarningLabel", 20, 36, 336, 32, "Attention! Using cheats might spoil your game experience."};

  ui::Label MoneyHeading{this, "MoneyHeading", 20, 72, 336, 18};
  ui::Image MoneyButton{this, "MoneyButton", 20, 92, 336, 30};
  ui::Label MoneyLabel{this, "MoneyLabel", 20, 92, 336, 30, "Receive 1,000,000 $"};

  ui::Label PromotionHeading{this, "PromotionHeading", 20, 128, 336, 18};
  ui::Image PromotionButton{this, "PromotionButton", 20, 148, 336, 30};
  ui::Label PromotionLabel{this, "PromotionLabel", 20, 148, 336, 30, "Get the next promotion / campaign ribbon"};

  ui::Label FastStartHeading{this, "FastStartHeading", 20, 184, 336, 18};
  ui::Image LieutenantStartButton{this, "LieutenantStartButton", 20, 204, 336, 30};
  ui::Label LieutenantStartLabel{
      this, "LieutenantStartLabel", 20, 204, 336, 30, "Start as a 1st Lt. with a corvette and $100k."};
  ui::Image CommanderStartButton{this, "CommanderStartButton", 20, 236, 336, 30};
  ui::Label CommanderStartLabel{this, "CommanderStartLabel", 20, 236, 336, 30, "Start as a Commander with a cruiser."};
  ui::Image CaptainStartButton{this, "CaptainStartButton", 20, 268, 336, 30};
  ui::Label CaptainStartLabel{this, "CaptainStartLabel", 20, 268, 336, 30, "Start as a Captain with a battleship."};

  ui::Label AgingHeading{this, "AgingHeading", 20, 304, 336, 34};
  ui::Image NoAgingButton{this, "NoAgingButton", 20, 340, 336, 30};
  ui::Label NoAgingLabel{this, "NoAgingLabel", 20, 340, 336, 30, "Player character does not become older"};

  ui::Label CombatHeading{this, "CombatHeading", 20, 376, 336, 18, "Combat cheat (If in combat right now...)"};
  ui::Image DestroyEnemyButton{this, "DestroyEnemyButton", 20, 396, 336, 30};
  ui::Label DestroyEnemyLabel{this, "DestroyEnemyLabel", 20, 396, 336, 30, "Destroy this enemy ship"};

  ui::Label StoryHeading{this, "StoryHeading", 20, 434, 336, 18, "Planet stories:"};
  ui::Edit StoryBox{this, "StoryBox", 20, 456, 336, 22};
  ui::Button PlayStoryButton{this, "PlayStoryButton", 20, 484, 336, 26, "Play planet story tier"};

  ui::Image CloseButton{this, "CloseButton", 118, 526, 140, 40};
  ui::Label CloseLabel{this, "CloseLabel", 118, 526, 140, 40, "Close"};

  ui::PictureButtons Buttons{&CheatScreenHover};

  // The no-aging row's pictures from the toggle.
  void UpdateNoAgingButton();
  void MoneyClick();      // money
  void PromotionClick();  // promotion
  void FastStartClick(int row);
  void NoAgingClick();       // no aging
  void DestroyEnemyClick();  // destroy the enemy
  void CloseClick();         // Close
  void PlayStoryClick();     // replay a story step
};

extern CheatScreen* cheatScreen;

// The cheat screen's call: the no-aging row refreshed, then shown modally.
void InstallCheatScreenCalls();
