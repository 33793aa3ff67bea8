// Click to frame on an X server: from a click given to the server (XTEST) to
// the last frame of the window the server shows for it (DAMAGE), for the
// clicks of the main screens; beside the floor of a bare Qt label swapping
// between two decoded 800 x 600 pictures on a click, clicked in the same
// iterations. The pointer is moved onto the control first, untimed, as the
// player's hand would be. The first frame and the number of frames are kept
// too: a click whose effect needs a second frame shows it later than its first.
//
// Run on an X server with a window manager (QT_QPA_PLATFORM=xcb, DISPLAY set,
// a screen of at least 1824 x 768 pixels: the game's window at the left, the
// floor's at its right); elsewhere these benchmarks skip.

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

#include "career/career_services.h"
#include "career/screens/personal_status_screen.h"
#include "career/screens/skill_tree_screen.h"
#include "career/skill_trees.h"
#include "combat/combat_pictures.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/crew_combat.h"
#include "combat/fleet_battle.h"
#include "combat/screens/boarding_screen.h"
#include "combat/screens/fleet_battle_screen.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/turn_engine.h"
#include "frontend/game_options_screen.h"
#include "frontend/install_rule_calls.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "missions/screens/missions_screen.h"
#include "navigation/navigation_rule_calls.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "state/ability_tables.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/ship_types.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/bench/bench_screens.h"
#include "tests/bench/x_clicks.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/bar_screen.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/governor_screen.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/shipyard_screen.h"
#include "trade/screens/trade_window.h"
#include "trade/trade_rule_calls.h"
#include "ui/form.h"
#include "ui/jpeg_decode.h"
#include "ui/picture_store.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIterations = 61;

// A click's figure in the summary: its last frame beside the floor's, within 1.5x.
bench::FigurePair ClickFigure(const std::string& what, const std::string& click) {
  const std::string name = "BM_ClickToFrame/" + click;
  return {"click to frame: " + what, name + "#median_ms", name + "#floor_median_ms", 1.5};
}

const bench::MoreFigurePairs clickFigures{{
    ClickFigure("start menu, Highscores", "StartMenuHighscores"),
    ClickFigure("start menu, Game settings", "StartMenuSettings"),
    ClickFigure("start menu, Credits", "StartMenuCredits"),
    ClickFigure("navigation, a place on the map", "NavigationMapPlace"),
    {"  frames the map's click puts out (1: its effect in the first)", "BM_ClickToFrame/NavigationMapPlace#frames", "",
     0},
    {"  its first frame", "BM_ClickToFrame/NavigationMapPlace#first_frame_median_ms",
     "BM_ClickToFrame/NavigationMapPlace#floor_median_ms", 0},
    ClickFigure("navigation, the options panel", "NavigationOptions"),
    ClickFigure("trade window opening (warm)", "TradeWindowOpening"),
    ClickFigure("trade window, a good selected", "TradeWindowGood"),
    ClickFigure("combat, the ability bar's page", "CombatBarPage"),
    ClickFigure("combat, an ability's information", "CombatAbilityInfo"),
    ClickFigure("trade window, Buy", "TradeBuy"),
    ClickFigure("trade window, Sell", "TradeSell"),
    ClickFigure("galaxy map opening", "GalaxyMapOpening"),
    ClickFigure("sensor screen opening", "SensorOpening"),
    ClickFigure("personal status", "PersonalStatus"),
    ClickFigure("settings box", "SettingsBox"),
    ClickFigure("governor", "Governor"),
    ClickFigure("bank", "Bank"),
    ClickFigure("bar", "Bar"),
    ClickFigure("shipyard opening", "ShipyardOpening"),
    ClickFigure("equipment opening", "EquipmentOpening"),
    ClickFigure("combat, \"Fire guns\"", "CombatFireGuns"),
    {"  its first frame", "BM_ClickToFrame/CombatFireGuns#first_frame_median_ms",
     "BM_ClickToFrame/CombatFireGuns#floor_median_ms", 1.5},
    {"combat screen's first showing, cold pictures", "BM_ShipCombatScreenFirstShow",
     "BM_ShipCombatScreenFirstShowBaseline", 0},
    {"combat screen's first showing, cold pictures (budget)", "BM_ShipCombatScreenFirstShow", "", 16.0},
}};

bool OnXServer() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

bench::XClicks& X() { return bench::XClicks::Instance(); }

void Settle(int milliseconds = 40) { X().Settle(milliseconds); }

