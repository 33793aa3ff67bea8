// The story screen as a story step opens it: its first showing with every
// screen created from a cold picture cache (filled with a step's picture,
// title, text and paid answer, then its first frame). Beside it, a bare form
// of its size painting the same pictures decoded from disk.

#include <benchmark/benchmark.h>

#include "missions/screens/story_screen.h"
#include "state/game_state.h"
#include "tests/bench/bench_screens.h"

namespace {

void FillCourierStep() {
  storyScreen->Fill(
      "story_courier.jpg", "The Stranded Courier",
      "Behind the grain silos of the spaceport you find a battered courier ship with its drive coil burnt "
      "out. Its young pilot is close to tears: without a new coil his cargo of supplies will rot on the "
      "landing field, and the part costs more than he has.",
      "Buy him a drive coil ($ 1,500)", "Wish him luck");
}

void BM_FirstShowingStoryScreen(benchmark::State& state) {
  bench::FirstShowing(state, storyScreen, &ClearGameState, &FillCourierStep);
}
BENCHMARK(BM_FirstShowingStoryScreen)
    ->Name("BM_FirstShowing/StoryScreen")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
