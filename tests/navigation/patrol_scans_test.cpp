#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flight_fixture.h"
#include "navigation/encounters.h"
#include "navigation/patrol_scans.h"
#include "state/ability_tables.h"
#include "state/cargo_hold.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/ship_types.h"

namespace {

using namespace flight_test;
using galaxy_test::Record;

constexpr int kCorsair = 15;  // hidden cargo bay
constexpr int kHideoutSlot = 7;

class PatrolScanTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    CargoHold[14] = 5;  // tobacco
    MakeLocation(kSystem, kHideoutSlot, lkPirateHideout, faPirates);
    Locations[kSystem][kHideoutSlot][TLocationRecord::Visible] = 0;
  }
  static std::vector<std::string> Topics() {
    std::vector<std::string> topics;
    for (const auto& d : Record().dialogs) topics.push_back(d.topic);
    return topics;
  }
  static std::int32_t& CriminalDays(int faction) { return FactionRelations[faction][TFactionRecord::CriminalDays]; }
};

TEST_F(PatrolScanTest, ScanChanceFollowsTheCleanRecordAndTheHiddenBay) {
  struct Case {
    bool cleanRecord;
    int shipType;
    int chance;
  };
  const Case cases[] = {{false, kShadowcat, 40}, {false, kCorsair, 30}, {true, kShadowcat, 20}, {true, kCorsair, 15}};
  for (const Case& c : cases) {
    Perks[pkCleanRecord] = c.cleanRecord ? 1 : 0;
    PlayerShip[TShipRecord::ShipType] = c.shipType;
    EXPECT_EQ(PatrolScanChance(), c.chance) << c.cleanRecord << "/" << c.shipType;
  }
}

TEST_F(PatrolScanTest, ADetectionInFlightFlagsThePlayerRevealsTheHideoutAndBringsThePolice) {
  CriminalDays(faCoalition) = -20;
  // The scan's draw (a chance of 40 reaches 40), the flag's 60 + 7 days, the
  // police warship (its class as the ship's, the first of the Coalition's),
  // and its level 2.
  ScriptedDraws draws{40, 7, 50, 0, 2};
  InFlightPatrolScan();
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(draws.Ranges().front(), 4000);
  EXPECT_EQ(draws.Ranges().back(), 3);
  EXPECT_EQ(CriminalDays(faCoalition), 67);
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Contraband detected!", "Pirate hideout"}));
  ASSERT_EQ(Record().dialogs.size(), 2u);
  EXPECT_EQ(Record().dialogs[1].picture, "GeneralMissionPic.jpg");
  EXPECT_EQ(Player[TPlayerRecord::HideoutHintGiven], 1);
  EXPECT_EQ(Locations[kSystem][kHideoutSlot][TLocationRecord::Visible], 1);
  EXPECT_EQ(Locations[kSystem][kHideoutSlot][TLocationRecord::HideoutRevealed], 1);

  ASSERT_EQ(Fights().size(), 1u);
  const ShipFightRequest& police = Fights()[0];
  EXPECT_EQ(police.faction, faCoalition);
  EXPECT_EQ(GetShipProperty(police.shipType, spRole), 1);
  EXPECT_EQ(police.expertise, 2);
  EXPECT_EQ(police.level, 2);
  EXPECT_EQ(police.enemySlot12Ability, abTractorBeam);
  EXPECT_EQ(police.alertTopic, "Hostile encounter!");
  EXPECT_EQ(police.alertShipName, "Coalition " + GetShipName(police.shipType));
  EXPECT_EQ(Record().sounds, std::vector<std::string>{"encounter"});

  // The hint is given once a game; an arrival detection never gives it.
  Record().dialogs.clear();
  Player[TPlayerRecord::HideoutHintGiven] = 0;
  ScriptedDraws arrival{40, 0};
  ArrivalPatrolScan();
  EXPECT_EQ(arrival.Ranges().front(), 200);
  EXPECT_EQ(Topics(), std::vector<std::string>{"Contraband detected!"});
  EXPECT_EQ(CriminalDays(faCoalition), 127);
  EXPECT_EQ(Fights().size(), 2u);
}

