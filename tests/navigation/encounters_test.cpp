#include <gtest/gtest.h>

#include <vector>

#include "galaxy_sim_fixture.h"
#include "navigation/encounters.h"
#include "state/ability_tables.h"
#include "state/random.h"
#include "state/ship_types.h"

namespace {

using namespace galaxy_test;

// The ship is a Starwolf fighter (class 1) in Brak, an ordinary system of the Coalition.
class EncounterTest : public GalaxySimTest {
 protected:
  void SetUp() override {
    GalaxySimTest::SetUp();
    MakeSystem(5, faCoalition, 3, "Brak");
    PlayerShip[TShipRecord::System] = 5;
    PlayerShip[TShipRecord::ShipType] = 1;
  }
  static int ActiveContacts() {
    int n = 0;
    for (int c = 1; c <= kRadarContactCount; ++c) n += RadarContacts[c][TRadarContact::Active] > 0;
    return n;
  }
};

TEST_F(EncounterTest, HostileFactionsFollowTheTableOfSystemKinds) {
  SetWar(faFederation, faCoalition, 1);
  struct Case {
    int kind;
    int draw;
    int faction;
  };
  const Case cases[] = {{skSecure, 20, 0},   {skSecure, 21, 1},   {skSecure, 70, 1},   {skSecure, 71, 3},
                        {skOrdinary, 30, 0}, {skOrdinary, 31, 1}, {skOrdinary, 60, 1}, {skOrdinary, 61, 3},
                        {skWarZone, 20, 0},  {skWarZone, 21, 1},  {skWarZone, 40, 1},  {skWarZone, 41, 3},
                        {4, 99, 0}};
  for (const Case& c : cases) {
    ScriptedDraws script{c.draw, 3};  // the enemy draw of PickEnemyFaction, when made
    EXPECT_EQ(PickHostileFaction(c.kind, faFederation), c.faction) << c.kind << "/" << c.draw;
  }
  ScriptedDraws peace{99};
  EXPECT_EQ(PickHostileFaction(skOrdinary, faSyndicate), faSyndicate);  // no enemy: the owner
}

TEST_F(EncounterTest, PickEnemyFactionRedrawsUntilAnEnemyComesUp) {
  EXPECT_EQ(PickEnemyFaction(faFederation), 0);
  SetWar(faFederation, faSyndicate, 1);
  ScriptedDraws script{1, 0, 2, 4};
  EXPECT_EQ(PickEnemyFaction(faFederation), faSyndicate);
  EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(EncounterTest, FactionAvailabilityCodes) {
  struct Case {
    int code;
    std::vector<int> factions;
  };
  const Case cases[] = {{-4, {4}},          {-1, {1}},       {0, {0, 1, 2, 3, 4}}, {1, {0, 1, 2, 3, 4}},
                        {2, {2, 3, 4}},     {3, {0, 2, 3}},  {4, {1, 2, 3, 4}},    {5, {0, 3, 4}},
                        {6, {0, 2, 4}},     {7, {0, 2, 3, 4}}, {8, {0}},           {9, {}}};
  for (const Case& c : cases) {
    std::vector<int> admitted;
    for (int f = 0; f <= 4; ++f)
      if (ShipTypeAdmitsFaction(c.code, f)) admitted.push_back(f);
    EXPECT_EQ(admitted, c.factions) << "code " << c.code;
  }
}

TEST_F(EncounterTest, ShipTypesAreDrawnAroundTheGivenClassAmongTheFactionsTypes) {
  // Brak is not the player's: kind 2 gives one class down below 21, the same to 70, one up above.
  struct Case {
    int draw;
    int sizeClass;
    int forceBigger;
    int expectedClass;
  };
  const Case cases[] = {{20, 2, 0, 1}, {21, 2, 0, 2}, {70, 2, 0, 2}, {71, 2, 0, 3},
                        {0, 1, 0, 1},  {99, 5, 0, 5}, {0, 2, 1, 3}};
  for (const Case& c : cases) {
    ScriptedDraws script{c.draw, 0};
    const int type = PickShipType(skOrdinary, 5, c.sizeClass, faSyndicate, c.forceBigger);
    EXPECT_EQ(GetShipClass(type), c.expectedClass) << "draw " << c.draw;
  }
  // The pirates' fighters are the Starwolf, the Stargun and the Black widow.
  ScriptedDraws pirates{50, 2};
  EXPECT_EQ(PickShipType(skOrdinary, 5, 1, faPirates, 0), 24);
  EXPECT_EQ(pirates.Ranges(), (std::vector<int>{100, 3}));
  // The player's empire flies them too; the special units never turn up.
  ScriptedDraws empire{50, 0};
  EXPECT_EQ(PickShipType(skOrdinary, 5, 1, faOwnEmpire, 0), 1);
  for (int i = 0; i < 200; ++i) {
    const int type = PickShipType(skWarZone, 5, 5, faSyndicate, 1);
    EXPECT_TRUE(type == 16 || type == 18 || type == 19) << type;
  }
}

TEST_F(EncounterTest, MissionRewardsScaleWithTheShipsClass) {
  PlayerShip[TShipRecord::ShipType] = market_test::kCorvette;
  {
    ScriptedDraws script{0, 29999};
    EXPECT_EQ(RollMissionReward(3), 60000);
    EXPECT_EQ(RollMissionReward(3), 119998);
  }
  PlayerShip[TShipRecord::ShipType] = 16;  // class 5: five times more again
  ScriptedDraws script{0};
  EXPECT_EQ(RollMissionReward(1), 250000);
}

TEST_F(EncounterTest, ACleanCivilianMeetsAPirateBelowSevenInFourThousand) {
  Player[TPlayerRecord::LastEncounterFaction] = faFederation;
  {
    ScriptedDraws script{7};
    EXPECT_EQ(RollHostileEncounter().shipType, 0);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{4000}));
  }
  // Hit; the owner's ship turns pirate for a civilian; class 1 kept; Black widow; level 1.
  ScriptedDraws script{6, 50, 30, 2, 1};
  const HostileOpponent opponent = RollHostileEncounter();
  EXPECT_EQ(script.Ranges(), (std::vector<int>{4000, 100, 100, 3, 3}));
  EXPECT_EQ(opponent.shipType, 24);
  EXPECT_EQ(opponent.faction, faPirates);
  EXPECT_EQ(opponent.level, 1);
  EXPECT_EQ(Player[TPlayerRecord::LastEncounterShipType], 24);
  EXPECT_EQ(Player[TPlayerRecord::LastEncounterFaction], faPirates);
}

