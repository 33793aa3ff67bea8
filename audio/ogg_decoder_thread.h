#pragma once
// A channel's music decoded ahead of its wave-output device, on a thread of
// its own, so that the user-interface thread never decodes.
//
// From its start to its end the thread owns the channel's open decoder: it
// fills blocks of the device's buffer size one after the other, each with
// the play time at its start, and keeps a few of them ready. The channel's
// fill event takes the oldest ready block on the user-interface thread (a
// copy); a taken block is decoded again at once. The blocks are handed over
// under the object's lock, and a block is only ever written by the thread
// while it is not ready, so the two threads never share one unguarded.

#include <vorbis/vorbisfile.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class OggDecoderThread {
 public:
  // Starts decoding `decoder` at once, in blocks of `blockSize` bytes, at most
  // `blocksAhead` blocks ahead of the fill event. A decoder opened only for a
  // test of its headers (ov_test_callbacks) is opened fully on the thread.
  // `ready` runs once on the user-interface thread when that many blocks are
  // decoded, or the file ended before, or it could not be opened: the device
  // can then be given its first buffers without waiting. The decoder is not
  // touched by anyone else until the object is destroyed.
  OggDecoderThread(OggVorbis_File& decoder, std::int32_t blockSize, int blocksAhead, std::function<void()> ready);
  // Stops the decoding and waits for the thread, which ends after at most one
  // call of the decoder; the decoder is the caller's again.
  ~OggDecoderThread();
  // Asks the thread to end without waiting for it, on the user-interface
  // thread: the ready notice not run yet then does nothing, so that the
  // object may be destroyed on another thread.
  void Stop();
  OggDecoderThread(const OggDecoderThread&) = delete;
  OggDecoderThread& operator=(const OggDecoderThread&) = delete;

  // Whether the first blocks are decoded (or the file ended before).
  bool Ready() const;
  // Whether the decoder could not be opened fully (then nothing is decoded).
  bool Failed() const;
  // The fill event's work: copies the oldest decoded block, as much of it as
  // fits, and its play time at its start; 0 at the end of the file. It waits
  // for the decoding only when the decoding has fallen behind.
  std::int32_t Take(char* data, std::int32_t capacity, double& position);

 private:
  struct Block {
    std::unique_ptr<char[]> data;
    std::int32_t bytes = 0;
    std::int32_t taken = 0;
    double position = 0.0;
  };
  // What the ready notice posted to the user-interface thread finds: the
  // object while it lives. The notice holds it weakly, so one that comes
  // after the object is gone finds nothing.
  struct Mailbox {
    OggDecoderThread* owner = nullptr;
  };

  void Run();
  std::int32_t Decode(Block& block);
  void TellReady();  // under the lock

  OggVorbis_File& decoder_;
  const std::int32_t blockSize_;
  std::function<void()> ready_;
  std::shared_ptr<Mailbox> mailbox_;

  mutable std::mutex mutex_;
  std::condition_variable decodeMore_;  // the thread waits here for a free block
  std::condition_variable decoded_;     // a fill that has caught up waits here
  std::vector<Block> blocks_;           // a ring: `count_` ready blocks from `first_`
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  bool readyTold_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
