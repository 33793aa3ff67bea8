#pragma once
// What the navigation rules offer the lower rules libraries through the rule
// calls (state/rule_calls.h): the day tick, for the new world's warm-up days.

// Fills this library's routines into Rules().
void InstallNavigationRuleCalls();
