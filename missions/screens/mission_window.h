#pragma once
// The mission status window MissionWindow: the running mission's briefing, target
// and reward, with Cancel mission and Close; modeless, on top, draggable.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// Whether the Cancel mission picture is highlighted, MissionWindowHover.
enum MissionWindowHoverState : std::int32_t {
  kMissionWindowHoverNone = 0,
  kMissionWindowHoverCancel = 1,
};
extern std::int32_t MissionWindowHover;

class MissionWindow : public ui::Form {
 public:
  MissionWindow();

  ui::Panel MissionPanel{this, "MissionPanel", 0, 0, 283, 544};
  ui::Image MissionFrame{&MissionPanel, "MissionFrame", 0, 0, 283, 544};
  ui::Label ActiveMissionCaption{&MissionPanel, "ActiveMissionCaption", 16, 14, 251, 20, "Active mission:"};
  ui::Label MissionTitle{&MissionPanel, "MissionTitle", 16, 36, 251, 24};
  ui::Label BriefingText{&MissionPanel, "BriefingText", 16, 70, 251, 250};
  ui::Label DetailText{&MissionPanel, "DetailText", 16, 340, 251, 34};
  ui::Label LocationText{&MissionPanel, "LocationText", 16, 378, 251, 34};
  ui::Label RewardText{&MissionPanel, "RewardText", 16, 416, 251, 18};
  ui::Image CancelMissionButton{&MissionPanel, "CancelMissionButton", 4, 482, 136, 40};
  ui::Label CancelMissionLabel{&MissionPanel, "CancelMissionLabel", 4, 482, 136, 40, "Cancel mission"};
  ui::Image CloseButton{&MissionPanel, "CloseButton", 143, 482, 136, 40};
  ui::Label CloseLabel{&MissionPanel, "CloseLabel", 143, 482, 136, 40, "Close"};

  // Writes the five texts from CurrentMission (a type outside 1..27 leaves them).
  void WriteBriefing();
  void CancelMissionClick();
  void CancelMissionMouseMove();
  void CloseClick();
  void CloseMouseMove();
};

extern MissionWindow* missionWindow;
