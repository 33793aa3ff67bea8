#pragma once
// The start and end of the game's sound.
//
// At start, once the Qt application object exists, the program calls
//   InstallQtUiTaskPoster();               (platform/qt_ui_thread.h)
//   SetMusicTimerRestart(<backdrop hook>); (audio/music.h)
// The sound device itself opens at the first piece of music or effect.

// At the end of the program: stops every channel and the effect, and closes
// the sound device.
void ShutdownSound();
