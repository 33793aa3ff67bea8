// One game day on a full galaxy with no screen installed (so no dialog), beside
// the prices and stock it contains, timed on the same galaxy in the same
// iterations.

#include <benchmark/benchmark.h>

#include <chrono>

#include "navigation/day_tick.h"
#include "navigation/prices.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "tests/bench/bench_galaxy.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Each iteration: the day, then its prices and stock alone, each timed; the
// day is the figure and its prices and stock a counter beside it.
void RunDays(benchmark::State& state, bool missionBoards) {
  const NoScreens noScreens;
  SetUpBenchGalaxy(missionBoards);
  double pricesAndStock = 0;
  for (auto _ : state) {
    const auto started = Clock::now();
    AdvanceDay();
    const auto dayDone = Clock::now();
    RecomputePrices();
    RecomputeStock();
    benchmark::DoNotOptimize(GoodPrices[1][2][1]);
    pricesAndStock += Seconds(Clock::now() - dayDone);
    state.SetIterationTime(Seconds(dayDone - started));
  }
  state.counters["prices_and_stock_ms"] = benchmark::Counter(pricesAndStock * 1e3, benchmark::Counter::kAvgIterations);
  Rules() = RuleCalls{};
}

void BM_AdvanceDay(benchmark::State& state) { RunDays(state, false); }
BENCHMARK(BM_AdvanceDay)->UseManualTime();

// The day with the 24 mission boards refreshed as in the game.
void BM_AdvanceDayWithMissionBoards(benchmark::State& state) { RunDays(state, true); }
BENCHMARK(BM_AdvanceDayWithMissionBoards)->UseManualTime();

// The baseline: the day's prices and stock alone, on the same galaxy.
void BM_AdvanceDayPricesAndStock(benchmark::State& state) {
  const NoScreens noScreens;
  SetUpBenchGalaxy(false);
  for (auto _ : state) {
    RecomputePrices();
    RecomputeStock();
    benchmark::DoNotOptimize(GoodPrices[1][2][1]);
  }
  Rules() = RuleCalls{};
}
BENCHMARK(BM_AdvanceDayPricesAndStock);

}  // namespace
