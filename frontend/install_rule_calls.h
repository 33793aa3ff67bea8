#pragma once
// Every rule call the game installs at start (state/rule_calls.h), in one
// place: the program block installs them before the first screen, and the
// tests that must run the rules as the game does install the same set.

#include "career/career_rule_calls.h"
#include "combat/combat_rule_calls.h"
#include "missions/missions_rule_calls.h"
#include "navigation/navigation_rule_calls.h"
#include "trade/trade_rule_calls.h"

inline void InstallEveryRuleCall() {
  InstallNavigationRuleCalls();
  InstallTradeRuleCalls();
  InstallCombatRuleCalls();
  InstallMissionsRuleCalls();
  InstallCareerRuleCalls();
}
