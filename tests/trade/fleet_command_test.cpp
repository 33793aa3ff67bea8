// The own faction's fleet command without widgets: the invasion candidates,
// the report, the invasion order (once), the upgrades and the closing day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/fleet_command.h"

namespace {

using namespace trade_test;

constexpr int kNeighbour = 2;  // a Federation farm system behind slot 6
constexpr int kCore = 3;       // a Federation capital behind slot 7
constexpr int kFleetObject = 2;

struct Asked {
  std::string heading, text, answers;
};
std::vector<Asked>& Questions() {
  static std::vector<Asked> asked;
  return asked;
}
std::vector<int>& Answers() {
  static std::vector<int> answers;
  return answers;
}
std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

// The ship at the fleet of the player's empire, stationed in the home system.
class FleetCommandTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    Questions().clear();
    Answers().clear();
    Steps().clear();
    Player[TPlayerRecord::Faction] = faOwnEmpire;
    Player[TPlayerRecord::Credits] = 20'000'000;
    FactionTexts[faFederation][1] = "Federation";
    TDataRow& home = StarSystems[kHome];
    home[TStarSystemRecord::Owner] = faOwnEmpire;
    home[TStarSystemRecord::OwnFleetSize] = 1;
    SystemTexts[kHome][1] = "Hope";
    MakeSystem(kNeighbour, 3, "Tarsis");
    MakeSystem(kCore, 6, "Sol");
    Wormhole(6, kNeighbour);
    Wormhole(7, kCore);
    SetWar(faOwnEmpire, faFederation);
    TDataRow& fleet = SpaceObjects[kHome][kFleetObject];
    fleet[TSpaceObjectRecord::Active] = 1;
    fleet[TSpaceObjectRecord::Kind] = sokOwnFleet;
    PlayerShip[TShipRecord::Location] = -kFleetObject;
    SelectedLocation = -kFleetObject;
    auto& s = Screens();
    s.ShowPictureDialog = [](const std::string&, const std::string& heading, const std::string& text,
                             const std::string& c1, const std::string& c2) {
      Questions().push_back({heading, text, c1 + "/" + c2});
      StoryChoice = Answers().empty() ? 2 : Answers().front();
      if (!Answers().empty()) Answers().erase(Answers().begin());
    };
    s.UpdateSpaceObjectIcons = [] { Steps().push_back("icons"); };
    s.UpdateMoneyAndShields = [] { Steps().push_back("money"); };
    s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t) {
      Steps().push_back("map " + std::to_string(redraw));
    };
    Rules() = RuleCalls{};
    Rules().AdvanceDay = [] { Steps().push_back("day"); };
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    TradeTest::TearDown();
  }
  static void MakeSystem(int s, int security, const char* name) {
    StarSystems[s][TStarSystemRecord::Exists] = 1;
    StarSystems[s][TStarSystemRecord::Owner] = faFederation;
    StarSystems[s][TStarSystemRecord::SecurityLevel] = security;
    SystemTexts[s][1] = name;
  }
  static void Wormhole(int slot, int target) {
    Place(slot, lkWormhole, faOwnEmpire);
    Locations[kHome][slot][TLocationRecord::WormholeTargetSystem] = target;
  }
  static int CountNews(int type) {
    int n = 0;
    for (int row = 1; row <= kNewsCount; ++row) n += NewsItems[row][TNewsRecord::NewsType] == type ? 1 : 0;
    return n;
  }
};

TEST_F(FleetCommandTest, OnlyANeighbouringHostileUninvadedNonCapitalSystemIsACandidate) {
  InvasionCandidates candidates = GetInvasionCandidates(kHome);
  ASSERT_EQ(candidates.count, 1);  // never the capital Sol, though at war
  EXPECT_EQ(candidates.systems[0], kNeighbour);
  {
    ScriptedDraws opening{3};
    ShowFleetReport();
  }
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0].heading, "Fleet report");
  EXPECT_EQ(Questions()[0].answers, "Continue/N/A");
  EXPECT_EQ(Questions()[0].text,
            "\"Sir,\" the commanding admiral of your fleet starts his report, \" the Hope destroyer fleet is at your "
            "command. My battlegroup consists of three destroyers flotillas and supporting corvettes. We can deploy "
            "and start an invasion of the Tarsis system at any time. In order to upgrade my command to a cruiser "
            "battlegroup I would need $5,000,000 credits.\"");

  // A system number out of the galaxy's range has no candidates, whatever its table rows hold.
  for (int outside : {0, kSystemCount + 1}) {
    StarSystems[outside] = StarSystems[kHome];
    Locations[outside] = Locations[kHome];
    EXPECT_EQ(GetInvasionCandidates(outside).count, 0) << outside;
  }

  // Invaded by someone else: no candidate is left.
  StarSystems[kNeighbour][TStarSystemRecord::InvasionActive] = 1;
  EXPECT_EQ(GetInvasionCandidates(kHome).count, 0);
  EXPECT_NE(FleetReportText().find("I have ordered most of the crews to R&&R."), std::string::npos);
  OrderFleetInvasion();
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text,
            "You can only send a fleet to a neighboring system that belongs to a hostile faction, is not currently "
            "invaded and is no capital system.");
}

