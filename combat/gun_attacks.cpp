/*
 * Finds the text row of a gun attack and picks the function that shifts its hit chance, which
 * GunAttackChance applies just before the cap.
 */
#include "combat/gun_attacks.h"

#include "combat/ability_rows.h"
#include "state/ability_tables.h"

namespace {

// Integer division: 70 gives -17.
std::int32_t FocusAdjustment(std::int32_t chance) { return -(chance / 4); }
std::int32_t ScatterAdjustment(std::int32_t chance) { return chance / 4; }

}  // namespace

const GunAttack* FindGunAttack(std::span<const GunAttack> table, std::int32_t ability) {
  return FindAbilityRow(table, ability);
}

ChanceAdjustment GunAttackAdjustment(std::int32_t ability) {
  if (ability == abFocusBeam || ability == abFocusBeamII) return FocusAdjustment;
  if (ability == abScattergun) return ScatterAdjustment;
  return nullptr;
}
