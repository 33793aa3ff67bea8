#pragma once
// The briefing texts of the mission types. Each type has a fixed set of texts;
// the first call for a record draws which one it shows and keeps the number in
// TMissionRecord::BriefingVariant, so an offer and the mission accepted from it
// always read alike. The few texts that name a place (Suppression and Bombing
// run) read it from the described record's target.
//
// Mode 0 describes the offer MissionOffers[system][slot], mode 1 the running
// mission (CurrentMission; system and slot are then not used).
// GetBountyTargetName and GetAbductionTargetName are declared with the other
// mission services.

#include <cstdint>
#include <string>

#include "missions/mission_services.h"

std::string MissionSearchAndDestroyText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionPatrolText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionTransportText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionAmbushText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionBountyText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionSupplyText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionSpecialForcesText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionReportForDutyText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionStrikeText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionCombatPatrolText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionCombatTransportText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionAssaultText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionInfiltrateText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionEscortText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionReconText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionMarineLandingText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionEvacuationText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionAbductionText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionAnalysisText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionBlitzkriegText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionFlankingText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionSuppressionText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionBombingRunText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionBattleText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionSiegeText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionRaidingText(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string MissionFlagshipText(std::int32_t mode, std::int32_t system, std::int32_t slot);

// The generator of a mission type 1..27; an empty text for any other number.
std::string MissionBriefingText(std::int32_t type, std::int32_t mode, std::int32_t system, std::int32_t slot);

// The draws of MissionBriefingText and GetBountyTargetName without the text:
// the record's text number, and the bounty's nickname number, drawn on first
// use and kept (the mission boards fix both when they put an offer up).
void ChooseMissionBriefing(std::int32_t type, std::int32_t mode, std::int32_t system, std::int32_t slot);
void ChooseBountyTargetName(std::int32_t mode, std::int32_t system, std::int32_t slot);

// How many briefing texts a type has (N); 0 for a number outside 1..27.
std::int32_t MissionBriefingCount(std::int32_t type);

// The nickname of number 1..10 of a list, in double quotation marks, without
// drawing; "Troublemaker" for any other number.
std::string BountyNickname(std::int32_t number);
std::string AbductionNickname(std::int32_t number);
