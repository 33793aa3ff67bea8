#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "state/data_folder.h"
#include "ui/controls.h"
#include "ui/file_dialogs.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/picture_key.h"
#include "ui/picture_store.h"
#include "ui/testing/input.h"
#include "ui/testing/screen_reader.h"

namespace {

namespace fs = std::filesystem;

// A data folder of its own with a few pictures, restored afterwards.
class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DataFolder();
    folder_ = fs::temp_directory_path() / ("kv_ui_pictures_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Write("TravelScreen_ShieldBar_3.jpg", Qt::red);
    Write("normal.jpg", Qt::blue);
    Write("bright.jpg", Qt::yellow);
    QImage bmp(8, 8, QImage::Format_RGB32);
    bmp.fill(QColor(255, 0, 255));
    bmp.setPixel(4, 4, qRgb(0, 200, 0));
    bmp.save(QString::fromStdString((folder_ / "Fleet_on.BMP").string()), "BMP");
    SetDataFolder(folder_);
    ui::PictureStore::Instance().Clear();
  }
  void TearDown() override {
    SetDataFolder(saved_);
    ui::PictureStore::Instance().Clear();
    ui::PictureStore::Instance().SetBudget(std::size_t{200} * 1024 * 1024);
    ui::SetPictureLoadObserver(nullptr);
    fs::remove_all(folder_);
  }
  void Write(const std::string& name, QColor color, int w = 40, int h = 30) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(QString::fromStdString((folder_ / name).string()), "JPG", 95));
  }
  // A sprite as the art stores it: a figure of one colour on the art's flat
  // dark background, with an optional dark window inside it.
  void WriteSprite(const std::string& name, QRect figure, QRgb color, QRect window = {}) {
    QImage sprite(40, 30, QImage::Format_RGB32);
    sprite.fill(QColor(2, 3, 8));
    for (const auto& [area, rgb] : {std::pair{figure, color}, std::pair{window, qRgb(2, 3, 8)}})
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) sprite.setPixel(x, y, rgb);
    ASSERT_TRUE(sprite.save(QString::fromStdString((folder_ / name).string()), "JPG", 90));
  }
  fs::path saved_, folder_;
};

TEST_F(Pictures, AreFoundWhateverTheLetterCase) {
  ui::Form form("Pictures", 100, 100);
  ui::Image bar{&form, "Bar", 0, 0, 40, 30};
  bar.LoadPicture("Travelscreen_ShieldBar_3.JPG");
  ASSERT_TRUE(bar.HasPicture());
  EXPECT_FALSE(bar.PictureMissing());
  const QColor c = bar.Picture().pixelColor(20, 15);
  EXPECT_GT(c.red(), 200);
  EXPECT_LT(c.blue(), 60);
  bar.LoadPicture("fleet_ON.bmp");
  EXPECT_TRUE(bar.HasPicture());
}

TEST_F(Pictures, AListReadAheadFindsOnlyTheFilesOfTheFolderAsItStands) {
  auto& store = ui::PictureStore::Instance();
  store.ListFolderAhead();
  EXPECT_EQ(store.Find("NORMAL.jpg"), folder_ / "normal.jpg");
  // The folder's time moves on by whole seconds: its clock ticks more coarsely
  // than a test writes.
  const auto listed = fs::last_write_time(folder_);
  Write("Added.jpg", Qt::green);
  fs::last_write_time(folder_, listed + std::chrono::seconds(2));
  store.ListFolderAhead();
  EXPECT_EQ(store.Find("ADDED.JPG"), folder_ / "Added.jpg") << "the folder changed since the list was read";
  fs::remove(folder_ / "normal.jpg");
  fs::last_write_time(folder_, listed + std::chrono::seconds(2));
  EXPECT_EQ(store.Find("NORMAL.jpg"), fs::path()) << "a file gone within the same tick of the folder's time";
}

TEST_F(Pictures, AMissingPictureShowsAPlaceholderAndIsNamedOnce) {
  ui::Form form("Pictures", 100, 100);
  ui::Image image{&form, "Image1", 0, 0, 40, 30};
  ::testing::internal::CaptureStderr();
  image.LoadPicture("NoSuchPicture.jpg");
  image.LoadPicture("nosuchpicture.jpg");
  image.LoadPicture("../normal.jpg");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(image.PictureMissing());
  EXPECT_FALSE(image.HasPicture());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("NoSuchPicture.jpg"), std::string::npos);
  EXPECT_NE(err.find("not a plain file name"), std::string::npos);
  // The placeholder is drawn, not an empty see-through area.
  form.Show();
  const QImage shot = image.grab().toImage();
  EXPECT_NE(shot.pixelColor(1, 15), QColor(Qt::black));
  form.Hide();
}

TEST_F(Pictures, OfAFormNotOnScreenAreDecodedAtTheirFirstPaint) {
  auto& store = ui::PictureStore::Instance();
  ui::Form form("Pictures", 100, 100);
  ui::Image image{&form, "Image1", 0, 0, 40, 30};
  ui::Image damaged{&form, "Image2", 50, 0, 40, 30};
  std::ofstream(folder_ / "damaged.jpg") << "not a picture";
  image.LoadPicture("normal.jpg");
  damaged.LoadPicture("damaged.jpg");
  EXPECT_TRUE(image.PictureDecodePending());
  EXPECT_TRUE(image.HasPicture());
  EXPECT_FALSE(damaged.PictureMissing()) << "the file is there; only decoding shows the damage";
  EXPECT_EQ(store.CachedCount(), 0u);

  form.Show();
  ::testing::internal::CaptureStderr();
  const QImage shot = form.grab().toImage();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(image.PictureDecodePending());
  EXPECT_EQ(store.CachedCount(), 1u);
  EXPECT_GT(shot.pixelColor(20, 15).blue(), 200);
  EXPECT_TRUE(damaged.PictureMissing());
  EXPECT_NE(err.find("damaged.jpg"), std::string::npos);
  EXPECT_NE(shot.pixelColor(51, 15), QColor(Qt::black)) << "a damaged picture paints the placeholder";

  // On screen, a picture is decoded when it is loaded; a cached one is shared.
  image.LoadPicture("bright.jpg");
  EXPECT_FALSE(image.PictureDecodePending());
  EXPECT_EQ(store.CachedCount(), 2u);
  form.Hide();
  image.LoadPicture("normal.jpg");
  EXPECT_FALSE(image.PictureDecodePending());
}