// LastEncounterFaction starts at 0, the pirates. A player who can meet
// pirates only (a clean civilian, or a member at peace with everyone) meets
// them again once all 101 faction draws gave the faction met last; a player
// who can meet another faction still never meets the same one twice running.
TEST_F(EncounterTest, TheLastFactionIsRefusedOnlyWhileAnotherCanComeUp) {
  struct Case {
    const char* who;
    int faction;
    bool atWarWithOwner;
    int lastFaction;
    std::vector<int> factionDraws;  // PickHostileFaction's Random(100), in order
    int met;
  };
  const std::vector<int> owners(101, 50);  // every draw the owner's ship
  std::vector<int> pirateThenOwner = {10, 50};
  const Case cases[] = {
      {"fresh civilian", 0, false, faPirates, owners, faPirates},
      {"member at peace with all", faFederation, false, faPirates, owners, faPirates},
      {"member at war with the owner", faFederation, true, faPirates, pirateThenOwner, faCoalition},
      {"member at war, owner met last", faFederation, true, faCoalition, {50, 10}, faPirates},
  };
  for (const Case& c : cases) {
    Player[TPlayerRecord::Faction] = c.faction;
    SetWar(faFederation, faCoalition, c.atWarWithOwner ? 1 : 0);
    Player[TPlayerRecord::LastEncounterFaction] = c.lastFaction;
    Player[TPlayerRecord::LastEncounterShipType] = 0;
    std::vector<int> draws = {4};  // the hit (7 in 4,000 for the civilian)
    draws.insert(draws.end(), c.factionDraws.begin(), c.factionDraws.end());
    draws.insert(draws.end(), {30, 0, 1});  // class kept, first candidate, level
    ScriptedDraws script(draws);
    const HostileOpponent opponent = RollHostileEncounter();
    EXPECT_NE(opponent.shipType, 0) << c.who;
    EXPECT_EQ(opponent.faction, c.met) << c.who;
    EXPECT_EQ(Player[TPlayerRecord::LastEncounterFaction], c.met) << c.who;
    EXPECT_EQ(script.Remaining(), 0u) << c.who;
  }
}

