#pragma once
// The first showing of a screen as the game opens it: every screen created
// anew from a cold picture cache, the screen filled, shown and painted once.
// Beside it, a bare form of its size painting the same pictures decoded from
// disk.

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <QImage>

#include "frontend/backdrop.h"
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

// `setUp` makes the game state once; `prepare` fills the screen, timed.
template <class Form>
void FirstShowing(benchmark::State& state, Form*& instance, void (*setUp)(), void (*prepare)()) {
  UseBuildArt();
  setUp();
  if (!Fbackground) CreateForms();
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

// A bare form painting pictures of the given names, each decoded from disk.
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
