#pragma once
// The missions screen MissionsScreen: the mission board of the ship's system, the
// briefing of the selected offer, Accept mission, the galaxy map and Close.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/row.h"
#include "ui/timer.h"
#include "ui/tutorial_panels.h"

// The highlighted element: 0 none, 1..6 an offer, 7 Accept, 8 galaxy map, 9 Close.
extern std::int32_t MissionsScreenHover;
// The offer whose picture shows it selected (1..6).
extern std::int32_t MissionsScreenSelection;
// The hover value before the last change.
extern std::int32_t MissionsScreenLastHover;

class MissionsScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  MissionsScreen();

  ui::Image Background{this, "Background", 0, 0, 741, 560};
  ui::Label Label7{this, "Label7", 20, 12, 90, 20, "Missions:"};
  ui::Label Label8{this, "Label8", 112, 14, 600, 18};
  ui::Row<ui::Image> PicMission{this, "PicMission", 6, ui::Step{20, 42, 104, 104, 118, 0}};
  ui::Row<ui::Label> TopicMission{this, "TopicMission", 6, ui::Step{16, 150, 112, 16, 118, 0}};
  ui::Row<ui::Label> PlaceMission{this, "PlaceMission", 6, ui::Step{16, 166, 112, 16, 118, 0}};
  ui::Row<ui::Label> RewardMission{this, "RewardMission", 6, ui::Step{16, 182, 112, 16, 118, 0}};
  ui::Label Label21{
      this, "Label21", 20, 208, 700, 16, "During the game many other kinds of missions will become available."};
  ui::Label Label22{this, "Label22", 20, 236, 700, 22};
  ui::Label Label24{this, "Label24", 20, 262, 700, 150};
  ui::Label Label25{this, "Label25", 240, 416, 130, 18};
  ui::Label Label26{this, "Label26", 376, 416, 350, 18};
  ui::Label Label27{this, "Label27", 240, 438, 130, 18, "Reward:"};
  ui::Label Label28{this, "Label28", 376, 438, 350, 18};
  ui::Label Label29{this, "Label29", 240, 460, 130, 18, "Location:"};
  ui::Label Label30{this, "Label30", 376, 460, 350, 34};
  ui::Image Interface25{this, "Interface25", 150, 506, 140, 40};
  ui::Label Label2{this, "Label2", 150, 506, 140, 40, "Accept mission"};
  ui::Image Interface26{this, "Interface26", 300, 506, 140, 40};
  ui::Label Label1{this, "Label1", 300, 506, 140, 40, "Show galaxy map"};
  ui::Image Interface27{this, "Interface27", 450, 506, 140, 40};
  ui::Label Label3{this, "Label3", 450, 506, 140, 40, "Close"};
  ui::Timer TutorialTimer1{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{this, "TutorialClick_Panel", TutorialTimer1};

  void ShowMissionOffers();
  void ShowOfferBriefing(std::int32_t slot);
  void RefreshMissionsScreenPictures();
  void UpdateMissionsScreenHover();
  void PicMissionClick(int n);
  void PicMissionMouseMove(int n);
  void InterfaceMouseMove(int button);
  void SpeedButton3Click();  // Accept mission
  void SpeedButton2Click();  // Show galaxy map
  void SpeedButton1Click();  // Close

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
