/*
 * Fills the player's and the enemy's effect tables through the activation calls, then reads them
 * back through the slot lookups. Slots count from 1, so a lookup answers 0 when no slot is free or
 * no active slot holds the ability. The fixture clears the game state before each test and swaps
 * the ability bar's redraw hook for a counter, restoring the hooks afterwards.
 */
#include <gtest/gtest.h>

#include "combat/combat_state.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

int redraws = 0;

class EffectSlots : public testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    // Saved before the hook below is replaced, or TearDown would put the counting hook back.
    saved_ = Screens();
    redraws = 0;
    Screens().UpdateCombatAbilityBar = [] { ++redraws; };
  }
  void TearDown() override { Screens() = saved_; }
  ScreenCalls saved_;
};

// A ship type whose special is "Missile drop" (4), and one with another special.
int ShipTypeWithSpecial(bool missileDrop) {
  for (int type = 1; type <= 31; ++type) {
    const int special = GetShipProperty(type, spSpecial);
    // A type with no special (0) is passed over; the 0 returned when nothing matches is caught by
    // the caller's ASSERT_GT.
    if (missileDrop ? special == 4 : (special > 0 && special != 4)) return type;
  }
  return 0;
}

TEST_F(EffectSlots, EightActiveEffectsLeaveNoRoom) {
  for (int i = 1; i <= 8; ++i) ActivatePlayerEffect(abEvading);
  EXPECT_EQ(redraws, 8);
  EXPECT_EQ(FreePlayerEffectSlot(), 0);
  // A copy of the whole table, so a ninth effect overwriting any slot would show.
  const auto before = PlayerEffects;
  ActivatePlayerEffect(abTaunt);
  EXPECT_EQ(PlayerEffects, before);
  EXPECT_EQ(redraws, 8);  // nothing started, nothing redrawn
}

TEST_F(EffectSlots, LookupReportsTheLowerOfTwoSlotsThenTheOther) {
  ActivatePlayerEffect(abTaunt);
  ActivatePlayerEffect(abEvading);
  ActivatePlayerEffect(abTaunt);
  EXPECT_EQ(PlayerEffectSlot(abTaunt), 1);
  // Only Active is cleared: slot 1 still names abTaunt, yet the lookup must skip it and find slot
  // 3.
  PlayerEffects[PlayerEffectSlot(abTaunt)][TEffectSlot::Active] = 0;
  EXPECT_EQ(PlayerEffectSlot(abTaunt), 3);
  EXPECT_EQ(FreePlayerEffectSlot(), 1);
  EXPECT_EQ(PlayerEffectSlot(abEmp), 0);
}

TEST_F(EffectSlots, DurationsComeFromTheAbilityTableWithFleeGettingTenRounds) {
  ActivateEnemyEffect(abFlee);
  const int slot = EnemyEffectSlot(abFlee);
  ASSERT_EQ(slot, 1);
  EXPECT_EQ(EnemyEffects[slot][TEffectSlot::TurnsLeft], 10);
  ActivateEnemyEffect(abTractorBeam);
  EXPECT_EQ(EnemyEffects[EnemyEffectSlot(abTractorBeam)][TEffectSlot::TurnsLeft], 3);
  EXPECT_EQ(redraws, 0);                   // the enemy's activation redraws nothing
  EXPECT_EQ(PlayerEffectSlot(abFlee), 0);  // the tables are separate
}

TEST_F(EffectSlots, MissileDropLastsTheWholeFightOtherSpecialsThreeRounds) {
  const int drop = ShipTypeWithSpecial(true);
  const int other = ShipTypeWithSpecial(false);
  ASSERT_GT(drop, 0);
  ASSERT_GT(other, 0);
  // Set before activating, since each side's duration follows its own ship's special.
  PlayerShip[TShipRecord::ShipType] = drop;
  EnemyShip[TShipRecord::ShipType] = other;
  ActivatePlayerEffect(abShipSpecial);
  ActivateEnemyEffect(abShipSpecial);
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft], 10000);
  EXPECT_EQ(EnemyEffects[EnemyEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft], 3);
}

}  // namespace
