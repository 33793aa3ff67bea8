#pragma once
// Fills the mission library's routines into the rule-call table (state/rule_calls.h),
// so that the lower libraries reach them: the mission-board refresh after an
// invasion start and in the day tick.

void InstallMissionsRuleCalls();
