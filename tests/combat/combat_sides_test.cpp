// The helpers every ship-fight rule uses for "the attacker" and "the
// defender": each asked of both sides, with the other side's table left as
// it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_sides.h"
#include "combat/combat_state.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/ship_types.h"

namespace {

constexpr Side kSides[] = {Side::Player, Side::Enemy};

const char* Name(Side side) { return side == Side::Player ? "player" : "enemy"; }

void Hold(Side side, int slot, int ability) {
  TDataRow& effect = EffectsOf(side)[static_cast<std::size_t>(slot)];
  effect[TEffectSlot::Active] = 1;
  effect[TEffectSlot::Ability] = ability;
  effect[TEffectSlot::TurnsLeft] = 5;
}

// The active slots of a side's table, as a string of slot numbers.
std::string ActiveSlots(Side side) {
  std::string slots;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot)
    if (EffectsOf(side)[static_cast<std::size_t>(slot)][TEffectSlot::Active] > 0) slots += std::to_string(slot);
  return slots;
}

class CombatSides : public testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    // Two ship types of different base shields, so the sides are told apart.
    PlayerShip[TShipRecord::ShipType] = 2;
    EnemyShip[TShipRecord::ShipType] = 1;
    ASSERT_NE(GetShipBaseShields(1), GetShipBaseShields(2));
  }
  void TearDown() override { ClearGameState(); }
};

// An effect is held while its slot is active; consuming it ends its lowest
// slot only, and consuming one not held changes nothing. A side is stunned
// while its opponent holds either grade of EMP.
TEST_F(CombatSides, EffectsAreHeldConsumedAndStunByTheirSide) {
  for (const Side side : kSides) {
    SCOPED_TRACE(Name(side));
    SetUp();
    Hold(side, 3, abTaunt);
    Hold(side, 6, abTaunt);
    Hold(side, 8, abMark);
    EXPECT_TRUE(EffectActive(side, abTaunt));
    EXPECT_TRUE(EffectActive(side, abMark));
    EXPECT_FALSE(EffectActive(side, abCloak));
    EXPECT_FALSE(EffectActive(Opponent(side), abTaunt));
    ConsumeEffect(side, abTaunt);
    EXPECT_EQ(ActiveSlots(side), "68");
    ConsumeEffect(side, abCloak);
    ConsumeEffect(Opponent(side), abMark);
    EXPECT_EQ(ActiveSlots(side), "68");
    ConsumeEffect(side, abTaunt);
    ConsumeEffect(side, abMark);
    EXPECT_EQ(ActiveSlots(side), "");
    Hold(side, 1, abCloak);
    EXPECT_TRUE(EffectActive(side, abCloak));
    ConsumeEffect(side, abCloak);
    EXPECT_FALSE(EffectActive(side, abCloak));
    EXPECT_EQ(ActiveSlots(side), "");

    for (const int emp : {abEmp, abEmpII}) {
      SCOPED_TRACE(emp);
      EXPECT_FALSE(Stunned(side));
      Hold(Opponent(side), 2, emp);
      EXPECT_TRUE(Stunned(side));
      EXPECT_FALSE(Stunned(Opponent(side)));
      ConsumeEffect(Opponent(side), emp);
    }
    Hold(side, 1, abEmp);  // one's own EMP stuns the opponent alone
    EXPECT_FALSE(Stunned(side));
  }
}

TEST_F(CombatSides, EachShieldGradeExcludesTheOther) {
  struct Case {
    std::int32_t ability, other;
  } cases[] = {{abFocusedShield, abFocusedShieldII},
               {abFocusedShieldII, abFocusedShield},
               {abReflectionShield, abReflectionShieldII},
               {abReflectionShieldII, abReflectionShield},
               {abTaunt, 0},
               {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(OtherShieldGrade(c.ability), c.other) << c.ability;
}

// Shields rise by the points up to the base and no further; shields at or
// above the base stay. The points actually added are returned.
TEST_F(CombatSides, ShieldsRiseUpToTheBaseAndTellWhatWasAdded) {
  struct Case {
    std::int32_t belowBase, points;  // shields as base - belowBase
    std::int32_t afterBelowBase, added;
  } cases[] = {{10, 5, 5, 5}, {10, 9, 1, 9}, {10, 10, 0, 10}, {10, 11, 0, 10},
               {1, 1, 0, 1},  {0, 5, 0, 0},  {-7, 5, -7, 0},  {10, 0, 10, 0}};
  for (const Side side : kSides) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(side)) + " " + std::to_string(c.belowBase) + " " + std::to_string(c.points));
      const std::int32_t base = BaseShields(side);
      ShipOf(side)[TShipRecord::Shields] = base - c.belowBase;
      ShipOf(Opponent(side))[TShipRecord::Shields] = 1;
      EXPECT_EQ(AddShieldsUpToBase(side, c.points), c.added);
      EXPECT_EQ(ShipOf(side)[TShipRecord::Shields], base - c.afterBelowBase);
      EXPECT_EQ(ShipOf(Opponent(side))[TShipRecord::Shields], 1);
    }
  }
}

