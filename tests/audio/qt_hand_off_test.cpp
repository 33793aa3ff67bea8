// Device notices cross from the sound device's thread to the Qt event loop.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <thread>

#include "audio/ogg_channels.h"
#include "audio/sound_system.h"
#include "platform/qt_ui_thread.h"
#include "platform/ui_thread.h"
#include "state/data_folder.h"
#include "tests/audio/test_folder.h"

namespace {

class QtHandOffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunPostedUiTasks();  // nothing left over from an earlier test
    InstallQtUiTaskPoster();
  }
  void TearDown() override { SetUiTaskPoster(nullptr); }
  // Runs the event loop until quit() or the time is up; false on timeout.
  bool RunLoop(int milliseconds) {
    bool timedOut = false;
    QTimer::singleShot(milliseconds, &app, [&] {
      timedOut = true;
      app.quit();
    });
    app.exec();
    return !timedOut;
  }

  int argc = 1;
  char name[8] = "test";
  char* argv[1] = {name};
  QCoreApplication app{argc, argv};
};

TEST_F(QtHandOffTest, ATaskPostedFromAnotherThreadRunsOnTheEventLoopThread) {
  std::thread::id ranOn;
  std::thread poster([&] {
    PostToUiThread([&] {
      ranOn = std::this_thread::get_id();
      QCoreApplication::quit();
    });
  });
  poster.join();
  EXPECT_EQ(RunPostedUiTasks(), 0u);  // nothing went to the built-in queue
  ASSERT_TRUE(RunLoop(5000));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(QtHandOffTest, MusicPlaysToItsEndThroughTheEventLoop) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SetDataFolder(AssetFolder());
  OpenOggChannel(1, "Reward2.ogg");
  ASSERT_NE(ChannelWaveOuts[1], nullptr);
  StartOgg(1);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &app, [] {
    if (ChannelWaveOuts[1] == nullptr) QCoreApplication::quit();
  });
  poll.start(20);
  EXPECT_TRUE(RunLoop(30000)) << "the channel never finished";
  ShutdownSound();
}

}  // namespace
