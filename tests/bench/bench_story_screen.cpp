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
  Form38->Fill("story_courier.jpg", "The Stranded Courier",
               "Behind the grain silos of the spaceport you find a battered courier ship with its drive coil burnt "
               "out. Its young pilot is close to tears: without a new coil his cargo of supplies will rot on the "
               "landing field, and the part costs more than he has.",
               "Buy him a drive coil ($ 1,500)", "Wish him luck");
}

void BM_FirstShowingStoryScreen(benchmark::State& state) {
  bench::FirstShowing(state, Form38, &ClearGameState, &FillCourierStep);
}
BENCHMARK(BM_FirstShowingStoryScreen)->Name("BM_FirstShowing/StoryScreen")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

// A bare form of the story screen's size painting its pictures, each decoded from disk.
void BM_StoryScreenFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 590, 360,
                              {{"storyscreen_05.jpg", {0, 0, 590, 360}},
                               {"storyscreen_01.jpg", {0, 0, 590, 72}},
                               {"story_courier.jpg", {355, 84, 210, 198}},
                               {"storyscreen_03.jpg", {237, 296, 117, 64}},
                               {"storyscreen_02.jpg", {0, 296, 237, 62}},
                               {"storyscreen_04.jpg", {354, 296, 234, 62}}});
}
BENCHMARK(BM_StoryScreenFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
