#pragma once
// What each of the player's combat actions costs in action points. The one
// source of the figure: the actions charge it and the combat screen's hints and
// pop-ups show it.

#include <cstdint>

// The action points the ability costs the player now, with the ship specials
// and the rank that change it in the fight.
std::int32_t PlayerActionCost(std::int32_t ability);
