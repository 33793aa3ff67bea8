#include "tests/bench/bench_screens.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <cstdio>

#include "state/data_folder.h"
#include "tests/bench/bench_app.h"
#include "ui/controls.h"
#include "ui/picture_store.h"

namespace bench {

std::string AssetFolder() {
  const char* assets = std::getenv("KV_ASSET_DIR");
  return assets != nullptr && *assets != '\0' ? assets : KV_BENCH_ASSET_DIR;
}

void UseBuildArt() {
  BenchApplication();
  SetDataFolder(AssetFolder());
}

BuildArtScope::BuildArtScope() : previous_(DataFolder()) {
  UseBuildArt();
  ui::PictureStore::Instance().Clear();
}

BuildArtScope::~BuildArtScope() {
  SetDataFolder(previous_);
  ui::PictureStore::Instance().Clear();
}

void PaintFrame(ui::Form& form) {
  // As the game's frames come: the form marked for painting, then the event
  // loop bringing the window's backing store up to date and flushing it.
  // (Rendering the form to an image instead would first deliver the move and
  // resize events every hidden screen's controls still wait for.)
  form.update();
  if (!DeliverEventsUntilPainted(form))
    std::fprintf(stderr, "kestrovan_bench: the form %s painted no frame\n", form.FormName().c_str());
}

void RemakeScreens(ui::Form* shown) {
  if (shown) shown->Hide();
  DestroyForms();
  ui::PictureStore::Instance().Clear();
  CreateForms();
  ui::PictureStore::Instance().Clear();
  // The folder's list, read as a game's screens are made in play.
  ui::PictureStore::Instance().ListFolder();
  // The old screens' deletion and the new ones' posted events delivered.
  DeliverWaitingEvents();
}

void ColdScreens(benchmark::State& state, ui::Form* shown) {
  state.PauseTiming();
  RemakeScreens(shown);
  state.ResumeTiming();
}

void BareFormWithPictures(benchmark::State& state, int width, int height,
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

double BareShowingLike(const ui::Form& screen) {
  // The backdrop: the largest picture the screen shows.
  const ui::Image* backdrop = nullptr;
  for (const QWidget* child : screen.findChildren<const QWidget*>()) {
    const auto* image = dynamic_cast<const ui::Image*>(child);  // the controls carry no meta-object of their own
    if (!image || image->PictureName().empty() || !image->isVisible()) continue;
    const auto area = [](const QWidget& w) { return w.width() * w.height(); };
    if (!backdrop || area(*image) > area(*backdrop)) backdrop = image;
  }
  ui::Form form("Bench", screen.width(), screen.height());
  ui::Image picture(&form, "Picture", 0, 0, screen.width(), screen.height());
  if (backdrop) picture.setGeometry(QRect(backdrop->mapTo(&screen, QPoint(0, 0)), backdrop->size()));
  picture.SetStretch(true);
  ui::PictureStore::Instance().Clear();
  const auto started = std::chrono::steady_clock::now();
  if (backdrop) picture.LoadPicture(backdrop->PictureName());
  form.Show();
  PaintFrame(form);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  form.Hide();
  return seconds;
}

void BareFormWithBackdrop(benchmark::State& state, int width, int height, const char* picture) {
  BareFormWithPictures(state, width, height, {{picture, QRect(0, 0, width, height)}});
}

}  // namespace bench
