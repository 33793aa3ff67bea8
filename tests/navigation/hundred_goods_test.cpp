// A market of every good the tables hold, 1 to 100: each day's prices and
// stock stay within their rows, and each traded good has a price.

#include <gtest/gtest.h>

#include "market_fixture.h"
#include "navigation/prices.h"
#include "state/random.h"

namespace {

using namespace market_test;

TEST_F(MarketTest, AMarketOfAllAHundredGoodsKeepsEveryPriceAndStockInBounds) {
  constexpr int kGoods = 100;
  LayOutGalaxy();
  // The goods beyond the game's own are cheap, some below 10, where the
  // neighbours' steps look at every good.
  for (int g = kGoodCount + 1; g <= kGoods; ++g) GoodBasePrices[g] = 3 + g % 17;
  AddNews(ntNeed, 1, kGoods);
  AddNews(ntSurplus, 2, kGoods);
  AddNews(ntPirateAttack, 3, 0);
  AddNews(ntPatrols, 4, 0);
  AddNews(ntSmuggling, 5);
  AddNews(ntPlunder, 6, 0);
  int markets = 0;
  for (int day = 0; day < 3; ++day) {
    RecomputePrices();
    RecomputeStock();
  }
  for (int s = 1; s <= kSystemCount; ++s)
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (!IsTradingLocation(s, slot)) continue;
      ++markets;
      for (int g = 1; g <= kGoods; ++g) {
        EXPECT_GT(GoodPrices[s][slot][g], 0) << s << "/" << slot << "/" << g;
        EXPECT_GE(GoodStock[s][slot][g], 0) << s << "/" << slot << "/" << g;
      }
    }
  EXPECT_GT(markets, 60);
}

// A story's lasting price outcome reaches the last good of the list too.
TEST_F(MarketTest, AStoryOutcomeMovesThePriceOfTheHundredthGood) {
  constexpr int kGoods = 100;
  std::int32_t price[2] = {};
  for (const bool story : {false, true}) {
    SetUp();
    MakeSystem(1, faFederation, 3, "Sol");
    MakeLocation(1, 2, lkAgricultural, faFederation);
    for (int g = kGoodCount + 1; g <= kGoods; ++g) GoodBasePrices[g] = 1'000;
    if (story) AnsweredStory(1, 2, 1, soPriceDown80, soNone, kGoods);
    RandSeed(5);
    RecomputePrices();
    price[story ? 1 : 0] = SystemGoodPrices[1][kGoods];
  }
  EXPECT_GT(price[0], 1'000);  // an isolated system's
  EXPECT_LT(price[1], price[0] / 2) << "down 80 %, as the day's drift allows";
}

}  // namespace
