#include "career/career_rule_calls.h"

#include "career/ability_bar.h"
#include "state/rule_calls.h"

void InstallCareerRuleCalls() { Rules().AddAbilityToBar = &AddAbilityToBar; }
