#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "combat/combat_services.h"
#include "galaxy_sim_fixture.h"
#include "navigation/encounters.h"
#include "state/ability_tables.h"
#include "state/random.h"
#include "state/rule_calls.h"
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
    Rules() = RuleCalls{};
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    GalaxySimTest::TearDown();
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

TEST_F(EncounterTest, TheKindOfASystem) {
  struct Case {
    int security, invasion, kind;
  };
  for (const Case& c : {Case{6, 0, skSecure}, Case{5, 0, skOrdinary}, Case{1, 0, skOrdinary}, Case{6, 1, skWarZone},
                        Case{3, 1, skWarZone}}) {
    StarSystems[5][TStarSystemRecord::SecurityLevel] = c.security;
    StarSystems[5][TStarSystemRecord::InvasionActive] = c.invasion;
    EXPECT_EQ(GetSystemKind(5), c.kind) << c.security << " " << c.invasion;
  }
}

TEST_F(EncounterTest, PickEnemyFactionRedrawsUntilAnEnemyComesUp) {
  EXPECT_EQ(PickEnemyFaction(faFederation), 0);
  SetWar(faFederation, faSyndicate, 1);
  ScriptedDraws script{1, 0, 2, 4};
  EXPECT_EQ(PickEnemyFaction(faFederation), faSyndicate);
  EXPECT_EQ(script.Remaining(), 0u);
  // A faction's war with itself (a damaged record) never picks it.
  FactionRelations[faFederation][TFactionRecord::AtWarWith(faFederation)] = 1;
  ScriptedDraws again{1, 4};
  EXPECT_EQ(PickEnemyFaction(faFederation), faSyndicate);
}

// The enemy is drawn among factions 1 to 5 (0 to 5 drawn, redrawn until one
// at war comes up); the pirates are never the enemy faction.
TEST_F(EncounterTest, PickEnemyFactionAmongTheFactionsAtWar) {
  struct Case {
    const char* what;
    int faction;
    std::vector<int> wars, draws, ranges;
    int enemy;
  };
  const Case cases[] = {
      {"the own empire only", faFederation, {faOwnEmpire}, {0, 5}, {6, 6}, faOwnEmpire},
      {"the Federation only", faSyndicate, {faFederation}, {1}, {6}, faFederation},
      {"the pirates drawn first", faFederation, {faPirates, faSyndicate}, {0, 4}, {6, 6}, faSyndicate},
      {"the pirates only", faFederation, {faPirates}, {}, {}, 0},
      {"no faction", 6, {}, {}, {}, 0},
      {"no faction below", -1, {}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const int g : c.wars) SetWar(c.faction, g, 1);
    ScriptedDraws script(c.draws);
    EXPECT_EQ(PickEnemyFaction(c.faction), c.enemy) << c.what;
    EXPECT_EQ(script.Ranges(), c.ranges) << c.what;
  }
}

TEST_F(EncounterTest, FactionAvailabilityCodes) {
  struct Case {
    int code;
    std::vector<int> factions;
  };
  const Case cases[] = {
      {-4, {4}},         {-1, {1}},      {0, {0, 1, 2, 3, 4}}, {1, {0, 1, 2, 3, 4}}, {2, {2, 3, 4}}, {3, {0, 2, 3}},
      {4, {1, 2, 3, 4}}, {5, {0, 3, 4}}, {6, {0, 2, 4}},       {7, {0, 2, 3, 4}},    {8, {0}},       {9, {}}};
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

// The target class around a Patton's class 3, in a system of the player's
// faction and in another's, by the kind and the draw.
TEST_F(EncounterTest, TheClassDrawnInTheOwnFactionsSpaceAndElsewhere) {
  struct Case {
    const char* name;
    bool own;
    int security, invasion;
    int faction;
    std::vector<std::pair<int, int>> drawAndClass;
  };
  const Case cases[] = {
      {"own secure", true, 6, 0, faFederation, {{70, 2}, {71, 3}, {89, 3}, {90, 4}}},
      {"own secure, another faction's ship", true, 6, 0, faCoalition, {{70, 2}, {71, 4}}},
      {"own ordinary", true, 3, 0, faFederation, {{30, 2}, {31, 3}, {79, 3}, {80, 4}}},
      {"own war zone", true, 3, 1, faFederation, {{10, 2}, {11, 3}, {60, 3}, {61, 4}}},
      {"foreign secure", false, 6, 0, faFederation, {{10, 2}, {11, 3}, {60, 3}, {61, 4}}},
      {"foreign war zone", false, 3, 1, faFederation, {{10, 2}, {11, 3}, {60, 3}, {61, 4}}},
  };
  Player[TPlayerRecord::Faction] = faFederation;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarSystems[5][TStarSystemRecord::Owner] = c.own ? faFederation : faCoalition;
    StarSystems[5][TStarSystemRecord::SecurityLevel] = c.security;
    StarSystems[5][TStarSystemRecord::InvasionActive] = c.invasion;
    for (const auto& [draw, sizeClass] : c.drawAndClass) {
      ScriptedDraws script{draw, 0};
      EXPECT_EQ(GetShipClass(PickShipType(GetSystemKind(5), 5, 3, c.faction, 0)), sizeClass) << "draw " << draw;
    }
  }
}

