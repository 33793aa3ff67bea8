#pragma once
// The player's combat actions that end or change the fight instead of damaging
// the enemy: the escapes, the robbery of a trader, the boarding attempt, the
// passive Short circuit and the abilities a combat situation offers.

#include <cstdint>

// Resolves the ability when it is one of these actions; false for any other
// ability (nothing happens then).
bool RunPlayerEscapeAction(std::int32_t ability);

// The trader's reply to a robbery that failed, by its draw 0..15 (empty
// outside that range).
const char* TraderRefusal(std::int32_t draw);
