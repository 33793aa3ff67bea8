/*
 * Checks how TWaveOut moves its four buffers between the free and playing queues, using a recorded
 * wave device. Start connects a counted byte source and plays: a fill that returns bytes is sent,
 * and one that returns 0 ends the filling. Finished buffers are reported through posted UI tasks,
 * so a test has to run those before the object refills, counts down or raises OnFinished.
 */
#include "audio/wave_out.h"

#include <gtest/gtest.h>

#include "tests/audio/recording_wave_out.h"

namespace {

// In 16-bit stereo this is 16384 frames, about 0.37 seconds at 44100 Hz.
constexpr std::int32_t kBuffer = 65536;

// A stream of `total` bytes handed out buffer by buffer.
struct DataSource {
  std::int64_t total = 0;
  std::int64_t delivered = 0;
  // Counts every call, including the one that finds no data left.
  int fills = 0;
  TWaveOut::FillEvent Event() {
    // The handler keeps a pointer to this source, which therefore has to outlive its use by the
    // wave object.
    return [this](char* data, std::int32_t capacity, double& position) {
      ++fills;
      // Taken before the count advances, so it is the offset of the buffer's first byte.
      position = static_cast<double>(delivered);
      // The minimum is taken in 64 bits and cannot exceed the capacity, so narrowing is lossless.
      // A total of 100000 gives 65536, 34464, then 0.
      const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(capacity, total - delivered));
      std::fill(data, data + n, static_cast<char>(fills));
      delivered += n;
      return n;
    };
  }
};

class WaveOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunPostedUiTasks();  // nothing left over from an earlier test
    waveOut = std::make_unique<TWaveOut>();
    waveOut->OnFinished = [this](TWaveOut*) { ++finished; };
  }
  // Rewinds the source but leaves its fill count alone. The handler is set before Play, which does
  // nothing without one.
  void Start(std::int64_t bytes) {
    source.total = bytes;
    source.delivered = 0;
    waveOut->OnFillBuffer = source.Event();
    waveOut->Open();
    waveOut->Play();
  }
  // The driver finishes one buffer; its notice reaches the object.
  void FinishOne() {
    ASSERT_TRUE(system.LastDevice()->FinishOldest());
    RunPostedUiTasks();
  }

  // Declared before waveOut, and so destroyed after it: closing the wave object still needs the
  // recorded device, and its handlers point at the source.
  RecordingWaveOut system;
  DataSource source;
  std::unique_ptr<TWaveOut> waveOut;
  int finished = 0;
};

TEST_F(WaveOutTest, StartsClosedWithFourFreeBuffersInStereo44100) {
  EXPECT_FALSE(waveOut->Opened);
  EXPECT_FALSE(waveOut->Playing);
  EXPECT_EQ(waveOut->FreeQueue.Count(), 4);
  EXPECT_EQ(waveOut->FreeBufferCount, 4);
  EXPECT_EQ(waveOut->BufferSize, kBuffer);
  EXPECT_EQ(waveOut->Format, WaveFormat::Pcm(2, 44100, 16));
  // 44100 frames of 2 channels with 2 bytes each.
  EXPECT_EQ(waveOut->Format.AvgBytesPerSec, 176400u);
}

TEST_F(WaveOutTest, DataShorterThanFourBuffersSendsOnlyWhatWasFilledAndFinishesOnceAfterTheLast) {
  Start(100000);
  EXPECT_EQ(system.writtenLengths, (std::vector<std::uint32_t>{65536, 34464}));
  EXPECT_EQ(source.fills, 3);  // the third fill found the end
  // Playing tells whether more data is expected, not whether sound is still queued: it is already
  // false with two buffers at the device.
  EXPECT_FALSE(waveOut->Playing);
  EXPECT_EQ(waveOut->BuffersSent, 2);
  EXPECT_EQ(waveOut->BuffersQueued, 2);
  EXPECT_EQ(waveOut->FreeBufferCount, 2);

  FinishOne();
  EXPECT_EQ(waveOut->BuffersQueued, 1);
  // OnFinished waits for the last queued buffer, not for the end of the data.
  EXPECT_EQ(finished, 0);
  FinishOne();
  EXPECT_EQ(waveOut->BuffersQueued, 0);
  EXPECT_EQ(waveOut->FreeBufferCount, 4);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(source.fills, 3);  // no more asking after the end
}

TEST_F(WaveOutTest, ExactlyOneBufferOfDataSendsOneAndFinishesWhenItComesBack) {
  Start(kBuffer);
  EXPECT_EQ(system.writtenLengths, (std::vector<std::uint32_t>{65536}));
  // A completely full buffer does not reveal the end, so a second fill has to return 0.
  EXPECT_EQ(source.fills, 2);
  EXPECT_FALSE(waveOut->Playing);
  EXPECT_EQ(finished, 0);
  FinishOne();
  EXPECT_EQ(finished, 1);
}