TEST_F(EncounterTest, ACleanCivilianMeetsPiratesOverALongFlight) {
  Player[TPlayerRecord::Faction] = 0;
  RandSeed(16);
  int met = 0;
  for (int tick = 0; tick < 40000; ++tick) met += RollHostileEncounter().shipType != 0;
  // About 7 hits in 4,000 ticks, each a pirate (a fresh type every time).
  EXPECT_GT(met, 30);
  EXPECT_EQ(Player[TPlayerRecord::LastEncounterFaction], faPirates);
}

TEST_F(EncounterTest, TheRollRangeDependsOnShipClassAndMission) {
  struct Case {
    int shipType;
    int mission;
    int range;
  };
  const Case cases[] = {{1, 0, 4000}, {16, 0, 16000}, {1, mtPatrol, 1600}, {16, mtCombatTransport, 4000},
                        {1, mtBounty, 4000}};
  for (const Case& c : cases) {
    PlayerShip[TShipRecord::ShipType] = c.shipType;
    CurrentMission[TMissionRecord::Active] = c.mission != 0;
    CurrentMission[TMissionRecord::MissionType] = c.mission;
    ScriptedDraws script{c.range - 1};
    RollHostileEncounter();
    EXPECT_EQ(script.Ranges().front(), c.range);
  }
}

TEST_F(EncounterTest, OneEncounterAFlightAndNoneDuringTheEarlyTutorial) {
  Player[TPlayerRecord::LastEncounterFaction] = faFederation;
  {
    ScriptedDraws script{6, 50, 30, 2, 1};
    CheckHostileEncounter();
  }
  EXPECT_EQ(Player[TPlayerRecord::FlightEncounters], 1);
  EXPECT_EQ(Record().sounds, (std::vector<std::string>{"encounter"}));
  Player[TPlayerRecord::LastEncounterFaction] = faFederation;
  Player[TPlayerRecord::LastEncounterShipType] = 0;
  {
    ScriptedDraws script{6, 50, 30, 2, 1};
    CheckHostileEncounter();
  }
  EXPECT_EQ(Player[TPlayerRecord::FlightEncounters], 1);
  EXPECT_EQ(Record().sounds.size(), 1u);
  TutorialActive = 1;
  GameDay = 49;
  ScriptedDraws script{0};
  EXPECT_EQ(RollHostileEncounter().shipType, 0);
  EXPECT_EQ(script.Ranges().size(), 1u);
  TutorialActive = 0;
}

TEST_F(EncounterTest, ADayAgesTheContactsAndFillsTheEmptySlot) {
  Perks[pkAdvancedTracking] = 1;
  for (int c = 1; c <= 9; ++c) {
    RadarContacts[c][TRadarContact::Active] = 1;
    RadarContacts[c][TRadarContact::DaysLeft] = 5;
    RadarContacts[c][TRadarContact::ShipType] = 1;
  }
  auto& leaving = RadarContacts[10];  // the treasure ship sails away today
  leaving[TRadarContact::Active] = 1;
  leaving[TRadarContact::DaysLeft] = 1;
  leaving[TRadarContact::ContactKind] = ckTrader;
  leaving[TRadarContact::SubKind] = 4;
  leaving[TRadarContact::Hailed] = 1;
  leaving[TRadarContact::TextVariant] = 7;
  Player[TPlayerRecord::TreasureFleetAnnounced] = 1;
  // Lifetime 4 + 2, pirates, no freighter wanted, class 1, Starwolf, level 2,
  // famous-pirate roll hits but a fighter is nobody famous.
  ScriptedDraws script{2, 10, 50, 50, 0, 2, 5};
  AgeAndRefillRadarContacts();
  EXPECT_EQ(script.Ranges(), (std::vector<int>{3, 100, 100, 100, 3, 3, 100}));
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetAnnounced], 0);
  EXPECT_EQ(RadarContacts[4][TRadarContact::DaysLeft], 4);
  const auto& fresh = RadarContacts[10];
  EXPECT_EQ(fresh[TRadarContact::Active], 1);
  EXPECT_EQ(fresh[TRadarContact::Hailed], 0);
  EXPECT_EQ(fresh[TRadarContact::TextVariant], 0);
  EXPECT_EQ(fresh[TRadarContact::DaysLeft], 6);
  EXPECT_EQ(fresh[TRadarContact::ShipType], 1);
  EXPECT_EQ(fresh[TRadarContact::Faction], faPirates);
  EXPECT_EQ(fresh[TRadarContact::ContactKind], ckPirate);
  EXPECT_EQ(fresh[TRadarContact::Level], 2);
  EXPECT_EQ(fresh[TRadarContact::SubKind], 1);
}

