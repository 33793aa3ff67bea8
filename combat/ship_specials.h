#pragma once
// What an active ship special does on its own each turn: the player's at the
// end of the round, the enemy's when its turn starts.

#include "combat/combat_sides.h"

// Missile drop (player only) and Energy shifting give action points, the
// ShieldPlus device restores shields, Energy boost trades 2 action points for
// shields; both up to the base shields.
void ApplyTurnSpecial(Side side);
