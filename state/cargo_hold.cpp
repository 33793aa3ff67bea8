/*
 * The total is summed afresh from CargoHold on every call, in 64 bits so that large counts cannot
 * overflow it.
 */
#include "state/cargo_hold.h"

#include <algorithm>

#include "state/game_state.h"

std::int64_t UsedCargoSpace() {
  std::int64_t used = 0;
  for (int g = 1; g <= kLastStoredField; ++g) used += CargoHold[g];
  return used;
}

std::int32_t CargoHoldSize() { return PlayerShip[TShipRecord::CargoCapacity]; }

std::int64_t FreeCargoSpace() { return std::max<std::int64_t>(0, CargoHoldSize() - UsedCargoSpace()); }
