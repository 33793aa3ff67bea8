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

// Shows the crew fight aboard an enemy ship and passes the player's clicks on to the combat code.
// The constructor sets up pictures, handlers and screen-reader labels once; RefreshCrewCombat
// later copies the crew counts and area states from the shared game state into them. Attacks,
// retreat and area choices go out as calls to the crew combat functions, and the fight reaches the
// screen through the calls that InstallBoardingScreenCalls registers. CrewCombatOver decides
// whether the window may close and is reset on closing.
std::int32_t CrewCombatButtonHover = 0;

namespace {

// Areas run from 1 to 4, so entry 0 is a filler here and in the tables below. These words become
// part of the picture file names.
const char* const kAreaPictureNames[] = {"", "airlock", "corridor", "cargo", "bridge"};
// Indexed by area state: 1 red for the enemy, 2 grey for an enemy area not yet selectable, 3 blue
// for a friendly one.
const char* const kStateColours[] = {"", "red", "grey", "blue"};
const char* const kAreaHints[] = {
    "", "Air lock  [Left-click for info and to select]", "Corridors  [Left-click for info and to select]",
    "Cargo bay  [Left-click for info and to select]", "Bridge  [Left-click for info and to select]"};
const char* const kAreaNames[] = {"", "Airlock", "Corridors", "Cargo bay", "Bridge"};

// The screen-reader text of an area in its state.
std::string AreaReaderText(int area, std::int32_t state) {
  const std::string name = kAreaNames[area];
  // States outside 1 to 3 read as N/A; RefreshCrewCombat hides the picture and name of such an
  // area.
  switch (state) {
    case 1: return name + " (Enemy)";
    case 2: return area == 4 ? "Bridge (Enemy); not yet selectable)" : name + " (Enemy; not yet selectable)";
    case 3: return name + " (Friendly)";
    default: return "N/A";
  }
}

// The labels of the compatibility mode for the blind.
std::array<ui::Label*, 18> ScreenReaderLabels(BoardingScreen& f) {
  // The one list used both to style these labels and to switch them on and off, so a new reader
  // label has to be added here and the array size raised.
  return {&f.CommandoReaderLabel,    &f.AttackReaderLabel,     &f.EmpReaderLabel,          &f.RetreatReaderLabel,
          &f.EnemyForcesReaderLabel, &f.YourForcesReaderLabel, &f.EnemyCrewmenReaderLabel, &f.EnemyMarinesReaderLabel,
          &f.EnemyDroidsReaderLabel, &f.CrewmenReaderLabel,    &f.OfficersReaderLabel,     &f.PiratesReaderLabel,
          &f.MarinesReaderLabel,     &f.DroidsReaderLabel,     &f.AirlockReaderLabel,      &f.CorridorsReaderLabel,
          &f.CargoBayReaderLabel,    &f.BridgeReaderLabel};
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

// Wires the form once. The crew table is local to the constructor, so the handlers made from it
// copy what they need or refer to labels owned by the form.
BoardingScreen::BoardingScreen() : ui::Form("BoardingScreen", 800, 600) {
  SetCaption("Boarding");
  ScreenBackground.LoadPicture("CrewCombatScreen_01.jpg");
  ScreenBackground.SetStretch(true);
  WireframeFrame.LoadPicture("CrewCombatScreen_02.jpg");
  WireframeFrame.SetStretch(true);
  ForcesFrame.LoadPicture("CrewCombatScreen_03.jpg");
  ForcesFrame.SetStretch(true);
  screen_style::Heading(HeadingLabel);
  for (ui::Label* label : {&YourForcesLabel, &EnemyForcesLabel, &EnemyShipLabel}) screen_style::SubHeading(*label);
  for (ui::Label* name : {&AirlockLabel, &CorridorsLabel, &CargoBayLabel, &BridgeLabel}) {
    screen_style::Value(*name);
    name->SetAlignment(ui::Alignment::Center);
  }

  for (int area = 1; area <= 4; ++area) {
    ui::Image& picture = AreaPicture(area);
    picture.SetStretch(true);
    picture.SetHint(kAreaHints[area]);
    picture.SetShowHint(true);
    picture.SetAccessibleText(kAreaNames[area]);
    // The area is captured by value because the loop variable is gone by the time of a click.
    // Picture and reader label share the handler, and any mouse button selects.
    const auto select = [this, area](ui::MouseButton, int, int) { AreaMouseDown(area); };
    picture.OnMouseDown = select;
    AreaReaderLabel(area).OnMouseDown = select;
  }

  // The crew pictures open the notice of their kind; each count beside one
  // is read with its kind, and with the picture.
  struct CrewPicture {
    // Groups a crew picture with its file, reader label, notice and count so that one loop can
    // wire both sides alike.
    ui::Image* picture;
    const char* file;
    ui::Label* reader;
    void (*info)();
    ui::Label* count;
  };
  // Both sides use the same pictures and notices for crewmen, marines and droids; only the labels
  // and counts differ. Officers and pirates appear on the player's side alone.
  const CrewPicture crew[] = {
      {&CrewmenPicture, "Crew_Crewman.jpg", &CrewmenReaderLabel, &ShowCrewmenInfo, &CrewmenValue},
      {&OfficersPicture, "Crew_Officer.jpg", &OfficersReaderLabel, &ShowOfficersInfo, &OfficersValue},
      {&PiratesPicture, "Crew_Rogue.jpg", &PiratesReaderLabel, &ShowPiratesInfo, &PiratesValue},
      {&MarinesPicture, "Crew_Marine.jpg", &MarinesReaderLabel, &ShowMarinesInfo, &MarinesValue},
      {&DroidsPicture, "Crew_Droid.jpg", &DroidsReaderLabel, &ShowDroidsInfo, &DroidsValue},
      {&EnemyCrewmenPicture, "Crew_Crewman.jpg", &EnemyCrewmenReaderLabel, &ShowCrewmenInfo, &EnemyCrewmenValue},
      {&EnemyMarinesPicture, "Crew_Marine.jpg", &EnemyMarinesReaderLabel, &ShowMarinesInfo, &EnemyMarinesValue},
      {&EnemyDroidsPicture, "Crew_Droid.jpg", &EnemyDroidsReaderLabel, &ShowDroidsInfo, &EnemyDroidsValue},
  };
  for (const CrewPicture& c : crew) {
    c.picture->SetStretch(true);
    c.picture->LoadPicture(c.file);
    // The reader label's caption supplies the accessible text, the hint and the reading name. It
    // is read now, so a later change of caption would not reach them.
    c.picture->SetAccessibleText(c.reader->Caption() + " info");
    c.picture->SetHint(c.reader->Caption());
    c.picture->SetShowHint(true);
    // The notice function is copied into the handler, since the table row it comes from does not
    // outlive the constructor.
    const auto info = [show = c.info](ui::MouseButton, int, int) {
      PlayButtonSound();
      show();
    };
    c.picture->OnMouseDown = info;
    c.reader->OnMouseDown = info;
    ui::Label& count = *c.count;
    // The kind is stored as a copy, but the number is fetched from the label on each reading, so
    // the spoken count follows every refresh.
    ui::SetReadingName(count, [kind = c.reader->Caption(), &count] { return kind + ": " + count.Text(); });
    ui::SetReadingDescription(*c.picture, [&count] { return count.Text(); });
  }
  // The two headings in the compatibility mode open the crewmen's notice too.
  for (ui::Label* heading : {&EnemyForcesReaderLabel, &YourForcesReaderLabel})
    heading->OnMouseDown = EnemyCrewmenPicture.OnMouseDown;
  for (ui::Label* count : {&EnemyCrewmenValue, &EnemyMarinesValue, &EnemyDroidsValue, &CrewmenValue, &OfficersValue,
                           &PiratesValue, &MarinesValue, &DroidsValue}) {
    screen_style::Value(*count);
    count->SetAlignment(ui::Alignment::Center);
  }

  // The command buttons in hover order: commando, standard, EMP, retreat.
  Buttons.Add(CommandoButton, "CrewCombatScreen_12.jpg", "CrewCombatScreen_12_HIGHLIGHTED.jpg");
  // Adding order matters, because the hover check below compares Buttons.Current() with constants
  // for the button positions.
  Buttons.Add(AttackButton, "CrewCombatScreen_17.jpg", "CrewCombatScreen_17_HIGHLIGHTED.jpg");
  Buttons.Add(EmpButton, "CrewCombatScreen_09.jpg", "CrewCombatScreen_09_HIGHLIGHTED.jpg");
  Buttons.Add(RetreatButton, "CrewCombatScreen_40.jpg", "CrewCombatScreen_40_HIGHLIGHTED.jpg");
  AttackButton.SetHint("Order a standard attack [Right-click for info]");
  CommandoButton.SetHint("Order a commando assault [Right-click for info]");
  EmpButton.SetHint("Order EMP strike [Right-click for info]");
  for (ui::Image* button : {&AttackButton, &CommandoButton, &EmpButton}) button->SetShowHint(true);
  AttackButton.SetAccessibleText("Attack");
  CommandoButton.SetAccessibleText("Commando strike");
  EmpButton.SetAccessibleText("EMP strike");
  RetreatButton.SetAccessibleText("Retreat");
  // Each attack has one handler shared by its button and its reader label, and it passes the mouse
  // button on so that a right-click can explain instead of order.
  const auto standard = [this](ui::MouseButton button, int, int) { AttackMouseDown(button); };
  const auto commando = [this](ui::MouseButton button, int, int) { CommandoMouseDown(button); };
  const auto emp = [this](ui::MouseButton button, int, int) { EmpMouseDown(button); };
  AttackButton.OnMouseDown = standard;
  AttackReaderLabel.OnMouseDown = standard;
  CommandoButton.OnMouseDown = commando;
  CommandoReaderLabel.OnMouseDown = commando;
  EmpButton.OnMouseDown = emp;
  EmpReaderLabel.OnMouseDown = emp;
  // Retreat has no explanation to offer, so it uses a plain click that does not tell the mouse
  // buttons apart.
  RetreatButton.OnClick = [this] { RetreatClick(); };
  RetreatReaderLabel.OnClick = [this] { RetreatClick(); };
  // The attack buttons light up only while an area is being fought.
  for (ui::Image* button : {&AttackButton, &CommandoButton, &EmpButton}) {
    // Outside phase 1 a highlighted attack button is put back at once. Hovering changes only the
    // look here; this handler does not block the order itself.
    button->OnMouseMove = [this](int, int) {
      const int hover = Buttons.Current();
      // Retreat is the one command button that lights up in every phase.
      if (BoardingPhase != 1 && hover != kCrewHoverNone && hover != kCrewHoverRetreat) Buttons.Restore();
    };
  }
  // Moving from a button onto any of the three background pictures takes the highlight away.
  for (ui::Image* background : {&ScreenBackground, &WireframeFrame, &ForcesFrame}) Buttons.RestoreOver(*background);

  for (ui::Label* label : ScreenReaderLabels(*this)) screen_style::ScreenReaderLabel(*label);
  // The labels on the command buttons, the crew pictures and the areas stand
  // in for them.
  for (const auto& [label, picture] :
       std::initializer_list<std::pair<ui::Label*, ui::Image*>>{{&CommandoReaderLabel, &CommandoButton},
                                                                {&AttackReaderLabel, &AttackButton},
                                                                {&EmpReaderLabel, &EmpButton},
                                                                {&RetreatReaderLabel, &RetreatButton}}) {
    label->SetAlignment(ui::Alignment::Center);
    label->SetLayout(ui::Layout::Center);
    // Ties the label to its button as a substitute, so that the command can be reached through
    // either.
    ui::StandIn(*label, *picture);
  }
  for (const CrewPicture& c : crew) ui::StandIn(*c.reader, *c.picture);
  for (int area = 1; area <= 4; ++area) ui::StandIn(AreaReaderLabel(area), AreaPicture(area));

  // The first handler can veto closing, the second cleans up after it.
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

// Valid for areas 1 to 4 only. Slot 0 is null so that the area number can serve as the index, and
// at() throws for numbers beyond the table.
ui::Image& BoardingScreen::AreaPicture(int area) {
  std::array<ui::Image*, 5> pictures{nullptr, &AirlockPicture, &CorridorsPicture, &CargoBayPicture, &BridgePicture};
  return *pictures.at(static_cast<std::size_t>(area));
}

// Same numbering and limits as AreaPicture, so one area number finds matching picture, name and
// reader label.
ui::Label& BoardingScreen::AreaNameLabel(int area) {
  std::array<ui::Label*, 5> labels{nullptr, &AirlockLabel, &CorridorsLabel, &CargoBayLabel, &BridgeLabel};
  return *labels.at(static_cast<std::size_t>(area));
}

ui::Label& BoardingScreen::AreaReaderLabel(int area) {
  std::array<ui::Label*, 5> labels{nullptr, &AirlockReaderLabel, &CorridorsReaderLabel, &CargoBayReaderLabel,
                                   &BridgeReaderLabel};
  return *labels.at(static_cast<std::size_t>(area));
}

// Redraws everything from the game state and keeps no copy of its own, so it has to be called
// after each change in crew or areas.
void BoardingScreen::RefreshCrewCombat() {
  const TDataRow& ship = PlayerShip;
  CrewmenValue.SetCaption(std::to_string(ship[TShipRecord::Crewmen]));
  OfficersValue.SetCaption(std::to_string(ship[TShipRecord::Officers]));
  PiratesValue.SetCaption(std::to_string(ship[TShipRecord::Pirates]));
  MarinesValue.SetCaption(std::to_string(ship[TShipRecord::Marines]));
  DroidsValue.SetCaption(std::to_string(ship[TShipRecord::Droids]));
  // The enemy's defenders lie in three consecutive fields from AreaDefenders on: crewmen, marines,
  // droids.
  EnemyCrewmenValue.SetCaption(std::to_string(EnemyShip[TShipRecord::AreaDefenders]));
  EnemyMarinesValue.SetCaption(std::to_string(EnemyShip[TShipRecord::AreaDefenders + 1]));
  EnemyDroidsValue.SetCaption(std::to_string(EnemyShip[TShipRecord::AreaDefenders + 2]));
  for (int area = 1; area <= 4; ++area) {
    const std::int32_t state = BoardingAreas[area];
    ui::Image& picture = AreaPicture(area);
    ui::Label& name = AreaNameLabel(area);
    // Hides the unused area and skips the rest, which also keeps a state outside 1 to 3 from
    // indexing kStateColours.
    if (state < 1 || state > 3) {
      picture.Hide();
      name.Hide();
      continue;
    }
    name.Show();
    // State and area make up the file name: state 2 in area 3 loads
    // crewcombat_grey_cargo_normal.jpg.
    picture.LoadPicture(std::string("crewcombat_") + kStateColours[state] + "_" + kAreaPictureNames[area] +
                        "_normal.jpg");
    // Needed for an area that an earlier refresh had hidden.
    picture.Show();
  }
  UpdateCrewCombatScreenReaderLabels();
}

void BoardingScreen::UpdateCrewCombatScreenReaderLabels() {
  // Visibility is set on every refresh, so a change of the compatibility mode takes effect with
  // the next one.
  const bool on = BlindCompatibilityMode == 1;
  for (ui::Label* label : ScreenReaderLabels(*this)) label->SetVisible(on);
  // With the mode off the area captions are left as they are; the refresh that switches the labels
  // on also brings them up to date.
  if (!on) return;
  for (int area = 1; area <= 4; ++area) AreaReaderLabel(area).SetCaption(AreaReaderText(area, BoardingAreas[area]));
}

void BoardingScreen::Open() {
  // The form is reused between boardings, so a highlight left from the last one is removed before
  // it is shown.
  Buttons.Restore();
  // Returns only when the window is closed, which lets BoardEnemyShip count the surviving droids
  // afterwards.
  ShowModal();
}

void BoardingScreen::AttackMouseDown(ui::MouseButton button) { AttackButtonDown(button, CrewAttack::Standard); }

void BoardingScreen::CommandoMouseDown(ui::MouseButton button) { AttackButtonDown(button, CrewAttack::Commando); }

void BoardingScreen::EmpMouseDown(ui::MouseButton button) { AttackButtonDown(button, CrewAttack::Emp); }

void BoardingScreen::RetreatClick() {
  PlayButtonSound();
  RetreatFromBoarding();
}

// Passes every click on, whatever the state of the area; no check is made on this side.
void BoardingScreen::AreaMouseDown(int area) {
  PlayButtonSound();
  SelectBoardingArea(area);
}

// The window stays open until the fight is marked as over, so closing it cannot be used to leave a
// running fight.
void BoardingScreen::FormCloseQuery(bool& canClose) { canClose = CrewCombatOver == 1; }

// Resets the flag so that the next boarding starts with a window that cannot be closed.
void BoardingScreen::FormClose() { CrewCombatOver = 0; }

// Registers the screen's entry points in the shared call table, through which the combat code
// opens the screen. It has to run before the first boarding.
void InstallBoardingScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.ShowBoardingScreen = [] {
    // Without a form the call does nothing; the other two calls make the same check.
    if (boardingScreen) boardingScreen->Open();
  };
  calls.RefreshCrewCombat = [] {
    if (boardingScreen) boardingScreen->RefreshCrewCombat();
  };
  calls.CloseBoardingScreen = [] {
    if (boardingScreen) boardingScreen->Close();
  };
}
