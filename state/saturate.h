#pragma once
// Money and scores are 32-bit; every addition to them stops at the limits
// instead of wrapping round.

#include <cstdint>
#include <limits>

constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

// Adds in place: credits, scores, counters that the player can pile up.
constexpr void AddSaturated(std::int32_t& value, std::int64_t amount) { value = SaturatingAdd(value, amount); }
