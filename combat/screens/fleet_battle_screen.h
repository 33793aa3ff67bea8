#pragma once
// The fleet-battle screen FleetBattleScreen: both fleets as symbols facing each other,
// an info panel for the selected ship of each side, the four commands, the
// player's shield and experience bars and the labels for the compatibility
// mode for the blind.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/timer.h"

// Which command picture is highlighted, one of the kFleetHover values (the
// pictures' order in Buttons).
extern std::int32_t FleetBattleHover;
inline constexpr std::int32_t kFleetHoverNone = 0;
inline constexpr std::int32_t kFleetHoverAttack = 1;
inline constexpr std::int32_t kFleetHoverOrder = 2;
inline constexpr std::int32_t kFleetHoverRecharge = 3;
inline constexpr std::int32_t kFleetHoverRetreat = 4;
inline constexpr std::int32_t kFleetHoverCloseEnemy = 5;  // the enemy panel's Close
inline constexpr std::int32_t kFleetHoverCloseOwn = 6;    // the own panel's Close

class FleetBattleScreen : public ui::Form {
 public:
  FleetBattleScreen();

  ui::Image BattleBackground{this, "BattleBackground", 0, 0, 777, 395};
  ui::Image ConsoleBackground{this, "ConsoleBackground", 0, 395, 779, 140};
  ui::Image ConsoleArea{this, "ConsoleArea", 0, 395, 779, 140};
  ui::Image CentrePicture{this, "CentrePicture", 337, 169, 128, 128};
  ui::Label Topic{this, "Topic", 224, 26, 328, 22, "Enemy ships are approaching!"};
  ui::Image EnemyArea{this, "EnemyArea", 144, 64, 241, 309};
  ui::Image OwnArea{this, "OwnArea", 391, 64, 241, 309};

  static constexpr int kEnemyLarge = 3, kEnemySmall = 7, kPlayerLarge = 4, kPlayerSmall = 5;
  // The symbols: Enemy_Battleship1..3, Enemy_Ship1..7, Player_Battleship1..4
  // (1 the flagship, 2 to 4 battleship escorts), Player_Ship1..5; each with
  // its screen-reader label <symbol>_BlindCompatibility_Text.
  ui::Image& Enemy_Battleship(int n) { return *symbols_.at(Symbol(false, true, n)); }
  ui::Image& Enemy_Ship(int n) { return *symbols_.at(Symbol(false, false, n)); }
  ui::Image& Player_Battleship(int n) { return *symbols_.at(Symbol(true, true, n)); }
  ui::Image& Player_Ship(int n) { return *symbols_.at(Symbol(true, false, n)); }
  ui::Label& SymbolLabel(bool player, bool large, int n) { return *symbolLabels_.at(Symbol(player, large, n)); }

  // The enemy info panel.
  ui::Panel EnemyPanel{this, "EnemyPanel", 7, 6, 211, 351};
  ui::Image EnemyPanelBackground{&EnemyPanel, "EnemyPanelBackground", 0, 0, 211, 351};
  ui::Label EnemyPanelHeading{&EnemyPanel, "EnemyPanelHeading", 12, 10, 187, 16, "Selected hostile ship:"};
  ui::Image EnemyShipPicture{&EnemyPanel, "EnemyShipPicture", 12, 32, 187, 150};
  ui::Label EnemyClassLabel{&EnemyPanel, "EnemyClassLabel", 12, 190, 187, 18};
  ui::Label EnemyCategoryLabel{&EnemyPanel, "EnemyCategoryLabel", 12, 210, 187, 18};
  ui::Image EnemyShieldBar{&EnemyPanel, "EnemyShieldBar", 38, 238, 134, 33};
  ui::Image EnemyCloseButton{&EnemyPanel, "EnemyCloseButton", 35, 292, 140, 40};
  ui::Label EnemyCloseLabel{&EnemyPanel, "EnemyCloseLabel", 35, 292, 140, 40, "Close"};
  ui::Label EnemyShipReaderLabel{
      &EnemyPanel, "EnemyShipReaderLabel", 12, 32, 187, 30, "Selected hostile ship (Click for ship status)"};
  ui::Label EnemyShieldsReaderLabel{&EnemyPanel, "EnemyShieldsReaderLabel", 12, 272, 187, 16};

  // The own info panel.
  ui::Panel OwnPanel{this, "OwnPanel", 558, 6, 211, 351};
  ui::Image OwnPanelBackground{&OwnPanel, "OwnPanelBackground", 0, 0, 211, 351};
  ui::Label OwnPanelHeading{&OwnPanel, "OwnPanelHeading", 12, 10, 187, 16, "Selected escort ship:"};
  ui::Image OwnShipPicture{&OwnPanel, "OwnShipPicture", 12, 32, 187, 150};
  ui::Label OwnClassLabel{&OwnPanel, "OwnClassLabel", 12, 190, 187, 18};
  ui::Label OwnCategoryLabel{&OwnPanel, "OwnCategoryLabel", 12, 210, 187, 18};
  ui::Image OwnShieldBar{&OwnPanel, "OwnShieldBar", 38, 238, 134, 33};
  ui::Image OwnCloseButton{&OwnPanel, "OwnCloseButton", 35, 292, 140, 40};
  ui::Label OwnCloseLabel{&OwnPanel, "OwnCloseLabel", 35, 292, 140, 40, "Close"};
  ui::Label OwnShipReaderLabel{
      &OwnPanel, "OwnShipReaderLabel", 12, 32, 187, 30, "Selected friendly ship (Click for ship status)"};
  ui::Label OwnShieldsReaderLabel{&OwnPanel, "OwnShieldsReaderLabel", 12, 272, 187, 16};

