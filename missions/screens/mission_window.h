#pragma once
// The mission status window MissionWindow: the running mission's briefing, target
// and reward, with Cancel mission and Close; modeless, on top, draggable.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 1 while the Cancel mission picture is highlighted.
extern std::int32_t MissionWindowHover;

class MissionWindow : public ui::Form {
 public:
  MissionWindow();

  ui::Panel MissionPanel{this, "MissionPanel", 0, 0, 283, 544};
  ui::Image MissionFrame{&MissionPanel, "MissionFrame", 0, 0, 283, 544};
  ui::Label Label2{&MissionPanel, "Label2", 16, 14, 251, 20, "Active mission:"};
  ui::Label Label11{&MissionPanel, "Label11", 16, 36, 251, 24};
  ui::Label Label18{&MissionPanel, "Label18", 16, 70, 251, 250};
  ui::Label Label4{&MissionPanel, "Label4", 16, 340, 251, 34};
  ui::Label Label14{&MissionPanel, "Label14", 16, 378, 251, 34};
  ui::Label Label19{&MissionPanel, "Label19", 16, 416, 251, 18};
  ui::Image Popup_Mission_Interface6{&MissionPanel, "Popup_Mission_Interface6", 4, 482, 136, 40};
  ui::Label Label15{&MissionPanel, "Label15", 4, 482, 136, 40, "Cancel mission"};
  ui::Image Popup_Mission_Interface7{&MissionPanel, "Popup_Mission_Interface7", 143, 482, 136, 40};
  ui::Label Label13{&MissionPanel, "Label13", 143, 482, 136, 40, "Close"};

  // Writes the five texts from CurrentMission (a type outside 1..27 leaves them).
  void WriteBriefing();
  void Popup_Mission_Interface6Click();
  void Popup_Mission_Interface6MouseMove();
  void Popup_Mission_Interface7Click();
  void Popup_Mission_Interface7MouseMove();
};

extern MissionWindow* missionWindow;
