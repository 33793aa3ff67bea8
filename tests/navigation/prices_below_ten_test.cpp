// A system price that some step of the day's computation takes below 10 is
// raised to 10 again by the system's own market, whichever step lowered it,
// and a price already below 10 still moves toward its neighbours first.

#include <gtest/gtest.h>

#include <vector>

#include "market_fixture.h"
#include "navigation/prices.h"

namespace {

using namespace market_test;

class PricesBelowTenTest : public MarketTest {
 protected:
  // Sol (1) and Carse (2) of one owner, joined by a wormhole, with a farm
  // each (production 10 of Supplies); Carse owns `carseFarms` farms in all.
  static void SolAndCarse(int carseFarms) {
    MakeSystem(1, faFederation, 3, "Sol");
    MakeLocation(1, 2, lkAgricultural, faFederation);
    MakeWormhole(1, 3, 2, faFederation);
    MakeSystem(2, faFederation, 3, "Carse");
    MakeWormhole(2, 3, 1, faFederation);
    const int slots[] = {2, 5, 6, 7, 8};
    for (int k = 0; k < carseFarms; ++k) MakeLocation(2, slots[k], lkAgricultural, faFederation);
  }

  // A lasting outcome of a story at a location: the price of a good down 80 %.
  static void PriceDown80(int s, int slot, int good) { AnsweredStory(s, slot, 1, soPriceDown80, soNone, good); }
};

// Supplies alone, at a base price near 10; every drift step is 0, so each
// planet's price is its system's price of the day.
TEST_F(PricesBelowTenTest, EachStepThatTakesAPriceBelowTenLeavesItAtTen) {
  enum Extra { kNone, kSolNeed, kCarseStory, kThirdStory };
  struct Case {
    const char* what;
    int base, carseFarms;
    Extra extra;
    int sol, carse;
  };
  const Case cases[] = {
      // Sum 10: +5 %, which is 0 below 20: Sol 8, and Carse 8; each moves a
      // third of the way toward the other's 10 (0) and a sixth toward its own.
      {"produced below 10", 8, 1, kNone, 10, 10},
      // Sol 7, a third toward Carse's 10: 8, a sixth toward its own need of
      // 14: 9, the need: 16. Carse 7, a third toward Sol's need of 12: 8.
      {"a low price moves toward the neighbours first", 7, 1, kSolNeed, 16, 10},
      // Sol 4, a third toward Carse's 10: 6, a sixth toward its own need of
      // 10: 6, the need: 10. Carse 4, a third toward Sol's need of 10: 6.
      {"each neighbour moves it once", 4, 1, kSolNeed, 10, 10},
      // Carse's five farms: its own 50 gives -30 % (12: 9), and they lower
      // Sol's 12 by twice -15 %: 9.
      {"lowered by the neighbour's production", 12, 5, kNone, 10, 10},
      // Sol's 12, a third toward Carse's story outcome of 3: 9. Carse's 12, a
      // sixth toward its own 3: 11, then its story: 3, which stays.
      {"lowered by the neighbour's story", 12, 1, kCarseStory, 10, 3},
      // A third system beyond Carse: Sol's 10, a sixth toward its 2: 9.
      // Carse's 10, a third toward it: 8.
      {"lowered by the second ring's story", 10, 1, kThirdStory, 10, 10},
  };
  for (const Case& c : cases) {
    SetUp();
    SolAndCarse(c.carseFarms);
    KeepOnlyGoods({1});
    GoodBasePrices[1] = c.base;
    if (c.extra == kSolNeed) AddNews(ntNeed, 1, 1);
    if (c.extra == kCarseStory) PriceDown80(2, 2, 1);
    if (c.extra == kThirdStory) {
      MakeWormhole(2, 4, 3, faFederation);
      MakeSystem(3, faFederation, 3, "Orn");
      MakeWormhole(3, 3, 2, faFederation);
      PriceDown80(3, 3, 1);
    }
    ScriptedDraws script(std::vector<int>(40, 1));
    RecomputePrices();
    EXPECT_EQ(GoodPrices[1][2][1], c.sol) << c.what;
    EXPECT_EQ(SystemGoodPrices[1][1], c.sol) << c.what;
    EXPECT_EQ(GoodPrices[2][2][1], c.carse) << c.what;
  }
}

}  // namespace
