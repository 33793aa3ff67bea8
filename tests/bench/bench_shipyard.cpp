// The shipyard as the planet screen opens it: its first showing with every
// screen created from a cold picture cache (the pictures filled, slot 1 shown,
// the form shown and its first frame), beside a bare form of its size
// painting the same thirteen pictures decoded from disk. And the net worth
// of a late-game player, beside adding up the same ship fields and credits.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "career/career_rule_calls.h"
#include "career/net_worth.h"
#include "state/game_state.h"
#include "state/records.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/bench/bench_screens.h"
#include "trade/screens/shipyard_screen.h"
#include "trade/shipyard.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

// A new game's galaxy after its warm-up, the ship at a Federation world with
// money to spend, the ship value wired as the game wires it.
void SetUpShipyardGalaxy() {
  SetUpBenchGalaxy(false);
  InstallCareerRuleCalls();
  Locations[1][2][TLocationRecord::Owner] = faFederation;
  Player[TPlayerRecord::Credits] = 384'250;
}

void BM_FirstShowingShipyard(benchmark::State& state) {
  bench::FirstShowing(state, shipyardScreen, &SetUpShipyardGalaxy, [] {
    // What the opening does before its modal loop, which the player sees as this frame.
    shipyardScreen->FillShipyardSlots();
    shipyardScreen->ShowShipForSale(1);
  });
}
BENCHMARK(BM_FirstShowingShipyard)
    ->Name("BM_FirstShowing/Shipyard")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// A late-game player: a fully upgraded Galaxy cruiser and millions in the bank.
void SetUpLateGame() {
  SetUpBenchGalaxy(false);
  Player[TPlayerRecord::Credits] = 41'350'000;
  PlayerShip[TShipRecord::ShipType] = 14;
  PlayerShip[TShipRecord::GunModel] = 5;
  PlayerShip[TShipRecord::MissileModel] = 9;
  PlayerShip[TShipRecord::EngineModel] = 4;
  PlayerShip[TShipRecord::CargoSystemModel] = 3;
  PlayerShip[TShipRecord::TargetingModel] = 4;
  PlayerShip[TShipRecord::EcmModel] = 3;
}

void BM_GetNetWorth(benchmark::State& state) {
  SetUpLateGame();
  for (auto _ : state) benchmark::DoNotOptimize(GetNetWorth());
}
BENCHMARK(BM_GetNetWorth)->Unit(benchmark::kMicrosecond);

// The same seven ship fields and the credits read and added, with no price looked up.
void BM_GetNetWorthBaseline(benchmark::State& state) {
  SetUpLateGame();
  for (auto _ : state) {
    const TDataRow& ship = PlayerShip;
    std::int64_t sum = Player[TPlayerRecord::Credits];
    for (int field : {TShipRecord::ShipType, TShipRecord::MissileModel, TShipRecord::GunModel, TShipRecord::EcmModel,
                      TShipRecord::TargetingModel, TShipRecord::EngineModel, TShipRecord::CargoSystemModel})
      sum += ship[static_cast<std::size_t>(field)];
    benchmark::DoNotOptimize(sum);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GetNetWorthBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
