/*
 * Scans the learned slots twice: the first pass must finish before anything is written, because
 * the ability may already stand behind an earlier empty slot.
 */
#include "career/ability_bar.h"

#include "state/game_state.h"

std::int32_t AddAbilityToBar(std::int32_t ability) {
  for (int slot = kFirstLearnedBarSlot; slot <= kLastLearnedBarSlot; ++slot) {
    if (AbilityBar[slot] == ability) return 0;
  }
  for (int slot = kFirstLearnedBarSlot; slot <= kLastLearnedBarSlot; ++slot) {
    if (slot == kSituationBarSlot) continue;
    if (AbilityBar[slot] == 0) {
      AbilityBar[slot] = ability;
      return slot;
    }
  }
  return 0;
}