TEST_F(FleetCommandTest, HostileSystemsBehindTheFirstAndLastSlotsAreCandidatesInSlotOrder) {
  MakeSystem(4, 2, "Vega");
  MakeSystem(5, 1, "Rigel");
  Wormhole(1, 4);
  Wormhole(kSlotCount, 5);
  // Behind slot 8 a system of a faction the empire is not at war with.
  MakeSystem(6, 2, "Lyra");
  StarSystems[6][TStarSystemRecord::Owner] = faOuterRim;
  Wormhole(8, 6);
  // Behind slot 9 a system the galaxy does not hold.
  MakeSystem(7, 2, "Void");
  StarSystems[7][TStarSystemRecord::Exists] = 0;
  Wormhole(9, 7);
  // Behind slot 3 a hostile system, but the wormhole is not yet found; slot 4
  // a place that is no wormhole, though its record names a hostile system.
  MakeSystem(8, 2, "Hidden");
  Wormhole(3, 8);
  Locations[kHome][3][TLocationRecord::Visible] = 0;
  Locations[kHome][kHideout][TLocationRecord::WormholeTargetSystem] = 8;
  // Behind slots 2 and 5 wormholes to system numbers out of the galaxy's
  // range (a damaged record), whatever their table rows hold.
  StarSystems[0] = StarSystems[4];
  StarSystems[kSystemCount + 1] = StarSystems[4];
  Wormhole(kFarm, 0);
  Wormhole(kStation, kSystemCount + 1);
  const InvasionCandidates candidates = GetInvasionCandidates(kHome);
  ASSERT_EQ(candidates.count, 3);
  EXPECT_EQ(candidates.systems[0], 4);
  EXPECT_EQ(candidates.systems[1], kNeighbour);
  EXPECT_EQ(candidates.systems[2], 5);
  StarSystems[kHome][TStarSystemRecord::OwnFleetSize] = 2;
  ScriptedDraws opening{0};
  const std::string report = FleetReportText();
  EXPECT_EQ(opening.Ranges(), std::vector<std::int32_t>{7}) << "one of the seven openings";
  EXPECT_EQ(report,
            "The CO of the fleet makes his report: \"Sir, the Hope cruiser fleet is at your command. My battlegroup "
            "consists of two cruisers squadrons, three destroyer flotillas and supporting corvettes. We can deploy "
            "and start an invasion of the neighboring systems (Vega, Tarsis, Rigel) at any time. In order to upgrade "
            "my command to a battleship battlegroup I would need $10,000,000 credits.\"");
}

// Outside the systems there is no fleet: the report is its opening alone, and
// an order or an upgrade asks nothing, tells nothing and costs nothing.
TEST_F(FleetCommandTest, OutsideTheSystemsTheReportIsItsOpeningAlone) {
  for (int s : {0, kSystemCount + 1}) {
    PlayerShip[TShipRecord::System] = s;
    ScriptedDraws opening{3};
    EXPECT_EQ(FleetReportText(), "\"Sir,\" the commanding admiral of your fleet starts his report, \"\"") << s;
    Answers() = {1, 1};
    OrderFleetInvasion();
    UpgradeFleet();
    EXPECT_TRUE(Questions().empty()) << s;
    EXPECT_TRUE(Dialogs().empty()) << s;
    EXPECT_TRUE(Steps().empty()) << s;
    EXPECT_EQ(Credits(), 20'000'000) << s;
    EXPECT_EQ(StarSystems[0][TStarSystemRecord::OwnFleetSize], 0) << s;
  }
}

