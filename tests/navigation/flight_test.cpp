#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight_fixture.h"
#include "navigation/flight.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

using namespace flight_test;
using galaxy_test::Record;

// Read as the program starts, before any test sets it.
const std::uint8_t closeAllowedAtStart = FlightCloseAllowed;

TEST(FlightStart, TheFlightScreenCannotBeClosedBeforeAFlightHasEnded) { EXPECT_EQ(closeAllowedAtStart, 0); }

TEST(FlightTicks, FormulasForLocationsSpaceObjectsAndWormholes) {
  struct Case {
    const char* what;
    TripFactors trip;
    int toLocation;
    int toSpaceObject;
  };
  // The worked example: 460 map units at speed 200 (a step of 25).
  const TripFactors example{.distance = 460, .engineSpeed = 200, .age = 21};
  auto with = [&](auto change) {
    TripFactors t = example;
    change(t);
    return t;
  };
  const Case cases[] = {
      {"example", example, 18, 18},
      {"10 crewmen and 10 officers", with([](TripFactors& t) { t.crewmen = t.officers = 10; }), 22, 22},
      {"and a character of 75", with([](TripFactors& t) { t.crewmen = t.officers = 10, t.age = 75; }), 32, 32},
      {"and towing", with([](TripFactors& t) { t.crewmen = t.officers = 10, t.age = 75, t.towing = true; }), 99, 128},
      {"under-crewed", with([](TripFactors& t) { t.pirates = 5, t.underCrewed = true; }), 54, 108},
      {"marines only", with([](TripFactors& t) { t.marines = 8; }), 14, 14},
      {"marines 70 percent", with([](TripFactors& t) { t.marines = 7, t.droids = 3; }), 14, 14},
      {"marines 69 percent", with([](TripFactors& t) { t.marines = 69, t.droids = 31; }), 18, 18},
      {"crewmen and officers 40 percent each", with([](TripFactors& t) { t.crewmen = t.officers = 4, t.droids = 2; }),
       22, 22},
      {"crewmen 39 percent", with([](TripFactors& t) { t.crewmen = 39, t.officers = 40, t.droids = 21; }), 18, 18},
      {"crewmen 80, officers 10 percent", with([](TripFactors& t) { t.crewmen = 8, t.officers = 1, t.droids = 1; }), 19,
       19},
      {"crewmen 80, officers 9 percent", with([](TripFactors& t) { t.crewmen = 80, t.officers = 9, t.droids = 11; }),
       18, 18},
      {"crewmen 89, officers 10 percent", with([](TripFactors& t) { t.crewmen = 89, t.officers = 10, t.droids = 1; }),
       19, 19},
      {"a character of 71", with([](TripFactors& t) { t.age = 71; }), 20, 20},
      {"9 crewmen to 1 officer", with([](TripFactors& t) { t.crewmen = 9, t.officers = 1; }), 20, 20},
      {"droids and pirates", with([](TripFactors& t) { t.droids = 3, t.pirates = 3; }), 18, 18},
      {"10 apart, fast engine", TripFactors{.distance = 10, .engineSpeed = 450, .age = 21}, 2, 2},
      {"no engine speed", TripFactors{.distance = 60, .engineSpeed = 0, .age = 21}, 60, 60},
      {"speed below 8", TripFactors{.distance = 60, .engineSpeed = 7, .age = 21}, 60, 60},
      {"standing still", TripFactors{.distance = 0, .engineSpeed = 200, .age = 21}, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocationFlightTicks(c.trip), c.toLocation) << c.what;
    EXPECT_EQ(SpaceObjectFlightTicks(c.trip), c.toSpaceObject) << c.what;
  }

  struct Jump {
    TripFactors trip;
    int days;
  };
  const Jump jumps[] = {
      {{.distance = 3, .engineSpeed = 200, .age = 21}, 12},
      {{.distance = 3, .engineSpeed = 200, .age = 75}, 22},
      {{.distance = 3, .engineSpeed = 200, .crewmen = 10, .officers = 10, .age = 21, .underCrewed = true}, 36},
      {{.distance = 3, .engineSpeed = 200, .marines = 10, .age = 21, .towing = true}, 12},  // no crew mix or tow
      {{.distance = 30, .engineSpeed = 200, .age = 21}, 99},
      {{.distance = 0, .engineSpeed = 200, .age = 21}, 2},
      {{.distance = 3, .engineSpeed = 0, .age = 21}, 99},
  };
  for (const Jump& j : jumps) EXPECT_EQ(WormholeJumpDays(j.trip), j.days) << j.trip.distance;
}

