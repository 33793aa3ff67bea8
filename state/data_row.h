#pragma once
// The one record shape of the game: a row of 102 signed 32-bit integers.
// A record type is only a set of names for some of its indices.

#include <array>
#include <cstddef>
#include <cstdint>

using TDataRow = std::array<std::int32_t, 102>;

// Fields 0 to 100 travel in save games; field 101 is never used.
inline constexpr int kLastStoredField = 100;

template <std::size_t N>
using RowTable = std::array<TDataRow, N>;

template <std::size_t N, std::size_t M>
using RowTable2 = std::array<std::array<TDataRow, M>, N>;

inline void ClearRows(TDataRow& row) { row.fill(0); }

// Whether any field is not 0. Every field is looked at, with no early way out,
// so that the compiler reads the row a vector at a time: most rows the game
// scans (the story steps) hold nothing.
inline bool RowHoldsAny(const TDataRow& row) {
  std::uint32_t any = 0;
  for (const std::int32_t field : row) any |= static_cast<std::uint32_t>(field);
  return any != 0;
}

// Clears every row of a table of rows, or of nested tables of rows.
template <class T, std::size_t N>
void ClearRows(std::array<T, N>& table) {
  for (auto& element : table) ClearRows(element);
}
