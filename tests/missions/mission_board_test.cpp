#include "missions/mission_board.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "mission_test_support.h"
#include "missions/mission_types.h"
#include "state/galaxy_definition.h"
#include "state/random.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

void PutOffer(int s, int slot, int type, int targetSystem = 0) {
  TDataRow& o = MissionOffers[s][slot];
  o[Active] = 1;
  o[MissionType] = type;
  o[Reward] = 1000 + slot;
  o[TargetSystem] = targetSystem;
  o[BriefingVariant] = 1;
}

int CountOfType(int s, int type) {
  int n = 0;
  for (int k = 1; k <= kOfferCount; ++k)
    if (MissionOffers[s][k][Active] == 1 && MissionOffers[s][k][MissionType] == type) ++n;
  return n;
}

using BoardTest = MissionTest;

TEST_F(BoardTest, AnEmptyBoardGetsItsTopSlotFilledWithEveryDrawInOrder) {
  MakeSystem(1, 1);
  SetPlayer(1, 1, 1);
  {
    // type table, market slot 4, good Random(12) = 0, reward half, briefing
    ScriptedDraws script{50, 4, 0, 0, 2};
    EXPECT_EQ(RefreshMissionBoard(1), 6);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{100, 10, 12, 10000, 10}));
  }
  const TDataRow& o = MissionOffers[1][6];
  EXPECT_EQ(o[Active], 1);
  EXPECT_EQ(o[MissionType], mtTransport);  // an empty board of a small ship gets its Transport first
  EXPECT_EQ(o[TargetSystem], 1);
  EXPECT_EQ(o[TargetLocation], 4);
  EXPECT_EQ(o[Objective], 1);
  EXPECT_EQ(o[FactionOrUnits], 334);  // 500 less a third, for a good of base price 100
  EXPECT_EQ(o[Reward], 20000);
  EXPECT_EQ(o[BriefingVariant], 3);
  EXPECT_EQ(o[CampaignSystem], 0);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(MissionOffers[1][k][Active], 0);
}

// A type no board draws (none, the flagship, a number past the types) builds
// no offer.
TEST_F(BoardTest, ATypeNoBoardDrawsBuildsNoOffer) {
  MakeSystem(1, 1);
  SetPlayer(1, 2, 1);
  for (const int type : {0, static_cast<int>(mtFlagship), 99, -1}) {
    ScriptedDraws none{};
    EXPECT_FALSE(BuildMissionOffer(type, 1, 6)) << type;
    EXPECT_EQ(MissionOffers[1][6][Active], 0) << type;
    EXPECT_TRUE(none.Ranges().empty()) << type;
  }
}

// A transport's units by the base price of its good (a third taken off):
// 500 up to a price of 100, 300 up to 300, 200 above.
TEST_F(BoardTest, ATransportsUnitsFollowTheBasePriceOfItsGood) {
  MakeSystem(1, 1);
  SetPlayer(1, 1, 1);
  const int units[13] = {0, 334, 200, 134, 334, 134, 134, 200, 134, 134, 334, 200, 134};
  for (int good = 1; good <= 12; ++good) {
    SCOPED_TRACE(GoodNames[good]);
    ClearRows(MissionOffers[1][6]);
    ScriptedDraws script{4, good - 1};  // market slot 4, the good
    ASSERT_TRUE(BuildMissionOffer(mtTransport, 1, 6));
    const TDataRow& o = MissionOffers[1][6];
    EXPECT_EQ(o[TargetLocation], 4);
    EXPECT_EQ(o[Objective], good);
    EXPECT_EQ(o[FactionOrUnits], units[good]);
  }
  // Each edge of the price bands, on good 1; above 10,000 there is no transport.
  const std::pair<int, int> byPrice[] = {{100, 334}, {101, 200}, {300, 200}, {301, 134}, {10'000, 134}, {10'001, 0}};
  for (const auto& [price, expected] : byPrice) {
    SCOPED_TRACE(price);
    GoodBasePrices[1] = price;
    ClearRows(MissionOffers[1][6]);
    ScriptedDraws script{4, 0};
    EXPECT_EQ(BuildMissionOffer(mtTransport, 1, 6), expected > 0);
    EXPECT_EQ(MissionOffers[1][6][Active], expected > 0 ? 1 : 0);
    if (expected > 0) {
      EXPECT_EQ(MissionOffers[1][6][FactionOrUnits], expected);
    }
  }
}

TEST_F(BoardTest, ASmallShipsBoardIsGivenTransportPatrolAndSearchAndDestroyFirst) {
  MakeSystem(1, 1);
  SetPlayer(1, 1, 1);
  RandSeed(11);
  for (int call = 0; call < 3; ++call) RefreshMissionBoard(1);
  EXPECT_EQ(MissionOffers[1][6][MissionType], mtTransport);
  EXPECT_EQ(MissionOffers[1][5][MissionType], mtPatrol);
  const int third = MissionOffers[1][4][MissionType];
  EXPECT_TRUE(third == mtSearchAndDestroy || third == mtAmbush) << third;
  for (int call = 0; call < 3; ++call) RefreshMissionBoard(1);
  for (int k = 1; k <= 6; ++k) {
    const int t = MissionOffers[1][k][MissionType];
    EXPECT_TRUE(t >= mtSearchAndDestroy && t <= mtAmbush) << t;
  }
}