// The pictures of a screen being shown decode on worker threads until its
// paint; a stretched one comes scaled to its control as well.
TEST_F(Pictures, OfAScreenBeingShownAreDecodedAheadAtTheSizeTheyArePainted) {
  Write("gradient.jpg", Qt::green, 64, 48);
  auto& store = ui::PictureStore::Instance();
  ui::Form form("Pictures", 200, 200);
  ui::Image stretched{&form, "Stretched", 0, 0, 96, 72};
  ui::Image plain{&form, "Plain", 100, 0, 40, 30};
  ui::Image hidden{&form, "Hidden", 100, 100, 40, 30};
  ui::Image resized{&form, "Resized", 0, 100, 32, 24};
  stretched.SetStretch(true);
  resized.SetStretch(true);
  stretched.LoadPicture("gradient.jpg");
  plain.LoadPicture("normal.jpg");
  hidden.LoadPicture("bright.jpg");
  hidden.SetVisible(false);
  resized.LoadPicture("TravelScreen_ShieldBar_3.jpg");

  form.Show();
  EXPECT_TRUE(store.Prefetching("gradient.jpg"));
  EXPECT_TRUE(store.Prefetching("normal.jpg"));
  EXPECT_FALSE(store.Prefetching("bright.jpg")) << "a hidden image is not painted, so not fetched";
  resized.SetBounds(0, 100, 48, 36);  // after the prefetch asked for 32 x 24
  const QImage shot = form.grab().toImage();
  EXPECT_FALSE(store.Prefetching("gradient.jpg"));
  EXPECT_EQ(store.CachedCount(), 3u);

  // What is painted is what scaling on the spot paints, at the size shown.
  const auto expectPainted = [&](const ui::Image& image, const std::string& name) {
    const QImage want =
        store.Get(name).scaled(image.Width(), image.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(shot.copy(image.Left(), image.Top(), image.Width(), image.Height()).convertToFormat(want.format()), want)
        << name;
  };
  expectPainted(stretched, "gradient.jpg");
  expectPainted(resized, "TravelScreen_ShieldBar_3.jpg");
  EXPECT_GT(shot.pixelColor(120, 15).blue(), 200);
  form.Hide();
}

// A picture stretched for good (the backdrop) keeps its painted copy alone:
// the original leaves the store, and comes back only when the size changes.
TEST_F(Pictures, AStretchedPictureKeepingItsCopyAloneLetsItsOriginalGo) {
  Write("backdrop.jpg", Qt::green, 64, 48);
  Write("same.jpg", Qt::blue, 64, 48);
  auto& store = ui::PictureStore::Instance();
  ui::Form form("Pictures", 200, 200);
  ui::Image backdrop{&form, "Backdrop", 0, 0, 96, 72};
  ui::Image same{&form, "Same", 0, 100, 64, 48};
  for (ui::Image* image : {&backdrop, &same}) {
    image->SetStretch(true);
    image->SetKeepsOriginal(false);
  }
  backdrop.LoadPicture("backdrop.jpg");
  same.LoadPicture("same.jpg");
  form.Show();
  const auto painted = [&](const ui::Image& image) {
    return form.grab().toImage().copy(image.Left(), image.Top(), image.Width(), image.Height());
  };
  const auto expectGreenAt = [&](const ui::Image& image, const char* when) {
    const QImage shot = painted(image);
    ASSERT_EQ(shot.size(), QSize(image.Width(), image.Height())) << when;
    EXPECT_GT(shot.pixelColor(shot.width() - 2, shot.height() - 2).green(), 150) << when;
    EXPECT_LT(shot.pixelColor(shot.width() - 2, shot.height() - 2).red(), 60) << when;
  };
  expectGreenAt(backdrop, "first paint");
  EXPECT_TRUE(store.Cached("backdrop.jpg").isNull()) << "the decoded original is still held";
  EXPECT_TRUE(backdrop.HasPicture());
  backdrop.update();
  expectGreenAt(backdrop, "repaint");
  EXPECT_TRUE(store.Cached("backdrop.jpg").isNull()) << "a repaint decoded the original again";

  // A new size is painted from the original decoded again, which goes again.
  backdrop.SetBounds(0, 0, 120, 90);
  expectGreenAt(backdrop, "after a resize");
  EXPECT_TRUE(store.Cached("backdrop.jpg").isNull());
  // Asked for, the original is there.
  EXPECT_EQ(backdrop.Picture().size(), QSize(64, 48));

  // At its own size there is no copy, so the picture stays in the store.
  EXPECT_FALSE(store.Cached("same.jpg").isNull());
  form.Hide();
}

// A stretched picture overflowing its parent (the backdrop on a window of
// another shape) keeps only what shows, and paints as the whole one would,
// also once moved or resized; kept compact, in three bytes a pixel.
TEST_F(Pictures, APictureCroppedToItsParentPaintsAsTheWholeOneWould) {
  QImage gradient(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < gradient.height(); ++y)
    for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x * 4, y * 5, 128));
  ASSERT_TRUE(gradient.save(QString::fromStdString((folder_ / "gradient.bmp").string()), "BMP"));
  for (const bool compact : {false, true}) {
    SCOPED_TRACE(compact ? "compact" : "four bytes a pixel");
    ui::PictureStore::Instance().Clear();
    ui::Form form("Pictures", 200, 150);
    ui::Image cropped{&form, "Cropped", -40, -30, 256, 192};
    cropped.SetStretch(true);
    cropped.SetKeepsOriginal(false);
    cropped.SetCropsToParent(true);
    cropped.SetCompactCopy(compact);
    cropped.LoadPicture("gradient.bmp");
    form.Show();
    const auto expectWholeOnePainted = [&](const char* when) {
      // The first paint makes the copy, cropped once the event loop is back.
      form.grab();
      QCoreApplication::processEvents();
      const QImage whole =
          ui::PictureStore::Instance()
              .Get("gradient.bmp")
              .scaled(cropped.Width(), cropped.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const QImage shot = form.grab().toImage().convertToFormat(whole.format());
      const QRect shown =
          QRect(cropped.Left(), cropped.Top(), cropped.Width(), cropped.Height()) & QRect(0, 0, 200, 150);
      ASSERT_FALSE(shown.isEmpty());
      EXPECT_EQ(shot.copy(shown), whole.copy(shown.translated(-cropped.Left(), -cropped.Top()))) << when;
      const qsizetype pixels = qsizetype(shown.width()) * shown.height();
      EXPECT_EQ(cropped.PaintedCopyBytes(), (compact ? 3 : 4) * pixels) << when << ": only what shows is kept";
    };
    expectWholeOnePainted("first paint");
    cropped.SetBounds(-10, -60, 256, 192);
    expectWholeOnePainted("moved");
    cropped.SetBounds(-20, -20, 300, 220);
    expectWholeOnePainted("moved and resized");
    form.Hide();
  }
}

