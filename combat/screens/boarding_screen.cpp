// The boarding screen BoardingScreen.
#include "combat/screens/boarding_screen.h"

#include <array>
#include <string>
#include <utility>

#include "audio/sound_effects.h"
#include "combat/combat_state.h"
#include "combat/crew_combat.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/screen_calls.h"
#include "trade/crew_hiring.h"
#include "ui/accessibility.h"

std::int32_t CrewCombatButtonHover = 0;

namespace {

constexpr int kRetreat = 4;  // the one command button that lights up in every phase

const char* const kAreaPictureNames[] = {"", "airlock", "corridor", "cargo", "bridge"};
const char* const kStateColours[] = {"", "red", "grey", "blue"};
const char* const kAreaHints[] = {
    "", "Air lock  [Left-click for info and to select]", "Corridors  [Left-click for info and to select]",
    "Cargo bay  [Left-click for info and to select]", "Bridge  [Left-click for info and to select]"};
const char* const kAreaNames[] = {"", "Airlock", "Corridors", "Cargo bay", "Bridge"};

// The screen-reader text of an area in its state.
std::string AreaReaderText(int area, std::int32_t state) {
  const std::string name = kAreaNames[area];
  switch (state) {
    case 1: return name + " (Enemy)";
    case 2: return area == 4 ? "Bridge (Enemy); not yet selectable)" : name + " (Enemy; not yet selectable)";
    case 3: return name + " (Friendly)";
    default: return "N/A";
  }
}

// The labels of the compatibility mode for the blind.
std::array<ui::Label*, 18> ScreenReaderLabels(BoardingScreen& f) {
  return {&f.BlindCompatibility_Label2,  &f.BlindCompatibility_Label3,  &f.BlindCompatibility_Label4,
          &f.BlindCompatibility_Label5,  &f.BlindCompatibility_Label6,  &f.BlindCompatibility_Label7,
          &f.BlindCompatibility_Label8,  &f.BlindCompatibility_Label9,  &f.BlindCompatibility_Label10,
          &f.BlindCompatibility_Label11, &f.BlindCompatibility_Label12, &f.BlindCompatibility_Label13,
          &f.BlindCompatibility_Label14, &f.BlindCompatibility_Label15, &f.BlindCompatibility_Label16,
          &f.BlindCompatibility_Label17, &f.BlindCompatibility_Label18, &f.BlindCompatibility_Label19};
}

// An attack's command button: the right button explains the attack, any other orders it.
void AttackButtonDown(ui::MouseButton button, CrewAttack attack) {
  PlayButtonSound();
  if (button == ui::MouseButton::Right)
    ExplainCrewAttack(attack);
  else
    OrderCrewAttack(attack);
}

}  // namespace

