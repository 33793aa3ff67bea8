#include "trade/trade_rule_calls.h"

#include "state/rule_calls.h"
#include "trade/equipment_offers.h"

void InstallTradeRuleCalls() { Rules().FitDefaultEquipment = &FitDefaultEquipment; }
