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

// The product, held at the 32-bit limits (restock amounts and caps that
// story outcomes and news multiply).
constexpr std::int32_t SaturatingMultiply(std::int32_t value, std::int64_t factor) {
  const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
  if (value == 0 || factor == 0) return 0;
  // Both fit in 32 bits here in practice; a larger factor is held first.
  const std::int64_t f = factor > limit ? limit : (factor < -limit ? -limit : factor);
  const std::int64_t product = static_cast<std::int64_t>(value) * f;
  return SaturatingAdd(0, product);
}

// The negation and the absolute value, -2,147,483,648 held at 2,147,483,647
// (a balance or a debt that a save can hold).
constexpr std::int32_t SaturatingNegate(std::int32_t value) {
  return SaturatingAdd(0, -static_cast<std::int64_t>(value));
}
constexpr std::int32_t SaturatingAbs(std::int32_t value) { return value < 0 ? SaturatingNegate(value) : value; }

// Adds in place: credits, scores, counters that the player can pile up.
constexpr void AddSaturated(std::int32_t& value, std::int64_t amount) { value = SaturatingAdd(value, amount); }
