/*
 * Takes Ogg channels through opening, starting, playing out, replacing and freeing, with generated
 * tones as files and a recorder as the sound device. Opening a channel gets it a device but writes
 * nothing; after StartOgg the buffers are written once the decoder thread's notice has run, and
 * each finished buffer comes back as a notice too. The tests therefore pump the notices before
 * they look at the result. The loop that fills one buffer is tested apart, with scripted decoder
 * results.
 */
#include "audio/ogg_channels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "state/data_folder.h"
#include "tests/audio/channel_start.h"
#include "tests/audio/recording_wave_out.h"
#include "tests/audio/test_folder.h"
#include "tests/audio/tone_ogg.h"

namespace {

// Bytes of 16-bit samples in a whole Ogg file.
std::int64_t DecodedBytes(const std::filesystem::path& file) {
  OggVorbis_File decoder;
  // A file that won't open gives -1, which no sum of written lengths can equal.
  if (ov_fopen(file.c_str(), &decoder) != 0) return -1;
  // The total counts samples per channel, hence the factors for channels and for 2 bytes a sample:
  // half a second of mono at 22050 Hz is 11025 * 1 * 2 = 22050 bytes.
  const std::int64_t bytes = ov_pcm_total(&decoder, -1) * ov_info(&decoder, -1)->channels * 2;
  ov_clear(&decoder);
  return bytes;
}

class OggChannelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunPostedUiTasks();
    // Three seconds at 176400 bytes a second are about 529200 bytes, more than eight blocks of
    // 65536, so the file can't fit into the four buffers written at the start.
    WriteToneOgg(folder.Path() / "Stereo.ogg", 2, 44100, 3.0);
    WriteToneOgg(folder.Path() / "Mono.ogg", 1, 22050, 0.5);
    std::ofstream(folder.Path() / "Broken.ogg") << "this is no music";
    SetDataFolder(folder.Path());
  }
  void TearDown() override {
    for (int c = 1; c <= kOggChannelCount; ++c) FreeOggChannel(c);
  }
  // A freed channel has given up both its device and its decoder stream; one without the other
  // doesn't count as empty.
  static bool IsEmpty(int c) { return ChannelWaveOuts[c] == nullptr && ChannelStreams[c] == nullptr; }

  TestFolder folder;
  RecordingWaveOut system;
};

TEST_F(OggChannelsTest, AFilePlaysToItsEndAndTheChannelFreesItself) {
  OpenOggChannel(2, "Stereo.ogg");
  ASSERT_NE(ChannelWaveOuts[2], nullptr);
  EXPECT_EQ(ChannelFileNames[2], "Stereo.ogg");
  EXPECT_EQ(system.LastDevice()->Format(), WaveFormat::Pcm(2, 44100, 16));
  EXPECT_TRUE(system.writtenLengths.empty());  // opened, silent

  StartOgg(2);
  ASSERT_TRUE(RunUntilStarted(2));
  // Four buffers are written ahead; the rest follow as buffers finish.
  EXPECT_EQ(system.writtenLengths.size(), 4u);
  EXPECT_EQ(ChannelWaveOuts[2]->PlayingQueue.Front()->Position, 0.0);
  system.LastDevice()->FinishOldest();
  RunPostedUiTasks();
  // The second block is now in front. It starts after 65536 bytes, at 44100 * 2 * 2 = 176400 bytes
  // a second, so at about 0.37 s.
  EXPECT_NEAR(ChannelWaveOuts[2]->PlayingQueue.Front()->Position, 65536.0 / 176400.0, 0.01);

  system.PlayEverything();
  EXPECT_TRUE(IsEmpty(2));
  std::int64_t written = 0;
  for (std::uint32_t length : system.writtenLengths) written += length;
  // The sums match only if no block was lost, repeated or cut short on the way to the device.
  EXPECT_EQ(written, DecodedBytes(folder.Path() / "Stereo.ogg"));

  system.log.clear();
  StartOgg(2);  // an empty channel does nothing
  EXPECT_TRUE(system.log.empty());
}

TEST_F(OggChannelsTest, AMonoFilePlaysOnAOneChannelDeviceAtItsOwnRate) {
  OpenOggChannel(5, "Mono.ogg");
  ASSERT_NE(system.LastDevice(), nullptr);
  EXPECT_EQ(system.LastDevice()->Format(), WaveFormat::Pcm(1, 22050, 16));
  StartOgg(5);
  ASSERT_TRUE(RunUntilStarted(5));
  system.PlayEverything();
  EXPECT_TRUE(IsEmpty(5));
  // 22050 bytes fit into a single block, so the file ends within the first buffer.
  EXPECT_EQ(system.writtenLengths.size(), 1u);
  EXPECT_EQ(system.writtenLengths[0], DecodedBytes(folder.Path() / "Mono.ogg"));
}

