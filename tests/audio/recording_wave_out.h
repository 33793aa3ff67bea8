/*
 * Replaces the sound output with objects whose progress the test controls. A RecordingWaveOut
 * installs itself when built; its Open creates devices that enter themselves in its list and read
 * their results from its fields. A written header waits in its device's queue until FinishOldest
 * or Reset marks it done and calls the callback given at Open. Devices keep a reference to the
 * system, so all of them must be gone before it is destroyed.
 */
#pragma once
// A stand-in sound system for tests: it records what is asked of it, keeps the
// written buffers queued until the test lets the "driver" finish them, and
// can be told to fail any call. Finished-buffer notices travel through the
// built-in user-interface queue, which the test pumps with RunPostedUiTasks.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/ui_thread.h"
#include "platform/wave_output.h"

class RecordingWaveOut;

class RecordingDevice final : public WaveOutDevice {
 public:
  RecordingDevice(RecordingWaveOut& system, const WaveFormat& format, WaveDoneCallback done);
  ~RecordingDevice() override;

  WaveResult Prepare(WaveHeader& header) override;
  WaveResult Unprepare(WaveHeader& header) override;
  WaveResult Write(WaveHeader& header) override;
  WaveResult Reset() override;
  WaveResult Close() override;

  // The driver plays the oldest queued buffer to its end and says so.
  bool FinishOldest();
  std::size_t QueuedCount() const { return queued_.size(); }
  const WaveFormat& Format() const { return format_; }

 private:
  RecordingWaveOut& system_;
  WaveFormat format_;
  // Called once for each finished header, on the thread that finishes it.
  WaveDoneCallback done_;
  // Borrowed pointers, oldest first: a header must stay alive and in place until it is finished.
  std::deque<WaveHeader*> queued_;
};

class RecordingWaveOut final : public WaveOutSystem {
 public:
  RecordingWaveOut() { SetWaveOutSystem(this); }
  ~RecordingWaveOut() override { SetWaveOutSystem(nullptr); }

  WaveResult Query(const WaveFormat& format) override {
    Log("query " + Describe(format));
    return queryResult;
  }
  WaveResult Open(const WaveFormat& format, WaveDoneCallback done, std::unique_ptr<WaveOutDevice>& device) override {
    // Logged before the result is looked at, so refused attempts count as well.
    Log("open " + Describe(format));
    // A refusal leaves the caller's device pointer untouched.
    if (openResult != kWaveNoError) return openResult;
    device = std::make_unique<RecordingDevice>(*this, format, std::move(done));
    return kWaveNoError;
  }
  WaveResult ErrorText(WaveResult code, std::string& text) override {
    if (!errorTextsKnown) return kWaveBadErrorNumber;
    text = "error " + std::to_string(code);
    return kWaveNoError;
  }
  bool PlaySoundFile(const std::filesystem::path& file) override {
    // The name is recorded even when the file is missing; only the answer tells the two apart.
    played.push_back(file.filename().string());
    return std::filesystem::exists(file);
  }

  // Lets every open device finish its buffers, pumping the notices, until
  // nothing is queued any more (or `rounds` rounds have passed).
  void PlayEverything(int rounds = 10000) {
    for (int i = 0; i < rounds; ++i) {
      bool any = false;
      // Works on a copy, because a callback that opens or frees a device changes the list during
      // the loop. FinishOldest stands before the || so that it runs for every device, even once
      // any is true.
      for (RecordingDevice* device : std::vector<RecordingDevice*>(devices)) any = device->FinishOldest() || any;
      RunPostedUiTasks();
      // Ends at the first round in which no device had a buffer. It does not wait for a decoder
      // thread, so a channel must have its first buffers written before this is called.
      if (!any) return;
    }
  }
  RecordingDevice* LastDevice() const { return devices.empty() ? nullptr : devices.back(); }

  static std::string Describe(const WaveFormat& f) {
    return std::to_string(f.Channels) + "ch " + std::to_string(f.SamplesPerSec) + "Hz " +
           std::to_string(f.BitsPerSample) + "bit";
  }
  void Log(const std::string& line) { log.push_back(line); }
  std::size_t CountInLog(const std::string& prefix) const {
    // Matches only at the start of a line: "open" counts "open 2ch 44100Hz 16bit".
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  // These results are read at each call, so a test can change them between calls; the prepare,
  // write and close results also reach devices that are already open.
  WaveResult queryResult = kWaveNoError;
  WaveResult openResult = kWaveNoError;
  WaveResult prepareResult = kWaveNoError;
  WaveResult writeResult = kWaveNoError;
  WaveResult closeResult = kWaveNoError;
  bool errorTextsKnown = true;

  std::vector<std::string> log;
  // Lengths of accepted writes only; a refused write leaves no entry.
  std::vector<std::uint32_t> writtenLengths;
  std::vector<std::string> played;
  std::vector<RecordingDevice*> devices;  // open devices, oldest first
};

inline RecordingDevice::RecordingDevice(RecordingWaveOut& system, const WaveFormat& format, WaveDoneCallback done)
    : system_(system), format_(format), done_(std::move(done)) {
  system_.devices.push_back(this);
}

inline RecordingDevice::~RecordingDevice() {
  auto& devices = system_.devices;
  // Keeps the order of the others, which LastDevice relies on. A device leaves the list when it is
  // destroyed, not when it is closed.
  devices.erase(std::remove(devices.begin(), devices.end(), this), devices.end());
}

inline WaveResult RecordingDevice::Prepare(WaveHeader& header) {
  if (system_.prepareResult != kWaveNoError) return system_.prepareResult;
  header.Prepared = true;
  return kWaveNoError;
}

inline WaveResult RecordingDevice::Unprepare(WaveHeader& header) {
  header.Prepared = false;
  return kWaveNoError;
}

inline WaveResult RecordingDevice::Write(WaveHeader& header) {
  // A refused write changes neither the header nor the queue, so no notice will come for it.
  if (system_.writeResult != kWaveNoError) return system_.writeResult;
  header.Queued = true;
  queued_.push_back(&header);
  system_.writtenLengths.push_back(header.Length);
  return kWaveNoError;
}

// Finishes the queued buffers one after another, so their callbacks run before Reset returns.
inline WaveResult RecordingDevice::Reset() {
  system_.Log("reset");
  while (!queued_.empty()) FinishOldest();
  return kWaveNoError;
}

// Leaves the queue alone and calls nothing back; buffers still waiting need a Reset first.
inline WaveResult RecordingDevice::Close() {
  system_.Log("close");
  return system_.closeResult;
}

inline bool RecordingDevice::FinishOldest() {
  if (queued_.empty()) return false;
  WaveHeader* header = queued_.front();
  queued_.pop_front();
  header->Queued = false;
  header->Done = true;
  // The header has left the queue and carries its final flags before the callback runs, so the
  // callback sees a finished buffer and may queue it again.
  done_(header);
  return true;
}
