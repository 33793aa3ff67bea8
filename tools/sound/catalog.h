#pragma once
// Every music piece and sound effect the game plays, by file name, with the
// routine that makes it, and the writers of the two file kinds.

#include <filesystem>
#include <vector>

#include "tools/sound/synth.h"

struct Stereo {
  std::vector<float> left, right;
};

struct MusicPiece {
  const char* name;  // an .ogg file
  Stereo (*make)();
};

struct EffectSound {
  const char* name;  // a .wav file
  synth::Mono (*make)();
};

const std::vector<MusicPiece>& MusicPieces();
const std::vector<EffectSound>& EffectSounds();

// 16-bit mono PCM at 44,100 Hz.
bool WriteWav(const std::filesystem::path& file, const synth::Mono& sound);
// Ogg Vorbis, stereo, 44,100 Hz, variable bit rate of the given quality.
bool WriteOgg(const std::filesystem::path& file, const Stereo& sound, float quality, int serial);
