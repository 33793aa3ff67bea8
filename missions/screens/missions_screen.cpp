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

// Shows the mission offers of the current system and lets the player accept one. OpenMissionScreen
// either toggles the window of a running mission or, with a full board, resets the selection,
// fills the slots and the first briefing and shows the form. A click on an offer stores its slot
// in BriefingTitle.Tag, and AcceptClick hands that number to AcceptMissionOffer. Pictures follow
// from the selection, hover and last hover globals, which therefore have to be updated before any
// picture is loaded.
MissionsScreen* missionsScreen = nullptr;
std::int32_t MissionsScreenHover = kMissionsHoverNone;
std::int32_t MissionsScreenSelection = 1;
// The element the mouse was on before the current one, kept so that its picture can be set back.
std::int32_t MissionsScreenLastHover = kMissionsHoverNone;

namespace {

// Close is the default case; callers pass only the three button elements.
const char* ButtonPicture(int element, bool highlighted) {
  switch (element) {
    case kMissionsHoverAccept: return highlighted ? "Mission-ScreenH_25.jpg" : "Mission-Screen_25.jpg";
    case kMissionsHoverGalaxyMap: return highlighted ? "Mission-ScreenH_26.jpg" : "Mission-Screen_26.jpg";
    default: return highlighted ? "Mission-ScreenH_27.jpg" : "Mission-Screen_27.jpg";
  }
}

// Offers and buttons share one numbering, in which an offer's element number is also its slot
// number.
bool IsOffer(int element) { return element >= kMissionsHoverFirstOffer && element <= kOfferCount; }

}  // namespace

MissionsScreen::MissionsScreen()
    : ui::Form("MissionsScreen", 741, 560, {.caption = "Missions"}), ui::TutorialMessagePanels(this) {
  Background.LoadPicture("Mission-Screen_Background.jpg");
  ui::Font heading;
  heading.size = 11;
  heading.bold = true;
  for (ui::Label* label : {&MissionsCaption, &BriefingTitle}) {
    label->SetFont(heading);
    label->SetFontColor(ui::colors::Yellow);
  }
  heading.size = 9;
  BoardHeader.SetFont(heading);
  BoardHeader.SetFontColor(ui::colors::White);
  MoreMissionsNote.SetFontColor(ui::colors::Silver);
  ui::Font text;
  text.size = 9;
  BriefingText.SetFont(text);
  BriefingText.SetWordWrap(true);
  LocationValue.SetWordWrap(true);
  for (ui::Label* label : {&BriefingText, &DetailValue, &RewardValue, &LocationValue})
    label->SetFontColor(ui::colors::White);
  for (ui::Label* label : {&DetailCaption, &RewardCaption, &LocationCaption}) label->SetFontColor(ui::colors::Silver);
  for (int n = 1; n <= kOfferCount; ++n) {
    for (ui::Label* label : {&OfferTitles[n], &OfferPlaces[n], &OfferRewards[n]}) {
      label->SetAlignment(ui::Alignment::Center);
      label->SetFontColor(ui::colors::White);
    }
    // Title and reward replace the white set just above; the place keeps it.
    OfferTitles[n].SetFontColor(ui::colors::Yellow);
    OfferRewards[n].SetFontColor(ui::colors::Lime);
    // Four controls make up one offer, so all of them react alike wherever the mouse is. The list
    // names its element type because pictures and labels are different classes. The handlers copy
    // n, as they run long after the loop has ended.
    for (ui::ControlEvents* part : std::initializer_list<ui::ControlEvents*>{&OfferPictures[n], &OfferTitles[n],
                                                                             &OfferPlaces[n], &OfferRewards[n]}) {
      part->OnClick = [this, n] { OfferClick(n); };
      part->OnMouseMove = [this, n](int, int) { OfferMouseMove(n); };
    }
    // A screen reader reads an offer as one item: its title, place and reward.
    ui::SetSelectable(OfferTitles[n], [n] { return MissionsScreenSelection == n; },
                      {&OfferPlaces[n], &OfferRewards[n]});
    ui::SetReadingDetails(OfferTitles[n], {&BriefingTitle, &BriefingText, &DetailCaption, &DetailValue, &RewardCaption,
                                           &RewardValue, &LocationCaption, &LocationValue});
  }
  // Accept tells what the offer chosen asks and pays.
  ui::SetReadingDetails(AcceptButton, {&BriefingTitle, &DetailCaption, &DetailValue, &RewardCaption, &RewardValue,
                                       &LocationCaption, &LocationValue});
  // Gathers what differs between the three buttons, so that one loop can set them all up.
  struct Button {
    ui::Image& image;
    ui::Label& caption;
    int element;
    void (MissionsScreen::*click)();
  };
  for (const Button& b :
       {Button{AcceptButton, AcceptLabel, kMissionsHoverAccept, &MissionsScreen::AcceptClick},
        Button{GalaxyMapButton, GalaxyMapLabel, kMissionsHoverGalaxyMap, &MissionsScreen::GalaxyMapClick},
        Button{CloseButton, CloseLabel, kMissionsHoverClose, &MissionsScreen::CloseClick}}) {
    b.image.LoadPicture(ButtonPicture(b.element, false));
    b.caption.SetAlignment(ui::Alignment::Center);
    b.caption.SetLayout(ui::Layout::Center);
    b.caption.SetFontColor(ui::colors::White);
    // The handlers outlive the list this loop runs over, so they copy the method pointer and the
    // element number and do not hold on to b.
    ui::BindClick(b.image, b.caption, [this, click = b.click] { (this->*click)(); });
    const int element = b.element;
    b.image.OnMouseMove = b.caption.OnMouseMove = [this, element](int, int) { ButtonMouseMove(element); };
  }
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
  Screens().OpenMissionScreen = &OpenMissionScreen;
}