TEST_F(EncounterTest, TheTreasureFleetShipIsNeverDrawn) {
  RandSeed(23);
  for (int i = 0; i < 300; ++i) EXPECT_NE(PickShipType(skOrdinary, 5, 4, faFederation, 0), 23);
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

// The chance c out of the roll's range: 30, 60 during an invasion; a quarter
// for a civilian the owner does not want; a quarter more in the systems of the
// first two factions; a quarter or half less with the criminalistics perks;
// half with extended sensors; at least 5.
TEST_F(EncounterTest, TheChanceOfAnEncounter) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int chance;
  };
  const std::vector<Case> cases = {
      {"a member", [] {}, 30},
      {"during an invasion", [] { StarSystems[5][TStarSystemRecord::InvasionActive] = 1; }, 60},
      {"a clean civilian", [] { Player[TPlayerRecord::Faction] = 0; }, 7},
      {"a civilian the owner wants",
       [] {
         Player[TPlayerRecord::Faction] = 0;
         FactionRelations[faCoalition][TFactionRecord::CriminalDays] = 3;
       },
       30},
      {"in the Federation's space", [] { StarSystems[5][TStarSystemRecord::Owner] = faFederation; }, 37},
      {"in the Outer Rim's space", [] { StarSystems[5][TStarSystemRecord::Owner] = faOuterRim; }, 37},
      {"with criminalistics", [] { Perks[pkCriminalistics] = 1; }, 23},
      {"with advanced criminalistics", [] { Perks[pkAdvancedCriminalistics] = 1; }, 15},
      {"with both", [] { Perks[pkCriminalistics] = Perks[pkAdvancedCriminalistics] = 1; }, 15},
      {"with extended sensors", [] { PlayerShip[TShipRecord::ShipType] = 11; }, 15},
      {"at least 5",
       [] {
         Player[TPlayerRecord::Faction] = 0;
         Perks[pkAdvancedCriminalistics] = 1;
       },
       5},
      {"the tutorial from day 50",
       [] {
         TutorialActive = 1;
         GameDay = 50;
       },
       30},
  };
  for (const Case& c : cases) {
    for (const int offset : {-1, 0}) {
      SCOPED_TRACE(std::string(c.name) + (offset < 0 ? ", hit" : ", missed"));
      SetUp();
      Player[TPlayerRecord::Faction] = faFederation;
      SetWar(faFederation, faCoalition, 1);
      c.setUp();
      RandSeed(8);
      std::size_t draws = 0;
      {
        ScriptedDraws script{c.chance + offset};
        RollHostileEncounter();
        draws = script.Ranges().size();
      }
      TutorialActive = 0;
      EXPECT_EQ(draws > 1, offset < 0) << "draws after the roll";
    }
  }
}

