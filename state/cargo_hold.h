#pragma once
// The hold: units aboard, its size and the room left. The hold may carry more
// than its size (a smaller ship kept, a cargo system taken out); the room is
// then 0, never negative, so no rule can take that as space to fill.

#include <cstdint>

// Units of every good aboard (CargoHold 1..100).
std::int64_t UsedCargoSpace();
// The ship's cargo capacity.
std::int32_t CargoHoldSize();
// The size less the units aboard; 0 when the hold is full or over.
std::int64_t FreeCargoSpace();
