#pragma once
// The sound device as the wave-output object sees it: open a device for a PCM
// format, prepare and write buffers, hear back once per finished buffer (in the
// order they were written), reset, close, and look up error texts. The game
// runs on the SDL mixer of sdl_audio.h; tests install a recording stand-in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using WaveResult = std::uint32_t;

// Result codes of the wave-output calls.
inline constexpr WaveResult kWaveNoError = 0;
inline constexpr WaveResult kWaveError = 1;          // unspecified failure
inline constexpr WaveResult kWaveInvalidHandle = 5;  // the device is closed
inline constexpr WaveResult kWaveNoDriver = 6;       // no sound device at all
inline constexpr WaveResult kWaveNoMemory = 7;
inline constexpr WaveResult kWaveBadErrorNumber = 9;  // no text for this code
inline constexpr WaveResult kWaveBadFormat = 32;      // format not playable
inline constexpr WaveResult kWaveStillPlaying = 33;   // buffers still queued
inline constexpr WaveResult kWaveUnprepared = 34;     // buffer not prepared

// A PCM wave format.
struct WaveFormat {
  std::uint16_t FormatTag = 1;  // PCM
  std::uint16_t Channels = 2;
  std::uint32_t SamplesPerSec = 44100;
  std::uint32_t AvgBytesPerSec = 44100 * 4;
  std::uint16_t BlockAlign = 4;
  std::uint16_t BitsPerSample = 16;

  // A PCM format with block align and byte rate filled in.
  static WaveFormat Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits);
  bool operator==(const WaveFormat&) const = default;
};

// One buffer handed to a device. The device reads Data while the buffer is
// queued; the owner keeps the memory alive until the buffer comes back.
struct WaveHeader {
  const char* Data = nullptr;
  std::uint32_t Length = 0;
  bool Prepared = false;
  bool Queued = false;
  bool Done = false;
};

// Told once per finished buffer, on the device's own thread (or on the caller's
// thread during Reset). It must do nothing but hand the notice on.
using WaveDoneCallback = std::function<void(WaveHeader* header)>;

// An open device.
class WaveOutDevice {
 public:
  virtual ~WaveOutDevice() = default;
  virtual WaveResult Prepare(WaveHeader& header) = 0;
  virtual WaveResult Unprepare(WaveHeader& header) = 0;
  virtual WaveResult Write(WaveHeader& header) = 0;
  // Stops the sound and gives every queued buffer back as finished.
  virtual WaveResult Reset() = 0;
  // Closes the device; no notice arrives after a successful close. The object
  // may then only be destroyed.
  virtual WaveResult Close() = 0;
};

// The sound system: wave-output devices and the one-at-a-time effect player.
class WaveOutSystem {
 public:
  virtual ~WaveOutSystem() = default;
  // Whether a device could play the format (opens nothing).
  virtual WaveResult Query(const WaveFormat& format) = 0;
  virtual WaveResult Open(const WaveFormat& format, WaveDoneCallback done, std::unique_ptr<WaveOutDevice>& device) = 0;
  // The text of an error code; kWaveBadErrorNumber when there is none.
  virtual WaveResult ErrorText(WaveResult code, std::string& text) = 0;
  // Plays a .wav file asynchronously, stopping the effect still playing.
  // Returns false when the file cannot be read as a wave file. With no device
  // nothing sounds and true comes back (that failure is reported elsewhere).
  virtual bool PlaySoundFile(const std::filesystem::path& file) = 0;
};

// The installed system: the SDL mixer unless a test installed its own.
WaveOutSystem& WaveOut();
// Installs a stand-in (nullptr restores the SDL mixer). Not owned.
void SetWaveOutSystem(WaveOutSystem* system);
