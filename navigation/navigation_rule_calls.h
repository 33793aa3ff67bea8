#pragma once
// What the navigation rules offer the lower rules libraries through the rule
// calls (state/rule_calls.h): the day tick and the spawn of a space object,
// for the new world.

// Fills this library's routines into Rules().
void InstallNavigationRuleCalls();
