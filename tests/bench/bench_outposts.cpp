// The pirate hideout and the fleet command as the landing and the space
// object open them: their first showing with every screen created from a
// cold picture cache (the hideout owned, with an action running). Beside
// each, a bare form of its size painting the same pictures decoded from disk.

#include <benchmark/benchmark.h>

#include "state/game_state.h"
#include "tests/bench/bench_screens.h"
#include "trade/screens/fleet_command_screen.h"
#include "trade/screens/pirate_hideout_screen.h"

namespace {

// The ship at an owned hideout of a system of security level 4, in debt, with
// smuggling under way.
void SetUpHideout() {
  ClearGameState();
  StarSystems[3][TStarSystemRecord::Exists] = 1;
  StarSystems[3][TStarSystemRecord::SecurityLevel] = 4;
  SystemTexts[3][1] = "Carse";
  TDataRow& hideout = Locations[3][7];
  hideout[TLocationRecord::Visible] = 1;
  hideout[TLocationRecord::Kind] = lkPirateHideout;
  hideout[TLocationRecord::OwnedByPlayer] = 1;
  hideout[TLocationRecord::Balance] = -6'000;
  LocationTexts[3][7][3] = "Rusty Anchor";
  NewsItems[1][TNewsRecord::Active] = 1;
  NewsItems[1][TNewsRecord::NewsType] = ntSmuggling;
  NewsItems[1][TNewsRecord::DaysLeft] = 143;
  NewsItems[1][TNewsRecord::System2] = 3;
  PlayerShip[TShipRecord::System] = 3;
  PlayerShip[TShipRecord::Location] = 7;
}

void BM_FirstShowingPirateHideout(benchmark::State& state) {
  bench::FirstShowing(state, pirateHideoutScreen, &SetUpHideout,
                      [] { pirateHideoutScreen->UpdatePirateHideoutScreen(); });
}
BENCHMARK(BM_FirstShowingPirateHideout)
    ->Name("BM_FirstShowing/PirateHideout")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_FirstShowingFleetCommand(benchmark::State& state) {
  bench::FirstShowing(state, fleetCommandScreen, &ClearGameState, [] {});
}
BENCHMARK(BM_FirstShowingFleetCommand)
    ->Name("BM_FirstShowing/FleetCommand")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
