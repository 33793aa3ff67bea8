#pragma once
// What each combat action costs in action points. The one source of each
// side's figure: the actions charge it and the combat screen's hints and
// pop-ups show the player's.

#include <cstdint>

// The action points the ability costs the player now, with the ship specials
// and the rank that change it in the fight.
std::int32_t PlayerActionCost(std::int32_t ability);
// The action points the ability costs the enemy now, from its own ship, gun,
// missiles and ECM; 0 for an ability the enemy has no action for.
std::int32_t EnemyActionCost(std::int32_t ability);
