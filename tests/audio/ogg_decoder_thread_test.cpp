// The decoder thread: the file decoded on a thread of its own and handed out
// block by block, whole and in order, with each block's play time; ready
// once the first blocks are there; stopped at once when freed.

#include "audio/ogg_decoder_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/ui_thread.h"
#include "tests/audio/test_folder.h"
#include "tests/audio/tone_ogg.h"

namespace {

constexpr std::int32_t kBlock = 65536;

// The threads that read the file, once the reads are watched.
std::mutex readersMutex;
std::set<std::thread::id> readers;
bool watching = false;
bool seeksFail = false;

std::size_t WatchedRead(void* buffer, std::size_t size, std::size_t count, void* source) {
  {
    std::lock_guard lock(readersMutex);
    if (watching) readers.insert(std::this_thread::get_id());
  }
  if (size == 0 || count == 0) return 0;
  return std::fread(buffer, 1, size * count, static_cast<std::FILE*>(source)) / size;
}
int WatchedSeek(void* source, ogg_int64_t offset, int origin) {
  if (seeksFail) return -1;
  return fseeko(static_cast<std::FILE*>(source), static_cast<off_t>(offset),
                origin == 0   ? SEEK_SET
                : origin == 1 ? SEEK_CUR
                              : SEEK_END);
}
int WatchedClose(void* source) { return std::fclose(static_cast<std::FILE*>(source)); }
long WatchedTell(void* source) { return static_cast<long>(ftello(static_cast<std::FILE*>(source))); }
const ov_callbacks kWatched = {WatchedRead, WatchedSeek, WatchedClose, WatchedTell};

// The whole file as one decoder call after another would give it.
std::vector<char> DecodeWhole(const std::filesystem::path& file) {
  OggVorbis_File decoder;
  std::vector<char> all;
  if (ov_fopen(file.c_str(), &decoder) != 0) return all;
  char buffer[4096];
  int section = 0;
  for (long got; (got = ov_read(&decoder, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;)
    if (got > 0) all.insert(all.end(), buffer, buffer + got);
  ov_clear(&decoder);
  return all;
}

class OggDecoderThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunPostedUiTasks();
    WriteToneOgg(folder.Path() / "Stereo.ogg", 2, 44100, 3.0);
    WriteToneOgg(folder.Path() / "Mono.ogg", 1, 22050, 0.5);
  }
  void TearDown() override {
    if (open) ov_clear(&decoder);
    std::lock_guard lock(readersMutex);
    watching = false;
    seeksFail = false;
    readers.clear();
  }
  // Opened whole, or only its headers tested (the thread then opens the rest).
  void Open(const char* name, bool headersOnly = false) {
    std::FILE* stream = std::fopen((folder.Path() / name).c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ((headersOnly ? ov_test_callbacks : ov_open_callbacks)(stream, &decoder, nullptr, 0, kWatched), 0);
    open = true;
    std::lock_guard lock(readersMutex);
    watching = true;
  }
  // Runs the posted notices until the ready notice came (at most 5 s).
  bool WaitReady() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ready && std::chrono::steady_clock::now() < end) {
      RunPostedUiTasks();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ready;
  }

  TestFolder folder;
  OggVorbis_File decoder{};
  bool open = false;
  bool ready = false;
};

TEST_F(OggDecoderThreadTest, HandsOutTheWholeFileInOrderDecodedOnItsOwnThread) {
  Open("Stereo.ogg");
  std::vector<char> heard;
  std::vector<double> positions;
  {
    OggDecoderThread thread(decoder, kBlock, 4, [this] { ready = true; });
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(thread.Ready());
    std::vector<char> block(kBlock);
    double position = -1;
    for (std::int32_t got; (got = thread.Take(block.data(), kBlock, position)) != 0;) {
      heard.insert(heard.end(), block.begin(), block.begin() + got);
      positions.push_back(position);
    }
    EXPECT_EQ(thread.Take(block.data(), kBlock, position), 0);  // and stays at the end
  }
  EXPECT_EQ(heard, DecodeWhole(folder.Path() / "Stereo.ogg"));
  ASSERT_GE(positions.size(), 3u);
  EXPECT_EQ(positions[0], 0.0);
  EXPECT_NEAR(positions[1], 65536.0 / 176400.0, 0.01);  // each block's play time at its start
  EXPECT_NEAR(positions[2], 2 * 65536.0 / 176400.0, 0.01);
  std::lock_guard lock(readersMutex);
  ASSERT_FALSE(readers.empty());
  EXPECT_FALSE(readers.contains(std::this_thread::get_id())) << "the caller's thread read the file";
}

TEST_F(OggDecoderThreadTest, ADecoderWithOnlyItsHeadersReadIsOpenedToItsEndOnTheThread) {
  Open("Stereo.ogg", true);
  std::vector<char> heard;
  {
    OggDecoderThread thread(decoder, kBlock, 4, [this] { ready = true; });
    ASSERT_TRUE(WaitReady());
    EXPECT_FALSE(thread.Failed());
    std::vector<char> block(kBlock);
    double position = -1;
    for (std::int32_t got; (got = thread.Take(block.data(), kBlock, position)) != 0;)
      heard.insert(heard.end(), block.begin(), block.begin() + got);
  }
  EXPECT_EQ(heard, DecodeWhole(folder.Path() / "Stereo.ogg"));
  std::lock_guard lock(readersMutex);
  EXPECT_FALSE(readers.contains(std::this_thread::get_id()));
}

TEST_F(OggDecoderThreadTest, AFileThatCannotBeOpenedToItsEndIsReadyWithNothing) {
  Open("Stereo.ogg", true);
  seeksFail = true;  // the open reads through the file by seeking
  OggDecoderThread thread(decoder, kBlock, 4, [this] { ready = true; });
  ASSERT_TRUE(WaitReady());
  EXPECT_TRUE(thread.Failed());
  std::vector<char> block(kBlock);
  double position = -1;
  EXPECT_EQ(thread.Take(block.data(), kBlock, position), 0);
}

TEST_F(OggDecoderThreadTest, AFileShorterThanTheBlocksAheadIsReadyAtItsEnd) {
  Open("Mono.ogg");
  OggDecoderThread thread(decoder, kBlock, 4, [this] { ready = true; });
  ASSERT_TRUE(WaitReady());
  std::vector<char> block(kBlock);
  double position = -1;
  EXPECT_EQ(thread.Take(block.data(), kBlock, position), 22050);  // 0.5 s of mono, 16 bits
  EXPECT_EQ(thread.Take(block.data(), kBlock, position), 0);
}

TEST_F(OggDecoderThreadTest, ASmallerBufferTakesABlockInPieces) {
  Open("Stereo.ogg");
  OggDecoderThread thread(decoder, kBlock, 2, [this] { ready = true; });
  ASSERT_TRUE(WaitReady());
  std::vector<char> piece(40000);
  double position = -1;
  EXPECT_EQ(thread.Take(piece.data(), 40000, position), 40000);
  EXPECT_EQ(thread.Take(piece.data(), 40000, position), kBlock - 40000);  // the rest of the first block
  EXPECT_EQ(thread.Take(piece.data(), 40000, position), 40000);
  EXPECT_NEAR(position, 65536.0 / 176400.0, 0.01);
}

TEST_F(OggDecoderThreadTest, FreedBeforeOrWhileDecodingItStopsAtOnceAndItsNoticeFindsNobody) {
  Open("Stereo.ogg");
  for (int round = 0; round < 20; ++round) {
    const auto start = std::chrono::steady_clock::now();
    {
      OggDecoderThread thread(decoder, kBlock, 4, [this] { ready = true; });
      if (round % 2 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << round;
  }
  {
    // Freed after its ready notice went out, before that notice ran.
    OggDecoderThread thread(decoder, kBlock, 1, [this] { ready = true; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!thread.Ready() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    ASSERT_TRUE(thread.Ready());
  }
  RunPostedUiTasks();
  EXPECT_FALSE(ready);
  // The decoder is the caller's again, usable where the threads left it.
  char buffer[4096];
  int section = 0;
  EXPECT_GE(ov_read(&decoder, buffer, sizeof buffer, 0, 2, 1, &section), 0);
}

}  // namespace
