/*
 * Streams sound to a wave-output device through a fixed set of buffers that circulate between a
 * free and a playing queue. Play fills free buffers through OnFillBuffer and writes them to the
 * device; when one has been played, the device's callback posts to the user-interface thread,
 * where WMBufferDone frees it and queues the next. Once a fill yields nothing, Playing turns
 * false, the buffers still out drain, and OnFinished fires after the last. Open must come before
 * Play, and a different format is refused during play.
 */
#include "audio/wave_out.h"

#include <algorithm>
#include <cstdio>

#include "platform/report_once.h"
#include "platform/ui_thread.h"

void TWaveOutBufferQueue::Push(TWaveOutBuffer* buffer) {
  if (count_ == kMaxBuffers) throw std::logic_error("wave-output buffer queue overflow");
  // The queue is a ring of borrowed pointers: the new one goes count_ places after the oldest,
  // wrapping round. The buffers themselves belong to buffers_.
  items_[(first_ + count_) % kMaxBuffers] = buffer;
  ++count_;
}

TWaveOutBuffer* TWaveOutBufferQueue::Pop() {
  if (count_ == 0) return nullptr;
  TWaveOutBuffer* buffer = items_[first_];
  first_ = (first_ + 1) % kMaxBuffers;
  --count_;
  return buffer;
}

TWaveOut::TWaveOut() : mailbox_(std::make_shared<Mailbox>(Mailbox{this})) {
  AllocateBuffers();
  SetFormat(true, 44100, 16);
}

TWaveOut::~TWaveOut() {
  // Cleared before anything else, so that buffer notices already posted find no owner and do
  // nothing.
  mailbox_->Owner = nullptr;
  try {
    Close();
  } catch (const std::exception& error) {
    ReportOnce(error.what());
  }
  Device.reset();  // stops the sound even when the close failed
}

void TWaveOut::AllocateBuffers() {
  BuffersSent = 0;
  BuffersQueued = 0;
  BufferCount = 4;
  // At 44,100 Hz, stereo and 16 bits, a second takes 176,400 bytes, so one buffer lasts about 0.37
  // s and all four about 1.5 s. BufferCount must not exceed kMaxBuffers, or Push throws.
  BufferSize = 65536;
  FreeQueue = {};
  PlayingQueue = {};
  buffers_.clear();
  for (std::int32_t i = 0; i < BufferCount; ++i) {
    auto buffer = std::make_unique<TWaveOutBuffer>();
    buffer->Data.assign(static_cast<std::size_t>(BufferSize), 0);
    buffer->Capacity = BufferSize;
    FreeQueue.Push(buffer.get());
    buffers_.push_back(std::move(buffer));
  }
  FreeBufferCount = FreeQueue.Count();
}

void TWaveOut::SetFormat(bool stereo, std::uint32_t samplesPerSec, std::uint16_t bitsPerSample) {
  // Tested before the playing check, so asking for the format already set is allowed even during
  // play.
  if ((Format.Channels == 2) == stereo && Format.SamplesPerSec == samplesPerSec &&
      Format.BitsPerSample == bitsPerSample) {
    return;
  }
  if (Opened && Playing) throw EWaveOut("Cannot change waveOut device parameters while playing");
  const bool reopen = Opened;
  if (reopen) Close();
  const WaveFormat format = WaveFormat::Pcm(stereo ? 2 : 1, samplesPerSec, bitsPerSample);
  if (WaveResult result = WaveOut().Query(format); result != kWaveNoError) {
    char text[160];
    std::snprintf(text, sizeof text, "Wave format not supported (%s; %.1f KHz; %d bits (%d kb/s) - waveOutOpen: ",
                  stereo ? "Stereo" : "Mono", samplesPerSec / 1000.0, static_cast<int>(bitsPerSample),
                  static_cast<int>(format.AvgBytesPerSec * 8ull / 1000));
    throw EWaveOut(text + GetErrorText(result));
  }
  // Stored only once the query has accepted it; a refused format leaves the old one in place.
  Format = format;
  if (reopen) Open();
}

void TWaveOut::Open() {
  if (Opened) throw EWaveOut("WaveOut device already opened");
  std::weak_ptr<Mailbox> instance = mailbox_;
  const WaveResult result = WaveOut().Open(
      Format, [instance](WaveHeader* header) { WaveOutCallback(instance, header); }, Device);
  if (result != kWaveNoError) {
    Opened = false;
    Device.reset();
    throw EWaveOut("Unable to open wave device - waveOutOpen: " + GetErrorText(result));
  }
  Opened = true;
}