// Fills the header and all slots from the system the ship is in, then loads the pictures. An empty
// header leaves the old one standing.
void MissionsScreen::ShowMissionOffers() {
  const std::string header = MissionsScreenHeader(GetShipProperty(PlayerShip[TShipRecord::ShipType], spSizeClass));
  if (!header.empty()) BoardHeader.SetCaption(header);
  const std::int32_t system = PlayerShip[TShipRecord::System];
  for (int n = 1; n <= kOfferCount; ++n) {
    const OfferSlotTexts slot = GetOfferSlotTexts(system, n);
    // An empty slot shows nothing of the offer that was there.
    OfferTitles[n].SetCaption(slot.title);
    OfferPlaces[n].SetCaption(slot.place);
    OfferRewards[n].SetCaption(slot.reward);
    // The hint holds the base of the picture's file name, from which LoadElementPicture builds the
    // full name. It must be set before the pictures are refreshed at the end.
    OfferPictures[n].SetHint(slot.logo);
    OfferPictures[n].SetVisible(slot.active);
  }
  RefreshMissionsScreenPictures();
}

void MissionsScreen::ShowOfferBriefing(std::int32_t slot) {
  const OfferBriefingTexts texts = GetOfferBriefingTexts(PlayerShip[TShipRecord::System], slot);
  if (!texts.valid) return;
  BriefingTitle.SetCaption(texts.title);
  BriefingText.SetCaption(texts.text);
  DetailCaption.SetCaption(texts.lineCaption);
  // The value starts where its caption ends, and the captions differ in length, so its left edge
  // moves with the kind of mission.
  DetailValue.SetLeft(texts.lineLeft);
  DetailValue.SetCaption(texts.lineValue);
  LocationValue.SetCaption(texts.location);
  RewardValue.SetCaption(texts.reward);
}

// Loads the picture that fits an element's present state. Selection wins over hover: an offer that
// is both gets ON.jpg, one only hovered MouseOver.jpg, any other plain .jpg. A number that is
// neither offer nor button changes nothing, so callers may pass kMissionsHoverNone.
void MissionsScreen::LoadElementPicture(int element) {
  if (IsOffer(element)) {
    ui::Image& picture = OfferPictures[element];
    const char* suffix = ".jpg";
    if (element == MissionsScreenSelection)
      suffix = "ON.jpg";
    else if (element == MissionsScreenHover)
      suffix = "MouseOver.jpg";
    // A slot without a logo has no file to load.
    if (!picture.Hint().empty()) picture.LoadPicture(picture.Hint() + suffix);
  } else if (element >= kMissionsHoverAccept && element <= kMissionsHoverClose) {
    ui::Image& button = element == kMissionsHoverAccept      ? AcceptButton
                        : element == kMissionsHoverGalaxyMap ? GalaxyMapButton
                                                             : CloseButton;
    // Buttons cannot be selected, so only the hover decides their picture.
    button.LoadPicture(ButtonPicture(element, element == MissionsScreenHover));
  }
}

void MissionsScreen::RefreshMissionsScreenPictures() {
  // Relies on the offers coming first in the numbering and Close last.
  for (int element = kMissionsHoverFirstOffer; element <= kMissionsHoverClose; ++element) LoadElementPicture(element);
}

