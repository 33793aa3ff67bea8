#pragma once
// The ability bar of the ship-combat screen (AbilityBar, slots 0..20):
//   1..3   Fire guns, Fire missiles, ECM (set by the combat set-up)
//   4      the ship's special ability, when the type has one
//   5..11, 13..19  learned abilities, fourteen places
//   12     the ability of the current combat situation
//   0, 20  always empty

#include <cstdint>

inline constexpr int kSituationBarSlot = 12;
inline constexpr int kFirstLearnedBarSlot = 5;
inline constexpr int kLastLearnedBarSlot = 19;

// Puts a newly learned ability into the first empty learned slot (12 is
// skipped) and returns that slot. Returns 0 and changes nothing when the
// ability already stands in one of slots 5..19 or when all fourteen are taken.
std::int32_t AddAbilityToBar(std::int32_t ability);
