// One day of the galaxy's market: every price, then every stock.

#include <benchmark/benchmark.h>

#include "navigation/news_list.h"
#include "navigation/prices.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/random.h"

#include <vector>

namespace {

void SetUpMarket() {
  ClearGameState();
  BuildGalaxy();
  constexpr int kBasePrices[] = {0, 100, 300, 600, 100, 400, 800, 300, 600, 600, 100,
                                 300, 600, 500, 1000, 500, 500, 1000, 1000};
  for (int g = 1; g <= kGoodCount; ++g) GoodBasePrices[g] = kBasePrices[g];
  for (int f = 1; f <= 4; ++f) FactionRelations[f][TFactionRecord::Active] = 1;
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::System] = 1;
  RandSeed(7);
  for (int day = 0; day < 100; ++day) {
    DailyMarketEvent();
    RecomputePrices();
    RecomputeStock();
  }
}

void BM_DayOfPricesAndStock(benchmark::State& state) {
  SetUpMarket();
  for (auto _ : state) {
    RecomputePrices();
    RecomputeStock();
    benchmark::DoNotOptimize(GoodPrices[1][2][1]);
  }
}
BENCHMARK(BM_DayOfPricesAndStock);

// The baseline: the same day's draws alone, their ranges recorded once and
// replayed through Random.
void BM_DayOfPricesAndStockDrawsAlone(benchmark::State& state) {
  SetUpMarket();
  std::vector<std::int32_t> ranges;
  {
    const ScriptedDraws record{std::vector<std::int32_t>{}};
    RecomputePrices();
    RecomputeStock();
    ranges = record.Ranges();
  }
  for (auto _ : state) {
    std::int32_t sum = 0;
    for (const std::int32_t n : ranges) sum += Random(n);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["draws"] = static_cast<double>(ranges.size());
}
BENCHMARK(BM_DayOfPricesAndStockDrawsAlone);

void BM_DayOfPrices(benchmark::State& state) {
  SetUpMarket();
  for (auto _ : state) {
    RecomputePrices();
    benchmark::DoNotOptimize(GoodPrices[1][2][1]);
  }
}
BENCHMARK(BM_DayOfPrices);

void BM_DayOfStock(benchmark::State& state) {
  SetUpMarket();
  for (auto _ : state) {
    RecomputeStock();
    benchmark::DoNotOptimize(GoodStock[1][2][1]);
  }
}
BENCHMARK(BM_DayOfStock);

void BM_DailyNews(benchmark::State& state) {
  SetUpMarket();
  for (auto _ : state) {
    DailyMarketEvent();
    benchmark::DoNotOptimize(NewsItems[1][TNewsRecord::DaysLeft]);
  }
}
BENCHMARK(BM_DailyNews);

}  // namespace
