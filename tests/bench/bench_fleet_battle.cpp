// The fleet-battle screen: its first showing in a battle (the set-up, the
// redraw and the first paint with the pictures decoded from disk), and one
// exchange of the escort duel in a twelve-ship battle with its redraw and
// paint. Beside each, a baseline of plain widgets doing the same drawing.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>

#include "combat/fleet_battle.h"
#include "combat/screens/fleet_battle_screen.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "tests/bench/bench_screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

void FillPlayer() {
  SoundEffectsOn = 0;
  GameEnded = false;
  Player[TPlayerRecord::Faction] = faFederation;
  Player[TPlayerRecord::ExperienceLevel] = 6;
  Player[TPlayerRecord::ExperiencePoints] = 3000;
  PlayerShip[TShipRecord::Alive] = 1;
  PlayerShip[TShipRecord::ShipType] = 9;
  PlayerShip[TShipRecord::Faction] = faFederation;
  PlayerShip[TShipRecord::Shields] = 400;
  PlayerShip[TShipRecord::System] = 3;
}

struct Screen {
  Screen() {
    Form28 = &form;
    InstallFleetBattleScreenCalls();
  }
  ~Screen() {
    Form28 = nullptr;
    ScreenCalls& calls = Screens();
    calls.ShowFleetBattleScreen = nullptr;
    calls.ResetFleetBattleScreen = nullptr;
    calls.PlaceFleetBattleStarbase = nullptr;
    calls.RedrawFleetBattle = nullptr;
    calls.ShowFleetShieldBars = nullptr;
    calls.CloseFleetBattleScreen = nullptr;
    calls.SetFleetDuelTimer = nullptr;
  }
  TForm28 form;
};

// The screen made once, as the program does at start; each pass forgets every
// decoded picture, so that the set-up, the redraw and the first paint find
// them all cold and decode them from disk.
void ForgetPictures(QWidget& form) {
  for (QWidget* child : form.findChildren<QWidget*>()) {
    auto* image = dynamic_cast<ui::Image*>(child);
    if (image == nullptr) continue;
    const std::string name = image->PictureName();
    if (name.empty()) continue;
    image->ClearPicture();
    image->LoadPicture(name);
  }
}

void BM_FleetBattleScreenFirstShow(benchmark::State& state) {
  bench::BuildArtScope art;
  FillPlayer();
  Screen screen;
  QImage target(779, 535, QImage::Format_RGB32);
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    ForgetPictures(screen.form);
    RandSeed(12);
    SetupFleetBattle(6, faOuterRim, 5, 1);
    SelectedEnemyFleetSlot = 2;
    screen.form.RedrawFleetBattle();
    screen.form.Show();
    screen.form.render(&target);
    benchmark::DoNotOptimize(target.constBits());
    screen.form.Hide();
  }
}
BENCHMARK(BM_FleetBattleScreenFirstShow)->Unit(benchmark::kMillisecond);

// A bare form of the screen's size painting the screen's two
// largest pictures decoded from disk.
void BM_FleetBattleScreenFirstShowBaseline(benchmark::State& state) {
  bench::BuildArtScope art;
  QImage target(779, 535, QImage::Format_RGB32);
  ui::Form form("Bench", 779, 535);
  ui::Image background{&form, "Interface1", 0, 0, 777, 395};
  ui::Image console{&form, "Interface2", 0, 395, 779, 140};
  background.SetStretch(true);
  console.SetStretch(true);
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    background.ClearPicture();
    console.ClearPicture();
    background.LoadPicture("WaveScreen_01.jpg");
    console.LoadPicture("WaveScreen_02.jpg");
    form.Show();
    form.render(&target);
    benchmark::DoNotOptimize(target.constBits());
    form.Hide();
  }
}
BENCHMARK(BM_FleetBattleScreenFirstShowBaseline)->Unit(benchmark::kMillisecond);

// Six ships a side with shields no shot can take down: every exchange of the
// duel runs its two shots, the shield bars and the redraw, never an end.
void FillTwelveShips() {
  PrepareFleetBattle();
  for (int k = 1; k <= 6; ++k) {
    TDataRow& own = PlayerBattleFleet[static_cast<std::size_t>(k)];
    TDataRow& enemy = EnemyBattleFleet[static_cast<std::size_t>(k)];
    if (k > 1) {
      own[TBattleFleetSlot::Present] = 1;
      own[TBattleFleetSlot::Livery] = faFederation;
      own[TBattleFleetSlot::ShipType] = k == 2 ? 16 : 13;
      own[TBattleFleetSlot::SizeCategory] = k == 2 ? 2 : 3 + k % 2;
    }
    own[TBattleFleetSlot::Shields] = 1'000'000'000;
    enemy[TBattleFleetSlot::Present] = 1;
    enemy[TBattleFleetSlot::Livery] = faOuterRim;
    enemy[TBattleFleetSlot::ShipType] = k <= 2 ? 16 : 13;
    enemy[TBattleFleetSlot::Shields] = 1'000'000'000;
    enemy[TBattleFleetSlot::SizeCategory] = k <= 2 ? 2 : 3 + k % 2;
  }
  SelectedOwnFleetSlot = 2;
  SelectedEnemyFleetSlot = 1;
}

void BM_FleetDuelExchange(benchmark::State& state) {
  bench::BuildArtScope art;
  FillPlayer();
  Screen screen;
  FillTwelveShips();
  RandSeed(5);
  screen.form.RedrawFleetBattle();
  screen.form.Show();
  QImage target(779, 535, QImage::Format_RGB32);
  screen.form.render(&target);  // the pictures decoded once, as in a running battle
  FleetDuelRunning = 1;
  for (auto _ : state) {
    FleetDuelExchange();
    screen.form.RedrawFleetBattle();
    screen.form.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  FleetDuelRunning = 0;
  screen.form.Hide();
}
BENCHMARK(BM_FleetDuelExchange)->Unit(benchmark::kMicrosecond);

// The same paint on plain widgets: the two panels' shield bars change their
// pictures, twelve symbols and the background are painted.
void BM_FleetDuelExchangeBaseline(benchmark::State& state) {
  bench::BuildArtScope art;
  ui::Form form("Bench", 779, 535);
  ui::Image background{&form, "Interface1", 0, 0, 777, 395};
  background.LoadPicture("WaveScreen_01.jpg");
  std::vector<std::unique_ptr<ui::Image>> symbols;
  for (int k = 0; k < 12; ++k) {
    symbols.push_back(std::make_unique<ui::Image>(&form, "Symbol", 100 + (k % 6) * 60, 100 + (k / 6) * 120, 40, 40));
    symbols.back()->LoadPicture(k < 6 ? "ship_blue_med_left_off.bmp" : "ship_red_med_right_off.bmp");
  }
  ui::Image bar1{&form, "Bar1", 38, 238, 134, 33}, bar2{&form, "Bar2", 590, 238, 134, 33};
  form.Show();
  QImage target(779, 535, QImage::Format_RGB32);
  form.render(&target);
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 26;
    bar1.LoadPicture("Travelscreen_ShieldBar_" + std::to_string(step) + ".jpg");
    bar2.LoadPicture("Travelscreen_ShieldBar_" + std::to_string(25 - step) + ".jpg");
    form.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  form.Hide();
}
BENCHMARK(BM_FleetDuelExchangeBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
