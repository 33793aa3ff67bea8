// The new world with its warm-up days, saving a game beside a plain write of a
// file of the same size, and loading a game with the scenario re-read.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "career/career_rule_calls.h"
#include "navigation/space_objects.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/save_game.h"
#include "ui/form.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
  const fs::path folder = fs::temp_directory_path() / ("kv_bench_saves_" + std::to_string(::getpid()));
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

// A new world ready for the save and load figures.
bool PrepareWorld(benchmark::State& state) {
  const char* assets = std::getenv("KV_ASSET_DIR");
  SetDataFolder(assets != nullptr ? assets : KV_BENCH_ASSET_DIR);
  InstallCareerRuleCalls();
  Rules().SpawnSpaceObject = &SpawnSpaceObject;
  RandSeed(7);
  ClearGameState();
  const NewWorldResult result = CreateNewWorld(BenchChoices());
  if (!result) state.SkipWithError(result.message.c_str());
  return result.ok;
}

void BM_CreateNewWorld(benchmark::State& state) {
  if (!PrepareWorld(state)) return;
  for (auto _ : state) {
    ClearGameState();
    const NewWorldResult result = CreateNewWorld(BenchChoices());
    if (!result) {
      state.SkipWithError(result.message.c_str());
      break;
    }
  }
  state.SetLabel(Rules().AdvanceDay ? "with the 100 days of the day tick" : "the day tick is absent: no warm-up days");
}
BENCHMARK(BM_CreateNewWorld)->Unit(benchmark::kMillisecond);

// The baseline of the save: the same number of bytes written to a file in the
// same folder and flushed to the disk, as a save flushes its file.
void BM_PlainWriteOfASaveGameSize(benchmark::State& state) {
  const fs::path file = BenchFolder() / "plain.kvx";
  const std::vector<char> bytes(kSaveFileSize, 1);
  for (auto _ : state) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
      state.SkipWithError("cannot create the file");
      break;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
                         ::fsync(::fileno(out)) == 0;
    std::fclose(out);
    if (!written) {
      state.SkipWithError("cannot write the file");
      break;
    }
  }
  fs::remove_all(file.parent_path());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSaveFileSize));
}
BENCHMARK(BM_PlainWriteOfASaveGameSize)->Unit(benchmark::kMillisecond);

void BM_SaveGame(benchmark::State& state) {
  if (!PrepareWorld(state)) return;
  const fs::path file = BenchFolder() / "bench.kvx";
  for (auto _ : state) {
    const SaveGameResult result = SaveGame(file);
    if (!result) {
      state.SkipWithError(result.message.c_str());
      break;
    }
  }
  fs::remove_all(file.parent_path());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSaveFileSize));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
  if (!PrepareWorld(state)) return;
  const fs::path file = BenchFolder() / "bench.kvx";
  if (!SaveGame(file)) {
    state.SkipWithError("cannot save the game to load");
    return;
  }
  // The notice that tells of the load is closed as soon as it shows: the
  // player's reading is not part of the load.
  ui::SetModalHook(+[](ui::Form& notice) { ui::ForceEndModal(notice); });
  for (auto _ : state) {
    if (LoadGame(file) != 1) {
      state.SkipWithError("the game did not load");
      break;
    }
  }
  ui::SetModalHook(nullptr);
  fs::remove_all(file.parent_path());
  state.SetLabel("with the scenario file read again");
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
