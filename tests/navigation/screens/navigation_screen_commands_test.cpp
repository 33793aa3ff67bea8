// The navigation screen's commands: (state, click) to (action or refusal).
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QEvent>
#include <string>
#include <vector>

#include "frontend/dialogs.h"
#include "missions/mission_services.h"
#include "navigation/screens/flight_screen.h"
#include "navigation_screen_fixture.h"
#include "state/rule_calls.h"
#include "state/save_game.h"
#include "trade/screens/trade_window.h"
#include "ui/file_dialogs.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace nav_test {
namespace {

namespace fs = std::filesystem;
using ui::testing::DoubleClick;
using ui::testing::MouseDown;

// What the commands asked of the screens, rules and dialogs, in order.
std::vector<std::string>& Log() {
  // Built on first use and kept for the whole run, so notes would pass from one test to the next
  // if SetUp did not clear them.
  static std::vector<std::string> log;
  return log;
}
void Note(std::string what) { Log().push_back(std::move(what)); }
// 2 is no and 1 is yes. SetUp puts it back to 2, so a test that wants yes sets it before the
// click.
int answer4 = 2;  // what the yes/no question answers
// Only the replaced IsTradeWindowShown reads this. The replaced show and hide calls note
// themselves without changing it, so a case that needs an open window sets it by hand.
bool tradeWindowShown = false;

// Swaps the table of screen calls for versions that write a line to the log instead of opening
// anything. A test sets the game state, presses a control and compares the log, so both the choice
// of action and the order of calls are checked. Tests that need a real screen put single entries
// back from saved().
class NavigationCommands : public NavigationScreenTest {
 protected:
  void SetUp() override {
    NavigationScreenTest::SetUp();
    // Has to come before the first replacement: TearDown restores the table from this copy, and
    // saved() hands out the real calls from it.
    saved_ = Screens();
    Log().clear();
    answer4 = 2;
    tradeWindowShown = false;
    ScreenCalls& s = Screens();
    // Only the topic is noted here, while ShowMessage3 below notes topic and text. An expected
    // line such as "message Mission completed!" therefore says nothing about the message's body.
    s.ShowMessage1 = [](const std::string& topic, const std::string&, const std::string&) { Note("message " + topic); };
    s.ShowMessage3 = [](const std::string& topic, const std::string& text) { Note(topic + ": " + text); };
    s.ShowMessage4 = [](const std::string& topic, const std::string&) {
      Note("ask " + topic);
      // The answer travels through this global and not through a return value, so it has to be set
      // before the call returns to the command that asked.
      YesNoQuestionResult = answer4;
    };
    s.LandAtSelectedLocation = [] { Note("land at " + std::to_string(SelectedLocation)); };
    // The location comes first and the system second: flying to slot 3 of system 5 is noted as
    // "fly to 3 of 5".
    s.StartFlight = [](std::int32_t l, std::int32_t sys) {
      Note("fly to " + std::to_string(l) + " of " + std::to_string(sys));
    };
    s.StartFlightToSpaceObject = [](std::int32_t o, std::int32_t sys) {
      Note("fly to object " + std::to_string(o) + " of " + std::to_string(sys));
    };
    s.ShowTradeWindow = [] { Note("trade window"); };
    s.IsTradeWindowShown = [] { return tradeWindowShown; };
    s.HideTradeWindow = [] { Note("trade window closed"); };
    s.ShowMissionWindow = [] { Note("mission window"); };
    s.OpenMissionScreen = [] { Note("missions screen"); };
    s.ShowCampaignScreen = [] { Note("campaign screen"); };
    s.ShowSensorScreen = [] { Note("sensor screen"); };
    // The flag leaves a trace only when it is false. A plain "galaxy map on 5" therefore also
    // checks that the command passed true.
    s.ShowGalaxyMap = [](std::int32_t system, bool setPricesSystem) {
      Note("galaxy map on " + std::to_string(system) + (setPricesSystem ? "" : ", prices window kept"));
    };
    s.ShowPersonalStatusScreen = [] { Note("personal status"); };
    s.ShowShipStatusScreen = [] { Note("ship status"); };
    s.ShowGameOptionsScreen = [] { Note("game options"); };
    s.ShowCheatScreen = [] { Note("cheat screen"); };
    // The tutorial calls are only noted, so a case sees which step is left and which is entered
    // without the tutorial's own screens taking part.
    s.TutorialLeaveStep = [](std::int32_t step) { Note("leave step " + std::to_string(step)); };
    s.TutorialEnterStep = [](std::int32_t step) { Note("enter step " + std::to_string(step)); };
    // Draws the map of the ship's system after the calls are replaced. A case's state function
    // runs later than this, so a change that has to show on the map needs another update.
    navigationScreen->UpdateTravelScreen(1, kSystem);
    navigationScreen->Show();
  }
  // The table as it was before SetUp, for tests that want one real call, such as the notice dialog
  // or the landing, among the noted ones.
  const ScreenCalls& saved() const { return saved_; }
  // Undoes what a test may have left behind, in an order that ends with the base fixture: the real
  // calls, no file dialog hook, a closed options panel. The case loops call it by hand as well, so
  // it has to leave a state that SetUp can start from again.
  void TearDown() override {
    Screens() = saved_;
    ui::SetFileDialogHook(nullptr);
    navigationScreen->OptionsPanel.Hide();
    NavigationScreenTest::TearDown();
  }

