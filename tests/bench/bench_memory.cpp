// The memory figures, each beside its floor or budget: the game (its memory
// run, tests/bench/game/memory_run.h: the start menu's screens, a new game,
// the main screens, a ship fight, a fleet battle, more rounds of them, days,
// saves and loads) and the bare window run as child processes in the same
// iteration, each measuring itself.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <QtGlobal>

#include "tests/bench/bench_app.h"
#include "tests/bench/bench_children.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_screens.h"
#include "tests/bench/memory_probe.h"

namespace bench {

// The rows of the memory table. Each ties a label to a counter that BM_MemoryOfAGame sets, named
// after the "#", and the texts must agree: the reporter leaves out a row whose counter it can't
// find. With a baseline the last number limits the ratio, so 62 MB beside a bare window of 40 MB
// is 1.55x and misses 1.5. With an empty baseline it is a budget in MB, and 0 means the figure is
// shown without a limit.
const std::vector<FigurePair>& MemoryFigurePairs() {
  static const std::vector<FigurePair> pairs = {
      {"resident at the start menu", "BM_MemoryOfAGame#start_menu_mb", "BM_MemoryOfAGame#bare_window_mb", 1.5},
      {"  the bare window showing one 800x600 picture", "BM_MemoryOfAGame#bare_window_mb",
       "BM_MemoryOfAGame#bare_window_mb", 0},
      {"  heap in use at the start menu", "BM_MemoryOfAGame#start_menu_heap_mb", "BM_MemoryOfAGame#bare_window_heap_mb",
       0},
      {"  once its own screens are made (the first input)", "BM_MemoryOfAGame#start_menu_ready_mb",
       "BM_MemoryOfAGame#bare_window_mb", 0},
      {"start menu after Highscores, Settings, Credits x16", "BM_MemoryOfAGame#start_screens_mb",
       "BM_MemoryOfAGame#bare_window_mb", 1.5},
      {"  heap in use", "BM_MemoryOfAGame#start_screens_heap_mb", "BM_MemoryOfAGame#bare_window_heap_mb", 0},
      {"  growth from the 8th time to the 16th, resident", "BM_MemoryOfAGame#start_screens_growth_mb", "", 0.5},
      {"  the same, heap in use", "BM_MemoryOfAGame#start_screens_growth_heap_mb", "", 0},
      {"  the first 8 before them, resident", "BM_MemoryOfAGame#first_start_screens_mb", "", 0},
      {"resident after a new game", "BM_MemoryOfAGame#new_game_mb", "", 80},
      {"resident after the main screens", "BM_MemoryOfAGame#main_screens_mb", "", 80},
      {"  heap in use", "BM_MemoryOfAGame#main_screens_heap_mb", "", 0},
      {"resident after a ship fight", "BM_MemoryOfAGame#ship_fight_mb", "", 80},
      {"resident after a fleet battle", "BM_MemoryOfAGame#fleet_battle_mb", "", 80},
      {"resident after 8 more rounds of screens and fights", "BM_MemoryOfAGame#repeats_mb", "", 80},
      {"  growth over the last 4 of them, resident", "BM_MemoryOfAGame#repeats_growth_mb", "", 1},
      {"  the same, heap in use", "BM_MemoryOfAGame#repeats_growth_heap_mb", "", 0},
      {"  the first 4 before them, resident", "BM_MemoryOfAGame#first_repeats_mb", "", 0},
      {"  the same, heap in use", "BM_MemoryOfAGame#first_repeats_heap_mb", "", 0},
      {"growth over 10,000 days, resident", "BM_MemoryOfAGame#days_growth_mb", "", 1},
      {"  the same, heap in use", "BM_MemoryOfAGame#days_growth_heap_mb", "", 0.25},
      {"  the first 1,000 days before them, resident", "BM_MemoryOfAGame#first_days_mb", "", 0},
      {"growth over 200 saves and loads, resident", "BM_MemoryOfAGame#saves_growth_mb", "", 1},
      {"  the same, heap in use", "BM_MemoryOfAGame#saves_growth_heap_mb", "", 0.25},
      {"  the first 20 before them, resident", "BM_MemoryOfAGame#first_saves_mb", "", 0},
  };
  return pairs;
}

}  // namespace bench

