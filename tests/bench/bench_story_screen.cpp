// The story screen as a story step opens it: its first showing with every
// screen created from a cold picture cache (filled with a step's picture,
// title, text and paid answer, then its first frame). Beside it, a bare form
// of its size painting the same pictures decoded from disk.

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <QImage>

#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "missions/screens/story_screen.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "tests/bench/bench_app.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

void UseBuildArt() {
  bench::BenchApplication();
  const char* assets = std::getenv("KV_ASSET_DIR");
  SetDataFolder(assets != nullptr ? assets : KV_BENCH_ASSET_DIR);
}

void PaintFrame(ui::Form& form) {
  static QImage frame;
  if (frame.size() != form.size()) frame = QImage(form.size(), QImage::Format_RGB32);
  form.render(&frame);
  benchmark::DoNotOptimize(frame.constBits());
}

void FillCourierStep() {
  Form38->Fill("story_courier.jpg", "The Stranded Courier",
               "Behind the grain silos of the spaceport you find a battered courier ship with its drive coil burnt "
               "out. Its young pilot is close to tears: without a new coil his cargo of supplies will rot on the "
               "landing field, and the part costs more than he has.",
               "Buy him a drive coil ($ 1,500)", "Wish him luck");
}

void BM_FirstShowingStoryScreen(benchmark::State& state) {
  UseBuildArt();
  ClearGameState();
  if (!Fbackground) CreateForms();
  for (auto _ : state) {
    state.PauseTiming();
    Form38->Hide();
    DestroyForms();
    ui::PictureStore::Instance().Clear();
    CreateForms();
    ui::PictureStore::Instance().Clear();
    state.ResumeTiming();
    FillCourierStep();
    Form38->Show();
    PaintFrame(*Form38);
  }
  Form38->Hide();
}
BENCHMARK(BM_FirstShowingStoryScreen)->Name("BM_FirstShowing/StoryScreen")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

// A bare form of the story screen's size painting its pictures, each decoded from disk.
void BM_StoryScreenFirstShowingBaseline(benchmark::State& state) {
  UseBuildArt();
  const std::vector<std::pair<const char*, QRect>> pictures = {
      {"storyscreen_05.jpg", {0, 0, 590, 360}},     {"storyscreen_01.jpg", {0, 0, 590, 72}},
      {"story_courier.jpg", {355, 84, 210, 198}},   {"storyscreen_03.jpg", {237, 296, 117, 64}},
      {"storyscreen_02.jpg", {0, 296, 237, 62}},    {"storyscreen_04.jpg", {354, 296, 234, 62}}};
  ui::Form form("Bench", 590, 360);
  std::vector<std::unique_ptr<ui::Image>> images;
  for (const auto& [name, at] : pictures) {
    images.push_back(std::make_unique<ui::Image>(&form, "Picture", at.x(), at.y(), at.width(), at.height()));
    images.back()->SetStretch(true);
  }
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    std::size_t i = 0;
    for (const auto& picture : pictures) images[i++]->LoadPicture(picture.first);
    form.Show();
    PaintFrame(form);
    form.Hide();
  }
}
BENCHMARK(BM_StoryScreenFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