 private:
  ScreenCalls saved_;
};

// The navigation buttons are pressed with a stated mouse button, because many of them act on the
// left one and show their help on the right one.
void Left(ui::ControlEvents& c) { MouseDown(c, Qt::LeftButton); }
void Right(ui::ControlEvents& c) { MouseDown(c, Qt::RightButton); }

// One row of the command table. The state function runs on a freshly set up fixture, then the
// click, and the log must equal the expected lines exactly and in order. An empty list means that
// the command asks for nothing at all.
struct CommandCase {
  const char* what;
  std::function<void()> state;
  std::function<void()> click;
  std::vector<std::string> expected;
};

// Written as the replaced ShowMessage3 notes it, topic, colon and text: "N/A" is the topic and the
// rest is the message.
const std::string kCriminalTrade =
    "N/A: You have been flagged criminal and cannot trade as long as the flag has not worn off!";
const std::string kCriminalMissions =
    "N/A: You have been flagged criminal and cannot accept any missions as long as the flag has not worn off!";
const std::string kNotAffiliated =
    "N/A: In this system the invaders of the Outer Rim attack the defending Federation. You are not affiliated to "
    "them and cannot interfere.";

// Flags the player with one faction only. Most cases pass 1, the player's own faction in these
// tests; the hideout case passes 0.
void Criminal(int faction) { FactionRelations[faction][TFactionRecord::CriminalDays] = 5; }
// Starts an invasion by faction 2, which the messages call the Outer Rim. The owner of the system
// is left alone and counts as the defender. Players of faction 1 or 2 thus have a side in it,
// while 3 and 4 are turned away.
void Invade() {
  StarSystems[kSystem][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[kSystem][TStarSystemRecord::InvasionAttacker] = 2;
}
// Sets the step directly, without any enter or leave call, so the log holds only what the click
// causes. The next step is not simply one more: missions at -11 enters 12, and returning to the
// game at 30 leaves 28 and enters 32.
void Tutorial(int step) {
  TutorialActive = 1;
  TutorialStep = step;
}

TEST_F(NavigationCommands, EveryCommandActsOrRefusesByTheState) {
  // Bound once, before the loop, and captured by the click functions. The table therefore relies
  // on TearDown and SetUp keeping the same screen object.
  NavigationScreen& f = *navigationScreen;
  const std::vector<CommandCase> cases = {
      // Travel: help, fly, land, investigate, fly to an object.
      {"travel help",
       [] {},
       [&] { Right(f.TravelButton); },
       {"Travelling: This button is multi-functional. You can use it to fly to a selected location or - if you are "
        "already at a selected planet - use it to land."}},
      {"travel to another slot", [] { SelectedLocation = 3; }, [&] { Left(f.TravelButton); }, {"fly to 3 of 5"}},
      {"travel where the ship is", [] { SelectedLocation = 1; }, [&] { Left(f.TravelButton); }, {"land at 1"}},
      {"travel with nothing selected picks slot 1",
       [] { SelectedLocation = 0; },
       [&] { Left(f.TravelButton); },
       {"land at 1"}},
      {"travel to a space object",
       [] { SelectedLocation = -2; },
       [&] { Left(f.TravelButton); },
       {"fly to object -2 of 5"}},
      {"travel by its screen-reader label",
       [] { SelectedLocation = 3; },
       [&] { Left(f.ScreenReaderLabels[2]); },
       {"fly to 3 of 5"}},
      // The map and the cursors.
      {"double-click a planet", [] {}, [&] { DoubleClick(f.LocationPictures[4]); }, {"fly to 4 of 5"}},
      {"double-click a planet's name", [] {}, [&] { DoubleClick(f.LocationNames[1]); }, {"land at 1"}},
      {"double-click space object 2's name",
       [] {},
       [&] { DoubleClick(f.SpaceObjectName2); },
       {"fly to object -2 of 5"}},
      {"double-click the current-location cursor",
       [] { SelectedLocation = 3; },
       [&] { DoubleClick(f.ShipCursor); },
       {"land at 1"}},
      {"double-click the selection cursor",
       [] { SelectedLocation = 3; },
       [&] { DoubleClick(f.SelectionCursor); },
       {"fly to 3 of 5"}},
      {"double-click the mission cursor",
       [] {
         // An accepted mission whose target is slot 3 of the system on the map; the double-click
         // on its cursor then has to fly to that slot.
         CurrentMission[TMissionRecord::Active] = 1;
         CurrentMission[TMissionRecord::TargetSystem] = kSystem;
         CurrentMission[TMissionRecord::TargetLocation] = 3;
       },
       [&] {
         // SetUp drew the map before the mission existed. The screen is updated again here, ahead
         // of the double-click, so that it takes the mission into account.
         navigationScreen->UpdateTravelScreen(0, kSystem);
         DoubleClick(f.MissionCursor);
       },
       {"fly to 3 of 5"}},
      // Trade.
      {"trade", [] {}, [&] { Left(f.TradeButton); }, {"trade window"}},
      {"trade while its window is open",
       [] { tradeWindowShown = true; },
       [&] { Left(f.TradeButton); },
       {"trade window closed", "trade window"}},
      {"trade help closes the window too",
       [] { tradeWindowShown = true; },
       [&] { Right(f.TradeButton); },
       {"trade window closed", "Trade screen: This opens up a screen where you can buy or sell goods."}},
      {"trade flagged criminal", [] { Criminal(1); }, [&] { Left(f.TradeButton); }, {kCriminalTrade}},
      {"trade at a pirate hideout while criminal",
       [] {
         // The flag is with faction 0 here and not with 1 as in the case before, and the trade
         // window still opens.
         Criminal(0);
         // The hideout's slot starts out hidden, so it is made visible before the ship is put
         // there.
         Locations[kSystem][kHiddenSlot][TLocationRecord::Visible] = 1;
         PlayerShip[TShipRecord::Location] = kHiddenSlot;
       },
       [&] { Left(f.TradeButton); },
       {"trade window"}},
      {"trade at a space object: no owner, no flag",
       [] {
         // The same flag that refuses trade at a planet. Negative locations are space objects, -2
         // being the second one, and there the flag is not held against the player.
         Criminal(1);
         PlayerShip[TShipRecord::Location] = -2;
       },
       [&] { Left(f.TradeButton); },
       {"trade window"}},
      {"trade in a system at war with the player's faction",
       [] {
         // The refusal needs both lines: the system goes to faction 2, and faction 2 is put at war
         // with faction 1, the player's.
         StarSystems[kSystem][TStarSystemRecord::Owner] = 2;
         FactionRelations[2][TFactionRecord::AtWarWith(1)] = 1;
       },
       [&] { Left(f.TradeButton); },
       {"N/A: This system is owned by the Outer Rim. Your faction is at war with this faction and you cannot trade "
        "with them."}},
      {"trade at the tutorial's step 4",
       [] { Tutorial(4); },
       [&] { Left(f.TradeButton); },
       {"leave step 4", "enter step 5", "trade window"}},
      // Missions.
      {"missions in the player's own system", [] {}, [&] { Left(f.MissionsButton); }, {"missions screen"}},
      {"missions with a mission accepted",
       [] { CurrentMission[TMissionRecord::Active] = 1; },
       [&] { Left(f.MissionsButton); },
       {"mission window"}},
      {"missions at the tutorial's step 4",
       [] { Tutorial(4); },
       [&] { Left(f.MissionsButton); },
       {"Tutorial: Sorry, please click the TRADE button. The blinking tutorial arrow is pointing to it. "
        "It\xC2\xB4s just one button left of this one."}},
      {"missions at the tutorial's step 9",
       [] { Tutorial(9); },
       [&] { Left(f.MissionsButton); },
       {"leave step 9", "enter step 10", "missions screen"}},
      {"missions at the tutorial's step -11",
       [] { Tutorial(-11); },
       [&] { Left(f.MissionsButton); },
       {"leave step -11", "enter step 12", "missions screen"}},
      {"missions flagged criminal", [] { Criminal(1); }, [&] { Left(f.MissionsButton); }, {kCriminalMissions}},
      {"missions flagged criminal with a mission accepted",
       [] {
         // The two states pull in different directions, and the accepted mission wins: its window
         // opens although the flag alone, as in the case before, would refuse.
         Criminal(1);
         CurrentMission[TMissionRecord::Active] = 1;
       },
       [&] { Left(f.MissionsButton); },
       {"mission window"}},
      {"missions at a space object: no owner, no flag",
       [] {
         // As with trade, the flag with faction 1 has no effect while the ship is at a space
         // object, and the missions screen opens.
         Criminal(1);
         PlayerShip[TShipRecord::Location] = -2;
       },
       [&] { Left(f.MissionsButton); },
       {"missions screen"}},
      {"missions without a faction",
       [] {
         // A foreign owner is set as well, so two refusals would fit. The expected text is the one
         // for a player without a faction, which shows that this is decided first.
         Player[TPlayerRecord::Faction] = 0;
         StarSystems[kSystem][TStarSystemRecord::Owner] = 2;
       },
       [&] { Left(f.MissionsButton); },
       {"N/A: You are an independent adventurer and cannot accept missions from the military. You can join the "
        "military by talking to any governor."}},
      {"missions in another faction's system",
       [] { StarSystems[kSystem][TStarSystemRecord::Owner] = 2; },
       [&] { Left(f.MissionsButton); },
       {"N/A: You can only get missions in systems owned by your own faction. This system is owned by the Outer "
        "Rim."}},
      {"missions in an invaded system of the player's side",
       [] { Invade(); },
       [&] { Left(f.MissionsButton); },
       {"campaign screen"}},
      {"missions in an invaded system of others",
       [] {
         // Faction 3 is neither the defender nor the attacker 2 set by Invade, so the click is
         // refused instead of opening the campaign screen.
         Invade();
         Player[TPlayerRecord::Faction] = 3;
       },
       [&] { Left(f.MissionsButton); },
       {kNotAffiliated}},
      // Sensors.
      {"sensors with a contact",
       [] { RadarContacts[4][TRadarContact::Active] = 1; },
       [&] { Left(f.SensorsButton); },
       {"sensor screen"}},
      {"sensors by the hot spot",
       [] { RadarContacts[4][TRadarContact::Active] = 1; },
       [&] { Left(f.SensorsHotSpot); },
       {"sensor screen"}},
      {"sensors with no contact",
       [] {},
       [&] { Left(f.SensorsButton); },
       {"Ship sensors: You cannot detect any ships. You should wait some time."}},
      {"sensors at a pirate hideout",
       [] {
         // With a contact present, the refusal can only come from the hideout and not from an
         // empty sensor list.
         RadarContacts[4][TRadarContact::Active] = 1;
         PlayerShip[TShipRecord::Location] = kHiddenSlot;
       },
       [&] { Left(f.SensorsButton); },
       {"Ship sensors: The use of ship sensors makes everyone know about your presence - not a wise thing to do "
        "nearby a pirate base!"}},
      {"sensors at the tutorial's step 23",
       [] {
         // The step alone would not do: without a contact the sensors refuse, as two cases above,
         // so one is added for the screen to open.
         Tutorial(23);
         RadarContacts[1][TRadarContact::Active] = 1;
       },
       [&] { Left(f.SensorsButton); },
       {"leave step 23", "enter step 24", "sensor screen"}},
      // The invasion alert.
      {"invasion alert without an invasion", [] {}, [&] { Left(f.InvasionButton); }, {}},
      {"invasion alert of the player's side", [] { Invade(); }, [&] { Left(f.InvasionButton); }, {"campaign screen"}},
      {"invasion alert of the invader's side",
       [] {
         // Faction 2 is the attacker that Invade sets, so the player stands on the invading side
         // and still gets the campaign screen.
         Invade();
         Player[TPlayerRecord::Faction] = 2;
       },
       [&] { Left(f.InvasionButton); },
       {"campaign screen"}},
      {"invasion alert of others",
       [] {
         // Faction 4 has no part in this invasion. The click below uses the right button and gets
         // the refusal, not a help text.
         Invade();
         Player[TPlayerRecord::Faction] = 4;
       },
       [&] { Right(f.InvasionButton); },
       {"N/A: In this system the invaders of the Outer Rim attack the defending Federation. You are not affiliated "
        "to them and cannot interfere."}},
      {"invasion alert while criminal with the own faction",
       [] {
         // The player is on the defending side, which would open the campaign screen; the flag
         // with faction 1 turns that into a refusal.
         Invade();
         Criminal(1);
       },
       [&] { Left(f.InvasionButton); },
       {"N/A: You have been flagged criminal and cannot take part in a battle for your faction as long as the flag "
        "has not worn off!"}},
      // Galaxy map, portrait, ship, options' entries, the cheat spot.
      {"galaxy map", [] {}, [&] { Left(f.GalaxyMapButton); }, {"galaxy map on 5"}},
      {"galaxy map at the tutorial's step 25",
       [] { Tutorial(25); },
       [&] { Left(f.GalaxyMapButton); },
       {"leave step 25", "enter step 26", "galaxy map on 5"}},
      {"galaxy map help",
       [] {},
       [&] { Right(f.GalaxyMapButton); },
       {"Galaxy map: This is the galaxy map. Here you can see all star systems in the known galaxy and plan your "
        "trading routes accordingly."}},
      {"portrait, even by the right button", [] {}, [&] { Right(f.PortraitPicture); }, {"personal status"}},
      {"portrait at the tutorial's step 34",
       [] { Tutorial(34); },
       [&] { Left(f.ScreenReaderLabels[11]); },
       {"leave step 34", "enter step 35", "personal status"}},
      {"ship wireframe", [] {}, [&] { Left(f.ShipPicture); }, {"ship status"}},
      {"save with the ship lost",
       [] { PlayerShip[TShipRecord::Alive] = 0; },
       [&] { ui::testing::Click(f.SaveLabel); },
       {"N/A: Please first start a new game before saving."}},
      {"game settings", [] {}, [&] { ui::testing::Click(f.SettingsButton); }, {"game options"}},
      {"exit to the main menu, answered no", [] {}, [&] { ui::testing::Click(f.ExitLabel); }, {"ask Really quit?"}},
      {"return to the game at the tutorial's step 30",
       [] { Tutorial(30); },
       [&] { ui::testing::Click(f.ReturnButton); },
       {"leave step 28", "enter step 32"}},
      {"the cheat spot", [] {}, [&] { DoubleClick(f.CheatHotSpot); }, {"cheat screen"}},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.state();
    c.click();
    // An expectation and not an assertion, so one wrong command is reported under its trace name
    // and the remaining rows still run.
    EXPECT_EQ(Log(), c.expected);
    TearDown();  // each case from the fixture's state again
    // The last pass also ends with a SetUp, so the framework's own TearDown after the test has a
    // matching one to undo.
    SetUp();
  }
}

// A double-click on a place's picture flies there the first time, whatever
// the player did before: the selection ring the first click draws over the
// picture takes the second press, and the double-click is still the place's.
TEST_F(NavigationCommands, ADoubleClickOnAPlacesPictureFliesTheFirstTime) {
  NavigationScreen& f = *navigationScreen;
  // A copy, because the SetUp at the end of each pass assigns the fixture's saved table anew while
  // the functions below still refer to this one.
  const ScreenCalls real = saved();
  struct Before {
    const char* what;
    std::function<void()> play;
  };
  const std::vector<Before> cases = {
      {"a fresh game", [] {}},
      {"the trade window opened and closed",
       [&] {
         // The three trade calls are put back together: the noting IsTradeWindowShown answers from
         // a flag and would not know that the real window had opened.
         Screens().ShowTradeWindow = real.ShowTradeWindow;
         Screens().HideTradeWindow = real.HideTradeWindow;
         Screens().IsTradeWindowShown = real.IsTradeWindowShown;
         Left(f.TradeButton);
         // A failed assertion in here leaves only this function, not the test; the double-click
         // below would still be tried.
         ASSERT_TRUE(tradeWindow->Visible());
         ui::testing::Click(tradeWindow->CloseButton);
         ASSERT_FALSE(tradeWindow->Visible());
       }},
      {"a notice closed by its OK",
       [&] {
         Screens().ShowMessage3 = real.ShowMessage3;
         // Announced before the press that opens the notice, since a modal dialog keeps control
         // until it is closed; the script closes it from within.
         ui::testing::ExpectModal("NoticeDialog", [](ui::Form&) { ui::testing::Click(noticeDialog->ContinueButton); });
         Right(f.TradeButton);
         EXPECT_FALSE(noticeDialog->Visible());
       }},
  };
  for (const Before& c : cases) {
    SCOPED_TRACE(c.what);
    c.play();
    // The play step may have left notes of its own, and only the flight may be in the log when it
    // is compared.
    Log().clear();
    ui::Image& picture = f.LocationPictures[3];
    ui::testing::DoubleClickWhereShown(picture);
    EXPECT_EQ(Log(), std::vector<std::string>{"fly to 3 of 5"});
    QWidget& window = *picture.Widget().window();
    // The picture's centre is translated into window coordinates because childAt looks it up from
    // the window.
    const QPoint middle = picture.Widget().mapTo(&window, picture.Widget().rect().center());
    // Confirms that the test met the situation it is about: the topmost widget at the picture's
    // middle is the selection ring, not the picture.
    EXPECT_EQ(window.childAt(middle), &f.SelectionCursor.Widget()) << "the ring lies over the picture";
    TearDown();  // each case from the fixture's state again
    SetUp();
  }
}

// A screen reader finds every command named and presses it: the press answers
// first, the command runs in the events that follow.
TEST_F(NavigationCommands, AScreenReaderFindsAndPressesEveryCommand) {
  // One command as a screen reader meets it, by its accessible name. Commands that only open
  // something on the screen leave no note, so their expected list is empty and the shown function
  // checks the result instead.
  struct ReaderCase {
    const char* name;
    std::function<void()> state;
    std::vector<std::string> expected;
    // Defaults to true, so rows whose result is fully told by the log can leave it out.
    std::function<bool()> shown = [] { return true; };
  };
  const std::vector<ReaderCase> cases = {
      {"Travel to this location", [] { SelectedLocation = 3; }, {"fly to 3 of 5"}},
      {"Target info", [] { targetWindow->Hide(); }, {}, [] { return targetWindow->Visible(); }},
      {"Trade menu", [] {}, {"trade window"}},
      {"Mission menu", [] {}, {"missions screen"}},
      {"Ship sensor screen", [] { RadarContacts[4][TRadarContact::Active] = 1; }, {"sensor screen"}},
      {"Galaxy map", [] {}, {"galaxy map on 5"}},
      {"Options, save, load", [] {}, {}, [] { return navigationScreen->OptionsPanel.Visible(); }},
      {"Personal status", [] {}, {"personal status"}},
      {"Ship status", [] {}, {"ship status"}},
      {"Invasion alert",
       [] {
         // The invasion begins after SetUp has drawn the screen.
         Invade();
         // Brings the option buttons up to date with the invasion, so that the alert can be found
         // by name below.
         navigationScreen->UpdateOptionButtons();
       },
       {"campaign screen"}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.state();
    QAccessibleInterface* button = ui::testing::FindAccessible(navigationScreen, c.name);
    // The pointer is used right after this, so a name that is not found ends the whole test here,
    // with the rows that follow.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    ui::testing::PressAccessible(button);
    EXPECT_TRUE(Log().empty()) << "the press answers before the command runs";
    // Runs the command that the press has only queued. Without it the log would still be empty and
    // the panel or window not yet open.
    ui::testing::ProcessEvents();
    EXPECT_EQ(Log(), c.expected);
    EXPECT_TRUE(c.shown());
    TearDown();
    SetUp();
  }

  // The menu action is the right button: the command's help. Its hint is
  // the description, in plain text.
  QAccessibleInterface* map = ui::testing::FindAccessible(navigationScreen, "Galaxy map");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->text(QAccessible::Description).toStdString(), "Galaxy map [Right-click for info]");
  // Checked before the action is used, so a missing menu action fails here and not as an absent
  // help text further down.
  ASSERT_TRUE(map->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  map->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  ui::testing::ProcessEvents();
  EXPECT_EQ(Log(), std::vector<std::string>{
                       "Galaxy map: This is the galaxy map. Here you can see all star systems in the known galaxy and "
                       "plan your trading routes accordingly."});
}

// The places on the map are items named by their names (and prices while
// trading), the selected one with the cursor; a press selects without acting.
TEST_F(NavigationCommands, AScreenReaderSelectsPlacesOnTheMap) {
  // The places are read in their list, a level down.
  auto read = ui::testing::ReadAccessible(ui::testing::Accessible(navigationScreen));
  // Strips the leading spaces that show the nesting, so that a line can be compared whatever its
  // level. Spaces at the end stay, which is why the unnamed list is looked for as "list " below.
  for (std::string& line : read) line.erase(0, line.find_first_not_of(' '));
  // Compares whole lines. Finding "item Wormhole to Tarsis" therefore also shows that nothing,
  // such as the remark about the ship, follows the name.
  const auto has = [&read](const std::string& line) { return std::find(read.begin(), read.end(), line) != read.end(); };
  EXPECT_TRUE(has("list "));
  EXPECT_TRUE(has("item Aurora Prime, your ship is here [selected]")) << "where the ship is";
  EXPECT_TRUE(has("item Wormhole to Tarsis")) << "no other place holds the ship";
  EXPECT_TRUE(has("item Wormhole to Tarsis"));
  EXPECT_FALSE(has("item Black Reef")) << "a hidden place is not read";
  // The name is taken from the label itself, so the check holds whatever the object is called.
  EXPECT_TRUE(has("item " + navigationScreen->SpaceObjectName2.Text()));
  EXPECT_TRUE(has("button 2452.0 - Pirates raid the Cinder Belt")) << "a news line opens its article";
  EXPECT_FALSE(has("button  ")) << "an empty news line is not read";

  ui::testing::PressAccessible(ui::testing::FindAccessible(navigationScreen, "Cinder Belt"));
  ui::testing::ProcessEvents();
  EXPECT_EQ(SelectedLocation, 3);
  // Kept for the check after the next selection: its state is asked again there and must no longer
  // say selected.
  QAccessibleInterface* belt = ui::testing::FindAccessible(navigationScreen, "Cinder Belt");
  EXPECT_TRUE(belt->state().selectable);
  EXPECT_TRUE(belt->state().selected);
  EXPECT_FALSE(ui::testing::FindAccessible(navigationScreen, "Helion")->state().selected);
  ui::testing::PressAccessible(
      ui::testing::FindAccessible(navigationScreen, navigationScreen->SpaceObjectName2.Text()));
  ui::testing::ProcessEvents();
  // Space objects are selected by negative numbers, so the second one gives -2 while the slots on
  // the map count upwards from 1.
  EXPECT_EQ(SelectedLocation, -2);
  EXPECT_FALSE(belt->state().selected);
  // Two presses have gone through by now and neither has asked for a flight or any other command.
  EXPECT_TRUE(Log().empty());

  // A price shown on the map is read with its place.
  navigationScreen->LocationPrices[3].SetCaption("120");
  navigationScreen->LocationPrices[3].Show();
  EXPECT_NE(ui::testing::FindAccessible(navigationScreen, "Cinder Belt, 120"), nullptr);
  navigationScreen->LocationPrices[3].Hide();

  // The window is named by the system the map shows; two space objects of
  // one name are told apart, and the ship's own is said.
  EXPECT_EQ(ui::testing::Accessible(navigationScreen)->text(QAccessible::Name).toStdString(),
            "Kestrovan 5 - " + SystemName(PlayerShip[TShipRecord::System]) + " system");
  // The labels and the ship's location are overwritten below to make two objects of one name. They
  // are remembered here and put back at the end of the test.
  const std::string first = navigationScreen->SpaceObjectName1.Text(),
                    second = navigationScreen->SpaceObjectName2.Text();
  const bool shown1 = navigationScreen->SpaceObjectName1.Visible(),
             shown2 = navigationScreen->SpaceObjectName2.Visible();
  const std::int32_t at = PlayerShip[TShipRecord::Location];
  // Both labels get the same caption and are made visible, as the numbering counts the objects
  // that share a name: "1 of 2" and "2 of 2".
  for (ui::Label* name : {&navigationScreen->SpaceObjectName1, &navigationScreen->SpaceObjectName2}) {
    name->SetCaption("Treasure");
    name->Show();
  }
  // Puts the ship at the second space object, so the remark about the ship belongs to "2 of 2" and
  // no longer to Aurora Prime.
  PlayerShip[TShipRecord::Location] = -2;
  EXPECT_NE(ui::testing::FindAccessible(navigationScreen, "Treasure, 1 of 2"), nullptr);
  EXPECT_NE(ui::testing::FindAccessible(navigationScreen, "Treasure, 2 of 2, your ship is here"), nullptr);
  EXPECT_NE(ui::testing::FindAccessible(navigationScreen, "Aurora Prime"), nullptr) << "the ship has left it";
  PlayerShip[TShipRecord::Location] = at;
  navigationScreen->SpaceObjectName1.SetCaption(first);
  navigationScreen->SpaceObjectName2.SetCaption(second);
  navigationScreen->SpaceObjectName1.SetVisible(shown1);
  navigationScreen->SpaceObjectName2.SetVisible(shown2);
}

// One click changes SelectedLocation and the display that goes with it, but starts nothing; the
// flight or landing needs the travel button or a double-click. The empty log at the end covers all
// the clicks of this test.
TEST_F(NavigationCommands, ClicksSelectWithoutActing) {
  ui::testing::Click(navigationScreen->LocationPictures[3]);
  EXPECT_EQ(SelectedLocation, 3);
  // The ring's left edge lies 13 to the left of the place's own position: 520 - 13 = 507.
  EXPECT_EQ(navigationScreen->SelectionCursor.Left(), 520 - 13);
  ui::testing::Click(navigationScreen->SpaceObjectName4);
  // The fourth space object gives -4, and the target window follows the selection with its
  // description.
  EXPECT_EQ(SelectedLocation, -4);
  EXPECT_EQ(targetWindow->DescriptionLabel.Text(), "This is an unknown object.");
  ui::testing::Click(navigationScreen->ShipCursor);
  EXPECT_EQ(SelectedLocation, 1);
  // Only the mission record is changed, with no redraw. That the click then selects 4 shows that
  // the slot comes from the record and not from where the cursor was drawn.
  CurrentMission[TMissionRecord::TargetLocation] = 4;
  ui::testing::Click(navigationScreen->MissionCursor);
  EXPECT_EQ(SelectedLocation, 4);
  // The ring marks what is already selected, so a click on it leaves slot 4 in place.
  ui::testing::Click(navigationScreen->SelectionCursor);
  EXPECT_EQ(SelectedLocation, 4);
  EXPECT_TRUE(Log().empty());
}

TEST_F(NavigationCommands, TheTargetButtonOpensTheTargetWindowOnceAndBringsItForward) {
  SelectedLocation = 3;
  // The window and its description panel are both hidden first, so that finding them visible is
  // the work of the press.
  targetWindow->Hide();
  targetWindow->TargetDescriptionPanel.Hide();
  Left(navigationScreen->TargetInfoButton);
  EXPECT_TRUE(targetWindow->Visible());
  EXPECT_TRUE(targetWindow->TargetDescriptionPanel.Visible());
  EXPECT_EQ(targetWindow->NameLabel.Text(), "Cinder Belt");
  // A second press leaves the window open, unlike the options button, which toggles its panel.
  Left(navigationScreen->TargetInfoButton);
  EXPECT_TRUE(targetWindow->Visible());
}

TEST_F(NavigationCommands, TheOptionsButtonTogglesItsPanel) {
  // At step 27 opening the panel also moves the tutorial on. The log is compared after the first
  // press, before the panel is closed and opened again.
  Tutorial(27);
  Left(navigationScreen->OptionsButton);
  EXPECT_TRUE(navigationScreen->OptionsPanel.Visible());
  EXPECT_EQ(navigationScreen->OptionsPanel.Left(), 263);
  EXPECT_EQ(navigationScreen->OptionsPanel.Top(), 174);
  EXPECT_EQ(Log(), (std::vector<std::string>{"leave step 27", "enter step 28"}));
  Left(navigationScreen->OptionsButton);
  EXPECT_FALSE(navigationScreen->OptionsPanel.Visible());
  // Opened once more so that "Return to game" has a panel to close.
  Left(navigationScreen->OptionsButton);
  ui::testing::Click(navigationScreen->ReturnLabel);  // "Return to game"
  EXPECT_FALSE(navigationScreen->OptionsPanel.Visible());
  // Tutorial() switched this global on; it is switched off again so that it does not last beyond
  // the test.
  TutorialActive = 0;
}

TEST_F(NavigationCommands, HoverHighlightsOneCommandButtonAtATime) {
  ui::testing::MoveMouse(navigationScreen->TradeButton);
  // One number holds the lit button, with 0 for none, so lighting another button has to put the
  // former one out.
  EXPECT_EQ(NavButtonHover, NavigationScreen::kButtonTrade);
  // A lit button shows the picture with an M after its number; at rest it shows the same name
  // without it.
  EXPECT_EQ(navigationScreen->TradeButton.PictureName(), "KestrovanMainNavigationScreen_14M.jpg");
  ui::testing::MoveMouse(navigationScreen->GalaxyMapButton);
  EXPECT_EQ(NavButtonHover, NavigationScreen::kButtonGalaxyMap);
  EXPECT_EQ(navigationScreen->TradeButton.PictureName(), "KestrovanMainNavigationScreen_14.jpg");
  // The map's background is not a command, so moving onto it clears the highlight without lighting
  // another button.
  ui::testing::MoveMouse(navigationScreen->MapBackground);
  EXPECT_EQ(NavButtonHover, 0);
  EXPECT_EQ(navigationScreen->GalaxyMapButton.PictureName(), "KestrovanMainNavigationScreen_10.jpg");
}

// "Options" opens its panel and "Save a game" its dialog; when the dialog
// and then the panel close, the pointer is elsewhere and neither stays lit.
TEST_F(NavigationCommands, OptionsAndSaveLoseTheirHighlightWhenTheirDialogCloses) {
  ui::testing::MoveMouse(navigationScreen->OptionsButton);
  Left(navigationScreen->OptionsButton);
  // Pressing the button does not put it out: with the panel open it still counts as lit, and this
  // is what has to be gone once the panel closes.
  EXPECT_EQ(NavButtonHover, NavigationScreen::kButtonOptions);
  // Returning false stands for a cancelled dialog, so the save ends without a file being chosen.
  ui::SetFileDialogHook([](ui::FileDialog&, bool) { return false; });  // the player cancels
  ui::testing::MoveMouse(navigationScreen->SaveLabel);
  // The pointer is on the label, but it is the picture beside it that lights up. The panel's lit
  // pictures come from the OptionsMenuON_ names.
  EXPECT_EQ(navigationScreen->SaveButton.PictureName(), "OptionsMenuON_03.jpg");
  ui::testing::Click(navigationScreen->SaveLabel);
  // The panel keeps its own hover number, apart from NavButtonHover, so the two are checked
  // separately as the dialog and then the panel close.
  EXPECT_EQ(OptionsMenuHover, 0);
  EXPECT_EQ(navigationScreen->SaveButton.PictureName(), "OptionsMenu_03.jpg");

  // Lights the return entry before it is clicked, so the panel closes with one entry lit, and the
  // last checks show that it has been reset.
  ui::testing::MoveMouse(navigationScreen->ReturnLabel);
  ui::testing::Click(navigationScreen->ReturnLabel);  // "Return to game"
  EXPECT_FALSE(navigationScreen->OptionsPanel.Visible());
  EXPECT_EQ(NavButtonHover, 0);
  EXPECT_EQ(navigationScreen->OptionsButton.PictureName(), "KestrovanMainNavigationScreen_11.jpg");
  EXPECT_EQ(OptionsMenuHover, 0);
  EXPECT_EQ(navigationScreen->ReturnButton.PictureName(), "OptionsMenu_08.jpg") << "the panel opens unlit next time";
}

TEST_F(NavigationCommands, ANewsLineTurnsRedUnderThePointerAndOpensItsArticle) {
  ui::testing::MoveMouse(navigationScreen->NewsLabel[2]);
  EXPECT_EQ(navigationScreen->NewsLabel[2].GetFont().color, ui::colors::Red);
  // The leave event is sent straight to the label, which handles it before sendEvent returns, so
  // the colour can be read on the next line.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&navigationScreen->NewsLabel[2], &leave);
  EXPECT_EQ(navigationScreen->NewsLabel[2].GetFont().color, ui::colors::White);
  // The article is a modal notice, so its closing has to be arranged before the click that opens
  // it. Its subheading can still be read afterwards.
  ui::testing::ExpectModal("EventNotice", [](ui::Form&) { ui::testing::Click(eventNotice->ContinueButton); });
  ui::testing::Click(navigationScreen->NewsLabel[2]);
  EXPECT_EQ(eventNotice->Subheading.Text(), "Pirates raid the Cinder Belt");
}

TEST_F(NavigationCommands, ARightClickShowsItsHelpInTheRealNotice) {
  // Puts the real notice back in place of the noting one, so this test covers the way from the
  // right click to the dialog's own topic line.
  Screens().ShowMessage3 = saved().ShowMessage3;
  ui::testing::ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), "Ship sensors");
    ui::testing::Click(noticeDialog->ContinueButton);
  });
  Right(navigationScreen->SensorsButton);
  // With the real notice in use nothing writes to the log, and the right click must not have
  // started the sensors either.
  EXPECT_TRUE(Log().empty());
}

