#pragma once
// The six gun attacks as each side tells them: a row of texts per attack, and
// the chance adjustment each attack makes.

#include <cstdint>
#include <span>

#include "combat/hit_and_damage.h"

struct GunAttack {
  std::int32_t ability;
  const char* topic;
  const char* hitText;  // followed by the damage and " pts. of damage."
  const char* missText;
  const char* prefix;
};

// The row of the ability in a side's table; nullptr when it is no gun attack.
const GunAttack* FindGunAttack(std::span<const GunAttack> table, std::int32_t ability);
// The focused beams aim a quarter worse, the scattergun a quarter better; the
// other attacks add nothing (nullptr).
ChanceAdjustment GunAttackAdjustment(std::int32_t ability);