BoardingScreen::BoardingScreen() : ui::Form("BoardingScreen", 800, 600) {
  SetCaption("Boarding");
  Image1.LoadPicture("CrewCombatScreen_01.jpg");
  Image1.SetStretch(true);
  Image2.LoadPicture("CrewCombatScreen_02.jpg");
  Image2.SetStretch(true);
  Image3.LoadPicture("CrewCombatScreen_03.jpg");
  Image3.SetStretch(true);
  screen_style::Heading(Label1);
  for (ui::Label* label : {&Label5, &Label6, &Label7}) screen_style::SubHeading(*label);
  for (ui::Label* name : {&Label13, &Label14, &Label15, &Label16}) {
    screen_style::Value(*name);
    name->SetAlignment(ui::Alignment::Center);
  }

  for (int area = 1; area <= 4; ++area) {
    ui::Image& picture = ShipPosition(area);
    picture.SetStretch(true);
    picture.SetHint(kAreaHints[area]);
    picture.SetShowHint(true);
    picture.SetAccessibleText(kAreaNames[area]);
    const auto select = [this, area](ui::MouseButton, int, int) { ShipPositionMouseDown(area); };
    picture.OnMouseDown = select;
    AreaReaderLabel(area).OnMouseDown = select;
  }

  // The crew pictures open the notice of their kind; each count beside one
  // is read with its kind, and with the picture.
  struct CrewPicture {
    ui::Image* picture;
    const char* file;
    ui::Label* reader;
    void (*info)();
    ui::Label* count;
  };
  const CrewPicture crew[] = {
      {&Interface25, "Crew_Crewman.jpg", &BlindCompatibility_Label11, &ShowCrewmenInfo, &Label4},
      {&Interface27, "Crew_Officer.jpg", &BlindCompatibility_Label12, &ShowOfficersInfo, &Label3},
      {&Interface29, "Crew_Rogue.jpg", &BlindCompatibility_Label13, &ShowPiratesInfo, &Label8},
      {&Interface31, "Crew_Marine.jpg", &BlindCompatibility_Label14, &ShowMarinesInfo, &Label9},
      {&Interface33, "Crew_Droid.jpg", &BlindCompatibility_Label15, &ShowDroidsInfo, &Label10},
      {&Interface3, "Crew_Crewman.jpg", &BlindCompatibility_Label8, &ShowCrewmenInfo, &Label2},
      {&Interface5, "Crew_Marine.jpg", &BlindCompatibility_Label9, &ShowMarinesInfo, &Label11},
      {&Interface7, "Crew_Droid.jpg", &BlindCompatibility_Label10, &ShowDroidsInfo, &Label12},
  };
  for (const CrewPicture& c : crew) {
    c.picture->SetStretch(true);
    c.picture->LoadPicture(c.file);
    c.picture->SetAccessibleText(c.reader->Caption() + " info");
    c.picture->SetHint(c.reader->Caption());
    c.picture->SetShowHint(true);
    const auto info = [show = c.info](ui::MouseButton, int, int) {
      PlayButtonSound();
      show();
    };
    c.picture->OnMouseDown = info;
    c.reader->OnMouseDown = info;
    ui::Label& count = *c.count;
    ui::SetReadingName(count, [kind = c.reader->Caption(), &count] { return kind + ": " + count.Text(); });
    ui::SetReadingDescription(*c.picture, [&count] { return count.Text(); });
  }
  // The two headings in the compatibility mode open the crewmen's notice too.
  for (ui::Label* heading : {&BlindCompatibility_Label6, &BlindCompatibility_Label7})
    heading->OnMouseDown = Interface3.OnMouseDown;
  for (ui::Label* count : {&Label2, &Label11, &Label12, &Label4, &Label3, &Label8, &Label9, &Label10}) {
    screen_style::Value(*count);
    count->SetAlignment(ui::Alignment::Center);
  }

  // The command buttons in hover order: commando, standard, EMP, retreat.
  Buttons.Add(Interface12, "CrewCombatScreen_12.jpg", "CrewCombatScreen_12_HIGHLIGHTED.jpg");
  Buttons.Add(Interface17, "CrewCombatScreen_17.jpg", "CrewCombatScreen_17_HIGHLIGHTED.jpg");
  Buttons.Add(Interface9, "CrewCombatScreen_09.jpg", "CrewCombatScreen_09_HIGHLIGHTED.jpg");
  Buttons.Add(Interface40, "CrewCombatScreen_40.jpg", "CrewCombatScreen_40_HIGHLIGHTED.jpg");
  Interface17.SetHint("Order a standard attack [Right-click for info]");
  Interface12.SetHint("Order a commando assault [Right-click for info]");
  Interface9.SetHint("Order EMP strike [Right-click for info]");
  for (ui::Image* button : {&Interface17, &Interface12, &Interface9}) button->SetShowHint(true);
  Interface17.SetAccessibleText("Attack");
  Interface12.SetAccessibleText("Commando strike");
  Interface9.SetAccessibleText("EMP strike");
  Interface40.SetAccessibleText("Retreat");
  const auto standard = [this](ui::MouseButton button, int, int) { Interface17MouseDown(button); };
  const auto commando = [this](ui::MouseButton button, int, int) { Interface12MouseDown(button); };
  const auto emp = [this](ui::MouseButton button, int, int) { Interface9MouseDown(button); };
  Interface17.OnMouseDown = standard;
  BlindCompatibility_Label3.OnMouseDown = standard;
  Interface12.OnMouseDown = commando;
  BlindCompatibility_Label2.OnMouseDown = commando;
  Interface9.OnMouseDown = emp;
  BlindCompatibility_Label4.OnMouseDown = emp;
  Interface40.OnClick = [this] { Interface40Click(); };
  BlindCompatibility_Label5.OnClick = [this] { Interface40Click(); };
  // The attack buttons light up only while an area is being fought.
  for (ui::Image* button : {&Interface17, &Interface12, &Interface9}) {
    button->OnMouseMove = [this](int, int) {
      const int hover = Buttons.Current();
      if (BoardingPhase != 1 && hover != 0 && hover != kRetreat) Buttons.Restore();
    };
  }
  for (ui::Image* background : {&Image1, &Image2, &Image3}) Buttons.RestoreOver(*background);

  for (ui::Label* label : ScreenReaderLabels(*this)) screen_style::ScreenReaderLabel(*label);
  // The labels on the command buttons, the crew pictures and the areas stand
  // in for them.
  for (const auto& [label, picture] :
       std::initializer_list<std::pair<ui::Label*, ui::Image*>>{{&BlindCompatibility_Label2, &Interface12},
                                                                {&BlindCompatibility_Label3, &Interface17},
                                                                {&BlindCompatibility_Label4, &Interface9},
                                                                {&BlindCompatibility_Label5, &Interface40}}) {
    label->SetAlignment(ui::Alignment::Center);
    label->SetLayout(ui::Layout::Center);
    ui::StandIn(*label, *picture);
  }
  for (const CrewPicture& c : crew) ui::StandIn(*c.reader, *c.picture);
  for (int area = 1; area <= 4; ++area) ui::StandIn(AreaReaderLabel(area), ShipPosition(area));

  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

ui::Image& BoardingScreen::ShipPosition(int area) {
  std::array<ui::Image*, 5> pictures{nullptr, &ShipPosition1, &ShipPosition2, &ShipPosition3, &ShipPosition4};
  return *pictures.at(static_cast<std::size_t>(area));
}

ui::Label& BoardingScreen::AreaNameLabel(int area) {
  std::array<ui::Label*, 5> labels{nullptr, &Label13, &Label14, &Label15, &Label16};
  return *labels.at(static_cast<std::size_t>(area));
}

ui::Label& BoardingScreen::AreaReaderLabel(int area) {
  std::array<ui::Label*, 5> labels{nullptr, &BlindCompatibility_Label16, &BlindCompatibility_Label17,
                                   &BlindCompatibility_Label18, &BlindCompatibility_Label19};
  return *labels.at(static_cast<std::size_t>(area));
}

void BoardingScreen::RefreshCrewCombat() {
  const TDataRow& ship = PlayerShip;
  Label4.SetCaption(std::to_string(ship[TShipRecord::Crewmen]));
  Label3.SetCaption(std::to_string(ship[TShipRecord::Officers]));
  Label8.SetCaption(std::to_string(ship[TShipRecord::Pirates]));
  Label9.SetCaption(std::to_string(ship[TShipRecord::Marines]));
  Label10.SetCaption(std::to_string(ship[TShipRecord::Droids]));
  Label2.SetCaption(std::to_string(EnemyShip[TShipRecord::AreaDefenders]));
  Label11.SetCaption(std::to_string(EnemyShip[TShipRecord::AreaDefenders + 1]));
  Label12.SetCaption(std::to_string(EnemyShip[TShipRecord::AreaDefenders + 2]));
  for (int area = 1; area <= 4; ++area) {
    const std::int32_t state = BoardingAreas[area];
    ui::Image& picture = ShipPosition(area);
    ui::Label& name = AreaNameLabel(area);
    if (state < 1 || state > 3) {
      picture.Hide();
      name.Hide();
      continue;
    }
    name.Show();
    picture.LoadPicture(std::string("crewcombat_") + kStateColours[state] + "_" + kAreaPictureNames[area] +
                        "_normal.jpg");
    picture.Show();
  }
  UpdateCrewCombatScreenReaderLabels();
}

void BoardingScreen::UpdateCrewCombatScreenReaderLabels() {
  const bool on = BlindCompatibilityMode == 1;
  for (ui::Label* label : ScreenReaderLabels(*this)) label->SetVisible(on);
  if (!on) return;
  for (int area = 1; area <= 4; ++area) AreaReaderLabel(area).SetCaption(AreaReaderText(area, BoardingAreas[area]));
}

void BoardingScreen::Open() {
  Buttons.Restore();
  ShowModal();
}

void BoardingScreen::Interface17MouseDown(ui::MouseButton button) { AttackButtonDown(button, CrewAttack::Standard); }

void BoardingScreen::Interface12MouseDown(ui::MouseButton button) { AttackButtonDown(button, CrewAttack::Commando); }

void BoardingScreen::Interface9MouseDown(ui::MouseButton button) { AttackButtonDown(button, CrewAttack::Emp); }

void BoardingScreen::Interface40Click() {
  PlayButtonSound();
  RetreatFromBoarding();
}

void BoardingScreen::ShipPositionMouseDown(int area) {
  PlayButtonSound();
  SelectBoardingArea(area);
}

void BoardingScreen::FormCloseQuery(bool& canClose) { canClose = CrewCombatOver == 1; }

void BoardingScreen::FormClose() { CrewCombatOver = 0; }

void InstallBoardingScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.ShowBoardingScreen = [] {
    if (boardingScreen) boardingScreen->Open();
  };
  calls.RefreshCrewCombat = [] {
    if (boardingScreen) boardingScreen->RefreshCrewCombat();
  };
  calls.CloseBoardingScreen = [] {
    if (boardingScreen) boardingScreen->Close();
  };
}