void TWaveOut::Close() {
  if (!Opened) return;
  Device->Reset();
  if (WaveResult result = Device->Close(); result != kWaveNoError) {
    throw EWaveOut("Cannot close waveOut - waveOutClose: " + GetErrorText(result));
  }
  Device.reset();
  Opened = false;
}

void TWaveOut::Play() {
  if (!OnFillBuffer) return;
  BuffersSent = 0;
  BuffersQueued = 0;
  FreeBufferCount = FreeQueue.Count();
  Playing = true;
  // Sends as many buffers ahead as are free, all four at a first start with enough data. A short
  // piece ends the loop at the first fill that returns 0.
  while (!FreeQueue.Empty() && QueueBuffer() == 1) {
  }
}

std::int32_t TWaveOut::QueueBuffer() {
  if (FreeQueue.Empty()) return 0;
  TWaveOutBuffer* buffer = FreeQueue.Pop();
  std::int32_t bytes = 0;
  try {
    bytes = OnFillBuffer(buffer->Data.data(), buffer->Capacity, buffer->Position);
  } catch (...) {
    // Back to the free queue before the error goes on, or the buffer would be in neither queue and
    // lost to later play.
    FreeQueue.Push(buffer);
    throw;
  }
  if (bytes <= 0) {
    FreeQueue.Push(buffer);
    FreeBufferCount = FreeQueue.Count();
    // The end of the data: from here WMBufferDone asks for no more and waits for the buffers still
    // playing.
    Playing = false;
    return 0;
  }
  buffer->Header = WaveHeader{};
  buffer->Header.Data = buffer->Data.data();
  buffer->Header.Length = static_cast<std::uint32_t>(std::min(bytes, buffer->Capacity));
  WaveResult result = Device ? Device->Prepare(buffer->Header) : kWaveInvalidHandle;
  if (result != kWaveNoError) {
    FreeQueue.Push(buffer);
    throw EWaveOut("Cannot send wave buffer - waveOutPrepareHeader: " + GetErrorText(result));
  }
  result = Device->Write(buffer->Header);
  if (result != kWaveNoError) {
    FreeQueue.Push(buffer);
    throw EWaveOut("Cannot send wave buffer - waveOutWrite: " + GetErrorText(result));
  }
  PlayingQueue.Push(buffer);
  ++BuffersSent;
  ++BuffersQueued;
  FreeBufferCount = FreeQueue.Count();
  Fire(OnProgress);
  return 1;
}

void TWaveOut::WaveOutCallback(const std::weak_ptr<Mailbox>& instance, WaveHeader* header) {
  PostToUiThread([instance, header] {
    const std::shared_ptr<Mailbox> mailbox = instance.lock();
    if (!mailbox || mailbox->Owner == nullptr) return;  // the object is gone
    try {
      mailbox->Owner->WMBufferDone(header);
    } catch (const std::exception& error) {
      ReportOnce(error.what());
    }
  });
}

void TWaveOut::WMBufferDone(WaveHeader* header) {
  if (Device) Device->Unprepare(*header);  // the result does not matter
  --BuffersQueued;
  // The oldest playing buffer is taken, whatever the header says; this relies on the device
  // finishing buffers in the order they were written.
  if (TWaveOutBuffer* done = PlayingQueue.Pop()) FreeQueue.Push(done);
  FreeBufferCount = FreeQueue.Count();
  Fire(OnProgress);
  if (Playing) {
    // One buffer came back, so one is refilled. If that fill finds the end with three still
    // playing, the next three notices bring the queue to 2, 1 and 0, and the last of them fires
    // OnFinished.
    QueueBuffer();
  } else if (PlayingQueue.Empty()) {
    // The event may destroy this object: nothing of it is touched afterwards.
    Fire(OnFinished);
  }
}

void TWaveOut::Fire(const NotifyEvent& event) {
  if (!event) return;
  const NotifyEvent call = event;  // survives the object, should the event free it
  call(this);
}

std::string TWaveOut::GetErrorText(WaveResult code) {
  std::string text;
  if (WaveResult result = WaveOut().ErrorText(code, text); result != kWaveNoError) {
    return "Unknown error - waveOutGetErrorText: " + std::to_string(result);
  }
  if (text.size() > 2047) text.resize(2047);  // the system's 2,048-character buffer
  return text;
}