// A picture lying under opaque controls is painted round them, part by part:
// each part shows the picture's own pixels there, as one whole paint would.
TEST_F(Pictures, APictureUnderOpaqueControlsShowsRoundThemWhatTheWholeOneWould) {
  QImage gradient(120, 90, QImage::Format_RGB32);
  for (int y = 0; y < gradient.height(); ++y)
    for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x * 2, y * 2, 128));
  ASSERT_TRUE(gradient.save(QString::fromStdString((folder_ / "gradient.bmp").string()), "BMP"));
  struct Case {
    const char* name;
    QRect bounds;  // of the picture's control
    bool center;
  };
  for (const Case& c : {Case{"at its corner", QRect(10, 10, 120, 90), false},
                        Case{"centred in a larger control", QRect(0, 0, 160, 130), true}}) {
    SCOPED_TRACE(c.name);
    ui::Form form("Pictures", 160, 130);
    form.SetColor(ui::Rgb(0, 0, 0));
    ui::Image back{&form, "Back", c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height()};
    back.SetCenter(c.center);
    back.LoadPicture("gradient.bmp");
    // Two opaque pictures over it leave it a ring with a bar between them.
    ui::Image left{&form, "Left", 40, 40, 30, 30};
    left.LoadPicture("normal.jpg");
    ui::Image right{&form, "Right", 90, 45, 30, 40};
    right.LoadPicture("TravelScreen_ShieldBar_3.jpg");
    for (ui::Image* over : {&left, &right}) over->SetStretch(true);
    form.Show();
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = c.bounds.topLeft() +
                      (c.center ? QPoint((c.bounds.width() - 120) / 2, (c.bounds.height() - 90) / 2) : QPoint(0, 0));
    const QRect picture(at, gradient.size());
    int checked = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QPoint p(x, y);
        if (left.geometry().contains(p) || right.geometry().contains(p)) continue;
        const QRgb want = picture.contains(p) ? gradient.pixel(p - at) : qRgb(0, 0, 0);
        if (shot.pixel(p) != want) {
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << shot.pixel(p) << ", not " << want;
          return;
        }
        ++checked;
      }
    EXPECT_GT(checked, 0);
    EXPECT_GT(qBlue(shot.pixel(55, 55)), 200) << "the opaque pictures show over it";
    EXPECT_GT(qRed(shot.pixel(105, 65)), 200);
    form.Hide();
  }
}

TEST_F(Pictures, APrefetchSkipsMissingFilesAndSurvivesTheDecodingStopping) {
  auto& store = ui::PictureStore::Instance();
  std::ofstream(folder_ / "damaged.jpg") << "not a picture";
  const std::vector<ui::PictureStore::Request> requests = {
      {"normal.jpg", {}}, {"bright.jpg", {}}, {"NoSuchPicture.jpg", {}}, {"../normal.jpg", {}}, {"damaged.jpg", {}}};
  store.Prefetch(requests);
  EXPECT_FALSE(store.Prefetching("NoSuchPicture.jpg"));
  EXPECT_FALSE(store.Prefetching("../normal.jpg"));
  store.StopDecoding();  // what the workers had not started is dropped
  ::testing::internal::CaptureStderr();
  EXPECT_GT(store.Get("normal.jpg").pixelColor(20, 15).blue(), 200);
  EXPECT_GT(store.Get("bright.jpg").pixelColor(20, 15).red(), 200);
  EXPECT_TRUE(store.Get("damaged.jpg").isNull());
  EXPECT_TRUE(store.Get("NoSuchPicture.jpg").isNull());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("damaged.jpg\" cannot be decoded"), std::string::npos) << err;
  EXPECT_NE(err.find("NoSuchPicture.jpg\" not found"), std::string::npos) << err;

  // Prefetched pictures nobody painted join the cache at the next prefetch.
  Write("late.jpg", Qt::cyan);
  const std::vector<ui::PictureStore::Request> late = {{"late.jpg", {}}};
  store.Prefetch(late);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (store.Prefetching("late.jpg") && std::chrono::steady_clock::now() < deadline) store.Prefetch({});
  EXPECT_FALSE(store.Prefetching("late.jpg"));
  EXPECT_GT(store.Cached("late.jpg").pixelColor(20, 15).green(), 200);
}

TEST_F(Pictures, AreDecodedOnceAndTheOldestGoPastTheBudget) {
  auto& store = ui::PictureStore::Instance();
  QImage first = store.Get("normal.jpg");
  EXPECT_EQ(store.CachedCount(), 1u);
  // A cached picture is served even when its file is gone.
  fs::remove(folder_ / "normal.jpg");
  EXPECT_FALSE(store.Get("NORMAL.jpg").isNull());
  // The budget is of the pictures nothing else holds: less than one picture.
  store.SetBudget(static_cast<std::size_t>(first.sizeInBytes()) - 10);
  first = QImage();
  const QImage second = store.Get("bright.jpg");
  EXPECT_EQ(store.CachedCount(), 1u);
  EXPECT_TRUE(store.Get("normal.jpg").isNull());  // evicted, and the file is gone
}

TEST_F(Pictures, TransparentBitmapsLoseTheirBottomLeftColour) {
  ui::Form form("Pictures", 100, 100, {.color = ui::Rgb(10, 20, 30)});
  ui::Image symbol{&form, "Symbol", 0, 0, 8, 8};
  symbol.SetTransparent(true);
  symbol.LoadPicture("Fleet_on.bmp");
  form.Show();
  const QImage shot = form.grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(10, 20, 30));
  EXPECT_EQ(shot.pixelColor(4, 4), QColor(0, 200, 0));
  form.Hide();
}