// Expects both hover globals to be set already. When the mouse goes from offer 3 to Accept while
// offer 1 is selected, offer 3 gets its plain picture, Accept the highlighted one and offer 1 its
// ON picture again.
void MissionsScreen::UpdateMissionsScreenHover() {
  // The element hovered before gets its resting picture back; then the
  // hovered and the selected ones show theirs.
  LoadElementPicture(MissionsScreenLastHover);
  LoadElementPicture(MissionsScreenHover);
  LoadElementPicture(MissionsScreenSelection);
}

void MissionsScreen::OfferClick(int n) {
  PlayButtonSound();
  MissionsScreenSelection = n;
  MissionsScreenHover = n;
  // AcceptClick takes the slot from here, so this must change together with the selection.
  BriefingTitle.Tag = n;
  ShowOfferBriefing(n);
  RefreshMissionsScreenPictures();
  // The tutorial moves on only when the second offer is clicked during its pick step; the old step
  // is left before the next is entered.
  if (n == 2 && TutorialActive == 1 && TutorialStep == tsPickMission) {
    CallScreen(Screens().TutorialLeaveStep, tsPickMission);
    CallScreen(Screens().TutorialEnterStep, tsAcceptMission);
  }
}

void MissionsScreen::OfferMouseMove(int n) {
  // The old hover has to be saved before it is overwritten, or the element just left would keep
  // its highlight.
  MissionsScreenLastHover = MissionsScreenHover;
  MissionsScreenHover = n;
  UpdateMissionsScreenHover();
}

void MissionsScreen::ButtonMouseMove(int button) {
  // Further moves over the same button need no reloading.
  if (MissionsScreenHover == button) return;
  MissionsScreenLastHover = MissionsScreenHover;
  MissionsScreenHover = button;
  UpdateMissionsScreenHover();
}

void MissionsScreen::AcceptClick() {
  PlayButtonSound();
  // If the offer is not accepted, the screen stays open with the same selection and briefing.
  if (!AcceptMissionOffer(BriefingTitle.Tag)) return;
  // Back to the slot that OpenMissionScreen also starts with.
  BriefingTitle.Tag = 1;
  ShowMissionOffers();
  Close();
  // The campaign screen may lie open beneath this one and goes too. Both campaignScreen and
  // planetScreen must exist by now, as they are used directly. With the planet screen open, the
  // progress check below is left out.
  campaignScreen->Close();
  // A mission whose first target is where the ship is proceeds at once.
  if (!planetScreen->Visible()) CheckMissionProgress();
}

void MissionsScreen::GalaxyMapClick() {
  PlayButtonSound();
  // The map opens modeless over this screen, which stays open.
  CallScreen(Screens().ShowGalaxyMap, PlayerShip[TShipRecord::System], false);
}

void MissionsScreen::CloseClick() {
  PlayButtonSound();
  PlayPanelCloseSound();
  CallScreen(Screens().PlaceMissionCursor);
  Close();
}

void OpenMissionScreen() {
  // A running mission has its own window, and this command then works as a switch: it hides the
  // window if shown and otherwise brings it up. The offers stay out of reach until that mission is
  // over.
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
  // Starting from IsSystem keeps a number that is no system from indexing MissionOffers. The loop
  // stops at the first empty slot: if slot 3 is empty, 4 and 5 are not looked at and the message
  // appears. Only slots 1 to 5 count, so a sixth may be empty.
  bool boardFull = IsSystem(system);
  for (int slot = 1; boardFull && slot <= 5; ++slot)
    boardFull = MissionOffers[system][slot][TMissionRecord::Active] > 0;
  if (!boardFull) {
    CallScreen(Screens().ShowMessage3, std::string("No mission uplink"),
               std::string("An enemy spaceship is spamming all radio frequencies. You need to fly to a different "
                           "location to get an uplink to the mission database."));
    return;
  }
  // Reset before ShowMissionOffers, which picks the pictures by these two values.
  MissionsScreenHover = kMissionsHoverNone;
  MissionsScreenSelection = 1;
  missionsScreen->ShowMissionOffers();
  // Matches the selection and the briefing shown, so that Accept works on the first offer without
  // a click on it.
  missionsScreen->BriefingTitle.Tag = 1;
  missionsScreen->ShowOfferBriefing(1);
  ShowCurrentMissionBriefing();
  // Comes last, so that the form opens with its offers and briefing already filled in.
  missionsScreen->ShowModal();
}
