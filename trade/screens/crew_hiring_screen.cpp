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

std::int32_t CrewHiringHover = 0;
CrewHiringScreen* crewHiringScreen = nullptr;

namespace {

constexpr int kRestingInterval = 500, kFastestInterval = 100, kIntervalStep = 100;

const char* const kCrewPictures[] = {
    "", "Crew_Crewman.jpg", "Crew_Officer.jpg", "Crew_Rogue.jpg", "Crew_Marine.jpg", "Crew_Droid.jpg"};
const char* const kKinds[] = {"", "crewmen", "officers", "pirates", "marines", "battle droids"};
void (*const kInfo[])() = {nullptr,          &ShowCrewmenInfo, &ShowOfficersInfo,
                           &ShowPiratesInfo, &ShowMarinesInfo, &ShowDroidsInfo};

// "Crewmen", "Battle droids": a row's kind as a reader hears it first.
std::string KindName(int row) {
  std::string name = kKinds[row];
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

CrewHiringScreen::CrewHiringScreen() : ui::Form("CrewHiringScreen", 660, 470) {
  SetCaption("Crew hiring");
  Image1.LoadPicture("CrewHiringScreen_01.jpg");
  Image1.SetStretch(true);
  Image2.LoadPicture("CrewHiringScreen_02.jpg");
  Image2.SetStretch(true);
  Image3.LoadPicture("CrewHiringScreen_03.jpg");
  Image3.SetStretch(true);
  Interface3.SetStretch(true);
  Interface3.SetProportional(true);
  Interface3.SetCenter(true);
  Interface3.SetTransparent(true);

  screen_style::Heading(Label9);
  for (ui::Label* label : {&Label14, &Label13, &Label15}) screen_style::SubHeading(*label);
  for (ui::Label* label : {&Label4, &Label5, &Label7}) screen_style::Text(*label);
  for (ui::Label* label : {&Label16, &Label2, &Label6, &Label8}) screen_style::Value(*label);
  screen_style::Value(Label12);
  Label12.SetWordWrap(true);

  for (int row = 1; row <= 5; ++row) {
    screen_style::Value(CountLabel(row));
    CrewPicture(row).SetStretch(true);
    CrewPicture(row).LoadPicture(kCrewPictures[row]);
    CrewPicture(row).SetAccessibleText(ReaderLabel(row).Text() + " info");
    const auto info = [this, row](ui::MouseButton, int, int) { CrewPictureMouseDown(row); };
    CrewPicture(row).OnMouseDown = info;
    screen_style::ScreenReaderLabel(ReaderLabel(row), CrewPicture(row));
    ReaderLabel(row).OnMouseDown = info;
    ui::Label& kind = KindLabel[row];
    screen_style::SubHeading(kind);
    kind.SetCaption(CrewRowTitle(row));
    ui::SetUnread(kind);  // a reader hears the kind with the count, the price and the picture
  }
  for (ui::Label* label : {&Label11, &Label18, &Label22, &Label26, &Label27}) screen_style::Value(*label);
  // A reader hears each count and price with its crew kind, and both with
  // the row's buttons (told again after a hire).
  ui::Label* const prices[] = {nullptr, &Label11, &Label18, &Label22, &Label26, &Label27};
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
    const int plus = 20 + 2 * row, minus = plus + 1;
    Buttons.Add(PlusButton(row), "CrewHiringScreen_" + TwoDigits(plus) + ".jpg",
                "CrewHiringScreenHighlight_" + TwoDigits(plus) + ".jpg");
    Buttons.Add(MinusButton(row), "CrewHiringScreen_" + TwoDigits(minus) + ".jpg",
                "CrewHiringScreenHighlight_" + TwoDigits(minus) + ".jpg");
    PlusButton(row).SetAccessibleText(std::string("Hire ") + kKinds[row]);
    MinusButton(row).SetAccessibleText(std::string("Dismiss ") + kKinds[row]);
    if (row == 5) {
      PlusButton(row).OnClick = [this] { Label28Click(); };
    } else {
      PlusButton(row).OnMouseDown = [this, row](ui::MouseButton, int, int) { PlusMouseDown(row); };
      PlusButton(row).OnMouseUp = [this](ui::MouseButton, int, int) { PlusMouseUp(); };
    }
    MinusButton(row).OnClick = [this, row] { MinusClick(row); };
  }
  screen_style::Caption(Label41);
  Buttons.Add(Interface34, "CrewHiringScreen_34.jpg", "CrewHiringScreenHighlight_34.jpg", &Label41);
  Buttons.SetClick(11, [this] { SpeedButton4Click(); });
  for (ui::Image* background : {&Image1, &Image2, &Image3}) Buttons.RestoreOver(*background);

  Timer1.OnTimer = [this] { Timer1Timer(); };
}

ui::Image& CrewHiringScreen::PlusButton(int row) {
  std::array<ui::Image*, 6> buttons{nullptr, &Interface22, &Interface24, &Interface26, &Interface28, &Interface30};
  return *buttons.at(static_cast<std::size_t>(row));
}
ui::Image& CrewHiringScreen::MinusButton(int row) {
  std::array<ui::Image*, 6> buttons{nullptr, &Interface23, &Interface25, &Interface27, &Interface29, &Interface31};
  return *buttons.at(static_cast<std::size_t>(row));
}
ui::Image& CrewHiringScreen::CrewPicture(int row) {
  std::array<ui::Image*, 6> pictures{nullptr, &Interface7, &Interface9, &Interface11, &Interface13, &Interface15};
  return *pictures.at(static_cast<std::size_t>(row));
}
ui::Label& CrewHiringScreen::CountLabel(int row) {
  std::array<ui::Label*, 6> labels{nullptr, &Label1, &Label3, &Label19, &Label23, &Label30};
  return *labels.at(static_cast<std::size_t>(row));
}
ui::Label& CrewHiringScreen::ReaderLabel(int row) {
  std::array<ui::Label*, 6> labels{nullptr,
                                   &BlindCompatibility_Label2,
                                   &BlindCompatibility_Label3,
                                   &BlindCompatibility_Label4,
                                   &BlindCompatibility_Label5,
                                   &BlindCompatibility_Label6};
  return *labels.at(static_cast<std::size_t>(row));
}

void CrewHiringScreen::UpdateCrewHiringScreen() {
  const std::int32_t type = PlayerShip[TShipRecord::ShipType];
  Label16.SetCaption("$ " + FormatThousands(Player[TPlayerRecord::Credits]));
  Label12.SetCaption(GetShipName(type) + " class ship.");
  Interface3.LoadPicture(GetShipPictureBase(type) + "_topwire.jpg");
  Label2.SetCaption(std::to_string(GetShipProperty(type, spMinCrew)));
  Label6.SetCaption(std::to_string(GetCrewCapacity(type, PlayerShip[TShipRecord::CargoSystemModel])));
  Label8.SetCaption(std::to_string(CurrentCrew()));
  for (int row = 1; row <= 5; ++row) CountLabel(row).SetCaption(std::to_string(PlayerShip[CrewRowField(row)]));
  Label11.SetCaption(CrewRowPriceText(1));
  Label18.SetCaption(CrewRowPriceText(2));
  Label22.SetCaption(CrewRowPriceText(3));
  Label26.SetCaption(CrewRowPriceText(4));
  Label27.SetCaption(CrewRowPriceText(5));
  UpdateCrewHiringScreenReaderLabels();
}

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

void CrewHiringScreen::StopRepeating() {
  Timer1.SetEnabled(false);
  Timer1.SetInterval(kRestingInterval);
}

void CrewHiringScreen::PlusMouseDown(int row) {
  PlayButtonSound();
  CrewHireStopped = 0;
  const std::string refusal = CrewHireRefusal(row);
  if (!refusal.empty()) {
    CallScreen(Screens().ShowMessage3, std::string("N/A"), refusal);
    return;
  }
  const bool hired = HireCrewMember(row);
  if (!hired) StopRepeating();
  UpdateCrewHiringScreen();
  if (CrewHireStopped == 0) {
    Timer1.Tag = row;
    Timer1.SetEnabled(true);
  }
}

void CrewHiringScreen::PlusMouseUp() { StopRepeating(); }

void CrewHiringScreen::Timer1Timer() {
  if (CrewHireStopped == 1) return;
  PlayButtonSound();
  Timer1.SetInterval(std::max(kFastestInterval, Timer1.Interval() - kIntervalStep));
  if (!HireCrewMember(Timer1.Tag)) StopRepeating();
  UpdateCrewHiringScreen();
}

void CrewHiringScreen::Label28Click() {
  PlayButtonSound();
  ShowDroidsNotForSale();
}

void CrewHiringScreen::MinusClick(int row) {
  PlayButtonSound();
  if (DismissCrewMember(row)) UpdateCrewHiringScreen();
}

void CrewHiringScreen::CrewPictureMouseDown(int row) {
  PlayButtonSound();
  kInfo[row]();
}

void CrewHiringScreen::SpeedButton4Click() {
  PlayButtonSound();
  StopRepeating();
  Close();
}

void InstallCrewHiringScreenCalls() {
  Screens().ShowCrewHiringScreen = [] {
    if (crewHiringScreen) crewHiringScreen->Open();
  };
}
