#include "combat/combat_sides.h"

#include "combat/combat_state.h"
#include "state/ability_tables.h"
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

std::int32_t ShipSpecial(Side side) { return GetShipProperty(ShipOf(side)[TShipRecord::ShipType], spSpecial); }

bool SpecialActive(Side side, int special) {
  return EffectActive(side, abShipSpecial) && ShipSpecial(side) == special;
}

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
  const std::int32_t before = shields;
  if (shields < base) shields = shields + points > base ? base : shields + points;
  return shields - before;
}