// A sprite as the art stores it: a figure on one flat colour, saved as a
// JPEG, whose noise the key absorbs; a dark window inside the figure's
// lighter hull is not background.
TEST_F(Pictures, TransparentJpegsLoseTheirBackgroundDespiteTheNoiseButKeepTheirDarkInside) {
  WriteSprite("sprite.jpg", QRect(10, 8, 20, 14), qRgb(200, 60, 40), QRect(18, 13, 4, 4));

  ui::Form form("Pictures", 100, 100, {.color = ui::Rgb(40, 120, 200)});
  ui::Image ship{&form, "Ship", 0, 0, 40, 30};
  ship.SetTransparent(true);
  ship.LoadPicture("sprite.jpg");
  form.Show();
  const QImage shot = form.grab().toImage();
  for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29), QPoint(5, 15)})
    EXPECT_EQ(shot.pixelColor(corner), QColor(40, 120, 200)) << corner.x() << "," << corner.y();
  EXPECT_GT(shot.pixelColor(12, 10).red(), 150);
  EXPECT_LT(shot.pixelColor(20, 15).blue(), 60) << "the dark window inside the hull stays";

  // Keyed once: a second image of the picture, and every hover swap back to
  // it, take the keyed picture the store keeps.
  auto& store = ui::PictureStore::Instance();
  EXPECT_EQ(store.Keyed("sprite.jpg").cacheKey(), store.Keyed("SPRITE.jpg").cacheKey());
  EXPECT_EQ(store.CachedCount(), 1u) << "the keyed form alone: the picture itself is not held beside it";

  // Swapped out and back, as a hover does, it paints from its keyed form:
  // nothing is decoded (the file could be gone).
  ship.LoadPicture("normal.jpg");
  fs::remove(folder_ / "sprite.jpg");
  ship.LoadPicture("sprite.jpg");
  EXPECT_FALSE(ship.PictureMissing());
  const QImage again = form.grab().toImage();
  EXPECT_EQ(again.pixelColor(0, 0), QColor(40, 120, 200));
  EXPECT_GT(again.pixelColor(12, 10).red(), 150);
  form.Hide();
}

// A ship's picture swapped in from a hidden image of the screen as it fires
// or is hit: once keyed, it paints from its keyed copy, decoding nothing.
TEST_F(Pictures, APictureHandedOverFromAHiddenImagePaintsFromItsKeyedCopy) {
  WriteSprite("firing.jpg", QRect(10, 8, 20, 14), qRgb(200, 60, 40));
  ui::Form form("Pictures", 100, 100, {.color = ui::Rgb(40, 120, 200)});
  ui::Image shown{&form, "Primary", 0, 0, 40, 30}, firing{&form, "Firing", 0, 0, 40, 30};
  for (ui::Image* image : {&shown, &firing}) image->SetTransparent(true);
  firing.Hide();
  firing.LoadPicture("firing.jpg");
  form.Show();
  shown.AssignPicture(firing);
  EXPECT_GT(form.grab().toImage().pixelColor(15, 15).red(), 150);

  shown.LoadPicture("normal.jpg");  // back to its resting picture
  fs::remove(folder_ / "firing.jpg");
  shown.AssignPicture(firing);
  const QImage shot = form.grab().toImage();
  EXPECT_FALSE(shown.PictureMissing()) << "nothing decoded: the file could be gone";
  EXPECT_GT(shot.pixelColor(15, 15).red(), 150);
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(40, 120, 200));
  form.Hide();
}