TEST(FlightTicks, TheCountShowsALeadingBlankBelowTen) {
  EXPECT_EQ(FlightCountText(9), " 9");
  EXPECT_EQ(FlightCountText(10), "10");
  EXPECT_EQ(FlightCountText(0), " 0");
}

TEST_F(FlightTest, AFlightPassesADayPerTickThenArrivesInOrder) {
  Player[TPlayerRecord::FlightEncounters] = 3;
  LocationPricesKnown[3] = 0;
  SystemPricesKnown[kSystem] = 0;
  // Each tick: the encounter roll, then the patrol scan; the arrival scan once.
  ScriptedDraws draws{3999, 3999, 3999, 3999, 199};
  ASSERT_TRUE(StartFlight(3, kSystem));

  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"fly", "show", "day", "day", "travel 0", "trade", "hide", "mission", "close"}));
  EXPECT_EQ(draws.Ranges(), (std::vector<int>{4000, 4000, 4000, 4000, 200}));
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 3);
  EXPECT_EQ(SelectedLocation, 3);
  EXPECT_EQ(LocationPricesKnown[3], 1);
  EXPECT_EQ(SystemPricesKnown[kSystem], 1);
  EXPECT_EQ(Player[TPlayerRecord::FlightEncounters], 0);
  EXPECT_EQ(FlightCloseAllowed, 1);
  EXPECT_EQ(Flight().countCaption, " 0");
  EXPECT_FALSE(Flight().timerEnabled);
  EXPECT_EQ(Flight().scenePicture, "Pirate_Shadowcat_scene.jpg");
}

