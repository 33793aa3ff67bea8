#pragma once
// The background music, driven by the backdrop form's music timer: the intro
// once per run, then "Background.ogg" on channels 2 and 3 in turn.

#include <cstdint>

// 0 until the intro has been started, then 1 for the rest of the run; the
// music timer reads it to pick its interval.
extern std::uint8_t MusicIntroPlayed;
// The channel (2 or 3) of the background piece started last; 0 before the first.
extern std::int32_t MusicChannel;

// Called by the music timer: starts the next piece while MusicOn is 1.
void MusicTick();
// The player turned the music off: the background music stops at once.
void StopMusic();
// The player turned the music on: the music timer restarts at 100 ms, so the
// next piece starts almost at once.
void RestartMusicTimer();

// The backdrop form's music timer, installed by the program: stops the timer,
// sets its interval and starts it again.
using MusicTimerRestart = void (*)(std::int32_t intervalMs);
void SetMusicTimerRestart(MusicTimerRestart restart);
