// Where a board's offers find their targets: the wanted systems of a Bounty,
// the captain's system of an Abduction, the wormholes of a Raiding, and the
// board of a captain whose ship has no known type. An offer with no target
// that fits is dropped, and numbers from a damaged file are refused.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "mission_test_support.h"
#include "missions/mission_board.h"
#include "state/random.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

using BoardTargetTest = MissionTest;

// System 1 (Federation) holds the board; the player, a Federation captain of
// class 2, is in system 1.
TEST_F(BoardTargetTest, ABountyWithNoWantedSystemAwayFromTheShipIsDropped) {
  const struct {
    const char* what;
    std::function<void()> change;
    bool built;
  } cases[] = {
      {"a system of the Outer Rim elsewhere", [] { MakeSystem(3, 2); }, true},
      {"no power holds another system", [] {}, false},
      {"the one other system is gone",
       [] {
         MakeSystem(3, 2);
         StarSystems[3][TStarSystemRecord::Exists] = 0;
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeSystem(1, 1);
    SetPlayer(1, 2, 1);
    c.change();
    RandSeed(5);
    const ScriptedDraws watch{};
    ASSERT_EQ(BuildMissionOffer(mtBounty, 1, 6), c.built);
    if (!c.built) {
      EXPECT_EQ(watch.Ranges().size(), 1000u) << "a thousand draws of a faction, then none";
    }
    const TDataRow& o = MissionOffers[1][6];
    EXPECT_EQ(o[Active], c.built ? 1 : 0);
    if (c.built) {
      EXPECT_EQ(o[TargetSystem], 3);
      EXPECT_EQ(o[FactionOrUnits], faPirates);
    }
  }
}

// The captain waits beyond a wormhole of the board's system drawn below 60 in
// a hundred, else in the ship's system; a place that has no visible planet,
// or a system number outside the table from a damaged file, drops the offer.
TEST_F(BoardTargetTest, AnAbductionWithNoPlanetForTheCaptainIsDropped) {
  const struct {
    const char* what;
    int wormholeTarget;  // 0: no wormhole
    bool hideHere;
    bool built;
    int target;
  } cases[] = {
      {"in the ship's system", 0, false, true, 1},
      {"beyond the wormhole", 3, true, true, 3},
      {"no visible planet in the ship's system", 0, true, false, 0},
      {"beyond the wormhole, no visible planet there", 4, false, false, 0},
      {"a wormhole into the last row of the table", 25, false, false, 0},
      {"a wormhole into a system past the table", 26, false, false, 0},
      {"a wormhole into system -1", -1, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeSystem(1, 1);
    MakeSystem(3, 2);
    StarSystems[4][TStarSystemRecord::Exists] = 1;  // a system of no visible place
    SetPlayer(1, 2, 1);
    if (c.hideHere)
      for (int l = 1; l <= kSlotCount; ++l) Locations[1][l][TLocationRecord::Visible] = 0;
    if (c.wormholeTarget != 0) MakeWormhole(1, 9, c.wormholeTarget);
    RandSeed(2);
    std::vector<int> script;
    if (c.wormholeTarget != 0) script.push_back(0);  // the wormhole is taken
    script.push_back(4);                             // the captain's place
    const ScriptedDraws draws(script);
    ASSERT_EQ(BuildMissionOffer(mtAbduction, 1, 6), c.built);
    const TDataRow& o = MissionOffers[1][6];
    EXPECT_EQ(o[Active], c.built ? 1 : 0);
    if (c.built) {
      EXPECT_EQ(o[TargetSystem], c.target);
      EXPECT_EQ(o[TargetLocation], 4);
    }
  }
}

// A Raiding hits slot 2 of a system beyond a visible wormhole of the invaded
// board, on any slot of it, the tenth too.
TEST_F(BoardTargetTest, ARaidingTakesTheWormholesOfEverySlot) {
  for (const int slot : {1, 9, kSlotCount}) {
    SCOPED_TRACE(slot);
    SetUp();
    MakeSystem(1, 2);
    MakeSystem(3, 2);
    StartInvasion(1, 1);
    SetWar(1, 2);
    for (int l = 1; l <= kSlotCount; ++l) Locations[1][l][TLocationRecord::Visible] = 0;
    MakeWormhole(1, slot, 3);
    SetPlayer(1, 5, 1);
    RandSeed(1);
    ASSERT_TRUE(BuildMissionOffer(mtRaiding, 1, 6));
    const TDataRow& o = MissionOffers[1][6];
    EXPECT_EQ(o[TargetSystem], 3);
    EXPECT_EQ(o[TargetLocation], 2);
    EXPECT_EQ(o[FactionOrUnits], 2);
  }
}

// A ship of no known type (none, or a number from a damaged file) counts as
// the smallest class: its board is a small ship's, Transport first.
TEST_F(BoardTargetTest, AShipOfNoKnownTypeGetsASmallShipsBoard) {
  for (const int shipType : {0, 9'999}) {
    SCOPED_TRACE(shipType);
    SetUp();
    MakeSystem(1, 1);
    SetPlayer(1, 1, 1);
    PlayerShip[TShipRecord::ShipType] = shipType;
    RandSeed(3);
    EXPECT_EQ(RefreshMissionBoard(1), 6);
    EXPECT_EQ(MissionOffers[1][6][MissionType], mtTransport);
  }
}

// A player's faction outside the table (a damaged file) is at war with no one
// and still gets a board.
TEST_F(BoardTargetTest, APlayersFactionOutsideTheTableStillGetsABoard) {
  for (const int faction : {-1, 7, 1'000}) {
    SCOPED_TRACE(faction);
    SetUp();
    MakeSystem(1, 1);
    MakeSystem(3, 2);
    MakeWormhole(1, 9, 3);
    SetPlayer(1, 3, 1);
    Player[TPlayerRecord::Faction] = faction;
    int filled = 0;
    for (int seed = 1; seed <= 20; ++seed) {
      RandSeed(seed);
      ClearRows(MissionOffers[1]);
      if (RefreshMissionBoard(1) == 6) ++filled;
    }
    EXPECT_GT(filled, 0);
  }
}

}  // namespace
