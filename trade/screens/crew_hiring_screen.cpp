// The crew hiring screen CrewHiringScreen.
#include "trade/screens/crew_hiring_screen.h"

#include <algorithm>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/awards.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "trade/crew_hiring.h"
#include "ui/accessibility.h"

// Shows the crew figures of the player's ship and turns presses on its buttons into hires and
// dismissals. The screen keeps no copy of the numbers: UpdateCrewHiringScreen reads them afresh
// from Player and PlayerShip when the screen opens and after changes. Rows run from 1 to 5
// throughout, and a row number picks a row's controls, texts and handlers. A press on "+" in rows
// 1 to 4 hires once and may start RepeatTimer, which goes on hiring for the row in its Tag until
// the release, a failed hire or Back calls StopRepeating. CrewHireStopped is shared with the
// hiring code and also holds the repeat back.
std::int32_t CrewHiringHover = 0;
CrewHiringScreen* crewHiringScreen = nullptr;

namespace {

// A held "+" waits 500 before its first repeat, then 400, 300, 200 and 100, and stays at 100.
constexpr int kRestingInterval = 500, kFastestInterval = 100, kIntervalStep = 100;

// The three tables are indexed by row number, so entry 0 is only a filler and must stay for rows 1
// to 5 to line up.
const char* const kCrewPictures[] = {
    "", "Crew_Crewman.jpg", "Crew_Officer.jpg", "Crew_Rogue.jpg", "Crew_Marine.jpg", "Crew_Droid.jpg"};
const char* const kKinds[] = {"", "crewmen", "officers", "pirates", "marines", "battle droids"};
void (*const kInfo[])() = {nullptr,          &ShowCrewmenInfo, &ShowOfficersInfo,
                           &ShowPiratesInfo, &ShowMarinesInfo, &ShowDroidsInfo};

// "Crewmen", "Battle droids": a row's kind as a reader hears it first.
std::string KindName(int row) {
  // The row must be 1 to 5, as entry 0 has no first letter to raise. The arithmetic holds for
  // lower-case ASCII only: 'c' - 'a' + 'A' gives 'C'.
  std::string name = kKinds[row];
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// Pads to the two digits used in the picture file names: 5 becomes "05", 22 stays "22".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// The members already carry their header captions when this body runs, which lets the code below
// read texts such as "Crewmen" from the reader labels.
CrewHiringScreen::CrewHiringScreen() : ui::Form("CrewHiringScreen", 660, 470) {
  SetCaption("Crew hiring");
  Background.LoadPicture("CrewHiringScreen_01.jpg");
  Background.SetStretch(true);
  ShipBackground.LoadPicture("CrewHiringScreen_02.jpg");
  ShipBackground.SetStretch(true);
  RowsBackground.LoadPicture("CrewHiringScreen_03.jpg");
  RowsBackground.SetStretch(true);
  ShipPicture.SetStretch(true);
  ShipPicture.SetProportional(true);
  ShipPicture.SetCenter(true);
  ShipPicture.SetTransparent(true);

  screen_style::Heading(TitleLabel);
  for (ui::Label* label : {&CreditsLabel, &AboardHeading, &PriceHeading}) screen_style::SubHeading(*label);
  for (ui::Label* label : {&MinimumCrewLabel, &MaximumCrewLabel, &CurrentCrewLabel}) screen_style::Text(*label);
  for (ui::Label* label : {&CreditsValue, &MinimumCrewValue, &MaximumCrewValue, &CurrentCrewValue})
    screen_style::Value(*label);
  screen_style::Value(ShipClassValue);
  ShipClassValue.SetWordWrap(true);

  for (int row = 1; row <= 5; ++row) {
    screen_style::Value(CountLabel(row));
    CrewPicture(row).SetStretch(true);
    CrewPicture(row).LoadPicture(kCrewPictures[row]);
    CrewPicture(row).SetAccessibleText(ReaderLabel(row).Text() + " info");
    // Picture and reader label share one handler, because the label lies over the lower part of
    // the picture when shown and a press there must open the same notice.
    const auto info = [this, row](ui::MouseButton, int, int) { CrewPictureMouseDown(row); };
    CrewPicture(row).OnMouseDown = info;
    screen_style::ScreenReaderLabel(ReaderLabel(row), CrewPicture(row));
    ReaderLabel(row).OnMouseDown = info;
    ui::Label& kind = KindLabel[row];
    screen_style::SubHeading(kind);
    kind.SetCaption(CrewRowTitle(row));
    ui::SetUnread(kind);  // a reader hears the kind with the count, the price and the picture
  }
  for (ui::Label* label : {&CrewmenPrice, &OfficersPrice, &PiratesPrice, &MarinesPrice, &DroidsPrice})
    screen_style::Value(*label);
  // A reader hears each count and price with its crew kind, and both with
  // the row's buttons (told again after a hire).
  ui::Label* const prices[] = {nullptr, &CrewmenPrice, &OfficersPrice, &PiratesPrice, &MarinesPrice, &DroidsPrice};
  // The readings are functions, not fixed texts, so they give the count and price shown at the
  // moment they are asked for. They refer to the label members, not to the local prices array, and
  // so stay valid after the constructor returns.
  for (int row = 1; row <= 5; ++row) {
    ui::Label& count = CountLabel(row);
    ui::Label& price = *prices[row];
    ui::SetReadingName(count, [row, &count] { return KindName(row) + " aboard: " + count.Text(); });
    ui::SetReadingName(price, [row, &price] { return KindName(row) + " price: " + price.Text(); });
    const auto row_reading = [&count, &price] { return count.Text() + " aboard, price " + price.Text(); };
    ui::SetReadingDescription(PlusButton(row), row_reading);
    ui::SetReadingDescription(MinusButton(row), row_reading);
  }

  // The buttons in hover order: +1, -1, +2, -2 ... +5, -5, Back.
  for (int row = 1; row <= 5; ++row) {
    // Picture numbers go in pairs from 22: row 1 takes 22 and 23, row 5 takes 30 and 31.
    const int plus = 20 + 2 * row, minus = plus + 1;
    // The order of the Add calls has to match the kButton codes in the header: "+" of row 1 is 1,
    // "-" of row 5 is 10, and Back, added last, is 11.
    Buttons.Add(PlusButton(row), "CrewHiringScreen_" + TwoDigits(plus) + ".jpg",
                "CrewHiringScreenHighlight_" + TwoDigits(plus) + ".jpg");
    Buttons.Add(MinusButton(row), "CrewHiringScreen_" + TwoDigits(minus) + ".jpg",
                "CrewHiringScreenHighlight_" + TwoDigits(minus) + ".jpg");
    PlusButton(row).SetAccessibleText(std::string("Hire ") + kKinds[row]);
    MinusButton(row).SetAccessibleText(std::string("Dismiss ") + kKinds[row]);
    // Droids get a plain click that shows a notice, so their "+" never starts the repeat timer.
    if (row == 5) {
      PlusButton(row).OnClick = [this] { HireDroidsClick(); };
    } else {
      PlusButton(row).OnMouseDown = [this, row](ui::MouseButton, int, int) { PlusMouseDown(row); };
      PlusButton(row).OnMouseUp = [this](ui::MouseButton, int, int) { PlusMouseUp(); };
    }
    // Dismissing works on the click, one call for each, with no repeat while held.
    MinusButton(row).OnClick = [this, row] { MinusClick(row); };
  }
  screen_style::Caption(BackLabel);
  Buttons.Add(BackButton, "CrewHiringScreen_34.jpg", "CrewHiringScreenHighlight_34.jpg", &BackLabel);
  Buttons.SetClick(kButtonBack, [this] { BackClick(); });
  for (ui::Image* background : {&Background, &ShipBackground, &RowsBackground}) Buttons.RestoreOver(*background);

  RepeatTimer.OnTimer = [this] { RepeatTick(); };
}

// Rows count from 1, so slot 0 is a null placeholder that must not be asked for. A row below 0 or
// above 5 makes at() throw std::out_of_range; the accessors below follow the same rule.
ui::Image& CrewHiringScreen::PlusButton(int row) {
  std::array<ui::Image*, 6> buttons{
      nullptr, &HireCrewmenButton, &HireOfficersButton, &HirePiratesButton, &HireMarinesButton, &HireDroidsButton};
  return *buttons.at(static_cast<std::size_t>(row));
}
ui::Image& CrewHiringScreen::MinusButton(int row) {
  std::array<ui::Image*, 6> buttons{nullptr,
                                    &DismissCrewmenButton,
                                    &DismissOfficersButton,
                                    &DismissPiratesButton,
                                    &DismissMarinesButton,
                                    &DismissDroidsButton};
  return *buttons.at(static_cast<std::size_t>(row));
}
ui::Image& CrewHiringScreen::CrewPicture(int row) {
  std::array<ui::Image*, 6> pictures{nullptr,         &CrewmenPicture, &OfficersPicture,
                                     &PiratesPicture, &MarinesPicture, &DroidsPicture};
  return *pictures.at(static_cast<std::size_t>(row));
}
ui::Label& CrewHiringScreen::CountLabel(int row) {
  std::array<ui::Label*, 6> labels{nullptr, &CrewmenCount, &OfficersCount, &PiratesCount, &MarinesCount, &DroidsCount};
  return *labels.at(static_cast<std::size_t>(row));
}
ui::Label& CrewHiringScreen::ReaderLabel(int row) {
  std::array<ui::Label*, 6> labels{
      nullptr, &CrewmenReaderLabel, &OfficersReaderLabel, &PiratesReaderLabel, &MarinesReaderLabel, &DroidsReaderLabel};
  return *labels.at(static_cast<std::size_t>(row));
}

// Rewrites every figure together, since one hire changes the credits, the row's count and the
// current crew at once.
void CrewHiringScreen::UpdateCrewHiringScreen() {
  const std::int32_t type = PlayerShip[TShipRecord::ShipType];
  CreditsValue.SetCaption("$ " + FormatThousands(Player[TPlayerRecord::Credits]));
  ShipClassValue.SetCaption(GetShipName(type) + " class ship.");
  ShipPicture.LoadPicture(GetShipPictureBase(type) + "_topwire.jpg");
  MinimumCrewValue.SetCaption(std::to_string(GetShipProperty(type, spMinCrew)));
  // The upper limit depends on the fitted cargo system as well as the ship type, so it is worked
  // out on each refresh.
  MaximumCrewValue.SetCaption(std::to_string(GetCrewCapacity(type, PlayerShip[TShipRecord::CargoSystemModel])));
  CurrentCrewValue.SetCaption(std::to_string(CurrentCrew()));
  for (int row = 1; row <= 5; ++row) CountLabel(row).SetCaption(std::to_string(PlayerShip[CrewRowField(row)]));
  CrewmenPrice.SetCaption(CrewRowPriceText(1));
  OfficersPrice.SetCaption(CrewRowPriceText(2));
  PiratesPrice.SetCaption(CrewRowPriceText(3));
  MarinesPrice.SetCaption(CrewRowPriceText(4));
  DroidsPrice.SetCaption(CrewRowPriceText(5));
  UpdateCrewHiringScreenReaderLabels();
}

// Exactly one of the two kind texts of a row is visible: the one on the picture when
// BlindCompatibilityMode is 1, the one over the count otherwise.
void CrewHiringScreen::UpdateCrewHiringScreenReaderLabels() {
  for (int row = 1; row <= 5; ++row) {
    ReaderLabel(row).SetVisible(BlindCompatibilityMode == 1);
    KindLabel[row].SetVisible(BlindCompatibilityMode != 1);
  }
}

void CrewHiringScreen::Open() {
  UpdateCrewHiringScreen();
  ShowModal();
}

// Resetting the interval matters as much as stopping the timer: without it the next hold would
// begin at the speed the last one reached.
void CrewHiringScreen::StopRepeating() {
  RepeatTimer.SetEnabled(false);
  RepeatTimer.SetInterval(kRestingInterval);
}

void CrewHiringScreen::PlusMouseDown(int row) {
  PlayButtonSound();
  // Cleared before each press, because a stop left from an earlier hold would keep RepeatTick
  // idle.
  CrewHireStopped = 0;
  const std::string refusal = CrewHireRefusal(row);
  // A refused press shows its reason and leaves before the hire, so the timer is not started
  // behind the message.
  if (!refusal.empty()) {
    CallScreen(Screens().ShowMessage3, std::string("N/A"), refusal);
    return;
  }
  const bool hired = HireCrewMember(row);
  if (!hired) StopRepeating();
  UpdateCrewHiringScreen();
  // Only a hire that left the flag at 0 arms the repeat. The first tick comes a full resting
  // interval later, so a short press hires once.
  if (CrewHireStopped == 0) {
    RepeatTimer.Tag = row;
    RepeatTimer.SetEnabled(true);
  }
}

void CrewHiringScreen::PlusMouseUp() { StopRepeating(); }

void CrewHiringScreen::RepeatTick() {
  if (CrewHireStopped == 1) return;
  PlayButtonSound();
  // The interval shrinks before the hire, so a failed hire, which calls StopRepeating next, ends
  // with the resting interval and not a shortened one.
  RepeatTimer.SetInterval(std::max(kFastestInterval, RepeatTimer.Interval() - kIntervalStep));
  if (!HireCrewMember(RepeatTimer.Tag)) StopRepeating();
  UpdateCrewHiringScreen();
}

void CrewHiringScreen::HireDroidsClick() {
  PlayButtonSound();
  ShowDroidsNotForSale();
}

void CrewHiringScreen::MinusClick(int row) {
  PlayButtonSound();
  // A dismissal that did not happen changes no figure, so the refresh is skipped.
  if (DismissCrewMember(row)) UpdateCrewHiringScreen();
}

void CrewHiringScreen::CrewPictureMouseDown(int row) {
  PlayButtonSound();
  kInfo[row]();
}

void CrewHiringScreen::BackClick() {
  PlayButtonSound();
  // The timer must stop before the form closes, or its ticks could go on hiring with the screen
  // gone.
  StopRepeating();
  Close();
}

void InstallCrewHiringScreenCalls() {
  Screens().ShowCrewHiringScreen = [] {
    // The pointer is looked up at each call, not at installation, so the call may be installed
    // before the screen exists; until then it does nothing.
    if (crewHiringScreen) crewHiringScreen->Open();
  };
}
