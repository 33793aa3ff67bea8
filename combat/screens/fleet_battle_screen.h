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

// Which command picture is highlighted: 0 none, 1 attack, 2 order, 3 recharge,
// 4 retreat, 5 close the enemy panel, 6 close the own panel.
extern std::int32_t FleetBattleHover;

class FleetBattleScreen : public ui::Form {
 public:
  FleetBattleScreen();

  ui::Image Interface1{this, "Interface1", 0, 0, 777, 395};
  ui::Image Interface2{this, "Interface2", 0, 395, 779, 140};
  ui::Image Image1{this, "Image1", 0, 395, 779, 140};
  ui::Image Image22{this, "Image22", 337, 169, 128, 128};
  ui::Label Topic{this, "Topic", 224, 26, 328, 22, "Enemy ships are approaching!"};
  ui::Image Image3{this, "Image3", 144, 64, 241, 309};
  ui::Image Image5{this, "Image5", 391, 64, 241, 309};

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
  ui::Panel Panel11{this, "Panel11", 7, 6, 211, 351};
  ui::Image Image6{&Panel11, "Image6", 0, 0, 211, 351};
  ui::Label Label13{&Panel11, "Label13", 12, 10, 187, 16, "Selected hostile ship:"};
  ui::Image EInterface3{&Panel11, "EInterface3", 12, 32, 187, 150};
  ui::Label Label14{&Panel11, "Label14", 12, 190, 187, 18};
  ui::Label Label15{&Panel11, "Label15", 12, 210, 187, 18};
  ui::Image EInterface7{&Panel11, "EInterface7", 38, 238, 134, 33};
  ui::Image EInterface9{&Panel11, "EInterface9", 35, 292, 140, 40};
  ui::Label Label17{&Panel11, "Label17", 35, 292, 140, 40, "Close"};
  ui::Label BlindCompatibility_Label6{
      &Panel11, "BlindCompatibility_Label6", 12, 32, 187, 30, "Selected hostile ship (Click for ship status)"};
  ui::Label BlindCompatibility_Label4{&Panel11, "BlindCompatibility_Label4", 12, 272, 187, 16};

  // The own info panel.
  ui::Panel Panel12{this, "Panel12", 558, 6, 211, 351};
  ui::Image Image8{&Panel12, "Image8", 0, 0, 211, 351};
  ui::Label Label4{&Panel12, "Label4", 12, 10, 187, 16, "Selected escort ship:"};
  ui::Image PInterface3{&Panel12, "PInterface3", 12, 32, 187, 150};
  ui::Label Label5{&Panel12, "Label5", 12, 190, 187, 18};
  ui::Label Label6{&Panel12, "Label6", 12, 210, 187, 18};
  ui::Image PInterface7{&Panel12, "PInterface7", 38, 238, 134, 33};
  ui::Image PInterface9{&Panel12, "PInterface9", 35, 292, 140, 40};
  ui::Label Label18{&Panel12, "Label18", 35, 292, 140, 40, "Close"};
  ui::Label BlindCompatibility_Label7{
      &Panel12, "BlindCompatibility_Label7", 12, 32, 187, 30, "Selected friendly ship (Click for ship status)"};
  ui::Label BlindCompatibility_Label5{&Panel12, "BlindCompatibility_Label5", 12, 272, 187, 16};

  // The commands.
  ui::Image Interface5{this, "Interface5", 175, 396, 225, 45};
  ui::Label Label1{this, "Label1", 175, 396, 225, 45, "Attack target yourself"};
  ui::Image Interface6{this, "Interface6", 400, 396, 225, 45};
  ui::Label Label3{this, "Label3", 400, 396, 225, 45, "Order selected ship to attack"};
  ui::Image Interface10{this, "Interface10", 285, 441, 234, 44};
  ui::Label Label16{this, "Label16", 285, 441, 234, 44, "Emergency shield recharge"};
  ui::Image Interface16{this, "Interface16", 310, 485, 184, 49};
  ui::Label Label2{this, "Label2", 310, 485, 184, 49, "Retreat"};

  // The player: ship, portrait, shields and experience.
  ui::Image Interface3{this, "Interface3", 43, 395, 134, 91};
  ui::Image Interface7{this, "Interface7", 626, 396, 106, 96};
  ui::Image Interface14{this, "Interface14", 42, 485, 134, 33};
  ui::Image Interface19{this, "Interface19", 628, 491, 104, 33};
  ui::Label BlindCompatibility_Label2{this, "BlindCompatibility_Label2", 42, 518, 134, 16};
  ui::Label BlindCompatibility_Label3{this, "BlindCompatibility_Label3", 560, 520, 216, 14};
  ui::Label BlindCompatibility_Label8{this, "BlindCompatibility_Label8", 4, 397, 170, 30};
  ui::Label BlindCompatibility_Label9{this, "BlindCompatibility_Label9", 626, 396, 150, 30};

  // The commands as buttons on a hidden panel; disabled during the escort duel.
  ui::Panel Panel1{this, "Panel1", 0, 0, 200, 30};
  ui::SpeedButton SpeedButton1{&Panel1, "SpeedButton1", 0, 0, 50, 30, "Recharge"};
  ui::SpeedButton SpeedButton2{&Panel1, "SpeedButton2", 50, 0, 50, 30, "Retreat"};
  ui::SpeedButton SpeedButton3{&Panel1, "SpeedButton3", 100, 0, 50, 30, "Attack"};
  ui::SpeedButton SpeedButton4{&Panel1, "SpeedButton4", 150, 0, 50, 30, "Order"};

  // The escort duel's clock.
  ui::Timer Timer1{this, 1000, false};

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
  void Image3Click();
  void Image5Click();
  void Interface3Click();
  void Interface7Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void Timer1Timer();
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
