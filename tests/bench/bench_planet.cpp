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
  bench::FirstShowing(state, Form6, &SetUpLanding, [] { Form6->UpdatePlanetScreen(); });
}
BENCHMARK(BM_FirstShowingPlanet)->Name("BM_FirstShowing/Planet")->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(10);

void BM_FirstShowingGovernor(benchmark::State& state) {
  bench::FirstShowing(state, Form12, &SetUpLanding, [] { Form12->UpdateGovernorScreen(); });
}
BENCHMARK(BM_FirstShowingGovernor)->Name("BM_FirstShowing/Governor")->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(10);

void BM_PlanetFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 640, 420,
                              {{"Earthr.jpg", {20, 52, 210, 198}},
                               {"PlanetScreen_03.jpg", {250, 52, 180, 40}},
                               {"PlanetScreen_04.jpg", {250, 102, 180, 40}},
                               {"PlanetScreen_09.jpg", {250, 152, 180, 40}},
                               {"PlanetScreen_10.jpg", {250, 202, 180, 40}},
                               {"PlanetScreen_11.jpg", {250, 252, 180, 40}},
                               {"PlanetScreen_05.jpg", {440, 52, 180, 40}},
                               {"PlanetScreen_07.jpg", {440, 102, 180, 40}},
                               {"PlanetScreen_08.jpg", {440, 152, 180, 40}},
                               {"PlanetScreen_06.jpg", {440, 202, 180, 40}},
                               {"PlanetScreen_12.jpg", {440, 252, 180, 40}}});
}
BENCHMARK(BM_PlanetFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GovernorFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 640, 370,
                              {{"fedgov.jpg", {20, 52, 210, 198}},
                               {"GovernorMenu_05.jpg", {250, 210, 180, 40}},
                               {"GovernorMenu_06.jpg", {440, 210, 180, 40}},
                               {"GovernorMenu_07.jpg", {250, 260, 180, 40}},
                               {"GovernorMenu_08.jpg", {440, 260, 180, 40}},
                               {"GovernorMenu_10.jpg", {440, 310, 180, 40}}});
}
BENCHMARK(BM_GovernorFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