TEST_F(BoardTest, AFullBoardIsRedrawnOnlyOnOneToSixInThirty) {
  MakeSystem(1, 1);
  SetPlayer(1, 1, 1);
  for (int k = 1; k <= 6; ++k) PutOffer(1, k, mtPatrol);
  const auto before = MissionOffers[1];
  {
    ScriptedDraws script{6};  // e = 7
    EXPECT_EQ(RefreshMissionBoard(1), 0);
    EXPECT_EQ(script.Ranges(), std::vector<int>{30});
  }
  EXPECT_EQ(MissionOffers[1], before);
  {
    ScriptedDraws script{29};  // e = 30
    EXPECT_EQ(RefreshMissionBoard(1), 0);
  }
  EXPECT_EQ(MissionOffers[1], before);

  RandSeed(5);
  {
    ScriptedDraws script{2};  // e = 3
    EXPECT_EQ(RefreshMissionBoard(1), 3);
  }
  EXPECT_EQ(MissionOffers[1][3][MissionType], mtTransport);  // the board has no Transport: it is forced
  for (int k : {1, 2, 4, 5, 6}) EXPECT_EQ(MissionOffers[1][k], before[k]);
  {
    ScriptedDraws script{5};  // e = 6
    EXPECT_EQ(RefreshMissionBoard(1), 6);
  }
}

TEST_F(BoardTest, ATypeHeldTwiceIsNotDrawnAThirdTime) {
  MakeSystem(1, 3);
  SetPlayer(3, 2, 1);
  PutOffer(1, 1, mtSearchAndDestroy);
  PutOffer(1, 2, mtSearchAndDestroy);
  {
    // Search & Destroy (over the limit, the attempt fails without a build), then Analysis.
    ScriptedDraws script{0, 101, 0, 0};
    EXPECT_EQ(RefreshMissionBoard(1), 6);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{106, 106, 40000, 10}));
  }
  const TDataRow& o = MissionOffers[1][6];
  EXPECT_EQ(o[MissionType], mtAnalysis);
  EXPECT_EQ(o[Objective], 50);
  EXPECT_EQ(o[Reward], 80000);
  EXPECT_EQ(o[TargetSystem], 0);
  EXPECT_EQ(o[TargetLocation], 0);
  EXPECT_EQ(CountOfType(1, mtSearchAndDestroy), 2);
}

TEST_F(BoardTest, ATypeFromNineteenUpIsHeldOnce) {
  MakeSystem(1, 1);
  MakeSystem(3, 3);
  SetPlayer(3, 5, 3);
  SetWar(3, 1);
  PutOffer(3, 1, mtAnalysis);
  {
    // Analysis again (refused), then Blitzkrieg against the Federation's home system.
    ScriptedDraws script{101, 106, 0, 0};
    EXPECT_EQ(RefreshMissionBoard(3), 6);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{180, 180, 500000, 10}));
  }
  const TDataRow& o = MissionOffers[3][6];
  EXPECT_EQ(o[MissionType], mtBlitzkrieg);
  EXPECT_EQ(o[TargetSystem], 1);
  EXPECT_EQ(o[TargetLocation], 2);
  EXPECT_EQ(o[NavSystem1], 1);
  EXPECT_EQ(o[NavLocation1], 2);
  EXPECT_EQ(o[FactionOrUnits], 1);
  EXPECT_EQ(o[Reward], 3000000);
  EXPECT_EQ(CountOfType(3, mtAnalysis), 1);
  EXPECT_EQ(BoardTypeLimit(mtAnalysis), 1);
  EXPECT_EQ(BoardTypeLimit(mtFlagship), 1);
  EXPECT_EQ(BoardTypeLimit(mtAbduction), 2);
}

TEST_F(BoardTest, FromTheEleventhAttemptTheBoardFallsBackToSupply) {
  MakeSystem(1, 1);
  MakeSystem(2, 1);
  MakeSystem(5, 3);
  SetPlayer(1, 2, 5);
  PutOffer(1, 1, mtSearchAndDestroy);
  PutOffer(1, 2, mtSearchAndDestroy);
  PutOffer(1, 3, mtSupply, 1);
  PutOffer(1, 4, mtSupply, 1);
  std::vector<int> draws(10, 0);  // ten Search & Destroy draws over the limit
  // 11th attempt: Special Forces drawn, Supply stored; system 2 of the owner's
  // two, market slot 3, Medicals, reward half, briefing of 30.
  draws.insert(draws.end(), {71, 1, 3, 1, 0, 0});
  {
    ScriptedDraws script(draws);
    EXPECT_EQ(RefreshMissionBoard(1), 6);
    std::vector<int> ranges(11, 106);
    ranges.insert(ranges.end(), {2, 10, 12, 30000, 30});
    EXPECT_EQ(script.Ranges(), ranges);
  }
  const TDataRow& o = MissionOffers[1][6];
  EXPECT_EQ(o[MissionType], mtSupply);  // a third Supply: the fallback is not limited
  EXPECT_EQ(o[TargetSystem], 2);
  EXPECT_EQ(o[TargetLocation], 3);
  EXPECT_EQ(o[Objective], 2);
  EXPECT_EQ(o[FactionOrUnits], 600);  // 3,000 by the base price, a fifth for size class 2
  EXPECT_EQ(o[Reward], 60000);
  EXPECT_EQ(o[BriefingVariant], 1);
}

