/*
 * Checks the texts and flags that BuildTradePanel writes into a TradePanelView from the global
 * game state. A test changes a few fields of the market that TradeTest::SetUp lays out, builds a
 * view and compares it with literal strings. Build starts from an empty view, while the tests that
 * call BuildTradePanel again on the same view also prove that results of the former build are
 * overwritten. The key test at the end needs no market, as GoodAbove and GoodBelow are given just
 * a number.
 */
#include <gtest/gtest.h>

#include "trade/trade_panel.h"
#include "trade_fixture.h"

namespace {

using namespace trade_test;

class TradePanelTest : public TradeTest {
 protected:
  TradePanelView Build(bool panelShown = true) {
    TradePanelView view;
    BuildTradePanel(view, panelShown);
    return view;
  }
};

TEST_F(TradePanelTest, TheGoodsTableShowsTheSelectedLocationOfTheShipsSystem) {
  // 12 supplies and 3 rum make 15 of the 100 units of space, so the caption counts the whole hold
  // and not just the selected good.
  CargoHold[kSupplies] = 12;
  CargoHold[kRum] = 3;
  SelectedGood = kRum;
  ViewedSystem = 9;  // the galaxy map's system plays no part
  const auto view = Build();
  EXPECT_EQ(view.cargoSpace, "15/100");
  EXPECT_EQ(view.goods[kSupplies].name, "Supplies");
  EXPECT_EQ(view.goods[kSupplies].price, "$ 100");
  EXPECT_EQ(view.goods[kSupplies].stock, "50");
  EXPECT_EQ(view.goods[kSupplies].cargo, "12");
  EXPECT_EQ(view.goods[kRum].price, "$ 500");
  EXPECT_TRUE(view.goods[kRum].selected);
  for (int g = 1; g <= kGoodCount; ++g) EXPECT_EQ(view.goods[g].selected, g == kRum) << g;
  EXPECT_EQ(view.goods[kGoodCount].name, "*Stolen data");
  // SetUp gives the farm no price for the last good. A missing price in a known market reads as
  // zero, not as the dash used where there is no market.
  EXPECT_EQ(view.goods[kGoodCount].price, "$ 0");
  EXPECT_EQ(view.goods[kGoodCount].cargo, "0");
}

TEST_F(TradePanelTest, EachStepHasItsCaptionAndPictureLitOnlyWhenCurrent) {
  const int steps[] = {1, 10, 25, 100};
  for (int current = 0; current < 4; ++current) {
    TradeQuantityStep = steps[current];
    const auto view = Build();
    EXPECT_TRUE(view.stepKnown);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(std::to_string(steps[current]) + " " + std::to_string(i));
      // The pictures run from 05 for the step of 1 to 08 for the step of 100; the current one
      // differs by the ON in its name.
      const std::string number = std::to_string(5 + i);
      EXPECT_EQ(view.steps[i].caption, "x " + std::to_string(steps[i]));
      EXPECT_EQ(view.steps[i].current, i == current);
      EXPECT_EQ(view.steps[i].picture, (i == current ? "TradeScreenON_0" : "TradeScreen_0") + number + ".jpg");
    }
  }
}

TEST_F(TradePanelTest, UnknownPricesShowAQuestionMarkButRealStock) {
  LocationPricesKnown[kFarm] = 0;
  const auto view = Build();
  EXPECT_EQ(view.goods[kSupplies].price, "$ ?");
  EXPECT_EQ(view.goods[kSupplies].stock, "50");
}

TEST_F(TradePanelTest, ASpaceObjectShowsNoPricesAndNoStock) {
  // A negative SelectedLocation is no slot, so there is no market row to show; the cargo column
  // comes from the hold and keeps its number.
  SelectedLocation = -3;
  CargoHold[kMedicals] = 4;
  const auto view = Build();
  EXPECT_EQ(view.goods[kSupplies].price, "-");
  EXPECT_EQ(view.goods[kSupplies].stock, "-");
  EXPECT_EQ(view.goods[kMedicals].cargo, "4");
}

// The goods table follows the selected slot, the first and the last alike;
// a slot off the list or a ship outside the systems shows dashes.
TEST_F(TradePanelTest, TheGoodsTableReadsEverySlotOfTheSystemAndNoneBeyond) {
  Market(1, kSupplies, 70, 9);
  Market(kSlotCount, kSupplies, 80, 11);
  struct Case {
    std::int32_t system, slot;
    const char *price, *stock;
  };
  for (const Case& c :
       {Case{kHome, 1, "$ 70", "9"}, Case{kHome, kSlotCount, "$ 80", "11"}, Case{kHome, kFarm, "$ 100", "50"},
        Case{kHome, 0, "-", "-"}, Case{kHome, kSlotCount + 1, "-", "-"}, Case{0, kFarm, "-", "-"},
        Case{kSystemCount + 1, kFarm, "-", "-"}}) {
    // System and slot are set together, but each dash case has just one of them out of range, so
    // both bounds are tested on their own.
    PlayerShip[TShipRecord::System] = c.system;
    SelectedLocation = c.slot;
    const auto view = Build();
    EXPECT_EQ(view.goods[kSupplies].price, c.price) << c.system << "/" << c.slot;
    EXPECT_EQ(view.goods[kSupplies].stock, c.stock) << c.system << "/" << c.slot;
  }
}

