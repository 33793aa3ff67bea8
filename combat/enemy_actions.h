#pragma once
// The enemy's combat actions: one ability use of the enemy ship, called by its
// turn script. They mirror the player's with the roles swapped, their own
// costs and texts, and refusals that end silently.

#include <cstdint>

// Resolves the enemy's use of the ability; a number the enemy has no action
// for does nothing. The turn script does the steps after it.
void ResolveEnemyCombatAction(std::int32_t ability);
