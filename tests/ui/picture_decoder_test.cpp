// The picture decoder's workers: what they decode is handed over whole, a
// showing's pictures asked for together all come back, and a decoder always
// ends, whatever its workers were doing.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "ui/picture_decoder.h"

namespace {

namespace fs = std::filesystem;

class PictureDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("kv_ui_picture_decoder_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path Picture(const std::string& name, QColor color) const {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    fs::path file = folder_ / name;
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "JPG", 95));
    return file;
  }
  fs::path folder_;
};

// The picture taken from a decode shares its pixels with nothing a worker
// may still hold while it winds up the job: the store keeping it is its only
// owner, and so can let it go.
TEST_F(PictureDecoderTest, ADecodedPictureIsHandedOverUnshared) {
  ui::PictureDecoder decoder(1);
  std::vector<std::future<ui::DecodedPicture>> decodes =
      decoder.Decode({{Picture("red.jpg", Qt::red), QSize(32, 24), true, false}});
  ASSERT_EQ(decodes.size(), 1u);
  const ui::DecodedPicture decoded = decodes[0].get();
  ASSERT_FALSE(decoded.image.isNull());
  EXPECT_TRUE(decoded.image.isDetached());
  EXPECT_EQ(decoded.scaled.size(), QSize(32, 24));
  EXPECT_TRUE(decoded.scaled.isDetached());
  EXPECT_TRUE(decoded.keyed.isDetached());
}

// Asked for together, on workers or on the calling thread alone, every
// picture comes back in the order asked, a missing file with its error.
TEST_F(PictureDecoderTest, PicturesAskedForTogetherComeBackInOrder) {
  const fs::path red = Picture("red.jpg", Qt::red), blue = Picture("blue.jpg", Qt::blue);
  for (const unsigned workers : {0u, 3u}) {
    ui::PictureDecoder decoder(workers);
    std::vector<std::future<ui::DecodedPicture>> decodes =
        decoder.Decode({{red}, {folder_ / "gone.jpg"}, {blue}, {red}});
    ASSERT_EQ(decodes.size(), 4u) << workers;
    std::vector<QRgb> colours;
    for (std::future<ui::DecodedPicture>& decode : decodes) {
      const ui::DecodedPicture decoded = decode.get();
      colours.push_back(decoded.image.isNull() ? 0 : decoded.image.pixel(10, 10));
      EXPECT_EQ(decoded.image.isNull(), !decoded.error.empty()) << workers;
    }
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_GT(qRed(colours[0]), 200) << workers;
    EXPECT_EQ(colours[1], 0u) << workers;
    EXPECT_GT(qBlue(colours[2]), 200) << workers;
    EXPECT_EQ(colours[3], colours[0]) << workers;
  }
}

// Made and ended over and over, with orders queued, taken or none, a
// decoder's end never waits on a worker left asleep: the game's exit ends
// its decoder so. Played in a child process that is stopped after 20 s,
// so a worker that never wakes fails the test rather than hanging it.
TEST_F(PictureDecoderTest, ADecoderAlwaysEndsWhateverItsWorkersAreDoing) {
  const fs::path gone = folder_ / "gone.jpg";
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    for (int round = 0; round < 300; ++round) {
      ui::PictureDecoder decoder(2);
      ::usleep(200);  // the workers asleep, as in a game that has run a while
      std::vector<ui::PictureDecoder::Order> orders(static_cast<std::size_t>(round % 3), {gone});
      std::vector<std::future<ui::DecodedPicture>> decodes = decoder.Decode(std::move(orders));
      if (round % 4 == 0 && !decodes.empty()) decodes.front().wait();
    }
    ::_exit(0);
  }
  int status = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "a decoder's end waited on its workers for 20 s";
    }
    ::usleep(10'000);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
