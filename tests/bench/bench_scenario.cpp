// Reading the scenario file into the story tables, as at every new game and
// load, beside a plain read of the same file's bytes in the same iterations.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "state/scenario_file.h"
#include "tests/bench/bench_screens.h"
#include "tests/bench/plain_read.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The file the build made: the game's own scenario.
fs::path ScenarioFileOfTheBuild() { return fs::path(bench::AssetFolder()) / "TheDravenmor.kvx"; }

}  // namespace

namespace bench {

long PlainReadOfFile(const fs::path& file, std::vector<char>& buffer) {
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return -1;
  struct stat st {};
  if (::fstat(in, &st) != 0) {
    ::close(in);
    return -1;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  if (buffer.size() < size) buffer.resize(size);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(in, buffer.data() + got, size - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(in);
  benchmark::DoNotOptimize(buffer[got / 2]);
  return static_cast<long>(got);
}

}  // namespace bench

namespace {

// The scenario read and the plain read, each going first every other time.
void BM_ReadScenarioFile(benchmark::State& state) {
  const fs::path file = ScenarioFileOfTheBuild();
  if (!fs::is_regular_file(file)) {
    state.SkipWithError("the build made no scenario file");
    return;
  }
  double plainMs = 0;
  bool readFirst = true;
  std::vector<char> buffer;
  for (auto _ : state) {
    double read = 0, plain = 0;
    bool ok = false;
    long bytes = 0;
    for (int turn = 0; turn < 2; ++turn) {
      const auto started = Clock::now();
      if ((turn == 0) == readFirst) {
        ok = static_cast<bool>(ReadScenarioFile(file));
        read = Ms(Clock::now() - started);
      } else {
        bytes = bench::PlainReadOfFile(file, buffer);
        plain = Ms(Clock::now() - started);
      }
    }
    readFirst = !readFirst;
    if (!ok || bytes < 0) {
      state.SkipWithError(ok ? "the plain read failed" : "the scenario file was refused");
      break;
    }
    state.SetIterationTime(read / 1e3);
    plainMs += plain;
  }
  state.counters["plain_read_ms"] = benchmark::Counter(plainMs, benchmark::Counter::kAvgIterations);
  state.SetLabel(file.filename().string());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_ReadScenarioFile)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