TEST_F(BoardTest, UnderInvasionTheWarTableIsDrawnAfterTheNormalOne) {
  MakeSystem(1, 1);
  SetPlayer(1, 2, 1);
  SetWar(1, 2);
  StartInvasion(1, 2);
  RandSeed(3);
  {
    ScriptedDraws script{50, 0};  // the normal draw is spent; war table 0: Strike
    EXPECT_EQ(RefreshMissionBoard(1), 6);
    ASSERT_GE(script.Ranges().size(), 2u);
    EXPECT_EQ(script.Ranges()[0], 106);
    EXPECT_EQ(script.Ranges()[1], 120);
  }
  const TDataRow& o = MissionOffers[1][6];
  EXPECT_TRUE(o[MissionType] == mtStrike || o[MissionType] == mtAssault) << o[MissionType];
  EXPECT_EQ(o[CampaignSystem], 1);
  EXPECT_EQ(o[FactionOrUnits], 2);  // the invader, the player's faction owning the system
  EXPECT_TRUE(OfferComplete(o, 1));

  // A small ship is offered no war missions.
  ClearRows(MissionOffers);
  SetPlayer(1, 1, 1);
  {
    ScriptedDraws script{50};
    RefreshMissionBoard(1);
    EXPECT_EQ(script.Ranges()[0], 100);
    EXPECT_NE(script.Ranges()[1], 120);
  }
  EXPECT_EQ(MissionOffers[1][6][CampaignSystem], 0);
}

TEST_F(BoardTest, TheTypeTablesByShipClassAndWar) {
  MakeSystem(1, 1);
  const struct {
    int sizeClass;
    int faction;
    bool war;
    int draw;
    int type;
  } cases[] = {
      {2, 1, false, 0, mtSearchAndDestroy},
      {2, 1, false, 30, mtSearchAndDestroy},
      {2, 1, false, 31, mtBounty},
      {3, 1, false, 60, mtBounty},
      {3, 1, false, 61, mtSupply},
      {4, 1, false, 70, mtSupply},
      {4, 1, false, 71, mtSpecialForces},
      {2, 1, false, 90, mtSpecialForces},
      {2, 1, false, 91, mtReportForDuty},
      {2, 1, false, 105, mtReportForDuty},
      {2, 3, false, 101, mtAnalysis},
      {4, 3, false, 105, mtAnalysis},
      {5, 1, false, 31, mtBounty},
      {5, 1, false, 70, mtBounty},
      {5, 1, false, 71, mtSpecialForces},
      {5, 1, false, 91, mtReportForDuty},
      {5, 1, false, 101, mtBlitzkrieg},
      {5, 3, false, 105, mtAnalysis},
      {5, 3, false, 106, mtBlitzkrieg},
      {5, 1, false, 121, mtFlanking},
      {5, 1, false, 140, mtFlanking},
      {5, 1, false, 141, mtSuppression},
      {5, 1, false, 161, mtSiege},
      {5, 1, false, 179, mtSiege},
      {2, 1, true, 0, mtStrike},
      {2, 1, true, 16, mtEscort},
      {2, 1, true, 31, mtCombatPatrol},
      {2, 1, true, 46, mtRecon},
      {2, 1, true, 61, mtCombatTransport},
      {2, 1, true, 71, mtStrike},
      {2, 1, true, 86, mtInfiltrate},
      {2, 1, true, 91, mtMarineLanding},
      {2, 1, true, 101, mtEvacuation},
      {2, 1, true, 111, mtAbduction},
      {4, 1, true, 119, mtAbduction},
      {5, 1, true, 120, mtAbduction},
      {5, 1, true, 121, mtBombingRun},
      {5, 1, true, 151, mtBattle},
      {5, 1, true, 181, mtRaiding},
      {5, 1, true, 209, mtRaiding},
      // The top draw of every row, against the first of the next above.
      {3, 3, false, 100, mtReportForDuty},
      {5, 1, false, 30, mtSearchAndDestroy},
      {5, 1, false, 90, mtSpecialForces},
      {5, 1, false, 100, mtReportForDuty},
      {5, 3, false, 101, mtAnalysis},
      {5, 1, false, 120, mtBlitzkrieg},
      {5, 1, false, 160, mtSuppression},
      {2, 1, true, 15, mtStrike},
      {2, 1, true, 30, mtEscort},
      {2, 1, true, 45, mtCombatPatrol},
      {3, 1, true, 60, mtRecon},
      {3, 1, true, 70, mtCombatTransport},
      {3, 1, true, 85, mtStrike},
      {4, 1, true, 90, mtInfiltrate},
      {4, 1, true, 100, mtMarineLanding},
      {4, 1, true, 110, mtEvacuation},
      {5, 1, true, 15, mtStrike},
      {5, 1, true, 16, mtEscort},
      {5, 1, true, 30, mtEscort},
      {5, 1, true, 31, mtCombatPatrol},
      {5, 1, true, 45, mtCombatPatrol},
      {5, 1, true, 46, mtRecon},
      {5, 1, true, 60, mtRecon},
      {5, 1, true, 61, mtCombatTransport},
      {5, 1, true, 70, mtCombatTransport},
      {5, 1, true, 71, mtStrike},
      {5, 1, true, 85, mtStrike},
      {5, 1, true, 86, mtInfiltrate},
      {5, 1, true, 90, mtInfiltrate},
      {5, 1, true, 91, mtMarineLanding},
      {5, 1, true, 100, mtMarineLanding},
      {5, 1, true, 101, mtEvacuation},
      {5, 1, true, 110, mtEvacuation},
      {5, 1, true, 111, mtAbduction},
      {5, 1, true, 150, mtBombingRun},
      {5, 1, true, 180, mtBattle},
  };
  for (const auto& c : cases) {
    SetPlayer(c.faction, c.sizeClass, 1);
    StarSystems[1][TStarSystemRecord::InvasionActive] = c.war ? 1 : 0;
    ClearRows(MissionOffers[1][6]);
    if (c.war) {
      ScriptedDraws script{0, c.draw};
      EXPECT_EQ(DrawOfferType(1, 6), c.type) << c.sizeClass << " war " << c.draw;
    } else {
      ScriptedDraws script{c.draw};
      EXPECT_EQ(DrawOfferType(1, 6), c.type) << c.sizeClass << " " << c.draw;
      EXPECT_EQ(script.Ranges().size(), 1u);
    }
    EXPECT_EQ(MissionOffers[1][6][CampaignSystem], c.war ? 1 : 0);
  }
}

