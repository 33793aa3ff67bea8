// The galaxy map as the navigation screen's galaxy-map button opens it: its
// first showing with every screen created from a cold picture cache (the
// opening's full redraw, the map shown and its first frame), and its full
// redraw with the prices of a good across the galaxy, repainted. Beside them,
// a bare form of the map's size painting one picture decoded from disk, and
// the map's repaint alone.

#include <cstddef>

#include <benchmark/benchmark.h>

#include "frontend/program_block.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/galaxy_prices_window.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/bench/bench_screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

using bench::PaintFrame;
using bench::UseBuildArt;

// A new game's galaxy after its warm-up, with the Outer Rim at war with the
// player's Federation, an invasion running and half the prices known.
void SetUpGalaxyAtWar() {
  SetUpBenchGalaxy(false);
  FactionRelations[faOuterRim][TFactionRecord::AtWarWith(faFederation)] = 1;
  FactionRelations[faFederation][TFactionRecord::AtWarWith(faOuterRim)] = 1;
  StarSystems[6][TStarSystemRecord::InvasionActive] = 1;
  for (int s = 1; s <= kSystemCount; ++s) SystemPricesKnown[static_cast<std::size_t>(s)] = s % 2;
  ViewedSystem = PlayerShip[TShipRecord::System];
}

void BM_FirstShowingGalaxyMap(benchmark::State& state) {
  UseBuildArt();
  SetUpGalaxyAtWar();
  CreateForms();
  for (auto _ : state) {
    bench::ColdScreens(state, galaxyMap);
    // The map's opening shows it.
    Screens().ShowGalaxyMap(PlayerShip[TShipRecord::System], true);
    PaintFrame(*galaxyMap);
  }
  galaxyMap->Hide();
}
BENCHMARK(BM_FirstShowingGalaxyMap)
    ->Name("BM_FirstShowing/GalaxyMap")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_GalaxyMapFirstShowingBaseline(benchmark::State& state) {
  UseBuildArt();
  ui::Form form("Bench", 742, 583);
  ui::Image chart{&form, "Interface1", 0, 0, 740, 520};
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    chart.LoadPicture("GalaxyMap_Interface1.jpg");
    form.Show();
    PaintFrame(form);
    form.Hide();
  }
}
BENCHMARK(BM_GalaxyMapFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// The map open with the prices window, medicals chosen: every blip, colour,
// price and the system and prices windows redrawn, then the map repainted.
void ShowMapWithPrices() {
  UseBuildArt();
  SetUpGalaxyAtWar();
  CreateForms();
  Screens().ShowGalaxyMap(PlayerShip[TShipRecord::System], true);
  galaxyMap->PricesClick();
  SelectedGood = 2;
  galaxyMap->UpdateGalaxyMap();
}

void HideMapWithPrices() {
  galaxyPricesWindow->PricesPanel.Hide();
  galaxyPricesWindow->Hide();
  galaxyMap->Hide();
  SelectedGood = 0;
}

void BM_GalaxyMapRedraw(benchmark::State& state) {
  ShowMapWithPrices();
  for (auto _ : state) {
    galaxyMap->UpdateGalaxyMap();
    PaintFrame(*galaxyMap);
  }
  HideMapWithPrices();
}
BENCHMARK(BM_GalaxyMapRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GalaxyMapRepaint(benchmark::State& state) {
  ShowMapWithPrices();
  for (auto _ : state) PaintFrame(*galaxyMap);
  HideMapWithPrices();
}
BENCHMARK(BM_GalaxyMapRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