// A picture button's plate on a screen being shown: keyed beside its decoding
// on a worker, so that its paint keys nothing on the program's own thread.
TEST_F(Pictures, ATransparentPictureOfAScreenBeingShownComesKeyedFromItsPrefetch) {
  WriteSprite("plate.jpg", QRect(6, 6, 28, 18), qRgb(60, 200, 40));
  auto& store = ui::PictureStore::Instance();
  ui::Form form("Pictures", 100, 100, {.color = ui::Rgb(40, 120, 200)});
  ui::Image button{&form, "Button", 0, 0, 40, 30};
  button.SetTransparent(true);
  button.LoadPicture("plate.jpg");

  form.Show();
  ASSERT_TRUE(store.Prefetching("plate.jpg"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (store.Prefetching("plate.jpg") && std::chrono::steady_clock::now() < deadline) store.Prefetch({});
  EXPECT_EQ(store.CachedCount(), 2u) << "the picture and its keyed form, both made ahead";
  EXPECT_EQ(store.Keyed("plate.jpg"), ui::KeyedOut(store.Get("plate.jpg"), ui::KeyTolerance("plate.jpg")));

  const QImage shot = form.grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(40, 120, 200));
  EXPECT_GT(shot.pixelColor(20, 15).green(), 150);
  form.Hide();
}

std::vector<std::string> loads;
void RecordLoad(const ui::Image& image, std::string_view name) {
  loads.push_back(image.Name() + ":" + std::string(name));
}

TEST_F(Pictures, APictureButtonSwapsNormalBackBeforeHighlightingTheNext) {
  ui::Form form("Buttons", 200, 100);
  ui::Image background{&form, "Background", 0, 0, 200, 100};
  ui::Image first{&form, "First", 10, 10, 40, 30};
  ui::Image second{&form, "Second", 60, 10, 40, 30};
  ui::Label caption{&form, "Caption", 60, 10, 40, 30, "No"};
  std::int32_t hover = 0;
  ui::PictureButtons buttons(&hover);
  buttons.Add(first, "normal.jpg", "bright.jpg");
  buttons.Add(second, "normal.jpg", "bright.jpg", &caption);
  buttons.RestoreOver(background);
  EXPECT_EQ(second.AccessibleText(), "No");
  loads.clear();
  ui::SetPictureLoadObserver(&RecordLoad);
  ui::testing::MoveMouse(first);
  ui::testing::MoveMouse(first);  // already highlighted: nothing loads
  ui::testing::MoveMouse(caption);
  EXPECT_EQ(hover, 2);
  ui::testing::MoveMouse(background);
  EXPECT_EQ(hover, 0);
  EXPECT_EQ(loads, (std::vector<std::string>{"First:bright.jpg", "First:normal.jpg", "Second:bright.jpg",
                                             "Second:normal.jpg"}));
}

// A label of the compatibility mode stands in for its picture: while it
// shows, the picture's own caption (drawn in the picture) does not show
// through the text, only the picture's edge does, and a screen reader finds
// one button named by the label; hidden, it leaves the picture its own name,
// whatever text the label kept.
TEST_F(Pictures, ALabelStandingInForAPictureCoversItAndNamesIt) {
  ui::Form form("Stand-in", 100, 60);
  ui::Image plate{&form, "Plate", 10, 10, 60, 40};
  ui::Label label{&form, "Label", 10, 10, 60, 40, "Travel to this location"};
  plate.SetStretch(true);
  plate.LoadPicture("bright.jpg");
  plate.SetAccessibleText("Travel");
  plate.OnClick = [] {};
  label.SetColor(ui::Rgb(24, 24, 48));
  label.OnClick = [] {};
  ui::StandIn(label, plate);
  form.Show();
  const QImage shot = form.grab().toImage();
  for (const QPoint inside : {QPoint(40, 40), QPoint(14, 46), QPoint(66, 46)})
    EXPECT_LT(shot.pixelColor(inside).red(), 100) << inside.x() << "," << inside.y() << " shows the picture";
  EXPECT_GT(shot.pixelColor(10, 30).red(), 200) << "the picture's edge stays in sight";
  EXPECT_EQ(ui::testing::CountAccessible(&form, "Travel to this location"), 1);
  EXPECT_EQ(ui::testing::FindAccessible(&form, "Travel"), nullptr);
  EXPECT_EQ(ui::testing::FindAccessible(&form, "Travel to this location")->object(), &plate);

  label.Hide();
  EXPECT_EQ(ui::testing::CountAccessible(&form, "Travel to this location"), 0);
  ASSERT_NE(ui::testing::FindAccessible(&form, "Travel", QAccessible::Button), nullptr);
  EXPECT_EQ(ui::testing::FindAccessible(&form, "Travel")->object(), &plate);
  // A label shown over a hidden picture reads on its own.
  label.Show();
  plate.Hide();
  ASSERT_NE(ui::testing::FindAccessible(&form, "Travel to this location", QAccessible::Button), nullptr);
  EXPECT_EQ(ui::testing::FindAccessible(&form, "Travel to this location")->object(), &label);
  form.Hide();
}

// The faction pictures of a creation screen: one is chosen and rests on its
// selected picture, whatever the pointer does; the screen's own pointer and
// click handlers, set before or after, keep running.
TEST_F(Pictures, APictureButtonKeepsItsSelectedPictureAndTheScreensOwnHandlers) {
  Write("chosen.jpg", Qt::green);
  ui::Form form("Factions", 200, 100);
  ui::Image background{&form, "Background", 0, 0, 200, 100};
  ui::Image first{&form, "First", 10, 10, 40, 30};
  ui::Image second{&form, "Second", 60, 10, 40, 30};
  ui::Label caption{&form, "Caption", 60, 10, 40, 30, "Second"};
  int ownMovesBefore = 0, ownMovesAfter = 0, ownBackground = 0;
  std::vector<std::string> clicks;
  first.OnMouseMove = [&](int, int) { ++ownMovesBefore; };
  second.OnClick = [&] { clicks.push_back("own"); };
  std::uint8_t hover = 0;
  ui::PictureButtons buttons(&hover);
  buttons.Add(first, "normal.jpg", "bright.jpg");
  buttons.Add(second, "normal.jpg", "bright.jpg", &caption);
  buttons.RestoreOver(background);
  background.OnMouseMove = [&](int, int) { ++ownBackground; };
  second.OnMouseMove = [&](int, int) { ++ownMovesAfter; };
  buttons.SetClick(2, [&] { clicks.push_back("bound"); });
  buttons.SetSelectedPicture(1, "chosen.jpg");

  buttons.Select(1);
  EXPECT_EQ(first.PictureName(), "chosen.jpg");
  ui::testing::MoveMouse(first);
  EXPECT_EQ(hover, 1);
  EXPECT_EQ(first.PictureName(), "chosen.jpg");  // hovering leaves the choice alone
  ui::testing::MoveMouse(second);
  EXPECT_EQ(first.PictureName(), "chosen.jpg");
  EXPECT_EQ(second.PictureName(), "bright.jpg");
  ui::testing::MoveMouse(background);
  EXPECT_EQ(hover, 0);
  EXPECT_EQ(second.PictureName(), "normal.jpg");
  EXPECT_EQ(first.PictureName(), "chosen.jpg");
  EXPECT_EQ(ownMovesBefore, 1);
  EXPECT_EQ(ownMovesAfter, 1);
  EXPECT_EQ(ownBackground, 1);

  // Choosing the other one: the first rests on its normal picture again; a
  // button without a selected picture shows its highlighted one.
  buttons.Select(2);
  EXPECT_EQ(buttons.Selected(), 2);
  EXPECT_EQ(first.PictureName(), "normal.jpg");
  EXPECT_EQ(second.PictureName(), "bright.jpg");

  // The picture and its caption both click; the screen's own click first.
  ui::testing::Click(caption);
  ui::testing::Click(second);
  EXPECT_EQ(clicks, (std::vector<std::string>{"bound", "own", "bound"}));
}

// A button whose pictures follow the game's state (the mission icon while a
// mission runs) shows the new pair at once, highlighted or not.
TEST_F(Pictures, APictureButtonShowsNewStatePicturesAtOnce) {
  Write("active.jpg", Qt::green);
  Write("active_bright.jpg", Qt::white);
  ui::Form form("State", 200, 100);
  ui::Image icon{&form, "Icon", 10, 10, 40, 30};
  std::int32_t hover = 0;
  ui::PictureButtons buttons(&hover);
  buttons.Add(icon, "normal.jpg", "bright.jpg");
  buttons.SetPictures(1, "active.jpg", "active_bright.jpg");
  EXPECT_EQ(icon.PictureName(), "active.jpg");
  buttons.Hover(1);
  buttons.SetPictures(1, "normal.jpg", "bright.jpg");
  EXPECT_EQ(icon.PictureName(), "bright.jpg");
  buttons.Restore();
  EXPECT_EQ(icon.PictureName(), "normal.jpg");
}

// A window that opens over a lit button takes the pointer from it without a
// move over the screen: the button goes out at once and is not found lit when
// the window closes. The pointer going on to the button's own caption, or to
// the next button, leaves that one lit.
TEST_F(Pictures, AButtonAWindowOpenedOverGoesOutAtOnce) {
  ui::Form screen("Screen", 200, 100);
  ui::Image trade{&screen, "Interface14", 10, 10, 40, 30};
  ui::Label caption{&screen, "Label14", 10, 10, 40, 30, "Trade"};
  ui::Image galaxy{&screen, "Interface10", 60, 10, 40, 30};
  ui::Form window("TradeWindow", 200, 100);
  std::int32_t hover = 0;
  ui::PictureButtons buttons(&hover);
  buttons.Add(trade, "normal.jpg", "bright.jpg", &caption);
  buttons.Add(galaxy, "normal.jpg", "bright.jpg");
  buttons.SetClick(1, [&] { window.Show(); });
  screen.Show();
  const auto leave = [](ui::ControlEvents& control) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&control.Widget(), &event);
  };

  ui::testing::MoveMouse(caption);
  ui::testing::Click(caption);
  ASSERT_TRUE(window.Visible());
  leave(caption);  // the pointer is on the window now
  ui::testing::ProcessEvents();
  EXPECT_EQ(trade.PictureName(), "normal.jpg");
  window.Hide();
  EXPECT_EQ(trade.PictureName(), "normal.jpg");
  EXPECT_EQ(hover, 0);

  // From the picture on to its caption: still lit.
  ui::testing::MoveMouse(trade);
  leave(trade);
  caption.Widget().setAttribute(Qt::WA_UnderMouse, true);
  ui::testing::ProcessEvents();
  caption.Widget().setAttribute(Qt::WA_UnderMouse, false);
  EXPECT_EQ(trade.PictureName(), "bright.jpg");
  // On to the next button before the leave is seen: that one stays lit.
  leave(caption);
  ui::testing::MoveMouse(galaxy);
  ui::testing::ProcessEvents();
  EXPECT_EQ(hover, 2);
  EXPECT_EQ(galaxy.PictureName(), "bright.jpg");
  EXPECT_EQ(trade.PictureName(), "normal.jpg");
  screen.Hide();
}