TEST_F(OggChannelsTest, OpeningOnAPlayingChannelStopsTheOldSoundFirst) {
  OpenOggChannel(1, "Stereo.ogg");
  StartOgg(1);
  system.log.clear();
  OpenOggChannel(1, "Mono.ogg");
  // Stops the test here if the log is too short for the indexing below.
  ASSERT_GE(system.log.size(), 3u);
  // The reset has to come before the close, so that the device hands back its queued buffers while
  // it is still open.
  EXPECT_EQ(system.log[0], "reset");
  EXPECT_EQ(system.log[1], "close");
  EXPECT_EQ(system.CountInLog("open"), 1u);
  EXPECT_EQ(system.devices.size(), 1u);
  EXPECT_EQ(ChannelFileNames[1], "Mono.ogg");
  RunPostedUiTasks();  // the old device's notices find nobody
  EXPECT_NE(ChannelWaveOuts[1], nullptr);
}

TEST_F(OggChannelsTest, AMissingFileLeavesTheChannelEmptyAndIsNamedOnce) {
  // The channel is in use first, so the failed open must also clear away the old sound.
  OpenOggChannel(3, "Stereo.ogg");
  testing::internal::CaptureStderr();
  OpenOggChannel(3, "Nowhere.ogg");
  OpenOggChannel(3, "Nowhere.ogg");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(IsEmpty(3));
  // The name is kept although nothing opened, so a name alone does not show that a channel plays.
  EXPECT_EQ(ChannelFileNames[3], "Nowhere.ogg");
  const auto first = said.find("Nowhere.ogg");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(said.find("Nowhere.ogg", first + 1), std::string::npos);
  StartOgg(3);
  EXPECT_TRUE(system.writtenLengths.empty());
}

TEST_F(OggChannelsTest, AFileThatIsNotOggVorbisLeavesTheChannelEmpty) {
  testing::internal::CaptureStderr();
  OpenOggChannel(4, "Broken.ogg");
  // Catches the report to keep it out of the test output; its wording is not checked.
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(IsEmpty(4));
  // The file is found unusable before a device is asked for.
  EXPECT_EQ(system.CountInLog("open"), 0u);
  StartOgg(4);
  EXPECT_TRUE(system.writtenLengths.empty());
}

TEST_F(OggChannelsTest, ADeviceThatCannotOpenLeavesTheChannelSilentAndTheGameGoingOn) {
  system.openResult = kWaveNoDriver;
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(OpenOggChannel(2, "Stereo.ogg"));
  // The second attempt fails the same way and must add nothing to the message, which is compared
  // in full below.
  EXPECT_NO_THROW(OpenOggChannel(2, "Stereo.ogg"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(IsEmpty(2));
  // Told once, in the player's words, and nothing of the device's own.
  EXPECT_EQ(said, "Kestrovan 5: No sound device: the game plays without sound\n");
}

TEST_F(OggChannelsTest, ChannelsPlayIndependently) {
  OpenOggChannel(2, "Stereo.ogg");
  StartOgg(2);
  OpenOggChannel(3, "Mono.ogg");
  StartOgg(3);
  EXPECT_EQ(system.devices.size(), 2u);
  FreeOggChannel(3);
  EXPECT_TRUE(IsEmpty(3));
  EXPECT_NE(ChannelWaveOuts[2], nullptr);
}

// The fill loop against scripted decoder results.
TEST(OggFillLoop, SkipsHolesAndStopsAtTheEndAHardErrorOrAFullBuffer) {
  // Results are what the decoder answers call by call, and calls is how often it may be asked
  // before the loop stops.
  struct Case {
    const char* what;
    std::vector<long> results;
    std::int32_t expected;
    std::size_t calls;
  };
  // In the third case 400, a hole, 400 and the end give 800 bytes in four calls. In the last, 600
  // + 400 fill the 1000 bytes, so the 999 is never fetched; after the hard error the 700 isn't
  // either.
  const std::vector<Case> cases = {
      {"end of file at once", {0}, 0, 1},
      {"a hole at the start is skipped", {OV_HOLE, 600, 0}, 600, 3},
      {"holes between data", {400, OV_HOLE, 400, 0}, 800, 4},
      {"a hard error ends the buffer", {500, OV_EBADLINK, 700}, 500, 2},
      {"a full buffer stops asking", {600, 400, 999}, 1000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t call = 0;
    std::vector<int> rooms;
    char data[1000];
    const std::int32_t filled = FillFromDecoder(
        [&](char*, int room) {
          // One entry for each call, so the size of the list is the number of calls.
          rooms.push_back(room);
          // Past the end of the script the decoder reports the end of the file, so a loop that
          // asks too often still finishes and fails on the count.
          return call < c.results.size() ? c.results[call++] : 0L;
        },
        data, 1000);
    EXPECT_EQ(filled, c.expected);
    EXPECT_EQ(rooms.size(), c.calls);
  }
}

TEST(OggFillLoop, AnEndlessRunOfHolesEndsTheBuffer) {
  char data[100];
  // Holes add no bytes and don't end the file, so without a limit of its own the loop would never
  // return here.
  EXPECT_EQ(FillFromDecoder([](char*, int) { return static_cast<long>(OV_HOLE); }, data, 100), 0);
}

}  // namespace
