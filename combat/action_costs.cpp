#include "combat/action_costs.h"

#include "combat/combat_sides.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"

namespace {

bool IsGunAttack(std::int32_t ability) {
  switch (ability) {
    case abFireGuns:
    case abFocusBeam:
    case abFocusBeamII:
    case abScattergun:
    case abExploit:
    case abExploitII: return true;
    default: return false;
  }
}

std::int32_t Equipment(Side side, int field) { return ShipOf(side)[field]; }

// Missiles cost what the launcher's model costs; fast missile racks take 2 off.
std::int32_t MissileCost(Side side) {
  std::int32_t cost =
      GetMissileApCost(Equipment(side, TShipRecord::ShipType), Equipment(side, TShipRecord::MissileModel));
  if (SpecialActive(side, 9)) cost -= 2;
  if (side == Side::Player && Player[TPlayerRecord::Rank] == 8) cost -= 1;
  return cost < 1 ? 1 : cost;
}

std::int32_t EcmCost(Side side) {
  if (SpecialActive(side, 17)) return 1;
  return GetEcmApCost(Equipment(side, TShipRecord::ShipType), Equipment(side, TShipRecord::EcmModel));
}

}  // namespace

std::int32_t PlayerActionCost(std::int32_t ability) {
  if (IsGunAttack(ability)) {
    // The ability table's figure is the gun's cost plus the attack's own points.
    std::int32_t cost = GetAbilityApCost(ability);
    if (ability == abFireGuns && SpecialActive(Side::Player, 3)) cost = 1;  // Minigun
    if (SpecialActive(Side::Player, 8)) cost += 1;                          // Gun volley
    return cost;
  }
  switch (ability) {
    case abFireMissiles: return MissileCost(Side::Player);
    case abEcm: return EcmCost(Side::Player);
    case abEmp:
    case abEmpII: return 5;
    // Both rammings cost what Ramming costs.
    case abRammingII: return GetAbilityApCost(abRamming);
    // The ship special and the situations' quick manoeuvres take 2 points; to
    // hide in the nebula or to retreat from an ambush takes a whole turn's 5.
    case abShipSpecial:
    case abCloseDistance:
    case abBreakOut:
    case abArithmetics:
    case abSecurity: return 2;
    case abHideInNebula:
    case abRetreat: return 5;
    default: return GetAbilityApCost(ability);
  }
}

std::int32_t EnemyActionCost(std::int32_t ability) {
  if (IsGunAttack(ability)) {
    std::int32_t cost = GetGunApCost(EnemyShip[TShipRecord::ShipType], EnemyShip[TShipRecord::GunModel]);
    if (ability == abFireGuns && SpecialActive(Side::Enemy, 3)) cost = 1;  // Minigun
    if (ability == abFocusBeam || ability == abFocusBeamII) cost += 3;
    if (ability == abExploit || ability == abExploitII) cost += 2;
    if (SpecialActive(Side::Enemy, 8)) cost += 1;  // Gun volley
    return cost;
  }
  switch (ability) {
    case abFireMissiles: return MissileCost(Side::Enemy);
    case abEcm: return EcmCost(Side::Enemy);
    case abRamming:
    case abRammingII:
    case abEcmProtection: return GetAbilityApCost(ability);
    case abTargetLock:
    case abDiscipline:
    case abManouvers:
    case abDoubleSpeed:
    case abTaunt:
    case abEvilTaunt:
    case abMark:
    case abEmpResistance:
    case abAce:
    case abAceOfAces: return 1;
    case abEmp:
    case abEmpII:
    case abTractorBeam:
    case abFocusedShield:
    case abFocusedShieldII:
    case abReflectionShield:
    case abReflectionShieldII:
    case abEvading:
    case abSosBuoy:
    case abRadioJammer:
    case abDisturb:
    case abDisturbII:
    case abShipSpecial:
    case abHideInNebula:
    case abCloseDistance:
    case abBreakOut:
    case abArithmetics: return 2;
    case abFlee:
    case abCloak:
    case abHitAndRun: return 5;
    default:  // Recharge is free; the rest the enemy cannot do
      return 0;
  }
}
