// A Report-for-duty offer sends the player to a campaign of the player's
// faction beyond a wormhole of the board's faction: the invaded system of an
// enemy at war. Where no system can qualify, the board draws nothing at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "mission_test_support.h"
#include "missions/mission_board.h"
#include "state/random.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

// The Federation's board of system 4 (a destroyer captain's, the ship in
// system 6) looks through its wormhole into system 1, held by the Outer Rim
// and invaded by the Federation; the two are at war.
class ReportForDutyOfferTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    MakeBorderBoard();
    SetWar(1, 2);
    StartInvasion(1, 1);
  }
};

TEST_F(ReportForDutyOfferTest, TheInvadedSystemOfAnEnemyAtWarOrNone) {
  const struct {
    const char* what;
    std::function<void()> change;
    bool built;
    int target = 1;
  } cases[] = {
      {"the Federation's campaign beyond the wormhole", [] {}, true},
      {"no invasion there", [] { StarSystems[1][TStarSystemRecord::InvasionActive] = 0; }, false},
      {"another faction's invasion", [] { StartInvasion(1, 3); }, false},
      {"the player's faction defends it",
       [] {
         StarSystems[1][TStarSystemRecord::Owner] = 1;
         StartInvasion(1, 2);
       },
       false},
      {"the ship is there", [] { PlayerShip[TShipRecord::System] = 1; }, false},
      {"a secure system", [] { StarSystems[1][TStarSystemRecord::SecurityLevel] = 6; }, false},
      {"at war since a day",
       [] {
         FactionRelations[1][TFactionRecord::RelationDays(2)] = 1;
         FactionRelations[2][TFactionRecord::RelationDays(1)] = 1;
       },
       true},
      {"no day of war yet",
       [] {
         FactionRelations[1][TFactionRecord::RelationDays(2)] = 0;
         FactionRelations[2][TFactionRecord::RelationDays(1)] = 0;
       },
       false},
      {"held by a faction 6 of a damaged file, with days of war beside it",
       [] {
         StarSystems[1][TStarSystemRecord::Owner] = 6;
         FactionRelations[1][TFactionRecord::RelationDays(6)] = 30;
       },
       false},
      {"held by no faction, with days of war beside it",
       [] {
         StarSystems[1][TStarSystemRecord::Owner] = faPirates;
         FactionRelations[1][TFactionRecord::RelationDays(faPirates)] = 30;
       },
       false},
      {"the wormhole hidden", [] { Locations[4][9][TLocationRecord::Visible] = 0; }, false},
      {"only a wormhole on the tenth slot looks into it",
       [] {
         Locations[4][9][TLocationRecord::Visible] = 0;
         MakeWormhole(4, kSlotCount, 1);
       },
       true},
      {"only the last system's wormhole looks into it",
       [] {
         Locations[4][9][TLocationRecord::Visible] = 0;
         MakeSystem(kSystemCount, 1);
         MakeWormhole(kSystemCount, 9, 1);
       },
       true},
      {"only the first slot of the first system looks into its campaign",
       [] {
         Locations[4][9][TLocationRecord::Visible] = 0;
         StarSystems[1][TStarSystemRecord::InvasionActive] = 0;
         StarSystems[1][TStarSystemRecord::Owner] = 1;
         MakeWormhole(1, 1, 5);
         MakeSystem(5, 2);
         StartInvasion(5, 1);
       },
       true, 5},
      {"only a system of another faction looks into it",
       [] {
         MakeSystem(4, 1);
         MakeSystem(7, 3);
         MakeWormhole(7, 9, 1);
       },
       false},
      {"another such offer goes there",
       [] {
         TDataRow& other = MissionOffers[4][2];
         other[Active] = 1;
         other[MissionType] = mtReportForDuty;
         other[TargetSystem] = 1;
       },
       false},
      {"another such offer goes there, a second campaign is free",
       [] {
         MakeSystem(2, 2);
         MakeWormhole(4, 8, 2);
         StartInvasion(2, 1);
         TDataRow& other = MissionOffers[4][2];
         other[Active] = 1;
         other[MissionType] = mtReportForDuty;
         other[TargetSystem] = 1;
       },
       true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.change();
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
      RandSeed(seed);
      ClearRows(MissionOffers[4][6]);
      const ScriptedDraws watch{};
      ASSERT_EQ(BuildMissionOffer(mtReportForDuty, 4, 6), c.built) << "seed " << seed;
      const TDataRow& o = MissionOffers[4][6];
      EXPECT_EQ(o[Active], c.built ? 1 : 0);
      if (!c.built) {
        EXPECT_TRUE(watch.Ranges().empty()) << "no system qualifies: nothing is drawn";
        continue;
      }
      // Type, target system, its nav point and campaign, objective, no faction or units.
      const std::array<std::int32_t, 6> fields = {o[MissionType],    o[TargetSystem], o[NavSystem1],
                                                  o[CampaignSystem], o[Objective],    o[FactionOrUnits]};
      EXPECT_EQ(fields, (std::array<std::int32_t, 6>{mtReportForDuty, c.target, c.target, c.target, 1, 0}));
      EXPECT_TRUE(o[TargetLocation] >= 1 && o[TargetLocation] <= 9) << o[TargetLocation];
      EXPECT_EQ(o[NavLocation1], o[TargetLocation]);
      EXPECT_GE(o[Reward], 30'000);  // one unit of a destroyer's pay, up to twice that
      EXPECT_LE(o[Reward], 59'998);
    }
  }
}

// The enemy at war, from its first day of war, is the one whose border is
// drawn, unless a draw below 25 in a hundred draws a faction instead. With
// the player's own empire holding the campaign and no faction 1 to 4 at war,
// the border of any owner is drawn (here system 6, where the ship is, or
// system 1) and refused until a draw below 25 draws the empire; a faction
// drawn before it stays the enemy at the next draws, and days of war with the
// pirates make them no enemy.
TEST_F(ReportForDutyOfferTest, TheEnemyAtWarIsTakenAtTheFirstDraw) {
  struct Case {
    int warDays;
    std::vector<int> script;  // up to the target location, slot 4
    std::vector<int> ranges;
    bool empireHolds = false;  // the campaign's system, with a wormhole of the board into system 6
    int pirateDays = 0;
  };
  const Case cases[] = {
      {1, {99, 4}, {100, 10}},
      {30, {25, 4}, {100, 10}},
      {30, {24, 1, 4}, {100, 5, 10}},                                 // the Outer Rim drawn
      {0, {99, 1, 0, 4, 4}, {100, 2, 100, 5, 10}, true},              // any owner's border, then the empire drawn
      {0, {99, 1, 0, 4, 4}, {100, 2, 100, 5, 10}, true, 30},          // the same beside a war with the pirates
      {0, {0, 1, 99, 0, 4, 4}, {100, 5, 100, 100, 5, 10}, true, 30},  // the Outer Rim drawn, no border, kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.warDays << " days, first draw " << c.script[0] << ", empire " << c.empireHolds
                                    << ", pirates " << c.pirateDays);
    SetUp();
    FactionRelations[1][TFactionRecord::RelationDays(2)] = c.warDays;
    FactionRelations[2][TFactionRecord::RelationDays(1)] = c.warDays;
    FactionRelations[1][TFactionRecord::RelationDays(faPirates)] = c.pirateDays;
    SetWar(1, faOwnEmpire);  // never the enemy of these offers, unless it holds the campaign
    if (c.empireHolds) {
      StarSystems[1][TStarSystemRecord::Owner] = faOwnEmpire;
      MakeWormhole(4, 8, 6);
    }
    std::vector<int> ranges;
    {
      const ScriptedDraws draws(c.script);
      ASSERT_TRUE(BuildMissionOffer(mtReportForDuty, 4, 6));
      ranges = draws.Ranges();
    }
    ranges.resize(std::min(ranges.size(), c.ranges.size()));
    EXPECT_EQ(ranges, c.ranges);
    const TDataRow& o = MissionOffers[4][6];
    const std::array<std::int32_t, 4> fields = {o[TargetSystem], o[TargetLocation], o[CampaignSystem], o[Active]};
    EXPECT_EQ(fields, (std::array<std::int32_t, 4>{1, 4, 1, 1}));
  }
}

// A campaign with no visible place to report at gives no offer.
TEST_F(ReportForDutyOfferTest, ACampaignWithNoVisiblePlaceGivesNoOffer) {
  HidePlaces(1);
  const ScriptedDraws draws{99};  // the Outer Rim at war: its border, system 1
  EXPECT_FALSE(BuildMissionOffer(mtReportForDuty, 4, 6));
  EXPECT_EQ(MissionOffers[4][6][Active], 0);
  EXPECT_EQ(draws.Ranges().size(), 1u + 1000u) << "then a thousand draws of a place there";
}

// Beside the campaign, the board's wormhole (slot 8) looks into a quiet
// system 7 of the Outer Rim. A thousand draws of that system find no
// campaign, and the offer is dropped without a further draw.
TEST_F(ReportForDutyOfferTest, AThousandDrawsWithoutACampaignDropTheOffer) {
  MakeSystem(7, 2);
  MakeWormhole(4, 8, 7);
  std::vector<int> script;
  for (int n = 0; n < 1000; ++n) script.insert(script.end(), {99, 0});  // the Outer Rim's border, system 7
  script.push_back(4);                                                  // a place in system 7, never drawn
  const ScriptedDraws draws(script);
  EXPECT_FALSE(BuildMissionOffer(mtReportForDuty, 4, 6));
  EXPECT_EQ(draws.Remaining(), 1u);
  EXPECT_EQ(draws.Ranges().size(), 2000u);
  EXPECT_EQ(MissionOffers[4][6][Active], 0);
}

}  // namespace