TEST_F(PatrolScanTest, NoScanWithoutContrabandAwayFromPlanetsOrAtHome) {
  struct Case {
    const char* what;
    void (*arrange)();
  };
  const Case cases[] = {
      {"draw above the chance", [] {}},
      {"clean hold", [] { CargoHold[14] = 0; }},
      {"legal goods only", [] { CargoHold[14] = 0, CargoHold[12] = 9; }},
      {"at a space object", [] { PlayerShip[TShipRecord::Location] = -1; }},
      {"at a pirate hideout", [] { PlayerShip[TShipRecord::Location] = kHideoutSlot; }},
      {"the player's own empire", [] { Locations[kSystem][2][TLocationRecord::Owner] = faOwnEmpire; }},
      {"ship destroyed", [] { PlayerShip[TShipRecord::Alive] = 0; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arrange();
    ScriptedDraws draws{std::string(c.what) == "draw above the chance" ? 41 : 0};
    InFlightPatrolScan();
    EXPECT_TRUE(Record().dialogs.empty()) << c.what;
    EXPECT_TRUE(Fights().empty()) << c.what;
    EXPECT_EQ(CriminalDays(faCoalition), 0) << c.what;
    EXPECT_EQ(draws.Ranges(), std::vector<int>{4000}) << c.what;  // drawn on every tick all the same
  }
  // A wormhole is scanned like a planet.
  SetUp();
  MakeWormhole(kSystem, 4, 6, faCoalition);
  PlayerShip[TShipRecord::Location] = 4;
  ScriptedDraws draws{0, 0};
  InFlightPatrolScan();
  EXPECT_EQ(Fights().size(), 1u);
}

TEST_F(PatrolScanTest, ThePoliceWarshipFallsBackToARealWarship) {
  // The pirates fly no battleship: every draw that keeps class 5 gives no type.
  ScriptedDraws draws(std::vector<int>(1001, 50));
  EXPECT_EQ(PickWarship(skOrdinary, kSystem, 5, faPirates), 15);  // their nearest warship, a Corsair
  EXPECT_EQ(draws.Remaining(), 0u);
}

// The stand-in is a warship of the class asked where the power flies one,
// else of the nearest class that has one.
TEST_F(PatrolScanTest, AStandInIsAWarshipOfTheClassAskedOrTheNearest) {
  for (const std::int32_t faction : {faFederation, faOuterRim, faCoalition, faSyndicate, faPirates, faOwnEmpire})
    for (std::int32_t size = 1; size <= 5; ++size) {
      SCOPED_TRACE(testing::Message() << "faction " << faction << ", class " << size);
      const std::int32_t type = StandInWarship(size, faction);
      EXPECT_EQ(GetShipProperty(type, spRole), 1);
      const bool noBattleship = size == 5 && (faction == faPirates || faction == faOwnEmpire);
      EXPECT_EQ(GetShipClass(type), noBattleship ? 4 : size);
    }
}

class MutinyTest : public PatrolScanTest {
 protected:
  void SetUp() override {
    PatrolScanTest::SetUp();
    CriminalDays(faCoalition) = 30;
    PlayerShip[TShipRecord::Crewmen] = 10;
    PlayerShip[TShipRecord::Officers] = 4;
    PlayerShip[TShipRecord::Marines] = 3;
  }
};

TEST_F(MutinyTest, ACrewServingAWantedCriminalMayLeave) {
  // With officers aboard the roll is out of 40; then each kind loses Random(its number).
  ScriptedDraws draws{5, 3, 1, 2};
  ArrivalMutinyRoll();
  EXPECT_EQ(draws.Ranges(), (std::vector<int>{40, 10, 4, 3}));
  EXPECT_EQ(Topics(), std::vector<std::string>{"Mutiny!"});
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 7);
  EXPECT_EQ(PlayerShip[TShipRecord::Officers], 3);
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 1);
}

TEST_F(MutinyTest, NoMutinyAboveTheChanceForPiratesAndDroidsOrWhenNotWanted) {
  {
    PlayerShip[TShipRecord::Officers] = 0;
    ScriptedDraws draws{6};
    ArrivalMutinyRoll();
    EXPECT_EQ(draws.Ranges(), std::vector<int>{100});
  }
  {
    PlayerShip[TShipRecord::Crewmen] = PlayerShip[TShipRecord::Marines] = 0;
    PlayerShip[TShipRecord::Pirates] = PlayerShip[TShipRecord::Droids] = 8;
    ScriptedDraws draws{};
    ArrivalMutinyRoll();
    EXPECT_TRUE(draws.Ranges().empty());
  }
  {
    PlayerShip[TShipRecord::Crewmen] = 10;
    CriminalDays(faCoalition) = 0;
    ScriptedDraws draws{};
    ArrivalMutinyRoll();
    EXPECT_TRUE(draws.Ranges().empty());
  }
  EXPECT_TRUE(Record().dialogs.empty());
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 10);
}

class TowedShipTest : public PatrolScanTest {
 protected:
  void SetUp() override {
    PatrolScanTest::SetUp();
    CargoHold[14] = 0;
    PlayerShip[TShipRecord::ShipType] = 9;  // a destroyer, towing a corvette
    PlayerShip[TShipRecord::TowedShipType] = kShadowcat;
    PlayerShip[TShipRecord::TowedShipFaction] = faSyndicate;
    Player[TPlayerRecord::Credits] = 1000;
  }
};

