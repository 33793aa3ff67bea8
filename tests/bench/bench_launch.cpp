// Start-up as the player waits for it: from exec to the start menu's first
// frame, the time before main, creating the screens, and each built screen's
// first showing from a cold picture cache; each beside its baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "navigation/flight.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/navigation_screen.h"
#include "state/data_folder.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/records.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_children.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_screens.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace bench {

// Each row holds a label, a benchmark's name, the name it is set beside (or an empty string) and a
// number. The part after a # is a counter of that benchmark:
// "BM_ExecToStartMenuFirstFrame#bare_window_ms_median" is the counter "bare_window_ms" with the
// "_median" that TimeChildBesideBaselines adds. The names are plain strings the compiler cannot
// check, so a benchmark or counter renamed where it is registered must be renamed here too.
const std::vector<FigurePair>& FigurePairs() {
  // Built at the first call and kept until the program ends, so the reference handed out stays
  // valid. The names ending in * stand for groups: "BM_FirstShowing/Message*" covers the dialogs
  // registered by KV_DIALOG_SHOWING, and "BM_FirstShowing/Mission*" both MissionsScreen and
  // MissionWindow. A new benchmark whose name begins the same way joins that row.
  static const std::vector<FigurePair> pairs = {
      {"exec to the start menu's first frame, on the X server", "BM_ExecToStartMenuFirstFrameOnX",
       "BM_ExecToStartMenuFirstFrameOnX#bare_window_ms", 1.25},
      {"  the same, medians", "BM_ExecToStartMenuFirstFrameOnX#median_ms",
       "BM_ExecToStartMenuFirstFrameOnX#bare_window_ms_median", 1.25},
      {"  beside an 800x600 window's floor", "BM_ExecToStartMenuFirstFrameOnX",
       "BM_ExecToStartMenuFirstFrameOnX#window_800x600_ms", 0},
      {"  the same, medians", "BM_ExecToStartMenuFirstFrameOnX#median_ms",
       "BM_ExecToStartMenuFirstFrameOnX#window_800x600_ms_median", 0},
      {"  the floor: a full-screen window's first frame", "BM_ExecToStartMenuFirstFrameOnX#bare_window_ms", "", 0},
      {"  the floor: an 800x600 window's first frame", "BM_ExecToStartMenuFirstFrameOnX#window_800x600_ms", "", 0},
      {"exec to the start menu's first frame, offscreen", "BM_ExecToStartMenuFirstFrame",
       "BM_ExecToStartMenuFirstFrame#bare_window_ms", 2.0},
      {"  the same, medians", "BM_ExecToStartMenuFirstFrame#median_ms",
       "BM_ExecToStartMenuFirstFrame#bare_window_ms_median", 2.0},
      {"  the bare window, started on its own", "BM_ExecBareQtWindowFirstFrame",
       "BM_ExecToStartMenuFirstFrame#bare_window_ms", 0},
      {"exec to the start menu's first frame, full-screen option", "BM_ExecToStartMenuFirstFrameFullScreen",
       "BM_ExecToStartMenuFirstFrame", 0},
      {"exec to main, beside a Qt program's", "BM_ExecToMain", "BM_ExecToMain#qt_program_ms", 0},
      {"  a program linked with nothing", "BM_ExecEmptyProgram", "BM_ExecToMain#qt_program_ms", 0},
      {"creating every screen", "BM_CreateScreens", "", 0},
      {"  per screen, the mean", "BM_CreateScreens#per_screen_ms", "BM_CreateBareWindow", 0},
      {"  the slowest screen made on its own", "BM_CreateScreen/*", "BM_CreateBareWindow", 0},
      {"start menu's first showing, cold pictures", "BM_FirstShowing/StartMenu", "", 16.0},
      {"dialogs' first showing, cold pictures (slowest)", "BM_FirstShowing/Message*", "", 16.0},
      {"navigation screen's first showing, cold pictures", "BM_FirstShowing/Navigation", "", 16.0},
      {"navigation screen's full refresh and repaint", "BM_NavigationScreenRefresh", "", 4.0},
      {"  beside its repaint alone", "BM_NavigationScreenRefresh", "BM_NavigationScreenRepaint", 0},
      {"creation and equipment screens, first showing", "BM_FirstShowing/Screen*", "", 16.0},
      {"missions screen and mission window, first showing", "BM_FirstShowing/Mission*", "", 16.0},
      {"trade window's first showing, cold pictures", "BM_FirstShowing/TradeWindow", "", 16.0},
      {"galaxy map's first showing, cold pictures", "BM_FirstShowing/GalaxyMap", "", 16.0},
      {"  beside a bare form of its size with its chart", "BM_FirstShowing/GalaxyMap",
       "BM_GalaxyMapFirstShowingBaseline", 0},
      {"bank's first showing, cold pictures", "BM_FirstShowing/Bank", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/Bank",
       "BM_FirstShowing/Bank#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/Bank",
       "BM_FirstShowing/Bank#plain_widgets_ms", 1.5},
      {"spaceport bar's first showing, cold pictures", "BM_FirstShowing/Bar", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/Bar",
       "BM_FirstShowing/Bar#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/Bar",
       "BM_FirstShowing/Bar#plain_widgets_ms", 1.5},
      {"planet screen's first showing, cold pictures", "BM_FirstShowing/Planet", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/Planet",
       "BM_FirstShowing/Planet#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/Planet",
       "BM_FirstShowing/Planet#plain_widgets_ms", 1.5},
      {"governor's office's first showing, cold pictures", "BM_FirstShowing/Governor", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/Governor",
       "BM_FirstShowing/Governor#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/Governor",
       "BM_FirstShowing/Governor#plain_widgets_ms", 1.5},
      {"pirate hideout's first showing, cold pictures", "BM_FirstShowing/PirateHideout", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/PirateHideout",
       "BM_FirstShowing/PirateHideout#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/PirateHideout",
       "BM_FirstShowing/PirateHideout#plain_widgets_ms", 1.5},
      {"fleet command's first showing, cold pictures", "BM_FirstShowing/FleetCommand", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/FleetCommand",
       "BM_FirstShowing/FleetCommand#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/FleetCommand",
       "BM_FirstShowing/FleetCommand#plain_widgets_ms", 1.5},
      {"galaxy map's full redraw and repaint", "BM_GalaxyMapRedraw", "", 4.0},
      {"  beside its repaint alone", "BM_GalaxyMapRedraw", "BM_GalaxyMapRepaint", 0},
      {"shipyard's first showing, cold pictures", "BM_FirstShowing/Shipyard", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/Shipyard",
       "BM_FirstShowing/Shipyard#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/Shipyard",
       "BM_FirstShowing/Shipyard#plain_widgets_ms", 1.5},
      {"net worth of a late-game player (budget)", "BM_GetNetWorth", "", 0.02},
      {"  beside adding up its fields", "BM_GetNetWorth", "BM_GetNetWorthBaseline", 0},
      {"crew hiring's first showing, cold pictures", "BM_FirstShowing/CrewHiring", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/CrewHiring",
       "BM_FirstShowing/CrewHiring#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/CrewHiring",
       "BM_FirstShowing/CrewHiring#plain_widgets_ms", 1.5},
      {"ship status's first showing, cold pictures", "BM_FirstShowing/ShipStatus", "", 16.0},
      {"  the enemy's, cold pictures", "BM_FirstShowing/ShipStatusEnemy", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/ShipStatus",
       "BM_FirstShowing/ShipStatus#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/ShipStatus",
       "BM_FirstShowing/ShipStatus#plain_widgets_ms", 1.5},
      {"sensor screen's first showing, cold pictures", "BM_FirstShowing/SensorScreen", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/SensorScreen",
       "BM_FirstShowing/SensorScreen#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/SensorScreen",
       "BM_FirstShowing/SensorScreen#plain_widgets_ms", 1.5},
      {"campaign screen's first showing, cold pictures", "BM_FirstShowing/CampaignScreen", "", 16.0},
      {"  beside a bare form of its size and backdrop, same passes", "BM_FirstShowing/CampaignScreen",
       "BM_FirstShowing/CampaignScreen#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/CampaignScreen",
       "BM_FirstShowing/CampaignScreen#plain_widgets_ms", 1.5},
      {"fleet battle screen's first showing, beside a bare form with its pictures", "BM_FleetBattleScreenFirstShow",
       "BM_FleetBattleScreenFirstShowBaseline", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FleetBattleScreenFirstShow",
       "BM_FleetBattleScreenFirstShow#plain_widgets_ms", 1.5},
      {"fleet duel exchange, beside the same paint on plain widgets", "BM_FleetDuelExchange",
       "BM_FleetDuelExchangeBaseline", 1.5},
      {"enemy's ship status's first showing, beside a bare form of its size and backdrop",
       "BM_FirstShowing/ShipStatusEnemy", "BM_FirstShowing/ShipStatusEnemy#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/ShipStatusEnemy",
       "BM_FirstShowing/ShipStatusEnemy#plain_widgets_ms", 1.5},
      {"personal status's first showing, beside a bare form of its size and backdrop", "BM_FirstShowing/PersonalStatus",
       "BM_FirstShowing/PersonalStatus#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/PersonalStatus",
       "BM_FirstShowing/PersonalStatus#plain_widgets_ms", 1.5},
      {"highscores's first showing, beside a bare form of its size and backdrop", "BM_FirstShowing/Highscores",
       "BM_FirstShowing/Highscores#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/Highscores",
       "BM_FirstShowing/Highscores#plain_widgets_ms", 1.5},
      {"retirement's score's first showing, beside a bare form of its size and backdrop",
       "BM_FirstShowing/RetirementScore", "BM_FirstShowing/RetirementScore#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/RetirementScore",
       "BM_FirstShowing/RetirementScore#plain_widgets_ms", 1.5},
      {"retirement's ladder's first showing, beside a bare form of its size and backdrop",
       "BM_FirstShowing/RetirementLadder", "BM_FirstShowing/RetirementLadder#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/RetirementLadder",
       "BM_FirstShowing/RetirementLadder#plain_widgets_ms", 1.5},
      {"story screen's first showing, beside a bare form of its size and backdrop", "BM_FirstShowing/StoryScreen",
       "BM_FirstShowing/StoryScreen#bare_form_ms", 0},
      {"    and beside its pictures and texts on plain Qt widgets, same passes", "BM_FirstShowing/StoryScreen",
       "BM_FirstShowing/StoryScreen#plain_widgets_ms", 1.5},
      {"buy with the trade window's refresh", "BM_BuyWithTradeWindowRefresh", "BM_BuyWithPanelRefresh", 0},
      {"buy with the trade window's refresh (budget)", "BM_BuyWithTradeWindowRefresh", "", 1.0},
      {"sell with the trade window's refresh (budget)", "BM_SellWithTradeWindowRefresh", "", 1.0},
      {"first decode of an 800x600 picture", "BM_DecodeJpeg800x600Cold", "BM_DecodeJpeg800x600", 0},
      {"flight screen's first showing, cold pictures", "BM_FirstShowing/FlightScreen", "", 16.0},
      {"flight tick (day, encounter roll, patrol scan)", "BM_FlightTick", "BM_FlightTickBaselineDay", 1.5},
      {"day tick, beside its prices and stock in the same iterations", "BM_AdvanceDay",
       "BM_AdvanceDay#prices_and_stock_ms", 1.5},
      {"  with the mission boards, beside its prices and stock", "BM_AdvanceDayWithMissionBoards",
       "BM_AdvanceDayWithMissionBoards#prices_and_stock_ms", 0},
      {"day with the weeks of 6 own systems, 4 companies", "BM_AdvanceDayWithWeeklyEconomy", "BM_AdvanceDay", 1.5},
      {"day of prices and stock", "BM_DayOfPricesAndStock", "BM_DayOfPricesAndStock#draws_alone_ms", 3.0},
      {"  the same, fastest iterations", "BM_DayOfPricesAndStock#fastest_day_ms",
       "BM_DayOfPricesAndStock#fastest_draws_ms", 0},
      {"  its draws alone, timed on their own", "BM_DayOfPricesAndStockDrawsAlone",
       "BM_DayOfPricesAndStock#draws_alone_ms", 0},
      {"scenario read, beside a plain read of the file", "BM_ReadScenarioFile", "BM_ReadScenarioFile#plain_read_ms",
       2.0},
      {"save game, beside a plain write made the same way", "BM_SaveGame", "BM_SaveGame#plain_write_ms", 1.5},
      {"new game with its 100 warm-up days, beside a plain read of the scenario file", "BM_NewGame",
       "BM_NewGame#scenario_read_ms", 2.0},
      {"  beside 100 more days of the world it made", "BM_NewGame", "BM_NewGame#hundred_days_ms", 0},
      {"  beside its draws alone, replayed through the generator", "BM_NewGame", "BM_NewGame#draws_alone_ms", 0},
      {"  its draws alone, beside the plain read", "BM_NewGame#draws_alone_ms", "BM_NewGame#scenario_read_ms", 0},
      {"load game, beside plain reads of the save and the scenario file", "BM_LoadGame", "BM_LoadGame#plain_reads_ms",
       1.5},
  };
  return pairs;
}

}  // namespace bench

