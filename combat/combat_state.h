#pragma once
// State of one ship fight beside the shared tables of state/game_state.h:
// the effect tables, missile volleys, combat situation and ability lists live
// there; the fight's own counters and the effect-slot routines live here.

#include <cstdint>

extern std::int32_t CombatTurn;         // rounds finished in this fight
extern std::uint8_t ShipCombatOver;     // 1 once the fight has ended
extern std::uint8_t EnemyFled;          // 1 once the enemy has escaped
extern std::int32_t CombatScreenHover;  // highlighted picture of the combat screen
// The values of CombatScreenHover.
inline constexpr std::int32_t kCombatHoverNone = 0;
inline constexpr std::int32_t kCombatHoverEndTurn = 1;     // "End this turn"
inline constexpr std::int32_t kCombatHoverPopupClose = 2;  // the ability pop-up's Close
// The radar contact a fight from the sensor screen is fought against, 0 for
// every other fight; set by the set-up.
extern std::int32_t FightContact;
// 1 once the situation's opening effects have been applied in this fight.
extern std::uint8_t SituationOpened;
// The step of a crew fight aboard the enemy ship; a boarding attempt that gets
// through the airlock starts it at 1.
extern std::int32_t BoardingPhase;

inline constexpr int kEffectSlotCount = 8;

// Lowest free slot 1..8 of the player's effects, 0 when all are in use.
int FreePlayerEffectSlot();
// Lowest active slot holding the ability, 0 when there is none.
int PlayerEffectSlot(int ability);
// Starts an effect of the ability in a free slot; nothing happens when none is free.
void ActivatePlayerEffect(int ability);

int FreeEnemyEffectSlot();
int EnemyEffectSlot(int ability);
void ActivateEnemyEffect(int ability);

// Called by the simulator's tick when a Flee effect runs out; they do nothing.
void PlayerFleeExpiredHook();
void EnemyFleeExpiredHook();
