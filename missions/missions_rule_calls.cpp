#include "missions/missions_rule_calls.h"

#include "missions/mission_services.h"
#include "state/rule_calls.h"

void InstallMissionsRuleCalls() { Rules().RefreshMissionOffers = &RefreshMissionOffers; }
