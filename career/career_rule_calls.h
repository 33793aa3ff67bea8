#pragma once
// Fills the career routines of the rule-call table (state/rule_calls.h) that
// the lower rules libraries reach.

void InstallCareerRuleCalls();
