// A market of every good the tables hold, 1 to 100: each day's prices and
// stock stay within their rows, and each traded good has a price.

#include <gtest/gtest.h>

#include "market_fixture.h"
#include "navigation/prices.h"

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

}  // namespace
