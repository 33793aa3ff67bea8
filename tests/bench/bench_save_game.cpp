// A new game as the player waits for it, with its warm-up days; saving a game
// beside a plain write of a file of the same size, made the same way; and
// loading a game with the scenario re-read.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <vector>

#include "career/career_rule_calls.h"
#include "combat/combat_rule_calls.h"
#include "missions/missions_rule_calls.h"
#include "navigation/day_tick.h"
#include "navigation/navigation_rule_calls.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/save_game.h"
#include "tests/bench/bench_screens.h"
#include "tests/bench/plain_read.h"
#include "trade/trade_rule_calls.h"
#include "ui/form.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

fs::path BenchFolder() {
  fs::path folder = fs::temp_directory_path() / ("kv_bench_saves_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder;
}

NewCharacterChoices BenchChoices() {
  NewCharacterChoices c;
  c.faction = 2;
  c.profession = 3;
  c.shipType = 9;
  c.name = "Mara Quell";
  return c;
}

// The rules the program installs, while a benchmark runs: the new world's
// warm-up days run the day tick, and the day tick refreshes the mission
// boards. The benchmarks that run without them get theirs back after it.
class ProgramRules {
 public:
  ProgramRules() : saved_(Rules()) {
    InstallNavigationRuleCalls();
    InstallTradeRuleCalls();
    InstallCombatRuleCalls();
    InstallMissionsRuleCalls();
    InstallCareerRuleCalls();
  }
  ~ProgramRules() { Rules() = saved_; }
  ProgramRules(const ProgramRules&) = delete;
  ProgramRules& operator=(const ProgramRules&) = delete;

 private:
  RuleCalls saved_;
};

// A new world, as the program makes it, ready for the save and load figures.
bool PrepareWorld(benchmark::State& state) {
  SetDataFolder(bench::AssetFolder());
  RandSeed(7);
  ClearGameState();
  const NewWorldResult result = CreateNewWorld(BenchChoices());
  if (!result) state.SkipWithError(result.message.c_str());
  return result.ok;
}

// The ranges of every draw a new world makes, recorded once: the same world
// for the same seed needs the same draws, so replaying them through the
// generator alone is as fast as any new world can be made.
std::vector<std::int32_t> RecordNewWorldDraws() {
  ClearGameState();
  RandSeed(7);
  const ScriptedDraws record{std::vector<std::int32_t>{}};
  CreateNewWorld(BenchChoices());
  return record.Ranges();
}

double ReplayDrawsMs(const std::vector<std::int32_t>& ranges) {
  const auto started = Clock::now();
  std::int32_t sum = 0;
  for (const std::int32_t n : ranges) sum += Random(n);
  benchmark::DoNotOptimize(sum);
  return Ms(Clock::now() - started);
}

// The new game once the character is made: the scenario read, the galaxy
// built, the 100 warm-up days of the day tick with the mission boards, the
// first space object. Beside it, in the same iterations, a plain read of the
// scenario file (the floor the new game is set beside), 100 more days of the
// world it made, as the warm-up runs them (the day tick's share of the wait),
// and the new world's draws replayed through the generator alone.
void BM_NewGame(benchmark::State& state) {
  const ProgramRules rules;
  if (!PrepareWorld(state)) return;
  const fs::path scenario = fs::path(bench::AssetFolder()) / "TheDravenmor.kvx";
  const std::vector<std::int32_t> draws = RecordNewWorldDraws();
  double daysMs = 0, readMs = 0, drawsMs = 0;
  std::vector<char> buffer;
  for (auto _ : state) {
    ClearGameState();
    const auto started = Clock::now();
    const NewWorldResult result = CreateNewWorld(BenchChoices());
    const auto made = Clock::now();
    if (!result) {
      state.SkipWithError(result.message.c_str());
      break;
    }
    NewWorldWarmUp = true;
    for (int day = 0; day < kWarmUpDays; ++day) AdvanceDay();
    NewWorldWarmUp = false;
    const auto daysDone = Clock::now();
    daysMs += Ms(daysDone - made);
    if (bench::PlainReadOfFile(scenario, buffer) < 0) {
      state.SkipWithError("the scenario file cannot be read");
      break;
    }
    readMs += Ms(Clock::now() - daysDone);
    drawsMs += ReplayDrawsMs(draws);
    state.SetIterationTime(Ms(made - started) / 1e3);
  }
  state.counters["hundred_days_ms"] = benchmark::Counter(daysMs, benchmark::Counter::kAvgIterations);
  state.counters["scenario_read_ms"] = benchmark::Counter(readMs, benchmark::Counter::kAvgIterations);
  state.counters["draws_alone_ms"] = benchmark::Counter(drawsMs, benchmark::Counter::kAvgIterations);
  state.counters["draws"] = static_cast<double>(draws.size());
  state.SetLabel("with the 100 warm-up days and the mission boards");
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The save's baseline: the same number of bytes put in place as the save puts
// its file: written to a new file beside the target, flushed to the disk,
// renamed over the target, and the folder flushed.
bool PlainWriteOfASaveGameSize(const fs::path& target, const std::vector<char>& bytes) {
  const fs::path temp = target.string() + ".new";
  ::unlink(temp.c_str());
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (out < 0) return false;
  bool written = ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  written = ::fsync(out) == 0 && written;
  written = ::close(out) == 0 && written;
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) return false;
  const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  const bool flushed = ::fsync(folder) == 0 || errno == EINVAL;
  ::close(folder);
  return flushed;
}

// The save and its baseline in the same iterations, in the same folder, each
// going first every other time: the disk's moods fall on both alike.
void BM_SaveGame(benchmark::State& state) {
  const ProgramRules rules;
  if (!PrepareWorld(state)) return;
  const fs::path folder = BenchFolder();
  const fs::path file = folder / "bench.kvx";
  const fs::path plain = folder / "plain.kvx";
  const std::vector<char> bytes(kSaveFileSize, 1);
  double plainMs = 0;
  bool saveFirst = true;
  for (auto _ : state) {
    double save = 0, write = 0;
    bool saved = false, written = false;
    for (int turn = 0; turn < 2; ++turn) {
      const auto started = Clock::now();
      if ((turn == 0) == saveFirst) {
        saved = static_cast<bool>(SaveGame(file));
        save = Ms(Clock::now() - started);
      } else {
        written = PlainWriteOfASaveGameSize(plain, bytes);
        write = Ms(Clock::now() - started);
      }
    }
    saveFirst = !saveFirst;
    if (!saved || !written) {
      state.SkipWithError(saved ? "the plain write failed" : "the save failed");
      break;
    }
    state.SetIterationTime(save / 1e3);
    plainMs += write;
  }
  fs::remove_all(folder);
  state.counters["plain_write_ms"] = benchmark::Counter(plainMs, benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSaveFileSize));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

// A load and, in the same iterations, its floor: plain reads of the save and
// of the scenario file, the two files a load reads, each going first every
// other time.
void BM_LoadGame(benchmark::State& state) {
  const ProgramRules rules;
  if (!PrepareWorld(state)) return;
  const fs::path file = BenchFolder() / "bench.kvx";
  const fs::path scenario = fs::path(bench::AssetFolder()) / "TheDravenmor.kvx";
  if (!SaveGame(file)) {
    state.SkipWithError("cannot save the game to load");
    return;
  }
  // The notice that tells of the load is closed as soon as it shows: the
  // player's reading is not part of the load.
  ui::SetModalHook(+[](ui::Form& notice) { ui::ForceEndModal(notice); });
  double floorMs = 0;
  bool loadFirst = true;
  std::vector<char> buffer;
  for (auto _ : state) {
    double load = 0, reads = 0;
    bool loaded = false, read = false;
    for (int turn = 0; turn < 2; ++turn) {
      const auto started = Clock::now();
      if ((turn == 0) == loadFirst) {
        loaded = LoadGame(file) == 1;
        load = Ms(Clock::now() - started);
      } else {
        read = bench::PlainReadOfFile(file, buffer) >= 0 && bench::PlainReadOfFile(scenario, buffer) >= 0;
        reads = Ms(Clock::now() - started);
      }
    }
    loadFirst = !loadFirst;
    if (!loaded || !read) {
      state.SkipWithError(loaded ? "the plain reads failed" : "the game did not load");
      break;
    }
    state.SetIterationTime(load / 1e3);
    floorMs += reads;
  }
  ui::SetModalHook(nullptr);
  fs::remove_all(file.parent_path());
  state.counters["plain_reads_ms"] = benchmark::Counter(floorMs, benchmark::Counter::kAvgIterations);
  state.SetLabel("with the scenario file read again");
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