// A command whose dialog covers the screen goes out: after the dialog it
// rests, not lit as though the pointer were still on it.
TEST_F(NavigationCommands, ACommandGoesOutWhenItsDialogCoversTheScreen) {
  // The real notice is needed here, since the noted one opens no dialog and would never cover the
  // screen.
  Screens().ShowMessage3 = saved().ShowMessage3;
  // Pairs a button with the picture it shows at rest. The button is held by reference, so the loop
  // looks at the live control.
  struct Case {
    ui::Image& button;
    const char* picture;
  };
  for (const Case& c : {Case{navigationScreen->MissionsButton, "KestrovanMainNavigationScreen_15.jpg"},
                        Case{navigationScreen->TargetInfoButton, "KestrovanMainNavigationScreen_13.jpg"}}) {
    SCOPED_TRACE(c.picture);
    ui::testing::MoveMouse(c.button);
    // Makes sure that the button was lit to begin with; otherwise the zero found after the dialog
    // would prove nothing.
    ASSERT_NE(NavButtonHover, 0);
    ui::testing::ExpectModal("NoticeDialog", [](ui::Form&) {
      // Lets pending events run while the notice still covers the screen, before the click that
      // closes it.
      ui::testing::ProcessEvents();
      ui::testing::Click(noticeDialog->ContinueButton);
    });
    Right(c.button);  // its help
    // Also handles what closing the notice has queued, so a highlight that came back late would be
    // caught by the checks below.
    ui::testing::ProcessEvents();
    EXPECT_EQ(NavButtonHover, 0);
    EXPECT_EQ(c.button.PictureName(), c.picture);
  }
  // A command that opens no dialog stays lit under the pointer.
  ui::testing::MoveMouse(navigationScreen->OptionsButton);
  // The counterpart to the loop above: the panel opens inside the screen and no dialog covers it,
  // so the picture keeps its M.
  Left(navigationScreen->OptionsButton);
  ui::testing::ProcessEvents();
  EXPECT_TRUE(navigationScreen->OptionsPanel.Visible());
  EXPECT_EQ(navigationScreen->OptionsButton.PictureName(), "KestrovanMainNavigationScreen_11M.jpg");
}

