/*
 * Points eight entries of the table returned by Rules() at the mission routines. It has to run
 * before code calls these routines through the table, and running it again just stores the same
 * pointers.
 */
#include "missions/missions_rule_calls.h"

#include "missions/manhunt.h"
#include "missions/mission_progress.h"
#include "missions/mission_services.h"
#include "state/rule_calls.h"

void InstallMissionsRuleCalls() {
  RuleCalls& rules = Rules();
  rules.RefreshMissionOffers = &RefreshMissionOffers;
  rules.CheckMissionProgress = &CheckMissionProgress;
  rules.HandlePlayerKilled = &HandlePlayerKilled;
  rules.MissionFailed = &MissionFailed;
  rules.CompleteMission = &CompleteMission;
  rules.MissionShipDestroyed = &MissionShipDestroyed;
  rules.MissionShipBoarded = &MissionShipBoarded;
  rules.PlayStoryStep = &PlayStoryStep;
}
