// The planet screen as the landing opens it and the governor's office as the
// planet screen opens it: their first showing with every screen created from
// a cold picture cache. Beside each, a bare form of its size painting the
// same pictures decoded from disk.

#include <benchmark/benchmark.h>

#include "state/game_state.h"
#include "tests/bench/bench_screens.h"
#include "trade/screens/governor_screen.h"
#include "trade/screens/planet_screen.h"

namespace {

// Landed at the capital of a Federation system, an officer of the Federation at war.
void SetUpLanding() {
  ClearGameState();
  StarSystems[1][TStarSystemRecord::Exists] = 1;
  StarSystems[1][TStarSystemRecord::Owner] = faFederation;
  TDataRow& capital = Locations[1][2];
  capital[TLocationRecord::Visible] = 1;
  capital[TLocationRecord::Kind] = lkCapital;
  capital[TLocationRecord::Owner] = faFederation;
  capital[TLocationRecord::Picture] = 2;
  capital[TLocationRecord::GovernorPopularity] = 57;
  LocationTexts[1][2][1] = "Earth";
  LocationTexts[1][2][2] = "Earth, capital of the Federation.";
  FactionTexts[faFederation][1] = "Federation";
  FactionTexts[faOuterRim][2] = "Outer Rim";
  FactionRelations[faFederation][TFactionRecord::AtWarWith(faOuterRim)] = 1;
  Player[TPlayerRecord::Faction] = faFederation;
  Player[TPlayerRecord::Rank] = 3;
  PlayerName = "Mara Voss";
  PlayerShip[TShipRecord::System] = 1;
  PlayerShip[TShipRecord::Location] = 2;
}

void BM_FirstShowingPlanet(benchmark::State& state) {
  bench::FirstShowing(state, planetScreen, &SetUpLanding, [] { planetScreen->UpdatePlanetScreen(); });
}
BENCHMARK(BM_FirstShowingPlanet)
    ->Name("BM_FirstShowing/Planet")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_FirstShowingGovernor(benchmark::State& state) {
  bench::FirstShowing(state, governorScreen, &SetUpLanding, [] { governorScreen->UpdateGovernorScreen(); });
}
BENCHMARK(BM_FirstShowingGovernor)
    ->Name("BM_FirstShowing/Governor")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