TEST_F(BoardTest, OneCallPutsOneOfferOnEveryBoard) {
  BuildGalaxy();
  SetPlayer(1, 1, 2);
  RandSeed(8);
  RefreshMissionOffers();
  for (int s = 1; s <= kSystemCount; ++s) {
    EXPECT_EQ(MissionOffers[s][6][Active], 1) << s;
    EXPECT_EQ(MissionOffers[s][5][Active], 0) << s;
  }
  for (int call = 0; call < 5; ++call) RefreshMissionOffers();
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kOfferCount; ++k) EXPECT_TRUE(OfferComplete(MissionOffers[s][k], s));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(MissionOffers[0][k], TDataRow{});
  for (int s = 0; s < 26; ++s) {
    EXPECT_EQ(MissionOffers[s][0], TDataRow{});
    EXPECT_EQ(MissionOffers[s][7], TDataRow{});
  }
}

// The laid-out galaxy at war: the Federation (the player's faction) invades
// N. Manchester (5, Coalition) and the Coalition invades Carse (2, Federation),
// where the player's ship is.
class WarGalaxyTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    BuildGalaxy();
    SetWar(1, 3);
    StartInvasion(5, 1);
    StartInvasion(2, 3);
  }
};

TEST_F(WarGalaxyTest, EveryTypeBuildsACompleteOffer) {
  const struct {
    int type;
    int board;
    int sizeClass;
  } cases[] = {
      {mtSearchAndDestroy, 1, 2},
      {mtPatrol, 1, 1},
      {mtTransport, 1, 1},
      {mtBounty, 1, 3},
      {mtSupply, 1, 2},
      {mtSpecialForces, 1, 3},
      {mtReportForDuty, 1, 3},
      {mtStrike, 2, 2},
      {mtCombatPatrol, 2, 2},
      {mtCombatTransport, 2, 2},
      {mtInfiltrate, 2, 3},
      {mtEscort, 5, 3},
      {mtRecon, 5, 3},
      {mtMarineLanding, 5, 3},
      {mtEvacuation, 2, 3},
      {mtAbduction, 2, 2},
      {mtAnalysis, 3, 3},
      {mtBlitzkrieg, 1, 5},
      {mtFlanking, 5, 5},
      {mtSuppression, 1, 5},
      {mtBombingRun, 5, 5},
      {mtBattle, 5, 5},
      {mtSiege, 3, 5},
      {mtRaiding, 5, 5},
  };
  std::set<int> builtTypes;
  for (const auto& c : cases) {
    SetPlayer(1, c.sizeClass, 2);
    bool built = false;
    for (int seed = 1; seed <= 40 && !built; ++seed) {
      RandSeed(seed);
      ClearRows(MissionOffers[c.board][6]);
      if (!BuildMissionOffer(c.type, c.board, 6)) continue;
      built = true;
      TDataRow& o = MissionOffers[c.board][6];
      EXPECT_FALSE(MissionBriefingText(o[MissionType], 0, c.board, 6).empty());
      EXPECT_TRUE(OfferComplete(o, c.board));
      builtTypes.insert(o[MissionType]);
    }
    EXPECT_TRUE(built) << "type " << c.type;
  }
  EXPECT_EQ(MissionOffers[5][6][FactionOrUnits], 3);  // Raiding: the convoy of N. Manchester's owner
}

