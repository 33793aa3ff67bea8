// The mission status window.

#include "missions/screens/mission_window.h"

#include "audio/sound_effects.h"
#include "missions/mission_acceptance.h"
#include "missions/mission_services.h"
#include "missions/mission_texts.h"
#include "state/screen_calls.h"
#include "ui/keyboard_focus.h"

// Shows the running mission in a modeless window that is hidden and shown again instead of being
// rebuilt. The constructor styles the controls and installs four entries in Screens(), through
// which other code opens, hides, queries or rewrites the window; each looks up missionWindow when
// called and copes with null. WriteBriefing fills the texts, while the mouse handlers swap the
// Cancel picture and record its state in MissionWindowHover.
MissionWindow* missionWindow = nullptr;
std::int32_t MissionWindowHover = kMissionWindowHoverNone;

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
  ActiveMissionCaption.SetFont(heading);
  ActiveMissionCaption.SetFontColor(ui::colors::Silver);
  heading.size = 12;
  MissionTitle.SetFont(heading);
  MissionTitle.SetFontColor(ui::colors::Yellow);
  for (ui::Label* text : {&BriefingText, &DetailText, &LocationText, &RewardText}) {
    text->SetWordWrap(true);
    text->SetFontColor(ui::colors::White);
  }
  // Has to follow the loop, which has just coloured this label white with the others.
  RewardText.SetFontColor(ui::colors::Lime);
  CancelMissionButton.LoadPicture("MissionPopup_06.jpg");
  CloseButton.LoadPicture("MissionPopup_07.jpg");
  for (ui::Label* caption : {&CancelMissionLabel, &CloseLabel}) {
    caption->SetAlignment(ui::Alignment::Center);
    caption->SetLayout(ui::Layout::Center);
    caption->SetFontColor(ui::colors::White);
  }
  // Each caption covers its picture exactly, so both controls need the click and the mouse move
  // handlers.
  ui::BindClick(CancelMissionButton, CancelMissionLabel, [this] { CancelMissionClick(); });
  ui::BindClick(CloseButton, CloseLabel, [this] { CloseClick(); });
  CancelMissionButton.OnMouseMove = CancelMissionLabel.OnMouseMove = [this](int, int) { CancelMissionMouseMove(); };
  CloseButton.OnMouseMove = CloseLabel.OnMouseMove = [this](int, int) { CloseMouseMove(); };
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
    if (!missionWindow->Visible()) ui::StartFocusOn(missionWindow->CloseButton);
    // These calls also run when the window is already open, so a repeated request brings it to the
    // front and leaves the focus where it was.
    missionWindow->Show();
    missionWindow->BringToFront();
    ShowCurrentMissionBriefing();
  };
}

void MissionWindow::WriteBriefing() {
  const MissionWindowTexts texts = GetMissionWindowTexts();
  // Checked before the first caption is set, so the five texts change together or not at all and
  // never mix two missions.
  if (!texts.valid) return;
  MissionTitle.SetCaption(texts.title);
  BriefingText.SetCaption(texts.briefing);
  DetailText.SetCaption(texts.line);
  LocationText.SetCaption(texts.location);
  RewardText.SetCaption(texts.reward);
}

// The window does not hide itself here; what follows a cancellation is up to CancelCurrentMission.
void MissionWindow::CancelMissionClick() {
  PlayButtonSound();
  CancelCurrentMission();
}

void MissionWindow::CancelMissionMouseMove() {
  // Mouse moves arrive in quick succession; the picture is loaded only on the first one over the
  // button.
  if (MissionWindowHover == kMissionWindowHoverCancel) return;
  CancelMissionButton.LoadPicture("MissionPopupON_06.jpg");
  MissionWindowHover = kMissionWindowHoverCancel;
}

// Only the window goes away: the mission keeps running, and the same window can be shown again.
void MissionWindow::CloseClick() {
  PlayButtonSound();
  PlayPanelCloseSound();
  Hide();
}

// Close has no highlighted picture of its own. Reaching it puts the resting picture back on Cancel
// mission.
void MissionWindow::CloseMouseMove() {
  if (MissionWindowHover == kMissionWindowHoverNone) return;
  CancelMissionButton.LoadPicture("MissionPopup_06.jpg");
  MissionWindowHover = kMissionWindowHoverNone;
}
