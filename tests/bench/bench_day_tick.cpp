// One game day on a full galaxy with no screen installed (so no dialog), beside
// the prices and stock it contains, measured on the same galaxy.

#include <benchmark/benchmark.h>

#include "tests/bench/bench_galaxy.h"
#include "navigation/day_tick.h"
#include "navigation/prices.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"

namespace {

void RunDays(benchmark::State& state, bool missionBoards) {
  const NoScreens noScreens;
  SetUpBenchGalaxy(missionBoards);
  for (auto _ : state) {
    AdvanceDay();
    benchmark::DoNotOptimize(GameDay);
  }
  Rules() = RuleCalls{};
}

void BM_AdvanceDay(benchmark::State& state) { RunDays(state, false); }
BENCHMARK(BM_AdvanceDay);

// The day with the 24 mission boards refreshed as in the game.
void BM_AdvanceDayWithMissionBoards(benchmark::State& state) { RunDays(state, true); }
BENCHMARK(BM_AdvanceDayWithMissionBoards);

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
