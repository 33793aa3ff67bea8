/*
 * Stores the addresses of nine career routines in the table behind Rules(), so callers can reach
 * them without including their headers. Nothing is called here, and entries not assigned, such as
 * UpdatePromotionUniformPictures, keep their value.
 */
#include "career/career_rule_calls.h"

#include "career/ability_bar.h"
#include "career/destroyed_ships.h"
#include "career/level_up.h"
#include "career/medals.h"
#include "career/net_worth.h"
#include "career/retirement.h"
#include "state/rule_calls.h"

void InstallCareerRuleCalls() {
  RuleCalls& rules = Rules();
  rules.AddAbilityToBar = &AddAbilityToBar;
  rules.CheckLevelUp = &CheckLevelUp;
  rules.AwardSilverStar = &AwardSilverStar;
  rules.AwardGoldStar = &AwardGoldStar;
  rules.CountDestroyedShip = &CountDestroyedShip;
  rules.GetShipValue = &GetShipValue;
  rules.GetNetWorth = &GetNetWorth;
  rules.RoundToNiceAmount = &RoundToNiceAmount;
  rules.RetirementSequence = &RetirementSequence;
}
