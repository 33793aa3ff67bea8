#pragma once
// The twelve combat situations: their icons, titles and the ability each puts
// into slot 12 of the two ability bars.

#include <cstdint>
#include <string>

#include "combat/combat_sides.h"

// The situation's ability for that side's slot 12, 0 none (or an unknown kind).
std::int32_t SituationAbility(std::int32_t kind, Side side);
// The announcement's picture; the traitor is a computer virus on ships below
// size class 3. Empty for an unknown kind.
std::string CombatSituationIcon(std::int32_t kind, std::int32_t playerSizeClass);
// The situation's title, shown by the announcement.
std::string CombatSituationTitle(std::int32_t kind, std::int32_t playerSizeClass);
// Ends the combat situation for the rest of the fight: its slot-12 ability
// leaves the bar and the screen shows the plain scene again.
void EndCombatSituation();
