#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "state/random.h"

namespace {

TEST(Random, SameSeedGivesSameDrawsInRange) {
  RandSeed(42);
  std::vector<int> first;
  first.reserve(200);
  for (int i = 0; i < 200; ++i) first.push_back(Random(7));
  RandSeed(42);
  for (int i = 0; i < 200; ++i) {
    const int v = Random(7);
    EXPECT_EQ(v, first[i]);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
}

TEST(Random, ZeroAndNegativeRangesGiveZeroButStillCountAsDraws) {
  ResetRandomDrawCount();
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  EXPECT_EQ(Random(1), 0);
  EXPECT_EQ(RandomDrawCount(), 3u);
}

TEST(Random, EveryValueOfASmallRangeTurnsUp) {
  RandSeed(7);
  int seen[10] = {};
  for (int i = 0; i < 10000; ++i) ++seen[Random(10)];
  for (int count : seen) EXPECT_GT(count, 850);
}

TEST(Random, ScriptedDrawsComeFirstThenTheGeneratorTakesOver) {
  RandSeed(1);
  ScriptedDraws script{3, 0, 99};
  EXPECT_EQ(Random(4), 3);
  EXPECT_EQ(Random(10), 0);
  EXPECT_EQ(Random(100), 99);
  EXPECT_EQ(script.Remaining(), 0u);
  const int free = Random(5);
  EXPECT_GE(free, 0);
  EXPECT_LT(free, 5);
  EXPECT_EQ(script.Ranges(), (std::vector<int>{4, 10, 100, 5}));
}

TEST(Random, AScriptedValueOutsideTheRangeFailsLoudly) {
  ScriptedDraws script{10};
  EXPECT_THROW(Random(10), std::logic_error);
  ScriptedDraws zero{1};
  EXPECT_THROW(Random(0), std::logic_error);
  ScriptedDraws below{4, -1};
  EXPECT_EQ(Random(5), 4);
  try {
    Random(5);
    ADD_FAILURE() << "a draw of -1 was taken";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "scripted draw 2 is -1, outside Random(5)");
  }
  // Random(0) and below give 0, and a script may say so.
  ScriptedDraws none{0, 0};
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
}

// A seed gives the same game on every build and every machine: the draws of
// a seed are fixed.
TEST(Random, ASeedAlwaysGivesTheSameDraws) {
  RandSeed(2026);
  std::vector<std::int32_t> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(Random(1'000'000));
  EXPECT_EQ(drawn, (std::vector<std::int32_t>{573731, 283679, 812509, 893674, 812035, 788783, 833712, 828889}));
}

TEST(Random, NestedScriptsRestoreTheOuterOne) {
  ScriptedDraws outer{1, 2};
  EXPECT_EQ(Random(10), 1);
  {
    ScriptedDraws inner{9};
    EXPECT_EQ(Random(10), 9);
  }
  EXPECT_EQ(Random(10), 2);
}

}  // namespace

// A run draws exactly what Random would have drawn, in order, and the
// generator goes on from where the run left it; a routine given its draws by
// WithDraws draws the scripted values under a script.
TEST(RandomRun, DrawsWhatRandomDrawsAndHandsTheGeneratorBack) {
  constexpr int kRanges[] = {3, 200, 800, 0, -5, 1, 1'000'000, 7};
  RandSeed(42);
  std::vector<std::int32_t> expected;
  expected.reserve(400);
  for (int i = 0; i < 400; ++i) expected.push_back(Random(kRanges[i % 8]));
  RandSeed(42);
  ResetRandomDrawCount();
  std::vector<std::int32_t> drawn;
  {
    RandomRun draw;
    for (int i = 0; i < 100; ++i) drawn.push_back(draw(kRanges[i % 8]));
    // A loop's copy goes on from the run and hands it back.
    draw.InRegisters([&](auto& copy) {
      for (int i = 100; i < 200; ++i) drawn.push_back(copy(kRanges[i % 8]));
    });
    for (int i = 200; i < 250; ++i) drawn.push_back(draw(kRanges[i % 8]));
  }
  for (int i = 250; i < 400; ++i) drawn.push_back(Random(kRanges[i % 8]));
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(RandomDrawCount(), 400u);

  // WithDraws takes a run unscripted, and Random itself under a script.
  std::vector<std::int32_t> viaRoutine;
  const auto routine = [&](auto& draw) {
    viaRoutine.push_back(draw(3));
    draw.InRegisters([&](auto& copy) { viaRoutine.push_back(copy(200)); });
  };
  RandSeed(42);
  WithDraws(routine);
  EXPECT_EQ(viaRoutine, (std::vector<std::int32_t>{expected[0], expected[1]}));
  viaRoutine.clear();
  const ScriptedDraws script{2, 150};
  WithDraws(routine);
  EXPECT_EQ(viaRoutine, (std::vector<std::int32_t>{2, 150}));
  EXPECT_EQ(script.Ranges(), (std::vector<std::int32_t>{3, 200}));
}
