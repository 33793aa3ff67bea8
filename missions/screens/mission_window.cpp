// The mission status window.

#include "missions/screens/mission_window.h"

#include "audio/sound_effects.h"
#include "missions/mission_acceptance.h"
#include "missions/mission_services.h"
#include "missions/mission_texts.h"
#include "state/screen_calls.h"
#include "ui/keyboard_focus.h"

MissionWindow* missionWindow = nullptr;
std::int32_t MissionWindowHover = 0;

MissionWindow::MissionWindow()
    : ui::Form("MissionWindow", 283, 544,
               {.border = ui::BorderStyle::Single,
                .stayOnTop = true,
                .dragByClientArea = true,
                .caption = "Kestrovan 5 - Mission status screen"}) {
  MissionFrame.LoadPicture("MissionPopup_Frame.jpg");
  ui::Font heading;
  heading.bold = true;
  heading.size = 10;
  Label2.SetFont(heading);
  Label2.SetFontColor(ui::colors::Silver);
  heading.size = 12;
  Label11.SetFont(heading);
  Label11.SetFontColor(ui::colors::Yellow);
  for (ui::Label* text : {&Label18, &Label4, &Label14, &Label19}) {
    text->SetWordWrap(true);
    text->SetFontColor(ui::colors::White);
  }
  Label19.SetFontColor(ui::colors::Lime);
  Popup_Mission_Interface6.LoadPicture("MissionPopup_06.jpg");
  Popup_Mission_Interface7.LoadPicture("MissionPopup_07.jpg");
  for (ui::Label* caption : {&Label15, &Label13}) {
    caption->SetAlignment(ui::Alignment::Center);
    caption->SetLayout(ui::Layout::Center);
    caption->SetFontColor(ui::colors::White);
  }
  ui::BindClick(Popup_Mission_Interface6, Label15, [this] { Popup_Mission_Interface6Click(); });
  ui::BindClick(Popup_Mission_Interface7, Label13, [this] { Popup_Mission_Interface7Click(); });
  Popup_Mission_Interface6.OnMouseMove =
      Label15.OnMouseMove = [this](int, int) { Popup_Mission_Interface6MouseMove(); };
  Popup_Mission_Interface7.OnMouseMove =
      Label13.OnMouseMove = [this](int, int) { Popup_Mission_Interface7MouseMove(); };
  // Closing the window leaves the target window as it is.

  // The program's one window answers; a sample made by a tool has no instance.
  Screens().ShowCurrentMissionBriefing = [] {
    if (missionWindow != nullptr) missionWindow->WriteBriefing();
  };
  Screens().HideMissionWindow = [] {
    if (missionWindow != nullptr) missionWindow->Hide();
  };
  Screens().IsMissionWindowShown = [] { return missionWindow != nullptr && missionWindow->Visible(); };
  Screens().ShowMissionWindow = [] {
    if (missionWindow == nullptr) return;
    // The window opens on Close: one Enter must not cancel the mission.
    if (!missionWindow->Visible()) ui::StartFocusOn(missionWindow->Popup_Mission_Interface7);
    missionWindow->Show();
    missionWindow->BringToFront();
    ShowCurrentMissionBriefing();
  };
}

void MissionWindow::WriteBriefing() {
  const MissionWindowTexts texts = GetMissionWindowTexts();
  if (!texts.valid) return;
  Label11.SetCaption(texts.title);
  Label18.SetCaption(texts.briefing);
  Label4.SetCaption(texts.line);
  Label14.SetCaption(texts.location);
  Label19.SetCaption(texts.reward);
}

void MissionWindow::Popup_Mission_Interface6Click() {
  PlayButtonSound();
  CancelCurrentMission();
}

void MissionWindow::Popup_Mission_Interface6MouseMove() {
  if (MissionWindowHover == 1) return;
  Popup_Mission_Interface6.LoadPicture("MissionPopupON_06.jpg");
  MissionWindowHover = 1;
}

void MissionWindow::Popup_Mission_Interface7Click() {
  PlayButtonSound();
  PlayPanelCloseSound();
  Hide();
}

void MissionWindow::Popup_Mission_Interface7MouseMove() {
  if (MissionWindowHover == 0) return;
  Popup_Mission_Interface6.LoadPicture("MissionPopup_06.jpg");
  MissionWindowHover = 0;
}