bool WaitExposed(QWidget& window) {
  QElapsedTimer clock;
  clock.start();
  while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
    if (clock.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  Settle(150);
  return true;
}

// The floor: a bare label, a window of its own, swapping between two decoded
// 800 x 600 pictures on each click.
class FloorLabel : public QLabel {
 public:
  FloorLabel() {
    for (const char* file : {"TravelScreen_Interface1.jpg", "ShipCombat_Interface2.jpg"})
      pictures_.push_back(QPixmap::fromImage(ui::DecodeJpegFile(DataFile(file))));
    setPixmap(pictures_[0]);
    setGeometry(1024, 0, 800, 600);
    setObjectName("floor");
  }
  bool Ready() const {
    return std::all_of(pictures_.begin(), pictures_.end(),
                       [](const QPixmap& p) { return p.size() == QSize(800, 600); });
  }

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
  std::function<void()> prepare;  // brings the screen back to where the click starts
  std::function<QWidget&()> target;
  std::function<bool()> shown;  // whether the click's effect is there
  int button = 1;               // 1 the left button, 3 the right
  // A click that opens a screen: its effect is that screen shown (or, with
  // no form given, some modal screen on top), closed once its frames are in.
  bool opensScreen = false;
  std::function<ui::Form*()> opens;
};

// Closes what the click opened, once its frames are in: whether it was the
// screen asked for. A modal screen that was not asked for is closed too, so
// that no click can leave the benchmark waiting in its loop.
bool CloseOpenedScreen(const ScreenClick& click) {
  ui::Form* asked = click.opens ? click.opens() : nullptr;
  ui::Form* top = ui::TopModalForm();
  const bool shown = asked ? asked->Visible() : top != nullptr;
  if (top) ui::ForceEndModal(*top);
  if (asked && asked->Visible()) {
    asked->Close();  // as its close box does: what it brought along goes with it
    if (asked->Visible()) asked->Hide();
  }
  return click.opensScreen && shown;
}

void RunClicks(benchmark::State& state, const ScreenClick& click) {
  if (!X().Available()) {
    state.SkipWithError(X().Problem().c_str());
    return;
  }
  FloorLabel* floor = Floor();
  if (!floor->Ready()) {
    state.SkipWithError("the floor's pictures could not be decoded");
    return;
  }
  std::vector<double> last, first, floorLast, floorFirst;
  double frames = 0, floorFrames = 0;
  for (auto _ : state) {
    click.prepare();
    QWidget& target = click.target();
    X().Hover(target);
    bool screenShown = false;
    const auto seen = X().Click(target, click.button, [&] { screenShown = CloseOpenedScreen(click); });
    if (!seen || !(click.opensScreen ? screenShown : click.shown())) {
      state.SkipWithError("the click showed no frame with its effect");
      return;
    }
    state.SetIterationTime(seen->lastMs / 1e3);
    last.push_back(seen->lastMs);
    first.push_back(seen->firstMs);
    frames += seen->frames;

    X().Hover(*floor);
    const auto floorSeen = X().Click(*floor);
    if (!floorSeen) {
      state.SkipWithError("the floor's click showed no frame");
      return;
    }
    floorLast.push_back(floorSeen->lastMs);
    floorFirst.push_back(floorSeen->firstMs);
    floorFrames += floorSeen->frames;
  }
  const double n = static_cast<double>(last.size());
  state.counters["median_ms"] = Median(last);
  state.counters["first_frame_median_ms"] = Median(first);
  state.counters["frames"] = n > 0 ? frames / n : 0;
  state.counters["floor_median_ms"] = Median(floorLast);
  state.counters["floor_first_frame_median_ms"] = Median(floorFirst);
  state.counters["floor_frames"] = n > 0 ? floorFrames / n : 0;
}

using bench::AssetFolder;

// The game's window at its left of the screen, every screen made, the
// navigation screen over a galaxy in play: the ship at a market of system 1.
// Without an X server the benchmark is skipped, saying why.
bool SetUpGame(benchmark::State& state) {
  static bool ready = [] {
    bench::BenchApplication();
    if (!OnXServer()) return false;
    SetDataFolder(AssetFolder());
    InstallNavigationRuleCalls();
    InstallTradeRuleCalls();
    if (!navigationScreen) CreateForms();
    QWidget& window = ui::MainWindow();
    window.setGeometry(0, 0, 1024, 768);
    window.show();
    return WaitExposed(window);
  }();
  if (!ready) {
    state.SkipWithError("click-to-frame needs an X server: QT_QPA_PLATFORM=xcb and DISPLAY");
    return false;
  }
  SetUpBenchGalaxy(false);
  InstallEveryRuleCall();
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
  if (!SetUpGame(state)) return false;
  tradeWindow->Hide();
  navigationScreen->MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
  navigationScreen->UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
  navigationScreen->Show();
  Settle(200);
  return true;
}

// Two places shown on the map, to select in turn.
std::vector<int> ShownPlaces() {
  std::vector<int> places;
  for (int slot = 1; slot <= navigationScreen->LocationPictures.Count(); ++slot)
    if (navigationScreen->LocationPictures[slot].Visible() && slot != SelectedLocation) places.push_back(slot);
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
                       .target = [&]() -> QWidget& { return navigationScreen->LocationPictures[wanted]; },
                       .shown = [&] { return SelectedLocation == wanted; },
                   });
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickNavigationMapPlace)
    ->Name("BM_ClickToFrame/NavigationMapPlace")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickNavigationOptions(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  RunClicks(state, {
                       .prepare =
                           [] {
                             if (navigationScreen->OptionsPanel.Visible()) {
                               navigationScreen->OptionsCommand();
                               Settle();
                             }
                           },
                       .target = []() -> QWidget& { return navigationScreen->OptionsButton; },
                       .shown = [] { return navigationScreen->OptionsPanel.Visible(); },
                   });
  navigationScreen->OptionsCommand();
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickNavigationOptions)
    ->Name("BM_ClickToFrame/NavigationOptions")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The trade button opens the trade window over the map; it was opened once