// A faction at peace with the player's sends pirates, unless the player is
// wanted by it; a drawn type must be a warship other than the one met last.
TEST_F(EncounterTest, TheOpponentsFactionAndType) {
  struct Case {
    const char* name;
    bool war, wanted;
    int lastType;
    std::vector<int> draws;  // after the hit and the faction draw
    int type, faction;
  };
  const Case cases[] = {
      {"at war: the owner's warship", true, false, 0, {30, 0, 1}, 1, faCoalition},
      {"a freighter drawn first", true, false, 0, {30, 2, 30, 0, 1}, 1, faCoalition},
      {"the type met last drawn first", true, false, 1, {30, 0, 30, 1, 1}, 2, faCoalition},
      {"at peace: pirates", false, false, 0, {30, 0, 1}, 1, faPirates},
      {"at peace but wanted: the owner", false, true, 0, {30, 0, 1}, 1, faCoalition},
  };
  Player[TPlayerRecord::Faction] = faFederation;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetWar(faFederation, faCoalition, c.war ? 1 : 0);
    FactionRelations[faCoalition][TFactionRecord::CriminalDays] = c.wanted ? 3 : 0;
    Player[TPlayerRecord::LastEncounterFaction] = faSyndicate;
    Player[TPlayerRecord::LastEncounterShipType] = c.lastType;
    std::vector<int> draws{0, 50};  // the hit, the owner's ship
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    ScriptedDraws script(draws);
    const HostileOpponent opponent = RollHostileEncounter();
    EXPECT_EQ(script.Ranges().size(), draws.size());
    EXPECT_EQ(opponent.shipType, c.type);
    EXPECT_EQ(opponent.faction, c.faction);
  }
}

// A warship one class above the player's fighter is a fit opponent.
TEST_F(EncounterTest, TheOpponentMayBeOneClassAbove) {
  // The Coalition's class-2 types, in the order PickShipType draws them.
  std::int32_t count = 0;
  {
    ScriptedDraws probe{0, 0};
    PickShipType(2, 5, 1, faCoalition, 1);
    count = probe.Ranges().at(1);
  }
  std::int32_t index = 0, warship = 0;
  for (; index < count && warship == 0; ++index) {
    ScriptedDraws pick{0, index};
    const std::int32_t type = PickShipType(2, 5, 1, faCoalition, 1);
    if (GetShipProperty(type, spRole) == 1) warship = type;
  }
  ASSERT_NE(warship, 0);
  ASSERT_EQ(GetShipClass(warship), 2);
  Player[TPlayerRecord::Faction] = faFederation;
  SetWar(faFederation, faCoalition, 1);
  Player[TPlayerRecord::LastEncounterFaction] = faSyndicate;
  Player[TPlayerRecord::LastEncounterShipType] = 0;
  ScriptedDraws script{0, 50, 80, index - 1, 1};  // the hit, the owner's ship, one class up, that type, the level
  const HostileOpponent opponent = RollHostileEncounter();
  EXPECT_EQ(script.Remaining(), 0u);
  EXPECT_EQ(opponent.shipType, warship);
  EXPECT_EQ(opponent.faction, faCoalition);
}

// The enemy brings a tractor beam in slot 12 when the player's faction is not
// at war with it; no fight for a ship that is gone.
TEST_F(EncounterTest, TheFightOfAnEncounter) {
  static std::vector<ShipFightRequest> fights;
  fights.clear();
  Rules().RunShipFight = [](const ShipFightRequest& fight) { fights.push_back(fight); };
  FactionTexts[faCoalition][2] = "Coalition";
  Player[TPlayerRecord::Faction] = faFederation;
  struct Case {
    bool war, wanted;
    int slot12;
  };
  for (const Case& c : {Case{true, false, 0}, Case{false, true, abTractorBeam}}) {
    SetWar(faFederation, faCoalition, c.war ? 1 : 0);
    FactionRelations[faCoalition][TFactionRecord::CriminalDays] = c.wanted ? 3 : 0;
    Player[TPlayerRecord::FlightEncounters] = 0;
    Player[TPlayerRecord::LastEncounterFaction] = faSyndicate;
    Player[TPlayerRecord::LastEncounterShipType] = 0;
    fights.clear();
    ScriptedDraws script{0, 50, 30, 0, 2};
    CheckHostileEncounter();
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(fights[0].faction, faCoalition);
    EXPECT_EQ(fights[0].level, 2);
    EXPECT_EQ(fights[0].expertise, 2);
    EXPECT_EQ(fights[0].enemySlot12Ability, c.slot12);
    EXPECT_EQ(fights[0].alertShipName, "Coalition " + GetShipName(1));
  }
  fights.clear();
  Player[TPlayerRecord::FlightEncounters] = 0;
  Player[TPlayerRecord::LastEncounterShipType] = 0;
  Player[TPlayerRecord::LastEncounterFaction] = faSyndicate;
  PlayerShip[TShipRecord::Alive] = 0;
  ScriptedDraws script{0, 50, 30, 0, 2};
  CheckHostileEncounter();
  EXPECT_TRUE(fights.empty());
  EXPECT_EQ(Player[TPlayerRecord::FlightEncounters], 0);
}

