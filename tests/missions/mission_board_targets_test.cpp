// Where a board's offers find their targets: the wanted systems of a Bounty,
// the captain's system of an Abduction, the wormholes of a Raiding, and the
// board of a captain whose ship has no known type. An offer with no target
// that fits is dropped, and numbers from a damaged file are refused.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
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

// A wanted system with no visible place for the hunt drops the offer.
TEST_F(BoardTargetTest, ABountyWhoseWantedSystemHasNoVisiblePlaceIsDropped) {
  MakeSystem(1, 1);
  MakeSystem(3, 2);
  HidePlaces(3);
  SetPlayer(1, 2, 1);
  const ScriptedDraws draws{1};  // the Outer Rim: system 3
  EXPECT_FALSE(BuildMissionOffer(mtBounty, 1, 6));
  EXPECT_EQ(MissionOffers[1][6][Active], 0);
  EXPECT_EQ(draws.Ranges().size(), 1u + 1000u) << "then a thousand draws of a place there";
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
    if (c.hideHere) HidePlaces(1);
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
    HidePlaces(1);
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

// An Infiltrate goes beyond the first visible wormhole of the board into a
// system of the invader that is not where the ship is (else the last such
// one), on any slot; with none, to a border system of the invader drawn over
// the whole galaxy. System 1 (Federation) is invaded by the Outer Rim; the
// Federation's system 4 looks into the Outer Rim's system 5.
TEST_F(BoardTargetTest, AnInfiltrationGoesThroughTheFirstFittingWormhole) {
  struct Wormhole {
    int slot;
    int target;
  };
  const struct {
    const char* what;
    std::vector<Wormhole> wormholes;
    int here;
    int target;
  } cases[] = {
      {"on the first slot", {{1, 3}}, 6, 3},
      {"on the tenth slot", {{kSlotCount, 3}}, 6, 3},
      {"the first leads where the ship is: the next", {{1, 3}, {8, 7}}, 3, 7},
      {"the only one leads where the ship is: that one", {{1, 3}}, 3, 3},
      {"the first of two", {{2, 7}, {8, 3}}, 6, 7},
      {"into a third faction's system: the border", {{1, 8}}, 6, 5},
      {"none: the border", {}, 6, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeSystem(1, 1);
    StartInvasion(1, 2);
    SetWar(1, 2);
    MakeSystem(3, 2);
    MakeSystem(7, 2);
    MakeSystem(8, 3);
    MakeSystem(4, 1);
    MakeSystem(5, 2);
    MakeWormhole(4, 9, 5);
    MakeSystem(6, 1);
    SetPlayer(1, 3, c.here);
    for (const Wormhole& w : c.wormholes) MakeWormhole(1, w.slot, w.target);
    RandSeed(4);
    const ScriptedDraws watch{};
    ASSERT_TRUE(BuildMissionOffer(mtInfiltrate, 1, 6));
    EXPECT_EQ(watch.Ranges().size(), 1u) << "the reward alone: no border drawn";
    const TDataRow& o = MissionOffers[1][6];
    const std::array<std::int32_t, 4> fields = {o[TargetSystem], o[TargetLocation], o[NavSystem1], o[NavLocation1]};
    EXPECT_EQ(fields, (std::array<std::int32_t, 4>{c.target, 1, c.target, 1}));
  }
}

// A Blitzkrieg strikes slot 2 of the home system of the last of the factions
// 1 to 4 the row of the player's faction is at war with, against its owner;
// a faction outside the table is at war with no one.
TEST_F(BoardTargetTest, ABlitzkriegStrikesTheHomeOfTheLastEnemyAtWar) {
  const struct {
    const char* what;
    int faction;
    std::vector<int> enemies;
    int home;  // 0: no offer
  } cases[] = {
      {"the Coalition at war with the Federation", 3, {1}, 1},
      {"at war with the Federation and the Syndicate: the last", 3, {4, 1}, 13},
      {"the Federation at war with the Outer Rim", 1, {2}, 12},
      {"at war with the empire of faction 5 only", 3, {5}, 0},
      {"at war with no one", 3, {}, 0},
      {"serving no power, the pirates' row at war with the Coalition", 0, {3}, 16},
      {"a faction below the table", -1, {}, 0},
      {"a faction past the table", 7, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeSystem(1, 1);
    MakeSystem(12, 2);
    MakeSystem(16, 3);
    MakeSystem(13, 4);
    SetPlayer(3, 5, 1);
    Player[TPlayerRecord::Faction] = c.faction;
    for (const int enemy : c.enemies) SetWar(c.faction, enemy);
    ASSERT_EQ(BuildMissionOffer(mtBlitzkrieg, 1, 6), c.home != 0);
    const TDataRow& o = MissionOffers[1][6];
    EXPECT_EQ(o[Active], c.home != 0 ? 1 : 0);
    if (c.home == 0) continue;
    const std::array<std::int32_t, 5> fields = {o[TargetSystem], o[TargetLocation], o[NavSystem1], o[NavLocation1],
                                                o[FactionOrUnits]};
    EXPECT_EQ(fields,
              (std::array<std::int32_t, 5>{c.home, 2, c.home, 2, StarSystems[c.home][TStarSystemRecord::Owner]}));
  }
}

// A file's slot 0 of a system (no location) or of a board (no offer) is read
// for nothing: a draw of place 0 is refused though the file marks it a
// visible planet with a market, and an offer held there counts for no type.
TEST_F(BoardTargetTest, WhatAFileHoldsInSlotZeroIsNeitherAPlaceNorAnOffer) {
  const struct {
    int type;
    std::vector<int> script;    // the place draws, the good, the reward
    std::array<int, 4> places;  // target, nav points 1 to 3
  } cases[] = {
      {mtTransport, {0, 4, 0, 0}, {4, 0, 0, 0}},
      {mtPatrol, {0, 4, 0, 5, 0, 6, 0}, {4, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    MakeSystem(1, 1);
    SetPlayer(1, 1, 1);
    Locations[1][0] = Locations[1][1];
    {
      const ScriptedDraws draws(c.script);
      ASSERT_TRUE(BuildMissionOffer(c.type, 1, 6));
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    const TDataRow& o = MissionOffers[1][6];
    EXPECT_EQ((std::array<int, 4>{o[TargetLocation], o[NavLocation1], o[NavLocation2], o[NavLocation3]}), c.places);
  }

  // A small ship's board without a Search & Destroy of its own gets one
  // whatever the draw, beside a file's Search & Destroy in slot 0.
  SetUp();
  MakeSystem(1, 1);
  SetPlayer(1, 1, 1);
  for (const auto& [slot, type] :
       {std::pair{0, mtSearchAndDestroy}, std::pair{1, mtPatrol}, std::pair{2, mtTransport}}) {
    MissionOffers[1][slot][Active] = 1;
    MissionOffers[1][slot][MissionType] = type;
  }
  const ScriptedDraws draws{50};  // a Patrol drawn
  EXPECT_EQ(DrawOfferType(1, 6), mtSearchAndDestroy);
}

// The fleet offers strike slot 2 of one system: Flanking a system of the
// board's owner at war, not invaded; Suppression one of the player's
// faction's own but its home; Siege a system beyond a wormhole of a campaign
// of the player's faction, owned by the other side. Boards of system 1, the
// player a Federation fleet captain in system 2, each row one candidate at most.
TEST_F(BoardTargetTest, TheFleetOffersTargetSlotTwoOfTheirOneSystem) {
  const struct {
    const char* what;
    int type;
    int faction;  // the player's
    std::function<void()> change;
    int target;  // 0: no offer
  } cases[] = {
      {"flanking the board's owner at war", mtFlanking, 1,
       [] {
         MakeSystem(1, 2);
         MakeSystem(3, 2);
         StartInvasion(1, 3);
         SetWar(1, 2);
       },
       3},
      {"a pirate board: the pirates are no faction to flank", mtFlanking, 1,
       [] {
         MakeSystem(1, faPirates);
         MakeSystem(3, faPirates);
         StartInvasion(1, 3);
         FactionRelations[1][TFactionRecord::AtWarWith(faPirates)] = 1;
       },
       0},
      {"suppressing the Outer Rim's first system", mtSuppression, 2, [] { MakeSystem(1, 2); }, 1},
      {"the Outer Rim's home alone", mtSuppression, 2, [] { MakeSystem(12, 2); }, 0},
      {"a player of no faction suppresses nothing", mtSuppression, faPirates, [] { MakeSystem(1, faPirates); }, 0},
      {"besieging from the first system", mtSiege, 1,
       [] {
         MakeSystem(1, 2);
         MakeSystem(3, 2);
         StartInvasion(1, 1);
         MakeWormhole(1, 9, 3);
       },
       3},
      {"besieging from the last system", mtSiege, 1,
       [] {
         MakeSystem(kSystemCount, 2);
         MakeSystem(3, 2);
         StartInvasion(kSystemCount, 1);
         MakeWormhole(kSystemCount, 9, 3);
       },
       3},
      {"the first system defended", mtSiege, 1,
       [] {
         MakeSystem(1, 1);
         MakeSystem(3, 2);
         StartInvasion(1, 2);
         MakeWormhole(1, 9, 3);
       },
       3},
      {"the last system defended", mtSiege, 1,
       [] {
         MakeSystem(kSystemCount, 1);
         MakeSystem(3, 2);
         StartInvasion(kSystemCount, 2);
         MakeWormhole(kSystemCount, 9, 3);
       },
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.change();
    SetPlayer(c.faction, 5, 2);
    RandSeed(4);
    ASSERT_EQ(BuildMissionOffer(c.type, 1, 6), c.target != 0);
    const TDataRow& o = MissionOffers[1][6];
    if (c.target == 0) {
      EXPECT_EQ(o[Active], 0);
      continue;
    }
    const std::array<std::int32_t, 6> fields = {o[TargetSystem], o[TargetLocation], o[NavSystem1],
                                                o[NavLocation1], o[Objective],      o[FactionOrUnits]};
    EXPECT_EQ(fields, (std::array<std::int32_t, 6>{c.target, 2, c.target, 2, 1,
                                                   StarSystems[c.target][TStarSystemRecord::Owner]}));
  }
}

// A refilled slot keeps nothing of the offer it replaces: on a full board, a
// slot holding old numbers in every field is filled as one that held only an
// offer's mark.
TEST_F(BoardTargetTest, ARefilledSlotKeepsNothingOfTheOfferBefore) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    TDataRow filled[2];
    for (const bool old : {false, true}) {
      SetUp();
      MakeSystem(1, 1);
      MakeSystem(3, 2);
      MakeWormhole(1, 9, 3);
      SetPlayer(1, 2, 1);
      for (int k = 1; k <= kOfferCount; ++k) {
        MissionOffers[1][k][Active] = 1;
        MissionOffers[1][k][MissionType] = mtPatrol;
      }
      if (old) MissionOffers[1][6].fill(7);
      RandSeed(seed);
      {
        const ScriptedDraws draws{5};  // slot 6 redrawn
        ASSERT_EQ(RefreshMissionBoard(1), 6);
      }
      filled[old ? 1 : 0] = MissionOffers[1][6];
    }
    for (int field = 1; field <= kLastStoredField; ++field) EXPECT_EQ(filled[1][field], filled[0][field]) << field;
  }
}

// A board on which no offer can be built (every place of its invaded system
// hidden and no planet, no other system, the ship there) gets nothing in its hundred
// attempts, and the slot is left clear of them, of their campaign too.
TEST_F(BoardTargetTest, ABoardWhereNoOfferCanBeBuiltGetsNothing) {
  MakeSystem(1, 1);
  for (int l = 1; l <= kSlotCount; ++l) {
    Locations[1][l][TLocationRecord::Visible] = 0;
    Locations[1][l][TLocationRecord::Kind] = lkUnclassified;
  }
  SetWar(1, 2);
  StartInvasion(1, 2);
  SetPlayer(1, 2, 1);
  RandSeed(6);
  EXPECT_EQ(RefreshMissionBoard(1), 0);
  for (int k = 0; k <= kOfferCount + 1; ++k) EXPECT_EQ(MissionOffers[1][k], TDataRow{}) << k;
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
