#pragma once
// TWaveOut plays a stream of PCM data through a wave-output device. It decodes
// nothing: its owner fills buffers through OnFillBuffer. Four buffers of 65,536
// bytes circulate between FreeQueue and PlayingQueue. The device reports each
// finished buffer on its own thread; the notice is posted to the
// user-interface thread, where WMBufferDone refills the buffer. Queues,
// counters and events are touched only on the user-interface thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/wave_output.h"

// Every device error of a TWaveOut.
class EWaveOut : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TWaveOutBuffer {
  std::vector<char> Data;
  std::int32_t Capacity = 0;
  double Position = 0.0;  // written by the fill event (the decoder's play time)
  WaveHeader Header;
};

// A first-in, first-out queue of the four buffers; never allocates.
class TWaveOutBufferQueue {
 public:
  static constexpr std::size_t kMaxBuffers = 4;
  bool Empty() const { return count_ == 0; }
  std::int32_t Count() const { return static_cast<std::int32_t>(count_); }
  void Push(TWaveOutBuffer* buffer);
  TWaveOutBuffer* Pop();
  TWaveOutBuffer* Front() const { return count_ == 0 ? nullptr : items_[first_]; }

 private:
  std::array<TWaveOutBuffer*, kMaxBuffers> items_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

class TWaveOut {
 public:
  // data, capacity in bytes, the buffer's Position -> bytes written; 0 = no more data.
  using FillEvent = std::function<std::int32_t(char* data, std::int32_t capacity, double& position)>;
  using NotifyEvent = std::function<void(TWaveOut* sender)>;

  // Four free buffers, format stereo, 44,100 Hz, 16 bits; the device is closed.
  TWaveOut();
  // Closes the device (a failing close is reported, never thrown) and frees the buffers.
  ~TWaveOut();
  TWaveOut(const TWaveOut&) = delete;
  TWaveOut& operator=(const TWaveOut&) = delete;

  void AllocateBuffers();
  void SetFormat(bool stereo, std::uint32_t samplesPerSec, std::uint16_t bitsPerSample);
  void Open();
  void Close();
  void Play();
  std::int32_t QueueBuffer();
  // The finished-buffer notice, on the user-interface thread.
  void WMBufferDone(WaveHeader* header);
  std::string GetErrorText(WaveResult code);

  WaveFormat Format;
  bool Opened = false;
  bool Playing = false;
  std::unique_ptr<WaveOutDevice> Device;
  std::int32_t BufferCount = 4;
  std::int32_t BufferSize = 65536;
  TWaveOutBufferQueue FreeQueue;
  TWaveOutBufferQueue PlayingQueue;
  FillEvent OnFillBuffer;
  NotifyEvent OnProgress;
  NotifyEvent OnFinished;
  std::int32_t BuffersSent = 0;
  std::int32_t BuffersQueued = 0;
  std::int32_t FreeBufferCount = 0;

 private:
  // What the device's callback posts to: the object while it lives. Notices
  // posted after the object is gone find no owner and are dropped.
  struct Mailbox {
    TWaveOut* Owner = nullptr;
  };
  static void WaveOutCallback(const std::weak_ptr<Mailbox>& instance, WaveHeader* header);
  void Fire(const NotifyEvent& event);

  std::vector<std::unique_ptr<TWaveOutBuffer>> buffers_;
  std::shared_ptr<Mailbox> mailbox_;
};
