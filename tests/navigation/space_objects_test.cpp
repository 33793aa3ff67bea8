/*
 * Checks the life cycle of space objects around star systems: spawning, daily ageing and expiry,
 * fleet bases, and what happens when the player investigates one. Each test writes directly into
 * the global tables (SpaceObjects, StarSystems, PlayerShip, Player, Perks, CargoHold), calls one
 * of the navigation functions, then reads the same tables back along with the recorded dialogs and
 * icon refreshes. ScriptedDraws feeds chosen random results in call order and records the range
 * asked for at each draw, so the order of draws is part of what is checked. A script has to match
 * that order: slot draws first, then the kind, then the secret data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "galaxy_sim_fixture.h"
#include "navigation/space_objects.h"
#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/random.h"
#include "state/rule_calls.h"

namespace {

using namespace galaxy_test;

// Every test starts with the ship parked at slot 1 of system 3, which leaves slots 2 to 4 for new
// objects there. Tests that need another parking place or cargo capacity overwrite these fields
// themselves.
class SpaceObjectTest : public GalaxySimTest {
 protected:
  void SetUp() override {
    GalaxySimTest::SetUp();
    // The rule hooks are global, so they are reset both here and in TearDown; a hook set by one
    // test would otherwise change the values computed in the next.
    Rules() = RuleCalls{};
    MakeSystem(3, faFederation, 3, "Tiber");
    PlayerShip[TShipRecord::System] = 3;
    // A negative location is the negated slot number, so -2 in later tests means slot 2.
    PlayerShip[TShipRecord::Location] = -1;  // parked at object slot 1
    PlayerShip[TShipRecord::CargoCapacity] = 40;
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    GalaxySimTest::TearDown();
  }
  // Returns a reference into the live table, so assigning through it changes the game state. Slots
  // count from 1.
  static TDataRow& Object(int slot) { return SpaceObjects[3][slot]; }
  // Writes the record directly, overwriting whatever the slot held, without any draw or icon
  // refresh. The 15 days match the lifetime a spawned object gets.
  static void Place(int slot, int kind) {
    Object(slot)[TSpaceObjectRecord::Active] = 1;
    Object(slot)[TSpaceObjectRecord::DaysLeft] = 15;
    Object(slot)[TSpaceObjectRecord::Kind] = kind;
  }
  // A day with no new objects anywhere.
  static void QuietDay() {
    // One draw per slot of every system is the most that spawning can ask for in a day. 199 is the
    // highest result of Random(200), and only 0 or 1 spawns, so objects age but none appears.
    ScriptedDraws script(std::vector<int>(static_cast<std::size_t>(kSystemCount) * kSpaceObjectCount, 199));
    AgeAndSpawnSpaceObjects();
  }
};

TEST_F(SpaceObjectTest, AnObjectAppearsInAFreeSlotLivesFifteenDaysAndGoes) {
  // Slot 1 is where the ship is parked; 2 is the first free one, 3 replaces it
  // on a draw below 40, 4 does not. A treasure; no perks.
  ScriptedDraws script{10, 99, 30, 99};
  // The four draws in order: 10 moves the choice from slot 2 to slot 3, 99 keeps it from moving to
  // slot 4, 30 picks a treasure, and 99 rules out secret data. The last draw is made even though
  // the player has neither perk.
  EXPECT_EQ(SpawnSpaceObject(3), 3);
  EXPECT_EQ(script.Ranges(), (std::vector<int>{100, 100, 100, 100}));
  EXPECT_EQ(Object(3)[TSpaceObjectRecord::Kind], sokTreasure);
  EXPECT_EQ(Object(3)[TSpaceObjectRecord::DaysLeft], 15);
  EXPECT_EQ(Record().iconRefreshes, 1);
  // Each day takes one off the 15, so after 14 days the object is still there with 1 left; the
  // next day removes it.
  for (int day = 1; day <= 14; ++day) QuietDay();
  EXPECT_EQ(Object(3)[TSpaceObjectRecord::Active], 1);
  EXPECT_EQ(Object(3)[TSpaceObjectRecord::DaysLeft], 1);
  QuietDay();
  EXPECT_EQ(Object(3)[TSpaceObjectRecord::Active], 0);
  // One refresh came from the spawn and the second from the expiry. The 14 days between them add
  // none, since nothing appeared or vanished.
  EXPECT_EQ(Record().iconRefreshes, 2);
}

TEST_F(SpaceObjectTest, KindsBySpawnDrawAndTheSecretDataOfSpiesAndTraitors) {
  struct Case {
    int kindDraw;
    int secretDraw;
    int spy;
    int traitor;
    int kind;
  };
  // Tiber is the Federation's; the player has no faction.
  const Case cases[] = {
      {20, 99, 0, 0, sokLifepod},        {21, 99, 0, 0, sokTreasure},     {60, 99, 0, 0, sokTreasure},
      {61, 99, 0, 0, sokGhostShip},      {80, 99, 0, 0, sokGhostShip},    {81, 0, 0, 0, sokArtifact},
      {0, 20, 1, 0, sokEnemySecretData}, {0, 21, 1, 0, sokLifepod},       {0, 30, 1, 1, sokOwnSecretData},
      {0, 20, 1, 1, sokOwnSecretData},   {0, 30, 0, 1, sokOwnSecretData}, {0, 31, 0, 1, sokLifepod},
      {0, 31, 1, 1, sokLifepod}};
  for (const Case& c : cases) {
    Perks[pkSpy] = c.spy;
    Perks[pkTraitor] = c.traitor;
    // With slots 3 and 4 occupied, slot 2 is the only candidate and no slot draw is made, so the
    // script's first number really is the kind draw.
    Object(2)[TSpaceObjectRecord::Active] = 0;
    Place(3, sokTreasure);
    Place(4, sokTreasure);
    ScriptedDraws script{c.kindDraw, c.secretDraw};
    ASSERT_EQ(SpawnSpaceObject(3), 2);
    EXPECT_EQ(Object(2)[TSpaceObjectRecord::Kind], c.kind) << c.kindDraw << "/" << c.secretDraw;
  }
  Place(2, sokTreasure);
  // Slot 1 holds no object but is still refused because the ship is parked there; 0 means that
  // nothing was placed.
  EXPECT_EQ(SpawnSpaceObject(3), 0);  // full, with the ship parked at slot 1
}

// The first free slot, replaced by each later free one on a draw below 40.
TEST_F(SpaceObjectTest, TheSlotOfANewObject) {
  struct Case {
    int third, fourth;  // the draws of slots 3 and 4
    int slot;
  };
  // The limit is exclusive: 40 keeps the earlier slot and 39 replaces it. With 0 and 0 both later
  // slots replace the choice in turn, so the last one, 4, wins.
  for (const Case& c : {Case{40, 40, 2}, Case{39, 40, 3}, Case{40, 39, 4}, Case{0, 0, 4}}) {
    // The object of the previous round has to go, or its slot would no longer be free and the
    // number of slot draws would change.
    for (int k = 1; k <= kSpaceObjectCount; ++k) Object(k)[TSpaceObjectRecord::Active] = 0;
    ScriptedDraws script{c.third, c.fourth, 30, 99};
    EXPECT_EQ(SpawnSpaceObject(3), c.slot) << c.third << " " << c.fourth;
  }
}

// No system, no object: nothing is drawn or placed outside systems 1 to 24.
TEST_F(SpaceObjectTest, NoObjectAppearsOutsideTheSystems) {
  for (const int system : {0, -1, kSystemCount + 1}) {
    ScriptedDraws script{};
    EXPECT_EQ(SpawnSpaceObject(system), 0) << system;
    EXPECT_EQ(RevealHiddenTreasure(system), 0) << system;
    EXPECT_TRUE(script.Ranges().empty()) << system;
  }
  // A write through index 0 would not crash, since the table has a row there, so that row is
  // checked for stray objects.
  for (int k = 1; k <= kSpaceObjectCount; ++k) EXPECT_EQ(SpaceObjects[0][k][TSpaceObjectRecord::Active], 0) << k;
  EXPECT_EQ(Record().iconRefreshes, 0);
}

// Secret data of the enemy needs a system of a faction the player is at war
// with (or a player of no faction); the own faction's needs its own system.
TEST_F(SpaceObjectTest, SecretDataByTheSystemsOwner) {
  struct Case {
    const char* name;
    int spy, traitor;
    int owner;
    bool war;
    int kind;
  };
  // Kind draw 0 means a lifepod and secret draw 0 passes the limits of both perks, so only the
  // owner and the state of war decide. A lifepod in the last column therefore means that the
  // secret data was refused.
  const Case cases[] = {
      {"a spy at war with the owner", 1, 0, faOuterRim, true, sokEnemySecretData},
      {"a spy at peace with the owner", 1, 0, faOuterRim, false, sokLifepod},
      {"a spy at home", 1, 0, faFederation, false, sokLifepod},
      {"a traitor at home", 0, 1, faFederation, false, sokOwnSecretData},
      {"a traitor abroad", 0, 1, faOuterRim, true, sokLifepod},
  };
  Player[TPlayerRecord::Faction] = faFederation;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Perks[pkSpy] = c.spy;
    Perks[pkTraitor] = c.traitor;
    // Owner and war state are set anew for each case, because the previous case's values are still
    // in the tables.
    StarSystems[3][TStarSystemRecord::Owner] = c.owner;
    SetWar(faFederation, faOuterRim, c.war ? 1 : 0);
    Object(2)[TSpaceObjectRecord::Active] = 0;
    Place(3, sokTreasure);
    Place(4, sokTreasure);
    ScriptedDraws script{0, 0};
    ASSERT_EQ(SpawnSpaceObject(3), 2);
    EXPECT_EQ(Object(2)[TSpaceObjectRecord::Kind], c.kind);
  }
}

// Every empty slot of every system that is not the parked slot number draws
// Random(200); 0 or 1 spawns an object.
TEST_F(SpaceObjectTest, OnlyEmptySlotsDrawForANewObject) {
  // Slots 2 and up are filled everywhere with enough days that none expires during the test, and
  // slot 1 is skipped in all systems as the parked number. Freeing one slot afterwards leaves
  // exactly one draw of Random(200).
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 2; k <= kSpaceObjectCount; ++k) {
      SpaceObjects[s][k][TSpaceObjectRecord::Active] = 1;
      SpaceObjects[s][k][TSpaceObjectRecord::DaysLeft] = 100;
    }
  Object(2)[TSpaceObjectRecord::Active] = 0;
  {
    // 2 is the lowest draw that does not spawn.
    ScriptedDraws script{2};
    AgeAndSpawnSpaceObjects();
    EXPECT_EQ(script.Ranges(), (std::vector<int>{200}));
  }
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 0);
  {
    // 1 is the highest draw that spawns. The kind and secret draws follow at once, with no slot
    // draw between them, as only one slot is free.
    ScriptedDraws script{1, 30, 99};
    AgeAndSpawnSpaceObjects();
    EXPECT_EQ(script.Ranges(), (std::vector<int>{200, 100, 100}));
  }
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 1);
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Kind], sokTreasure);
}

// Icons are refreshed for changes in the player's own system; an object expiring in system 5 while
// the ship is in system 3 causes none.
TEST_F(SpaceObjectTest, AnObjectGoneElsewhereLeavesTheIconsAlone) {
  SpaceObjects[5][2][TSpaceObjectRecord::Active] = 1;
  SpaceObjects[5][2][TSpaceObjectRecord::DaysLeft] = 1;
  QuietDay();
  EXPECT_EQ(SpaceObjects[5][2][TSpaceObjectRecord::Active], 0);
  EXPECT_EQ(Record().iconRefreshes, 0);
}

TEST_F(SpaceObjectTest, NoObjectAppearsInTheParkedSlotNumberOfAnySystem) {
  // Slot 2 is now the barred number, and it has to stay empty in every system, not just in the one
  // where the ship is.
  PlayerShip[TShipRecord::Location] = -2;
  RandSeed(5);
  int seen = 0;
  for (int day = 0; day < 200; ++day) {
    AgeAndSpawnSpaceObjects();
    for (int s = 1; s <= kSystemCount; ++s) {
      ASSERT_EQ(SpaceObjects[s][2][TSpaceObjectRecord::Active], 0);
      seen += SpaceObjects[s][1][TSpaceObjectRecord::Active];
    }
  }
  // Guards against an empty pass: without any spawn in slot 1 the assertions on slot 2 would hold
  // for no reason. The sum counts an object once for each day it is present.
  EXPECT_GT(seen, 0);
}

TEST_F(SpaceObjectTest, TheEmpireKeepsAFleetBaseOfThreeHundredDaysInEachSystem) {
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  StarSystems[3][TStarSystemRecord::Owner] = faOwnEmpire;
  MakeSystem(4, faOwnEmpire, 3, "Vance");
  // A nonzero invasion target keeps system 4 from getting a base although the empire owns it.
  StarSystems[4][TStarSystemRecord::FleetInvasionTarget] = 9;  // its fleet is away
  RandSeed(3);
  AgeAndSpawnSpaceObjects();
  int bases = 0;
  for (int k = 1; k <= kSpaceObjectCount; ++k) {
    if (Object(k)[TSpaceObjectRecord::Kind] == sokOwnFleet && Object(k)[TSpaceObjectRecord::Active] > 0) {
      ++bases;
      // The full 300 days right after the pass show that a new base is not aged on the day it is
      // placed.
      EXPECT_EQ(Object(k)[TSpaceObjectRecord::DaysLeft], 300);
    }
    EXPECT_NE(SpaceObjects[4][k][TSpaceObjectRecord::Kind], sokOwnFleet);
  }
  EXPECT_EQ(bases, 1);
}

TEST_F(SpaceObjectTest, OneFleetBaseASystemAndNoneWhereNoSystemIs) {
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  StarSystems[3][TStarSystemRecord::Owner] = faOwnEmpire;
  // This base has 15 days left, so it survives the pass and has to stop a second one from being
  // added to system 3.
  Place(4, sokOwnFleet);
  StarSystems[6][TStarSystemRecord::Owner] = faOwnEmpire;  // but no such system
  StarSystems[6][TStarSystemRecord::Exists] = 0;
  ScriptedDraws script(std::vector<int>(static_cast<std::size_t>(kSystemCount) * kSpaceObjectCount, 199));
  AgeAndSpawnSpaceObjects();
  int bases = 0;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kSpaceObjectCount; ++k)
      bases += SpaceObjects[s][k][TSpaceObjectRecord::Active] > 0 &&
               SpaceObjects[s][k][TSpaceObjectRecord::Kind] == sokOwnFleet;
  EXPECT_EQ(bases, 1);
}

// A find's value: Random(net worth div d) times the rank, rounded, kept within
// 2,500 and 50,000; d is 20 for a treasure and 30 for an artifact sold.
TEST_F(SpaceObjectTest, TheValueOfAFind) {
  Player[TPlayerRecord::Rank] = 3;
  struct Case {
    std::int32_t draw;
    bool rounded;
    std::int32_t value;
  };
  // With rank 3: 10,000 gives 30,000; 10,333 gives 30,999, which the hook rounds down to 30,000;
  // 16,667 gives 50,001 and is cut to 50,000, while 16,666 gives 49,998 and passes unchanged; 833
  // gives 2,499 and is raised to 2,500.
  for (const Case& c : {Case{10'000, false, 30'000}, Case{10'333, true, 30'000}, Case{16'667, false, 50'000},
                        Case{16'666, false, 49'998}, Case{833, false, 2'500}}) {
    // The unary plus turns the lambda into a plain function pointer, so that it can share the
    // conditional with nullptr. A null hook leaves the amount unrounded.
    Rules().RoundToNiceAmount = c.rounded ? +[](std::int32_t v) { return v / 1000 * 1000; } : nullptr;
    ScriptedDraws script{c.draw};
    EXPECT_EQ(RollSpaceObjectValue(1'000'000, 20), c.value) << c.draw;
    EXPECT_EQ(script.Ranges(), (std::vector<int>{50'000}));
  }
  Rules().RoundToNiceAmount = nullptr;
  // The draw is from the net worth over the divisor: none without a divisor.
  struct Draw {
    std::int32_t netWorth, divisor, draw, range, value;
  };
  // A zero or negative divisor must not be divided by; the draw is still made, with range 0. A net
  // worth of 10 over 20 also gives range 0 by integer division. All three end at the floor of
  // 2,500.
  for (const Draw& d : {Draw{1'000'000, 0, 0, 0, 2'500}, Draw{1'000'000, -5, 0, 0, 2'500}, Draw{10, 20, 0, 0, 2'500},
                        Draw{10'000, 1, 5'000, 10'000, 15'000}}) {
    ScriptedDraws script{d.draw};
    EXPECT_EQ(RollSpaceObjectValue(d.netWorth, d.divisor), d.value) << d.netWorth << "/" << d.divisor;
    EXPECT_EQ(script.Ranges(), (std::vector<int>{d.range})) << d.netWorth << "/" << d.divisor;
  }
  // From 600,000 a treasure draws below 30,000 (divisor 20) and a sold artifact below 20,000
  // (divisor 30). Both draws of 10,000 pay 30,000 at rank 3, so the credits add up to 60,000.
  Rules().GetNetWorth = [] { return std::int32_t{600'000}; };
  Place(2, sokTreasure);
  {
    ScriptedDraws script{10'000};
    InvestigateSpaceObject(2);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{30'000}));
  }
  EXPECT_EQ(Player[TPlayerRecord::Credits], 30'000);
  Place(2, sokArtifact);
  Record().answer2 = 1;
  {
    ScriptedDraws script{10'000};
    InvestigateSpaceObject(2);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{20'000}));
  }
  EXPECT_EQ(Player[TPlayerRecord::Credits], 60'000);
}

TEST_F(SpaceObjectTest, AGhostShipLootsWhatFitsAndLeavesTheRest) {
  struct Case {
    int capacity;
    int held;
    int wantedDraw;
    int priceDraw;
    int credits;
    const char* text;
  };
  // The wreck holds half the ship's capacity plus the first draw: 20 + 25 = 45 units, of which 30
  // fit beside the 10 held. The unit price is 70 plus the second draw, so 30 units at 100 pay
  // 3,000. With capacity 300 the wreck holds 150 + 299 = 449 units and the loot stops at 101. A
  // hold at or above its capacity gets nothing.
  const Case cases[] = {
      {40, 10, 25, 30, 3000,
       "Congratulations! You loot 30E of cargo (15E have to be left behind due to limited cargo space). You can sell "
       "it for $3,000."},
      {40, 0, 5, 0, 1750, "Congratulations! You loot 25E of cargo. You can sell it for $1,750."},
      {40, 0, 5, 139, 5225, "Congratulations! You loot 25E of cargo. You can sell it for $5,225."},  // 209 a unit
      {300, 0, 299, 0, 7070,
       "Congratulations! You loot 101E of cargo (348E have to be left behind due to limited cargo space). You can "
       "sell it for $7,070."},
      {40, 40, 25, 30, 0,
       "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy "
       "ship."},
      {40, 55, 25, 30, 0,
       "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy "
       "ship."},
  };
  for (const Case& c : cases) {
    Record().dialogs.clear();
    Player[TPlayerRecord::Credits] = 100;
    PlayerShip[TShipRecord::CargoCapacity] = c.capacity;
    CargoHold[1] = c.held;
    Place(2, sokGhostShip);
    ScriptedDraws script{c.wantedDraw, c.priceDraw};
    InvestigateSpaceObject(2);
    // The ranges are compared just for the cases that pay; with a full hold the test leaves open
    // whether anything is drawn.
    if (c.credits > 0) {
      EXPECT_EQ(script.Ranges(), (std::vector<int>{c.capacity, 140}));
    }
    EXPECT_EQ(Player[TPlayerRecord::Credits], 100 + c.credits);
    ASSERT_EQ(Dialogs().size(), 2u);
    EXPECT_EQ(Dialogs()[0].topic, "Ghost ship:");
    EXPECT_EQ(Dialogs()[1].form, "RewardNotice");
    EXPECT_EQ(Dialogs()[1].text, c.text);
    // The wreck disappears even when nothing could be loaded.
    EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 0);
  }
}

TEST_F(SpaceObjectTest, ATreasureOfALowRankPlayerIsWorthTheFloor) {
  Place(2, sokTreasure);
  InvestigateSpaceObject(2);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 2500);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text, "You have found a hidden treasure. It is worth about 2,500 credits.");
  EXPECT_EQ(Dialogs()[0].picture, "treasurer.jpg");
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 0);
  EXPECT_EQ(RollSpaceObjectValue(-90000, 20), 2500);  // a debt never turns into a negative draw
}

TEST_F(SpaceObjectTest, ALifepodRevealsTwoNewObjectsWhileThereIsRoom) {
  Place(2, sokLifepod);
  RandSeed(9);
  InvestigateSpaceObject(2);
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 0);
  // Slots 3 and 4 are the only places for the two finds, as slot 1 is the parked one and the pod
  // occupies slot 2.
  EXPECT_EQ(Object(3)[TSpaceObjectRecord::Active] + Object(4)[TSpaceObjectRecord::Active], 2);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_NE(Dialogs()[0].text.find("[Hint: See travel map for newly spawned locations]"), std::string::npos);
  Record().dialogs.clear();
  // Slots 3 and 4 still hold the earlier finds. That nothing is found now shows that the pod's own
  // slot does not count as room while it is being opened.
  Place(2, sokLifepod);
  Place(1, sokTreasure);
  InvestigateSpaceObject(2);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text, "You open the lifepod. The crew is dead and you cannot find anything else of value.");
}

TEST_F(SpaceObjectTest, AnArtifactIsSoldOrGivenForExperience) {
  // The picture of the gift notice is this text with ".jpg" added.
  FactionTexts[0][5] = "CivilianLogo";
  Player[TPlayerRecord::ExperienceLevel] = 1;
  Place(2, sokArtifact);
  // Answer 2 gives the artifact away for experience and answer 1 sells it. At level 1 the gift is
  // worth a quarter of the level's experience.
  Record().answer2 = 2;
  InvestigateSpaceObject(2);
  EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], GetExperienceForLevel(1) / 4);
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[0].topic2, "Sell/Give");
  EXPECT_EQ(Dialogs()[1].picture, "CivilianLogo.jpg");
  Record().dialogs.clear();
  Place(2, sokArtifact);
  Record().answer2 = 1;
  InvestigateSpaceObject(2);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 2500);
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1].text, "You sell the artifact on the black market and receive 2,500 credits.");
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 0);

  // From experience level 2 the gift is worth an eighth of the level.
  Player[TPlayerRecord::ExperienceLevel] = 2;
  // The points of the first gift are cleared so that the second can be compared on its own.
  Player[TPlayerRecord::ExperiencePoints] = 0;
  Place(2, sokArtifact);
  Record().answer2 = 2;
  InvestigateSpaceObject(2);
  EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], GetExperienceForLevel(2) / 8);
}

TEST_F(SpaceObjectTest, SecretDataNeedsSpySensorsAndRoom) {
  Perks[pkTraitor] = 1;
  // A traitor could fill the whole hold of 40, and the fighter's quarter makes that 10 units.
  PlayerShip[TShipRecord::ShipType] = market_test::kFighter;  // a fighter takes a quarter
  Place(2, sokOwnSecretData);
  Record().answer2 = 1;
  InvestigateSpaceObject(2);  // no spy sensors: the data stays
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[0].text,
            "You receive some transmissions including secret data. You download 10 units of secret data on large "
            "data carriers.");
  EXPECT_EQ(Dialogs()[1].topic, "N/A");
  // The first dialog already speaks of a download, but without sensors nothing is loaded and the
  // object can be visited again.
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 1);
  EXPECT_EQ(CargoHold[18], 0);

  PlayerShip[TShipRecord::TargetingModel] = 5;
  // 34 of 40 units are taken, so 6 of the 10 fit. The object goes after a partial download too,
  // and the 4 units left behind are lost with it.
  CargoHold[1] = 34;
  Record().dialogs.clear();
  InvestigateSpaceObject(2);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text,
            "You receive some transmissions including secret data. You download 6 units of secret data on large "
            "data carriers. You have to leave 4 units behind, due to limited cargo space.");
  EXPECT_EQ(CargoHold[18], 6);
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 0);

  // The free space is negative here, 40 - 60 = -20, and has to count as none; used as it is, it
  // would make the secret data in the hold negative.
  CargoHold[1] = 60;  // above the capacity after a smaller cargo system
  CargoHold[18] = 0;
  Place(2, sokEnemySecretData);
  InvestigateSpaceObject(2);
  EXPECT_EQ(CargoHold[18], 0);
}

// The units of secret data: the hold up to 100 for a traitor, else half the
// hold and a draw of up to half again, at most 50; deleted data stays.
TEST_F(SpaceObjectTest, TheUnitsOfSecretData) {
  struct Case {
    bool traitor;
    std::int32_t capacity;
    std::vector<int> draws;
    int answer;
    std::int32_t units;  // taken aboard
  };
  // For the traitor 150 is cut to 100 without a draw. Otherwise 40 gives 20 + 7 = 27, and 200
  // gives 100 + 0, cut to 50. The last case repeats the second with the delete answer. The perk
  // sets the amount, not the object's kind, which is the same in all cases.
  const Case cases[] = {
      {true, 150, {}, 1, 100},
      {false, 40, {7}, 1, 27},
      {false, 200, {0}, 1, 50},
      {false, 40, {7}, 2, 0},
  };
  PlayerShip[TShipRecord::ShipType] = market_test::kCorvette;
  PlayerShip[TShipRecord::TargetingModel] = 5;  // spy sensors
  for (const Case& c : cases) {
    Perks[pkTraitor] = c.traitor;
    PlayerShip[TShipRecord::CargoCapacity] = c.capacity;
    CargoHold[18] = 0;
    Place(2, sokEnemySecretData);
    Record().answer2 = c.answer;
    ScriptedDraws script(c.draws);
    InvestigateSpaceObject(2);
    // An amount that needs no draw must not use one up, so the number of draws is checked as well.
    EXPECT_EQ(script.Ranges().size(), c.draws.size());
    EXPECT_EQ(CargoHold[18], c.units) << c.capacity;
    EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], c.answer == 1 ? 0 : 1) << c.capacity;
  }
}

// A question closed without an answer is neither of its choices, whatever an
// earlier question was answered: the data stays and the artifact is given.
TEST_F(SpaceObjectTest, AQuestionClosedWithoutAnAnswerTakesNoData) {
  PlayerShip[TShipRecord::ShipType] = market_test::kCorvette;
  PlayerShip[TShipRecord::TargetingModel] = 5;  // spy sensors
  Player[TPlayerRecord::ExperienceLevel] = 1;
  // This replacement records the question but leaves PictureQuestionResult alone, just like a
  // window closed without a choice.
  Screens().ShowMessage2 = [](const std::string& topic, const std::string&, const std::string&, const std::string&,
                              const std::string&) {
    Record().dialogs.push_back({"PictureQuestion", topic, "", "", ""});
  };
  Place(2, sokEnemySecretData);
  // Plays the part of an answer left over from an earlier question. If it were not cleared before
  // asking, the data would be downloaded.
  PictureQuestionResult = daFirst;
  {
    ScriptedDraws script{7};
    InvestigateSpaceObject(2);
  }
  EXPECT_EQ(CargoHold[18], 0);
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Active], 1);

  // Slot 3 is used because the refused data still occupies slot 2. The old answer is set again so
  // that the artifact question meets it too; zero credits show that it did not sell.
  Place(3, sokArtifact);
  PictureQuestionResult = daFirst;
  InvestigateSpaceObject(3);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 0);
  EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], GetExperienceForLevel(1) / 4);
  // The third dialog is the notice that follows the gift.
  ASSERT_EQ(Dialogs().size(), 3u);
  EXPECT_EQ(Dialogs()[0].topic, "Secret data:");
  EXPECT_EQ(Dialogs()[1].topic, "Alien Artifact:");
}

TEST_F(SpaceObjectTest, AToldTreasureIsATreasureWhateverTheDraw) {
  // The first two draws of 99 keep the choice on slot 2. The draws are used up in the same order
  // as for an ordinary spawn, and the kind is fixed whatever they say.
  ScriptedDraws script{99, 99, 0, 99};  // a lifepod's draw
  EXPECT_EQ(RevealHiddenTreasure(3), 2);
  EXPECT_EQ(Object(2)[TSpaceObjectRecord::Kind], sokTreasure);
}

TEST_F(SpaceObjectTest, AToldTreasureTakesAFreeSlotAndNeverReplacesAnObject) {
  Place(1, sokOwnFleet);
  PlayerShip[TShipRecord::Location] = -2;
  Place(3, sokOwnSecretData);
  // The seed does not affect the slot: 1 and 3 are occupied and 2 is parked, so only 4 is left.
  RandSeed(4);
  EXPECT_EQ(RevealHiddenTreasure(3), 4);
  EXPECT_EQ(Object(4)[TSpaceObjectRecord::Kind], sokTreasure);
  EXPECT_EQ(Object(1)[TSpaceObjectRecord::Kind], sokOwnFleet);
  EXPECT_EQ(Object(3)[TSpaceObjectRecord::Kind], sokOwnSecretData);
  EXPECT_EQ(RevealHiddenTreasure(3), 0);  // only the parked slot is left
  EXPECT_EQ(Object(1)[TSpaceObjectRecord::Active] + Object(3)[TSpaceObjectRecord::Active], 2);
}

TEST_F(SpaceObjectTest, AFleetBaseOpensFleetCommandAndStaysAndAnEmptySlotDoesNothing) {
  Place(4, sokOwnFleet);
  InvestigateSpaceObject(4);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].form, "FleetCommandScreen");
  EXPECT_EQ(Object(4)[TSpaceObjectRecord::Active], 1);
  // An empty slot and two numbers outside the valid slots must return without a dialog, so the
  // count stays at the one opened by the fleet base.
  InvestigateSpaceObject(3);
  InvestigateSpaceObject(0);
  InvestigateSpaceObject(7);
  EXPECT_EQ(Dialogs().size(), 1u);
}

}  // namespace
