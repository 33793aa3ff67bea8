/*
 * Plays background music one piece per timer tick while the music is on: the intro first, then the
 * background piece on alternating channels.
 */
#include "audio/music.h"

#include "audio/ogg_channels.h"
#include "state/game_state.h"

std::uint8_t MusicIntroPlayed = 0;
std::int32_t MusicChannel = 0;

namespace {

MusicTimerRestart musicTimerRestart = nullptr;

void PlayOnChannel(int channel, const char* fileName) {
  FreeOggChannel(channel);
  OpenOggChannel(channel, fileName);
  StartOgg(channel);
}

}  // namespace

void MusicTick() {
  if (MusicOn != 1) return;
  if (MusicIntroPlayed == 0) {
    PlayOnChannel(2, "Intro.ogg");
    MusicIntroPlayed = 1;
    return;
  }
  // From 0 the first pick is 2, the intro's channel, cutting an intro still playing; then 3, 2, 3.
  MusicChannel = MusicChannel == 2 ? 3 : 2;
  PlayOnChannel(MusicChannel, "Background.ogg");
}

void StopMusic() {
  FreeOggChannel(2);
  FreeOggChannel(3);
}

void RestartMusicTimer() {
  if (musicTimerRestart != nullptr) musicTimerRestart(100);
}

void SetMusicTimerRestart(MusicTimerRestart restart) { musicTimerRestart = restart; }