TEST_F(NavigationCommands, ClosingAsksUnlessTheGameHasEnded) {
  navigationScreen->Close();
  // Close only asks for the closing. The question is put and the answer acted on when the requests
  // are processed, so the checks have to wait for this call.
  ui::ProcessCloseRequests();
  EXPECT_EQ(Log(), std::vector<std::string>{"ask Quit game?"});
  EXPECT_TRUE(navigationScreen->Visible());
  // From here on the question is answered yes, and the same request closes the screen.
  answer4 = 1;
  navigationScreen->Close();
  ui::ProcessCloseRequests();
  EXPECT_FALSE(navigationScreen->Visible());

  navigationScreen->Show();
  // Drops the questions noted so far, because the next check is that an ended game asks none.
  Log().clear();
  GameEnded = true;
  // Opened so that its disappearance with the navigation screen can be seen.
  targetWindow->Show();
  navigationScreen->Close();
  ui::ProcessCloseRequests();
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(navigationScreen->Visible());
  EXPECT_FALSE(targetWindow->Visible()) << "the floating windows close with it";
  // A global that other tests read as well. Left true, it would let their screens close without
  // the question.
  GameEnded = false;
}

TEST_F(NavigationCommands, ExitToTheMainMenuAnsweredYesEndsTheGame) {
  answer4 = 1;
  Left(navigationScreen->OptionsButton);
  ui::testing::Click(navigationScreen->ExitButton);
  // The game counts as ended as soon as the question is answered, while the screen goes only when
  // the close requests are processed below.
  EXPECT_TRUE(GameEnded);
  ui::ProcessCloseRequests();
  EXPECT_FALSE(navigationScreen->Visible());
  GameEnded = false;
}

