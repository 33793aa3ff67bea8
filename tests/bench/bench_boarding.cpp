// The boarding screen's first showing, as a boarding attempt opens it: the
// crew fight opened on the airlock, the screen refreshed, shown and painted
// once with every screen created from a cold picture cache. Beside it, a bare
// form of its size painting its backdrop decoded from disk.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QImage>

#include "combat/crew_combat.h"
#include "combat/screens/boarding_screen.h"
#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_galaxy.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

void UseBuildArt() {
  bench::BenchApplication();
  const char* assets = std::getenv("KV_ASSET_DIR");
  SetDataFolder(assets != nullptr ? assets : KV_BENCH_ASSET_DIR);
}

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

void PaintFrame(ui::Form& form) {
  static QImage frame;
  if (frame.size() != form.size()) frame = QImage(form.size(), QImage::Format_RGB32);
  form.render(&frame);
  benchmark::DoNotOptimize(frame.constBits());
}

void BM_FirstShowingBoarding(benchmark::State& state) {
  UseBuildArt();
  SetUpBoarding();
  if (!Fbackground) CreateForms();
  for (auto _ : state) {
    state.PauseTiming();
    Form22->Hide();
    DestroyForms();
    ui::PictureStore::Instance().Clear();
    CreateForms();
    ui::PictureStore::Instance().Clear();
    EnemyShip[TShipRecord::Crewmen] = 20;
    EnemyShip[TShipRecord::Marines] = 8;
    EnemyShip[TShipRecord::Droids] = 3;
    state.ResumeTiming();
    OpenCrewCombat();  // its refresh is the screen's
    Form22->Show();
    PaintFrame(*Form22);
  }
  Form22->Hide();
}
BENCHMARK(BM_FirstShowingBoarding)->Name("BM_FirstShowing/Boarding")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

void BM_BoardingFirstShowingBaseline(benchmark::State& state) {
  UseBuildArt();
  ui::Form form("Bench", 800, 600);
  ui::Image backdrop{&form, "Image1", 0, 0, 800, 600};
  backdrop.SetStretch(true);
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    backdrop.LoadPicture("CrewCombatScreen_01.jpg");
    form.Show();
    PaintFrame(form);
    form.Hide();
  }
}
BENCHMARK(BM_BoardingFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

const bench::MoreFigurePairs figures{{
    {"boarding screen's first showing, cold pictures", "BM_FirstShowing/Boarding", "", 16.0},
    {"  beside a bare form of its size with its backdrop", "BM_FirstShowing/Boarding",
     "BM_BoardingFirstShowingBaseline", 0},
}};

}  // namespace
