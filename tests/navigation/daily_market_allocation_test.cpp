// The daily market step runs without touching the heap: operator new of this
// test program counts the allocations made while a day is simulated.

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "market_fixture.h"
#include "navigation/news_list.h"
#include "navigation/prices.h"

namespace {

using namespace market_test;

TEST_F(MarketTest, ADayOfNewsPricesAndStockMakesNoHeapAllocation) {
  LayOutGalaxy();
  // Every headline buffer has grown once.
  for (int i = 0; i <= kNewsCount; ++i) PushNewsItem();
  RandSeed(2024);
  allocation_test::StartCounting();
  int* volatile probe = new int(1);  // the count does see an allocation
  delete probe;
  EXPECT_EQ(allocation_test::StopCounting(), 1);
  allocation_test::StartCounting();
  for (int day = 0; day < 1000; ++day) {
    DailyMarketEvent();
    RecomputePrices();
    RecomputeStock();
    RollKnownPrices();
  }
  EXPECT_EQ(allocation_test::StopCounting(), 0);
  int events = 0;
  for (int slot = 1; slot <= kNewsCount; ++slot) events += NewsItems[slot][TNewsRecord::Active];
  EXPECT_EQ(events, kNewsCount);  // market events did arrive meanwhile
}

}  // namespace