TEST_F(FleetCommandTest, DecliningEveryCandidateLeavesTheFleetInPlace) {
  OrderFleetInvasion();
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0].heading, "Battle command");
  EXPECT_EQ(Questions()[0].text,
            "\"Sir, we are ready to deploy and attack the Tarsis system, which is currently held by the Federation. "
            "Would you like me to give the order?");
  EXPECT_EQ(SpaceObjects[kHome][kFleetObject][TSpaceObjectRecord::Active], 1);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::FleetInvasionTarget], 0);
  EXPECT_EQ(StarSystems[kNeighbour][TStarSystemRecord::InvasionActive], 0);
}

TEST_F(FleetCommandTest, AnOrderClosedUnansweredSendsNoFleet) {
  Screens().ShowPictureDialog = [](const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {};
  StoryChoice = 1;  // what an earlier question answered
  OrderFleetInvasion();
  EXPECT_EQ(SpaceObjects[kHome][kFleetObject][TSpaceObjectRecord::Active], 1);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::FleetInvasionTarget], 0);
  EXPECT_EQ(StarSystems[kNeighbour][TStarSystemRecord::InvasionActive], 0);
}

TEST_F(FleetCommandTest, AnOrderedInvasionStartsOnceAndASecondOrderIsRefused) {
  Answers() = {1};
  Screens().IsNavigationScreenShown = [] { return true; };
  Screens().ShowMessage8 = [](const std::string&, const std::string& topic, const std::string& topic2,
                              const std::string&) { Steps().push_back(topic + " " + topic2); };
  {
    ScriptedDraws draws{50, 10};  // the invasion's length, the news item's days
    OrderFleetInvasion();
  }
  // The fleet's object is the one the ship is at (its slot is the negative location).
  EXPECT_EQ(SpaceObjects[kHome][kFleetObject][TSpaceObjectRecord::Active], 0);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::FleetInvasionTarget], kNeighbour);
  const TDataRow& target = StarSystems[kNeighbour];
  EXPECT_EQ(target[TStarSystemRecord::InvasionActive], 1);
  EXPECT_EQ(target[TStarSystemRecord::InvasionAttacker], faOwnEmpire);
  EXPECT_EQ(target[TStarSystemRecord::InvasionLength], 250);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntInvasionBegun);
  EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], 30);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"icons", "War news!! Tarsis system under attack!"}));

  // Another hostile neighbour, the same window: the fleet has left already.
  MakeSystem(4, 2, "Vega");
  Wormhole(8, 4);
  Answers() = {1};
  OrderFleetInvasion();
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs().back().text, "Your fleet has already been ordered to invade another system.");
  EXPECT_EQ(StarSystems[4][TStarSystemRecord::InvasionActive], 0);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::FleetInvasionTarget], kNeighbour);
  EXPECT_EQ(CountNews(ntInvasionBegun), 1);
}

TEST_F(FleetCommandTest, AnInvasionOfTheFleetsOwnSystemKeepsItBusy) {
  StarSystems[kHome][TStarSystemRecord::InvasionActive] = 1;
  OrderFleetInvasion();
  EXPECT_EQ(Dialogs().back().text,
            "Your fleet is busy fighting off the invasion in this system. You cannot deploy it at this time.");
  EXPECT_NE(FleetReportText().find("We are currently fighting off the enemy invasion in this system."),
            std::string::npos);
  EXPECT_TRUE(Questions().empty());
}