// A ring round a map picture is drawn once and copied at its paints: each
// change of colour, opening or size shows at the next paint, and what lies
// beneath shows round the ring.
TEST(Shapes, ARingShowsEachChangeAndWhatLiesBeneathIt) {
  ui::Form form("Shapes", 80, 80);
  form.SetColor(ui::Rgb(0, 160, 0));
  ui::Shape ring{&form, "Ring", 0, 0, 60, 60, ui::ShapeKind::Circle};
  ring.SetBrushClear(true);
  ring.SetPen(ui::Rgb(255, 0, 0), 2);
  ring.SetInset(9);
  ring.SetArc(-35, 250);  // open below
  // The strongest pixel of a colour channel within an area of the form.
  const auto strongest = [&form](QRect area, int (QColor::*channel)() const) {
    const QImage shot = form.grab().toImage();
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) most = std::max(most, (shot.pixelColor(x, y).*channel)());
    return most;
  };
  const QRect top(28, 8, 5, 4), bottom(28, 48, 5, 4), middle(25, 25, 10, 10);
  EXPECT_GT(strongest(top, &QColor::red), 200);
  EXPECT_LT(strongest(bottom, &QColor::red), 40);
  EXPECT_LT(strongest(middle, &QColor::red), 10);
  EXPECT_GT(strongest(middle, &QColor::green), 150);  // the form shows through

  ring.SetPen(ui::Rgb(0, 0, 255), 2);
  EXPECT_GT(strongest(top, &QColor::blue), 200);
  EXPECT_LT(strongest(top, &QColor::red), 40);
  ring.SetArc(0, 0);  // whole
  EXPECT_GT(strongest(bottom, &QColor::blue), 200);
  ring.SetBounds(0, 0, 40, 40);
  EXPECT_GT(strongest(QRect(18, 8, 5, 4), &QColor::blue), 200);
  EXPECT_GT(strongest(QRect(18, 28, 5, 4), &QColor::blue), 200);
  EXPECT_LT(strongest(bottom, &QColor::blue), 10);
}

TEST(Labels, ShowPlainTextWithDoubledAmpersandsAsOne) {
  ui::Form form("Labels", 100, 100);
  ui::Label label{&form, "Label8", 0, 0, 100, 20, "Visit your wife && children"};
  EXPECT_EQ(label.Text(), "Visit your wife & children");
  EXPECT_EQ(label.accessibleName().toStdString(), "Visit your wife & children");
  label.SetCaption("<b>R&&R</b> &Go");
  EXPECT_EQ(label.Text(), "<b>R&R</b> Go");  // markup is shown as typed, never read
  label.SetCaption("");
  EXPECT_EQ(label.Text(), "");
}

// A table row paints each cell as a label of that column, at the same place,
// would; it is read as one item of its cells that are not blank.
TEST(Tables, ARowPaintsItsCellsAsLabelsOfTheirColumnsWould) {
  const ui::Font font{"Arial", 8, 0, false, false, false, ui::colors::Yellow};
  const std::vector<ui::TableRow::Cell> cells{
      {0, 90, ui::Alignment::Center}, {100, 60, ui::Alignment::Right}, {170, 40, ui::Alignment::Left}};
  const std::string texts[] = {"Medicals && Co", "$ 1,250", "7"};
  ui::Form byRow("Rows", 220, 15, {.color = ui::colors::Black});
  ui::TableRow row{&byRow, "GoodLabel1", 0, 0, 220, 15, cells};
  row.SetFont(font);
  ui::Form byLabels("Rows", 220, 15, {.color = ui::colors::Black});
  std::vector<std::unique_ptr<ui::Label>> labels;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    row.SetText(static_cast<int>(i), texts[i]);
    labels.push_back(std::make_unique<ui::Label>(&byLabels, "Cell", cells[i].left, 0, cells[i].width, 15, texts[i]));
    labels.back()->SetFont(font);
    labels.back()->SetAlignment(cells[i].alignment);
    labels.back()->SetLayout(ui::Layout::Center);
    labels.back()->SetShowAccelChar(false);
  }
  const QImage shot = byRow.grab().toImage();
  EXPECT_EQ(shot, byLabels.grab().toImage());
  int ink = 0;
  for (int x = 0; x < shot.width(); ++x) ink += shot.pixelColor(x, 7).red() > 128;
  EXPECT_GT(ink, 10) << "the texts are painted";

  EXPECT_EQ(row.Reading(), "Medicals && Co, $ 1,250, 7");
  row.SetText(1, " ");
  row.SetText(2, "");
  EXPECT_EQ(row.Reading(), "Medicals && Co") << "blank cells are not read";
  EXPECT_EQ(row.Text(1), " ");
  EXPECT_THROW(row.Text(3), std::out_of_range);
  EXPECT_THROW(row.SetText(-1, "x"), std::out_of_range);
}

// A line too long for its label ends at a whole word; the label keeps the
// whole text for the screen reader.
TEST(Labels, ShortenALongLineAtAWord) {
  const QFontMetrics metrics(ui::ToQFont(ui::Font{"Arial", 8, 11}));
  const std::string line = "2451.304 - New Italy : Invasion repelled by the Federation";
  const int whole = metrics.horizontalAdvance(QString::fromStdString(line));
  const int upToInvasion = metrics.horizontalAdvance(QStringLiteral("2451.304 - New Italy : Invasion\u2026"));
  struct Case {
    int width;
    std::string shown;
  } cases[] = {{whole, line},
               {upToInvasion, "2451.304 - New Italy : Invasion\u2026"},
               {upToInvasion - 1, "2451.304 - New Italy\u2026"}};  // the separator goes with the cut
  for (const Case& c : cases) EXPECT_EQ(ui::ShortenedAtWord(line, metrics, c.width), c.shown) << c.width;
  // A first word longer than the label can only be cut inside.
  const QString cut = QString::fromStdString(ui::ShortenedAtWord("Antimatter", metrics, 30));
  EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(cut), 30);

  ui::Form form("Labels", 300, 100);
  ui::Label label{&form, "NewsLabel1", 0, 0, upToInvasion, 12, line};
  label.SetFont(ui::Font{"Arial", 8, 11});
  EXPECT_EQ(label.PaintedText(), line) << "only a label that shortens shortens";
  label.SetWordEllipsis(true);
  EXPECT_EQ(label.PaintedText(), "2451.304 - New Italy : Invasion\u2026");
  EXPECT_EQ(label.Text(), line);
  label.SetWidth(whole);
  EXPECT_EQ(label.PaintedText(), line);
}