TEST_F(TradePanelTest, TheCurrentStepIsLitAndStarredForScreenReaders) {
  TradeQuantityStep = 25;
  BlindCompatibilityMode = 1;
  auto view = Build();
  EXPECT_TRUE(view.stepKnown);
  EXPECT_EQ(view.steps[2].caption, "x 25*");
  EXPECT_EQ(view.steps[2].picture, "TradeScreenON_07.jpg");
  EXPECT_TRUE(view.steps[2].current);
  EXPECT_EQ(view.steps[3].caption, "x 100");
  EXPECT_EQ(view.steps[3].picture, "TradeScreen_08.jpg");
  EXPECT_FALSE(view.steps[0].current);
  BlindCompatibilityMode = 0;

  TradeQuantityStep = 0;  // the window was never opened
  // The view of the first build is reused, so stepKnown must go back to false: 0 matches none of
  // 1, 10, 25 and 100.
  BuildTradePanel(view, true);
  EXPECT_FALSE(view.stepKnown);
  EXPECT_EQ(view.steps[2].caption, "x 25");
}

TEST_F(TradePanelTest, PlanetPricesShowForVisiblePlanetsOnlyWhileTheTradePanelIsShown) {
  Market(kStation, kMedicals, 350, 5);
  SelectedGood = kMedicals;
  LocationPricesKnown[kStation] = 0;
  // Slot 7 copies the farm's row and then differs just in Visible, so nothing else in the row can
  // explain a hidden label.
  Locations[kHome][7] = Locations[kHome][kFarm];
  Locations[kHome][7][TLocationRecord::Visible] = 0;
  Place(8, lkUnclassified, faFederation);
  Place(kSlotCount, lkMining, faFederation);
  GoodPrices[kHome][kSlotCount][kMedicals] = 275;
  auto view = Build();
  EXPECT_TRUE(view.planetPrices[kSlotCount].visible);
  EXPECT_EQ(view.planetPrices[kSlotCount].text, "$ 275");
  EXPECT_TRUE(view.planetPrices[kFarm].visible);
  EXPECT_EQ(view.planetPrices[kFarm].text, "$ 300");
  EXPECT_TRUE(view.planetPrices[kAsteroids].visible);
  EXPECT_EQ(view.planetPrices[kAsteroids].text, "$ 0");
  EXPECT_EQ(view.planetPrices[kStation].text, "$ ?");
  EXPECT_FALSE(view.planetPrices[1].visible);         // the sun
  EXPECT_FALSE(view.planetPrices[kHideout].visible);  // no planet or station
  EXPECT_FALSE(view.planetPrices[7].visible);         // not visible
  EXPECT_FALSE(view.planetPrices[8].visible);         // a place of no class

  // The labels were visible in this same view a moment ago, so a closed panel must clear them and
  // not merely skip them.
  BuildTradePanel(view, false);
  for (const auto& label : view.planetPrices) EXPECT_FALSE(label.visible);
  for (std::int32_t good : {0, kGoodCount + 1}) {
    SelectedGood = good;
    BuildTradePanel(view, true);
    for (const auto& label : view.planetPrices) EXPECT_FALSE(label.visible) << good;
  }
  for (std::int32_t good : {kSupplies, kGoodCount}) {
    SelectedGood = good;
    BuildTradePanel(view, true);
    EXPECT_TRUE(view.planetPrices[kFarm].visible) << "the first and the last good have their prices too";
    EXPECT_EQ(view.planetPrices[kFarm].text, "$ " + std::to_string(GoodPrices[kHome][kFarm][good]));
  }
  // A planet in the first slot has its price shown like the others.
  Place(1, lkAgricultural, faFederation);
  // SelectedGood is still kGoodCount from the loop above, so the price has to be set for that
  // good.
  GoodPrices[kHome][1][kGoodCount] = 640;
  BuildTradePanel(view, true);
  EXPECT_TRUE(view.planetPrices[1].visible);
  EXPECT_EQ(view.planetPrices[1].text, "$ 640");
}

}  // namespace

namespace {

TEST(TradeWindowKeys, TheArrowKeysWrapRoundTheGoods) {
  struct Step {
    int from, above, below;
  };
  // Above 1 comes 18 and below 18 comes 1. Numbers off the list, 0 and 40, enter it at its ends:
  // up gives 18, down gives 1.
  for (const Step& s : {Step{1, 18, 2}, Step{18, 17, 1}, Step{0, 18, 1}, Step{7, 6, 8}, Step{40, 18, 1}}) {
    EXPECT_EQ(GoodAbove(s.from), s.above) << s.from;
    EXPECT_EQ(GoodBelow(s.from), s.below) << s.from;
  }
}

}  // namespace
