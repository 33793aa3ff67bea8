// Click to frame on an X server: from a click delivered to the form layer to
// the end of the frame that shows its effect, for the clicks of the main
// screens; beside the floor of a bare Qt label swapping to a decoded picture
// on a click, clicked in the same iterations.
//
// A click is a press and a release sent to the window's QWindow, as the
// window system's input arrives there: the window finds the widget under the
// point and the form layer's filter sees the events on their way. The pointer
// is moved onto the control first, untimed, as the player's hand would be.
// The frame ends when the window's update request (the paint and the flush of
// its backing store) has been handled and the X server has answered a round
// trip, so that the new picture is in the server's framebuffer.
//
// Run on an X server (QT_QPA_PLATFORM=xcb, DISPLAY set, a screen of at least
// 1824 x 768 pixels: the game's window at the left, the floor's at its
// right); on any other platform these benchmarks skip.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWindow>

#ifdef KV_BENCH_XCB
#include <xcb/xcb.h>
#endif

#include "combat/combat_pictures.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/program_block.h"
#include "navigation/navigation_rule_calls.h"
#include "navigation/screens/navigation_screen.h"
#include "state/ability_tables.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/ship_types.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/bench/bench_screens.h"
#include "trade/screens/trade_window.h"
#include "trade/trade_rule_calls.h"
#include "ui/form.h"
#include "ui/jpeg_decode.h"
#include "ui/picture_store.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIterations = 61;

const bench::MoreFigurePairs clickFigures{{
    {"click to frame: navigation, a place on the map", "BM_ClickToFrame/NavigationMapPlace#median_ms",
     "BM_ClickToFrame/NavigationMapPlace#floor_median_ms", 1.5},
    {"click to frame: navigation, the options panel", "BM_ClickToFrame/NavigationOptions#median_ms",
     "BM_ClickToFrame/NavigationOptions#floor_median_ms", 1.5},
    {"click to frame: trade window opening (warm)", "BM_ClickToFrame/TradeWindowOpening#median_ms",
     "BM_ClickToFrame/TradeWindowOpening#floor_median_ms", 1.5},
    {"click to frame: trade window, a good selected", "BM_ClickToFrame/TradeWindowGood#median_ms",
     "BM_ClickToFrame/TradeWindowGood#floor_median_ms", 1.5},
    {"click to frame: combat, the ability bar's page", "BM_ClickToFrame/CombatBarPage#median_ms",
     "BM_ClickToFrame/CombatBarPage#floor_median_ms", 1.5},
    {"click to frame: combat, an ability's information", "BM_ClickToFrame/CombatAbilityInfo#median_ms",
     "BM_ClickToFrame/CombatAbilityInfo#floor_median_ms", 1.5},
    {"combat screen's first showing, cold pictures", "BM_ShipCombatScreenFirstShow",
     "BM_ShipCombatScreenFirstShowBaseline", 0},
    {"combat screen's first showing, cold pictures (budget)", "BM_ShipCombatScreenFirstShow", "", 16.0},
}};

