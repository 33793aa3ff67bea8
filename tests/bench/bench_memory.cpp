// The memory figures, each beside its floor or budget: the game and the bare
// window run as child processes in the same iteration, each measuring itself.

#include "tests/bench/bench_memory.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QTimer>

#include "frontend/start_menu.h"
#include "navigation/day_tick.h"
#include "navigation/loaded_game.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/navigation_screen.h"
#include "state/game_state.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_children.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_screens.h"
#include "tests/bench/memory_probe.h"
#include "ui/form.h"

namespace bench {

const std::vector<FigurePair>& MemoryFigurePairs() {
  static const std::vector<FigurePair> pairs = {
      {"resident at the start menu", "BM_MemoryOfAGame#start_menu_mb", "BM_MemoryOfAGame#bare_window_mb", 1.5},
      {"  the bare window showing one 800x600 picture", "BM_MemoryOfAGame#bare_window_mb",
       "BM_MemoryOfAGame#bare_window_mb", 0},
      {"  heap in use at the start menu", "BM_MemoryOfAGame#start_menu_heap_mb", "BM_MemoryOfAGame#bare_window_heap_mb",
       0},
      {"resident after a new game", "BM_MemoryOfAGame#new_game_mb", "", 80},
      {"  heap in use after a new game", "BM_MemoryOfAGame#new_game_heap_mb", "", 0},
      {"growth over 10,000 days, resident", "BM_MemoryOfAGame#days_growth_mb", "", 1},
      {"  the same, heap in use", "BM_MemoryOfAGame#days_growth_heap_mb", "", 0.25},
      {"  the first 1,000 days before them, resident", "BM_MemoryOfAGame#first_days_mb", "", 0},
      {"growth over 200 saves and loads, resident", "BM_MemoryOfAGame#saves_growth_mb", "", 1},
      {"  the same, heap in use", "BM_MemoryOfAGame#saves_growth_heap_mb", "", 0.25},
      {"  the first 20 before them, resident", "BM_MemoryOfAGame#first_saves_mb", "", 0},
  };
  return pairs;
}

namespace {

constexpr int kWarmUpDays = 1'000;
constexpr int kDays = 10'000;
constexpr int kWarmUpSavesAndLoads = 20;
constexpr int kSavesAndLoads = 200;

std::string figuresFile;
std::filesystem::path saveFile;

void Measure(const char* name) {
  WriteMemoryFigures(figuresFile, name);
  if (const char* maps = std::getenv("KV_BENCH_MEMORY_MAPS"))
    std::ofstream(std::string(maps) + "." + name) << std::ifstream("/proc/self/smaps").rdbuf();
}

// The days pass as the player would let them: the event loop runs between
// them, and every dialog a day brings is answered at once.
void PlayDays(int days) {
  for (int day = 1; day <= days; ++day) {
    AdvanceDay();
    QCoreApplication::processEvents();
  }
}

// Each save loaded again at once, and the game goes on from it.
void SaveAndLoad(int times) {
  for (int n = 1; n <= times; ++n) {
    if (!SaveGame(saveFile) || LoadGame(saveFile) != 1) std::_Exit(3);
    ContinueLoadedGame();
    UpdateTravelScreen(1, ViewedSystem);
    QCoreApplication::processEvents();
  }
}

// The growth is measured after a first spell of each, in which what is made
// once is made (the dialogs' pictures join the picture cache, the buffers of
// a save and a load are had).
void PlayDaysThenSavesAndLoads() {
  Measure("new_game");
  PlayDays(kWarmUpDays);
  Measure("days_warm");
  PlayDays(kDays);
  Measure("days");
  SaveAndLoad(kWarmUpSavesAndLoads);
  Measure("saves_warm");
  SaveAndLoad(kSavesAndLoads);
  Measure("saves");
  std::_Exit(0);
}

// The new game's screens: the character screens keep their defaults, the
// welcome and every later dialog are closed as they open, and the navigation
// screen, shown for the game, settles before the play goes on.
void AnswerModal(ui::Form& form) {
  static bool playing = false;
  if (&form == Form2 && !playing) {
    playing = true;
    QTimer::singleShot(kSettleMs, &PlayDaysThenSavesAndLoads);
    return;
  }
  ui::ForceEndModal(form);
}

// The player's hand moves onto the start menu, which makes the other screens,
// and clicks the new game.
void StartNewGame() {
  Measure("start_menu");
  const QPointF at(ui::MainWindow().width() / 2.0, ui::MainWindow().height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, at, at, ui::MainWindow().mapToGlobal(at), Qt::NoButton, {}, Qt::NoModifier);
  QCoreApplication::sendEvent(ui::MainWindow().windowHandle(), &move);
  if (!Form4) std::_Exit(4);
  ui::SetModalHook(&AnswerModal);
  Form1->Interface6Click();
}

}  // namespace

int RunMemoryChild(const char* assets, const char* documents, const char* figures) {
  // A run takes half a minute; one that hangs ends rather than holding the
  // benchmark program for ever.
  ::alarm(600);
  figuresFile = figures;
  saveFile = std::filesystem::path(documents) / "memory.kvx";
  return RunGameStart(assets, documents, [] {
    new AfterFirstPaintSettled(Form1, [] { QTimer::singleShot(0, &StartNewGame); });
  });
}

}  // namespace bench

namespace {

using bench::AssetFolder;

// name -> {resident, heap}, as the children wrote them.
std::map<std::string, bench::MemoryFigures> ReadFigures(const std::filesystem::path& file) {
  std::map<std::string, bench::MemoryFigures> figures;
  std::ifstream in(file);
  std::string name;
  bench::MemoryFigures values;
  while (in >> name >> values.residentMb >> values.heapMb) figures[name] = values;
  return figures;
}

void BM_MemoryOfAGame(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  const auto documents = bench::UniqueTempFolder("kv_bench_memory");
  const auto file = documents / "figures.txt";
  const std::string picture = (std::filesystem::path(AssetFolder()) / "Backdrop_1.jpg").string();
  for (auto _ : state) {
    std::filesystem::remove(file);
    const double ms =
        bench::RunToExit(bench::ThisProgram(), {"--child-memory", AssetFolder(), documents.string(), file.string()});
    const double bare = bench::RunToExit(bench::BaselineProgram("kv_bench_bare_window"), {picture, "--memory", file.string()});
    if (ms < 0 || bare < 0) {
      state.SkipWithError("could not run the game or the bare window to their memory figures");
      return;
    }
    state.SetIterationTime(ms / 1e3);
  }
  auto figures = ReadFigures(file);
  for (const char* name : {"bare_window", "start_menu", "new_game", "days_warm", "days", "saves_warm", "saves"})
    if (!figures.contains(name)) {
      state.SkipWithError((std::string("no memory figure ") + name).c_str());
      return;
    }
  const auto set = [&](const std::string& counter, double value) { state.counters[counter] = value; };
  for (const char* name : {"bare_window", "start_menu", "new_game"}) {
    set(std::string(name) + "_mb", figures[name].residentMb);
    set(std::string(name) + "_heap_mb", figures[name].heapMb);
  }
  const auto growth = [&](const std::string& counter, const char* from, const char* to) {
    set(counter + "_mb", figures[to].residentMb - figures[from].residentMb);
    set(counter + "_heap_mb", figures[to].heapMb - figures[from].heapMb);
  };
  growth("first_days", "new_game", "days_warm");
  growth("days_growth", "days_warm", "days");
  growth("first_saves", "days", "saves_warm");
  growth("saves_growth", "saves_warm", "saves");
}
BENCHMARK(BM_MemoryOfAGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
