/*
 * Holds the fight's global flags and manages the effect slots of both sides. Activating an effect
 * takes the lowest free slot and stores the ability with its duration; lookups return the lowest
 * slot that matches, or 0. The player's and the enemy's versions share the same helpers and differ
 * in the table, the ship and the redraw.
 */
#include "combat/combat_state.h"

#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

std::int32_t CombatTurn = 0;
std::uint8_t ShipCombatOver = 0;
std::uint8_t EnemyFled = 0;
std::int32_t CombatScreenHover = 0;
// Index into RadarContacts, or 0 when the fight did not start from a contact.
std::int32_t FightContact = 0;
std::uint8_t SituationOpened = 0;

namespace {

// The ship special "Missile drop" lasts the whole fight.
constexpr int kSpecialMissileDrop = 4;
constexpr int kWholeFight = 10000;

int FreeSlot(const EffectRows& effects) {
  for (int slot = 1; slot <= kEffectSlotCount; ++slot)
    if (effects[slot][TEffectSlot::Active] == 0) return slot;
  return 0;
}

int SlotOf(const EffectRows& effects, int ability) {
  for (int slot = 1; slot <= kEffectSlotCount; ++slot)
    if (effects[slot][TEffectSlot::Active] == 1 && effects[slot][TEffectSlot::Ability] == ability) return slot;
  return 0;
}

// Does not look for a running copy, so the same ability can fill two slots. With all slots taken
// it returns false and the effect is lost.
bool Activate(EffectRows& effects, const TDataRow& ownShip, int ability) {
  const int slot = FreeSlot(effects);
  if (slot == 0) return false;
  TDataRow& effect = effects[slot];
  effect[TEffectSlot::Active] = 1;
  effect[TEffectSlot::Ability] = ability;
  // A duration of 0 becomes ten rounds below, for any ability.
  effect[TEffectSlot::TurnsLeft] = GetAbilityDuration(ability);
  if (ability == abShipSpecial && GetShipProperty(ownShip[TShipRecord::ShipType], spSpecial) == kSpecialMissileDrop)
    effect[TEffectSlot::TurnsLeft] = kWholeFight;
  // Flee has no duration of its own in the table: it gets ten rounds.
  if (effect[TEffectSlot::TurnsLeft] == 0) effect[TEffectSlot::TurnsLeft] = 10;
  return true;
}

}  // namespace

int FreePlayerEffectSlot() { return FreeSlot(PlayerEffects); }
int PlayerEffectSlot(int ability) { return SlotOf(PlayerEffects, ability); }
int FreeEnemyEffectSlot() { return FreeSlot(EnemyEffects); }
int EnemyEffectSlot(int ability) { return SlotOf(EnemyEffects, ability); }

void ActivatePlayerEffect(int ability) {
  // Redraws only if a slot was found.
  if (Activate(PlayerEffects, PlayerShip, ability)) {
    UpdateCombatAbilityBar();
    CallScreen(Screens().UpdateActiveModifiers);
  }
}

// The enemy's activation redraws nothing; its callers redraw.
void ActivateEnemyEffect(int ability) { Activate(EnemyEffects, EnemyShip, ability); }

void PlayerFleeExpiredHook() {}
void EnemyFleeExpiredHook() {}
