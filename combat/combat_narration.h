#pragma once
// The narration of a combat situation in its announcement: an alarm opener and
// a sentence telling what is going on, spoken by a crew member on the bridge of
// a larger ship or by the computer in the cockpit of a small one.

#include <cstdint>
#include <string>

// The narration of situation `kind` (1..12) seen from a player ship of size
// class `sizeClass`. Draws three times, in this order: the speaker (Random(5)),
// the opener (Random(25)) and the sentence (Random(10)); an unknown kind gives
// the opener and a blank. Changes nothing else.
std::string DescribeCombatSituation(std::int32_t kind, std::int32_t sizeClass);
