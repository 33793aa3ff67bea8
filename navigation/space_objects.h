#pragma once
// Space objects: the four slots of every star system where lifepods, hidden
// treasures, ghost ships, alien artifacts, secret data and the player's own
// fleet base appear and vanish by chance.

#include <cstdint>

// Days an object lives when it appears.
inline constexpr int kSpaceObjectLifetime = 15;

// Creates one object in a free slot of the system (never in the slot number
// the player's ship is parked at, in any system); returns the slot 1..4, or 0
// when none is free.
std::int32_t SpawnSpaceObject(std::int32_t system);

// The daily step: every object ages by a day, the player's empire keeps a
// fleet base in each of its systems, and new objects appear by chance.
void AgeAndSpawnSpaceObjects();

// A hidden treasure the player has been told of: placed in a free slot of the
// system (never over another object); returns its slot, 0 when none is free.
std::int32_t RevealHiddenTreasure(std::int32_t system);

// Removes the object in a slot of a system and refreshes the map icons.
void RemoveSpaceObject(std::int32_t system, std::int32_t slot);

// Resolves the object in that slot of the ship's current system; nothing for
// an empty slot.
void InvestigateSpaceObject(std::int32_t slot);

// What an object is worth when sold: a draw Random(net worth div divisor)
// times the rank, rounded, then kept within 2,500 to 50,000.
std::int32_t RollSpaceObjectValue(std::int32_t netWorth, std::int32_t divisor);