TEST_F(WaveOutTest, LongDataKeepsFourBuffersQueuedAndEndsWithTheShortLastOne) {
  // 327780 bytes make five full buffers and one of 100 bytes; Play can send only the first four.
  Start(5 * std::int64_t{kBuffer} + 100);
  EXPECT_EQ(waveOut->BuffersQueued, 4);
  EXPECT_TRUE(waveOut->Playing);
  EXPECT_EQ(waveOut->FreeBufferCount, 0);

  FinishOne();  // refilled at once with the fifth buffer
  EXPECT_EQ(waveOut->BuffersSent, 5);
  EXPECT_EQ(waveOut->BuffersQueued, 4);
  FinishOne();  // the sixth, short one
  EXPECT_EQ(waveOut->BuffersSent, 6);
  EXPECT_TRUE(waveOut->Playing);
  FinishOne();  // the seventh fill finds the end
  EXPECT_FALSE(waveOut->Playing);
  // With nothing to refill it, the third returned buffer stays free.
  EXPECT_EQ(waveOut->BuffersQueued, 3);

  system.PlayEverything();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(system.writtenLengths, (std::vector<std::uint32_t>{65536, 65536, 65536, 65536, 65536, 100}));
  EXPECT_EQ(waveOut->FreeQueue.Count(), 4);
  EXPECT_TRUE(waveOut->PlayingQueue.Empty());
}

TEST_F(WaveOutTest, TheFillEventSeesEachBuffersPosition) {
  Start(3 * std::int64_t{kBuffer});
  EXPECT_EQ(waveOut->PlayingQueue.Front()->Position, 0.0);
  FinishOne();
  // The first buffer has left the queue, so the second, which starts at byte 65536, is now in
  // front.
  EXPECT_EQ(waveOut->PlayingQueue.Front()->Position, 65536.0);
}

TEST_F(WaveOutTest, ASecondPlayAfterFinishingStartsAgainWithTheCountersAtZero) {
  Start(100000);
  system.PlayEverything();
  ASSERT_EQ(finished, 1);

  // The handler is still connected and the device still open, so rewinding the source is enough.
  // Without a reset the sent count would reach 5, two from the first run and three from this one.
  source.delivered = 0;
  source.total = 3 * std::int64_t{kBuffer};
  waveOut->Play();
  EXPECT_EQ(waveOut->BuffersSent, 3);
  EXPECT_EQ(waveOut->BuffersQueued, 3);
  EXPECT_EQ(waveOut->FreeBufferCount, 1);
  system.PlayEverything();
  EXPECT_EQ(finished, 2);
}

TEST_F(WaveOutTest, APlayWithNoDataSendsNothingAndNeverFinishes) {
  Start(0);
  EXPECT_TRUE(system.writtenLengths.empty());
  EXPECT_FALSE(waveOut->Playing);
  EXPECT_EQ(waveOut->FreeQueue.Count(), 4);
  system.PlayEverything();
  // OnFinished follows a returning buffer, and none was sent, so an owner cannot rely on it when
  // the data is empty.
  EXPECT_EQ(finished, 0);
}

TEST_F(WaveOutTest, PlayWithoutAFillEventDoesNothing) {
  waveOut->Open();
  waveOut->Play();
  EXPECT_FALSE(waveOut->Playing);
  EXPECT_TRUE(system.writtenLengths.empty());
}

TEST_F(WaveOutTest, SetFormatWithTheCurrentFormatDoesNothingEvenWhilePlaying) {
  Start(5 * std::int64_t{kBuffer});
  // Drops the calls made by Start, so the log shows only what SetFormat does.
  system.log.clear();
  EXPECT_NO_THROW(waveOut->SetFormat(true, 44100, 16));
  EXPECT_TRUE(system.log.empty());
}

TEST_F(WaveOutTest, SetFormatWithAnotherFormatWhilePlayingIsRefused) {
  Start(5 * std::int64_t{kBuffer});
  try {
    waveOut->SetFormat(false, 22050, 16);
    FAIL() << "no error";
  } catch (const EWaveOut& error) {
    EXPECT_STREQ(error.what(), "Cannot change waveOut device parameters while playing");
  }
  // The refusal must come before the format is changed.
  EXPECT_EQ(waveOut->Format, WaveFormat::Pcm(2, 44100, 16));
}

TEST_F(WaveOutTest, SetFormatOnAnOpenIdleDeviceReopensItWithTheNewFormat) {
  waveOut->Open();
  system.log.clear();
  waveOut->SetFormat(false, 22050, 16);
  // The old device is closed before the new format is queried and opened.
  EXPECT_EQ(system.log,
            (std::vector<std::string>{"reset", "close", "query 1ch 22050Hz 16bit", "open 1ch 22050Hz 16bit"}));
  EXPECT_TRUE(waveOut->Opened);
  EXPECT_EQ(waveOut->Format.BlockAlign, 2);
  EXPECT_EQ(waveOut->Format.AvgBytesPerSec, 44100u);
}

