#include "audio/ogg_decoder_thread.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cstring>

#include "audio/ogg_channels.h"
#include "platform/ui_thread.h"

OggDecoderThread::OggDecoderThread(OggVorbis_File& decoder, std::int32_t blockSize, int blocksAhead,
                                   std::function<void()> ready)
    : decoder_(decoder),
      blockSize_(blockSize),
      ready_(std::move(ready)),
      mailbox_(std::make_shared<Mailbox>(Mailbox{this})),
      blocks_(static_cast<std::size_t>(std::max(blocksAhead, 1))) {
  for (Block& block : blocks_)
    block.data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(blockSize_));
  thread_ = std::thread([this] { Run(); });
}

OggDecoderThread::~OggDecoderThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  decodeMore_.notify_all();
  thread_.join();
}

void OggDecoderThread::Stop() {
  mailbox_->owner = nullptr;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  decodeMore_.notify_all();
}

bool OggDecoderThread::Ready() const {
  std::lock_guard lock(mutex_);
  return readyTold_;
}

std::int32_t OggDecoderThread::Decode(Block& block) {
  return FillFromDecoder(
      [this](char* buffer, int room) -> long {
        if (stop_.load(std::memory_order_relaxed)) return 0;  // the channel is being freed
        int section = 0;
        return ov_read(&decoder_, buffer, room, 0 /* little-endian */, 2 /* 16 bits */, 1 /* signed */, &section);
      },
      block.data.get(), blockSize_);
}

void OggDecoderThread::Run() {
  // Woken whenever a block is taken, the thread must not push the
  // user-interface thread off its processor in the middle of the notice that
  // took it: as a batch thread it waits for a free one (it is well ahead).
  sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  // A decoder opened for a test of its headers is opened fully here: that
  // reads through the file to learn its length.
  const bool opened = decoder_.ready_state != PARTOPEN || ov_test_open(&decoder_) == 0;
  std::unique_lock lock(mutex_);
  if (!opened) {
    failed_ = true;
    ended_ = true;
    TellReady();
  }
  for (;;) {
    decodeMore_.wait(lock, [this] { return stop_ || (!ended_ && count_ < blocks_.size()); });
    if (stop_) return;
    // The next free block is the thread's alone until it is counted ready.
    Block& block = blocks_[(first_ + count_) % blocks_.size()];
    lock.unlock();
    block.position = ov_time_tell(&decoder_);
    block.bytes = Decode(block);
    block.taken = 0;
    lock.lock();
    if (stop_) return;
    if (block.bytes > 0) {
      ++count_;
    } else {
      ended_ = true;
    }
    if (count_ == blocks_.size() || ended_) TellReady();
    decoded_.notify_all();
  }
}

void OggDecoderThread::TellReady() {
  if (readyTold_) return;
  readyTold_ = true;
  PostToUiThread([mailbox = std::weak_ptr<Mailbox>(mailbox_)] {
    const std::shared_ptr<Mailbox> box = mailbox.lock();
    if (!box || !box->owner || !box->owner->ready_) return;
    const std::function<void()> ready = box->owner->ready_;  // the call may free the channel, and this object
    ready();
  });
}

bool OggDecoderThread::Failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

std::int32_t OggDecoderThread::Take(char* data, std::int32_t capacity, double& position) {
  std::unique_lock lock(mutex_);
  decoded_.wait(lock, [this] { return count_ > 0 || ended_; });
  if (count_ == 0) return 0;  // the end of the file
  Block& block = blocks_[first_];
  const std::int32_t bytes = std::min(capacity, block.bytes - block.taken);
  std::memcpy(data, block.data.get() + block.taken, static_cast<std::size_t>(bytes));
  position = block.position;
  block.taken += bytes;
  if (block.taken == block.bytes) {
    first_ = (first_ + 1) % blocks_.size();
    --count_;
    decodeMore_.notify_one();
  }
  return bytes;
}
