#pragma once
// The weapon attacks both sides have beside their guns: missiles, ECM, EMP and
// ramming. The player's refusals show their notices and cost nothing; the
// enemy's end silently. The enemy's actions that are carried out leave its
// script waiting for its message.

#include <cstdint>
#include <string>

#include "combat/combat_sides.h"

void FireMissiles(Side attacker);
void FireEcm(Side attacker);
// EMP (abEmp) or EMP II (abEmpII).
void FireEmp(Side attacker, std::int32_t ability);
// Ramming (abRamming) or Ramming II (abRammingII).
void Ram(Side attacker, std::int32_t ability);

// Takes the cost off the side's action points: the player is told when they do
// not suffice, the enemy's action ends silently. False when nothing was paid.
bool PayActionPoints(Side side, std::int32_t cost);
// The enemy's script waits for its message timer before its next step.
void EnemyWaits();
// A message of the acting side with its log line; the enemy's script then
// waits for it.
void TellAction(Side actor, const std::string& topic, const std::string& text, const std::string& prefix);
