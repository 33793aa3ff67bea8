#pragma once
// The player's combat actions that do not attack: the timed effects, the
// recharges, the strips of the enemy's effects, the trades for an Ace effect and
// the ship's special ability.

#include <cstdint>

// Resolves the ability when it is one of these actions; false for any other
// ability (nothing happens then).
bool RunPlayerEffectAction(std::int32_t ability);
