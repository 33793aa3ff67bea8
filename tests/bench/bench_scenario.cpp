// Reading the scenario file into the story tables, as at every new game and load.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/scenario_file.h"
#include "tests/bench/bench_app.h"

namespace {

namespace fs = std::filesystem;

// The file the build made, or else one of the same size written here.
fs::path ScenarioFileForBench() {
  if (const char* assets = std::getenv("KV_ASSET_DIR")) {
    const fs::path built = fs::path(assets) / "TheDravenmor.kvx";
    if (fs::exists(built)) return built;
  }
  static const fs::path made = bench::UniqueTempFolder("kv_bench_scenario") / "TheDravenmor.kvx";
  if (fs::exists(made)) return made;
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

// The baseline: a plain reader of the same table shapes. It reads the file
// whole into memory that is not cleared first, takes every number line as
// optional minus and decimal digits and every text line as its bytes, with no
// check beyond the end of the buffer.
void BM_ReadScenarioFilePlainReader(benchmark::State& state) {
  const fs::path file = ScenarioFileForBench();
  const auto numbers = std::make_unique<std::int32_t[]>(kScenarioNumberLines);
  const auto texts = std::make_unique<std::string[]>(kScenarioTextLines);
  for (auto _ : state) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
      state.SkipWithError("cannot open the scenario file");
      break;
    }
    std::fseek(stream, 0, SEEK_END);
    const auto size = static_cast<std::size_t>(std::ftell(stream));
    std::fseek(stream, 0, SEEK_SET);
    const std::unique_ptr<char[]> buffer(new char[size]);
    const std::size_t got = std::fread(buffer.get(), 1, size, stream);
    std::fclose(stream);
    const char* at = buffer.get();
    const char* end = at + got;
    for (std::size_t line = 0; line < kScenarioNumberLines && at < end; ++line) {
      const bool negative = *at == '-';
      at += negative;
      std::int32_t value = 0;
      while (at < end && *at >= '0' && *at <= '9') value = value * 10 + (*at++ - '0');
      numbers[line] = negative ? -value : value;
      while (at < end && *at != '\n') ++at;
      ++at;
    }
    for (std::size_t line = 0; line < kScenarioTextLines && at < end; ++line) {
      const char* begin = at;
      const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
      at = found ? static_cast<const char*>(found) : end;
      texts[line].assign(begin, static_cast<std::size_t>(at - begin));
      ++at;
    }
    benchmark::DoNotOptimize(numbers[kScenarioNumberLines - 1]);
  }
}
BENCHMARK(BM_ReadScenarioFilePlainReader)->Unit(benchmark::kMillisecond);

}  // namespace
