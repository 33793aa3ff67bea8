#pragma once
// The fight's tables hold one row per ability: finding the row of an ability.

#include <cstdint>
#include <iterator>

// The row of `table` whose `ability` field is the ability, or nullptr.
template <class Table>
auto FindAbilityRow(const Table& table, std::int32_t ability) -> decltype(&*std::begin(table)) {
  for (const auto& row : table)
    if (row.ability == ability) return &row;
  return nullptr;
}