TEST(Drag, StartsPastTheThresholdAndDropsOnAnAcceptingControl) {
  ui::Form form("Bar", 300, 100);
  ui::Image source{&form, "AbilityButton4", 10, 10, 50, 50};
  ui::Image target{&form, "AbilityButton5", 100, 10, 50, 50};
  ui::Image refusing{&form, "AbilityButton1", 200, 10, 50, 50};
  form.Show();
  std::vector<std::string> trace;
  source.OnMouseDown = [&](ui::MouseButton, int, int) { source.BeginDrag(false, 4); };
  source.OnStartDrag = [&] { trace.push_back("start"); };
  target.OnDragOver = [&](ui::ControlEvents& from, int, int, bool& accept) { accept = &from == &source; };
  refusing.OnDragOver = [](ui::ControlEvents&, int, int, bool& accept) { accept = false; };
  target.OnDragDrop = [&](ui::ControlEvents& from, int, int) { trace.push_back("drop from " + from.Name()); };
  source.OnEndDrag = [&](bool dropped) { trace.push_back(dropped ? "dropped" : "not dropped"); };

  ui::testing::MouseDown(source, Qt::LeftButton, {25, 25});
  ui::testing::MoveMouse(source, {26, 26}, Qt::LeftButton);  // under the threshold
  EXPECT_FALSE(source.Dragging());
  ui::testing::MoveMouse(source, {115, 25}, Qt::LeftButton);  // over the target
  EXPECT_TRUE(source.Dragging());
  ui::testing::MouseUp(source, Qt::LeftButton, {115, 25});
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "drop from AbilityButton4", "dropped"}));

  trace.clear();
  ui::testing::MouseDown(source, Qt::LeftButton, {25, 25});
  ui::testing::MoveMouse(source, {215, 25}, Qt::LeftButton);
  ui::testing::MouseUp(source, Qt::LeftButton, {215, 25});
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "not dropped"}));
  form.Hide();
}

TEST(Mouse, ClicksDoubleClicksAndButtonsArriveAsTheScreensExpect) {
  ui::Form form("Mouse", 100, 100);
  ui::Image spot{&form, "Image9", 10, 10, 11, 17};
  ui::Label disabled{&form, "Label4", 40, 10, 40, 20, "N/A"};
  std::vector<std::string> trace;
  spot.OnClick = [&] { trace.push_back("click"); };
  spot.OnDblClick = [&] { trace.push_back("double"); };
  spot.OnMouseDown = [&](ui::MouseButton b, int, int) {
    trace.push_back(b == ui::MouseButton::Right ? "right" : "down");
  };
  disabled.OnClick = [&] { trace.push_back("disabled click"); };
  disabled.SetEnabled(false);
  ui::testing::DoubleClick(spot);
  ui::testing::MouseDown(spot, Qt::RightButton);
  ui::testing::Click(disabled);
  EXPECT_EQ(trace, (std::vector<std::string>{"down", "click", "double", "down", "right"}));
}

// A notice closed by the first click of a double-click: the second click
// lands on the screen beneath, which takes it for no press of its own.
TEST(Mouse, TheSecondClickOfADoubleClickThatClosedAWindowPressesNothingBeneath) {
  ui::Form screen("Screen", 100, 100);
  ui::Image node{&screen, "Image_Skill1", 10, 10, 50, 50};
  ui::Form notice("Notice", 100, 100);
  ui::Image ok{&notice, "Interface2", 10, 10, 50, 50};
  std::vector<std::string> trace;
  node.OnMouseDown = [&](ui::MouseButton, int, int) { trace.push_back("node down"); };
  node.OnDblClick = [&] { trace.push_back("node double"); };
  ok.OnClick = [&] {
    trace.push_back("ok");
    notice.Hide();
  };
  screen.Show();
  notice.Show();
  ui::testing::Click(ok);
  QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(25, 25), node.Widget().mapToGlobal(QPointF(25, 25)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&node.Widget(), &second);
  EXPECT_EQ(trace, std::vector<std::string>{"ok"});
  // A double-click of its own still presses it twice.
  ui::testing::DoubleClick(node);
  EXPECT_EQ(trace, (std::vector<std::string>{"ok", "node down", "node double", "node down"}));
  screen.Hide();
}

// The first click of a double-click draws a mark over its control (the map's
// selection ring): the second press reaches the mark, and the double-click is
// still the control's, once; the mark's own double-click does not run.
TEST(Mouse, ADoubleClickIsTheFirstControlsThoughAMarkNowLiesOverIt) {
  ui::Form screen("Screen", 100, 100);
  ui::Image place{&screen, "Pic_Planet3", 20, 20, 30, 30};
  ui::Shape ring{&screen, "SideCursor", 5, 5, 60, 60, ui::ShapeKind::Circle};
  ring.Hide();
  screen.Show();
  std::vector<std::string> trace;
  place.OnClick = [&] {
    trace.push_back("select");
    ring.Show();
  };
  place.OnDblClick = [&] { trace.push_back("fly"); };
  place.OnMouseDown = [&](ui::MouseButton, int, int) { trace.push_back("place down"); };
  ring.OnDblClick = [&] { trace.push_back("ring double"); };
  ring.OnMouseDown = [&](ui::MouseButton, int, int) { trace.push_back("ring down"); };
  ui::testing::DoubleClickWhereShown(place);
  EXPECT_EQ(trace, (std::vector<std::string>{"place down", "select", "fly"}));
  // On the mark itself, pressed twice: the mark's own double-click.
  trace.clear();
  ui::testing::DoubleClick(ring);
  EXPECT_EQ(trace, (std::vector<std::string>{"ring down", "ring double", "ring down"}));
  screen.Hide();
}

TEST(Memo, KeepsEachLineInItsColour) {
  ui::Form form("CombatLogWindow", 300, 200);
  ui::Memo log{&form, "Memo1", 0, 0, 300, 200};
  log.AddLine("Round 1", ui::colors::White);
  log.AddLine("You fire <b>lasers</b>", ui::FromBgr(0x00FF8000));
  EXPECT_EQ(log.LineCount(), 2);
  EXPECT_EQ(log.Line(1), "You fire <b>lasers</b>");
  EXPECT_EQ(log.LineColor(1), ui::Rgb(0, 128, 255));
  log.Clear();
  EXPECT_EQ(log.LineCount(), 0);
}

