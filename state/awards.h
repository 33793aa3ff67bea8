#pragma once
// The two award routines, through which every reward of money and experience
// passes so that the player's passive skills apply everywhere alike, and the
// thousands format of every amount a screen shows.

#include <cstdint>
#include <string>

// Awards credits: +10% with Rewards, +25% with Advanced rewards (integer
// division). Redraws the navigation panels for the ship's system and returns
// the awarded amount, bonus included, written by FormatThousands.
std::string AddCredits(std::int32_t amount);

// Awards experience points: +25% with Rumors, twice the points with
// Legendary. Refreshes the money display and runs the level-up check.
void AddExperience(std::int32_t amount);

// The notice that experience was awarded, over the player's faction logo.
void ShowExperienceNotice();

// 1234567 as "1,234,567", -1500 as "-1,500"; any 64-bit value.
std::string FormatThousands(std::int64_t value);

// A count with its word in the number it takes: "1 turn", "8 turns",
// "0 turns" (the count in plain digits).
std::string CountOf(std::int64_t count, const char* one, const char* many);