bool OnXServer() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// Waits until the X server has carried out every request sent so far.
void XRoundTrip() {
#ifdef KV_BENCH_XCB
  if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
    if (xcb_connection_t* connection = x11->connection())
      std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

// Sees the frames of the windows it watches: each update request is handled
// here in full (paint and flush), followed by a round trip to the server.
class FrameWatcher : public QObject {
 public:
  void Watch(QWidget& window) { window.installEventFilter(this); }

  // Runs the events until a watched window has put out a frame; its time.
  std::optional<Clock::time_point> NextFrame(int timeoutMs = 2000) {
    const int before = frames_;
    QElapsedTimer clock;
    clock.start();
    while (frames_ == before) {
      if (clock.elapsed() > timeoutMs) return std::nullopt;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return lastFrame_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest || inside_) return false;
    inside_ = true;
    watched->event(event);
    XRoundTrip();
    lastFrame_ = Clock::now();
    ++frames_;
    inside_ = false;
    return true;
  }

 private:
  bool inside_ = false;
  int frames_ = 0;
  Clock::time_point lastFrame_;
};

FrameWatcher& Watcher() {
  static FrameWatcher* watcher = new FrameWatcher;  // lives as long as the process
  return *watcher;
}

// Runs the events for a while, so that the next click starts from a quiet window.
void Settle(int milliseconds = 25) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void SendMouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  const QPointF local(at);
  const QPointF global(window.mapToGlobal(at));
  QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// The point in the middle of a widget, in its window's coordinates.
QPoint MiddleOf(QWidget& widget) { return widget.mapTo(widget.window(), widget.rect().center()); }

void Hover(QWidget& widget) { SendMouse(*widget.window(), QEvent::MouseMove, MiddleOf(widget), Qt::NoButton, {}); }

// A click on the widget: the time from its delivery to the frame that shows it, in ms.
std::optional<double> ClickToFrame(QWidget& widget, Qt::MouseButton button = Qt::LeftButton) {
  QWidget& window = *widget.window();
  const QPoint at = MiddleOf(widget);
  const Clock::time_point start = Clock::now();
  SendMouse(window, QEvent::MouseButtonPress, at, button, button);
  SendMouse(window, QEvent::MouseButtonRelease, at, button, {});
  const auto frame = Watcher().NextFrame();
  if (!frame) return std::nullopt;
  return std::chrono::duration<double, std::milli>(*frame - start).count();
}

bool WaitExposed(QWidget& window) {
  QElapsedTimer clock;
  clock.start();
  while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
    if (clock.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  Settle(100);
  return true;
}

// The floor: a bare label, a window of its own, swapping between two decoded
// 800 x 600 pictures on each click.
class FloorLabel : public QLabel {
 public:
  FloorLabel() {
    for (const char* file : {"Start_Interface1.jpg", "ShipCombat_Interface2.jpg"})
      pictures_.push_back(QPixmap::fromImage(ui::DecodeJpegFile(DataFile(file))));
    setPixmap(pictures_[0]);
    setGeometry(1024, 0, 800, 600);
    setObjectName("floor");
  }
  bool Ready() const { return !pictures_[0].isNull() && !pictures_[1].isNull(); }

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    shown_ = 1 - shown_;
    setPixmap(pictures_[static_cast<std::size_t>(shown_)]);
  }

 private:
  std::vector<QPixmap> pictures_;
  int shown_ = 0;
};

FloorLabel* Floor() {
  static FloorLabel* floor = [] {
    auto* label = new FloorLabel;  // lives as long as the process
    label->show();
    Watcher().Watch(*label);
    WaitExposed(*label);
    return label;
  }();
  return floor;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One click on a screen per iteration (after `prepare`, untimed), then one on
// the floor; the medians of both as counters.
struct ScreenClick {
  std::function<void()> prepare;   // brings the screen back to where the click starts
  std::function<QWidget&()> target;
  std::function<bool()> shown;     // whether the click's effect is there
  Qt::MouseButton button = Qt::LeftButton;
};

void RunClicks(benchmark::State& state, const ScreenClick& click) {
  FloorLabel* floor = Floor();
  if (!floor->Ready()) {
    state.SkipWithError("the floor's pictures could not be decoded");
    return;
  }
  std::vector<double> times, floorTimes;
  for (auto _ : state) {
    click.prepare();
    QWidget& target = click.target();
    Hover(target);
    Settle();
    const auto ms = ClickToFrame(target, click.button);
    if (!ms || !click.shown()) {
      state.SkipWithError("the click showed no frame with its effect");
      return;
    }
    state.SetIterationTime(*ms / 1e3);
    times.push_back(*ms);

    Hover(*floor);
    Settle();
    const auto floorMs = ClickToFrame(*floor);
    if (!floorMs) {
      state.SkipWithError("the floor's click showed no frame");
      return;
    }
    floorTimes.push_back(*floorMs);
  }
  state.counters["median_ms"] = Median(times);
  state.counters["floor_median_ms"] = Median(floorTimes);
}

using bench::AssetFolder;

// The game's window at its left of the screen, every screen made, the
// navigation screen over a galaxy in play: the ship at a market of system 1.
bool SetUpGame() {
  static bool ready = [] {
    bench::BenchApplication();
    if (!OnXServer()) return false;
    SetDataFolder(AssetFolder());
    InstallNavigationRuleCalls();
    InstallTradeRuleCalls();
    if (!Form2) CreateForms();
    QWidget& window = ui::MainWindow();
    window.setGeometry(0, 0, 1024, 768);
    window.show();
    Watcher().Watch(window);
    return WaitExposed(window);
  }();
  if (!ready) return false;
  SetUpBenchGalaxy(false);
  Player[TPlayerRecord::Credits] = 184'350;
  Player[TPlayerRecord::Rank] = 3;
  Player[TPlayerRecord::Portrait] = 2;
  PlayerName = "Mara Voss";
  PlayerShip[TShipRecord::Shields] = 200;
  SelectedLocation = 3;
  for (int slot = 1; slot <= 5; ++slot) {
    NewsItems[slot][TNewsRecord::Active] = 1;
    NewsItems[slot][TNewsRecord::DayCreated] = GameDay - slot;
    NewsHeadlines[slot] = "Headline of the day number " + std::to_string(slot);
  }
  return true;
}

bool ShowNavigationScreen(benchmark::State& state) {
  if (!SetUpGame()) {
    state.SkipWithError("click-to-frame needs an X server: QT_QPA_PLATFORM=xcb and DISPLAY");
    return false;
  }
  Form33->Hide();
  Form2->Interface1.LoadPicture("TravelScreen_Interface1.jpg");
  Form2->UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
  Form2->Show();
  Settle(200);
  return true;
}

// Two places shown on the map, to select in turn.
std::vector<int> ShownPlaces() {
  std::vector<int> places;
  for (int slot = 1; slot <= Form2->Pic_Planet.Count(); ++slot)
    if (Form2->Pic_Planet[slot].Visible() && slot != SelectedLocation) places.push_back(slot);
  return places;
}

void BM_ClickNavigationMapPlace(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  std::vector<int> places = ShownPlaces();
  places.push_back(SelectedLocation);
  if (places.size() < 2) {
    state.SkipWithError("the map shows fewer than two places");
    return;
  }
  std::size_t next = 0;
  int wanted = 0;
  RunClicks(state, {
      .prepare = [&] { wanted = places[next++ % 2]; },
      .target = [&]() -> QWidget& { return Form2->Pic_Planet[wanted]; },
      .shown = [&] { return SelectedLocation == wanted; },
  });
  Form2->Hide();
}
BENCHMARK(BM_ClickNavigationMapPlace)->Name("BM_ClickToFrame/NavigationMapPlace")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(kIterations);

void BM_ClickNavigationOptions(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  RunClicks(state, {
      .prepare = [] {
        if (Form2->OptionsPanel.Visible()) {
          Form2->Interface11Command();
          Settle();
        }
      },
      .target = []() -> QWidget& { return Form2->Interface11; },
      .shown = [] { return Form2->OptionsPanel.Visible(); },
  });
  Form2->Interface11Command();
  Form2->Hide();
}
BENCHMARK(BM_ClickNavigationOptions)->Name("BM_ClickToFrame/NavigationOptions")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(kIterations);

// The trade button opens the trade window over the map; it was opened once
// before, so its pictures are decoded (a warm opening).
void BM_ClickTradeWindowOpening(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  Form33->ShowTradeWindow();
  Settle(200);
  RunClicks(state, {
      .prepare = [] {
        Form33->Hide();
        Settle();
      },
      .target = []() -> QWidget& { return Form2->Interface14; },
      .shown = [] { return Form33->Visible(); },
  });
  Form33->Hide();
  Form2->Hide();
}
BENCHMARK(BM_ClickTradeWindowOpening)->Name("BM_ClickToFrame/TradeWindowOpening")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(kIterations);

// A row of goods selected in the open trade window, two rows in turn.
void BM_ClickTradeWindowGood(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  Form33->ShowTradeWindow();
  Settle(200);
  std::size_t next = 0;
  int wanted = 0;
  RunClicks(state, {
      .prepare = [&] { wanted = next++ % 2 == 0 ? 2 : 5; },
      .target = [&]() -> QWidget& { return Form33->GoodLabel[wanted]; },
      .shown = [&] { return SelectedGood == wanted; },
  });
  Form33->Hide();
  Form2->Hide();
}
BENCHMARK(BM_ClickTradeWindowGood)->Name("BM_ClickToFrame/TradeWindowGood")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(kIterations);

// The ship-combat screen in a fight, as its first showing benchmark sets it up.
class CombatScreen {
 public:
  explicit CombatScreen(benchmark::State& state) : previous_(Form15) {
    if (!SetUpGame()) {
      state.SkipWithError("click-to-frame needs an X server: QT_QPA_PLATFORM=xcb and DISPLAY");
      return;
    }
    PlayerShip[TShipRecord::ShipType] = 6;
    PlayerShip[TShipRecord::Shields] = GetShipBaseShields(6) / 2;
    PlayerShip[TShipRecord::ActionPoints] = 5;
    EnemyShip[TShipRecord::ShipType] = 12;
    EnemyShip[TShipRecord::Shields] = GetShipBaseShields(12);
    const int bar[] = {0, abFireGuns, abFireMissiles, abEcm, abShipSpecial, abFocusBeam, abTargetLock, abRecharge,
                       abFocusedShield, abMark, abEmp, abFlee, abCloseDistance};
    for (int slot = 1; slot <= 12; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = bar[slot];
    const int secondPage[] = {abMark, abEmp, abFlee, abCloseDistance, abFocusBeam, abTargetLock, abRecharge, abFocusedShield};
    for (int slot = 13; slot <= 20; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = secondPage[slot - 13];
    CombatTurn = 2;
    form_ = std::make_unique<TForm15>();
    Form15 = form_.get();
    InstallShipCombatScreenCalls();
    form_->ResetCombatScreen();
    form_->LoadCombatShipPictures(GetCombatShipPictures(true), GetCombatShipPictures(false));
    UpdateCombatScreen();
    form_->Show();
    Settle(200);
  }
  ~CombatScreen() {
    if (!form_) return;
    form_->Hide();
    Form15 = previous_;
    InstallShipCombatScreenCalls();
  }
  bool Ready() const { return form_ != nullptr; }
  TForm15& Form() { return *form_; }

 private:
  TForm15* previous_;
  std::unique_ptr<TForm15> form_;
};

void BM_ClickCombatBarPage(benchmark::State& state) {
  CombatScreen combat(state);
  if (!combat.Ready()) return;
  TForm15& form = combat.Form();
  std::size_t next = 0;
  std::int32_t wanted = 0;
  RunClicks(state, {
      .prepare = [&] { wanted = next++ % 2 == 0 ? 1 : 0; },
      .target = [&]() -> QWidget& { return wanted == 1 ? form.ArrowButtonDown : form.ArrowButtonUp; },
      .shown = [&] { return AbilityBarPage == wanted; },
  });
}
BENCHMARK(BM_ClickCombatBarPage)->Name("BM_ClickToFrame/CombatBarPage")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(kIterations);

// A right click on an ability shows its information over the screen.
void BM_ClickCombatAbilityInfo(benchmark::State& state) {
  CombatScreen combat(state);
  if (!combat.Ready()) return;
  TForm15& form = combat.Form();
  RunClicks(state, {
      .prepare = [&] {
        form.PopupInterface_Panel.Hide();
        Settle();
      },
      .target = [&]() -> QWidget& { return form.AbilityButton(2); },
      .shown = [&] { return form.PopupInterface_Panel.Visible(); },
      .button = Qt::RightButton,
  });
}
BENCHMARK(BM_ClickCombatAbilityInfo)->Name("BM_ClickToFrame/CombatAbilityInfo")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(kIterations);

}  // namespace
