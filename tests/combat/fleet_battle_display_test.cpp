// What the fleet-battle screen shows of a slot, without its widgets: the
// symbol pictures, the info panel's picture and lines, the shield bar's step
// and the spoken shields.

#include <gtest/gtest.h>

#include <string>

#include "combat/fleet_battle.h"
#include "combat/fleet_battle_display.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

using namespace TBattleFleetSlot;

constexpr int kPatton = 9;  // 650 shields

TDataRow Slot(std::int32_t type, std::int32_t category, std::int32_t shields, std::int32_t livery = faOuterRim) {
  TDataRow slot{};
  slot[Present] = 1;
  slot[ShipType] = type;
  slot[SizeCategory] = category;
  slot[Shields] = shields;
  slot[Livery] = livery;
  return slot;
}

class FleetBattleDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    PlayerShip[TShipRecord::ShipType] = 13;
    PlayerShip[TShipRecord::Faction] = faFederation;
    PlayerShip[TShipRecord::Shields] = 111;
  }
  void TearDown() override { ClearGameState(); }
};

// Step 0..25 of the bar: 25 at the base and above, at least 1 while any
// shields are left, 0 when none are; a base of 0 shows the least step.
TEST(FleetShieldBar, StepsOfTheBar) {
  struct Case {
    std::int32_t shields, base, step;
  } cases[] = {{650, 650, 25},
               {649, 650, 24},
               {1'300, 650, 25},
               {26, 650, 1},
               {25, 650, 1},
               {1, 650, 1},
               {0, 650, 0},
               {-40, 650, 0},
               {52, 650, 2},
               {325, 650, 12},
               {100, 100, 25},
               {4, 100, 1},
               {8, 100, 2},
               {50, 0, 1},
               {0, -5, 1},
               {400, 400, 25},
               {2'000'000'000, 400, 25},
               {-2'000'000'000, 400, 0}};
  for (const Case& c : cases) EXPECT_EQ(FleetShieldStep(c.shields, c.base), c.step) << c.shields << " of " << c.base;
}

TEST(FleetShieldBar, PercentOfTheBase) {
  struct Case {
    std::int32_t shields, base, percent;
  } cases[] = {{650, 650, 100}, {325, 650, 50},  {649, 650, 99}, {1, 650, 0},  {0, 650, 0}, {-30, 400, 0},
               {300, 400, 75},  {800, 400, 200}, {7, 0, 700},    {7, -3, 700}, {7, 1, 700}};
  for (const Case& c : cases)
    EXPECT_EQ(FleetShieldPercent(c.shields, c.base), c.percent) << c.shields << " of " << c.base;
}

// The flagship's panel shows the player's ship as it is now; any other slot,
// and every slot of the enemy's, its own record.
TEST_F(FleetBattleDisplay, ThePanelsShieldsAreTheFlagshipsLiveOnes) {
  struct Case {
    const char* name;
    TDataRow slot;
    bool playerSide;
    std::int32_t shields;
    std::int32_t step;
    const char* spoken;
  };
  TDataRow gone = Slot(kPatton, 0, 650);
  gone[Present] = 0;
  const Case cases[] = {
      {"the flagship", Slot(kPatton, 0, 650), true, 111, 4, "Friendly ships shields: 17%"},
      {"a flagship slot left empty", gone, true, 650, 25, "Friendly ships shields: 100%"},
      {"an escort", Slot(kPatton, 3, 325), true, 325, 12, "Friendly ships shields: 50%"},
      {"the enemy's first slot", Slot(kPatton, 0, 325), false, 325, 12, "Enemy ships shields: 50%"},
      {"an enemy battleship", Slot(kPatton, 2, 0), false, 0, 0, "Enemy ships shields: 0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The player's ship and the slot differ in type: the bar is the slot's type's.
    EXPECT_EQ(FleetSlotShields(c.slot, c.playerSide), c.shields);
    EXPECT_EQ(FleetPanelShieldStep(c.slot, c.playerSide), c.step);
    EXPECT_EQ(FleetPanelShieldsText(c.slot, c.playerSide), c.spoken);
  }
}

// The info panel: the flagship in the player's own ship and livery, any other
// ship in its slot's; the enemy's missiles and turrets by what they are.
TEST_F(FleetBattleDisplay, ThePanelNamesTheShipAndItsRole) {
  const std::string patton = "\"" + GetShipName(kPatton) + "\" class";
  struct Case {
    const char* name;
    TDataRow slot;
    bool playerSide;
    std::string picture, shipClass, category;
  };
  const Case cases[] = {
      {"the flagship", Slot(kPatton, 0, 650), true, GetShipPictureName(13, faFederation), patton, "Your flagship"},
      {"an escort", Slot(kPatton, 2, 650, faPirates), true, GetShipPictureName(kPatton, faPirates), patton,
       "Battleship"},
      {"the enemy's station", Slot(kPatton, 1, 650), false, GetShipPictureName(kPatton, faOuterRim), patton,
       "Space station"},
      {"the enemy's first slot", Slot(kPatton, 0, 650), false, GetShipPictureName(kPatton, faOuterRim), patton,
       "Your flagship"},
      {"a cruiser", Slot(kPatton, 3, 650), false, GetShipPictureName(kPatton, faOuterRim), patton, "Cruiser"},
      {"a destroyer", Slot(kPatton, 4, 650), true, GetShipPictureName(kPatton, faOuterRim), patton, "Destroyer"},
      {"no role", Slot(kPatton, 5, 650), false, GetShipPictureName(kPatton, faOuterRim), patton, ""},
      {"the enemy's missile", Slot(kCruiseMissileType, 4, 1), false, GetShipPictureName(kCruiseMissileType, faOuterRim),
       "Interplanetary missile", "*Danger*"},
      {"the enemy's turrets", Slot(kOrbitalTurretsType, 2, 1), false,
       GetShipPictureName(kOrbitalTurretsType, faOuterRim), "Orbital turret", "-"},
      {"a missile of the player's", Slot(kCruiseMissileType, 4, 1), true,
       GetShipPictureName(kCruiseMissileType, faOuterRim), "\"" + GetShipName(kCruiseMissileType) + "\" class",
       "Destroyer"},
      {"turrets of the player's", Slot(kOrbitalTurretsType, 2, 1), true,
       GetShipPictureName(kOrbitalTurretsType, faOuterRim), "\"" + GetShipName(kOrbitalTurretsType) + "\" class",
       "Battleship"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FleetPanelTexts texts = FleetPanelTextsFor(c.slot, c.playerSide);
    EXPECT_EQ(texts.picture, c.picture + "_scene.jpg");
    EXPECT_EQ(texts.shipClass, c.shipClass);
    EXPECT_EQ(texts.category, c.category);
  }
}

// Each side's symbols face the other: blue to the left, red to the right.
TEST(FleetSymbolPictures, ByRoleSideAndSelection) {
  struct Case {
    bool playerSide;
    std::int32_t category;
    bool selected;
    const char* picture;
  } cases[] = {{true, 0, false, "ship_blue_large_left_off.bmp"}, {false, 0, true, "ship_red_large_right_on.bmp"},
               {true, 1, true, "station_blue_on.bmp"},           {false, 1, false, "station_red_off.bmp"},
               {true, 2, false, "ship_blue_large_left_off.bmp"}, {false, 2, false, "ship_red_large_right_off.bmp"},
               {true, 3, true, "ship_blue_med_left_on.bmp"},     {false, 3, false, "ship_red_med_right_off.bmp"},
               {true, 4, false, "ship_blue_small_left_off.bmp"}, {false, 4, true, "ship_red_small_right_on.bmp"},
               {true, 5, false, "ship_blue_large_left_off.bmp"}};
  for (const Case& c : cases)
    EXPECT_EQ(FleetSymbolPicture(c.playerSide, c.category, c.selected), c.picture)
        << c.playerSide << " " << c.category << " " << c.selected;
}

TEST_F(FleetBattleDisplay, TheBottomStripSpeaksTheShipAndName) {
  PlayerShip[TShipRecord::ShipType] = kPatton;
  PlayerShip[TShipRecord::Shields] = 325;
  PlayerName = "Ana";
  EXPECT_EQ(PlayerShipSpokenText(), "Your ship: " + GetShipName(kPatton) + " (Click for ship status screen)");
  EXPECT_EQ(PlayerNameSpokenText(), "Your name is: Ana (Click for personal status)");
  EXPECT_EQ(PlayerShieldsSpokenText(), "Your shields: 50%");
  EXPECT_EQ(PlayerShieldBarPicture(), "Travelscreen_ShieldBar_12.jpg");
}

}  // namespace
