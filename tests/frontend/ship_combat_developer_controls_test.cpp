// The ship-combat screen's developer controls: never visible; both shields
// down, and the enemy destroyed.

#include <gtest/gtest.h>

#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "ui/testing/input.h"

namespace {

// Puts two undamaged ships into a running fight on the shown screen, so each control is pressed
// from the same start.
class ShipCombatDeveloperControls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    ClearGameState();
    PlayerShip[TShipRecord::ShipType] = 4;
    EnemyShip[TShipRecord::ShipType] = 12;
    PlayerShip[TShipRecord::Shields] = GetShipBaseShields(4);
    EnemyShip[TShipRecord::Shields] = GetShipBaseShields(12);
    PlayerShip[TShipRecord::Alive] = 1;
    EnemyShip[TShipRecord::Alive] = 1;
    ShipCombatOver = 0;  // a fight under way
    // Both calls follow the ship data, because the pictures are drawn from it. The shield test
    // takes the picture drawn here as that of full shields.
    CallScreen(Screens().ResetCombatScreen);
    CallScreen(Screens().UpdateShieldPictures);
    shipCombatScreen->Show();
  }
  void TearDown() override {
    shipCombatScreen->Hide();
    Screens() = saved_;
  }
  // Copied when the fixture is built, before SetUp and the test body, so TearDown can undo any
  // hook a test replaces.
  ScreenCalls saved_ = Screens();
};

// Qt reports a child of a hidden window as not visible, so this means something only because SetUp
// has shown the screen.
TEST_F(ShipCombatDeveloperControls, AreNeverVisible) {
  EXPECT_FALSE(shipCombatScreen->ForceBoardingButton.Widget().isVisible());
  EXPECT_FALSE(shipCombatScreen->ShieldsDownButton.Widget().isVisible());
  EXPECT_FALSE(shipCombatScreen->DestroyEnemyButton.Widget().isVisible());
}

TEST_F(ShipCombatDeveloperControls, Button3TakesBothShieldsDownAndTheFightGoesOn) {
  const std::string full = shipCombatScreen->PlayerShieldDisplay.PictureName();
  ui::testing::Click(shipCombatScreen->ShieldsDownButton);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 0);
  EXPECT_NE(shipCombatScreen->PlayerShieldDisplay.PictureName(), full);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
}

TEST_F(ShipCombatDeveloperControls, DestroyEnemyWinsTheFight) {
  // The victory's notices, loot and experience are not this test's.
  Screens() = ScreenCalls{};
  // With every screen call cleared, the victory opens no dialog that would wait for an answer.
  ui::testing::Click(shipCombatScreen->DestroyEnemyButton);
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
}

TEST_F(ShipCombatDeveloperControls, ForceBoardingOpensTheCrewFightAtTheAirlock) {
  EnemyShip[TShipRecord::Crewmen] = 12;
  bool shown = false;
  // The hook is a lambda without captures, so it reaches the local flag through this static
  // pointer, which is set anew on each run.
  static bool* seen = nullptr;
  seen = &shown;
  Screens().ShowBoardingScreen = [] { *seen = true; };
  ui::testing::Click(shipCombatScreen->ForceBoardingButton);
  EXPECT_TRUE(shown);
  EXPECT_EQ(BoardingPhase, 1);
  EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 1);
  EXPECT_GT(EnemyShip[TShipRecord::AreaDefenders], 0) << "the airlock's defenders are drawn";
}

}  // namespace