// The pay of every type, over many drawn offers: RMR(n) lies between n units
// and twice that (a unit is 10,000 x the size class, x5 again for class 5),
// and the ship-priced types follow the hostile's price.
TEST_F(WarGalaxyTest, EveryTypePaysByItsOwnRule) {
  struct Pay {
    int type;
    int board;
    int sizeClass;
    int weight;  // n of RMR(n); 0 when priced by the ship alone
    std::function<std::int64_t(std::int64_t rmr, const TDataRow& o)> reward;
  };
  const auto plain = [](int k) { return [k](std::int64_t r, const TDataRow&) { return r / k; }; };
  const auto price = [](const TDataRow& o) {
    return static_cast<std::int64_t>(GetShipProperty(o[Objective], spPrice));
  };
  const Pay pays[] = {
      {mtPatrol, 1, 1, 1, plain(2)},
      {mtTransport, 1, 1, 2, plain(1)},
      {mtBounty, 1, 3, 2, [&](std::int64_t r, const TDataRow& o) { return price(o) / 4 + r; }},
      {mtSupply, 1, 2, 3, plain(1)},
      {mtSpecialForces, 1, 3, 2, [](std::int64_t r, const TDataRow&) { return r - r / 4; }},
      {mtReportForDuty, 1, 3, 1, plain(1)},
      {mtStrike, 2, 2, 0, [&](std::int64_t, const TDataRow& o) { return price(o) / 4; }},
      {mtCombatPatrol, 2, 2, 1, plain(3)},
      {mtCombatTransport, 2, 2, 3, plain(3)},
      {mtInfiltrate, 2, 3, 3, plain(1)},
      {mtEscort, 5, 3, 1, plain(1)},
      {mtRecon, 5, 3, 3, plain(3)},
      {mtMarineLanding, 5, 3, 2, plain(1)},
      {mtEvacuation, 2, 3, 2, plain(1)},
      {mtAnalysis, 3, 3, 4, plain(1)},
      {mtBlitzkrieg, 1, 5, 4, [](std::int64_t r, const TDataRow&) { return 3 * r; }},
      {mtFlanking, 5, 5, 5, plain(1)},
      {mtSuppression, 1, 5, 4, plain(1)},
      {mtBombingRun, 5, 5, 4, plain(1)},
      {mtBattle, 5, 5, 4, plain(1)},
      {mtSiege, 3, 5, 4, plain(1)},
      {mtRaiding, 5, 5, 4, plain(1)},
  };
  for (const Pay& p : pays) {
    SetPlayer(1, p.sizeClass, 2);
    const std::int64_t unit = 10000LL * p.sizeClass * (p.sizeClass == 5 ? 5 : 1);
    int built = 0;
    for (int seed = 1; seed <= 300 && built < 25; ++seed) {
      RandSeed(seed);
      ClearRows(MissionOffers[p.board][6]);
      if (!BuildMissionOffer(p.type, p.board, 6)) continue;
      ++built;
      const TDataRow& o = MissionOffers[p.board][6];
      const std::int64_t lowest = p.reward(p.weight * unit, o);
      const std::int64_t highest = p.reward(2 * (p.weight * unit) - 2, o);
      EXPECT_GE(o[Reward], lowest) << "type " << p.type;
      EXPECT_LE(o[Reward], highest) << "type " << p.type;
    }
    EXPECT_GT(built, 0) << "type " << p.type;
  }
  // Search & Destroy and Ambush: RMR(the hostile's class) div 3, an Ambush half as much again at most;
  // an Abduction: the price div 10 to 12.
  SetPlayer(1, 2, 2);
  for (int seed = 1; seed <= 60; ++seed) {
    RandSeed(seed);
    ClearRows(MissionOffers[1][6]);
    if (BuildMissionOffer(mtSearchAndDestroy, 1, 6)) {
      const TDataRow& o = MissionOffers[1][6];
      const std::int64_t shipUnit = 20000LL * GetShipClass(o[Objective]);
      const std::int64_t base = shipUnit / 3;
      const std::int64_t top = (2 * shipUnit - 2) / 3;
      EXPECT_GE(o[Reward], base);
      EXPECT_LE(o[Reward], o[MissionType] == mtAmbush ? top + top / 2 : top);
    }
    ClearRows(MissionOffers[2][6]);
    if (BuildMissionOffer(mtAbduction, 2, 6)) {
      const TDataRow& o = MissionOffers[2][6];
      const std::int32_t shipPrice = GetShipProperty(o[Objective], spPrice);
      EXPECT_GE(o[Reward], shipPrice / 12);
      EXPECT_LE(o[Reward], shipPrice / 10);
    }
  }
}

