#pragma once
// A screen's first showing from a cold picture cache, every screen created
// anew before it, up to its first frame; and a bare form of the same size
// painting the same pictures decoded from disk, the figure to set it beside.

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <QImage>
#include <QRect>

#include "frontend/program_block.h"
#include "state/data_folder.h"
#include "tests/bench/bench_app.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace bench {

inline void UseBuildArt() {
  BenchApplication();
  const char* assets = std::getenv("KV_ASSET_DIR");
  SetDataFolder(assets != nullptr ? assets : KV_BENCH_ASSET_DIR);
}

inline void PaintFrame(ui::Form& form) {
  static QImage frame;
  if (frame.size() != form.size()) frame = QImage(form.size(), QImage::Format_RGB32);
  form.render(&frame);
  benchmark::DoNotOptimize(frame.constBits());
}

// `setUp` fills the game state once; `prepare` is the screen's own refresh,
// timed with its showing.
template <class Form>
void FirstShowing(benchmark::State& state, Form*& instance, void (*setUp)(), void (*prepare)()) {
  UseBuildArt();
  setUp();
  CreateForms();
  for (auto _ : state) {
    state.PauseTiming();
    instance->Hide();
    DestroyForms();
    ui::PictureStore::Instance().Clear();
    CreateForms();
    ui::PictureStore::Instance().Clear();
    state.ResumeTiming();
    prepare();
    instance->Show();
    PaintFrame(*instance);
  }
  instance->Hide();
}

inline void BareFormWithPictures(benchmark::State& state, int width, int height,
                                 std::initializer_list<std::pair<const char*, QRect>> pictures) {
  UseBuildArt();
  ui::Form form("Bench", width, height);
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

}  // namespace bench
