#include <gtest/gtest.h>

#include <vector>

#include "career/ability_bar.h"
#include "state/ability_tables.h"
#include "state/game_state.h"

namespace {

class AbilityBarTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearGameState(); }
};

TEST_F(AbilityBarTest, LearnedAbilitiesFillFromTheLeftSkippingTheSituationSlot) {
  std::vector<int> slots;
  for (int ability = 4; ability < 4 + 14; ++ability) slots.push_back(AddAbilityToBar(ability));
  EXPECT_EQ(slots, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(AbilityBar[12], 0);
  EXPECT_EQ(AbilityBar[20], 0);

  // A fifteenth finds no place; nothing moves.
  const AbilityList before = AbilityBar;
  EXPECT_EQ(AddAbilityToBar(abSecurity), 0);
  EXPECT_EQ(AbilityBar, before);
}

TEST_F(AbilityBarTest, AnAbilityAlreadyOnTheBarIsNotAddedTwice) {
  AbilityBar[7] = abShieldBoost;
  EXPECT_EQ(AddAbilityToBar(abShieldBoost), 0);
  // The situation slot counts as on the bar too.
  AbilityBar[12] = abCloseDistance;
  EXPECT_EQ(AddAbilityToBar(abCloseDistance), 0);
  EXPECT_EQ(AddAbilityToBar(abFlee), 5);
  EXPECT_EQ(AddAbilityToBar(abTaunt), 6);
  EXPECT_EQ(AddAbilityToBar(abAce), 8);  // slot 7 is taken
  // So does the last learned slot, with free places before it.
  AbilityBar[19] = abSecurity;
  EXPECT_EQ(AddAbilityToBar(abSecurity), 0);
  EXPECT_EQ(AbilityBar[9], 0);
}

TEST_F(AbilityBarTest, TheFixedSlotsDoNotCount) {
  AbilityBar[1] = abFireGuns;
  AbilityBar[4] = abShipSpecial;
  EXPECT_EQ(AddAbilityToBar(abFireGuns), 5);
  EXPECT_EQ(AddAbilityToBar(abShipSpecial), 6);
}

}  // namespace
