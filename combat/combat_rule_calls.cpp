/*
 * Stores the addresses of four combat functions in the shared rule table, so callers reach them
 * through pointers.
 */
#include "combat/combat_rule_calls.h"

#include "combat/combat_services.h"
#include "combat/fleet_battle.h"
#include "state/rule_calls.h"

void InstallCombatRuleCalls() {
  RuleCalls& rules = Rules();
  rules.RunShipFight = &RunShipFight;
  rules.FightFleetBattle = &FightFleetBattle;
  rules.RaidPlanet = &RaidPlanet;
  rules.RaidPirateBase = &RaidPirateBase;
}
