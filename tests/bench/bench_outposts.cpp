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
  bench::FirstShowing(state, Form41, &SetUpHideout, [] { Form41->UpdatePirateHideoutScreen(); });
}
BENCHMARK(BM_FirstShowingPirateHideout)->Name("BM_FirstShowing/PirateHideout")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

void BM_FirstShowingFleetCommand(benchmark::State& state) {
  bench::FirstShowing(state, Form44, &ClearGameState, [] {});
}
BENCHMARK(BM_FirstShowingFleetCommand)->Name("BM_FirstShowing/FleetCommand")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

void BM_PirateHideoutFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 677, 575,
                              {{"Pirate_Hideout_01.jpg", {0, 0, 677, 48}},
                               {"Pirate_Hideout_06.jpg", {0, 48, 677, 527}},
                               {"Pirate_Hideout_04.jpg", {14, 58, 250, 150}},
                               {"Pirate_Hideout_16.jpg", {278, 58, 385, 210}},
                               {"Pirate_Hideout_05.jpg", {14, 332, 250, 30}},
                               {"PirateHideout_Action1g.jpg", {278, 304, 91, 90}},
                               {"PirateHideout_Action3.jpg", {472, 304, 91, 90}},
                               {"Pirate_Hideout_12.jpg", {278, 398, 91, 30}}});
}
BENCHMARK(BM_PirateHideoutFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FleetCommandFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 454, 300,
                              {{"FleetCommand_Header.jpg", {0, 0, 454, 44}},
                               {"FleetCommand_Strip.jpg", {16, 52, 218, 206}},
                               {"Battlefleet.jpg", {20, 56, 210, 198}},
                               {"SpacePortBarScreen_04.jpg", {264, 56, 160, 40}},
                               {"SpacePortBarScreen_05.jpg", {264, 106, 160, 40}},
                               {"SpacePortBarScreen_06.jpg", {264, 156, 160, 40}},
                               {"SpacePortBarScreen_07.jpg", {264, 214, 160, 40}}});
}
BENCHMARK(BM_FleetCommandFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
