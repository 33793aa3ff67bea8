#include "state/cargo_hold.h"

#include <algorithm>
#include <limits>

#include "state/game_state.h"
#include "state/saturate.h"

std::int32_t CargoUnitsHeld() {
  std::int32_t held = 0;
  for (int good = 1; good <= 100; ++good) AddSaturated(held, CargoHold[good]);
  return held;
}

std::int32_t FreeCargoSpace() {
  const std::int64_t room = static_cast<std::int64_t>(PlayerShip[TShipRecord::CargoCapacity]) - CargoUnitsHeld();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(room, 0, std::numeric_limits<std::int32_t>::max()));
}
