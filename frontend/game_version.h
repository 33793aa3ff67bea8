#pragma once
// The version of the game, shown alike on the start menu and in the credits.

inline constexpr const char* kGameVersion = "Beta 1.0.0";