namespace {

using bench::AssetFolder;

// name -> {resident, heap}, as the children wrote them.
std::map<std::string, bench::MemoryFigures> ReadFigures(const std::filesystem::path& file) {
  std::map<std::string, bench::MemoryFigures> figures;
  std::ifstream in(file);
  std::string name;
  // Reading ends at the first line that doesn't fit the pattern, and a file that can't be opened
  // gives an empty map. If a name comes twice, the later values stay.
  bench::MemoryFigures values;
  while (in >> name >> values.residentMb >> values.heapMb) figures[name] = values;
  return figures;
}

// Runs the two children, reads back the file they share, and turns its stages into counters: sizes
// for some stages, differences between stages for the rest. Any failure ends in SkipWithError, and
// the reporter passes over such runs, so no memory rows are printed.
void BM_MemoryOfAGame(benchmark::State& state) {
  // Set before the children start; a value already given is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  const auto documents = bench::UniqueTempFolder("kv_bench_memory");
  const auto file = documents / "figures.txt";
  const std::string picture = (std::filesystem::path(AssetFolder()) / "Backdrop_1.jpg").string();
  for (auto _ : state) {
    // Figures left from an earlier run would otherwise pass the check for missing names below.
    std::filesystem::remove(file);
    const double ms =
        bench::RunToExit(bench::GameProgram(), {"--child-memory", AssetFolder(), documents.string(), file.string()});
    const double bare =
        bench::RunToExit(bench::BaselineProgram("kv_bench_bare_window"), {picture, "--memory", file.string()});
    if (ms < 0 || bare < 0) {
      state.SkipWithError("could not run the game or the bare window to their memory figures");
      return;
    }
    // Only the game's run is counted, not the bare window's. Manual time is in seconds, so 90,000
    // ms becomes 90.
    state.SetIterationTime(ms / 1e3);
  }
  auto figures = ReadFigures(file);
  // Every stage used below must be here, also those that serve only as a starting point for
  // growth. Indexing the map with a missing name would add a default entry and yield a false
  // figure instead of an error.
  for (const char* name : {"bare_window", "start_menu", "start_menu_ready", "start_screens_once", "start_screens_half",
                           "start_screens", "new_game", "main_screens", "ship_fight", "fleet_battle", "repeats_half",
                           "repeats", "days_warm", "days", "saves_warm", "saves"})
    if (!figures.contains(name)) {
      state.SkipWithError((std::string("no memory figure ") + name).c_str());
      return;
    }
  const auto set = [&](const std::string& counter, double value) { state.counters[counter] = value; };
  for (const char* name : {"bare_window", "start_menu", "start_menu_ready", "start_screens", "new_game", "main_screens",
                           "ship_fight", "fleet_battle", "repeats"}) {
    set(std::string(name) + "_mb", figures[name].residentMb);
    set(std::string(name) + "_heap_mb", figures[name].heapMb);
  }
  // Later stage minus earlier one: 52.0 MB to 52.4 MB gives 0.4. The result is negative where
  // memory was given back.
  const auto growth = [&](const std::string& counter, const char* from, const char* to) {
    set(counter + "_mb", figures[to].residentMb - figures[from].residentMb);
    set(counter + "_heap_mb", figures[to].heapMb - figures[from].heapMb);
  };
  // Each repeated stage is split in two, so that what the first rounds set up once is not counted
  // as steady growth. The table puts its limits on the later part only.
  growth("first_start_screens", "start_screens_once", "start_screens_half");
  growth("start_screens_growth", "start_screens_half", "start_screens");
  growth("first_repeats", "fleet_battle", "repeats_half");
  growth("repeats_growth", "repeats_half", "repeats");
  // The first part starts from the end of the stage before it, here the repeated rounds, so the
  // order of the stages in the game's run matters.
  growth("first_days", "repeats", "days_warm");
  growth("days_growth", "days_warm", "days");
  growth("first_saves", "days", "saves_warm");
  growth("saves_growth", "saves_warm", "saves");
}
// One iteration is a whole run of the game. The setting adds "/iterations:1" to the run's name,
// which the reporter's lookup allows for by accepting a "/" after the name.
BENCHMARK(BM_MemoryOfAGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