TEST_F(FleetCommandTest, UpgradesCostFiveAndTenMillionAndStopAtTheBattleshipGroup) {
  Answers() = {1, 1, 1};
  UpgradeFleet();
  EXPECT_EQ(Credits(), 15'000'000);
  UpgradeFleet();
  EXPECT_EQ(Credits(), 5'000'000);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::OwnFleetSize], 3);
  EXPECT_EQ(Questions()[0].text,
            "\"Sir, you would like me to upgrade my command to a cruiser battlegroup for "
            "$5,000,000 credits?\"");
  EXPECT_EQ(Questions()[1].text,
            "\"Sir, you would like me to upgrade my command to a battleship battlegroup for "
            "$10,000,000 credits?\"");
  UpgradeFleet();  // refused before any question
  EXPECT_EQ(Questions().size(), 2u);
  EXPECT_EQ(Dialogs().back().text, "You cannot upgrade the fleet, because it is already a battleship group.");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"money", "money"}));

  StarSystems[kHome][TStarSystemRecord::OwnFleetSize] = 2;
  Player[TPlayerRecord::Credits] = 9'999'999;
  Answers() = {1};
  UpgradeFleet();
  EXPECT_EQ(Dialogs().back().text, "You do not have enough money.");
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::OwnFleetSize], 2);
  // Exactly the price is enough.
  Player[TPlayerRecord::Credits] = 10'000'000;
  Answers() = {1};
  UpgradeFleet();
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::OwnFleetSize], 3);
  StarSystems[kHome][TStarSystemRecord::OwnFleetSize] = 2;

  // A question closed without an answer upgrades nothing, whatever was answered before.
  Player[TPlayerRecord::Credits] = 20'000'000;
  Screens().ShowPictureDialog = [](const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {};
  StoryChoice = 1;
  UpgradeFleet();
  EXPECT_EQ(Credits(), 20'000'000);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::OwnFleetSize], 2);
  SetUp();

  // A fleet of no size (a damaged record) is upgraded and paid as a destroyer group.
  StarSystems[kHome][TStarSystemRecord::OwnFleetSize] = 0;
  Player[TPlayerRecord::Credits] = 20'000'000;
  Answers() = {1};
  UpgradeFleet();
  EXPECT_EQ(Credits(), 15'000'000);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::OwnFleetSize], 2);
}

TEST_F(FleetCommandTest, ClosingLetsADayPass) {
  CloseFleetCommand();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"day", "map 1"}));
  // A day that ends the game redraws no map; a game over already lets no day pass.
  Steps().clear();
  Rules().AdvanceDay = [] {
    Steps().push_back("day");
    GameEnded = true;
  };
  CloseFleetCommand();
  EXPECT_EQ(Steps(), std::vector<std::string>{"day"});
  CloseFleetCommand();
  EXPECT_EQ(Steps(), std::vector<std::string>{"day"});
  GameEnded = false;
}

// Every slot a wormhole to a hostile system: all ten are candidates, and the
// report names them all in slot order.
TEST_F(FleetCommandTest, TenHostileNeighboursAreAllCandidates) {
  const char* names[] = {"", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    MakeSystem(slot + 1, 2, names[slot]);
    Wormhole(slot, slot + 1);
  }
  const InvasionCandidates candidates = GetInvasionCandidates(kHome);
  ASSERT_EQ(candidates.count, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(candidates.systems[static_cast<std::size_t>(i)], i + 2) << i;
  ScriptedDraws opening{0};
  EXPECT_NE(FleetReportText().find("the neighboring systems (A, B, C, D, E, F, G, H, I, J) at any time."),
            std::string::npos);
}

// A ship not at an object slot (at a place of the system) sends the fleet
// without taking any object off the map.
TEST_F(FleetCommandTest, AnOrderFromAPlaceTakesNoObjectAway) {
  for (int location : {kAsteroids, 0, -(kSpaceObjectCount + 1)}) {
    SCOPED_TRACE(location);
    SetUp();
    PlayerShip[TShipRecord::Location] = location;
    Answers() = {1};
    ScriptedDraws draws{50, 10};
    OrderFleetInvasion();
    EXPECT_EQ(SpaceObjects[kHome][kFleetObject][TSpaceObjectRecord::Active], 1);
    EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::FleetInvasionTarget], kNeighbour);
  }
}

// The fleet leaves from whichever of the system's object slots it stands in.
TEST_F(FleetCommandTest, TheFleetLeavesFromTheFirstAndTheLastObjectSlot) {
  for (int slot : {1, kSpaceObjectCount}) {
    SCOPED_TRACE(slot);
    SetUp();
    SpaceObjects[kHome][kFleetObject] = TDataRow{};
    TDataRow& fleet = SpaceObjects[kHome][slot];
    fleet[TSpaceObjectRecord::Active] = 1;
    fleet[TSpaceObjectRecord::Kind] = sokOwnFleet;
    PlayerShip[TShipRecord::Location] = -slot;
    Answers() = {1};
    ScriptedDraws draws{50, 10};
    OrderFleetInvasion();
    EXPECT_EQ(fleet[TSpaceObjectRecord::Active], 0);
    EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::FleetInvasionTarget], kNeighbour);
  }
}

}  // namespace