// The arrival's steps after the mission check, each only while the flight
// goes on: a story step due at the destination, the towed ship brought into
// a friendly port, the space object opened. A step that loses the ship leaves
// the rest undone (the patrol scan's draw too).
TEST_F(FlightTest, TheArrivalsStepsEachWaitForTheFlightToGoOn) {
  enum Lost { kNotLost, kAtTheMissionCheck, kInTheStory };
  struct Case {
    const char* what;
    int destination, triggerLocation;
    Lost lost;
    std::vector<std::string> arrival;
    std::vector<std::string> dialogs;
    bool scanned;
  };
  const Case cases[] = {
      {"due here", 3, 3, kNotLost, {"hide", "mission", "story 7 4 2 3", "close"}, {"Keep towed ship?"}, true},
      {"due elsewhere", 3, 4, kNotLost, {"hide", "mission", "close"}, {"Keep towed ship?"}, true},
      {"the ship lost in the story", 3, 3, kInTheStory, {"hide", "mission", "story 7 4 2 3", "close"}, {}, false},
      {"the ship lost at the mission check", 3, 3, kAtTheMissionCheck, {"hide", "mission", "close"}, {}, false},
      {"a treasure, the ship lost", -2, 3, kAtTheMissionCheck, {"hide", "mission", "close"}, {}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    auto& due = StoryNumbers[7][4][2][3];
    due[TStoryStep::Trigger] = stArrival;
    due[TStoryStep::TriggerSystem] = kSystem;
    due[TStoryStep::TriggerLocation] = c.triggerLocation;
    StoryState[7][4][TStoryStateRecord::StoryLine] = 2;
    StoryState[7][4][TStoryStateRecord::NextStep] = 3;
    PlayerShip[TShipRecord::TowedShipType] = 1;
    auto& treasure = SpaceObjects[kSystem][2];
    treasure[TSpaceObjectRecord::Active] = 1;
    treasure[TSpaceObjectRecord::Kind] = sokTreasure;
    treasure[TSpaceObjectRecord::MapX] = 150;
    treasure[TSpaceObjectRecord::MapY] = 100;
    static Lost lost;
    lost = c.lost;
    Rules().CheckMissionProgress = [] {
      Steps().push_back("mission");
      if (lost == kAtTheMissionCheck) PlayerShip[TShipRecord::Alive] = 0;
    };
    Rules().PlayStoryStep = [](std::int32_t s, std::int32_t l, std::int32_t story, std::int32_t step) {
      Steps().push_back("story " + std::to_string(s) + " " + std::to_string(l) + " " + std::to_string(story) + " " +
                        std::to_string(step));
      if (lost == kInTheStory) PlayerShip[TShipRecord::Alive] = 0;
    };
    std::vector<int> script(16, 3999);  // the ticks of a tow: no encounter
    script.push_back(199);              // no patrol on arrival
    ScriptedDraws draws(script);
    ASSERT_TRUE(c.destination > 0 ? StartFlight(c.destination, kSystem)
                                  : StartFlightToSpaceObject(c.destination, kSystem))
        << c.what;
    const std::vector<std::string> arrival(Steps().end() - static_cast<std::ptrdiff_t>(c.arrival.size()),
                                           Steps().end());
    EXPECT_EQ(arrival, c.arrival) << c.what;
    std::vector<std::string> topics;
    for (const auto& dialog : galaxy_test::Record().dialogs) topics.push_back(dialog.topic);
    EXPECT_EQ(topics, c.dialogs) << c.what;
    EXPECT_EQ(draws.Ranges().back(), c.scanned ? 200 : 4000) << c.what;  // the patrol scan's, or a tick's
    EXPECT_EQ(treasure[TSpaceObjectRecord::Active], 1) << c.what;
  }
}

// A wanted player's crew may leave on arrival at a planet of the faction
// that wants them, after the mission check and before the patrol scan; not
// once the ship is lost.
TEST_F(FlightTest, AWantedPlayersCrewMayMutinyOnArrivalWhileTheFlightGoesOn) {
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "the ship lost at the mission check" : "arrived");
    SetUp();
    FactionRelations[faCoalition][TFactionRecord::CriminalDays] = 30;
    PlayerShip[TShipRecord::Crewmen] = 8;
    static bool loseShip;
    loseShip = lost;
    Rules().CheckMissionProgress = [] {
      Steps().push_back("mission");
      if (loseShip) PlayerShip[TShipRecord::Alive] = 0;
    };
    // Four quiet ticks; the mutiny's draw of 100 (no officers), the crewmen's loss
    // of 3 and the empty officers and marines; then no patrol on arrival.
    ScriptedDraws draws{3999, 3999, 3999, 3999, 5, 3, 0, 0, 199};
    ASSERT_TRUE(StartFlight(3, kSystem));
    std::vector<std::string> topics;
    for (const auto& dialog : galaxy_test::Record().dialogs) topics.push_back(dialog.topic);
    if (lost) {
      EXPECT_TRUE(topics.empty());
      EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 8);
      EXPECT_EQ(draws.Ranges(), (std::vector<int>{4000, 4000, 4000, 4000}));
    } else {
      EXPECT_EQ(topics, std::vector<std::string>{"Mutiny!"});
      EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 5);
      EXPECT_EQ(draws.Ranges(), (std::vector<int>{4000, 4000, 4000, 4000, 100, 8, 0, 0, 200}));
    }
  }
}

// Crewmen, officers and pirates count toward the ship's least crew (6 on a
// corvette); marines and droids do not.
TEST_F(FlightTest, AShipIsUnderCrewedBelowItsLeastCrew) {
  struct Case {
    int crewmen, officers, pirates, marines, droids;
    bool under;
  };
  const Case cases[] = {
      {6, 0, 0, 0, 0, false}, {5, 0, 0, 9, 9, true}, {0, 6, 0, 0, 0, false}, {0, 0, 6, 0, 0, false},
      {3, 2, 1, 0, 0, false}, {3, 2, 0, 0, 0, true}, {0, 2, 3, 0, 0, true},  {1, 2, 3, 0, 0, false},
  };
  for (const Case& c : cases) {
    PlayerShip[TShipRecord::Crewmen] = c.crewmen;
    PlayerShip[TShipRecord::Officers] = c.officers;
    PlayerShip[TShipRecord::Pirates] = c.pirates;
    PlayerShip[TShipRecord::Marines] = c.marines;
    PlayerShip[TShipRecord::Droids] = c.droids;
    EXPECT_EQ(ShipUnderCrewed(), c.under) << c.crewmen << "/" << c.officers << "/" << c.pirates;
  }
}

// A flight set off while the flight screen is already shown (a jump begun
// from it) is counted by that screen: it is brought up to date, not shown again.
TEST_F(FlightTest, AFlightStartedWhileTheFlightScreenIsShownIsCountedThere) {
  Screens().UpdateFlightScreen = [] { Steps().push_back("update"); };
  Record().flightShown = true;
  ASSERT_TRUE(StartFlight(3, kSystem));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"fly", "update"}));
  EXPECT_TRUE(Flight().timerEnabled);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);  // not there yet
}

