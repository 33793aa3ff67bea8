// Speed of the form layer: decoding a full-screen picture, a hover swap
// between cached pictures, and painting a full 800 x 600 screen.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>

#include <QImage>
#include <QPainter>
#include "tests/bench/bench_app.h"

#include "state/data_folder.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/jpeg_decode.h"
#include "ui/picture_store.h"

namespace {

namespace fs = std::filesystem;

// One application and a data folder of sample pictures for every benchmark.
const fs::path& BenchFolder() {
  static fs::path folder = [] {
    bench::BenchApplication();
    fs::path dir = bench::UniqueTempFolder("kv_bench_ui");
    for (const char* file : {"screen.jpg", "normal.jpg", "bright.jpg"}) {
      const bool big = std::string(file) == "screen.jpg";
      QImage image(big ? 800 : 160, big ? 600 : 44, QImage::Format_RGB32);
      QPainter p(&image);
      QLinearGradient g(0, 0, image.width(), image.height());
      g.setColorAt(0, QColor(10, 20, 60));
      g.setColorAt(1, QColor(200, 120, 40));
      p.fillRect(image.rect(), g);
      for (int i = 0; i < 400; ++i) p.fillRect((i * 37) % image.width(), (i * 91) % image.height(), 3, 3, Qt::white);
      p.end();
      image.save(QString::fromStdString((dir / file).string()), "JPG", 90);
    }
    SetDataFolder(dir);
    return dir;
  }();
  return folder;
}

void BM_DecodeJpeg800x600(benchmark::State& state) {
  const fs::path file = BenchFolder() / "screen.jpg";
  for (auto _ : state) benchmark::DoNotOptimize(ui::DecodeJpegFile(file));
}
BENCHMARK(BM_DecodeJpeg800x600)->Unit(benchmark::kMillisecond);

// The first decode of a picture whose file and output memory are cold: a
// picture of a screen not shown yet. Each repetition decodes a file of its
// own copy, with the decoder's memory freshly allocated.
void BM_DecodeJpeg800x600Cold(benchmark::State& state) {
  const fs::path source = BenchFolder() / "screen.jpg";
  const fs::path dir = bench::UniqueTempFolder("kv_bench_cold");
  int copy = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path file = dir / ("cold" + std::to_string(copy++) + ".jpg");
    fs::copy_file(source, file);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ui::DecodeJpegFile(file));
    state.PauseTiming();
    fs::remove(file);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DecodeJpeg800x600Cold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// The hover swap: one picture button changing between two cached pictures,
// including repainting it.
void BM_HoverSwapCached(benchmark::State& state) {
  BenchFolder();
  ui::Form form("Bench", 800, 600);
  ui::Image button{&form, "Interface6", 100, 100, 160, 44};
  form.Show();
  button.LoadPicture("normal.jpg");
  button.LoadPicture("bright.jpg");
  QImage target(160, 44, QImage::Format_RGB32);
  bool bright = false;
  for (auto _ : state) {
    button.LoadPicture(bright ? "normal.jpg" : "bright.jpg");
    bright = !bright;
    button.render(&target);
  }
  form.Hide();
}
BENCHMARK(BM_HoverSwapCached)->Unit(benchmark::kMicrosecond);

// A full screen: an 800 x 600 background, twelve picture buttons with
// captions and a few text labels, painted offscreen.
void BM_PaintFullScreen(benchmark::State& state) {
  BenchFolder();
  ui::Form form("Bench", 800, 600);
  ui::Image background{&form, "Interface1", 0, 0, 800, 600};
  background.LoadPicture("screen.jpg");
  std::vector<std::unique_ptr<ui::Image>> buttons;
  std::vector<std::unique_ptr<ui::Label>> labels;
  for (int i = 0; i < 12; ++i) {
    buttons.push_back(std::make_unique<ui::Image>(&form, "Button", 20 + (i % 4) * 190, 380 + (i / 4) * 60, 160, 44));
    buttons.back()->LoadPicture("normal.jpg");
    labels.push_back(std::make_unique<ui::Label>(&form, "Caption", 20 + (i % 4) * 190, 380 + (i / 4) * 60, 160, 44,
                                                 "Caption " + std::to_string(i)));
    labels.back()->SetAlignment(ui::Alignment::Center);
    labels.back()->SetLayout(ui::Layout::Center);
  }
  ui::Label text{&form,
                 "LabelText",
                 40,
                 40,
                 720,
                 300,
                 "A long description of the place, wrapped over several lines as the screens show their texts."};
  text.SetWordWrap(true);
  form.Show();
  QImage target(800, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    form.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  form.Hide();
}
BENCHMARK(BM_PaintFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
