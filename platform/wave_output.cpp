/*
 * Fills in PCM formats and picks the sound system that WaveOut returns, the installed one or else
 * SdlAudio.
 */
#include "platform/wave_output.h"

#include "platform/sdl_audio.h"

WaveFormat WaveFormat::Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  WaveFormat format;
  format.FormatTag = 1;
  format.Channels = channels;
  format.SamplesPerSec = rate;
  format.BitsPerSample = bits;
  // Bytes per sample frame: 2 channels of 16 bits give 4.
  format.BlockAlign = static_cast<std::uint16_t>(channels * bits / 8);
  format.AvgBytesPerSec = rate * format.BlockAlign;
  return format;
}

namespace {
WaveOutSystem* installedSystem = nullptr;
}

WaveOutSystem& WaveOut() { return installedSystem != nullptr ? *installedSystem : SdlAudio(); }

void SetWaveOutSystem(WaveOutSystem* system) { installedSystem = system; }
