// The fleet-battle screen: its first showing in a battle (the set-up, the
// redraw and the first paint with the pictures decoded from disk), and one
// exchange of the escort duel in a twelve-ship battle with its redraw and
// paint. Beside each, a baseline of plain widgets doing the same drawing.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "combat/fleet_battle.h"
#include "combat/screens/fleet_battle_screen.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "tests/bench/bench_screens.h"
#include "tests/bench/plain_replica.h"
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
    fleetBattleScreen = &form;
    InstallFleetBattleScreenCalls();
  }
  ~Screen() {
    fleetBattleScreen = nullptr;
    ScreenCalls& calls = Screens();
    calls.ShowFleetBattleScreen = nullptr;
    calls.ResetFleetBattleScreen = nullptr;
    calls.PlaceFleetBattleStarbase = nullptr;
    calls.RedrawFleetBattle = nullptr;
    calls.ShowFleetShieldBars = nullptr;
    calls.CloseFleetBattleScreen = nullptr;
    calls.SetFleetDuelTimer = nullptr;
  }
  FleetBattleScreen form;
};

// The screen made once, as the program does at start; each pass forgets every
// decoded picture, so that the set-up, the redraw and the first frame find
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
  double plainSeconds = 0;
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    ForgetPictures(screen.form);
    RandSeed(12);
    SetupFleetBattle(6, faOuterRim, 5, 1);
    SelectedEnemyFleetSlot = 2;
    screen.form.RedrawFleetBattle();
    screen.form.Show();
    bench::PaintFrame(screen.form);
    screen.form.Hide();
    // Beside it, the same pictures and texts on plain Qt widgets.
    state.PauseTiming();
    plainSeconds += bench::PlainReplica(screen.form).ShowSeconds();
    state.ResumeTiming();
  }
  state.counters["plain_widgets_ms"] = benchmark::Counter(plainSeconds * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FleetBattleScreenFirstShow)->Unit(benchmark::kMillisecond);

// A bare form of the screen's size painting the screen's two
// largest pictures decoded from disk.
void BM_FleetBattleScreenFirstShowBaseline(benchmark::State& state) {
  bench::BuildArtScope art;
  QImage target(779, 535, QImage::Format_RGB32);
  ui::Form form("Bench", 779, 535);
  ui::Image background{&form, "BattleBackground", 0, 0, 777, 395};
  ui::Image console{&form, "ConsoleBackground", 0, 395, 779, 140};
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

// The duel's screen with twelve ships, redrawn, shown and painted once: its
// pictures decoded, as in a running battle.
void ShowDuel(Screen& screen, QImage& target) {
  FillTwelveShips();
  RandSeed(5);
  screen.form.RedrawFleetBattle();
  screen.form.Show();
  screen.form.render(&target);
}

void BM_FleetDuelExchange(benchmark::State& state) {
  bench::BuildArtScope art;
  FillPlayer();
  Screen screen;
  QImage target(779, 535, QImage::Format_RGB32);
  ShowDuel(screen, target);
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

// The same paint on plain widgets: the fleet screen as the duel shows it,
// copied on plain Qt widgets (its pictures, decoded once as in a running
// battle, and its texts); the two panels' shield bars change their pictures,
// and the whole form is painted.
void BM_FleetDuelExchangeBaseline(benchmark::State& state) {
  bench::BuildArtScope art;
  FillPlayer();
  Screen screen;
  QImage target(779, 535, QImage::Format_RGB32);
  ShowDuel(screen, target);
  bench::PlainReplica plain(screen.form);
  auto* bar1 = dynamic_cast<QLabel*>(plain.CopyOf(screen.form.EnemyShieldBar));
  auto* bar2 = dynamic_cast<QLabel*>(plain.CopyOf(screen.form.OwnShieldBar));
  screen.form.Hide();
  if (!bar1 || !bar2) {
    state.SkipWithError("the shield bars are not shown");
    return;
  }
  std::vector<QPixmap> bars;
  for (int step = 0; step < 26; ++step) {
    const auto file = ui::PictureStore::Instance().Find("Travelscreen_ShieldBar_" + std::to_string(step) + ".jpg");
    bars.push_back(QPixmap::fromImage(QImage(QString::fromStdString(file.string()))));
  }
  plain.Fill();
  plain.Form().Show();
  plain.Form().render(&target);
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 26;
    bar1->setPixmap(bars[static_cast<std::size_t>(step)]);
    bar2->setPixmap(bars[static_cast<std::size_t>(25 - step)]);
    plain.Form().render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  plain.Form().Hide();
}
BENCHMARK(BM_FleetDuelExchangeBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
