#pragma once
// Installs the sounds that the game's rules ask for (the encounter effect and
// the jingles) in the screen-call table (state/screen_calls.h); called once at
// start by the program block.

void InstallSoundScreenCalls();
