// The memory figures, each beside its floor or budget: the game and the bare
// window run as child processes in the same iteration, each measuring itself.

#include "tests/bench/bench_memory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <QCoreApplication>
#include <QTimer>

#include "frontend/start_menu.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/day_tick.h"
#include "navigation/loaded_game.h"
#include "state/game_state.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_children.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/memory_probe.h"
#include "ui/form.h"
#include "ui/controls.h"
#include "ui/picture_store.h"
#include <QApplication>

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
      {"growth over 200 saves and loads, resident", "BM_MemoryOfAGame#saves_growth_mb", "", 1},
      {"  the same, heap in use", "BM_MemoryOfAGame#saves_growth_heap_mb", "", 0.25},
  };
  return pairs;
}

namespace {

constexpr int kDays = 10'000;
constexpr int kSavesAndLoads = 200;

std::string figuresFile;
std::filesystem::path saveFile;

void Measure(const char* name) {
  WriteMemoryFigures(figuresFile, name);
  if (const char* maps = std::getenv("KV_BENCH_MEMORY_MAPS"))
    std::ofstream(std::string(maps) + "." + name) << std::ifstream("/proc/self/smaps").rdbuf();
  if (std::getenv("KV_BENCH_MEMORY_PICTURES")) {
    std::ofstream out(figuresFile + "." + name + ".pictures");
    for (QWidget* w : QApplication::allWidgets())
      if (auto* image = dynamic_cast<ui::Image*>(w); image && image->HasPicture() && !image->PictureDecodePending())
        out << image->PictureName() << ' ' << image->Picture().width() << 'x' << image->Picture().height() << ' '
            << image->Picture().sizeInBytes() / 1024 << "K widget " << image->width() << 'x' << image->height()
            << (image->Stretch() ? " stretched" : "") << (image->isVisible() ? " visible" : "") << '\n';
    out << "cache " << ui::PictureStore::Instance().CachedCount() << ' ' << ui::PictureStore::Instance().CachedBytes() / 1024 << "K\n";
  }
  if (const char* stop = std::getenv("KV_BENCH_MEMORY_STOP"); stop && std::string(stop) == name) std::_Exit(0);
}

// The days pass as the player would let them: the event loop runs between
// them, and every dialog a day brings is answered at once.
void PlayDaysThenSavesAndLoads() {
  Measure("new_game");
  for (int day = 1; day <= kDays; ++day) {
    AdvanceDay();
    QCoreApplication::processEvents();
  }
  Measure("days");
  for (int n = 1; n <= kSavesAndLoads; ++n) {
    if (!SaveGame(saveFile) || LoadGame(saveFile) != 1) std::_Exit(3);
    ContinueLoadedGame();
    UpdateTravelScreen(1, ViewedSystem);
    QCoreApplication::processEvents();
  }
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

void StartNewGame() {
  Measure("start_menu");
  ui::SetModalHook(&AnswerModal);
  Form1->Interface6Click();
}

}  // namespace

int RunMemoryChild(const char* assets, const char* documents, const char* figures) {
  figuresFile = figures;
  saveFile = std::filesystem::path(documents) / "memory.kvx";
  return RunGameStart(assets, documents, [] {
    new AfterFirstPaintSettled(Form1, [] { QTimer::singleShot(0, &StartNewGame); });
  });
}

}  // namespace bench

namespace {

std::string AssetFolder() {
  if (const char* assets = std::getenv("KV_ASSET_DIR")) return assets;
  return KV_BENCH_ASSET_DIR;
}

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
  for (const char* name : {"bare_window", "start_menu", "new_game", "days", "saves"})
    if (!figures.contains(name)) {
      state.SkipWithError((std::string("no memory figure ") + name).c_str());
      return;
    }
  const auto set = [&](const std::string& counter, double value) { state.counters[counter] = value; };
  for (const char* name : {"bare_window", "start_menu", "new_game"}) {
    set(std::string(name) + "_mb", figures[name].residentMb);
    set(std::string(name) + "_heap_mb", figures[name].heapMb);
  }
  set("days_growth_mb", figures["days"].residentMb - figures["new_game"].residentMb);
  set("days_growth_heap_mb", figures["days"].heapMb - figures["new_game"].heapMb);
  set("saves_growth_mb", figures["saves"].residentMb - figures["days"].residentMb);
  set("saves_growth_heap_mb", figures["saves"].heapMb - figures["days"].heapMb);
}
BENCHMARK(BM_MemoryOfAGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
