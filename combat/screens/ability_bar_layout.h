#pragma once
// The ability bar's twelve slots as the combat console's art lays them out,
// shared by the ship-combat screen and the simulator's duel screen: the guns,
// the missiles and the ECM apart on the left, the other nine in a row (slot
// 12 the situation's ability).

#include <QRect>

inline constexpr int kAbilityBarSlots = 12;
inline constexpr int kAbilityBarSlotSize = 53;

// Slot 1..12 (any other number is taken as slot 1).
inline QRect AbilityBarSlotPlace(int slot) {
  static constexpr int kLeft[kAbilityBarSlots] = {21, 96, 168, 268, 323, 378, 433, 488, 543, 598, 653, 708};
  const int k = slot >= 1 && slot <= kAbilityBarSlots ? slot : 1;
  const int top = k <= 3 ? 497 : (k == 4 ? 490 : 491);
  return QRect(kLeft[k - 1], top, kAbilityBarSlotSize, kAbilityBarSlotSize);
}