TEST_F(FlightTest, AFlightToASpaceObjectOpensItAndLeavesLocationPricesAlone) {
  SpaceObjects[kSystem][2][TSpaceObjectRecord::Active] = 1;
  SpaceObjects[kSystem][2][TSpaceObjectRecord::Kind] = sokTreasure;
  SpaceObjects[kSystem][2][TSpaceObjectRecord::MapX] = 100;
  SpaceObjects[kSystem][2][TSpaceObjectRecord::MapY] = 150;
  LocationPricesKnown.fill(0);
  ASSERT_TRUE(StartFlightToSpaceObject(-2, kSystem));
  EXPECT_EQ(PlayerShip[TShipRecord::Location], -2);
  for (int slot = 1; slot <= kSlotCount; ++slot) EXPECT_EQ(LocationPricesKnown[slot], 0) << slot;
  EXPECT_EQ(SpaceObjects[kSystem][2][TSpaceObjectRecord::Active], 0);  // the treasure was raised
  EXPECT_EQ(Steps().back(), "close");
}

TEST_F(FlightTest, TheEarlyTutorialRefusesFlightsToLocationsOnly) {
  TutorialActive = 1;
  TutorialStep = 3;
  SpaceObjects[kSystem][1][TSpaceObjectRecord::MapX] = 110;
  EXPECT_FALSE(StartFlight(3, kSystem));
  ASSERT_EQ(Record().dialogs.size(), 1u);
  EXPECT_EQ(Record().dialogs[0].topic, "Tutorial");
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
  EXPECT_TRUE(StartFlightToSpaceObject(-1, kSystem));
  EXPECT_EQ(PlayerShip[TShipRecord::Location], -1);
  TutorialActive = 0;
  TutorialStep = 0;
}

TEST_F(FlightTest, AnUnderCrewedShipFliesOnlyWhenThePlayerSaysYes) {
  PlayerShip[TShipRecord::Crewmen] = 0;
  PlayerShip[TShipRecord::Pirates] = 5;
  PlayerShip[TShipRecord::Marines] = 10;  // marines do not count
  Record().answer4 = 2;
  EXPECT_FALSE(StartFlight(3, kSystem));
  ASSERT_EQ(Record().dialogs.size(), 1u);
  EXPECT_EQ(Record().dialogs[0].topic, "Not enough crew!");
  EXPECT_EQ(Record().dialogs[0].text,
            "You need a crew of at least 6 crewmen, officers or pirates to fly this ship. Space Marines and droids "
            "do not count! Do you still wish to fly? (Travel time would be greatly increased)");
  EXPECT_TRUE(Steps().empty());

  // A question closed without an answer is no yes, whatever an earlier question was answered.
  const auto answering = Screens().ShowMessage4;
  YesNoQuestionResult = daYes;
  Screens().ShowMessage4 = [](const std::string&, const std::string&) {};
  EXPECT_FALSE(StartFlight(3, kSystem));
  EXPECT_TRUE(Steps().empty());
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
  Screens().ShowMessage4 = answering;

  Record().answer4 = 1;
  ASSERT_TRUE(StartFlight(3, kSystem));
  int days = 0;
  for (const std::string& step : Steps()) days += step == "day";
  EXPECT_EQ(days, 2 * 3);  // pirates 5 of 15 and marines 10 of 15: no crew mix, tripled
}

TEST_F(FlightTest, UnknownPlacesAreRefusedWithoutChange) {
  EXPECT_FALSE(StartFlight(0, kSystem));
  EXPECT_FALSE(StartFlight(11, kSystem));
  EXPECT_FALSE(StartFlight(3, 25));
  EXPECT_FALSE(StartFlightToSpaceObject(-5, kSystem));
  EXPECT_FALSE(StartFlightToSpaceObject(2, kSystem));
  EXPECT_TRUE(Steps().empty());
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
}

