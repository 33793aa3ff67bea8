#include "combat/action_costs.h"

#include "combat/combat_sides.h"
#include "state/ability_tables.h"

namespace {

bool IsGunAttack(std::int32_t ability) {
  switch (ability) {
    case abFireGuns:
    case abFocusBeam:
    case abFocusBeamII:
    case abScattergun:
    case abExploit:
    case abExploitII:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::int32_t PlayerActionCost(std::int32_t ability) {
  if (IsGunAttack(ability)) {
    // The ability table's figure is the gun's cost plus the attack's own points.
    std::int32_t cost = GetAbilityApCost(ability);
    if (ability == abFireGuns && SpecialActive(Side::Player, 3)) cost = 1;  // Minigun
    if (SpecialActive(Side::Player, 8)) cost += 1;                         // Gun volley
    return cost;
  }
  switch (ability) {
    // Both rammings cost what Ramming costs.
    case abRammingII:
      return GetAbilityApCost(abRamming);
    // The ship special and the situations' quick manoeuvres take 2 points; to
    // hide in the nebula or to retreat from an ambush takes a whole turn's 5.
    case abShipSpecial:
    case abCloseDistance:
    case abBreakOut:
    case abArithmetics:
    case abSecurity:
      return 2;
    case abHideInNebula:
    case abRetreat:
      return 5;
    default:
      return GetAbilityApCost(ability);
  }
}
