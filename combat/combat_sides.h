#pragma once
// The two sides of a ship fight, so that a rule told once for "the attacker"
// and "the defender" is written once.

#include <cstdint>

#include "state/data_row.h"
#include "state/game_state.h"

enum class Side : std::int32_t { Player = 0, Enemy = 1 };

constexpr Side Opponent(Side side) { return side == Side::Player ? Side::Enemy : Side::Player; }

TDataRow& ShipOf(Side side);
EffectRows& EffectsOf(Side side);

// Whether the side's effect table holds the ability in an active slot.
bool EffectActive(Side side, int ability);
// Ends the lowest active slot of the ability; nothing when there is none.
void ConsumeEffect(Side side, int ability);
// Whether the side's ship special is active and is special `special`.
bool SpecialActive(Side side, int special);
// The side's ship special number (ship property 17).
std::int32_t ShipSpecial(Side side);
// Ship property 1 and 5 of the side's ship type; base shields below 1 count as 1
// where they divide.
std::int32_t SizeClass(Side side);
std::int32_t BaseShields(Side side);
// A stunned side cannot act: the opponent's table holds EMP or EMP II.
bool Stunned(Side side);
// The side's volley is on its way.
bool VolleyInFlight(Side side);
TDataRow& VolleyOf(Side side);
// Adds to the side's shields, not above its base shields; returns the points added.
std::int32_t AddShieldsUpToBase(Side side, std::int32_t points);
// Removes one active effect of the side's table, drawn at random (slot 1 to 8,
// up to 101 draws, else the highest active slot). False when none was active.
bool RemoveRandomEffect(Side side);
// Removes every active effect of the side's table; returns how many.
std::int32_t RemoveAllEffects(Side side);
// The side's active effects that Ace, Ace of aces and ECM protection may trade
// (neither Reinforcements nor the ship special), and trading the first `count`
// of them in slot order.
std::int32_t TradableEffects(Side side);
void TradeEffects(Side side, std::int32_t count);
// Whether the combat situation is active and of that kind.
bool SituationActive(int kind);
