// A Special Forces offer sends a team to a border system of an enemy: the
// last faction the player's is at war with, or, one time in four (and always
// without a war), a faction drawn at random, never the player's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "mission_test_support.h"
#include "missions/mission_board.h"
#include "state/random.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

// The Federation's board of system 4 (a destroyer captain's, the ship in
// system 6) looks through its wormholes into system 1 of the Outer Rim and
// system 7 of the Coalition.
class SpecialForcesOfferTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    MakeBorderBoard();
    MakeSystem(7, 3);
    MakeWormhole(4, 8, 7);
  }
};

TEST_F(SpecialForcesOfferTest, TheEnemyAtWarOrADrawnFactionGivesTheTarget) {
  struct Case {
    const char* what;
    int warDays;              // of the Federation with the Outer Rim
    std::vector<int> script;  // the draws up to the target location's
    int target;               // 0: no offer
    std::vector<int> ranges;  // the ranges of those draws
    int shipSystem = 6;
    int pirateDays = 0;  // of war of the Federation with the pirates
  };
  const Case cases[] = {
      {"at war since a day: the enemy", 1, {99}, 1, {100, 10}},
      {"the draw of 25 keeps the enemy", 30, {25}, 1, {100, 10}},
      {"a draw below 25 draws a faction", 30, {24, 2}, 7, {100, 5, 10}},
      {"no war: a faction drawn", 0, {2}, 7, {5, 10}},
      {"the player's own faction drawn: the Outer Rim", 0, {0}, 1, {5, 10}},
      {"the Outer Rim drawn", 0, {1}, 1, {5, 10}},
      {"the pirates drawn, who hold no border: no offer", 0, {4}, 0, {5}},
      {"the ship at the Outer Rim's border: the faction drawn stays the enemy, pirates at war or not",
       0,
       {1, 0, 2},
       7,
       {5, 100, 5, 10},
       1,
       30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.warDays > 0) {
      SetWar(1, 2);
      SetWar(1, faOwnEmpire);  // never the enemy of these offers
    }
    FactionRelations[1][TFactionRecord::RelationDays(2)] = c.warDays;
    FactionRelations[1][TFactionRecord::RelationDays(faPirates)] = c.pirateDays;
    PlayerShip[TShipRecord::System] = c.shipSystem;
    std::vector<int> script = c.script;
    if (c.target != 0) script.push_back(4);  // the target location: slot 4
    bool built = false;
    std::vector<int> ranges;
    {
      const ScriptedDraws draws(script);
      built = BuildMissionOffer(mtSpecialForces, 4, 6);
      ranges = draws.Ranges();
    }
    ASSERT_EQ(built, c.target != 0);
    ranges.resize(std::min(ranges.size(), c.ranges.size()));
    EXPECT_EQ(ranges, c.ranges);
    if (!built) continue;
    const TDataRow& o = MissionOffers[4][6];
    const std::array<std::int32_t, 7> fields = {o[MissionType],  o[TargetSystem], o[TargetLocation], o[NavSystem1],
                                                o[NavLocation1], o[Objective],    o[Active]};
    EXPECT_EQ(fields, (std::array<std::int32_t, 7>{mtSpecialForces, c.target, 4, c.target, 4, 1, 1}));
  }
}

// A border system where the ship is makes every one of the hundred attempts
// fail: no offer.
TEST_F(SpecialForcesOfferTest, AHundredAttemptsAtTheShipsSystemGiveNoOffer) {
  SetWar(1, 2);
  PlayerShip[TShipRecord::System] = 1;
  std::vector<int> ranges;
  {
    const ScriptedDraws draws(std::vector<int>(100, 99));
    EXPECT_FALSE(BuildMissionOffer(mtSpecialForces, 4, 6));
    ranges = draws.Ranges();
  }
  EXPECT_EQ(ranges, std::vector<int>(100, 100));
  EXPECT_EQ(MissionOffers[4][6][Active], 0);

  // A faction drawn at the 99th attempt finds the Coalition's border in time;
  // at the hundredth, the attempts are over.
  for (const int attempt : {99, 100}) {
    SCOPED_TRACE(attempt);
    ClearRows(MissionOffers[4][6]);
    std::vector<int> script(static_cast<std::size_t>(attempt - 1), 99);
    script.insert(script.end(), {0, 2});
    bool built = false;
    {
      const ScriptedDraws draws(script);
      built = BuildMissionOffer(mtSpecialForces, 4, 6);
    }
    EXPECT_EQ(built, attempt == 99);
    EXPECT_EQ(MissionOffers[4][6][TargetSystem], attempt == 99 ? 7 : 0);
  }
}

// A border system with no visible place for the team gives no offer.
TEST_F(SpecialForcesOfferTest, ABorderSystemWithNoVisiblePlaceGivesNoOffer) {
  SetWar(1, 2);
  HidePlaces(1);
  const ScriptedDraws draws{99};  // the Outer Rim at war: system 1
  EXPECT_FALSE(BuildMissionOffer(mtSpecialForces, 4, 6));
  EXPECT_EQ(MissionOffers[4][6][Active], 0);
  EXPECT_EQ(draws.Ranges().size(), 1u + 1000u) << "then a thousand draws of a place there";
}

}  // namespace
