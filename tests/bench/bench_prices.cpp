// One day of the galaxy's market: every price, then every stock.

#include <benchmark/benchmark.h>

#include "navigation/news_list.h"
#include "navigation/prices.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/random.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void SetUpMarket() {
  ClearGameState();
  BuildGalaxy();
  constexpr int kBasePrices[] = {0,   100, 300, 600, 100,  400, 800, 300,  600, 600,
                                 100, 300, 600, 500, 1000, 500, 500, 1000, 1000};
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

// The day's draw ranges, recorded once.
std::vector<std::int32_t> RecordDayDraws() {
  const ScriptedDraws record{std::vector<std::int32_t>{}};
  RecomputePrices();
  RecomputeStock();
  return record.Ranges();
}

std::int32_t ReplayDraws(const std::vector<std::int32_t>& ranges) {
  std::int32_t sum = 0;
  for (const std::int32_t n : ranges) sum += Random(n);
  return sum;
}

// The day, and its baseline timed in the same iterations: the same day's draws
// alone, their ranges replayed through Random. Timed side by side, a spell of
// a slower machine falls on both, though not alike: other work on the machine
// slows the day, which keeps the processor's units busy, more than its draws,
// which mostly wait on each other. The fastest iteration of each is kept too:
// what the day costs on a quiet machine, steady from run to run.
void BM_DayOfPricesAndStock(benchmark::State& state) {
  SetUpMarket();
  const std::vector<std::int32_t> ranges = RecordDayDraws();
  double drawsSeconds = 0;
  double fastestDay = 1e9, fastestDraws = 1e9;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RecomputePrices();
    RecomputeStock();
    const auto dayDone = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ReplayDraws(ranges));
    const auto drawsDone = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(GoodPrices[1][2][1]);
    const double day = std::chrono::duration<double>(dayDone - start).count();
    const double draws = std::chrono::duration<double>(drawsDone - dayDone).count();
    state.SetIterationTime(day);
    drawsSeconds += draws;
    fastestDay = std::min(fastestDay, day);
    fastestDraws = std::min(fastestDraws, draws);
  }
  state.counters["draws_alone_ms"] = benchmark::Counter(drawsSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["fastest_day_ms"] = fastestDay * 1e3;
  state.counters["fastest_draws_ms"] = fastestDraws * 1e3;
}
BENCHMARK(BM_DayOfPricesAndStock)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The same draws alone, on their own.
void BM_DayOfPricesAndStockDrawsAlone(benchmark::State& state) {
  SetUpMarket();
  const std::vector<std::int32_t> ranges = RecordDayDraws();
  for (auto _ : state) benchmark::DoNotOptimize(ReplayDraws(ranges));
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
