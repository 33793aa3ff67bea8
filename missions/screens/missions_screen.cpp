// The missions screen.

#include "missions/screens/missions_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "missions/mission_acceptance.h"
#include "missions/mission_services.h"
#include "missions/mission_texts.h"
#include "missions/screens/campaign_screen.h"
#include "missions/screens/mission_window.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"
#include "trade/screens/planet_screen.h"
#include "ui/accessibility.h"

MissionsScreen* missionsScreen = nullptr;
std::int32_t MissionsScreenHover = 0;
std::int32_t MissionsScreenSelection = 1;
std::int32_t MissionsScreenLastHover = 0;

namespace {

constexpr int kAccept = 7, kGalaxyMap = 8, kClose = 9;

const char* ButtonPicture(int element, bool highlighted) {
  switch (element) {
    case kAccept: return highlighted ? "Mission-ScreenH_25.jpg" : "Mission-Screen_25.jpg";
    case kGalaxyMap: return highlighted ? "Mission-ScreenH_26.jpg" : "Mission-Screen_26.jpg";
    default: return highlighted ? "Mission-ScreenH_27.jpg" : "Mission-Screen_27.jpg";
  }
}

bool IsOffer(int element) { return element >= 1 && element <= kOfferCount; }

}  // namespace

MissionsScreen::MissionsScreen()
    : ui::Form("MissionsScreen", 741, 560, {.caption = "Missions"}), ui::TutorialMessagePanels(this) {
  Background.LoadPicture("Mission-Screen_Background.jpg");
  ui::Font heading;
  heading.size = 11;
  heading.bold = true;
  for (ui::Label* label : {&Label7, &Label22}) {
    label->SetFont(heading);
    label->SetFontColor(ui::colors::Yellow);
  }
  heading.size = 9;
  Label8.SetFont(heading);
  Label8.SetFontColor(ui::colors::White);
  Label21.SetFontColor(ui::colors::Silver);
  ui::Font text;
  text.size = 9;
  Label24.SetFont(text);
  Label24.SetWordWrap(true);
  Label30.SetWordWrap(true);
  for (ui::Label* label : {&Label24, &Label26, &Label28, &Label30}) label->SetFontColor(ui::colors::White);
  for (ui::Label* label : {&Label25, &Label27, &Label29}) label->SetFontColor(ui::colors::Silver);
  for (int n = 1; n <= kOfferCount; ++n) {
    for (ui::Label* label : {&TopicMission[n], &PlaceMission[n], &RewardMission[n]}) {
      label->SetAlignment(ui::Alignment::Center);
      label->SetFontColor(ui::colors::White);
    }
    TopicMission[n].SetFontColor(ui::colors::Yellow);
    RewardMission[n].SetFontColor(ui::colors::Lime);
    for (ui::ControlEvents* part : std::initializer_list<ui::ControlEvents*>{&PicMission[n], &TopicMission[n],
                                                                             &PlaceMission[n], &RewardMission[n]}) {
      part->OnClick = [this, n] { PicMissionClick(n); };
      part->OnMouseMove = [this, n](int, int) { PicMissionMouseMove(n); };
    }
    // A screen reader reads an offer as one item: its title, place and reward.
    ui::SetSelectable(TopicMission[n], [n] { return MissionsScreenSelection == n; },
                      {&PlaceMission[n], &RewardMission[n]});
    ui::SetReadingDetails(TopicMission[n],
                          {&Label22, &Label24, &Label25, &Label26, &Label27, &Label28, &Label29, &Label30});
  }
  // Accept tells what the offer chosen asks and pays.
  ui::SetReadingDetails(Interface25, {&Label22, &Label25, &Label26, &Label27, &Label28, &Label29, &Label30});
  struct Button {
    ui::Image& image;
    ui::Label& caption;
    int element;
    void (MissionsScreen::*click)();
  };
  for (const Button& b : {Button{Interface25, Label2, kAccept, &MissionsScreen::SpeedButton3Click},
                          Button{Interface26, Label1, kGalaxyMap, &MissionsScreen::SpeedButton2Click},
                          Button{Interface27, Label3, kClose, &MissionsScreen::SpeedButton1Click}}) {
    b.image.LoadPicture(ButtonPicture(b.element, false));
    b.caption.SetAlignment(ui::Alignment::Center);
    b.caption.SetLayout(ui::Layout::Center);
    b.caption.SetFontColor(ui::colors::White);
    ui::BindClick(b.image, b.caption, [this, click = b.click] { (this->*click)(); });
    const int element = b.element;
    b.image.OnMouseMove = b.caption.OnMouseMove = [this, element](int, int) { InterfaceMouseMove(element); };
  }
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
  Screens().OpenMissionScreen = &OpenMissionScreen;
}