// An offer whose place in the board's own system cannot be drawn (every
// location there hidden and no planet) is not offered, whatever the draws:
// a thousand draws of a place and nothing else, a hundred for a Strike.
TEST_F(WarGalaxyTest, AnOfferWithNoPlaceToDrawInItsSystemIsDropped) {
  const struct {
    int type;
    int board;
    int sizeClass;
    int draws = 1000;
  } cases[] = {
      {mtSearchAndDestroy, 1, 2}, {mtPatrol, 1, 1}, {mtTransport, 1, 1}, {mtStrike, 2, 2, 100}, {mtCombatPatrol, 2, 2},
      {mtCombatTransport, 2, 2},  {mtEscort, 5, 3}, {mtRecon, 5, 3},     {mtBombingRun, 5, 5},  {mtBattle, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const auto kept = Locations[c.board];
    for (int l = 1; l <= kSlotCount; ++l) {
      Locations[c.board][l][TLocationRecord::Visible] = 0;
      Locations[c.board][l][TLocationRecord::Kind] = lkUnclassified;
    }
    SetPlayer(1, c.sizeClass, 2);
    for (int seed = 1; seed <= 5; ++seed) {
      RandSeed(seed);
      ClearRows(MissionOffers[c.board][6]);
      const ScriptedDraws watch{};
      EXPECT_FALSE(BuildMissionOffer(c.type, c.board, 6)) << "seed " << seed;
      EXPECT_EQ(MissionOffers[c.board][6][Active], 0);
      EXPECT_EQ(watch.Ranges(), std::vector<int>(static_cast<std::size_t>(c.draws), 10)) << "seed " << seed;
    }
    Locations[c.board] = kept;
  }
}

TEST_F(WarGalaxyTest, TheCampaignFieldsOfWarOffers) {
  SetPlayer(1, 3, 2);
  RandSeed(4);
  ASSERT_TRUE(BuildMissionOffer(mtReportForDuty, 1, 6));
  const TDataRow& duty = MissionOffers[1][6];
  EXPECT_EQ(duty[CampaignSystem], duty[TargetSystem]);
  EXPECT_TRUE(duty[TargetSystem] == 5 || duty[TargetSystem] == 2);
  EXPECT_NE(duty[TargetSystem], 2);  // never the player's current system

  ASSERT_TRUE(BuildMissionOffer(mtMarineLanding, 5, 5));
  const TDataRow& landing = MissionOffers[5][5];
  EXPECT_EQ(StarSystems[landing[NavSystem1]][TStarSystemRecord::Owner], 1);
  EXPECT_EQ(landing[NavSystem2], 2);

  // The player's faction neither attacks nor owns Sirius: no landing, no evacuation there.
  EXPECT_FALSE(BuildMissionOffer(mtMarineLanding, 4, 4));
  StarSystems[4][TStarSystemRecord::Owner] = 3;
  EXPECT_FALSE(BuildMissionOffer(mtEvacuation, 4, 4));
  EXPECT_EQ(MissionOffers[4][4][Active], 0);
}

TEST_F(WarGalaxyTest, SearchAndDestroyAgainstABiggerShipBecomesAnAmbushAndStrikeAnAssault) {
  SetPlayer(1, 2, 2);
  std::set<int> seen;
  for (int seed = 1; seed <= 150; ++seed) {
    RandSeed(seed);
    for (const auto& [type, board] : {std::pair{mtSearchAndDestroy, 1}, std::pair{mtStrike, 2}}) {
      ClearRows(MissionOffers[board][6]);
      if (!BuildMissionOffer(type, board, 6)) continue;
      const TDataRow& o = MissionOffers[board][6];
      const bool bigger = GetShipClass(o[Objective]) > 2;
      const int converted = type == mtSearchAndDestroy ? mtAmbush : mtAssault;
      EXPECT_EQ(o[MissionType], bigger ? converted : type) << seed;
      if (type == mtStrike) {
        EXPECT_EQ(o[Reward], GetShipProperty(o[Objective], spPrice) / 4);
      } else {
        EXPECT_GE(GetShipClass(o[Objective]) + 1, 2);
      }
      seen.insert(o[MissionType]);
    }
  }
  EXPECT_EQ(seen, (std::set<int>{mtSearchAndDestroy, mtAmbush, mtStrike, mtAssault}));
}

TEST_F(WarGalaxyTest, DrawnTargetsNeverUseSlotTen) {
  SetPlayer(1, 2, 2);
  for (int s = 1; s <= kSystemCount; ++s) {
    Locations[s][10][TLocationRecord::Visible] = 1;
    Locations[s][10][TLocationRecord::Kind] = lkAgricultural;
  }
  for (int seed = 1; seed <= 60; ++seed) {
    RandSeed(seed);
    for (int type : {mtSearchAndDestroy, mtStrike, mtCombatPatrol, mtBattle}) {
      ClearRows(MissionOffers[2][6]);
      if (!BuildMissionOffer(type, 2, 6)) continue;
      const TDataRow& o = MissionOffers[2][6];
      for (int field : {TargetLocation, NavLocation1, NavLocation2, NavLocation3}) EXPECT_NE(o[field], 10);
    }
  }
}

// A Search & Destroy turned into an Ambush counts against the Ambush offers:
// a board never holds three of them.
TEST_F(BoardTest, AConvertedOfferIsHeldToTheLimitOfItsNewType) {
  MakeSystem(1, 1);
  SetPlayer(1, 1, 1);
  PutOffer(1, 1, mtAmbush);
  PutOffer(1, 2, mtAmbush);
  PutOffer(1, 3, mtPatrol);
  PutOffer(1, 4, mtTransport);
  RandSeed(2);
  {
    // Search & Destroy forced (no type-1 offer), location 2, a bigger ship
    // forced, pirates: the hostile is of class 2, the attempt is an Ambush.
    ScriptedDraws script{0, 2, 0, 0};
    RefreshMissionBoard(1);
  }
  EXPECT_EQ(CountOfType(1, mtAmbush), 2);
  EXPECT_EQ(MissionOffers[1][6][MissionType], mtSearchAndDestroy);
  EXPECT_TRUE(OfferComplete(MissionOffers[1][6], 1));
}

// With no wormhole of the board's system into one of its own systems, the
// nav point of a landing or an evacuation is still in a system of the
// player's faction.
TEST_F(BoardTest, TheWormholeFallbackLooksForASystemOfTheWantedFaction) {
  MakeSystem(3, 2);
  MakeSystem(4, 2);
  MakeSystem(6, 1);
  MakeSystem(7, 1);
  MakeWormhole(3, 9, 4);  // the landing's board: Outer Rim, invaded by the player's Federation
  MakeWormhole(4, 9, 6);
  MakeWormhole(7, 9, 3);  // the evacuation's board: Federation, invaded by the Outer Rim
  MakeWormhole(6, 9, 7);
  StartInvasion(3, 1);
  StartInvasion(7, 2);
  SetWar(1, 2);
  RandSeed(9);

  SetPlayer(1, 3, 3);
  ASSERT_TRUE(BuildMissionOffer(mtMarineLanding, 3, 6));
  EXPECT_EQ(MissionOffers[3][6][NavSystem1], 6);
  EXPECT_EQ(MissionOffers[3][6][NavSystem2], 3);

  SetPlayer(1, 3, 7);
  ASSERT_TRUE(BuildMissionOffer(mtEvacuation, 7, 6));
  EXPECT_EQ(MissionOffers[7][6][NavSystem1], 7);
  EXPECT_EQ(StarSystems[MissionOffers[7][6][NavSystem2]][TStarSystemRecord::Owner], 1);
}

// Bounty and Supply targets lie outside the player's current system; when the
// owner's only system is that one, there is no Supply offer.
TEST_F(BoardTest, ASupplyNeverTargetsThePlayersCurrentSystem) {
  MakeSystem(1, 1);
  MakeSystem(2, 3);
  SetPlayer(1, 2, 1);
  EXPECT_FALSE(BuildMissionOffer(mtSupply, 1, 6));
  EXPECT_EQ(MissionOffers[1][6][Active], 0);
  MakeSystem(4, 1);
  RandSeed(1);
  ASSERT_TRUE(BuildMissionOffer(mtSupply, 1, 6));
  EXPECT_EQ(MissionOffers[1][6][TargetSystem], 4);
  // A thousand draws of the owner's systems are made before the offer is given up.
  for (const int last : {0, 1}) {
    SCOPED_TRACE(last);
    ClearRows(MissionOffers[1][6]);
    std::vector<int> draws(999, 0);  // system 1, where the ship is
    draws.push_back(last);
    ScriptedDraws script(draws);
    EXPECT_EQ(BuildMissionOffer(mtSupply, 1, 6), last == 1);
    EXPECT_EQ(MissionOffers[1][6][TargetSystem], last == 1 ? 4 : 0);
  }
}

// Location draws made by a build, counted from the draws of Random(10).
int LocationDraws(const ScriptedDraws& script) {
  int n = 0;
  for (int range : script.Ranges()) n += range == 10;
  return n;
}

// A landing and an evacuation draw both nav points before they decide; a
// Supply whose target was set to 0 draws its market there and finds none.
// System 3 (Outer Rim) is invaded by the player's Federation, system 7
// (Federation) by the Outer Rim; both have a wormhole into system 6 (Federation).
class BoardDrawTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    MakeSystem(3, 2);
    MakeSystem(6, 1);
    MakeSystem(7, 1);
    MakeWormhole(3, 9, 6);
    MakeWormhole(7, 9, 6);
    StartInvasion(3, 1);
    StartInvasion(7, 2);
    SetWar(1, 2);
  }
};

