/*
 * Pins where the equipment hot spots lie on each ship type's side view. GetEquipmentSideView
 * returns an optional view whose spots are indexed by equipment class. The tests spot-check a few
 * types, compare the full table of layouts, and then sweep a wider range of type numbers for
 * presence, bounds and the gun and missile flags.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "state/records.h"
#include "trade/equipment_hot_spots.h"

namespace {

TEST(EquipmentSideView, PlacesTheHotSpotsOfTheTellingTypes) {
  const auto fighter = GetEquipmentSideView(1);
  // Stops the test here, since dereferencing an empty optional below would be undefined.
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

// Each side view and the ship types drawn on it, with the left and top of
// every hot spot (cargo, ECM, engine, guns, missile, targeting).
TEST(EquipmentSideView, EachTypeHasTheHotSpotsOfItsSideView) {
  struct Layout {
    std::vector<int> types;
    std::array<HotSpotPlace, 6> spots;
  };
  const Layout layouts[] = {
      {{1, 3, 21}, {{{129, 170}, {298, 109}, {19, 230}, {300, 230}, {449, 184}, {47, 55}}}},
      {{2, 4, 24}, {{{129, 174}, {298, 109}, {19, 230}, {466, 170}, {247, 199}, {47, 55}}}},
      {{5}, {{{268, 195}, {336, 117}, {47, 102}, {432, 102}, {432, 195}, {169, 102}}}},
      {{6, 7, 20, 22}, {{{200, 190}, {320, 80}, {25, 150}, {420, 120}, {330, 200}, {140, 60}}}},
      {{8, 11, 16}, {{{180, 180}, {300, 70}, {22, 140}, {440, 140}, {300, 210}, {120, 50}}}},
      {{9, 10, 15, 17}, {{{170, 170}, {290, 60}, {20, 130}, {450, 130}, {310, 210}, {110, 40}}}},
      {{13, 14, 18}, {{{160, 160}, {280, 50}, {19, 120}, {460, 120}, {320, 200}, {100, 30}}}},
      {{23, 25, 26}, {{{220, 170}, {340, 70}, {30, 140}, {430, 160}, {330, 190}, {130, 60}}}},
      {{27}, {{{120, 137}, {300, 150}, {30, 140}, {400, 180}, {300, 60}, {100, 60}}}},
  };
  // Translates a column of the table into its equipment class. The columns start with cargo while
  // the class numbers start with guns, so spots[i] belongs to classes[i], not to class i.
  const int classes[] = {ecCargoSystem, ecEcm, ecEngine, ecGuns, ecMissiles, ecTargeting};
  int typesSeen = 0;
  for (const Layout& layout : layouts) {
    for (int type : layout.types) {
      SCOPED_TRACE(type);
      ++typesSeen;
      const auto view = GetEquipmentSideView(type);
      ASSERT_TRUE(view);
      for (std::size_t i = 0; i < layout.spots.size(); ++i) {
        EXPECT_EQ(view->spots[classes[i]].left, layout.spots[i].left) << "class " << classes[i];
        EXPECT_EQ(view->spots[classes[i]].top, layout.spots[i].top) << "class " << classes[i];
      }
    }
  }
  // Types 12 and 19 have no side view, which leaves 25 of the 27.
  EXPECT_EQ(typesSeen, 27 - 2) << "every type with a side view is in the table";
}

TEST(EquipmentSideView, EveryLayoutLiesInsideTheSideView) {
  // Runs past both ends: type 0 and types 28 to 31 must yield no view.
  for (int type = 0; type <= 31; ++type) {
    const auto view = GetEquipmentSideView(type);
    const bool expected = type >= 1 && type <= 27 && type != 12 && type != 19;
    ASSERT_EQ(view.has_value(), expected) << type;
    if (!view) continue;
    // Relies on the class numbers being consecutive from ecGuns to ecEcm.
    for (int c = ecGuns; c <= ecEcm; ++c) {
      // 19 is reached exactly, by the engine spot of type 1 for example, so the bounds are
      // inclusive.
      EXPECT_GE(view->spots[c].left, 19) << type;
      EXPECT_LE(view->spots[c].left, 491) << type;
      EXPECT_GE(view->spots[c].top, 25) << type;
      EXPECT_LE(view->spots[c].top, 278) << type;
    }
  }
  // The gun and missile spots show only where the type carries them.
  struct Shown {
    int type;
    bool guns, missiles;
  };
  // Types 25 and 26 share one layout yet differ in these flags, so the flags belong to the type
  // and not to the layout.
  for (const Shown& c : {Shown{1, true, true}, Shown{26, false, true}, Shown{25, true, false}}) {
    EXPECT_EQ(GetEquipmentSideView(c.type)->showGuns, c.guns) << c.type;
    EXPECT_EQ(GetEquipmentSideView(c.type)->showMissiles, c.missiles) << c.type;
  }
}

}  // namespace