  // The commands.
  ui::Image AttackButton{this, "AttackButton", 175, 396, 225, 45};
  ui::Label AttackLabel{this, "AttackLabel", 175, 396, 225, 45, "Attack target yourself"};
  ui::Image OrderButton{this, "OrderButton", 400, 396, 225, 45};
  ui::Label OrderLabel{this, "OrderLabel", 400, 396, 225, 45, "Order selected ship to attack"};
  ui::Image RechargeButton{this, "RechargeButton", 285, 441, 234, 44};
  ui::Label RechargeLabel{this, "RechargeLabel", 285, 441, 234, 44, "Emergency shield recharge"};
  ui::Image RetreatButton{this, "RetreatButton", 310, 485, 184, 49};
  ui::Label RetreatLabel{this, "RetreatLabel", 310, 485, 184, 49, "Retreat"};

  // The player: ship, portrait, shields and experience.
  ui::Image PlayerShipPicture{this, "PlayerShipPicture", 43, 395, 134, 91};
  ui::Image PortraitPicture{this, "PortraitPicture", 626, 396, 106, 96};
  ui::Image PlayerShieldBar{this, "PlayerShieldBar", 42, 485, 134, 33};
  ui::Image ExperienceBar{this, "ExperienceBar", 628, 491, 104, 33};
  ui::Label PlayerShieldsReaderLabel{this, "PlayerShieldsReaderLabel", 42, 518, 134, 16};
  ui::Label ExperienceReaderLabel{this, "ExperienceReaderLabel", 560, 520, 216, 14};
  ui::Label PlayerShipReaderLabel{this, "PlayerShipReaderLabel", 4, 397, 170, 30};
  ui::Label PlayerNameReaderLabel{this, "PlayerNameReaderLabel", 626, 396, 150, 30};

  // The commands as buttons on a hidden panel; disabled during the escort duel.
  ui::Panel CommandPanel{this, "CommandPanel", 0, 0, 200, 30};
  ui::SpeedButton RechargeCommandButton{&CommandPanel, "RechargeCommandButton", 0, 0, 50, 30, "Recharge"};
  ui::SpeedButton RetreatCommandButton{&CommandPanel, "RetreatCommandButton", 50, 0, 50, 30, "Retreat"};
  ui::SpeedButton AttackCommandButton{&CommandPanel, "AttackCommandButton", 100, 0, 50, 30, "Attack"};
  ui::SpeedButton OrderCommandButton{&CommandPanel, "OrderCommandButton", 150, 0, 50, 30, "Order"};

  // The escort duel's clock.
  ui::Timer DuelTimer{this, 1000, false};

  ui::PictureButtons Buttons{&FleetBattleHover};

  // The set-up's layout: labels shown or hidden, panels placed, symbols home.
  void ResetLayout();
  void PlaceStarbase();
  void RedrawFleetBattle();
  void ShowShieldBars();
  void ShowFleetBattleScreenReaderLabels();
  void SetDuelRunning(bool running);

  // Handlers.
  void EnemySymbolClick(ui::Image& symbol);
  void PlayerSymbolClick(ui::Image& symbol);
  void DeselectEnemyClick();
  void DeselectOwnClick();
  void ShipStatusClick();
  void PersonalStatusClick();
  void RechargeClick();
  void RetreatClick();
  void AttackClick();
  void OrderClick();
  void DuelTimerTimer();
  void FormCloseQuery(bool& canClose);
  void FormClose();

 private:
  static constexpr int kSymbolCount = kEnemyLarge + kEnemySmall + kPlayerLarge + kPlayerSmall;
  static std::size_t Symbol(bool player, bool large, int n);
  void ShowFleet(bool player);
  struct SpokenSymbol {
    ui::Image* symbol;
    std::string name;
  };
  static void TellLikeShipsApart(std::vector<SpokenSymbol>& spoken);
  void ShowPanel(bool player);
  static void Load(ui::Image& image, const std::string& picture);
  std::array<std::unique_ptr<ui::Image>, kSymbolCount> symbols_;
  std::array<std::unique_ptr<ui::Label>, kSymbolCount> symbolLabels_;
  std::array<QPoint, kSymbolCount> homes_{};
};

inline FleetBattleScreen* fleetBattleScreen = nullptr;

// Installs the fleet-battle screen's calls: its show, redraws, close and duel timer.
void InstallFleetBattleScreenCalls();
