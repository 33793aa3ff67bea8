// A screen left for a moment gives its pictures back and shows them again as
// before when it opens; the picture store keeps what images show and only a
// spare budget of what they no longer show.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include "state/data_folder.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_release.h"
#include "ui/picture_store.h"

namespace fs = std::filesystem;

namespace {

// Drives the release of a hidden form's pictures from end to end: real JPEG files in a temporary
// data folder are loaded by images on forms, painted, given back and painted again. Most tests
// call ReleasePictures themselves, and one lets the event loop run until the delay has passed. The
// last test works on the store alone, with plain QImage copies as the holders. The picture store
// is one instance shared by the whole process, so the fixture empties it around each test and puts
// back its budget and the data folder.
class PictureRelease : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DataFolder();
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("kv_ui_picture_release_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Write("blue.jpg", Qt::blue);
    Write("red.jpg", Qt::red);
    Write("green.jpg", Qt::green);
    SetDataFolder(folder_);
    auto& store = ui::PictureStore::Instance();
    // Every test uses the same file names, so a picture left by an earlier one would be found in
    // the store and upset the counts.
    store.Clear();
    budget_ = store.Budget();
  }
  void TearDown() override {
    auto& store = ui::PictureStore::Instance();
    store.SetBudget(budget_);
    store.Clear();
    SetDataFolder(saved_);
    fs::remove_all(folder_);
  }
  void Write(const std::string& name, QColor color) {
    QImage image(40, 30, QImage::Format_RGB32);
    // One flat colour survives JPEG's lossy coding nearly unchanged, so the tests ask for a
    // channel above 200 rather than an exact colour.
    image.fill(color);
    // ASSERT_TRUE returns from Write alone, so SetUp carries on after a failed save with the
    // failure recorded.
    ASSERT_TRUE(image.save(QString::fromStdString((folder_ / name).string()), "JPG", 95));
  }
  // Runs the event loop for this long, as the player's pause would.
  static void Pause(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  fs::path saved_, folder_;
  std::size_t budget_ = 0;
};

TEST_F(PictureRelease, AHiddenFormGivesItsPicturesBackAndPaintsThemAgain) {
  auto& store = ui::PictureStore::Instance();
  ui::Form form("Pictures", 100, 100);
  ui::Image plain{&form, "Image1", 0, 0, 40, 30};
  ui::Image stretched{&form, "Image2", 50, 0, 50, 50};
  ui::Image missing{&form, "Image3", 0, 50, 40, 30};
  plain.LoadPicture("blue.jpg");
  stretched.SetStretch(true);
  stretched.LoadPicture("red.jpg");
  ::testing::internal::CaptureStderr();
  missing.LoadPicture("NoSuchPicture.jpg");
  form.Show();
  // Grabbing paints the form at once, without the event loop, and that paint needs the decoded
  // pictures and the stretched copy.
  form.grab();
  ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(plain.PictureDecodePending());
  ASSERT_GT(stretched.PaintedCopyBytes(), 0);

  form.Hide();
  // Called directly, so the checks that follow need not wait out the delay.
  ui::ReleasePictures(form);
  EXPECT_TRUE(plain.PictureDecodePending());
  EXPECT_TRUE(stretched.PictureDecodePending());
  EXPECT_EQ(stretched.PaintedCopyBytes(), 0);
  EXPECT_EQ(store.CachedCount(), 0u) << "no image shows them: let go, though the spare budget has room";
  EXPECT_TRUE(missing.PictureMissing()) << "a missing picture stays missing";
  EXPECT_EQ(plain.PictureName(), "blue.jpg");

  form.Show();
  const QImage shot = form.grab().toImage();
  EXPECT_GT(shot.pixelColor(20, 15).blue(), 200);
  // The middle of the stretched image: it spans x 50 to 100 and y 0 to 50, so its centre is (75,
  // 25).
  EXPECT_GT(shot.pixelColor(75, 25).red(), 200);
  // 50 by 50 pixels at 4 bytes each is 10,000 bytes: the control's size, not the 40 by 30 of the
  // file.
  EXPECT_EQ(stretched.PaintedCopyBytes(), 50 * 50 * 4) << "stretched to the control again";
  form.Hide();
}

TEST_F(PictureRelease, AFormHiddenBeforeItsFirstPaintGivesBackWhatWasDecodedAheadForIt) {
  auto& store = ui::PictureStore::Instance();
  ui::Form form("Pictures", 100, 100);
  ui::Image plain{&form, "Image1", 0, 0, 40, 30};
  ui::Image keyed{&form, "Image2", 50, 0, 40, 30};
  plain.LoadPicture("blue.jpg");
  keyed.SetTransparent(true);
  keyed.LoadPicture("green.jpg");
  // Shown, its pictures decode ahead of a paint that never comes.
  form.Show();
  // No event has run since Show, so showing the form is itself what starts the decoding.
  ASSERT_TRUE(store.Prefetching("blue.jpg"));
  form.Hide();
  Pause(50);
  store.Prefetch({});  // the decodes done by now join the store, awaited
  ui::ReleasePictures(form);
  EXPECT_FALSE(store.Prefetching("blue.jpg"));
  EXPECT_FALSE(store.Prefetching("green.jpg"));
  EXPECT_EQ(store.CachedCount(), 0u) << "nothing is left waiting for a paint of a hidden screen";

  form.Show();
  const QImage shot = form.grab().toImage();
  EXPECT_GT(shot.pixelColor(20, 15).blue(), 200) << "decoded again when it paints";
  form.Hide();
}

TEST_F(PictureRelease, APictureAScreenOnShowHoldsStaysAndTheSwappedOutOnesKeepTheirBudget) {
  auto& store = ui::PictureStore::Instance();
  ui::Form left("Left", 100, 100), shown("Shown", 100, 100);
  ui::Image leftImage{&left, "Image1", 0, 0, 40, 30}, leftKeyed{&left, "Image2", 50, 0, 40, 30};
  ui::Image shownImage{&shown, "Image1", 0, 0, 40, 30};
  leftImage.LoadPicture("blue.jpg");
  leftKeyed.SetTransparent(true);
  leftKeyed.LoadPicture("green.jpg");
  shownImage.LoadPicture("blue.jpg");
  left.Show();
  shown.Show();
  left.grab();
  shown.grab();
  // The screen on show swaps a picture out (a button's hover picture).
  shownImage.LoadPicture("red.jpg");
  // Going back to blue leaves red held by no image, so only the spare budget can keep it.
  shownImage.LoadPicture("blue.jpg");

  left.Hide();
  ui::ReleasePictures(left);
  EXPECT_FALSE(store.Cached("blue.jpg").isNull()) << "still shown by the other screen";
  EXPECT_FALSE(store.Cached("red.jpg").isNull()) << "swapped out on a screen on show: kept under the budget";
  EXPECT_TRUE(store.Cached("green.jpg").isNull());
  // The two are blue and red.
  EXPECT_EQ(store.CachedCount(), 2u) << "the left screen's picture went with its keyed copy";
  shown.Hide();
}

TEST_F(PictureRelease, WaitsForTheFormToStayHidden) {
  ui::Form form("Pictures", 100, 100);
  ui::Image image{&form, "Image1", 0, 0, 40, 30};
  image.LoadPicture("blue.jpg");
  form.Show();
  form.grab();

  // Hidden and shown again within the delay: the pictures stay.
  form.Hide();
  form.Show();
  Pause(ui::kPictureReleaseDelayMs + 200);
  EXPECT_FALSE(image.PictureDecodePending());

  form.Hide();
  Pause(ui::kPictureReleaseDelayMs / 2);
  EXPECT_FALSE(image.PictureDecodePending()) << "kept a moment, for a screen opened again at once";
  // Together with the half delay before it, the form has now been hidden for one and a half
  // delays.
  Pause(ui::kPictureReleaseDelayMs);
  EXPECT_TRUE(image.PictureDecodePending());

  // A form destroyed before its delay is over is left alone.
  {
    ui::Form gone("Gone", 50, 50);
    gone.Show();
    gone.Hide();
  }
  // Nothing is checked here: the loop runs past the destroyed form's delay, and a release still
  // reaching for that form would show up as a crash.
  Pause(ui::kPictureReleaseDelayMs + 200);
}

TEST_F(PictureRelease, TheStoreKeepsWhatIsShownAndASpareBudgetOfTheRest) {
  auto& store = ui::PictureStore::Instance();
  QImage blue = store.Get("blue.jpg");
  // All three files are 40 by 30, so the size of one serves as the budget for exactly one.
  const auto bytes = static_cast<std::size_t>(blue.sizeInBytes());
  store.SetBudget(bytes);  // one spare picture
  QImage red = store.Get("red.jpg");
  QImage green = store.Get("green.jpg");
  EXPECT_EQ(store.CachedCount(), 3u) << "pictures held elsewhere are never dropped";
  EXPECT_EQ(store.SpareBytes(), 0u);

  // An empty image lets go of the shared pixels. Blue and red become spare, two pictures against a
  // budget of one, while green is still held and does not count.
  blue = QImage();
  red = QImage();
  store.DropSpare();
  EXPECT_EQ(store.SpareBytes(), bytes);
  EXPECT_TRUE(store.Cached("blue.jpg").isNull()) << "the least recently used spare picture goes first";
  EXPECT_FALSE(store.Cached("red.jpg").isNull());
  EXPECT_FALSE(store.Cached("green.jpg").isNull());
}

}  // namespace
