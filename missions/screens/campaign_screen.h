#pragma once
// The campaign screen: an invasion in the player's system, the strength of
// both sides as ship icons, the situation and the player's part in it, with
// Ask for a mission, Strike starbase and Close.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"

// The highlighted button: 0 none, 1 ask for a mission, 2 strike starbase, 3 close.
extern std::int32_t CampaignScreenHover;

class CampaignScreen : public ui::Form {
 public:
  CampaignScreen();

  ui::Image Image11{this, "Image11", 0, 0, 757, 599};
  ui::Label Topic{this, "Topic", 30, 4, 420, 26};
  ui::Label Label3{this, "Label3", 470, 7, 130, 20, "Siege duration:"};
  ui::Label Label4{this, "Label4", 600, 7, 130, 20};
  ui::Image Image12{this, "Image12", 30, 56, 697, 226};
  static QRect ShipBounds(int side, int n);
  static QRect BattleshipBounds(int side, int n);
  ui::Row<ui::Image> Symbol_AShip{this, "Symbol_AShip", 8, [](int n) { return ShipBounds(0, n); }};
  ui::Row<ui::Image> Symbol_ABattleship{this, "Symbol_ABattleship", 3, [](int n) { return BattleshipBounds(0, n); }};
  ui::Row<ui::Image> Symbol_DShip{this, "Symbol_DShip", 8, [](int n) { return ShipBounds(1, n); }};
  ui::Row<ui::Image> Symbol_DBattleship{this, "Symbol_DBattleship", 3, [](int n) { return BattleshipBounds(1, n); }};
  ui::Image Symbol_System{this, "Symbol_System", 354, 122, 48, 48};
  ui::Image Symbol_Starbase{this, "Symbol_Starbase", 362, 186, 32, 32};
  ui::Label Label5{this, "Label5", 30, 294, 300, 20, "Situation:"};
  ui::Label Label2{this, "Label2", 30, 316, 697, 92};
  ui::Label Label8{this, "Label8", 30, 414, 400, 20, "How you supported our fleet:"};
  ui::Label Label1{this, "Label1", 30, 436, 697, 82};
  ui::Image Interface6{this, "Interface6", 110, 524, 160, 40};
  ui::Label Label41{this, "Label41", 110, 524, 160, 40, "Ask for a mission"};
  ui::Image Interface7{this, "Interface7", 298, 524, 160, 40};
  ui::Label Label6{this, "Label6", 298, 524, 160, 40, "Strike starbase"};
  ui::Image Interface8{this, "Interface8", 486, 524, 160, 40};
  ui::Label Label7{this, "Label7", 486, 524, 160, 40, "Close"};
  // The strength levels of the last refresh, for the starbase strike.
  ui::Label AttackerStrengthTag{this, "AttackerStrengthTag", 0, 0, 1, 1};
  ui::Label DefenderStrengthTag{this, "DefenderStrengthTag", 0, 0, 1, 1};

  void RefreshCampaignScreen();
  void Interface6Click();    // ask for a mission
  void Interface7Click();    // strike starbase
  void SpeedButton1Click();  // close

 private:
  ui::PictureButtons buttons_{&CampaignScreenHover};
};

extern CampaignScreen* campaignScreen;

// Refreshes the campaign screen and shows it modally (the navigation screen's
// missions command and invasion alert).
void ShowCampaignScreen();
// Installs the campaign screen's entry of the screen calls.
void InstallCampaignScreenCalls();
