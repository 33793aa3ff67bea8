#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <unistd.h>

#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "state/data_folder.h"
#include "ui/form.h"
#include "ui/picture_store.h"
#include "ui/screenshot.h"
#include "ui/testing/input.h"

namespace {

namespace fs = std::filesystem;

// The four backdrop pictures in four plain colours, so a seam or a gap shows
// as a pixel of another colour.
class Backdrop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    saved_ = DataFolder();
    folder_ = fs::temp_directory_path() / ("kv_backdrop_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < 4; ++i) {
      QImage picture(800, 600, QImage::Format_RGB32);
      picture.fill(colours[i]);
      picture.save(QString::fromStdString((folder_ / ("Backdrop_" + std::to_string(i + 1) + ".jpg")).string()), "JPG",
                   100);
    }
    SetDataFolder(folder_);
    ui::PictureStore::Instance().Clear();
    Reload();
    backdropForm->Show();
  }
  void TearDown() override {
    backdropForm->Hide();
    SetDataFolder(saved_);
    ui::PictureStore::Instance().Clear();
    Reload();
    ui::MainWindow().resize(1024, 768);
    fs::remove_all(folder_);
  }
  static void Reload() {
    backdropForm->TopLeftBackdrop.LoadPicture("Backdrop_1.jpg");
    backdropForm->TopRightBackdrop.LoadPicture("Backdrop_2.jpg");
    backdropForm->BottomLeftBackdrop.LoadPicture("Backdrop_3.jpg");
    backdropForm->BottomRightBackdrop.LoadPicture("Backdrop_4.jpg");
  }
  // Which of the four colours a pixel is (0 none of them).
  static int Quarter(QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (r > 200 && g < 60 && b < 60) return 1;
    if (g > 200 && r < 60 && b < 60) return 2;
    if (b > 200 && r < 60 && g < 60) return 3;
    if (r > 200 && g > 200 && b < 60) return 4;
    return 0;
  }
  fs::path saved_, folder_;
};

TEST_F(Backdrop, TheFourPicturesCoverAnyWindowWithoutSeamsAndKeepTheirShape) {
  for (const QSize size : {QSize(1000, 500), QSize(600, 900)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    ui::MainWindow().resize(size);
    ui::testing::ProcessEvents();
    ASSERT_EQ(backdropForm->ClientWidth(), size.width());
    const QImage shot = ui::GrabForm(*backdropForm).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), size);

    // Every pixel belongs to a picture, and along the middle lines the colours
    // change once, from one picture straight to its neighbour.
    const int midX = backdropForm->TopRightBackdrop.Left(), midY = backdropForm->BottomLeftBackdrop.Top();
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const int expected = (y < midY ? 1 : 3) + (x < midX ? 0 : 1);
        ASSERT_EQ(Quarter(shot.pixel(x, y)), expected) << "at " << x << ", " << y;
      }

    // Cropped to fill, not stretched: each picture keeps 4 : 3.
    for (const ui::Image* picture : {&backdropForm->TopLeftBackdrop, &backdropForm->BottomRightBackdrop}) {
      EXPECT_NEAR(picture->Width() * 3.0 / picture->Height(), 4.0, 0.02) << picture->Name();
    }
  }
}

// At start the pictures decode, and scale to the size they are painted, while
// the window is still being shown; the scaled copies wait for the first paint
// even when the decoding finished long before it.
TEST_F(Backdrop, ItsPicturesDecodeAheadAtTheWindowsComingSize) {
  backdropForm->Hide();
  auto& store = ui::PictureStore::Instance();
  store.Clear();
  Reload();
  backdropForm->DecodeBackdropsAhead(QSize(1000, 750));
  EXPECT_EQ(backdropForm->BottomRightBackdrop.Left(), 500);
  EXPECT_EQ(backdropForm->BottomRightBackdrop.Width(), 500);
  EXPECT_EQ(backdropForm->BottomRightBackdrop.Height(), 375);
  const char* names[] = {"Backdrop_1.jpg", "Backdrop_2.jpg", "Backdrop_3.jpg", "Backdrop_4.jpg"};
  for (const char* name : names) EXPECT_TRUE(store.Prefetching(name)) << name;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto decoding = [&] {
    return std::any_of(std::begin(names), std::end(names), [&](const char* name) { return store.Prefetching(name); });
  };
  while (decoding() && std::chrono::steady_clock::now() < deadline) store.Prefetch({});
  for (const char* name : names) {
    const QImage scaled = store.TakeScaled(name, QSize(500, 375));
    EXPECT_FALSE(scaled.isNull()) << name;
  }
}

TEST(MainWindow, IsBorderlessAndCoversTheScreen) {
  ui::ShowMainWindow(false);
  EXPECT_TRUE(ui::MainWindow().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(ui::MainWindow().geometry(), QGuiApplication::primaryScreen()->geometry());
  ui::MainWindow().resize(1024, 768);
}

}  // namespace
