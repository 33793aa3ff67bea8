// The real sound device: SDL's file-writing driver records what the mixer
// hands it, so a test can compare it with the decoded music.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "audio/ogg_channels.h"
#include "platform/sdl_audio.h"
#include "platform/ui_thread.h"
#include "state/data_folder.h"
#include "tests/audio/test_folder.h"

namespace {

// Interleaved stereo floats, as the mixer writes them.
std::vector<float> ReadFloats(const std::filesystem::path& file) {
  // A file that cannot be opened gives an empty vector, as does one shorter than a float.
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The division drops a partial sample at the end, so 10 bytes give 2 floats and the copy takes 8
  // bytes.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// The whole file decoded to interleaved 16-bit stereo.
std::vector<std::int16_t> DecodeOgg(const std::filesystem::path& file) {
  OggVorbis_File decoder;
  std::vector<std::int16_t> samples;
  // Failure shows as an empty result, so callers have to check the size.
  if (ov_fopen(file.c_str(), &decoder) != 0) return samples;
  char buffer[8192];
  int section = 0;
  // The arguments ask for little-endian, 2-byte, signed samples. ov_read gives a byte count, 0 at
  // the end and a negative value for damaged data, which is skipped. Half the count is the number
  // of samples: 4096 bytes hold 2048.
  for (long got; (got = ov_read(&decoder, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
    if (got < 0) continue;
    const auto* p = reinterpret_cast<const std::int16_t*>(buffer);
    samples.insert(samples.end(), p, p + got / 2);
  }
  ov_clear(&decoder);
  return samples;
}

// Counts single samples, not stereo frames, and returns the size when none exceeds the threshold.
std::size_t FirstAudible(const auto& samples, double threshold) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(static_cast<double>(samples[i])) > threshold) return i;
  }
  return samples.size();
}

// Each test opens the device itself through its first channel or effect, so a test may still
// change the driver after SetUp.
class SdlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_FALSE(AssetFolder().empty()) << "KV_ASSET_DIR names the folder of the generated music";
    SetDataFolder(AssetFolder());
    // A device still open would keep its old driver; the next opening reads the variables set
    // below.
    ShutdownSdlAudio();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder.Path() / "out.raw").c_str(), 1);
  }
  void TearDown() override {
    // Channel numbers start at 1.
    for (int c = 1; c <= kOggChannelCount; ++c) FreeOggChannel(c);
    ShutdownSdlAudio();
    RunPostedUiTasks();  // the device's last notices go with its test
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Pumps the device's notices until `done` holds or the time is up.
  template <class F>
  static bool PumpUntil(F done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      // The deadline is checked before pumping, so a condition met by the last pump still counts
      // as success.
      if (std::chrono::steady_clock::now() > end) return false;
      RunPostedUiTasks();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  TestFolder folder;
};

TEST_F(SdlDeviceTest, DecodedMusicReachesTheDeviceSampleForSample) {
  OpenOggChannel(1, "Reward2.ogg");
  ASSERT_NE(ChannelWaveOuts[1], nullptr);
  StartOgg(1);
  // The channel's entry is cleared by a posted notice, so waiting without pumping would never see
  // the end.
  ASSERT_TRUE(PumpUntil([] { return ChannelWaveOuts[1] == nullptr; }, 30.0)) << "the channel never finished";
  ShutdownSdlAudio();  // the driver's file is complete

  const std::vector<float> heard = ReadFloats(folder.Path() / "out.raw");
  const std::vector<std::int16_t> decoded = DecodeOgg(DataFile("Reward2.ogg"));
  // Also stops a failed decode, whose empty vector would leave nothing to compare.
  ASSERT_GT(decoded.size(), 44100u);
  // Clearing the lowest bit moves back to the frame's left sample, so 4321 becomes 4320. Both
  // thresholds are the same level on their own scales.
  const std::size_t firstDecoded = FirstAudible(decoded, 100) & ~std::size_t{1};
  const std::size_t firstHeard = FirstAudible(heard, 100 / 32768.0) & ~std::size_t{1};
  ASSERT_LT(firstHeard, heard.size()) << "nothing reached the device";
  // Without this the unsigned subtraction below could wrap.
  ASSERT_GE(firstHeard, firstDecoded);
  // The silence recorded before the music: first sounds at 1000 and 5096 give 4096, so heard[4096
  // + i] belongs to decoded[i].
  const std::size_t offset = firstHeard - firstDecoded;
  ASSERT_GE(heard.size(), offset + decoded.size()) << "the end of the piece is missing";
  std::size_t different = 0;
  for (std::size_t i = 0; i + 2 < decoded.size(); ++i) {  // the very last frame may be cut
    // One 16-bit step is about 3.1e-5, so a sample off by a single step counts as different.
    if (std::abs(heard[offset + i] - decoded[i] / 32768.0f) > 1e-6f) ++different;
  }
  EXPECT_EQ(different, 0u);
}

TEST_F(SdlDeviceTest, AnEffectReachesTheDeviceWhileMusicPlays) {
  OpenOggChannel(2, "Background.ogg");
  StartOgg(2);
  ASSERT_TRUE(SdlAudio().PlaySoundFile(DataFile("Explosion_Missile.wav")));
  // The condition never holds, so this simply pumps for the full 1.5 seconds.
  PumpUntil([] { return false; }, 1.5);
  FreeOggChannel(2);
  ShutdownSdlAudio();
  const std::vector<float> heard = ReadFloats(folder.Path() / "out.raw");
  double loudest = 0;
  for (float v : heard) loudest = std::max(loudest, static_cast<double>(std::abs(v)));
  EXPECT_GT(loudest, 0.3);  // the explosion peaks near 0.7 on its own
}

TEST_F(SdlDeviceTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
  // Replaces SetUp's choice before anything has opened the device.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  OpenOggChannel(1, "Reward2.ogg");
  StartOgg(1);
  OpenOggChannel(1, "Reward2.ogg");
  EXPECT_TRUE(SdlAudio().PlaySoundFile(DataFile("button.wav")));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ChannelWaveOuts[1], nullptr);
  // Comparing the whole output makes a second notice from the later calls fail the test.
  EXPECT_EQ(said, "Kestrovan 5: No sound device: the game plays without sound\n");
}

TEST_F(SdlDeviceTest, TheDummyDriverPlaysSilentlyToTheEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  OpenOggChannel(1, "Reward2.ogg");
  ASSERT_NE(ChannelWaveOuts[1], nullptr);
  StartOgg(1);
  EXPECT_TRUE(PumpUntil([] { return ChannelWaveOuts[1] == nullptr; }, 30.0));
}

}  // namespace
