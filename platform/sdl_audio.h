#pragma once
// The game's sound device: one SDL audio device whose callback mixes every open
// wave-output device and the effect player. The device is opened at the first
// use; when there is none, every open fails with kWaveNoDriver, effects stay
// silent and the failure is named once on standard error.

#include "platform/wave_output.h"

WaveOutSystem& SdlAudio();

// What the mixer hands to SDL: 32-bit float samples, interleaved stereo.
inline constexpr int kMixerRate = 44100;
inline constexpr int kMixerChannels = 2;

// Closes the SDL device and its subsystem (at program end, or in tests that
// switch SDL drivers); the next use opens them again.
void ShutdownSdlAudio();
