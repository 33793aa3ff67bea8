// The ship-combat screen's first showing in a fight: the set-up's reset, the
// ship pictures, every redraw, and the first paint with the pictures decoded
// from disk (the first fight of a run). Beside it, the baseline of a bare
// 800 x 600 form painting one full-screen picture decoded from disk.

#include <benchmark/benchmark.h>

#include <QImage>

#include "combat/combat_pictures.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/screens/ship_combat_screen.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"
#include "tests/bench/bench_screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

// Times a full combat screen against a bare form under the same cycle of emptying the picture
// store, loading, showing, painting off screen and hiding. FillFight writes a fight into the
// global combat state once, before the screen is built, and the loop then refills and redraws the
// same form, so building it is not in the figure.
void FillFight() {
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(6) / 2;
  PlayerShip[TShipRecord::ActionPoints] = 5;
  PlayerShip[TShipRecord::Reinforcements] = 4;
  EnemyShip[TShipRecord::ShipType] = 12;
  EnemyShip[TShipRecord::Shields] = GetShipBaseShields(12);
  EnemyShip[TShipRecord::Reinforcements] = 0;
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerMissileVolley[TMissileVolley::TurnsToImpact] = 2;
  for (int slot = 1; slot <= 3; ++slot) {
    PlayerEffects[static_cast<std::size_t>(slot)][TEffectSlot::Active] = 1;
    // The three slots get consecutive ability numbers: slot 1 holds abTargetLock + 1 and slot 3
    // holds abTargetLock + 3.
    PlayerEffects[static_cast<std::size_t>(slot)][TEffectSlot::Ability] = abTargetLock + slot;
  }
  // Entry 0 is filler, so that the index matches slots counted from 1: slot 1 gets abFireGuns,
  // slot 12 abCloseDistance.
  const int bar[] = {0,          abFireGuns,      abFireMissiles, abEcm, abShipSpecial, abFocusBeam,    abTargetLock,
                     abRecharge, abFocusedShield, abMark,         abEmp, abFlee,        abCloseDistance};
  for (int slot = 1; slot <= 12; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = bar[slot];
  CombatTurn = 2;
}

void BM_ShipCombatScreenFirstShow(benchmark::State& state) {
  bench::BuildArtScope art;
  FillFight();
  ShipCombatScreen form;
  shipCombatScreen = &form;
  InstallShipCombatScreenCalls();
  QImage target(800, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    // Emptied in every iteration, or later ones could reuse pictures decoded by the first; the
    // cost of clearing is timed here and in the baseline alike.
    ui::PictureStore::Instance().Clear();
    form.ResetCombatScreen();
    form.LoadCombatShipPictures(GetCombatShipPictures(true), GetCombatShipPictures(false));
    UpdateCombatScreen();
    form.Show();
    form.render(&target);
    benchmark::DoNotOptimize(target.constBits());
    form.Hide();
  }
  // The form is local, so the global pointer must be cleared before it is destroyed.
  shipCombatScreen = nullptr;
}
BENCHMARK(BM_ShipCombatScreenFirstShow)->Unit(benchmark::kMillisecond);

void BM_ShipCombatScreenFirstShowBaseline(benchmark::State& state) {
  bench::BuildArtScope art;
  ui::Form form("Bench", 800, 600);
  ui::Image background{&form, "SpaceBackground", 0, 0, 800, 600};
  QImage target(800, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    // Loaded inside the loop, after the clear, so that each iteration pays for the decoding.
    background.LoadPicture("ShipCombat_Interface2.jpg");
    form.Show();
    form.render(&target);
    benchmark::DoNotOptimize(target.constBits());
    form.Hide();
  }
}
BENCHMARK(BM_ShipCombatScreenFirstShowBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
