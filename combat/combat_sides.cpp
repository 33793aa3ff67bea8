/*
 * Lets combat rules be written once for either side: a Side picks the ship record, effect table or
 * missile volley, and the remaining functions work on what was picked. They hold no state of their
 * own but read and change the global combat tables directly, through references. Effect slots
 * count from 1, so a slot number of 0 means "not found". Ending an effect just clears its active
 * flag, and nothing here redraws the screen, which is left to the callers.
 */
#include "combat/combat_sides.h"

#include "combat/combat_state.h"
#include "state/ability_tables.h"
#include "state/random.h"
#include "state/ship_types.h"

TDataRow& ShipOf(Side side) { return side == Side::Player ? PlayerShip : EnemyShip; }
EffectRows& EffectsOf(Side side) { return side == Side::Player ? PlayerEffects : EnemyEffects; }

namespace {

int SlotOf(Side side, int ability) {
  return side == Side::Player ? PlayerEffectSlot(ability) : EnemyEffectSlot(ability);
}

}  // namespace

bool EffectActive(Side side, int ability) { return SlotOf(side, ability) > 0; }

void ConsumeEffect(Side side, int ability) {
  const int slot = SlotOf(side, ability);
  if (slot > 0) EffectsOf(side)[slot][TEffectSlot::Active] = 0;
}

// Pairs each shield with its other grade, in both directions; 0 means the ability has no second
// grade.
std::int32_t OtherShieldGrade(std::int32_t ability) {
  switch (ability) {
    case abFocusedShield: return abFocusedShieldII;
    case abFocusedShieldII: return abFocusedShield;
    case abReflectionShield: return abReflectionShieldII;
    case abReflectionShieldII: return abReflectionShield;
    default: return 0;
  }
}

std::int32_t ShipSpecial(Side side) { return GetShipProperty(ShipOf(side)[TShipRecord::ShipType], spSpecial); }

// The effect table records only that a special is running, not which one, so the ship type has to
// supply the number.
bool SpecialActive(Side side, int special) { return EffectActive(side, abShipSpecial) && ShipSpecial(side) == special; }

std::int32_t SizeClass(Side side) { return GetShipProperty(ShipOf(side)[TShipRecord::ShipType], spSizeClass); }
std::int32_t BaseShields(Side side) { return GetShipProperty(ShipOf(side)[TShipRecord::ShipType], spBaseShields); }

bool Stunned(Side side) { return EffectActive(Opponent(side), abEmp) || EffectActive(Opponent(side), abEmpII); }

TDataRow& VolleyOf(Side side) { return side == Side::Player ? PlayerMissileVolley : EnemyMissileVolley; }
bool VolleyInFlight(Side side) { return VolleyOf(side)[TMissileVolley::InFlight] > 0; }

bool SituationActive(int kind) {
  return CombatSituation[TCombatSituation::Active] > 0 && CombatSituation[TCombatSituation::Kind] == kind;
}

std::int32_t AddShieldsUpToBase(Side side, std::int32_t points) {
  std::int32_t& shields = ShipOf(side)[TShipRecord::Shields];
  const std::int32_t base = BaseShields(side);
  // A copy, because shields is a reference and changes below.
  const std::int32_t before = shields;
  // With base 100, 95 + 10 stops at 100 and returns 5. Shields already above the base are left
  // alone and return 0, not cut down.
  if (shields < base) shields = shields + points > base ? base : shields + points;
  return shields - before;
}

bool RemoveRandomEffect(Side side) {
  EffectRows& effects = EffectsOf(side);
  int highest = 0;
  // This pass settles two things: whether there is anything to remove, and which slot to fall back
  // on if the draws keep hitting empty ones.
  for (int slot = 1; slot <= kEffectSlotCount; ++slot)
    if (effects[slot][TEffectSlot::Active] > 0) highest = slot;
  if (highest == 0) return false;
  int chosen = highest;
  // Drawing until an active slot comes up gives each active effect the same chance; the limit
  // keeps the loop finite.
  for (int draw = 0; draw < 101; ++draw) {
    const int slot = Random(kEffectSlotCount) + 1;
    if (effects[slot][TEffectSlot::Active] > 0) {
      chosen = slot;
      break;
    }
  }
  effects[chosen][TEffectSlot::Active] = 0;
  return true;
}

std::int32_t RemoveAllEffects(Side side) {
  std::int32_t removed = 0;
  EffectRows& effects = EffectsOf(side);
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    if (effects[slot][TEffectSlot::Active] <= 0) continue;
    effects[slot][TEffectSlot::Active] = 0;
    ++removed;
  }
  return removed;
}

namespace {

// Both trading functions use this one test, so the number counted and the effects traded agree.
bool Tradable(const TDataRow& effect) {
  const std::int32_t ability = effect[TEffectSlot::Ability];
  return effect[TEffectSlot::Active] > 0 && ability != abReinforcements && ability != abShipSpecial;
}

}  // namespace

std::int32_t TradableEffects(Side side) {
  std::int32_t count = 0;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot)
    if (Tradable(EffectsOf(side)[slot])) ++count;
  return count;
}

// Stops quietly when the effects run out. A caller that needs the full count must ask
// TradableEffects first.
void TradeEffects(Side side, std::int32_t count) {
  for (int slot = 1; slot <= kEffectSlotCount && count > 0; ++slot) {
    TDataRow& effect = EffectsOf(side)[slot];
    if (!Tradable(effect)) continue;
    effect[TEffectSlot::Active] = 0;
    --count;
  }
}