// before, so its pictures are decoded (a warm opening).
void BM_ClickTradeWindowOpening(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  tradeWindow->ShowTradeWindow();
  Settle(200);
  RunClicks(state, {
                       .prepare =
                           [] {
                             tradeWindow->Hide();
                             Settle();
                           },
                       .target = []() -> QWidget& { return navigationScreen->TradeButton; },
                       .shown = [] { return tradeWindow->Visible(); },
                   });
  tradeWindow->Hide();
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickTradeWindowOpening)
    ->Name("BM_ClickToFrame/TradeWindowOpening")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// A row of goods selected in the open trade window, two rows in turn.
void BM_ClickTradeWindowGood(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  tradeWindow->ShowTradeWindow();
  Settle(200);
  std::size_t next = 0;
  int wanted = 0;
  RunClicks(state, {
                       .prepare = [&] { wanted = next++ % 2 == 0 ? 2 : 5; },
                       .target = [&]() -> QWidget& { return tradeWindow->GoodLabel[wanted]; },
                       .shown = [&] { return SelectedGood == wanted; },
                   });
  tradeWindow->Hide();
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickTradeWindowGood)
    ->Name("BM_ClickToFrame/TradeWindowGood")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The ship-combat screen in a fight, as its first showing benchmark sets it up.