TEST_F(EncounterTest, TheRollRangeDependsOnShipClassAndMission) {
  struct Case {
    int shipType;
    int mission;
    int range;
  };
  std::vector<Case> cases = {{1, 0, 4000}, {16, 0, 16000}, {16, mtCombatTransport, 4000}, {1, mtBounty, 4000}};
  for (const int type : {mtPatrol, mtTransport, mtSupply, mtSpecialForces, mtCombatPatrol, mtCombatTransport,
                         mtInfiltrate, mtEscort, mtRecon, mtMarineLanding, mtEvacuation})
    cases.push_back({1, type, 1600});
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

// A new contact in the tenth slot, the other nine in place. Draws: the days,
// the faction, the freighter wish, the type's class and candidate (again on a
// rejection), the level, then the sub-kind rolls.
struct ContactCase {
  const char* name;
  std::function<void()> setUp;
  std::vector<int> draws;
  int type, faction, kind, subKind;
  int missionTarget = 0;
  int daysLeft = 4;
  bool notice = false;
};

TEST_F(EncounterTest, TheShipsOfTheSystem) {
  const auto invasion = [] {
    StarSystems[5][TStarSystemRecord::InvasionActive] = 1;
    StarSystems[5][TStarSystemRecord::InvasionAttacker] = faSyndicate;
  };
  const auto treasureFleetHere = [] { Player[TPlayerRecord::TreasureFleetSystem] = 5; };
  const auto abduction = [](int targetSystem) {
    return [targetSystem] {
      CurrentMission[TMissionRecord::Active] = 1;
      CurrentMission[TMissionRecord::MissionType] = mtAbduction;
      CurrentMission[TMissionRecord::TargetSystem] = targetSystem;
      CurrentMission[TMissionRecord::Objective] = 16;
      CurrentMission[TMissionRecord::FactionOrUnits] = faSyndicate;
    };
  };
  const auto hacker = [=](bool announced, bool navigation) {
    return [=] {
      treasureFleetHere();
      Perks[pkHacker] = 1;
      Player[TPlayerRecord::TreasureFleetAnnounced] = announced;
      Record().navigationShown = navigation;
    };
  };
  const int t = ckTrader, m = ckMilitary;
  const std::vector<ContactCase> cases = {
      {"a trader's valuable cargo", [] {}, {0, 50, 0, 30, 2, 0, 99, 10, 99, 99, 11}, 5, faCoalition, t, 3},
      {"valuable cargo on a war-supply ship", [] {}, {0, 50, 0, 30, 2, 0, 99, 10, 99, 99, 10}, 29, faCoalition, m, 3},
      {"a roll of 11 finds nothing", [] {}, {0, 50, 0, 30, 2, 0, 99, 11, 99, 99}, 5, faCoalition, t, 1},
      {"no VIP aboard a fighter", [] {}, {0, 50, 0, 30, 2, 0, 10, 99, 99, 99}, 5, faCoalition, t, 1},
      {"a VIP aboard a corvette", [] {}, {0, 50, 0, 71, 3, 0, 10, 99, 99, 99}, 25, faCoalition, t, 2},
      {"no VIP aboard a fixed unit", [] {}, {0, 50, 0, 71, 2, 0, 10, 99, 99, 99}, 12, faCoalition, t, 1},
      {"the treasure fleet", treasureFleetHere, {0, 50, 0, 30, 2, 0, 99, 99, 10, 99}, 23, faFederation, t, 4},
      {"no treasure fleet elsewhere",
       [] { Player[TPlayerRecord::TreasureFleetSystem] = 7; },
       {0, 50, 0, 30, 2, 0, 99, 99, 10, 99},
       5,
       faCoalition,
       t,
       1},
      {"the owner's supply ship in an invasion", invasion, {0, 30, 0, 30, 2, 0, 99, 99, 99, 10}, 5, faCoalition, t, 5},
      {"the attacker's supply ship",
       [=] {
         invasion();
         SetWar(faCoalition, faSyndicate, 1);
       },
       {0, 41, 4, 0, 30, 2, 0, 99, 99, 99, 10},
       5,
       faSyndicate,
       t,
       5},
      {"no supply ship of the player's faction",
       [=] {
         invasion();
         Player[TPlayerRecord::Faction] = faCoalition;
       },
       {0, 30, 0, 30, 2, 0, 99, 99, 99, 10},
       5,
       faCoalition,
       t,
       1},
      {"a VIP aboard a warship in an invasion", invasion, {0, 30, 99, 71, 0, 0, 10, 99}, 6, faCoalition, m, 2},
      {"no VIP aboard a warship without one", [] {}, {0, 50, 99, 71, 0, 0, 10, 99}, 6, faCoalition, m, 1},
      {"a war-relevant warship", invasion, {0, 30, 99, 71, 0, 0, 99, 10, 11}, 6, faCoalition, m, 3},
      {"no war-relevant ship of the player's faction",
       [=] {
         invasion();
         Player[TPlayerRecord::Faction] = faCoalition;
       },
       {0, 30, 99, 71, 0, 0, 99, 10},
       6,
       faCoalition,
       m,
       1},
      {"a famous pirate", [] {}, {0, 10, 99, 71, 0, 0, 10}, 6, faPirates, ckPirate, 2},
      {"a wished-for freighter refuses a warship",
       [] {},
       {0, 50, 0, 30, 0, 30, 2, 0, 99, 99, 99, 99},
       5,
       faCoalition,
       t,
       1},
      {"a draw of 30 wishes for no freighter", [] {}, {0, 50, 30, 30, 0, 0, 99, 99}, 1, faCoalition, m, 1},
      {"another faction's freighter is refused",
       [] { SetWar(faCoalition, faSyndicate, 1); },
       {0, 61, 4, 99, 30, 2, 30, 0, 0, 99, 99},
       1,
       faSyndicate,
       m,
       1},
      {"an abduction's target", abduction(5), {0, 50, 99, 30, 0, 0, 99, 99, 14}, 16, faSyndicate, m, 2, 1},
      {"not on a draw of 15", abduction(5), {0, 50, 99, 30, 0, 0, 99, 99, 15}, 1, faCoalition, m, 1},
      {"not in another system", abduction(7), {0, 50, 99, 30, 0, 0, 99, 99}, 1, faCoalition, m, 1},
      {"with intelligence on a draw of 44",
       [=] {
         abduction(5)();
         Perks[pkIntelligence] = 1;
       },
       {0, 50, 99, 30, 0, 0, 99, 99, 44},
       16,
       faSyndicate,
       m,
       2,
       1},
      {"the hacker learns of the treasure fleet",
       hacker(false, true),
       {0, 50, 0, 30, 2, 0, 99, 99, 10, 99},
       23,
       faFederation,
       t,
       4,
       0,
       12,
       true},
      {"but only once", hacker(true, true), {0, 50, 0, 30, 2, 0, 99, 99, 10, 99}, 23, faFederation, t, 4},
      {"and only on the navigation screen",
       hacker(false, false),
       {0, 50, 0, 30, 2, 0, 99, 99, 10, 99},
       23,
       faFederation,
       t,
       4},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Player[TPlayerRecord::Faction] = faFederation;
    Perks[pkAdvancedTracking] = 1;
    SystemTexts[5][1] = "Brak";
    for (int k = 1; k <= 9; ++k) {
      RadarContacts[k][TRadarContact::Active] = 1;
      RadarContacts[k][TRadarContact::DaysLeft] = 5;
    }
    c.setUp();
    {
      ScriptedDraws script(c.draws);
      AgeAndRefillRadarContacts();
      EXPECT_EQ(script.Ranges().size(), c.draws.size());
    }
    const TDataRow& contact = RadarContacts[10];
    EXPECT_EQ(contact[TRadarContact::ShipType], c.type);
    EXPECT_EQ(contact[TRadarContact::Faction], c.faction);
    EXPECT_EQ(contact[TRadarContact::ContactKind], c.kind);
    EXPECT_EQ(contact[TRadarContact::SubKind], c.subKind);
    EXPECT_EQ(contact[TRadarContact::MissionTarget], c.missionTarget);
    EXPECT_EQ(contact[TRadarContact::DaysLeft], c.daysLeft);
    EXPECT_EQ(Dialogs().size(), c.notice ? 1u : 0u);
    if (c.notice) {
      ASSERT_EQ(Dialogs().size(), 1u);
      EXPECT_EQ(Dialogs()[0].text,
                "During a routine check of the government computers you find out (\"Hacking ability\") that a "
                "treasure fleet ship must be in the Brak system! Use your radar to track it down.");
      EXPECT_EQ(Player[TPlayerRecord::TreasureFleetAnnounced], 1);
    }
  }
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
