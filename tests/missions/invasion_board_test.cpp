#include <gtest/gtest.h>

#include "mission_test_support.h"
#include "missions/missions_rule_calls.h"
#include "navigation/war.h"
#include "state/random.h"
#include "state/rule_calls.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

// The Federation (system 2, the player's faction and position) at war with the
// Coalition (system 5), one wormhole from 2 into 5. The board of 5 holds six
// offers of peace time when the Federation's invasion starts there.
class InvasionBoardTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    for (int f = 0; f < kFactionCount; ++f) FactionRelations[f][TFactionRecord::Active] = 0;
    FactionRelations[1][TFactionRecord::Active] = 1;
    FactionRelations[3][TFactionRecord::Active] = 1;
    MakeSystem(2, 1);
    MakeSystem(5, 3);
    MakeWormhole(2, 10, 5);
    SetWar(1, 3);
    SetPlayer(1, 2, 2);
    GameDay = 50;
    for (int slot = 1; slot <= kOfferCount; ++slot) {
      MissionOffers[5][slot][Active] = 1;
      MissionOffers[5][slot][MissionType] = mtPatrol;
    }
  }
  void TearDown() override { Rules() = RuleCalls{}; }

  static int OffersOf(int s) {
    int n = 0;
    for (int slot = 1; slot <= kOfferCount; ++slot) n += MissionOffers[s][slot][Active] == 1;
    return n;
  }
  // The Federation's cease-fire draw misses, its invasion draw hits, the
  // invasion lasts 250 days; the boards and the rest draw freely.
  static void StartFederationInvasion() {
    ScriptedDraws script{999, 0, 50};
    DailyDiplomacy();
    ASSERT_EQ(StarSystems[5][TStarSystemRecord::InvasionActive], 1);
    ASSERT_EQ(StarSystems[5][TStarSystemRecord::InvasionLength], 250);
  }
};

TEST_F(InvasionBoardTest, TheInvadedBoardIsClearedAndFilledAnewForTheCampaign) {
  InstallMissionsRuleCalls();
  RandSeed(16);
  StartFederationInvasion();
  // Six refreshes after the six cleared offers: a full board of war offers.
  EXPECT_EQ(OffersOf(5), 6);
  for (int slot = 1; slot <= kOfferCount; ++slot) {
    EXPECT_EQ(MissionOffers[5][slot][CampaignSystem], 5) << slot;
    EXPECT_NE(MissionOffers[5][slot][MissionType], mtPatrol) << slot;  // the war table has no Patrol
  }
  // Every other board took part in the six refreshes as well.
  EXPECT_GE(OffersOf(2), 5);
}

TEST_F(InvasionBoardTest, WithoutTheMissionRulesTheBoardIsOnlyCleared) {
  RandSeed(16);
  StartFederationInvasion();
  EXPECT_EQ(OffersOf(5), 0);
  EXPECT_EQ(OffersOf(2), 0);
}

}  // namespace
