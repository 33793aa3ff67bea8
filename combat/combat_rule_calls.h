#pragma once
// Fills the rule-call table with the combat rules that lower libraries call
// (the flight's encounters and patrols start ship fights).
void InstallCombatRuleCalls();
