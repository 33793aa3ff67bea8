// The combat simulator from the start menu's hidden button: both set-up
// passes on the real dialog, the duel on its screen with its speed buttons
// and ways out, and the result, with scripted answers.

#include <gtest/gtest.h>

#include "combat/screens/simulator_duel_screen.h"
#include "combat/screens/simulator_setup_screen.h"
#include "combat/simulator_duel.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "navigation/navigation_rule_calls.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/ship_types.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::ModalLog;

// The forms, the rule calls and the game records are global. SetUpTestSuite prepares the first two
// once, and SetUp seeds the random numbers again before each test, but nothing here clears Player,
// PlayerShip, EnemyShip or StarSystems, so a test must itself set any record whose old value could
// decide its result.
class CombatSimulator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // CreateForms runs only while backdropForm is null, so a suite that ran earlier in the same
    // process can already have made the forms.
    if (!backdropForm) CreateForms();
    InstallNavigationRuleCalls();
  }
  void SetUp() override {
    ui::testing::SetModalTimeout(60000);
    RandSeed(3);
  }
  // The longer limit from SetUp must not outlast the test, since the setting is global.
  void TearDown() override { ui::testing::SetModalTimeout(5000); }

  // A pass: pick the tiles (0 none), then press Continue or Back.
  static void Pass(const char* heading, int ship, int expertise, bool back = false) {
    // This only queues the script, which runs when SimulatorClick opens the dialog. Pass has
    // returned by then, so the arguments are captured by value. For heading that copies just the
    // pointer, so the text must live on, as a string literal does.
    ExpectModal("SimulatorSetupScreen", [=](ui::Form&) {
      EXPECT_EQ(simulatorSetupScreen->PassHeading.Text(), heading);
      EXPECT_EQ(simulatorSetupScreen->SelectedShip(), 0) << "a pass starts with no tile selected";
      EXPECT_EQ(simulatorSetupScreen->SelectedExpertise(), 0);
      // Index 0 is a placeholder, so that the index equals the number SelectedShip returns: Ralthi
      // is 1, Avenger 2, Nightstalker 3. The check for more than 0 below keeps the null entry from
      // being clicked.
      ui::SpeedButton* ships[] = {nullptr, &simulatorSetupScreen->RalthiButton, &simulatorSetupScreen->AvengerButton,
                                  &simulatorSetupScreen->NightstalkerButton};
      // Numbered the same way: trader 1, soldier 2, rogue 3.
      ui::SpeedButton* skills[] = {nullptr, &simulatorSetupScreen->TraderButton, &simulatorSetupScreen->SoldierButton,
                                   &simulatorSetupScreen->RogueButton};
      if (ship > 0) Click(*ships[ship]);
      if (expertise > 0) Click(*skills[expertise]);
      Click(back ? simulatorSetupScreen->BackButton : simulatorSetupScreen->ContinueButton);
    });
  }
};

TEST_F(CombatSimulator, BackInTheFirstPassBuildsNoWorld) {
  // An earlier test may have left the duel's world in place, so the flag is cleared first;
  // otherwise the 0 expected at the end would prove nothing.
  StarSystems[1][TStarSystemRecord::Exists] = 0;
  // Both tiles are picked, so only Back can be what stops the set-up here, not a missing choice.
  Pass("Player setup:", 3, 1, true);
  startMenu->SimulatorClick();
  EXPECT_EQ(ModalLog().back(), "SimulatorSetupScreen");
  EXPECT_EQ(StarSystems[1][TStarSystemRecord::Exists], 0);
  EXPECT_EQ(SimulatorSetupPass, 0);
}

TEST_F(CombatSimulator, ContinueWaitsForBothChoices) {
  ExpectModal("SimulatorSetupScreen", [](ui::Form&) {
    Click(simulatorSetupScreen->NightstalkerButton);
    Click(simulatorSetupScreen->RalthiButton);
    EXPECT_EQ(simulatorSetupScreen->SelectedShip(), 1) << "one tile of a row at a time";
    Click(simulatorSetupScreen->ContinueButton);
    EXPECT_EQ(SimulatorSetupPass, 1) << "no expertise yet: Continue does nothing";
    EXPECT_TRUE(simulatorSetupScreen->Visible());
    Click(simulatorSetupScreen->SoldierButton);
    // Profession has its own numbering: the soldier tile is expertise 2 but gives the player
    // profession 3. In the enemy pass below, the same tile writes 2 to the enemy ship's Expertise.
    EXPECT_EQ(Player[TPlayerRecord::Profession], 3) << "a soldier is a fleet officer";
    Click(simulatorSetupScreen->ContinueButton);
  });
  // The enemy pass is left by Escape: back to the start menu, no duel.
  ExpectModal("SimulatorSetupScreen", [](ui::Form&) {
    EXPECT_EQ(simulatorSetupScreen->SelectedShip(), 0);
    Click(simulatorSetupScreen->SoldierButton);
    EXPECT_EQ(EnemyShip[TShipRecord::Expertise], 2);
    ui::testing::PressKey(Qt::Key_Escape);
  });
  startMenu->SimulatorClick();
  EXPECT_EQ(SimulatorSetupPass, 1);
  // What the first pass stored survives the Escape from the second: ship type 1 is the Ralthi
  // picked last, with that type's full base shields.
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(1));
  EXPECT_EQ(StarSystems[1][TStarSystemRecord::Exists], 1) << "the first pass built the duel's world";
  EXPECT_EQ(ModalLog().back(), "SimulatorSetupScreen");
}