TEST_F(BoardDrawTest, ALandingDrawsItsSecondNavPointThoughTheFirstFailed) {
  SetPlayer(1, 3, 3);
  for (int l = 1; l <= 9; ++l) Locations[6][l][TLocationRecord::Visible] = 0;  // no planet to pick up from
  ScriptedDraws script{};
  EXPECT_FALSE(BuildMissionOffer(mtMarineLanding, 3, 6));
  EXPECT_EQ(LocationDraws(script), 1000 + 1);
}

TEST_F(BoardDrawTest, AnEvacuationDrawsItsRefugeThoughThereIsNobodyToEvacuate) {
  SetPlayer(1, 3, 7);
  for (int l = 1; l <= 8; ++l) Locations[7][l][TLocationRecord::StorageSite] = 1;
  ScriptedDraws script{};
  EXPECT_FALSE(BuildMissionOffer(mtEvacuation, 7, 6));
  EXPECT_EQ(LocationDraws(script), 1000 + 1);
}

// An evacuation's refuge is any visible planet drawn, the first place too;
// with none in the refuge's system there is no offer.
TEST_F(BoardDrawTest, AnEvacuationsRefugeIsAnyVisiblePlanetOrNone) {
  SetPlayer(1, 3, 7);
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    ClearRows(MissionOffers[7][6]);
    for (int l = 1; l <= 9; ++l) Locations[6][l][TLocationRecord::Visible] = hidden ? 0 : 1;
    const ScriptedDraws script{2, 1};  // the pick-up at slot 2, the refuge at slot 1
    ASSERT_EQ(BuildMissionOffer(mtEvacuation, 7, 6), !hidden);
    const TDataRow& o = MissionOffers[7][6];
    EXPECT_EQ(o[Active], hidden ? 0 : 1);
    if (hidden) continue;
    const std::array<std::int32_t, 7> fields = {o[NavSystem1],   o[NavLocation1],   o[NavSystem2], o[NavLocation2],
                                                o[TargetSystem], o[TargetLocation], o[Objective]};
    EXPECT_EQ(fields, (std::array<std::int32_t, 7>{7, 2, 6, 1, 7, 2, 1}));
  }
}

