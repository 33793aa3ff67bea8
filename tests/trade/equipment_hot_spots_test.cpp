#include <gtest/gtest.h>

#include "state/records.h"
#include "trade/equipment_hot_spots.h"

namespace {

TEST(EquipmentSideView, PlacesTheHotSpotsOfTheTellingTypes) {
  const auto fighter = GetEquipmentSideView(1);
  ASSERT_TRUE(fighter);
  EXPECT_EQ(fighter->picture, "Starwolf_sidewire.jpg");
  EXPECT_EQ(fighter->spots[ecGuns].left, 300);
  EXPECT_EQ(fighter->spots[ecMissiles].left, 449);
  EXPECT_EQ(fighter->spots[ecTargeting].top, 55);
  const auto shuttle = GetEquipmentSideView(5);
  EXPECT_EQ(shuttle->spots[ecCargoSystem].left, 268);
  EXPECT_EQ(shuttle->spots[ecEcm].top, 117);
  const auto last = GetEquipmentSideView(27);
  EXPECT_EQ(last->spots[ecMissiles].top, 60);
  EXPECT_EQ(last->spots[ecGuns].left, 400);
}

TEST(EquipmentSideView, EveryLayoutLiesInsideTheSideView) {
  for (int type = 0; type <= 31; ++type) {
    const auto view = GetEquipmentSideView(type);
    const bool expected = type >= 1 && type <= 27 && type != 12 && type != 19;
    ASSERT_EQ(view.has_value(), expected) << type;
    if (!view) continue;
    for (int c = ecGuns; c <= ecEcm; ++c) {
      EXPECT_GE(view->spots[c].left, 19) << type;
      EXPECT_LE(view->spots[c].left, 491) << type;
      EXPECT_GE(view->spots[c].top, 25) << type;
      EXPECT_LE(view->spots[c].top, 278) << type;
    }
  }
  EXPECT_FALSE(GetEquipmentSideView(26)->showGuns);
  EXPECT_FALSE(GetEquipmentSideView(25)->showMissiles);
}

}  // namespace