void MissionsScreen::ShowMissionOffers() {
  const std::string header = MissionsScreenHeader(GetShipProperty(PlayerShip[TShipRecord::ShipType], spSizeClass));
  if (!header.empty()) Label8.SetCaption(header);
  const std::int32_t system = PlayerShip[TShipRecord::System];
  for (int n = 1; n <= kOfferCount; ++n) {
    const OfferSlotTexts slot = GetOfferSlotTexts(system, n);
    // An empty slot shows nothing of the offer that was there.
    TopicMission[n].SetCaption(slot.title);
    PlaceMission[n].SetCaption(slot.place);
    RewardMission[n].SetCaption(slot.reward);
    PicMission[n].SetHint(slot.logo);
    PicMission[n].SetVisible(slot.active);
  }
  RefreshMissionsScreenPictures();
}

void MissionsScreen::ShowOfferBriefing(std::int32_t slot) {
  const OfferBriefingTexts texts = GetOfferBriefingTexts(PlayerShip[TShipRecord::System], slot);
  if (!texts.valid) return;
  Label22.SetCaption(texts.title);
  Label24.SetCaption(texts.text);
  Label25.SetCaption(texts.lineCaption);
  Label26.SetLeft(texts.lineLeft);
  Label26.SetCaption(texts.lineValue);
  Label30.SetCaption(texts.location);
  Label28.SetCaption(texts.reward);
}

void MissionsScreen::LoadElementPicture(int element) {
  if (IsOffer(element)) {
    ui::Image& picture = PicMission[element];
    const char* suffix = ".jpg";
    if (element == MissionsScreenSelection)
      suffix = "ON.jpg";
    else if (element == MissionsScreenHover)
      suffix = "MouseOver.jpg";
    if (!picture.Hint().empty()) picture.LoadPicture(picture.Hint() + suffix);
  } else if (element >= kAccept && element <= kClose) {
    ui::Image& button = element == kAccept ? Interface25 : element == kGalaxyMap ? Interface26 : Interface27;
    button.LoadPicture(ButtonPicture(element, element == MissionsScreenHover));
  }
}

void MissionsScreen::RefreshMissionsScreenPictures() {
  for (int element = 1; element <= kClose; ++element) LoadElementPicture(element);
}

void MissionsScreen::UpdateMissionsScreenHover() {
  // The element hovered before gets its resting picture back; then the
  // hovered and the selected ones show theirs.
  LoadElementPicture(MissionsScreenLastHover);
  LoadElementPicture(MissionsScreenHover);
  LoadElementPicture(MissionsScreenSelection);
}

void MissionsScreen::PicMissionClick(int n) {
  PlayButtonSound();
  MissionsScreenSelection = n;
  MissionsScreenHover = n;
  Label22.Tag = n;
  ShowOfferBriefing(n);
  RefreshMissionsScreenPictures();
  if (n == 2 && TutorialActive == 1 && TutorialStep == tsPickMission) {
    CallScreen(Screens().TutorialLeaveStep, tsPickMission);
    CallScreen(Screens().TutorialEnterStep, tsAcceptMission);
  }
}

void MissionsScreen::PicMissionMouseMove(int n) {
  MissionsScreenLastHover = MissionsScreenHover;
  MissionsScreenHover = n;
  UpdateMissionsScreenHover();
}

void MissionsScreen::InterfaceMouseMove(int button) {
  if (MissionsScreenHover == button) return;
  MissionsScreenLastHover = MissionsScreenHover;
  MissionsScreenHover = button;
  UpdateMissionsScreenHover();
}

void MissionsScreen::SpeedButton3Click() {
  PlayButtonSound();
  if (!AcceptMissionOffer(Label22.Tag)) return;
  Label22.Tag = 1;
  ShowMissionOffers();
  Close();
  campaignScreen->Close();
  // A mission whose first target is where the ship is proceeds at once.
  if (!planetScreen->Visible()) CheckMissionProgress();
}

void MissionsScreen::SpeedButton2Click() {
  PlayButtonSound();
  // The map opens modeless over this screen, which stays open.
  CallScreen(Screens().ShowGalaxyMap, PlayerShip[TShipRecord::System], false);
}

void MissionsScreen::SpeedButton1Click() {
  PlayButtonSound();
  PlayPanelCloseSound();
  CallScreen(Screens().PlaceMissionCursor);
  Close();
}

void OpenMissionScreen() {
  if (CurrentMission[TMissionRecord::Active] > 0) {
    if (missionWindow->Visible()) {
      missionWindow->Hide();
    } else {
      missionWindow->Show();
      missionWindow->BringToFront();
    }
    ShowCurrentMissionBriefing();
    return;
  }
  const std::int32_t system = PlayerShip[TShipRecord::System];
  bool boardFull = IsSystem(system);
  for (int slot = 1; boardFull && slot <= 5; ++slot)
    boardFull = MissionOffers[system][slot][TMissionRecord::Active] > 0;
  if (!boardFull) {
    CallScreen(Screens().ShowMessage3, std::string("No mission uplink"),
               std::string("An enemy spaceship is spamming all radio frequencies. You need to fly to a different "
                           "location to get an uplink to the mission database."));
    return;
  }
  MissionsScreenHover = 0;
  MissionsScreenSelection = 1;
  missionsScreen->ShowMissionOffers();
  missionsScreen->Label22.Tag = 1;
  missionsScreen->ShowOfferBriefing(1);
  ShowCurrentMissionBriefing();
  missionsScreen->ShowModal();
}
