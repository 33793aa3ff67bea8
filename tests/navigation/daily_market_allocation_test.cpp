// The daily market step runs without touching the heap: operator new of this
// test program counts the allocations made while a day is simulated.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "market_fixture.h"
#include "navigation/news_list.h"
#include "navigation/prices.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace market_test;

TEST_F(MarketTest, ADayOfNewsPricesAndStockMakesNoHeapAllocation) {
  LayOutGalaxy();
  // Every headline buffer has grown once.
  for (int i = 0; i <= kNewsCount; ++i) PushNewsItem();
  RandSeed(2024);
  counting = true;
  int* volatile probe = new int(1);  // the count does see an allocation
  delete probe;
  EXPECT_EQ(allocations.load(), 1);
  allocations = 0;
  for (int day = 0; day < 1000; ++day) {
    DailyMarketEvent();
    RecomputePrices();
    RecomputeStock();
    RollKnownPrices();
  }
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  int events = 0;
  for (int slot = 1; slot <= kNewsCount; ++slot) events += NewsItems[slot][TNewsRecord::Active];
  EXPECT_EQ(events, kNewsCount);  // market events did arrive meanwhile
}

}  // namespace