TEST_F(WaveOutTest, AnUnplayableFormatIsRefusedWithItsDescription) {
  system.queryResult = kWaveBadFormat;
  try {
    waveOut->SetFormat(false, 8000, 8);
    FAIL() << "no error";
  } catch (const EWaveOut& error) {
    // 8000 samples of 8 bits on one channel make the 64 kb/s in the text.
    EXPECT_STREQ(error.what(), "Wave format not supported (Mono; 8.0 KHz; 8 bits (64 kb/s) - waveOutOpen: error 32");
  }
  EXPECT_EQ(waveOut->Format, WaveFormat::Pcm(2, 44100, 16));
}

TEST_F(WaveOutTest, DeviceErrorsCarryTheirTexts) {
  waveOut->Open();
  try {
    waveOut->Open();
    FAIL() << "no error";
  } catch (const EWaveOut& error) {
    EXPECT_STREQ(error.what(), "WaveOut device already opened");
  }

  TWaveOut other;
  system.openResult = kWaveNoDriver;
  // The look-up of the error text fails as well, so the message reports that failure too.
  system.errorTextsKnown = false;
  try {
    other.Open();
    FAIL() << "no error";
  } catch (const EWaveOut& error) {
    EXPECT_STREQ(error.what(), "Unable to open wave device - waveOutOpen: Unknown error - waveOutGetErrorText: 9");
  }
  EXPECT_FALSE(other.Opened);
}

TEST_F(WaveOutTest, AFailedSendPutsTheBufferBackAmongTheFreeOnes) {
  struct Case {
    // A pointer to member lets one loop make either the prepare or the write step fail.
    WaveResult RecordingWaveOut::*failing;
    const char* text;
  };
  for (const Case& c :
       {Case{&RecordingWaveOut::prepareResult, "Cannot send wave buffer - waveOutPrepareHeader: error 1"},
        Case{&RecordingWaveOut::writeResult, "Cannot send wave buffer - waveOutWrite: error 1"}}) {
    SCOPED_TRACE(c.text);
    TWaveOut fresh;
    fresh.OnFillBuffer = source.Event();
    // The delivered count carries over between the cases; ten buffers leave data for both.
    source.total = 10 * std::int64_t{kBuffer};
    fresh.Open();
    system.*c.failing = kWaveError;
    try {
      fresh.Play();
      FAIL() << "no error";
    } catch (const EWaveOut& error) {
      EXPECT_STREQ(error.what(), c.text);
    }
    // The buffer whose sending failed is counted again, and no queue entry remains for it.
    EXPECT_EQ(fresh.FreeQueue.Count(), 4);
    EXPECT_TRUE(fresh.PlayingQueue.Empty());
    EXPECT_EQ(fresh.BuffersQueued, 0);
    // Restored so that the next case fails only at its own step.
    system.*c.failing = kWaveNoError;
  }
}

TEST_F(WaveOutTest, AFailedCloseKeepsTheDeviceOpenAndNeverEscapesTheDestructor) {
  waveOut->Open();
  system.closeResult = kWaveError;
  try {
    waveOut->Close();
    FAIL() << "no error";
  } catch (const EWaveOut& error) {
    EXPECT_STREQ(error.what(), "Cannot close waveOut - waveOutClose: error 1");
  }
  EXPECT_TRUE(waveOut->Opened);
  testing::internal::CaptureStderr();
  // The close still fails here, and an exception leaving a destructor would end the program, so
  // the error goes to stderr.
  EXPECT_NO_THROW(waveOut.reset());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot close waveOut"), std::string::npos);
}

TEST_F(WaveOutTest, TheFinishedEventMayDestroyTheObject) {
  waveOut->OnFinished = [this](TWaveOut* sender) {
    EXPECT_EQ(sender, waveOut.get());
    // The sender is deleted inside its own event, so TWaveOut must not use its members after
    // raising it.
    waveOut.reset();
    ++finished;
  };
  Start(1000);
  system.PlayEverything();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(waveOut, nullptr);
}

TEST_F(WaveOutTest, NoticesArrivingAfterTheObjectIsGoneAreDropped) {
  Start(3 * std::int64_t{kBuffer});
  RecordingDevice* device = system.LastDevice();
  device->FinishOldest();  // posted, not yet handled
  waveOut.reset();         // closing resets the device: two more notices
  // One notice from the finished buffer and two from the reset run after the object is gone,
  // without raising OnFinished.
  EXPECT_EQ(RunPostedUiTasks(), 3u);
  EXPECT_EQ(finished, 0);
}

}  // namespace