TEST(Edit, ReportsEveryChange) {
  ui::Form form("NameScreen", 300, 100);
  ui::Edit name{&form, "Edit1", 0, 0, 200, 24, "(Please enter your name here)"};
  int changes = 0;
  name.OnChange = [&] { ++changes; };
  name.SetText("Mira Tal´von");
  EXPECT_EQ(name.Text(), "Mira Tal´von");
  EXPECT_EQ(changes, 1);
}

// The name screen writes the name back from its change handler: typing in the
// middle of the name must not throw the caret to its end.
TEST(Edit, KeepsTheCaretWhenTheTextSetIsTheTextShown) {
  ui::Form form("NameScreen", 300, 100);
  ui::Edit name{&form, "Edit1", 0, 0, 200, 24, "Mira Talvon"};
  name.OnChange = [&] { name.SetText(name.Text()); };
  form.Show();
  name.setFocus();
  name.setCursorPosition(4);
  for (const auto& [key, text] : {std::pair{Qt::Key_Space, " "}, std::pair{Qt::Key_J, "j"}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QApplication::sendEvent(&name, &press);
  }
  EXPECT_EQ(name.Text(), "Mira j Talvon");
  EXPECT_EQ(name.cursorPosition(), 6);
  form.Hide();
}

// The designed faces map to faces of the same widths, so the tight goods and
// price labels fit as they were laid out.
TEST(Fonts, TheDesignedFacesMapToMetricCompatibleOnes) {
  const struct {
    const char* designed;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},
               {"arial narrow", "Liberation Sans Narrow"},
               {"Courier New", "Liberation Mono"},
               {"Times New Roman", "Liberation Serif"}};
  for (const auto& c : cases) {
    const QFontInfo shown(ui::ToQFont(ui::Font{c.designed, 10}));
    EXPECT_EQ(shown.family().toStdString(), c.family) << c.designed;
  }
  // Narrow is narrower than the plain face at the same size.
  const QFontMetrics plain(ui::ToQFont(ui::Font{"Arial", 10})), narrow(ui::ToQFont(ui::Font{"Arial Narrow", 10}));
  EXPECT_LT(narrow.horizontalAdvance("Supplies 1,250"), plain.horizontalAdvance("Supplies 1,250") * 9 / 10);
}

TEST(FileDialogs, UseTheDesignedFilterAndDefaultExtension) {
  EXPECT_EQ(ui::QtFilter("Kestrovan 5 Savegame|*.kvx"), "Kestrovan 5 Savegame (*.kvx)");
  EXPECT_EQ(ui::QtFilter("Saves|*.kvx|All|*.*"), "Saves (*.kvx);;All (*.*)");
  EXPECT_EQ(ui::WithDefaultExtension("/home/p/Kestrovan5/slot1", "kvx"), "/home/p/Kestrovan5/slot1.kvx");
  EXPECT_EQ(ui::WithDefaultExtension("/home/p/slot1.kvx", "kvx"), "/home/p/slot1.kvx");
  ui::SetFileDialogHook([](ui::FileDialog& d, bool save) {
    d.fileName = save ? "/tmp/slot2" : "";
    return save;
  });
  ui::FileDialog save{.filter = "Kestrovan 5 Savegame|*.kvx", .defaultExt = "kvx"};
  EXPECT_TRUE(ui::ExecuteSaveDialog(save));
  EXPECT_EQ(save.fileName, "/tmp/slot2.kvx");
  ui::FileDialog open{.filter = "Kestrovan 5 Savegame|*.kvx", .fileMustExist = true};
  EXPECT_FALSE(ui::ExecuteOpenDialog(open));
  ui::SetFileDialogHook(nullptr);
}

}  // namespace

namespace {

// The lines a tooltip's text falls into at a given width.
std::vector<QString> ToolTipLines(const std::string& hint, double width) {
  QTextDocument document;
  document.setHtml(ui::HintMarkup(hint));
  document.setTextWidth(width);
  (void)document.size();  // lays the text out
  std::vector<QString> lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines.push_back(block.text().mid(line.textStart(), line.textLength()).trimmed());
    }
  }
  return lines;
}

}  // namespace

// A tooltip wraps between words only: never after the hyphen of
// "Right-click" nor before the accent of "governor´s"; its text stays plain.
TEST(ToolTips, WrapBetweenWordsOnly) {
  struct Case {
    std::string hint;
    std::vector<std::string> words;  // each must begin a line or follow a blank
  };
  const Case cases[] = {
      {"\"Fire guns\" [Right-click for info]", {"[Right-click"}},
      {"Visit the governor´s office of the planet", {"governor´s"}},
      {"<b>Name</b> & co", {"<b>Name</b>"}},
  };
  for (const Case& c : cases)
    for (double width : {110.0, 140.0, 170.0, 200.0}) {
      const std::vector<QString> lines = ToolTipLines(c.hint, width);
      QString joined;
      for (const QString& line : lines) joined += (joined.isEmpty() ? "" : "|") + QString(line).remove(QChar(0x2060));
      for (const std::string& word : c.words) {
        bool whole = false;
        for (const QString& line : lines)
          if (QString(line).remove(QChar(0x2060)).split(' ').contains(QString::fromStdString(word))) whole = true;
        EXPECT_TRUE(whole) << c.hint << " at " << width << ": " << joined.toStdString();
      }
    }
}

// The file dialog Qt draws itself wears the game's dark look: dark behind its
// lists and buttons, light text on them (Qt's own look here is light grey).
TEST(FileDialogs, QtsOwnDialogWearsTheGamesDarkLook) {
  const auto meanLightness = [](bool dressed) {
    QFileDialog box(nullptr, "Save game", QDir::tempPath(), "Kestrovan 5 Savegame (*.kvx)");
    box.setOption(QFileDialog::DontUseNativeDialog, true);
    box.setAcceptMode(QFileDialog::AcceptSave);
    if (dressed) ui::DressFileDialog(box);
    box.resize(520, 360);
    box.show();
    ui::testing::ProcessEvents(30);
    const QImage image = box.grab().toImage();
    box.hide();
    std::int64_t sum = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).lightness();
    return sum / std::max<std::int64_t>(1, std::int64_t{image.width()} * image.height());
  };
  EXPECT_GT(meanLightness(false), 150);
  EXPECT_LT(meanLightness(true), 50);
}
