// A game day on which the weeks of the player's six own systems and four
// companies all fall, on the benchmarks' galaxy; the summary sets it beside
// the ordinary day of the same run.

#include <benchmark/benchmark.h>

#include "navigation/day_tick.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/trade/weekly_holdings.h"
#include "trade/companies.h"
#include "trade/own_systems.h"

namespace {

void BM_AdvanceDayWithWeeklyEconomy(benchmark::State& state) {
  const NoScreens noScreens;  // as the ordinary day beside it
  SetUpBenchGalaxy(false);
  Rules().RunWeeklyCompanyProduction = &RunWeeklyCompanyProduction;
  Rules().RunWeeklyOwnedSystemsUpdate = &RunWeeklyOwnedSystemsUpdate;
  weekly_holdings::GiveThePlayerHoldings();
  for (auto _ : state) {
    weekly_holdings::StartTheirWeeks();
    AdvanceDay();
    benchmark::DoNotOptimize(StarSystems[weekly_holdings::kOwnSystems[0]][TStarSystemRecord::Treasury]);
  }
  Rules() = RuleCalls{};
}
BENCHMARK(BM_AdvanceDayWithWeeklyEconomy);

}  // namespace
