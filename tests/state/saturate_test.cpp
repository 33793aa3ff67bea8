/*
 * Checks that 32-bit sums, products, negation and absolute values stop at the limits of
 * std::int32_t instead of wrapping around. Sums run as a table of parameters; the other operations
 * have plain tests with their edge values written out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "state/saturate.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct SumCase {
  std::int32_t value;
  // Wider than the value, so a case can add more than the whole 32-bit range, such as 2^40.
  std::int64_t amount;
  std::int32_t expected;
};

class Saturating : public testing::TestWithParam<SumCase> {};

TEST_P(Saturating, StopsAtTheLimits) {
  const auto& c = GetParam();
  EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.expected);
  std::int32_t v = c.value;
  // The in-place form must agree with the returning one.
  AddSaturated(v, c.amount);
  EXPECT_EQ(v, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sums, Saturating,
                         testing::Values(SumCase{10000, 2500, 12500}, SumCase{kMax - 1, 1, kMax},
                                         SumCase{kMax - 1, 2, kMax}, SumCase{kMax, kMax, kMax},
                                         SumCase{kMin + 1, -1, kMin}, SumCase{kMin, -5, kMin}, SumCase{kMin, kMax, -1},
                                         SumCase{5, -10, -5}, SumCase{0, std::int64_t{1} << 40, kMax}));

TEST(SaturatingMultiplyTest, HoldsProductsAtTheLimits) {
  // Evaluated while compiling, so the function must stay constexpr.
  static_assert(SaturatingMultiply(5, 10) == 50);
  EXPECT_EQ(SaturatingMultiply(500'000'000, 10), kMax);
  EXPECT_EQ(SaturatingMultiply(-500'000'000, 10), kMin);
  EXPECT_EQ(SaturatingMultiply(kMax, std::int64_t{1} << 40), kMax);
  // Two negative factors overflow upwards, so the upper limit is expected.
  EXPECT_EQ(SaturatingMultiply(-3, -(std::int64_t{1} << 40)), kMax);
  EXPECT_EQ(SaturatingMultiply(0, kMax), 0);
}

}  // namespace

namespace {

TEST(SaturatingSigns, TheLowestValueTurnsIntoTheHighest) {
  // The exact result, 2147483648, is one above kMax.
  EXPECT_EQ(SaturatingNegate(kMin), kMax);
  EXPECT_EQ(SaturatingNegate(kMax), -kMax);
  EXPECT_EQ(SaturatingNegate(-5), 5);
  EXPECT_EQ(SaturatingAbs(kMin), kMax);
  EXPECT_EQ(SaturatingAbs(-7), 7);
  EXPECT_EQ(SaturatingAbs(7), 7);
}

}  // namespace
