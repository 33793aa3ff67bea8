#pragma once
// The new world: turns an emptied game state (ClearGameState) into the first
// day of a new career from the character's choices. The same set-up serves a
// new game and the tutorial.

#include <cstdint>
#include <string>

// What the three character screens recorded.
struct NewCharacterChoices {
  std::int32_t faction = 1;  // starting faction 1..4
  std::string name;
  std::int32_t portrait = 3;    // 0..6
  std::int32_t gender = 1;      // 1 male, 2 female
  std::int32_t profession = 1;  // 1 fleet trader .. 6 pirate
  std::int32_t shipType = 1;    // the starting ship type 1..31
};

// The warm-up days that let prices, stock, wars and news settle.
inline constexpr int kWarmUpDays = 100;
// The scenario of every new game.
inline constexpr const char* kScenario = "TheDravenmor";

struct NewWorldResult {
  bool ok = false;
  std::string message;  // what went wrong, fit to show the player
  explicit operator bool() const { return ok; }
};

// Sets the player and the ship up, defines the factions, reads the scenario
// file and draws a story for every location, lays the galaxy out, seeds the
// markets, runs the warm-up days (no dialog, no screen), spawns one space
// object at the start, perhaps starts the treasure fleet, and sets the
// calendar back to day 1. News of the warm-up is moved back with the calendar,
// so no item is dated after day 1.
// Refuses choices outside their ranges before changing anything. A missing or
// damaged scenario file stops the set-up there with its message.
NewWorldResult CreateNewWorld(const NewCharacterChoices& choices);

// The start system of each starting faction 1..4 (0 for any other); the ship
// starts at its location slot 2, the power's capital planet.
std::int32_t StartSystemOfFaction(std::int32_t faction);
inline constexpr int kStartSlot = 2;
