// A flight tick (the day, the encounter roll and the patrol scan) on a full
// galaxy beside the bare day tick on the same galaxy; and the flight screen's
// first show beside a plain form of its size.

#include <limits>

#include <benchmark/benchmark.h>

#include <QImage>

#include "navigation/day_tick.h"
#include "navigation/flight.h"
#include "navigation/screens/flight_screen.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_galaxy.h"

namespace {

void BM_FlightTick(benchmark::State& state) {
  SetUpBenchGalaxy(false);
  CargoHold[14] = 5;  // contraband aboard: every scan is rolled in full
  PlayerShip[TShipRecord::Crewmen] = 6;
  // With no flight screen installed the start arms the countdown and returns.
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
  SetUpBenchGalaxy(false);
  for (auto _ : state) {
    AdvanceDay();
    benchmark::DoNotOptimize(GameDay);
  }
  Rules() = RuleCalls{};
}
BENCHMARK(BM_FlightTickBaselineDay);

void UseAssets() {
  bench::BenchApplication();
  if (const char* assets = std::getenv("KV_ASSET_DIR")) SetDataFolder(assets);
  else SetDataFolder(KV_BENCH_ASSET_DIR);
}

// The flight screen created, shown with its scene and painted once.
void BM_FlightScreenFirstShow(benchmark::State& state) {
  UseAssets();
  Flight().scenePicture = "Federation_Shadowcat_scene.jpg";
  Flight().countCaption = FlightCountText(14);
  QImage target(271, 336, QImage::Format_RGB32);
  for (auto _ : state) {
    TForm4 form;
    form.ShowCountdown();
    form.Show();
    form.render(&target);
    form.Hide();
  }
}
BENCHMARK(BM_FlightScreenFirstShow)->Unit(benchmark::kMillisecond);

// The baseline: an empty form of the same size, shown and painted.
void BM_FlightScreenBaselineEmptyForm(benchmark::State& state) {
  UseAssets();
  QImage target(271, 336, QImage::Format_RGB32);
  for (auto _ : state) {
    ui::Form form("Bench", 271, 336);
    form.Show();
    form.render(&target);
    form.Hide();
  }
}
BENCHMARK(BM_FlightScreenBaselineEmptyForm)->Unit(benchmark::kMillisecond);

}  // namespace