// A save through the file dialog loads back through it: one day passes and
// the map of the ship's system is drawn; a cancelled load changes nothing.
TEST_F(NavigationCommands, SaveAndLoadGoThroughTheFileDialogs) {
  // The process number in the name keeps runs that take place at the same time out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("kv_nav_save_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Static, so that the hook functions can use it without a capture. It is assigned on its own
  // line, as a static's initial value would be set only once per process.
  static fs::path file;
  file = folder / "mid game";
  ui::SetFileDialogHook([](ui::FileDialog& dialog, bool) {
    EXPECT_EQ(dialog.filter, "Kestrovan 5 Savegame|*.kvx");
    // The chosen name has no extension; the dialog's default one is added, so "mid game" ends up
    // on disk as "mid game.kvx".
    dialog.fileName = ui::WithDefaultExtension(file.string(), dialog.defaultExt);
    return true;
  });
  ui::testing::Click(navigationScreen->SaveLabel);
  ASSERT_TRUE(fs::exists(folder / "mid game.kvx"));

  // Loading from the open options panel: a cancelled load leaves the panel
  // open; a loaded game shows its notice and the map without it.
  Left(navigationScreen->OptionsButton);
  ASSERT_TRUE(navigationScreen->OptionsPanel.Visible());
  ui::SetFileDialogHook([](ui::FileDialog&, bool) { return false; });
  // Taken before the cancelled load. The same value serves the real load later, since nothing in
  // between lets a day pass.
  const int day = GameDay;
  ui::testing::Click(navigationScreen->LoadLabel);
  EXPECT_EQ(GameDay, day) << "a cancelled load lets no day pass";
  EXPECT_TRUE(navigationScreen->OptionsPanel.Visible());

  ui::SetFileDialogHook([](ui::FileDialog& dialog, bool) {
    // This time the name is given with its extension, as when an existing file is picked from a
    // list.
    dialog.fileName = (file.parent_path() / "mid game.kvx").string();
    return true;
  });
  // The game played on since the save: another system, other credits. The
  // notice stands over the loaded game's map and figures, not these.
  const std::string savedCredits = navigationScreen->CreditsValue.Text();
  // Moves the ship, changes the credits and redraws, so that the map and the figures of the saved
  // game differ from what is on the screen when the load begins.
  PlayerShip[TShipRecord::System] = kOtherSystem;
  Player[TPlayerRecord::Credits] = 7;
  navigationScreen->UpdateTravelScreen(1, kOtherSystem);
  // Both assertions make sure that the display really changed. If it still matched the save, the
  // checks on the loaded map and credits would pass without any redraw.
  ASSERT_EQ(navigationScreen->LocationNames[1].Text(), "Forge");
  ASSERT_NE(navigationScreen->CreditsValue.Text(), savedCredits);
  // Static so that the replaced message call can fill them in without a capture.
  static bool panelBehindNotice;
  static std::string mapBehindNotice, creditsBehindNotice;
  // Starts as true, so the check below fails if the notice never appears to overwrite it.
  panelBehindNotice = true;
  // Reads the screen at the moment the notice is shown. Looking only after the load could not tell
  // whether the map was redrawn before the notice or after it.
  Screens().ShowMessage3 = [](const std::string& topic, const std::string& text) {
    Note(topic + ": " + text);
    panelBehindNotice = navigationScreen->OptionsPanel.Visible();
    mapBehindNotice = navigationScreen->LocationNames[1].Text();
    creditsBehindNotice = navigationScreen->CreditsValue.Text();
  };
  ui::testing::Click(navigationScreen->LoadLabel);
  // The log has not been cleared since SetUp, so this also shows that neither the save nor the
  // cancelled load gave a message.
  EXPECT_EQ(Log(), std::vector<std::string>{"Game loaded!: The game has been successfully loaded."});
  EXPECT_FALSE(panelBehindNotice);
  EXPECT_EQ(mapBehindNotice, "Aurora Prime");
  EXPECT_EQ(creditsBehindNotice, savedCredits);
  EXPECT_FALSE(navigationScreen->OptionsPanel.Visible());
  // The save holds the day on which it was made, and loading lets one pass: day becomes day + 1.
  EXPECT_EQ(GameDay, day + 1);
  // The map is back on the saved system with the ship's own slot selected, although the other
  // system was on view when the load began.
  EXPECT_EQ(ViewedSystem, kSystem);
  EXPECT_EQ(SelectedLocation, 1);
  EXPECT_EQ(navigationScreen->LocationNames[1].Text(), "Aurora Prime");
  fs::remove_all(folder);
}

