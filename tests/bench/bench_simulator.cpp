// The combat simulator's duel screen: its first showing from a cold picture
// cache (set-up, layout, every refresh and the first frame), and one tick of
// a duel with both sides' reinforcements striking, with the frame it redraws.
// Beside them, a bare form of the screen's size painting its backdrop: decoded
// from disk for the first showing, already decoded for the tick.

#include <cstddef>

#include <benchmark/benchmark.h>

#include "combat/screens/simulator_duel_screen.h"
#include "combat/simulator_duel.h"
#include "frontend/program_block.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

using bench::PaintFrame;
using bench::UseBuildArt;

// An Avenger with a fighter's bar against a trader's Ralthi.
void SetUpDuel() {
  ClearGameState();
  PlayerShip[TShipRecord::ShipType] = 2;
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(2);
  PlayerShip[TShipRecord::Alive] = 1;
  EnemyShip[TShipRecord::ShipType] = 1;
  EnemyShip[TShipRecord::Expertise] = 1;
  const int bar[] = {0, abFireGuns, abFireMissiles, abEcm, abFocusBeam, abTargetLock, abDiscipline};
  for (int slot = 1; slot <= 6; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = bar[slot];
  InstallSimulatorDuelScreen();
  SetupSimulatorDuel();
  simulatorDuelScreen->LayoutSimulatorScreen();
  simulatorDuelScreen->UpdateSimulatorScreen();
}

// The duel set up, laid out and refreshed within the timing.
void BM_FirstShowingSimulatorDuel(benchmark::State& state) {
  bench::FirstShowing(
      state, simulatorDuelScreen, [] {}, &SetUpDuel);
}
BENCHMARK(BM_FirstShowingSimulatorDuel)
    ->Name("BM_FirstShowing/SimulatorDuel")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_SimulatorTick(benchmark::State& state) {
  UseBuildArt();
  CreateForms();
  SetUpDuel();
  for (EffectRows* effects : {&PlayerEffects, &EnemyEffects}) {
    (*effects)[1][TEffectSlot::Active] = 1;
    (*effects)[1][TEffectSlot::Ability] = abReinforcements;
    (*effects)[1][TEffectSlot::TurnsLeft] = 10000;
  }
  simulatorDuelScreen->UpdateSimulatorScreen();
  simulatorDuelScreen->Show();
  PaintFrame(*simulatorDuelScreen);
  for (auto _ : state) {
    // Shields that never fail: the duel goes on through every iteration.
    PlayerShip[TShipRecord::Shields] = GetShipBaseShields(2);
    EnemyShip[TShipRecord::Shields] = GetShipBaseShields(1);
    SimulatorCombatTick();
    PaintFrame(*simulatorDuelScreen);
  }
  simulatorDuelScreen->Hide();
}
BENCHMARK(BM_SimulatorTick)->Unit(benchmark::kMillisecond);

void BareDuelForm(benchmark::State& state, bool cold) {
  UseBuildArt();
  ui::Form form("Bench", 797, 571);
  ui::Image backdrop{&form, "ScreenBackground", 0, 0, 797, 571};
  backdrop.LoadPicture("Simulator_Background.jpg");
  form.Show();
  PaintFrame(form);
  for (auto _ : state) {
    if (cold) {
      ui::PictureStore::Instance().Clear();
      backdrop.LoadPicture("Simulator_Background.jpg");
    }
    PaintFrame(form);
  }
  form.Hide();
}

void BM_SimulatorTickBaseline(benchmark::State& state) { BareDuelForm(state, false); }
BENCHMARK(BM_SimulatorTickBaseline)->Unit(benchmark::kMillisecond);

const bench::MoreFigurePairs figures{{
    {"simulator duel's first showing, beside a bare form of its size and backdrop", "BM_FirstShowing/SimulatorDuel",
     "BM_FirstShowing/SimulatorDuel#bare_form_ms", 0},
    {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/SimulatorDuel",
     "BM_FirstShowing/SimulatorDuel#plain_widgets_ms", 1.5},
    {"simulator duel's first showing, cold pictures (budget)", "BM_FirstShowing/SimulatorDuel", "", 16.0},
    {"simulator tick with its redraw", "BM_SimulatorTick", "BM_SimulatorTickBaseline", 0},
    {"simulator tick with its redraw (budget)", "BM_SimulatorTick", "", 4.0},
}};

}  // namespace
