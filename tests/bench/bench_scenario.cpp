// Reading the scenario file into the story tables, as at every new game and load.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/scenario_file.h"

namespace {

namespace fs = std::filesystem;

// The file the build made, or else one of the same size written here.
fs::path ScenarioFileForBench() {
  if (const char* assets = std::getenv("KV_ASSET_DIR")) {
    const fs::path built = fs::path(assets) / "TheDravenmor.kvx";
    if (fs::exists(built)) return built;
  }
  const fs::path made = fs::temp_directory_path() / "kv_bench_TheDravenmor.kvx";
  std::string text;
  text.reserve(kScenarioNumberLines * 2 + kScenarioTextLines * 4);
  for (std::size_t line = 0; line < kScenarioNumberLines; ++line) text += line % 97 == 0 ? "12\n" : "0\n";
  for (std::size_t line = 0; line < kScenarioTextLines; ++line)
    text += line % 211 == 0 ? "A line of story text.\n" : "\n";
  std::ofstream(made, std::ios::binary) << text;
  return made;
}

void BM_ReadScenarioFile(benchmark::State& state) {
  const fs::path file = ScenarioFileForBench();
  for (auto _ : state) {
    const ScenarioReadResult result = ReadScenarioFile(file);
    if (!result) {
      state.SkipWithError(result.message.c_str());
      break;
    }
  }
  state.SetLabel(file.filename().string());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_ReadScenarioFile)->Unit(benchmark::kMillisecond);

}  // namespace
