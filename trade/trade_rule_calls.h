#pragma once
// What the trade, planet and ship rules offer the lower rules libraries through
// the rule calls (state/rule_calls.h): the default fitting of a new ship, and
// the weekly economy of the companies and of the own faction's systems.

// Fills this library's routines into Rules().
void InstallTradeRuleCalls();