TEST_F(CombatSimulator, DuelWonAndTold) {
  // All five dialogs are scripted before the click, in the order they open: two passes, the duel,
  // the explosion notice and the result. SimulatorClick returns only after the last one closes.
  Pass("Player setup:", 2, 3);
  Pass("Enemy setup:", 1, 1);
  ExpectModal("SimulatorDuelScreen", [](ui::Form&) {
    EXPECT_TRUE(simulatorDuelScreen->CombatTimer.Running());
    EXPECT_EQ(simulatorDuelScreen->PlayerShipPicture.PictureName(), "Federation_Avenger_R.jpg");
    EXPECT_EQ(simulatorDuelScreen->EnemyShipPicture.PictureName(), "Viraviv_Ralthi_L.jpg");
    EXPECT_EQ(simulatorDuelScreen->PlayerShieldDisplay.PictureName(), "Shield_30.jpg");
    EXPECT_TRUE(simulatorDuelScreen->EnemyReinforcementPanel.Visible()) << "a trader calls for help at once";
    EXPECT_EQ(simulatorDuelScreen->EnemyReinforcementText.Text(), "100");
    // Pausing stops the ticks; a speed resumes them.
    Click(simulatorDuelScreen->PauseButton);
    EXPECT_FALSE(simulatorDuelScreen->CombatTimer.Running());
    Click(simulatorDuelScreen->FastSpeedButton);
    EXPECT_TRUE(simulatorDuelScreen->CombatTimer.Running());
    EXPECT_EQ(simulatorDuelScreen->CombatTimer.Interval(), 1200);
    // The corner spot wrecks the enemy's shields; the next tick ends the duel.
    ui::testing::DoubleClick(simulatorDuelScreen->CheatSpot);
    // Calling the handler directly runs one tick at once instead of waiting out the 1200 interval.
    simulatorDuelScreen->CombatTimer.OnTimer();
  });
  ExpectModal("PictureMessage", [](ui::Form&) {
    EXPECT_EQ(pictureMessage->Topic.Text(), "The enemy ship explodes!");
    EXPECT_FALSE(simulatorDuelScreen->CombatTimer.Running()) << "no tick while the notice is open";
    Click(pictureMessage->ContinueButton);
  });
  ExpectModal("PictureMessage", [](ui::Form&) {
    EXPECT_EQ(pictureMessage->Topic.Text(), "Congratulations! You won!");
    EXPECT_EQ(pictureMessage->Picture.PictureName(), "Gameris.jpg");
    Click(pictureMessage->ContinueButton);
  });
  startMenu->SimulatorClick();
  EXPECT_EQ(ModalLog().back(), "PictureMessage");
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
}

TEST_F(CombatSimulator, LeavingTheDuelTellsNothing) {
  Pass("Player setup:", 1, 1);
  Pass("Enemy setup:", 3, 2);
  ExpectModal("SimulatorDuelScreen", [](ui::Form&) {
    // The reader finds the way out and the speeds by their names.
    EXPECT_NE(ui::testing::FindAccessible(simulatorDuelScreen, "Pause", QAccessible::Button), nullptr);
    QAccessibleInterface* leave =
        ui::testing::FindAccessible(simulatorDuelScreen, "Leave the duel", QAccessible::Button);
    // The check ends the script before a null pointer could be pressed.
    ASSERT_NE(leave, nullptr);
    ui::testing::PressAccessible(leave);
    // Anything the press has queued is handled here, before the script ends.
    ui::testing::ProcessEvents();
  });
  // The log still holds dialogs from earlier openings, so the test compares its growth and not its
  // size.
  const std::size_t before = ModalLog().size();
  startMenu->SimulatorClick();
  EXPECT_EQ(ModalLog().size(), before + 3) << "two passes and the duel, no result";
  // An enemy still alive tells this way out from a won duel, which leaves Alive at 0.
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  EXPECT_FALSE(simulatorDuelScreen->CombatTimer.Running());
}

}  // namespace
