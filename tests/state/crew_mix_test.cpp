/*
 * Tests how a ship's crew counts turn into four yes-or-no rules and how those rules then change a
 * figure. The first test builds ships from five counts, passes them to GetCrewMix and compares all
 * four flags, so a rule that holds where it should not fails as well. The second needs no ship: it
 * hands ready-made flags to ApplyCrewMix.
 */
#include "state/crew_mix.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "state/records.h"

namespace {

// A ship whose crew fields hold the counts, crewmen to droids.
TDataRow Crew(std::int32_t crewmen, std::int32_t officers, std::int32_t marines, std::int32_t pirates,
              std::int32_t droids) {
  const std::int32_t counts[] = {crewmen, officers, marines, pirates, droids};
  TDataRow ship{};
  // The counts reach the right fields only while the kinds from crCrewmen to crDroids are
  // consecutive and in the order of the array; subtracting crCrewmen turns a kind into an index
  // from zero.
  for (int kind = crCrewmen; kind <= crDroids; ++kind) ship[CrewField(kind)] = counts[kind - crCrewmen];
  return ship;
}

// Each rule at its shares and one whole percent short of them.
TEST(CrewMix, EachRuleHoldsFromItsSharesInWholePercent) {
  struct Case {
    const char* what;
    TDataRow ship;
    bool sharpMinds, crewmenAndOfficers, piratesHo, marinesCantFly;
  };
  // Where the counts add up to 100, each count is its own percentage: 39, 40 and 21 are 39 %
  // crewmen, 40 % officers and 21 % marines. The empty crew has no total to take a share of and
  // must give no flag.
  const Case cases[] = {
      {"forty and forty", Crew(40, 40, 20, 0, 0), true, false, false, false},
      {"crewmen one short of forty", Crew(39, 40, 21, 0, 0), false, false, false, false},
      {"officers one short of forty", Crew(40, 39, 0, 21, 0), false, false, false, false},
      {"eighty and ten", Crew(80, 10, 10, 0, 0), false, true, false, false},
      {"crewmen one short of eighty", Crew(79, 11, 10, 0, 0), false, false, false, false},
      {"officers one short of ten", Crew(80, 9, 11, 0, 0), false, false, false, false},
      {"ninety and ten", Crew(90, 10, 0, 0, 0), false, true, true, false},
      {"crewmen one short of ninety", Crew(89, 11, 0, 0, 0), false, true, false, false},
      {"ninety, officers one short of ten", Crew(90, 9, 0, 1, 0), false, false, false, false},
      {"seventy marines", Crew(0, 0, 70, 30, 0), false, false, false, true},
      {"marines one short of seventy", Crew(0, 0, 69, 0, 31), false, false, false, false},
      {"two of three: 66 and 33 %", Crew(2, 1, 0, 0, 0), false, false, false, false},
      {"no crew", Crew(0, 0, 0, 0, 0), false, false, false, false},
      {"a count below zero", Crew(-5, 0, 0, 0, 0), false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CrewMix mix = GetCrewMix(c.ship);
    EXPECT_EQ(mix.sharpMinds, c.sharpMinds);
    EXPECT_EQ(mix.crewmenAndOfficers, c.crewmenAndOfficers);
    EXPECT_EQ(mix.piratesHo, c.piratesHo);
    EXPECT_EQ(mix.marinesCantFly, c.marinesCantFly);
  }
}

TEST(CrewMix, EachRuleThatHoldsIsAppliedInTurn) {
  struct Case {
    CrewMix mix;
    std::int32_t figure;
  };
  // Each change works on the result of the one before and drops fractions: a tenth of 1,452 is
  // taken off as 145, leaving 1,307. Adding up the shares of the first 1,000 would give 1,300.
  const Case cases[] = {
      {{}, 1'000},
      {{true, false, false, false}, 1'100},
      {{false, true, false, false}, 1'200},
      {{false, false, true, false}, 1'100},
      {{false, false, false, true}, 900},
      {{false, true, true, false}, 1'320},  // 1,000 + 200, + 120
      {{true, true, true, true}, 1'307},    // 1,000 + 100, + 220, + 132, - 145
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyCrewMix(c.mix, 1'000), c.figure);
}

}  // namespace