// One active effect is removed at random: slots 1 to 8 are drawn until one
// is active, up to 101 draws, else the highest active slot goes. With none
// active nothing is drawn and the answer is false. Removing all answers
// how many there were.
TEST_F(CombatSides, EffectsAreRemovedOneAtRandomOrAll) {
  for (const Side side : kSides) {
    SCOPED_TRACE(Name(side));
    SetUp();
    {
      ScriptedDraws none{};
      EXPECT_FALSE(RemoveRandomEffect(side));
      EXPECT_TRUE(none.Ranges().empty());
    }
    EXPECT_EQ(RemoveAllEffects(side), 0);

    Hold(side, 3, abTaunt);
    Hold(side, 6, abMark);
    Hold(side, 8, abCloak);
    Hold(Opponent(side), 6, abMark);
    {
      ScriptedDraws draws{0, 6, 5};  // slot 1 and 7 are empty, slot 6 is held
      EXPECT_TRUE(RemoveRandomEffect(side));
      EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{8, 8, 8}));
    }
    EXPECT_EQ(ActiveSlots(side), "38");
    {
      ScriptedDraws first{2};  // slot 3 at once
      EXPECT_TRUE(RemoveRandomEffect(side));
    }
    EXPECT_EQ(ActiveSlots(side), "8");
    Hold(side, 2, abTaunt);
    {
      // 101 draws of the empty slot 1: the highest active slot goes.
      ScriptedDraws misses(std::vector<std::int32_t>(101, 0));
      EXPECT_TRUE(RemoveRandomEffect(side));
      EXPECT_EQ(misses.Ranges().size(), 101u);
      EXPECT_EQ(misses.Remaining(), 0u);
    }
    EXPECT_EQ(ActiveSlots(side), "2");
    {
      ScriptedDraws misses(std::vector<std::int32_t>(101, 0));
      EXPECT_TRUE(RemoveRandomEffect(side));
    }
    EXPECT_EQ(ActiveSlots(side), "") << "the highest active slot is the one left";
    EXPECT_EQ(ActiveSlots(Opponent(side)), "6");

    Hold(side, 1, abTaunt);
    Hold(side, 4, abCloak);
    Hold(side, 8, abMark);
    EXPECT_EQ(RemoveAllEffects(side), 3);
    EXPECT_EQ(ActiveSlots(side), "");
    EXPECT_EQ(ActiveSlots(Opponent(side)), "6");
  }
}

// Every active effect but Reinforcements and the ship special may be
// traded; a trade ends the first ones in slot order, as many as asked and
// no more than there are.
TEST_F(CombatSides, EffectsAreTradedInSlotOrderButReinforcementsAndTheSpecial) {
  struct Case {
    std::int32_t count;
    const char* left;
  } cases[] = {{0, "123568"}, {1, "23568"}, {2, "2368"}, {3, "236"}, {4, "236"}, {-1, "123568"}};
  for (const Side side : kSides) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(side)) + " " + std::to_string(c.count));
      SetUp();
      Hold(side, 1, abTaunt);
      Hold(side, 2, abReinforcements);
      Hold(side, 3, abShipSpecial);
      Hold(side, 4, abMark);
      EffectsOf(side)[4][TEffectSlot::Active] = 0;  // ended already
      Hold(side, 5, abMark);
      Hold(side, 6, abShipSpecial);
      Hold(side, 8, abCloak);
      Hold(Opponent(side), 2, abTaunt);
      EXPECT_EQ(TradableEffects(side), 3);
      EXPECT_EQ(TradableEffects(Opponent(side)), 1);
      TradeEffects(side, c.count);
      EXPECT_EQ(ActiveSlots(side), c.left);
      EXPECT_EQ(ActiveSlots(Opponent(side)), "2");
    }
  }
}

TEST_F(CombatSides, ASituationCountsOnlyWhileActiveAndOfItsKind) {
  struct Case {
    std::int32_t active, kind;
    bool three;
  } cases[] = {{1, 3, true}, {0, 3, false}, {1, 2, false}, {1, 4, false}, {2, 3, true}, {-1, 3, false}};
  for (const Case& c : cases) {
    CombatSituation[TCombatSituation::Active] = c.active;
    CombatSituation[TCombatSituation::Kind] = c.kind;
    EXPECT_EQ(SituationActive(3), c.three) << c.active << " " << c.kind;
  }
}

}  // namespace