TEST_F(BoardDrawTest, ASupplyTargetOfZeroDrawsItsMarketThereAndIsDropped) {
  PutOffer(7, 2, mtSupply, 6);
  SetPlayer(1, 2, 7);
  ScriptedDraws script{0};  // system 6, taken by the other Supply: target 0
  EXPECT_FALSE(BuildMissionOffer(mtSupply, 7, 5));
  EXPECT_EQ(script.Ranges().front(), 2);
  EXPECT_EQ(LocationDraws(script), 1000);
}

// A Strike or an Abduction for which no ship type exists (here: an invader's
// number from a damaged file) is not offered: it would pay nothing and send
// the player against no ship.
TEST_F(BoardTest, AStrikeOrAnAbductionWithoutAShipTypeIsDropped) {
  MakeSystem(1, 1);
  StartInvasion(1, 9);
  SetPlayer(1, 2, 1);
  RandSeed(3);
  for (const int type : {mtStrike, mtAbduction}) {
    EXPECT_FALSE(BuildMissionOffer(type, 1, 6)) << type;
    EXPECT_EQ(MissionOffers[1][6][Active], 0) << type;
  }
}

// The experience of every type on completion and the title the screens show.
TEST(MissionTypeTable, TitlesAndExperience) {
  const struct {
    int type;
    const char* title;
    int experience;
  } rows[] = {
      {1, "Search & Destroy", 800},
      {2, "Patrol", 400},
      {3, "Transport", 3000},
      {4, "Ambush", 3200},
      {5, "Bounty", 2400},
      {6, "Supply", 9000},
      {7, "Special Forces", 1500},
      {8, "Report for duty", 1000},
      {9, "Strike", 1500},
      {10, "Combat Patrol", 800},
      {11, "Combat Transport", 6000},
      {12, "Assault", 4000},
      {13, "Infiltrate", 1500},
      {14, "Escort", 800},
      {15, "Recon", 1300},
      {16, "Marine Landing", 2000},
      {17, "Evacuation", 2000},
      {18, "Abduction", 5000},
      {19, "Analysis", 15000},
      {20, "Blitzkrieg", 10000},
      {21, "Flanking", 10000},
      {22, "Suppression", 10000},
      {23, "Bombing run", 20000},
      {24, "Battle", 20000},
      {25, "Siege", 20000},
      {26, "Raiding", 10000},
      {27, "Flagship", 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(GetMissionTitle(row.type), row.title) << row.type;
    EXPECT_EQ(GetMissionExperience(row.type), row.experience) << row.type;
  }
  for (const int outside : {0, 28, -1}) {
    EXPECT_EQ(GetMissionTitle(outside), "");
    EXPECT_EQ(GetMissionExperience(outside), 0);
  }
}

}  // namespace
