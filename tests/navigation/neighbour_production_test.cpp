// What a peaceful neighbour's owner does to the prices of contraband, day by
// day as the neighbour changes hands.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "market_fixture.h"
#include "navigation/prices.h"

namespace {

using namespace market_test;

// Sol, of the Federation, and its only neighbour Carse, each with one farm;
// Carse's owner on two days in a row. Sol's Supplies (production 10): 105;
// Rum (-1): 500 + 30 / 3 %, 550; Religious (0): 1000 + 30 / 3 %, 1100. A
// neighbour of another owner leaves Sol isolated: its prices rise by a half
// and the draw (1). Every drift step is 0.
TEST_F(MarketTest, ANeighboursOwnerMovesContrabandPricesOnlyOnTheDaysItHoldsTheSystem) {
  struct Day {
    int owner;
    std::array<int, 3> sol;  // Supplies, Rum, Religious
  };
  // The Syndicate lowers contraband by twice 10 %, the own empire raises it
  // by twice 5 %.
  constexpr Day kFederation{faFederation, {105, 550, 1100}}, kSyndicate{faSyndicate, {158, 661, 1321}},
      kOwnEmpire{faOwnEmpire, {158, 908, 1816}};
  const std::array<Day, 2> cases[] = {
      {kSyndicate, kFederation},
      {kOwnEmpire, kFederation},
      {kFederation, kSyndicate},
  };
  constexpr int kGoodsTraded[] = {1, 13, 17};
  for (const auto& days : cases) {
    SetUp();
    MakeSystem(1, faFederation, 3, "Sol");
    MakeLocation(1, 2, lkAgricultural, faFederation);
    MakeWormhole(1, 3, 2, faFederation);
    MakeSystem(2, faFederation, 3, "Carse");
    MakeLocation(2, 2, lkAgricultural, faFederation);
    MakeWormhole(2, 3, 1, faFederation);
    KeepOnlyGoods({1, 13, 17});
    for (const Day& day : days) {
      StarSystems[2][TStarSystemRecord::Owner] = day.owner;
      for (const int slot : {2, 3}) Locations[2][slot][TLocationRecord::Owner] = day.owner;
      ScriptedDraws script(std::vector<int>(60, 1));
      RecomputePrices();
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(GoodPrices[1][2][kGoodsTraded[k]], day.sol[k])
            << "owners " << days[0].owner << ", " << days[1].owner << ": Carse's " << day.owner << ", good "
            << kGoodsTraded[k];
      }
    }
  }
}

}  // namespace