TEST_F(EncounterTest, ABountyTargetTurnsUpWithFifteenPlusHintsInAHundred) {
  Perks[pkAdvancedTracking] = 1;
  for (int c = 1; c <= 9; ++c) {
    RadarContacts[c][TRadarContact::Active] = 1;
    RadarContacts[c][TRadarContact::DaysLeft] = 5;
  }
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::MissionType] = mtBounty;
  CurrentMission[TMissionRecord::TargetSystem] = 5;
  CurrentMission[TMissionRecord::NavSystem1] = 12;  // counts as ten hints
  CurrentMission[TMissionRecord::Objective] = 16;
  CurrentMission[TMissionRecord::FactionOrUnits] = faPirates;
  for (int draw : {24, 25}) {
    RadarContacts[10][TRadarContact::Active] = 0;
    ScriptedDraws script{2, 10, 50, 50, 0, 2, 50, draw};
    AgeAndRefillRadarContacts();
    const auto& contact = RadarContacts[10];
    EXPECT_EQ(contact[TRadarContact::MissionTarget], draw < 25 ? 1 : 0) << draw;
    EXPECT_EQ(contact[TRadarContact::ShipType], draw < 25 ? 16 : 1) << draw;
    EXPECT_EQ(contact[TRadarContact::SubKind], draw < 25 ? 2 : 1) << draw;
  }
}

TEST_F(EncounterTest, AChangeOfSystemEmptiesTheShipsShown) {
  for (int c : {2, 7}) {
    RadarContacts[c][TRadarContact::Active] = 1;
    RadarContacts[c][TRadarContact::DaysLeft] = 5;
    RadarContacts[c][TRadarContact::Hailed] = 1;
  }
  RadarContacts[7][TRadarContact::ContactKind] = ckTrader;
  RadarContacts[7][TRadarContact::SubKind] = 4;  // the treasure-fleet ship
  Player[TPlayerRecord::TreasureFleetAnnounced] = 1;
  ScriptedDraws none{};
  ClearRadarContacts();
  EXPECT_EQ(ActiveContacts(), 0);
  EXPECT_EQ(RadarContacts[2][TRadarContact::Hailed], 0);
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetAnnounced], 0);
  EXPECT_TRUE(none.Ranges().empty());
}

TEST_F(EncounterTest, WithoutTrackingNoMoreThanFourShipsAreShown) {
  RandSeed(77);
  for (int day = 0; day < 30; ++day) {
    AgeAndRefillRadarContacts();
    ASSERT_LE(ActiveContacts(), 4);
  }
  Perks[pkTracking] = 1;
  int most = 0;
  for (int day = 0; day < 30; ++day) {
    AgeAndRefillRadarContacts();
    ASSERT_LE(ActiveContacts(), 6);
    most = std::max(most, ActiveContacts());
  }
  EXPECT_EQ(most, 6);
  EXPECT_EQ(GetRadarContactLimit(), 6);
  PlayerShip[TShipRecord::TargetingModel] = 4;
  EXPECT_EQ(GetRadarContactLimit(), 10);
}

}  // namespace
