#pragma once
// Problems that must not stop the game (a missing sound file, no sound device)
// are named on standard error, each distinct text only once per run.

#include <string>

// Returns true when the text was printed now (false: reported before).
bool ReportOnce(const std::string& text);

// The game goes on without sound when no sound device opens; the player is
// told so once, in these words: "No sound device: the game plays without sound".
void ReportNoSoundDevice();