TEST_F(TowedShipTest, SellingPaysAFifthOfThePrice) {
  Record().answer2 = 1;
  TowedShipArrival();
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Keep towed ship?", "Enemy ship sold!"}));
  ASSERT_EQ(Record().dialogs.size(), 2u);
  EXPECT_EQ(Record().dialogs[0].text,
            "You tow the captured ship to the space port. If you decide to SELL the captured ship you get $ 25,000. "
            "On the other hand if you decide to keep it, you lose your old ship to pay for the repairs and bribes.");
  EXPECT_EQ(Record().dialogs[0].topic2, "Sell it/Keep it");
  EXPECT_EQ(Record().dialogs[0].picture, "Syndicate_Shadowcat_scene.jpg");
  EXPECT_EQ(Record().dialogs[1].text, "You sell the enemy ship for $ 25,000. Good deal!");
  EXPECT_EQ(Record().sounds, std::vector<std::string>{"reward"});
  EXPECT_EQ(Player[TPlayerRecord::Credits], 26000);
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipType], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], 9);
}

TEST_F(TowedShipTest, AHideoutOrAWantedPlanetOnlyReminds) {
  PlayerShip[TShipRecord::Location] = kHideoutSlot;
  Locations[kSystem][kHideoutSlot][TLocationRecord::Visible] = 1;
  TowedShipArrival();
  PlayerShip[TShipRecord::Location] = 2;
  CriminalDays(faCoalition) = 5;
  TowedShipArrival();
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Towing...", "Careful!"}));
  ASSERT_EQ(Record().dialogs.size(), 2u);
  EXPECT_EQ(Record().dialogs[0].text,
            "You are still towing the captured Shadowcat class ship. Unfortunately the pirate outpost does not have "
            "a starport capable of repairs.");
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipType], kShadowcat);
}

TEST_F(TowedShipTest, KeepingItReplacesTheShipAndSendsTheExtraCrewAway) {
  Record().answer2 = 2;
  // The first offers, fitted to a ship whose old models are gone by then.
  Rules().FitDefaultEquipment = [] {
    if (PlayerShip[TShipRecord::GunModel] == 0) PlayerShip[TShipRecord::EngineModel] = 1;
  };
  Rules().RefreshMissionOffers = [] { Steps().push_back("offers"); };
  PlayerShip[TShipRecord::GunModel] = 4;
  PlayerShip[TShipRecord::CargoSystemModel] = 3;
  MissionOffers[kSystem][4][TMissionRecord::Active] = 1;
  // The corvette's room is 16: 21 aboard, so 3 crewmen and then 2 pirates go.
  PlayerShip[TShipRecord::Crewmen] = 3;
  PlayerShip[TShipRecord::Marines] = 4;
  PlayerShip[TShipRecord::Pirates] = 14;
  CargoHold[1] = 400;  // the destroyer's hold was full

  TowedShipArrival();
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Keep towed ship?", "Crew members leave!"}));
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], kShadowcat);
  EXPECT_EQ(PlayerShip[TShipRecord::Faction], faSyndicate);
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipType], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(kShadowcat));
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::EngineModel], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::CargoSystemModel], 0);
  EXPECT_EQ(MissionOffers[kSystem][4][TMissionRecord::Active], 0);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"trade", "offers"}));  // the hold's new size shown
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 4);
  EXPECT_EQ(PlayerShip[TShipRecord::Pirates], 12);
  // The hold keeps what no longer fits; it has no room left, never less.
  EXPECT_EQ(CargoHold[1], 400);
  EXPECT_LT(PlayerShip[TShipRecord::CargoCapacity], 400);
  EXPECT_EQ(FreeCargoSpace(), 0);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1000);
}

// A crew far over the new ship's room (droids found in boardings come aboard
// whatever the room) loses a thousand at once, crewmen first; the rest stay.
TEST_F(TowedShipTest, KeepingItSendsAtMostAThousandAwayAtOnce) {
  Record().answer2 = 2;
  PlayerShip[TShipRecord::Crewmen] = 10;
  PlayerShip[TShipRecord::Droids] = 1'506;  // 1,516 aboard, 16 fit
  TowedShipArrival();
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], kShadowcat);
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 516);
}

// A police fight lost on arrival ends the flight there.
TEST_F(PatrolScanTest, ALostPoliceFightOnArrivalSkipsTheRestOfTheArrival) {
  PlayerShip[TShipRecord::TowedShipType] = kShadowcat;
  Rules().RunShipFight = [](const ShipFightRequest&) {
    Steps().push_back("fight");
    PlayerShip[TShipRecord::Alive] = 0;
  };
  // Eight days in tow with nothing met or found, then the arrival scan finds the tobacco.
  std::vector<int> misses(16, 3999);
  misses.insert(misses.end(), {0, 0});
  ScriptedDraws draws(misses);
  ASSERT_TRUE(StartFlight(3, kSystem));
  EXPECT_EQ(Steps().back(), "close");
  EXPECT_EQ(std::count(Steps().begin(), Steps().end(), "fight"), 1);
  EXPECT_EQ(Topics(), std::vector<std::string>{"Contraband detected!"});  // no towing question
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipType], kShadowcat);
}

}  // namespace
