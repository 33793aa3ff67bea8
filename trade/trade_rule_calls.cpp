/*
 * Points three rule-call entries at trade routines, so their callers need no trade headers.
 */
#include "trade/trade_rule_calls.h"

#include "state/rule_calls.h"
#include "trade/companies.h"
#include "trade/equipment_offers.h"
#include "trade/own_systems.h"

// Repeating the call only stores the same pointers again.
void InstallTradeRuleCalls() {
  RuleCalls& rules = Rules();
  rules.FitDefaultEquipment = &FitDefaultEquipment;
  rules.RunWeeklyCompanyProduction = &RunWeeklyCompanyProduction;
  rules.RunWeeklyOwnedSystemsUpdate = &RunWeeklyOwnedSystemsUpdate;
}
