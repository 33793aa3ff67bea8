#pragma once
// The notice of a game started while another holds the player's data folder.

// Its text, as the player reads it.
inline constexpr const char* kAlreadyRunningText = "Kestrovan 5 is already running";

// Tells the player in a notice of its own, also on standard error, and waits
// until they close it or the system asks the program to end. Needs the
// application object; makes none of the game's screens.
void ShowAlreadyRunningNotice();
