#pragma once
// The cargo a won fight takes from the enemy ship: money for what fits into the
// player's hold, more from a rich trader, twice as much from a captured cargo
// bay; and the radar contact the fight is fought against.

#include "state/data_row.h"

// The remains of a destroyed ship, or a whole cargo bay taken by a boarding
// party (the bridge taken or the bay plundered).
enum class LootKind { Remains, CargoBay };

// Units: half the enemy's cargo capacity plus a random part of the other half,
// halved unless the fight was started on a trader; what does not fit into the
// free room (never below 0) is left behind. The money (a draw of 70..209 a
// unit, times 3 or 20 for a valuable cargo or the treasure fleet, times 2 for
// a cargo bay) goes to the credits with the loot notice. The hold is not changed.
void LootEnemyShip(LootKind kind);

// The radar contact the fight was started on by the sensor screen; none for
// every other fight.
const TDataRow* FoughtContact();
