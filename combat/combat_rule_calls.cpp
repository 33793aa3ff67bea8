#include "combat/combat_rule_calls.h"

#include "combat/combat_services.h"
#include "state/rule_calls.h"

void InstallCombatRuleCalls() { Rules().RunShipFight = &RunShipFight; }