// The travel command at the wormhole where the ship is: the real landing and
// the real flight screen, with the day tick left out. Slot 4 of system 5 leads
// to system 6, whose slots 3 and 7 both lead back. The redraws the rules ask
// for are noted (the screen's own redraw before the travel decision is not).
class WormholeCommands : public NavigationCommands {
 protected:
  static constexpr int kWormhole = 4;
  static constexpr int kShadowcat = 6;  // a corvette

  void SetUp() override {
    // Has to run first: it fills the table with noting calls, and the lines below replace some of
    // these again.
    NavigationCommands::SetUp();
    savedRules_ = Rules();
    Rules().AdvanceDay = [] {};
    // Noted, so that its place among the redraws can be checked. The mission test puts the real
    // check back.
    Rules().CheckMissionProgress = [] { Note("mission progress"); };
    Locations[kSystem][kWormhole][TLocationRecord::WormholeTargetSystem] = kOtherSystem;
    Locations[kSystem][kWormhole][TLocationRecord::WormholeDistance] = 1;
    // The places of the other system are given as slot, then position. The 610 of slot 7 returns
    // in the check of the ship's cursor.
    PlaceLocation(kOtherSystem, {3, 90, 420, 7, lkWormhole, 0, "Wormhole to Aurora"});
    PlaceLocation(kOtherSystem, {7, 610, 140, 7, lkWormhole, 0, "Far Gate"});
    // Two ways back make the arrival slot a real choice; the jump is expected to come out at 7,
    // the last of them.
    for (int slot : {3, 7}) Locations[kOtherSystem][slot][TLocationRecord::WormholeTargetSystem] = kSystem;
    PlayerShip[TShipRecord::Location] = kWormhole;
    PlayerShip[TShipRecord::Crewmen] = 6;
    Player[TPlayerRecord::FlightEncounters] = 1;  // no hostile ship on the way
    ScreenCalls& s = Screens();
    s.LandAtSelectedLocation = saved().LandAtSelectedLocation;
    // Notes the redraw and then carries it out, so tests can compare both the order of the calls
    // and the map that results.
    s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
      Note("redraw " + std::to_string(redraw) + " of " + std::to_string(system));
      navigationScreen->UpdateTravelScreen(redraw, system);
    };
    // Called on the screen itself and not through the table, so showing the changed places leaves
    // no note in the log.
    navigationScreen->UpdateTravelScreen(1, kSystem);
  }
  void TearDown() override {
    // The rules go back first, then the base class restores the screen calls that were changed
    // here and in its own SetUp.
    Rules() = savedRules_;
    NavigationCommands::TearDown();
  }

 private:
  RuleCalls savedRules_;
};