class CombatScreen {
 public:
  explicit CombatScreen(benchmark::State& state) : previous_(shipCombatScreen) {
    if (!SetUpGame(state)) return;
    PlayerShip[TShipRecord::ShipType] = 6;
    PlayerShip[TShipRecord::Shields] = GetShipBaseShields(6) / 2;
    PlayerShip[TShipRecord::ActionPoints] = 5;
    EnemyShip[TShipRecord::ShipType] = 12;
    EnemyShip[TShipRecord::Shields] = GetShipBaseShields(12);
    const int bar[] = {0,          abFireGuns,      abFireMissiles, abEcm, abShipSpecial, abFocusBeam,    abTargetLock,
                       abRecharge, abFocusedShield, abMark,         abEmp, abFlee,        abCloseDistance};
    for (int slot = 1; slot <= 12; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = bar[slot];
    const int secondPage[] = {abMark,      abEmp,        abFlee,     abCloseDistance,
                              abFocusBeam, abTargetLock, abRecharge, abFocusedShield};
    for (int slot = 13; slot <= 20; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = secondPage[slot - 13];
    CombatTurn = 2;
    form_ = std::make_unique<ShipCombatScreen>();
    shipCombatScreen = form_.get();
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
    shipCombatScreen = previous_;
    InstallShipCombatScreenCalls();
  }
  bool Ready() const { return form_ != nullptr; }
  ShipCombatScreen& Form() { return *form_; }

 private:
  ShipCombatScreen* previous_;
  std::unique_ptr<ShipCombatScreen> form_;
};

void BM_ClickCombatBarPage(benchmark::State& state) {
  CombatScreen combat(state);
  if (!combat.Ready()) return;
  ShipCombatScreen& form = combat.Form();
  std::size_t next = 0;
  std::int32_t wanted = 0;
  RunClicks(state, {
                       .prepare = [&] { wanted = next++ % 2 == 0 ? 1 : 0; },
                       .target = [&]() -> QWidget& { return wanted == 1 ? form.ArrowButtonDown : form.ArrowButtonUp; },
                       .shown = [&] { return AbilityBarPage == wanted; },
                   });
}
BENCHMARK(BM_ClickCombatBarPage)
    ->Name("BM_ClickToFrame/CombatBarPage")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// A right click on an ability shows its information over the screen.
void BM_ClickCombatAbilityInfo(benchmark::State& state) {
  CombatScreen combat(state);
  if (!combat.Ready()) return;
  ShipCombatScreen& form = combat.Form();
  RunClicks(state, {
                       .prepare =
                           [&] {
                             form.PopupPanel.Hide();
                             Settle();
                           },
                       .target = [&]() -> QWidget& { return form.AbilityButton(2); },
                       .shown = [&] { return form.PopupPanel.Visible(); },
                       .button = 3,
                   });
}
BENCHMARK(BM_ClickCombatAbilityInfo)
    ->Name("BM_ClickToFrame/CombatAbilityInfo")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The start menu in the game's window, its buttons opening their screens
// over it (each a modal screen, closed once its frames are in).
bool ShowStartMenu(benchmark::State& state) {
  if (!SetUpGame(state)) return false;
  navigationScreen->Hide();
  startMenu->Show();
  startMenu->TutorialMessage_Panel.Hide();
  Settle(200);
  return true;
}

void StartMenuClick(benchmark::State& state, ui::Image StartMenu::*button) {
  if (!ShowStartMenu(state)) return;
  RunClicks(state, {
                       .prepare = [] { Settle(); },
                       .target = [button]() -> QWidget& { return startMenu->*button; },
                       .shown = {},
                       .opensScreen = true,
                   });
  startMenu->Hide();
}

void BM_ClickStartMenuHighscores(benchmark::State& state) { StartMenuClick(state, &StartMenu::HighscoresButton); }
BENCHMARK(BM_ClickStartMenuHighscores)
    ->Name("BM_ClickToFrame/StartMenuHighscores")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickStartMenuSettings(benchmark::State& state) { StartMenuClick(state, &StartMenu::SettingsButton); }
BENCHMARK(BM_ClickStartMenuSettings)
    ->Name("BM_ClickToFrame/StartMenuSettings")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickStartMenuCredits(benchmark::State& state) { StartMenuClick(state, &StartMenu::CreditsButton); }
BENCHMARK(BM_ClickStartMenuCredits)
    ->Name("BM_ClickToFrame/StartMenuCredits")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// A button of the navigation screen that opens a screen over it.
template <typename Screen>
void NavigationOpens(benchmark::State& state, ui::Image NavigationScreen::*button, Screen* const& opens) {
  if (!ShowNavigationScreen(state)) return;
  RunClicks(state, {
                       .prepare = [] { Settle(); },
                       .target = [button]() -> QWidget& { return navigationScreen->*button; },
                       .shown = {},
                       .opensScreen = true,
                       .opens = [&opens]() -> ui::Form* { return opens; },
                   });
  navigationScreen->Hide();
}

void BM_ClickGalaxyMapOpening(benchmark::State& state) {
  NavigationOpens(state, &NavigationScreen::GalaxyMapButton, galaxyMap);
}
BENCHMARK(BM_ClickGalaxyMapOpening)
    ->Name("BM_ClickToFrame/GalaxyMapOpening")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickSensorOpening(benchmark::State& state) {
  NavigationOpens(state, &NavigationScreen::SensorsButton, sensorScreen);
}
BENCHMARK(BM_ClickSensorOpening)
    ->Name("BM_ClickToFrame/SensorOpening")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickPersonalStatus(benchmark::State& state) {
  NavigationOpens(state, &NavigationScreen::PortraitPicture, personalStatusScreen);
}
BENCHMARK(BM_ClickPersonalStatus)
    ->Name("BM_ClickToFrame/PersonalStatus")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The settings box from the navigation screen's options panel.
void BM_ClickSettingsBox(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  if (!navigationScreen->OptionsPanel.Visible()) navigationScreen->OptionsCommand();
  Settle(100);
  RunClicks(state, {
                       .prepare =
                           [] {
                             if (!navigationScreen->OptionsPanel.Visible()) navigationScreen->OptionsCommand();
                             Settle();
                           },
                       .target = []() -> QWidget& { return navigationScreen->SettingsButton; },
                       .shown = {},
                       .opensScreen = true,
                       .opens = [] { return static_cast<ui::Form*>(gameOptionsScreen); },
                   });
  if (navigationScreen->OptionsPanel.Visible()) navigationScreen->OptionsCommand();
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickSettingsBox)
    ->Name("BM_ClickToFrame/SettingsBox")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// A service of the planet screen, landed at the capital of system 1.
template <typename Screen>
void PlanetOpens(benchmark::State& state, ui::Image PlanetScreen::*button, Screen* const& opens) {
  if (!ShowNavigationScreen(state)) return;
  planetScreen->UpdatePlanetScreen();
  planetScreen->Show();
  Settle(200);
  RunClicks(state, {
                       .prepare = [] { Settle(); },
                       .target = [button]() -> QWidget& { return planetScreen->*button; },
                       .shown = {},
                       .opensScreen = true,
                       .opens = [&opens]() -> ui::Form* { return opens; },
                   });
  planetScreen->Hide();
  navigationScreen->Hide();
}

void BM_ClickGovernor(benchmark::State& state) { PlanetOpens(state, &PlanetScreen::GovernorButton, governorScreen); }
BENCHMARK(BM_ClickGovernor)
    ->Name("BM_ClickToFrame/Governor")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickBank(benchmark::State& state) { PlanetOpens(state, &PlanetScreen::BankButton, bankScreen); }
BENCHMARK(BM_ClickBank)
    ->Name("BM_ClickToFrame/Bank")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickBar(benchmark::State& state) { PlanetOpens(state, &PlanetScreen::BarButton, barScreen); }
BENCHMARK(BM_ClickBar)
    ->Name("BM_ClickToFrame/Bar")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickShipyardOpening(benchmark::State& state) {
  PlanetOpens(state, &PlanetScreen::ShipyardButton, shipyardScreen);
}
BENCHMARK(BM_ClickShipyardOpening)
    ->Name("BM_ClickToFrame/ShipyardOpening")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickEquipmentOpening(benchmark::State& state) {
  PlanetOpens(state, &PlanetScreen::EquipmentButton, equipmentScreen);
}
BENCHMARK(BM_ClickEquipmentOpening)
    ->Name("BM_ClickToFrame/EquipmentOpening")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// Buy and Sell in the open trade window, one unit of the selected good in turn.
void TradeButton(benchmark::State& state, ui::Label TradeWindow::*button) {
  if (!ShowNavigationScreen(state)) return;
  tradeWindow->ShowTradeWindow();
  Settle(200);
  Player[TPlayerRecord::Credits] = 10'000'000;
  tradeWindow->GoodLabelClick(2);
  RunClicks(state, {
                       .prepare = [] { Settle(); },
                       .target = [button]() -> QWidget& { return tradeWindow->*button; },
                       .shown = [] { return true; },
                   });
  tradeWindow->Hide();
  navigationScreen->Hide();
}

void BM_ClickTradeBuy(benchmark::State& state) { TradeButton(state, &TradeWindow::BuyLabel); }
BENCHMARK(BM_ClickTradeBuy)
    ->Name("BM_ClickToFrame/TradeBuy")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

void BM_ClickTradeSell(benchmark::State& state) { TradeButton(state, &TradeWindow::SellLabel); }
BENCHMARK(BM_ClickTradeSell)
    ->Name("BM_ClickToFrame/TradeSell")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// "Fire guns" in the first slot of the bar, the ship's action points and
// the enemy's shields put back before each.
void BM_ClickCombatFireGuns(benchmark::State& state) {
  CombatScreen combat(state);
  if (!combat.Ready()) return;
  ShipCombatScreen& form = combat.Form();
  const std::int32_t fullShields = GetShipBaseShields(12);
  RunClicks(state, {
                       .prepare =
                           [&] {
                             PlayerShip[TShipRecord::ActionPoints] = 20;
                             EnemyShip[TShipRecord::Shields] = fullShields;
                             UpdateCombatScreen();
                             Settle();
                           },
                       .target = [&]() -> QWidget& { return form.AbilityButton(1); },
                       .shown = [&] { return PlayerShip[TShipRecord::ActionPoints] < 20; },
                   });
}
BENCHMARK(BM_ClickCombatFireGuns)
    ->Name("BM_ClickToFrame/CombatFireGuns")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

}  // namespace

namespace {

const bench::MoreFigurePairs selectionFigures{{
    ClickFigure("galaxy map, a system selected", "GalaxyMapSystem"),
    ClickFigure("shipyard, a ship selected", "ShipyardShip"),
    ClickFigure("equipment, a slot selected", "EquipmentSlot"),
    ClickFigure("missions screen opening", "MissionsOpening"),
    ClickFigure("missions screen, an offer selected", "MissionsOffer"),
}};

// Two systems of the open galaxy map selected in turn.
void BM_ClickGalaxyMapSystem(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  galaxyMap->OpenOn(PlayerShip[TShipRecord::System], true);
  Settle(200);
  std::size_t next = 0;
  int wanted = 0;
  RunClicks(state, {
                       .prepare = [&] { wanted = next++ % 2 == 0 ? 5 : 9; },
                       .target = [&]() -> QWidget& { return galaxyMap->SystemAreas[wanted]; },
                       .shown = [&] { return galaxyMap->Selected() == wanted; },
                   });
  galaxyMap->Hide();
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickGalaxyMapSystem)
    ->Name("BM_ClickToFrame/GalaxyMapSystem")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The shipyard, filled as its opening fills it, shown over the planet
// screen; two ships for sale selected in turn.
void BM_ClickShipyardShip(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  planetScreen->UpdatePlanetScreen();
  planetScreen->Show();
  shipyardScreen->FillShipyardSlots();
  shipyardScreen->ShowShipForSale(1);
  shipyardScreen->Show();
  Settle(200);
  std::vector<int> offered;
  for (int slot = 1; slot <= 12; ++slot)
    if (shipyardScreen->SlotType(slot) > 0 && shipyardScreen->SlotPictures[static_cast<std::size_t>(slot)]->Visible())
      offered.push_back(slot);
  if (offered.size() < 2) {
    state.SkipWithError("the shipyard offers fewer than two ships");
  } else {
    std::size_t next = 0;
    int wanted = 0;
    RunClicks(state, {
                         .prepare = [&] { wanted = offered[next++ % 2]; },
                         .target = [&]() -> QWidget& {
                           return *shipyardScreen->SlotPictures[static_cast<std::size_t>(wanted)];
                         },
                         .shown = [&] { return ShipyardSlot == wanted; },
                     });
  }
  shipyardScreen->Hide();
  planetScreen->Hide();
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickShipyardShip)
    ->Name("BM_ClickToFrame/ShipyardShip")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The equipment screen, set up as its opening sets it up, shown over the
// planet screen; the guns' and the engine's hot spots selected in turn.
void BM_ClickEquipmentSlot(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  planetScreen->UpdatePlanetScreen();
  planetScreen->Show();
  equipmentScreen->OfferPanel.Hide();
  equipmentScreen->UpgradeLabel.SetEnabled(true);
  equipmentScreen->UpgradeButton.SetEnabled(true);
  equipmentScreen->SetupEquipmentScreen();
  equipmentScreen->ShowFittedEquipment(ecGuns);
  equipmentScreen->Show();
  Settle(200);
  std::size_t next = 0;
  int wanted = 0;
  RunClicks(state, {
                       .prepare = [&] { wanted = next++ % 2 == 0 ? ecEngine : ecGuns; },
                       .target = [&]() -> QWidget& {
                         return wanted == ecEngine ? equipmentScreen->EngineHotSpot.Picture
                                                   : equipmentScreen->GunsHotSpot.Picture;
                       },
                       .shown = [&] { return EquipmentClass == wanted; },
                   });
  equipmentScreen->Hide();
  planetScreen->Hide();
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickEquipmentSlot)
    ->Name("BM_ClickToFrame/EquipmentSlot")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

}  // namespace

namespace {

// A full board in the ship's system, which the player's own faction holds,
// and no mission running: the missions button opens the missions screen.
void FillMissionBoard() {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  Player[TPlayerRecord::Faction] = StarSystems[system][TStarSystemRecord::Owner];
  for (TDataRow& relation : FactionRelations) relation[TFactionRecord::CriminalDays] = 0;
  for (int slot = 1; slot <= kOfferCount; ++slot) {
    TDataRow& offer = MissionOffers[system][slot];
    offer[TMissionRecord::Active] = 1;
    offer[TMissionRecord::MissionType] = slot;
    offer[TMissionRecord::Reward] = 10'000 * slot;
    offer[TMissionRecord::TargetSystem] = offer[TMissionRecord::NavSystem1] = system;
    offer[TMissionRecord::TargetLocation] = offer[TMissionRecord::NavLocation1] = slot;
    offer[TMissionRecord::Objective] = 6;
    offer[TMissionRecord::BriefingVariant] = 1;
  }
  CurrentMission[TMissionRecord::Active] = 0;
}

void BM_ClickMissionsOpening(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  FillMissionBoard();
  RunClicks(state, {
                       .prepare = [] { Settle(); },
                       .target = []() -> QWidget& { return navigationScreen->MissionsButton; },
                       .shown = {},
                       .opensScreen = true,
                       .opens = [] { return static_cast<ui::Form*>(missionsScreen); },
                   });
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickMissionsOpening)
    ->Name("BM_ClickToFrame/MissionsOpening")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The missions screen filled as its opening fills it; two offers in turn.
void BM_ClickMissionsOffer(benchmark::State& state) {
  if (!ShowNavigationScreen(state)) return;
  FillMissionBoard();
  MissionsScreenHover = kMissionsHoverNone;
  MissionsScreenSelection = 1;
  missionsScreen->ShowMissionOffers();
  missionsScreen->BriefingTitle.Tag = 1;
  missionsScreen->ShowOfferBriefing(1);
  missionsScreen->Show();
  Settle(200);
  std::size_t next = 0;
  int wanted = 0;
  RunClicks(state, {
                       .prepare = [&] { wanted = next++ % 2 == 0 ? 2 : 4; },
                       .target = [&]() -> QWidget& { return missionsScreen->OfferPictures[wanted]; },
                       .shown = [&] { return MissionsScreenSelection == wanted; },
                   });
  missionsScreen->Hide();
  navigationScreen->Hide();
}
BENCHMARK(BM_ClickMissionsOffer)
    ->Name("BM_ClickToFrame/MissionsOffer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

}  // namespace

namespace {

const bench::MoreFigurePairs fightFigures{{
    ClickFigure("combat, \"End this turn\" (to the enemy's first move)", "CombatEndTurn"),
    {"  frames of its first answer", "BM_ClickToFrame/CombatEndTurn#frames", "", 0},
    ClickFigure("fleet battle, a hostile ship selected", "FleetBattleTarget"),
    {"  frames per click", "BM_ClickToFrame/FleetBattleTarget#frames", "", 0},
    ClickFigure("boarding, a standard attack", "BoardingAttack"),
    {"  frames per click", "BM_ClickToFrame/BoardingAttack#frames", "", 0},
    ClickFigure("skill tree, a node selected", "SkillTreeNode"),
    {"  frames per click", "BM_ClickToFrame/SkillTreeNode#frames", "", 0},
}};

// Waits, untimed, until the enemy's turn is over and the player's is back,
// as the player waits for it: the enemy's moves come at the pace of the
// game's own reading pauses.
bool WaitForPlayersTurn() {
  QElapsedTimer clock;
  clock.start();
  while (IsEnemyTurn()) {
    if (clock.elapsed() > 30'000) return false;
    X().Settle(20);
  }
  return true;
}

// "End this turn" in the ship fight: its figure is the frame of the first
// answer, the end of the turn put out of reach and the enemy's first move
// shown (its guns fired: its message, its firing ship and the hit on the
// player's). The enemy's later moves follow
// that move's reading pause, far longer than the quiet that ends a click;
// the next click waits until the enemy's turn is over.
void BM_ClickCombatEndTurn(benchmark::State& state) {
  CombatScreen combat(state);
  if (!combat.Ready()) return;
  ShipCombatScreen& form = combat.Form();
  form.TakeTimerIntervals();
  EnemyAbilityList = {};
  EnemyAbilityList[1] = abFireGuns;
  PlayerShip[TShipRecord::Alive] = EnemyShip[TShipRecord::Alive] = 1;
  ShipCombatOver = 0;
  const std::int32_t playerShields = GetShipBaseShields(6) / 2, enemyShields = GetShipBaseShields(12);
  bool turnsCame = true;
  RunClicks(state, {
                       .prepare =
                           [&] {
                             turnsCame = turnsCame && WaitForPlayersTurn();
                             // Its points spent, as the player ends a turn (with five or more
                             // left the game asks first).
                             PlayerShip[TShipRecord::ActionPoints] = 1;
                             // The enemy's every turn played alike: the same draws, no effect
                             // left from the turn before.
                             RandSeed(7);
                             for (TDataRow& effect : EnemyEffects) effect[TEffectSlot::Active] = 0;
                             for (TDataRow& effect : PlayerEffects) effect[TEffectSlot::Active] = 0;
                             // Its ship's special kept out of reach: its first move is its guns.
                             EnemyShip[TShipRecord::SpecialCooldown] = 1000;
                             PlayerShip[TShipRecord::Shields] = playerShields;
                             EnemyShip[TShipRecord::Shields] = enemyShields;
                             UpdateCombatScreen();
                             Settle();
                           },
                       .target = [&]() -> QWidget& { return form.EndTurnLabel; },
                       .shown =
                           [&] {
                             return turnsCame && IsEnemyTurn() && !form.EndTurnLabel.Enabled() &&
                                    form.EnemyMessageTopic.Visible() &&
                                    form.EnemyMessageTopic.Caption() == "Firing guns !!";
                           },
                   });
  WaitForPlayersTurn();
}
BENCHMARK(BM_ClickCombatEndTurn)
    ->Name("BM_ClickToFrame/CombatEndTurn")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The fleet battle as its set-up lays it out, shown in the game's window;
// two hostile ships selected in turn.
void BM_ClickFleetBattleTarget(benchmark::State& state) {
  if (!SetUpGame(state)) return;
  navigationScreen->Hide();
  PlayerShip[TShipRecord::ShipType] = 9;
  PlayerShip[TShipRecord::Shields] = 400;
  RandSeed(12);
  SetupFleetBattle(6, faOuterRim, 5, 1);
  SelectedEnemyFleetSlot = 0;
  fleetBattleScreen->RedrawFleetBattle();
  fleetBattleScreen->Show();
  Settle(200);
  std::vector<ui::Image*> hostile;
  for (int n = 1; n <= FleetBattleScreen::kEnemySmall; ++n)
    if (fleetBattleScreen->Enemy_Ship(n).Visible() && fleetBattleScreen->Enemy_Ship(n).Tag > 0)
      hostile.push_back(&fleetBattleScreen->Enemy_Ship(n));
  for (int n = 1; n <= FleetBattleScreen::kEnemyLarge; ++n)
    if (fleetBattleScreen->Enemy_Battleship(n).Visible() && fleetBattleScreen->Enemy_Battleship(n).Tag > 0)
      hostile.push_back(&fleetBattleScreen->Enemy_Battleship(n));
  if (hostile.size() < 2) {
    state.SkipWithError("the battle has fewer than two hostile ships");
  } else {
    std::size_t next = 0;
    ui::Image* wanted = nullptr;
    std::int32_t slot = 0;
    RunClicks(state,
              {
                  .prepare =
                      [&] {
                        wanted = hostile[next++ % 2];
                        slot = wanted->Tag;
                      },
                  .target = [&]() -> QWidget& { return *wanted; },
                  .shown = [&] { return SelectedEnemyFleetSlot == slot && fleetBattleScreen->EnemyPanel.Visible(); },
              });
  }
  fleetBattleScreen->Hide();
}
BENCHMARK(BM_ClickFleetBattleTarget)
    ->Name("BM_ClickToFrame/FleetBattleTarget")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The boarding screen on the airlock, as a boarding attempt opens it; the
// standard attack, with both sides' crews put back before each so that the
// fight of the area goes on.
void BM_ClickBoardingAttack(benchmark::State& state) {
  if (!SetUpGame(state)) return;
  navigationScreen->Hide();
  PlayerShip[TShipRecord::ShipType] = 6;
  EnemyShip[TShipRecord::ShipType] = 13;
  EnemyShip[TShipRecord::Faction] = faPirates;
  const auto crews = [] {
    PlayerShip[TShipRecord::Crewmen] = 400;
    PlayerShip[TShipRecord::Officers] = 10;
    PlayerShip[TShipRecord::Marines] = 200;
    PlayerShip[TShipRecord::Droids] = 50;
    PlayerShip[TShipRecord::Pirates] = 0;
    EnemyShip[TShipRecord::AreaDefenders] = 400;
    EnemyShip[TShipRecord::AreaDefenders + 1] = 200;
    EnemyShip[TShipRecord::AreaDefenders + 2] = 50;
  };
  EnemyShip[TShipRecord::Crewmen] = 1000;
  EnemyShip[TShipRecord::Marines] = 400;
  EnemyShip[TShipRecord::Droids] = 100;
  crews();
  OpenCrewCombat();
  crews();
  boardingScreen->RefreshCrewCombat();
  boardingScreen->Show();
  Settle(200);
  RunClicks(state, {
                       .prepare =
                           [&] {
                             crews();
                             BoardingPhase = 1;
                             boardingScreen->RefreshCrewCombat();
                             Settle();
                           },
                       .target = []() -> QWidget& { return boardingScreen->AttackButton; },
                       .shown =
                           [] {
                             return EnemyShip[TShipRecord::AreaDefenders] + EnemyShip[TShipRecord::AreaDefenders + 1] +
                                            EnemyShip[TShipRecord::AreaDefenders + 2] <
                                        650 &&
                                    boardingScreen->EnemyCrewmenValue.Caption() ==
                                        std::to_string(EnemyShip[TShipRecord::AreaDefenders]);
                           },
                   });
  boardingScreen->Hide();
}
BENCHMARK(BM_ClickBoardingAttack)
    ->Name("BM_ClickToFrame/BoardingAttack")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The skill tree as a level's choice opens it; two of its nodes selected in
// turn, each showing its pop-up (put away again before the next).
void BM_ClickSkillTreeNode(benchmark::State& state) {
  if (!SetUpGame(state)) return;
  navigationScreen->Hide();
  Player[TPlayerRecord::Profession] = 1;
  SkillTreeViewOnly = 0;
  BuildSkillTree();
  skillTreeScreen->PopupPanel.Hide();
  skillTreeScreen->Show();
  Settle(200);
  std::size_t next = 0;
  int wanted = 0;
  RunClicks(
      state,
      {
          .prepare =
              [&] {
                wanted = next++ % 2 == 0 ? 1 : 4;
                skillTreeScreen->PopupPanel.Hide();
                Settle();
              },
          .target = [&]() -> QWidget& { return skillTreeScreen->SkillNodes[wanted]; },
          .shown =
              [&] { return skillTreeScreen->PopupPanel.Visible() && skillTreeScreen->ChosenNodeTag.Tag == wanted; },
      });
  skillTreeScreen->PopupPanel.Hide();
  skillTreeScreen->SetCloseEnabled(true);
  skillTreeScreen->Hide();
}
BENCHMARK(BM_ClickSkillTreeNode)
    ->Name("BM_ClickToFrame/SkillTreeNode")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

}  // namespace
