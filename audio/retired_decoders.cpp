/*
 * Ends decoder threads and closes their decoders on a single worker thread, so that freeing a
 * channel does not wait for a join. RetireDecoder queues the pair under the lock and wakes the
 * worker, which takes the pairs in order; WaitForRetiredDecoders blocks until the queue is empty
 * and nothing is in hand.
 */
#include "audio/retired_decoders.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

class Retirement {
 public:
  ~Retirement() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    handedOver_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  void Take(std::unique_ptr<OggDecoderThread> thread, std::unique_ptr<OggVorbis_File> decoder) {
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back({std::move(thread), std::move(decoder)});
      if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    handedOver_.notify_one();
  }

  void WaitForAll() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the pair being closed has already left it, and busy_ stands
    // for that one.
    allClosed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
  }

 private:
  struct Retired {
    std::unique_ptr<OggDecoderThread> thread;
    std::unique_ptr<OggVorbis_File> decoder;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      handedOver_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      // Closing alone does not end the loop: pairs still queued are worked off first.
      if (waiting_.empty()) return;  // closing, with nothing left
      Retired retired = std::move(waiting_.front());
      waiting_.pop_front();
      busy_ = true;
      // Unlocked for the slow part, so that Take can queue another pair meanwhile.
      lock.unlock();
      retired.thread.reset();                                // waits for the thread: the decoder is free then
      if (retired.decoder) ov_clear(retired.decoder.get());  // closes the file through the close callback
      lock.lock();
      busy_ = false;
      if (waiting_.empty()) allClosed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable handedOver_;
  std::condition_variable allClosed_;
  std::deque<Retired> waiting_;
  bool busy_ = false;
  bool closing_ = false;
  std::thread worker_;
};

Retirement& TheRetirement() {
  static Retirement retirement;
  return retirement;
}

}  // namespace

void RetireDecoder(std::unique_ptr<OggDecoderThread> thread, std::unique_ptr<OggVorbis_File> decoder) {
  TheRetirement().Take(std::move(thread), std::move(decoder));
}

void WaitForRetiredDecoders() { TheRetirement().WaitForAll(); }
