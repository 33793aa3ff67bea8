#pragma once
// Problems that must not stop the game (a missing sound file, no sound device)
// are named on standard error, each distinct text only once per run.

#include <string>

// Returns true when the text was printed now (false: reported before).
bool ReportOnce(const std::string& text);
