#pragma once
// The missions screen MissionsScreen: the mission board of the ship's system, the
// briefing of the selected offer, Accept mission, the galaxy map and Close.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/row.h"
#include "ui/timer.h"
#include "ui/tutorial_panels.h"

// The highlighted element, MissionsScreenHover (and the last one before it):
// an offer by its slot 1..6, or one of the buttons.
enum MissionsHover : std::int32_t {
  kMissionsHoverNone = 0,
  kMissionsHoverFirstOffer = 1,
  kMissionsHoverAccept = 7,
  kMissionsHoverGalaxyMap = 8,
  kMissionsHoverClose = 9,
};
extern std::int32_t MissionsScreenHover;
// The offer whose picture shows it selected (1..6).
extern std::int32_t MissionsScreenSelection;
// The hover value before the last change.
extern std::int32_t MissionsScreenLastHover;

class MissionsScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  MissionsScreen();

  ui::Image Background{this, "Background", 0, 0, 741, 560};
  ui::Label MissionsCaption{this, "MissionsCaption", 20, 12, 90, 20, "Missions:"};
  ui::Label BoardHeader{this, "BoardHeader", 112, 14, 600, 18};
  ui::Row<ui::Image> OfferPictures{this, "OfferPictures", 6, ui::Step{20, 42, 104, 104, 118, 0}};
  ui::Row<ui::Label> OfferTitles{this, "OfferTitles", 6, ui::Step{16, 150, 112, 16, 118, 0}};
  ui::Row<ui::Label> OfferPlaces{this, "OfferPlaces", 6, ui::Step{16, 166, 112, 16, 118, 0}};
  ui::Row<ui::Label> OfferRewards{this, "OfferRewards", 6, ui::Step{16, 182, 112, 16, 118, 0}};
  ui::Label MoreMissionsNote{this,
                             "MoreMissionsNote",
                             20,
                             208,
                             700,
                             16,
                             "During the game many other kinds of missions will become available."};
  ui::Label BriefingTitle{this, "BriefingTitle", 20, 236, 700, 22};
  ui::Label BriefingText{this, "BriefingText", 20, 262, 700, 150};
  ui::Label DetailCaption{this, "DetailCaption", 240, 416, 130, 18};
  ui::Label DetailValue{this, "DetailValue", 376, 416, 350, 18};
  ui::Label RewardCaption{this, "RewardCaption", 240, 438, 130, 18, "Reward:"};
  ui::Label RewardValue{this, "RewardValue", 376, 438, 350, 18};
  ui::Label LocationCaption{this, "LocationCaption", 240, 460, 130, 18, "Location:"};
  ui::Label LocationValue{this, "LocationValue", 376, 460, 350, 34};
  ui::Image AcceptButton{this, "AcceptButton", 150, 506, 140, 40};
  ui::Label AcceptLabel{this, "AcceptLabel", 150, 506, 140, 40, "Accept mission"};
  ui::Image GalaxyMapButton{this, "GalaxyMapButton", 300, 506, 140, 40};
  ui::Label GalaxyMapLabel{this, "GalaxyMapLabel", 300, 506, 140, 40, "Show galaxy map"};
  ui::Image CloseButton{this, "CloseButton", 450, 506, 140, 40};
  ui::Label CloseLabel{this, "CloseLabel", 450, 506, 140, 40, "Close"};
  ui::Timer TutorialArrowTimer{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{this, "TutorialClick_Panel", TutorialArrowTimer};

  void ShowMissionOffers();
  void ShowOfferBriefing(std::int32_t slot);
  void RefreshMissionsScreenPictures();
  void UpdateMissionsScreenHover();
  void OfferClick(int n);
  void OfferMouseMove(int n);
  void ButtonMouseMove(int button);
  void AcceptClick();
  void GalaxyMapClick();
  void CloseClick();

 private:
  void LoadElementPicture(int element);
};

extern MissionsScreen* missionsScreen;

// The mission command of the navigation and campaign screens: while a mission
// runs it hides the mission window when shown and shows it otherwise, writing
// its briefing; without one it opens the missions screen when the board's
// slots 1 to 5 hold offers, else tells that there is no uplink.
// The missions screen installs it as the rules' screen call.
void OpenMissionScreen();