TEST_F(WormholeCommands, ACorvetteJumpsAndTheMapShowsTheSystemItComesOutIn) {
  // The ship type decides whether the jump is allowed: a corvette may use the wormhole, while the
  // fighter of the next test is refused.
  PlayerShip[TShipRecord::ShipType] = kShadowcat;
  SelectedLocation = kWormhole;
  int daysToFly = 0;
  // The checks run while the flight screen is up. The flight's length is copied out there, to be
  // compared once the whole command has returned.
  ui::testing::ExpectModal("FlightScreen", [&](ui::Form&) {
    daysToFly = flightScreen->FlightTimer.Tag;
    // The ship is in the new system from the start of the jump.
    EXPECT_EQ(PlayerShip[TShipRecord::System], kOtherSystem);
  });
  Left(navigationScreen->TravelButton);

  // Whole-number division: 200 div 8 is 25, and 100 div 25 is 4.
  EXPECT_EQ(daysToFly, 4);  // 100 div (200 div 8)
  // One redraw with 0 comes first, then the mission check, and the redraw with 1 last. All of them
  // are already for system 6, since the ship changes system at the start of the jump.
  EXPECT_EQ(Log(), (std::vector<std::string>{"redraw 0 of 6", "mission progress", "redraw 1 of 6"}));
  EXPECT_EQ(PlayerShip[TShipRecord::System], kOtherSystem);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 7) << "the last wormhole back";
  EXPECT_EQ(SelectedLocation, 7);
  EXPECT_EQ(ViewedSystem, kOtherSystem);
  EXPECT_FALSE(flightScreen->Visible());
  EXPECT_EQ(navigationScreen->LocationNames[1].Text(), "Forge");
  EXPECT_EQ(navigationScreen->LocationNames[7].Text(), "Far Gate");
  EXPECT_FALSE(navigationScreen->LocationPictures[2].Visible()) << "the sun of the old system is gone";
  // The cursor has followed the ship to slot 7, placed at 610: 610 - 13 = 597.
  EXPECT_EQ(navigationScreen->ShipCursor.Left(), 610 - 13);
}

