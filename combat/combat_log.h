#pragma once
// The fight's running record in the combat log window: a header with the star
// date, then one line per event, the player's in one colour and the enemy's in
// another. The lines go to the window through the screen calls.

#include <cstdint>
#include <string>

// Colours as $00BBGGRR values.
inline constexpr std::uint32_t kCombatLogWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kCombatLogPlayer = 0x00FF8000;  // a bright blue
inline constexpr std::uint32_t kCombatLogEnemy = 0x002828FF;   // a red

// The star date of a game day: "2450.1" for day 1.
std::string CombatLogStarDate(std::int32_t gameDay);
// Writes the three header lines of a fight against that ship into the
// (already emptied) log.
void StartCombatLog(const std::string& shipName);
void AddCombatLogPlayerLine(const std::string& text);
void AddCombatLogEnemyLine(const std::string& text);
void AddCombatLogWhiteLine(const std::string& text);