namespace {

using bench::BenchApplication;

using bench::AssetFolder;

// Called at the start of each benchmark that makes screens in this process, not once at start-up,
// because BM_ExecToStartMenuFirstFrameFullScreen points the documents folder elsewhere and leaves
// it so.
void PrepareFolders() {
  // Static, so the folder is chosen at the first call and later calls set the same one again.
  static const std::filesystem::path documents = bench::UniqueTempFolder("kv_bench_documents");
  SetDataFolder(AssetFolder());
  SetMyDocumentsFolder(documents);
}

// The children run offscreen and silent unless the caller says otherwise.
void PrepareChildEnvironment() {
  // An unset and an empty variable count alike here, and a value given by the caller is kept. The
  // variable is set in this process and stays set for the benchmarks that follow.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
}

// The children timed to their first frame end there, without their teardown.
void TimeChild(benchmark::State& state, const std::string& program, const std::vector<std::string>& args,
               bool toFirstFrame = true) {
  // Must come before the first child is started, since a child takes its environment at its start.
  PrepareChildEnvironment();
  for (auto _ : state) {
    // One child per iteration, run to its end before the next begins. Programs that show no window
    // must be timed to their exit, because they have no first frame to wait for.
    const double ms = toFirstFrame ? bench::RunToFirstFrame(program, args) : bench::RunToExit(program, args);
    // A negative time is the sign that the child could not be run, so zero still counts as a
    // measured time.
    if (ms < 0) {
      // SkipWithError marks the benchmark as failed but does not leave the loop by itself; the
      // break does that.
      state.SkipWithError(("could not run " + program).c_str());
      break;
    }
    // The library takes seconds and the helpers give milliseconds: 250 ms is passed as 0.25. The
    // value counts because the benchmarks that come here are registered with UseManualTime.
    state.SetIterationTime(ms / 1e3);
  }
}

// Takes the values by value, since nth_element reorders them and the caller's list should keep its
// order. For an even number of values it returns the upper of the two middle ones, not their mean:
// for 40, 10, 30, 20 the index is 4 / 2 = 2, which gives 30.
double Median(std::vector<double> values) {
  // The list is empty when the first iteration failed; there is no middle element to read then.
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  // Puts just the middle element in its sorted place, with smaller or equal ones before it and
  // larger or equal ones after, which is enough here and cheaper than a full sort.
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// A baseline program run beside the figure's, its time the counter named.
struct Baseline {
  // The path of the program, run in the same way as the figure's own: both to the first frame or
  // both to the exit.
  std::string program;
  std::vector<std::string> args;
  // Also the stem of a second counter with "_median" added. Two baselines of one benchmark need
  // different names, or the later one overwrites the earlier one's counters.
  std::string counter;
};

// A program and its baselines started in turn in the same iterations, so that
// a spell of a slower machine falls on all alike: the program's time is the
// benchmark's, each baseline's the counter it names. Beside the means, the
// medians ("median_ms" and each counter's name with "_median"), which a few
// iterations caught by another program's burst of work do not move. Timed to
// the first frame, or (`toFirstFrame` false) to the exit.
void TimeChildBesideBaselines(benchmark::State& state, const std::string& program, const std::vector<std::string>& args,
                              const std::vector<Baseline>& baselines, const std::vector<std::string>& environment = {},
                              bool toFirstFrame = true) {
  PrepareChildEnvironment();
  // One way of running for the program and its baselines, with the same extra environment and the
  // same end point, so that their times can be compared.
  const auto run = [&](const std::string& path, const std::vector<std::string>& words) {
    return toFirstFrame ? bench::RunToFirstFrame(path, words, environment) : bench::RunToExit(path, words, environment);
  };
  std::vector<double> times;
  // One list of times per baseline, at the same index as in `baselines`.
  std::vector<std::vector<double>> baselineTimes(baselines.size());
  for (auto _ : state) {
    const double ms = run(program, args);
    bool ran = ms >= 0;
    // Stops at the first baseline that cannot be run, and starts none if the program itself
    // failed.
    for (std::size_t i = 0; i < baselines.size() && ran; ++i) {
      const double baseMs = run(baselines[i].program, baselines[i].args);
      ran = baseMs >= 0;
      baselineTimes[i].push_back(baseMs);
    }
    // A failure of either side ends the whole benchmark, since a time without its baseline says
    // nothing in the comparison.
    if (!ran) {
      state.SkipWithError(("could not run " + program + " or a baseline of it").c_str());
      break;
    }
    // The baselines run inside the iteration but add nothing to its time. The library's minimum
    // time therefore counts the program alone, and the wait is longer: with a program and two
    // baselines of 0.2 s each, 4 s of minimum time take about 20 iterations and 12 s.
    state.SetIterationTime(ms / 1e3);
    times.push_back(ms);
  }
  for (std::size_t i = 0; i < baselines.size(); ++i) {
    double baselineMs = 0;
    for (const double ms : baselineTimes[i]) baselineMs += ms;
    // The counter is given the sum, and kAvgIterations divides it by the iterations: 40, 50 and 60
    // ms are handed over as 150 and reported as 50.
    state.counters[baselines[i].counter] = benchmark::Counter(baselineMs, benchmark::Counter::kAvgIterations);
    // A plain counter without the averaging flag, because a median is already the value of one
    // iteration and must not be divided again.
    state.counters[baselines[i].counter + "_median"] = Median(baselineTimes[i]);
  }
  // The lists are local to this call, so when the library calls the benchmark again with more
  // iterations, the median covers that call's iterations and no earlier ones.
  state.counters["median_ms"] = Median(times);
}

// The start menu's backdrop is four 800 x 600 pictures; the baseline shows one.
std::vector<std::string> BareWindowArgs() {
  // The picture's path comes first; WindowFloor adds its option behind it.
  return {(std::filesystem::path(AssetFolder()) / "Backdrop_1.jpg").string()};
}

// The floor of a frame the screen's size (the game's window), and of the
// smallest the game could show, an 800 x 600 window.
Baseline FullScreenFloor() {
  // The counter's name is what the "#bare_window_ms" rows of FigurePairs refer to, so it must stay
  // the same for each benchmark using this floor.
  return {bench::BaselineProgram("kv_bench_bare_window"), BareWindowArgs(), "bare_window_ms"};
}
// The same program and picture as FullScreenFloor, so that the two floors differ by the window
// alone. Its own counter name lets both stand in one benchmark.
Baseline WindowFloor() {
  std::vector<std::string> args = BareWindowArgs();
  // Without this option the program would run just as it does for FullScreenFloor, and the two
  // counters would measure the same thing.
  args.emplace_back("--windowed");
  return {bench::BaselineProgram("kv_bench_bare_window"), args, "window_800x600_ms"};
}

// The order matters, as the child is given the two folders by position: first the pictures and
// data, then the documents. The documents folder is the caller's, which lets a benchmark put a
// file there before the child starts.
std::vector<std::string> LaunchArgs(const std::filesystem::path& documents) {
  return {"--child-launch", AssetFolder(), documents.string()};
}

// The game's start to the start menu's first frame beside the bare window.
void BM_ExecToStartMenuFirstFrame(benchmark::State& state) {
  // The child gets a documents folder of its own, apart from the one PrepareFolders gives the
  // screens made in this process.
  const auto documents = bench::UniqueTempFolder("kv_bench_child_documents");
  TimeChildBesideBaselines(state, bench::GameProgram(), LaunchArgs(documents), {FullScreenFloor()});
}
// UseManualTime makes the library count the times set by TimeChildBesideBaselines. Without it the
// library would go by its own clocks, which would take in the baselines as well.
BENCHMARK(BM_ExecToStartMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The same on the X server the session runs on (DISPLAY), as a player sees
// it: the window made and mapped, ended when the server has the start menu's
// first frame; beside both floors ended the same way.
void BM_ExecToStartMenuFirstFrameOnX(benchmark::State& state) {
  // Checked before a child is started, so that a session without a display gets a clear message
  // instead of a failed start. Returning before the loop is allowed once the error is set.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError("no X server: DISPLAY is not set");
    return;
  }
  const auto documents = bench::UniqueTempFolder("kv_bench_child_documents");
  // PrepareChildEnvironment has by now set the platform to offscreen if it was empty, so the
  // children need this entry to open their windows on the X server. It goes to the game and to
  // both floors alike.
  TimeChildBesideBaselines(state, bench::GameProgram(), LaunchArgs(documents), {FullScreenFloor(), WindowFloor()},
                           {"QT_QPA_PLATFORM=xcb"});
}
// A longer minimum time than the offscreen start has, which gives the mean and the median more
// iterations to rest on.
BENCHMARK(BM_ExecToStartMenuFirstFrameOnX)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4);

// The same start with the full-screen option on: the option read and the
// screen's size learnt before the application is made.
void BM_ExecToStartMenuFirstFrameFullScreen(benchmark::State& state) {
  // The folder links the two halves of this benchmark: this process writes the option into it, and
  // the child is started with the same folder and reads it there.
  const auto documents = bench::UniqueTempFolder("kv_bench_child_documents");
  // Must come before SaveGeneralData, which would otherwise write to the folder an earlier
  // benchmark had set. The setting stays after this benchmark; PrepareFolders sets the usual
  // folder again.
  SetMyDocumentsFolder(documents);
  // Starts from the defaults, so that the saved file differs from them by the full-screen option
  // alone, whatever earlier benchmarks have changed.
  SetGeneralDataDefaults();
  FullscreenMode = 1;
  // A true result means failure here. There is no return, because a benchmark marked with an error
  // before its loop runs no iteration, so TimeChild starts no child.
  if (SaveGeneralData()) state.SkipWithError("the general data could not be written");
  // The option is meant for the child. Setting the defaults again after the save keeps it from
  // staying on for the benchmarks that run in this process.
  SetGeneralDataDefaults();
  TimeChild(state, bench::GameProgram(), {"--child-launch", AssetFolder(), documents.string()});
}
BENCHMARK(BM_ExecToStartMenuFirstFrameFullScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// Runs the same program with the same arguments as FullScreenFloor, but in a loop of its own.
// FigurePairs sets it beside the counter taken in turn with the game, which shows how far the two
// ways of timing differ.
void BM_ExecBareQtWindowFirstFrame(benchmark::State& state) {
  TimeChild(state, bench::BaselineProgram("kv_bench_bare_window"), BareWindowArgs());
}
BENCHMARK(BM_ExecBareQtWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The time before main, beside a program linked with Qt as the game is that
// returns from main at once.
void BM_ExecToMain(benchmark::State& state) {
  // The empty braces add no environment, and the false times both programs to their exit: the
  // comparison is of what happens before main, so no window is waited for.
  TimeChildBesideBaselines(state, bench::GameProgram(), {"--child-main"},
                           {{bench::BaselineProgram("kv_bench_empty_qt"), {}, "qt_program_ms"}}, {}, false);
}
BENCHMARK(BM_ExecToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

// The floor of starting any process at all: no arguments, no window, timed to the exit.
// FigurePairs sets it beside the Qt program's time, and the gap between them is the cost of
// loading and starting Qt.
void BM_ExecEmptyProgram(benchmark::State& state) {
  TimeChild(state, bench::BaselineProgram("kv_bench_empty"), {}, false);
}
BENCHMARK(BM_ExecEmptyProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

// Every screen created in the program's order, from a cold picture cache;
// each repetition creates them anew. Beside the whole, the mean per screen.
void BM_CreateScreens(benchmark::State& state) {
  // The application must exist before the first widget is made, and the folders must be set before
  // the screens look for their pictures.
  BenchApplication();
  PrepareFolders();
  double totalMs = 0;
  for (auto _ : state) {
    // Taking down the old screens and clearing the cache stay out of the figure, because the clock
    // is read after them and the benchmark uses manual time.
    DestroyForms();
    ui::PictureStore::Instance().Clear();
    const auto started = std::chrono::steady_clock::now();
    CreateForms();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    // The count is in milliseconds and the library wants seconds. The screens of the last pass are
    // left standing, so EnsureForms finds them made later on.
    state.SetIterationTime(took.count() / 1e3);
    totalMs += took.count();
  }
  const double screens = static_cast<double>(ProgramScreenCount());
  // Divided twice: by the screens here and by the iterations in the library. With 30 screens and
  // 600 ms over 10 iterations, 600 / 30 = 20 is handed over and 2 ms per screen is reported.
  state.counters["per_screen_ms"] = benchmark::Counter(totalMs / screens, benchmark::Counter::kAvgIterations);
  state.SetLabel(std::to_string(ProgramScreenCount()) + " screens");
}
BENCHMARK(BM_CreateScreens)->Unit(benchmark::kMillisecond)->UseManualTime();

// Each screen on its own, made where the program makes it: the screens before
// it made already (untimed), from a cold picture cache.
void BM_CreateScreen(benchmark::State& state) {
  BenchApplication();
  PrepareFolders();
  // The screen's place in the program's order, from 0 to the count less one, as DenseRange hands
  // it out below.
  const auto index = static_cast<std::size_t>(state.range(0));
  std::string name;
  for (auto _ : state) {
    state.PauseTiming();
    // Everything is taken down in each pass, since the screen under test still stands from the
    // pass before and has to be made anew.
    DestroyForms();
    for (std::size_t before = 0; before < index; ++before) CreateProgramScreen(before);
    // Cleared after the earlier screens are made, not before, or the pictures they share with this
    // one would be warm.
    ui::PictureStore::Instance().Clear();
    // Events posted while the earlier screens were made are delivered here, so that none is left
    // over for the timed part.
    bench::DeliverWaitingEvents();
    state.ResumeTiming();
    const ui::Form* form = CreateProgramScreen(index);
    state.PauseTiming();
    // Read with the clock stopped. A null form leaves the name empty, and the label with it.
    if (form) name = form->FormName();
    state.ResumeTiming();
  }
  state.SetLabel(name);
}
// This runs before main, while the file's static objects are set up, so ProgramScreenCount must
// give its answer without the application or the folders. The iterations are fixed because each
// pass makes the earlier screens again untimed: screen 20 costs twenty others per pass, which a
// count chosen by the timed part would not allow for.
BENCHMARK(BM_CreateScreen)
    ->DenseRange(0, static_cast<int>(ProgramScreenCount()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

// Its baseline: one form with one picture.
void BM_CreateBareWindow(benchmark::State& state) {
  BenchApplication();
  PrepareFolders();
  for (auto _ : state) {
    state.PauseTiming();
    // Cleared with the clock stopped, so that each pass starts without the picture the last one
    // loaded.
    ui::PictureStore::Instance().Clear();
    state.ResumeTiming();
    ui::Form form("Bare", 800, 600);
    // Declared after the form and so destroyed before it, while its parent still exists. Both are
    // destroyed at the end of the pass with the clock running, so the figure includes taking the
    // window down.
    ui::Image picture{&form, "Picture", 0, 0, 800, 600};
    picture.LoadPicture("Start_Interface1.jpg");
    benchmark::DoNotOptimize(&picture);
  }
}
BENCHMARK(BM_CreateBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// For the benchmarks that need the screens standing but do not time their making. It can be called
// any number of times, since the forms are made just when there are none.
void EnsureForms() {
  BenchApplication();
  PrepareFolders();
  // The backdrop form stands for the whole set: if it exists, the screens are taken as made.
  if (!backdropForm) CreateForms();
}

// The start menu: the launch sequence's pictures and captions, then the
// events its modal loop delivers up to its first frame. The clock stops at
// that frame: what the launch does once the menu is left (writing the general
// data to disk) is not part of the showing.
std::chrono::steady_clock::time_point menuPainted;
// Written by PaintAndLeave and read by BM_FirstShowingStartMenu once the launch sequence has
// returned, because a modal hook has no result to hand back. The time in menuPainted is meaningful
// when this is true.
bool menuFramed = false;

// The modal hook of BM_FirstShowingStartMenu, which takes the place of a player at the menu: it
// lets the form paint and then closes it. Without the forced end the launch sequence would go on
// waiting for a choice and never return to the loop.
void PaintAndLeave(ui::Form& form) {
  menuFramed = bench::DeliverEventsUntilPainted(form);
  // Read right after the frame and before the modal loop is ended, which keeps the rest of the
  // launch sequence out of the time.
  menuPainted = std::chrono::steady_clock::now();
  ui::ForceEndModal(form);
}

void BM_FirstShowingStartMenu(benchmark::State& state) {
  EnsureForms();
  // Installed before the loop, since RunLaunchSequence opens the menu and comes back just after it
  // has closed.
  ui::SetModalHook(&PaintAndLeave);
  for (auto _ : state) {
    state.PauseTiming();
    // Hidden so that the sequence has a menu to show again; the events this causes are delivered
    // below, before the clock is read.
    startMenu->Hide();
    ui::PictureStore::Instance().Clear();
    bench::DeliverWaitingEvents();
    state.ResumeTiming();
    const auto started = std::chrono::steady_clock::now();
    backdropForm->RunLaunchSequence();
    // Without a frame menuPainted marks no showing, so the pass must not be counted.
    if (!menuFramed) {
      state.SkipWithError("the start menu painted no frame");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(menuPainted - started).count());
  }
  // The hook is global. Left in place, it would close the next modal dialog of a later benchmark
  // as soon as it had painted.
  ui::SetModalHook(nullptr);
}
BENCHMARK(BM_FirstShowingStartMenu)->Name("BM_FirstShowing/StartMenu")->Unit(benchmark::kMillisecond)->UseManualTime();

// A screen shown from a cold picture cache: the pictures it named at creation
// (and those its caller loads just before it shows, `prepare`) are decoded
// for its first frame, and the events the showing posts are delivered by the
// loop up to that frame.
void FirstShowing(benchmark::State& state, ui::Form* (*form)(), void (*prepare)() = nullptr) {
  // `form` is a function, called anew at each use, because RemakeScreens replaces the screens in
  // each pass and a pointer taken before the loop would point to a destroyed one.
  EnsureForms();
  for (auto _ : state) {
    state.PauseTiming();
    // Done with the clock stopped: the making of the screens has its own benchmarks, and this one
    // starts with the finished but unshown screen.
    bench::RemakeScreens(form());
    state.ResumeTiming();
    // Inside the timed part, as the player waits for this work too. It runs in each pass because
    // the remade screen has lost what the last call filled in.
    if (prepare) prepare();
    form()->Show();
    // Show by itself paints nothing; the frame comes with the events it posts. They are delivered
    // until the form has painted, and a form that never does is reported by its name.
    if (!bench::DeliverEventsUntilPainted(*form())) {
      state.SkipWithError(("the form " + form()->FormName() + " painted no frame").c_str());
      break;
    }
  }
  // Reached after a failure too, so that the screen is not left open over the next benchmark.
  form()->Hide();
}

// Makes and registers one function per dialog. FirstShowing takes plain function pointers, which a
// lambda converts to just when it captures nothing, so the dialog is written into each lambda by
// the macro instead of being passed as a value. The ten iterations are fixed, as remaking the
// screens costs far more time than the figure shows.
#define KV_DIALOG_SHOWING(N, form)                                    \
  void BM_FirstShowingMessage##N(benchmark::State& state) {           \
    FirstShowing(state, [] { return static_cast<ui::Form*>(form); }); \
  }                                                                   \
  BENCHMARK(BM_FirstShowingMessage##N)                                \
      ->Name("BM_FirstShowing/Message" #N)                            \
      ->Unit(benchmark::kMillisecond)                                 \
      ->UseRealTime()                                                 \
      ->Iterations(10);
// The numbers are used in the names alone, such as "BM_FirstShowing/Message1". They need not
// follow on from each other, but must differ, or two functions would have the same name.
KV_DIALOG_SHOWING(1, pictureMessage)
KV_DIALOG_SHOWING(2, pictureQuestion)
KV_DIALOG_SHOWING(3, noticeDialog)
KV_DIALOG_SHOWING(4, yesNoQuestion)
KV_DIALOG_SHOWING(5, encounterAlert)
KV_DIALOG_SHOWING(6, experienceNotice)
KV_DIALOG_SHOWING(7, rewardNotice)
KV_DIALOG_SHOWING(8, eventNotice)
KV_DIALOG_SHOWING(10, marriageProposal)
#undef KV_DIALOG_SHOWING

// The new-character screens as the new game prepares them, and the equipment
// screen as the planet opens it.
NewCharacterChoices& BenchChoices() {
  // Static, so that it outlives each pass and anything a screen may keep of it stays valid. The
  // three new-character screens share the one object, so a choice made in one pass is still there
  // in the next.
  static NewCharacterChoices choices;
  return choices;
}
// Like the dialogs' macro, with a step before the showing. `Prepare` is pasted as it stands into
// the second lambda, so it can be any expression and is evaluated anew in each pass, on the screen
// just remade. The name gets "Screen" in front, which the row "BM_FirstShowing/Screen*" in
// FigurePairs relies on.
#define KV_SCREEN_SHOWING(Screen, Instance, Prepare)                              \
  void BM_FirstShowing##Screen(benchmark::State& state) {                         \
    FirstShowing(                                                                 \
        state, [] { return static_cast<ui::Form*>(Instance); }, [] { Prepare; }); \
  }                                                                               \
  BENCHMARK(BM_FirstShowing##Screen)                                              \
      ->Name("BM_FirstShowing/Screen" #Screen)                                    \
      ->Unit(benchmark::kMillisecond)                                             \
      ->UseRealTime()                                                             \
      ->Iterations(10);
// An entry that needs several steps, as Equipment does, joins them with commas inside one pair of
// parentheses. Without these the preprocessor would take each comma as the start of another macro
// argument.
KV_SCREEN_SHOWING(Faction, factionScreen, factionScreen->Prepare(BenchChoices()))
KV_SCREEN_SHOWING(Name, nameScreen, nameScreen->Prepare(BenchChoices()))
KV_SCREEN_SHOWING(Profession, professionScreen, professionScreen->Prepare(BenchChoices()))
KV_SCREEN_SHOWING(Equipment, equipmentScreen,
                  (PlayerShip[TShipRecord::ShipType] = 6, equipmentScreen->SetupEquipmentScreen(),
                   equipmentScreen->ShowFittedEquipment(ecGuns)))
#undef KV_SCREEN_SHOWING

// A full board of the ship's system, its first offer also the running mission.
void PrepareMissionBoard() {
  // The ship's type and system are set here so that the board does not depend on what an earlier
  // benchmark left. The system is 1 to match the first index of MissionOffers below.
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::System] = 1;
  // The slots count from 1, up to and including kOfferCount.
  for (int slot = 1; slot <= kOfferCount; ++slot) {
    TDataRow& offer = MissionOffers[1][slot];
    offer[TMissionRecord::Active] = 1;
    // The slot's number serves as the type, the location and the reward's factor, so that no two
    // offers are alike: slot 3 is of type 3, at location 3, for 30,000.
    offer[TMissionRecord::MissionType] = slot;
    offer[TMissionRecord::Reward] = 10'000 * slot;
    // The target and the first navigation point are set to the same system, and below to the same
    // location.
    offer[TMissionRecord::TargetSystem] = offer[TMissionRecord::NavSystem1] = 1;
    offer[TMissionRecord::TargetLocation] = offer[TMissionRecord::NavLocation1] = slot;
    offer[TMissionRecord::Objective] = 6;
    offer[TMissionRecord::BriefingVariant] = 1;
  }
  // Must follow the loop, which fills the offer it is taken from.
  CurrentMission = MissionOffers[1][1];
}
// The board is filled first, since both calls after it show what it holds, and the briefing opened
// is that of offer 1, the running mission. The filling is timed too, but is a few assignments
// beside the decoding of the pictures.
void BM_FirstShowingMissionsScreen(benchmark::State& state) {
  FirstShowing(
      state, [] { return static_cast<ui::Form*>(missionsScreen); },
      [] {
        PrepareMissionBoard();
        missionsScreen->ShowMissionOffers();
        missionsScreen->ShowOfferBriefing(1);
      });
}
BENCHMARK(BM_FirstShowingMissionsScreen)
    ->Name("BM_FirstShowing/MissionsScreen")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
// Needs the board for CurrentMission alone, which must be set before the briefing is written.
void BM_FirstShowingMissionWindow(benchmark::State& state) {
  FirstShowing(
      state, [] { return static_cast<ui::Form*>(missionWindow); },
      [] {
        PrepareMissionBoard();
        missionWindow->WriteBriefing();
      });
}
BENCHMARK(BM_FirstShowingMissionWindow)
    ->Name("BM_FirstShowing/MissionWindow")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The flight screen as a flight starts: the countdown and the ship's scene.
void BM_FirstShowingFlightScreen(benchmark::State& state) {
  FirstShowing(
      state, [] { return static_cast<ui::Form*>(flightScreen); },
      [] {
        // The picture and the caption are set in the flight's shared state before ShowCountdown is
        // called to show it. StartFlight is not called, so no day passes and no encounter is
        // rolled.
        Flight().scenePicture = "Federation_Shadowcat_scene.jpg";
        Flight().countCaption = FlightCountText(14);
        flightScreen->ShowCountdown();
      });
}
BENCHMARK(BM_FirstShowingFlightScreen)
    ->Name("BM_FirstShowing/FlightScreen")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The trade window as the navigation screen's trade button shows it: its
// panel, the goods table filled, then its first frame.
void BM_FirstShowingTradeWindow(benchmark::State& state) {
  // The window is set up by its own method in the timed step before the showing; the Show that
  // FirstShowing calls afterwards leads to the frame that stops the clock.
  FirstShowing(
      state, [] { return static_cast<ui::Form*>(tradeWindow); }, [] { tradeWindow->ShowTradeWindow(); });
}
BENCHMARK(BM_FirstShowingTradeWindow)
    ->Name("BM_FirstShowing/TradeWindow")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The navigation screen over a laid-out galaxy: the ship at a capital with
// news, a mission and a space object, as in the middle of a career.
void SetUpNavigationScreen() {
  // The order matters: the screens must stand first, ClearGameState then wipes what earlier
  // benchmarks left, and BuildGalaxy lays out the systems before the player and the ship are
  // placed in them.
  EnsureForms();
  ClearGameState();
  BuildGalaxy();
  GameDay = 725;
  Player[TPlayerRecord::Credits] = 184'350;
  Player[TPlayerRecord::Faction] = 1;
  Player[TPlayerRecord::Rank] = 3;
  Player[TPlayerRecord::Portrait] = 2;
  Player[TPlayerRecord::ExperienceLevel] = 3;
  Player[TPlayerRecord::ExperiencePoints] = 9'000;
  PlayerName = "Mara Voss";
  PlayerShip[TShipRecord::Alive] = 1;
  PlayerShip[TShipRecord::ShipType] = 3;
  PlayerShip[TShipRecord::Shields] = 200;
  PlayerShip[TShipRecord::System] = 1;
  // The ship at location 2, the selection at 3 and the mission's target at 4, all in system 1,
  // fall on three different places, so that each mark on the map is drawn by itself.
  PlayerShip[TShipRecord::Location] = 2;
  SelectedLocation = 3;
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::TargetSystem] = 1;
  CurrentMission[TMissionRecord::TargetLocation] = 4;
  SpaceObjects[1][1][TSpaceObjectRecord::Active] = 1;
  SpaceObjects[1][1][TSpaceObjectRecord::Kind] = sokLifepod;
  for (int slot = 1; slot <= 5; ++slot) {
    NewsItems[slot][TNewsRecord::Active] = 1;
    // Dated back from the day set above: the slots 1 to 5 get the days 724 down to 720, so slot 1
    // is the newest. The 725 has to change together with GameDay, or the news would lie in the
    // future or too far back.
    NewsItems[slot][TNewsRecord::DayCreated] = 725 - slot;
    NewsHeadlines[slot] = "Headline of the day number " + std::to_string(slot);
  }
}

// The first showing: every screen created from a cold cache, then the
// new-game sequence's full redraw, the screen shown and its first frame.
void BM_FirstShowingNavigation(benchmark::State& state) {
  // Called once, before the loop: the passes remake the screens, and the game state they show
  // stays as it was laid out here.
  SetUpNavigationScreen();
  FirstShowing(
      state, [] { return static_cast<ui::Form*>(navigationScreen); },
      [] {
        // Loaded in each pass, because the remade screen does not have it; in the game the launch
        // sequence has loaded it long before this screen is shown.
        navigationScreen->MapBackground.LoadPicture(
            "TravelScreen_Interface1.jpg");  // the launch sequence's start picture
        // Follows the picture, so that the full redraw works on the screen as a new game finds it.
        // The system is the ship's own, as in the two benchmarks below.
        navigationScreen->UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
      });
}
BENCHMARK(BM_FirstShowingNavigation)
    ->Name("BM_FirstShowing/Navigation")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// A full refresh with the map rebuilt, then the frame repainted.
void BM_NavigationScreenRefresh(benchmark::State& state) {
  SetUpNavigationScreen();
  // Shown before the loop, so that the first showing and its decoding stay out of the refresh as
  // far as possible.
  navigationScreen->Show();
  for (auto _ : state) {
    navigationScreen->UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
    // The refresh changes the widgets and the frame draws them, so both belong to what the player
    // waits for. Taking BM_NavigationScreenRepaint's time from this one leaves the cost of the
    // refresh itself.
    bench::PaintFrame(*navigationScreen);
  }
  navigationScreen->Hide();
}
BENCHMARK(BM_NavigationScreenRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NavigationScreenRepaint(benchmark::State& state) {
  SetUpNavigationScreen();
  navigationScreen->Show();
  // One refresh before the loop fills the screen with the same content as in
  // BM_NavigationScreenRefresh; without it the repaint would draw a different screen and the two
  // could not be compared.
  navigationScreen->UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
  for (auto _ : state) bench::PaintFrame(*navigationScreen);
  navigationScreen->Hide();
}
BENCHMARK(BM_NavigationScreenRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
