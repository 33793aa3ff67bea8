#pragma once
// The player character as a person: age, portrait, experience for the next
// level, and the rank titles of the factions.

#include <cstdint>
#include <string>

inline constexpr int kPortraitCount = 7;  // portraits 0..6
inline constexpr int kLastRank = 8;       // ranks 1..8

// Age in whole years, after the anti-ageing drug and the no-ageing cheat;
// fleet traders and fleet officers start their careers 14 years older.
std::int32_t GetCharacterAge();
// "hero<n>_<band>.jpg" for the character's portrait and age; empty for a
// negative age or an unknown portrait.
std::string GetPortraitFile();
// The points a character of that level gathers to reach the next one.
std::int32_t GetExperienceForLevel(int level);

// The rank title and its short form for a faction 0..5 and a rank 1..8.
// For any other faction or rank the caller's text comes back unchanged.
std::string GetRankTitle(int faction, int rank, const std::string& current = "");
std::string GetRankAbbreviation(int faction, int rank, const std::string& current = "");
