#pragma once
// The campaign screen: an invasion in the player's system, the strength of
// both sides as ship icons, the situation and the player's part in it, with
// Ask for a mission, Strike starbase and Close.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"

// The highlighted button, CampaignScreenHover.
enum CampaignHover : std::int32_t {
  kCampaignHoverNone = 0,
  kCampaignHoverAskMission = 1,
  kCampaignHoverStrikeStarbase = 2,
  kCampaignHoverClose = 3,
};
extern std::int32_t CampaignScreenHover;

class CampaignScreen : public ui::Form {
 public:
  CampaignScreen();

  ui::Image Background{this, "Background", 0, 0, 757, 599};
  ui::Label Topic{this, "Topic", 30, 4, 420, 26};
  ui::Label SiegeDurationCaption{this, "SiegeDurationCaption", 470, 7, 130, 20, "Siege duration:"};
  ui::Label SiegeDurationValue{this, "SiegeDurationValue", 600, 7, 130, 20};
  ui::Image MapPicture{this, "MapPicture", 30, 56, 697, 226};
  static QRect ShipBounds(int side, int n);
  static QRect BattleshipBounds(int side, int n);
  ui::Row<ui::Image> AttackerShips{this, "AttackerShips", 8, [](int n) { return ShipBounds(0, n); }};
  ui::Row<ui::Image> AttackerBattleships{this, "AttackerBattleships", 3, [](int n) { return BattleshipBounds(0, n); }};
  ui::Row<ui::Image> DefenderShips{this, "DefenderShips", 8, [](int n) { return ShipBounds(1, n); }};
  ui::Row<ui::Image> DefenderBattleships{this, "DefenderBattleships", 3, [](int n) { return BattleshipBounds(1, n); }};
  ui::Image SystemSymbol{this, "SystemSymbol", 354, 122, 48, 48};
  ui::Image StarbaseSymbol{this, "StarbaseSymbol", 362, 186, 32, 32};
  ui::Label SituationCaption{this, "SituationCaption", 30, 294, 300, 20, "Situation:"};
  ui::Label SituationText{this, "SituationText", 30, 316, 697, 92};
  ui::Label SupportCaption{this, "SupportCaption", 30, 414, 400, 20, "How you supported our fleet:"};
  ui::Label SupportText{this, "SupportText", 30, 436, 697, 82};
  ui::Image AskMissionButton{this, "AskMissionButton", 110, 524, 160, 40};
  ui::Label AskMissionLabel{this, "AskMissionLabel", 110, 524, 160, 40, "Ask for a mission"};
  ui::Image StrikeStarbaseButton{this, "StrikeStarbaseButton", 298, 524, 160, 40};
  ui::Label StrikeStarbaseLabel{this, "StrikeStarbaseLabel", 298, 524, 160, 40, "Strike starbase"};
  ui::Image CloseButton{this, "CloseButton", 486, 524, 160, 40};
  ui::Label CloseLabel{this, "CloseLabel", 486, 524, 160, 40, "Close"};
  // The strength levels of the last refresh, for the starbase strike.
  ui::Label AttackerStrengthTag{this, "AttackerStrengthTag", 0, 0, 1, 1};
  ui::Label DefenderStrengthTag{this, "DefenderStrengthTag", 0, 0, 1, 1};

  void RefreshCampaignScreen();
  void AskMissionClick();
  void StrikeStarbaseClick();
  void CloseClick();

 private:
  ui::PictureButtons buttons_{&CampaignScreenHover};
};

extern CampaignScreen* campaignScreen;

// Refreshes the campaign screen and shows it modally (the navigation screen's
// missions command and invasion alert).
void ShowCampaignScreen();
// Installs the campaign screen's entry of the screen calls.
void InstallCampaignScreenCalls();
