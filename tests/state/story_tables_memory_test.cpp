// The story tables cost memory for what the scenario file fills and no more:
// a new game's clearing and its scenario read leave the pages of StoryNumbers
// that hold only zeros unwritten (never-written pages of a zeroed table take
// no memory), and StoryTexts keeps the filled texts alone.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "state/game_state.h"
#include "state/scenario_file.h"

namespace {

namespace fs = std::filesystem;

// The resident kilobytes of the mappings of this process that overlap the
// bytes [begin, end), from /proc/self/smaps (pages only read, which share
// the kernel's page of zeros, are not counted).
long ResidentKbAround(const void* begin, const void* end) {
  const auto from = reinterpret_cast<std::uintptr_t>(begin), to = reinterpret_cast<std::uintptr_t>(end);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool overlapping = false;
  long kb = 0;
  while (std::getline(smaps, line)) {
    std::uintptr_t low = 0, high = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> low >> dash >> high && dash == '-') {
      overlapping = low < to && from < high;
    } else if (overlapping && line.starts_with("Rss:")) {
      kb += std::strtol(line.c_str() + 4, nullptr, 10);
    }
  }
  return kb;
}

// Gives the pages wholly inside the table back to the system: the table must
// hold only zeros, which is what such pages read as afterwards.
void ReleaseZeroPages(void* begin, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto address = reinterpret_cast<std::uintptr_t>(begin);
  const auto from = (address + page - 1) / page * page;
  const auto to = (address + bytes) / page * page;
  if (to > from) ::madvise(static_cast<char*>(begin) + (from - address), to - from, MADV_DONTNEED);
}

TEST(StoryTablesMemory, ANewGameWritesOnlyTheStoryStepsTheScenarioFills) {
  const char* assets = std::getenv("KV_ASSET_DIR");
  const fs::path file = assets != nullptr ? fs::path(assets) / "TheDravenmor.kvx" : fs::path();
  if (file.empty() || !fs::exists(file)) GTEST_SKIP() << "the generated scenario file is not built";

  // Beyond what a new game clears, the whole table, so that its pages may go.
  ClearRows(StoryNumbers);
  StoryTexts.Clear(StoryTextStore::kSystems - 1, StoryTextStore::kLocations - 1, StoryTextStore::kStories - 1,
                   StoryTextStore::kSteps - 1, StoryTextStore::kTexts - 1);
  ReleaseZeroPages(&StoryNumbers, sizeof StoryNumbers);
  const void* end = reinterpret_cast<const char*>(&StoryNumbers) + sizeof StoryNumbers;
  const long before = ResidentKbAround(&StoryNumbers, end);
  // A new game: the state cleared, the scenario read; and again, as a load does.
  for (int game = 0; game < 2; ++game) {
    ClearGameState();
    const ScenarioReadResult read = ReadScenarioFile(file);
    ASSERT_TRUE(read) << read.message;
  }
  const long grown = ResidentKbAround(&StoryNumbers, end) - before;
  EXPECT_LT(grown, 1024) << "of the table's " << sizeof StoryNumbers / 1024 << " KB";

  int filled = 0;
  for (int s = 0; s < kScenarioSystems; ++s)
    for (int l = 0; l < kScenarioLocations; ++l)
      for (int k = 0; k < kScenarioStories; ++k)
        for (int n = 0; n < kScenarioSteps; ++n)
          for (int t = 0; t < kScenarioTexts; ++t) filled += !StoryTexts.Text(s, l, k, n, t).empty();
  EXPECT_GT(filled, 0);
  EXPECT_EQ(StoryTexts.FilledCount(), static_cast<std::size_t>(filled));
}

}  // namespace