TEST_F(WormholeCommands, AFighterIsRefusedByTheTravelButtonAndTheMap) {
  const std::string refusal =
      "No jump engines!: Fighter-class spaceships do not have the required jump engines to use wormholes. You need "
      "to buy a bigger ship (at least a corvette) to leave this star system.";
  // Both ways of travelling have to give the same refusal. They share one set-up, so the log and
  // the selection are reset at the start of each pass.
  for (const bool byTheMap : {false, true}) {
    SCOPED_TRACE(byTheMap ? "double-click" : "travel button");
    Log().clear();
    SelectedLocation = kWormhole;
    if (byTheMap)
      DoubleClick(navigationScreen->LocationPictures[kWormhole]);
    else
      Left(navigationScreen->TravelButton);
    // Even a refused jump ends with a redraw, of system 5, where the ship still is.
    EXPECT_EQ(Log(), (std::vector<std::string>{refusal, "redraw 1 of 5"}));
    EXPECT_EQ(PlayerShip[TShipRecord::System], kSystem);
    EXPECT_EQ(PlayerShip[TShipRecord::Location], kWormhole);
    EXPECT_EQ(navigationScreen->LocationNames[1].Text(), "Aurora Prime");
  }
  EXPECT_TRUE(ui::testing::ModalLog().empty()) << "no flight screen";
}

TEST_F(WormholeCommands, DoubleClickingTheSunWhereTheShipIsDoesNothing) {
  // With a corvette the missing jump engines cannot be the reason why nothing happens.
  PlayerShip[TShipRecord::ShipType] = kShadowcat;
  PlayerShip[TShipRecord::Location] = 2;
  DoubleClick(navigationScreen->LocationPictures[2]);
  // Not even a redraw is noted, unlike the refused jump above.
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(ui::testing::ModalLog().empty());
  EXPECT_EQ(PlayerShip[TShipRecord::System], kSystem);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
}

// A mission in the system beyond the wormhole: the jump, the flight to the
// target there and the mission's completion on arrival.
TEST_F(WormholeCommands, AMissionBeyondTheWormholeIsCompletedOnArrivalThere) {
  PlayerShip[TShipRecord::ShipType] = kShadowcat;
  CurrentMission[TMissionRecord::Active] = 1;
  // The target is a place in the system beyond the wormhole, so the mission takes two commands:
  // the jump and then a flight to slot 1 there.
  CurrentMission[TMissionRecord::MissionType] = mtSpecialForces;
  CurrentMission[TMissionRecord::Reward] = 4000;
  CurrentMission[TMissionRecord::TargetSystem] = kOtherSystem;
  CurrentMission[TMissionRecord::TargetLocation] = 1;
  // The real check and the real flight take the place of the noted ones, because the mission has
  // to be completed by the rules themselves.
  Rules().CheckMissionProgress = &CheckMissionProgress;
  Screens().StartFlight = saved().StartFlight;
  Screens().ShowMessage6 = [](const std::string&, const std::string&) { Note("experience"); };
  // Taken before the journey, so the final check shows that the reward of 4000 is all that was
  // added.
  const std::int32_t credits = Player[TPlayerRecord::Credits];
  // Announced twice, once for the jump and once for the flight inside the new system. The scripts
  // do nothing themselves.
  ui::testing::ExpectModal("FlightScreen", [](ui::Form&) {});
  ui::testing::ExpectModal("FlightScreen", [](ui::Form&) {});
  SelectedLocation = kWormhole;
  Left(navigationScreen->TravelButton);
  EXPECT_EQ(CurrentMission[TMissionRecord::Active], 1) << "not done at the wormhole";
  EXPECT_TRUE(navigationScreen->MissionCursor.Visible()) << "the target is on the new map";
  // Drops the notes of the jump, so that the messages collected below belong to the second flight.
  Log().clear();

  DoubleClick(navigationScreen->LocationPictures[1]);

  EXPECT_EQ(PlayerShip[TShipRecord::Location], 1);
  EXPECT_EQ(CurrentMission[TMissionRecord::Active], 0);
  EXPECT_EQ(Player[TPlayerRecord::Credits], credits + 4000);
  // Leaves the redraws out, as their number is not the point here. rfind with position 0 looks
  // only at the start of a line and gives 0 when it begins with "redraw".
  std::vector<std::string> told;
  for (const std::string& line : Log())
    if (line.rfind("redraw", 0) != 0) told.push_back(line);
  EXPECT_EQ(told, (std::vector<std::string>{"message Mission completed!", "experience"}));
  // Both announced dialogs did open, and no other modal one came between them or after.
  EXPECT_EQ(ui::testing::ModalLog(), (std::vector<std::string>{"FlightScreen", "FlightScreen"}));
}

}  // namespace
}  // namespace nav_test
