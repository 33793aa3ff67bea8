/*
 * Looks up a mission type's title and experience in one fixed table, reached by position and not
 * by a search. GetMissionTitle and GetMissionExperience both go through FindMissionType, so its
 * range check is the one place that decides which numbers are known.
 */
#include "missions/mission_types.h"

namespace {

// The rows must stay in the order of the type numbers, since the type field is not compared on
// lookup. A row left out would shift those after it and leave the last with a null title.
constexpr MissionTypeRow kMissionTypes[kMissionTypeCount] = {
    {mtSearchAndDestroy, "Search & Destroy", 800},
    {mtPatrol, "Patrol", 400},
    {mtTransport, "Transport", 3000},
    {mtAmbush, "Ambush", 3200},
    {mtBounty, "Bounty", 2400},
    {mtSupply, "Supply", 9000},
    {mtSpecialForces, "Special Forces", 1500},
    {mtReportForDuty, "Report for duty", 1000},
    {mtStrike, "Strike", 1500},
    {mtCombatPatrol, "Combat Patrol", 800},
    {mtCombatTransport, "Combat Transport", 6000},
    {mtAssault, "Assault", 4000},
    {mtInfiltrate, "Infiltrate", 1500},
    {mtEscort, "Escort", 800},
    {mtRecon, "Recon", 1300},
    {mtMarineLanding, "Marine Landing", 2000},
    {mtEvacuation, "Evacuation", 2000},
    {mtAbduction, "Abduction", 5000},
    {mtAnalysis, "Analysis", 15000},
    {mtBlitzkrieg, "Blitzkrieg", 10000},
    {mtFlanking, "Flanking", 10000},
    {mtSuppression, "Suppression", 10000},
    {mtBombingRun, "Bombing run", 20000},
    {mtBattle, "Battle", 20000},
    {mtSiege, "Siege", 20000},
    {mtRaiding, "Raiding", 10000},
    {mtFlagship, "Flagship", 0},
};

}  // namespace

// Types count from 1 and rows from 0: type 3 gives row 2, Transport with 3000.
const MissionTypeRow* FindMissionType(int type) {
  if (type < 1 || type > kMissionTypeCount) return nullptr;
  return &kMissionTypes[type - 1];
}

std::string GetMissionTitle(int type) {
  const MissionTypeRow* row = FindMissionType(type);
  return row != nullptr ? row->title : "";
}

// 0 means either an unknown type or the Flagship, so callers cannot tell the two apart by the
// result.
std::int32_t GetMissionExperience(int type) {
  const MissionTypeRow* row = FindMissionType(type);
  return row != nullptr ? row->experience : 0;
}
