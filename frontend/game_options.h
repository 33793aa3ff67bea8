#pragma once
// The player's ten on/off settings as the game-settings screen shows them,
// by row: 1 music, 2 sound effects, 3 automatic next turn, 4 longer delays
// between combat messages, 5 slower combat animations, 6 veteran mode, 7 no
// war pop-ups, 9 the compatibility mode for the blind and visually impaired,
// 10 the combat log link, 11 full screen (at the next start). Row 8 is the
// screen's Close button.

#include <string>

// The rows, as the screen's hover index (GameOptionsHover) counts them too.
enum GameOptionRow : int {
  kOptionNone = 0,
  kOptionMusic = 1,
  kOptionSoundEffects = 2,
  kOptionAutoNextTurn = 3,
  kOptionLongDelays = 4,
  kOptionSlowAnimations = 5,
  kOptionVeteranMode = 6,
  kOptionNoWarPopups = 7,
  kOptionsClose = 8,
  kOptionCompatibilityMode = 9,
  kOptionCombatLogLink = 10,
  kOptionFullscreen = 11,
};

inline constexpr int kGameOptionRows[] = {
    kOptionMusic,       kOptionSoundEffects, kOptionAutoNextTurn,      kOptionLongDelays,    kOptionSlowAnimations,
    kOptionVeteranMode, kOptionNoWarPopups,  kOptionCompatibilityMode, kOptionCombatLogLink, kOptionFullscreen};

// Whether the row's setting is on; false for a number that is no row.
bool GameOptionOn(int row);
// The number at the end of the row's picture names ("02" for row 1), empty
// for a number that is no row.
std::string GameOptionPictureNumber(int row);
// The row's picture for its state and whether the pointer is over it.
std::string GameOptionPicture(int row, bool hovered);

// Flips the setting of rows 1 to 7, 10 and 11 (music stopped or its timer
// restarted, the combat timers' intervals); the compatibility mode has a
// toggle of its own. Plays no sound and shows nothing.
void FlipGameOption(int row);
