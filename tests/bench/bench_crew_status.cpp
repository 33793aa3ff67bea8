// The crew hiring screen and the ship status screen (the player's ship and the
// enemy) as the bar and the navigation and combat screens open them: filled,
// shown and painted once with every screen created from a cold picture cache.
// Beside each, a bare form of its size painting its backdrop decoded from disk.

#include <benchmark/benchmark.h>

#include "state/game_state.h"
#include "state/records.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/bench/bench_screens.h"
#include "trade/equipment_offers.h"
#include "trade/screens/crew_hiring_screen.h"
#include "trade/screens/ship_status_screen.h"

namespace {

// A corvette with a mixed crew, and a pirate cruiser met in a fight.
void SetUpShips() {
  SetUpBenchGalaxy(false);
  PlayerShip[TShipRecord::ShipType] = 6;
  FitDefaultEquipment();
  PlayerShip[TShipRecord::Crewmen] = 9;
  PlayerShip[TShipRecord::Officers] = 1;
  EnemyShip = PlayerShip;
  EnemyShip[TShipRecord::ShipType] = 13;
  EnemyShip[TShipRecord::Faction] = faPirates;
  EnemyShip[TShipRecord::Marines] = 7;
}

void BM_FirstShowingCrewHiring(benchmark::State& state) {
  bench::FirstShowing(state, crewHiringScreen, &SetUpShips, [] { crewHiringScreen->UpdateCrewHiringScreen(); });
}
BENCHMARK(BM_FirstShowingCrewHiring)
    ->Name("BM_FirstShowing/CrewHiring")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_FirstShowingShipStatus(benchmark::State& state, bool enemy) {
  bench::FirstShowing(state, shipStatusScreen, &SetUpShips, [enemy] {
    if (enemy)
      shipStatusScreen->ShowEnemyShipStatus();
    else
      shipStatusScreen->ShowPlayerShipStatus();
  });
  shipStatusScreen->BlinkTimer.SetEnabled(false);
}
BENCHMARK_CAPTURE(BM_FirstShowingShipStatus, player, false)
    ->Name("BM_FirstShowing/ShipStatus")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstShowingShipStatus, enemy, true)
    ->Name("BM_FirstShowing/ShipStatusEnemy")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
