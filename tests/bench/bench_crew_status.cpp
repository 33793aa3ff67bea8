// The crew hiring screen and the ship status screen (the player's ship and the
// enemy) as the bar and the navigation and combat screens open them: filled,
// shown and painted once with every screen created from a cold picture cache.
// Beside each, a bare form of its size painting its backdrop decoded from disk.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QImage>

#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/records.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_galaxy.h"
#include "trade/equipment_offers.h"
#include "trade/screens/crew_hiring_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

void UseBuildArt() {
  bench::BenchApplication();
  const char* assets = std::getenv("KV_ASSET_DIR");
  SetDataFolder(assets != nullptr ? assets : KV_BENCH_ASSET_DIR);
}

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

void PaintFrame(ui::Form& form) {
  static QImage frame;
  if (frame.size() != form.size()) frame = QImage(form.size(), QImage::Format_RGB32);
  form.render(&frame);
  benchmark::DoNotOptimize(frame.constBits());
}

// Every screen made anew and the picture cache emptied, outside the timing.
void ColdScreens(benchmark::State& state, ui::Form* shown) {
  state.PauseTiming();
  if (shown) shown->Hide();
  DestroyForms();
  ui::PictureStore::Instance().Clear();
  CreateForms();
  ui::PictureStore::Instance().Clear();
  state.ResumeTiming();
}

void BM_FirstShowingCrewHiring(benchmark::State& state) {
  UseBuildArt();
  SetUpShips();
  if (!Fbackground) CreateForms();
  for (auto _ : state) {
    ColdScreens(state, Form21);
    Form21->UpdateCrewHiringScreen();
    Form21->Show();
    PaintFrame(*Form21);
  }
  Form21->Hide();
}
BENCHMARK(BM_FirstShowingCrewHiring)->Name("BM_FirstShowing/CrewHiring")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

void BM_FirstShowingShipStatus(benchmark::State& state, bool enemy) {
  UseBuildArt();
  SetUpShips();
  if (!Fbackground) CreateForms();
  for (auto _ : state) {
    ColdScreens(state, Form39);
    if (enemy)
      Form39->ShowEnemyShipStatus();
    else
      Form39->ShowPlayerShipStatus();
    Form39->Show();
    PaintFrame(*Form39);
  }
  Form39->Timer1.SetEnabled(false);
  Form39->Hide();
}
BENCHMARK_CAPTURE(BM_FirstShowingShipStatus, player, false)->Name("BM_FirstShowing/ShipStatus")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstShowingShipStatus, enemy, true)->Name("BM_FirstShowing/ShipStatusEnemy")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A bare form of a screen's size painting its backdrop, decoded from disk.
void BareFormWithBackdrop(benchmark::State& state, int width, int height, const char* picture) {
  UseBuildArt();
  ui::Form form("Bench", width, height);
  ui::Image backdrop{&form, "Image1", 0, 0, width, height};
  backdrop.SetStretch(true);
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    backdrop.LoadPicture(picture);
    form.Show();
    PaintFrame(form);
    form.Hide();
  }
}
void BM_CrewHiringFirstShowingBaseline(benchmark::State& state) {
  BareFormWithBackdrop(state, 660, 470, "CrewHiringScreen_01.jpg");
}
BENCHMARK(BM_CrewHiringFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ShipStatusFirstShowingBaseline(benchmark::State& state) {
  BareFormWithBackdrop(state, 780, 584, "ShipStatusScreen_02.jpg");
}
BENCHMARK(BM_ShipStatusFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