// A ship lost on the way ends the flight where it was: nothing of the arrival
// happens, and the screen is closed once.
TEST_F(FlightTest, AShipDestroyedInFlightEndsTheFlightWithoutArriving) {
  Place(3, lkIndustrial, 300, 100);  // eight days
  DayEvent() = [] { PlayerShip[TShipRecord::Alive] = 0; };
  ASSERT_TRUE(StartFlight(3, kSystem));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"fly", "show", "day", "close"}));
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
  EXPECT_EQ(FlightCloseAllowed, 1);
  EXPECT_EQ(Flight().ticksLeft, 0);

  // A new chance given in the middle of a flight stops it; a second stop does nothing.
  PlayerShip[TShipRecord::Alive] = 1;
  Steps().clear();
  DayEvent() = [] {
    StopFlight();
    StopFlight();
  };
  ASSERT_TRUE(StartFlight(3, kSystem));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"fly", "show", "day", "close"}));
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
  FlightTick();  // a stray tick after the end
  EXPECT_EQ(Steps().size(), 4u);
}

TEST_F(FlightTest, AWormholeJumpCountsItsDaysAndKeepsTheEncounterCount) {
  Player[TPlayerRecord::FlightEncounters] = 1;
  SelectedLocation = 3;
  RadarContacts[1][TRadarContact::Active] = 1;
  Flight().countCaption = "old";
  int days = 0;
  Rules().AdvanceDay = [] {
    Steps().push_back("day");
    if (Flight().countCaption == "old") Steps().push_back("caption kept");
  };
  StartWormholeJump(1);  // 100 div 25
  for (const std::string& step : Steps()) days += step == "day";
  EXPECT_EQ(days, 4);
  EXPECT_EQ(Steps()[0], "fly");
  EXPECT_EQ(Steps()[3], "caption kept");  // the count shows from the first tick on
  EXPECT_EQ(Player[TPlayerRecord::FlightEncounters], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 3);
  EXPECT_EQ(RadarContacts[1][TRadarContact::Active], 0);
}

}  // namespace

namespace {

using namespace flight_test;

TEST_F(FlightTest, TheTutorialTourMovesOnAtItsTargets) {
  struct Case {
    int system;
    int step;
    int slot;
    std::vector<std::string> hooks;
  };
  const Case cases[] = {
      {1, 6, 3, {"leave 6", "enter 7"}},
      {12, 6, 7, {"leave 6", "enter 7"}},
      {13, 6, 6, {"leave 6", "enter 7"}},
      {1, 6, 4, {}},
      {kSystem, 6, 3, {}},
      {1, 12, 1, {"leave 12"}},
      {1, 20, 1, {"leave 20"}},
      {1, 12, 3, {}},
  };
  Screens().TutorialLeaveStep = [](std::int32_t step) { Steps().push_back("leave " + std::to_string(step)); };
  Screens().TutorialEnterStep = [](std::int32_t step) { Steps().push_back("enter " + std::to_string(step)); };
  Rules().AdvanceDay = [] {};
  Screens().HideFlightScreen = Screens().UpdateTradePanel = Screens().PlayFlySound = [] {};
  Screens().CloseFlightScreen = [] { Record().flightShown = false; };
  Screens().ShowFlightScreen = [] {
    Record().flightShown = true;
    // A flight that never lands fails the test instead of hanging it.
    for (int tick = 0; Record().flightShown && Flight().timerEnabled; ++tick) {
      if (tick == 100000) {
        ADD_FAILURE() << "the flight never ends";
        break;
      }
      FlightTick();
    }
    Record().flightShown = false;
  };
  Screens().UpdateTravelScreen = nullptr;
  Rules().CheckMissionProgress = nullptr;
  TutorialActive = 1;
  for (const Case& c : cases) {
    Steps().clear();
    MakeSystem(c.system, faCoalition, 3, "Tour");
    MakeLocation(c.system, 2, lkAgricultural, faCoalition);
    MakeLocation(c.system, c.slot, lkAgricultural, faCoalition);
    PlayerShip[TShipRecord::System] = c.system;
    PlayerShip[TShipRecord::Location] = 2;
    TutorialStep = c.step;
    ASSERT_TRUE(StartFlight(c.slot, c.system));
    EXPECT_EQ(Steps(), c.hooks) << c.system << "/" << c.step << "/" << c.slot;
  }
  // With the tutorial off, a step left standing moves nothing on arrival.
  TutorialActive = 0;
  for (const Case& c : cases) {
    Steps().clear();
    PlayerShip[TShipRecord::System] = c.system;
    PlayerShip[TShipRecord::Location] = 2;
    TutorialStep = c.step;
    ASSERT_TRUE(StartFlight(c.slot, c.system));
    EXPECT_TRUE(Steps().empty()) << "tutorial off: " << c.system << "/" << c.step << "/" << c.slot;
  }
  TutorialStep = 0;
}

}  // namespace
