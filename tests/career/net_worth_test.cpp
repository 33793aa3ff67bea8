// What the player's possessions are worth, and the round figures.

#include <gtest/gtest.h>

#include <limits>

#include "career/career_rule_calls.h"
#include "career/net_worth.h"
#include "navigation/space_objects.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

namespace {

class NetWorth : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    Rules() = RuleCalls{};
    Screens() = ScreenCalls{};
  }
  void TearDown() override { Rules() = RuleCalls{}; }
};

TEST(RoundToNiceAmount, EveryBandAtBothEdges) {
  struct Band {
    std::int32_t first, last, figure;
  };
  const Band bands[] = {
      {0, 10, 10},
      {11, 30, 25},  // below its own top
      {31, 50, 50},
      {51, 75, 75},
      {76, 100, 100},
      {101, 250, 250},
      {251, 500, 500},
      {501, 1'000, 1'000},
      {1'001, 5'000, 5'000},
      {5'001, 10'000, 10'000},
      {10'001, 25'000, 25'000},
      {25'001, 50'000, 50'000},
      {50'001, 100'000, 100'000},
      {100'001, 250'000, 250'000},
      {250'001, 500'000, 500'000},
      {500'001, 750'000, 750'000},
      {750'001, 1'000'000, 1'000'000},
      {1'000'001, 2'500'000, 2'500'000},
      {2'500'001, 5'000'000, 5'000'000},
      {5'000'001, 7'500'000, 7'500'000},
      {7'500'001, 10'000'000, 10'000'000},
  };
  for (const Band& band : bands) {
    EXPECT_EQ(RoundToNiceAmount(band.first), band.figure) << band.first;
    EXPECT_EQ(RoundToNiceAmount(band.last), band.figure) << band.last;
  }
  // Outside the bands the amount comes back as it was.
  for (std::int32_t amount :
       {-1, -5, 10'000'001, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()})
    EXPECT_EQ(RoundToNiceAmount(amount), amount) << amount;
}

TEST_F(NetWorth, TheShipValueIsAThirdOfTheHullAndHalfOfEachFittedModel) {
  // A Starwolf (10,000) with the first model of every class: 3,333 for the
  // hull (the third truncated), then guns 1,750, missiles 1,500, ECM 1,500,
  // targeting 500, engine 2,500, cargo bay 1,000.
  PlayerShip[TShipRecord::ShipType] = 1;
  EXPECT_EQ(GetShipValue(PlayerShip), 12'083);
  // Each class is read from its own field: a cargo management system (7,500) in place of the bay.
  PlayerShip[TShipRecord::CargoSystemModel] = 1;
  EXPECT_EQ(GetShipValue(PlayerShip), 12'083 - 1'000 + 3'750);
  // Any ship can be valued, the enemy's too: a Galaxy cruiser's models cost 32 times a fighter's.
  EnemyShip[TShipRecord::ShipType] = 14;
  EXPECT_EQ(GetShipValue(EnemyShip), 4'000'000 / 3 + 32 * (1'750 + 1'500 + 1'500 + 500 + 2'500 + 1'000));
  // No ship, no value; an unknown type or model counts nothing.
  EnemyShip[TShipRecord::ShipType] = 0;
  EXPECT_EQ(GetShipValue(EnemyShip), 0);
  EnemyShip[TShipRecord::ShipType] = 99;
  EXPECT_EQ(GetShipValue(EnemyShip), 0);
}

TEST_F(NetWorth, IsTheShipAndTheCreditsAndMayFallBelowNothing) {
  PlayerShip[TShipRecord::ShipType] = 1;
  Player[TPlayerRecord::Credits] = 5'000;
  EXPECT_EQ(GetNetWorth(), 17'083);
  Player[TPlayerRecord::Credits] = -2'000;
  EXPECT_EQ(GetNetWorth(), 10'083);  // below the ship's value
  Player[TPlayerRecord::Credits] = -20'000;
  EXPECT_EQ(GetNetWorth(), -7'917);
  // Credits at the limit: the sum stops there.
  Player[TPlayerRecord::Credits] = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(GetNetWorth(), std::numeric_limits<std::int32_t>::max());
}

// Installed as the game installs them, the figures reach the rules below:
// a treasure in space is drawn from the real net worth and rounded.
TEST_F(NetWorth, ATreasureIsValuedFromTheRealNetWorthAndRounded) {
  InstallCareerRuleCalls();
  EnemyShip[TShipRecord::ShipType] = 1;
  EXPECT_EQ(AskRule(Rules().GetShipValue, 0, EnemyShip), 12'083);
  EXPECT_EQ(AskRule(Rules().RoundToNiceAmount, 0, 26), 25);

  StarSystems[3][TStarSystemRecord::Exists] = 1;
  PlayerShip[TShipRecord::ShipType] = 1;
  PlayerShip[TShipRecord::System] = 3;
  PlayerShip[TShipRecord::Location] = -2;
  SpaceObjects[3][2][TSpaceObjectRecord::Active] = 1;
  SpaceObjects[3][2][TSpaceObjectRecord::Kind] = sokTreasure;
  Player[TPlayerRecord::Credits] = 1'000'000;
  Player[TPlayerRecord::Rank] = 2;
  ScriptedDraws script{6'100};  // of net worth 1,012,083 div 20: 6,100 x rank 2 = 12,200
  InvestigateSpaceObject(2);
  ASSERT_EQ(script.Ranges().size(), 1u);
  EXPECT_EQ(script.Ranges()[0], 1'012'083 / 20);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1'000'000 + 25'000);
}

}  // namespace
