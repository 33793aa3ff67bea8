// The boarding screen's first showing, as a boarding attempt opens it: the
// crew fight opened on the airlock, the screen refreshed, shown and painted
// once with every screen created from a cold picture cache. Beside it, a bare
// form of its size painting its backdrop decoded from disk.

#include <benchmark/benchmark.h>

#include "combat/crew_combat.h"
#include "combat/screens/boarding_screen.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/records.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/bench/bench_screens.h"

namespace {

// A corvette's mixed crew boarding a pirate cruiser.
void SetUpBoarding() {
  SetUpBenchGalaxy(false);
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::Crewmen] = 9;
  PlayerShip[TShipRecord::Officers] = 1;
  PlayerShip[TShipRecord::Marines] = 4;
  PlayerShip[TShipRecord::Droids] = 2;
  EnemyShip[TShipRecord::ShipType] = 13;
  EnemyShip[TShipRecord::Faction] = faPirates;
}

void BM_FirstShowingBoarding(benchmark::State& state) {
  bench::UseBuildArt();
  SetUpBoarding();
  CreateForms();
  for (auto _ : state) {
    state.PauseTiming();
    bench::RemakeScreens(boardingScreen);
    EnemyShip[TShipRecord::Crewmen] = 20;
    EnemyShip[TShipRecord::Marines] = 8;
    EnemyShip[TShipRecord::Droids] = 3;
    state.ResumeTiming();
    OpenCrewCombat();  // its refresh is the screen's
    boardingScreen->Show();
    bench::PaintFrame(*boardingScreen);
  }
  boardingScreen->Hide();
}
BENCHMARK(BM_FirstShowingBoarding)
    ->Name("BM_FirstShowing/Boarding")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_BoardingFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithBackdrop(state, 800, 600, "CrewCombatScreen_01.jpg");
}
BENCHMARK(BM_BoardingFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

const bench::MoreFigurePairs figures{{
    {"boarding screen's first showing, cold pictures", "BM_FirstShowing/Boarding", "", 16.0},
    {"  beside a bare form of its size with its backdrop", "BM_FirstShowing/Boarding",
     "BM_BoardingFirstShowingBaseline", 0},
}};

}  // namespace
