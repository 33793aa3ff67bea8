/*
 * Hands two navigation routines down as function pointers in the Rules() table.
 */
#include "navigation/navigation_rule_calls.h"

#include "navigation/day_tick.h"
#include "navigation/space_objects.h"
#include "state/rule_calls.h"

void InstallNavigationRuleCalls() {
  Rules().AdvanceDay = &AdvanceDay;
  Rules().SpawnSpaceObject = &SpawnSpaceObject;
}
