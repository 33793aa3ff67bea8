// A flight tick (the day, the encounter roll and the patrol scan) on a full
// galaxy beside the bare day tick on the same galaxy.

#include <limits>

#include <benchmark/benchmark.h>

#include "navigation/day_tick.h"
#include "navigation/flight.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "tests/bench/bench_galaxy.h"

namespace {

// With no screen the flight's start only arms the countdown and returns.
void BM_FlightTick(benchmark::State& state) {
  const NoScreens noScreens;
  SetUpBenchGalaxy(false);
  CargoHold[14] = 5;  // contraband aboard: every scan is rolled in full
  PlayerShip[TShipRecord::Crewmen] = 6;
  SelectedLocation = 3;
  if (!StartFlight(3, 1)) state.SkipWithError("the flight did not start");
  Flight().ticksLeft = std::numeric_limits<std::int32_t>::max();
  for (auto _ : state) {
    FlightTick();
    Flight().timerEnabled = false;
    benchmark::DoNotOptimize(GameDay);
  }
  StopFlight();
  Rules() = RuleCalls{};
}
BENCHMARK(BM_FlightTick);

// The baseline: the day alone on the same galaxy.
void BM_FlightTickBaselineDay(benchmark::State& state) {
  const NoScreens noScreens;
  SetUpBenchGalaxy(false);
  for (auto _ : state) {
    AdvanceDay();
    benchmark::DoNotOptimize(GameDay);
  }
  Rules() = RuleCalls{};
}
BENCHMARK(BM_FlightTickBaselineDay);

}  // namespace
