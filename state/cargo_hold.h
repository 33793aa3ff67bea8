#pragma once
// The hold: units aboard and the room left. The hold may hold more than its
// size (a smaller ship kept, a cargo system taken out); the room is then 0,
// never negative.

#include <cstdint>

// Units of every good aboard (CargoHold 1..100).
std::int32_t CargoUnitsHeld();
// The ship's cargo capacity less the units aboard; 0 when the hold is full or over.
std::int32_t FreeCargoSpace();
