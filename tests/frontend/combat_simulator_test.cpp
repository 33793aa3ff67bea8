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

class CombatSimulator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!Fbackground) CreateForms();
    InstallNavigationRuleCalls();
  }
  void SetUp() override {
    ui::testing::SetModalTimeout(60000);
    RandSeed(3);
  }
  void TearDown() override { ui::testing::SetModalTimeout(5000); }

  // A pass: pick the tiles (0 none), then press Continue or Back.
  static void Pass(const char* heading, int ship, int expertise, bool back = false) {
    ExpectModal("TForm9", [=](ui::Form&) {
      EXPECT_EQ(Form9->Label13.Text(), heading);
      EXPECT_EQ(Form9->SelectedShip(), 0) << "a pass starts with no tile selected";
      EXPECT_EQ(Form9->SelectedExpertise(), 0);
      ui::SpeedButton* ships[] = {nullptr, &Form9->ShipButton1, &Form9->ShipButton2, &Form9->ShipButton3};
      ui::SpeedButton* skills[] = {nullptr, &Form9->ExpertiseButton1, &Form9->ExpertiseButton2,
                                   &Form9->ExpertiseButton3};
      if (ship > 0) Click(*ships[ship]);
      if (expertise > 0) Click(*skills[expertise]);
      Click(back ? Form9->SpeedButton2 : Form9->SpeedButton1);
    });
  }
};

TEST_F(CombatSimulator, BackInTheFirstPassBuildsNoWorld) {
  StarSystems[1][TStarSystemRecord::Exists] = 0;
  Pass("Player setup:", 3, 1, true);
  Form1->SpeedButton2Click();
  EXPECT_EQ(ModalLog().back(), "TForm9");
  EXPECT_EQ(StarSystems[1][TStarSystemRecord::Exists], 0);
  EXPECT_EQ(SimulatorSetupPass, 0);
}

TEST_F(CombatSimulator, ContinueWaitsForBothChoices) {
  ExpectModal("TForm9", [](ui::Form&) {
    Click(Form9->ShipButton3);
    Click(Form9->ShipButton1);
    EXPECT_EQ(Form9->SelectedShip(), 1) << "one tile of a row at a time";
    Click(Form9->SpeedButton1);
    EXPECT_EQ(SimulatorSetupPass, 1) << "no expertise yet: Continue does nothing";
    EXPECT_TRUE(Form9->Visible());
    Click(Form9->ExpertiseButton2);
    EXPECT_EQ(Player[TPlayerRecord::Profession], 3) << "a soldier is a fleet officer";
    Click(Form9->SpeedButton1);
  });
  // The enemy pass is left by Escape: back to the start menu, no duel.
  ExpectModal("TForm9", [](ui::Form&) {
    EXPECT_EQ(Form9->SelectedShip(), 0);
    Click(Form9->ExpertiseButton2);
    EXPECT_EQ(EnemyShip[TShipRecord::Expertise], 2);
    ui::testing::PressKey(Qt::Key_Escape);
  });
  Form1->SpeedButton2Click();
  EXPECT_EQ(SimulatorSetupPass, 1);
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(1));
  EXPECT_EQ(StarSystems[1][TStarSystemRecord::Exists], 1) << "the first pass built the duel's world";
  EXPECT_EQ(ModalLog().back(), "TForm9");
}

TEST_F(CombatSimulator, DuelWonAndTold) {
  Pass("Player setup:", 2, 3);
  Pass("Enemy setup:", 1, 1);
  ExpectModal("TForm3", [](ui::Form&) {
    EXPECT_TRUE(Form3->CombatTimer.Running());
    EXPECT_EQ(Form3->Image1.PictureName(), "Federation_Avenger_R.jpg");
    EXPECT_EQ(Form3->Image6.PictureName(), "Viraviv_Ralthi_L.jpg");
    EXPECT_EQ(Form3->PlayerShieldDisplay.PictureName(), "Shield_30.jpg");
    EXPECT_TRUE(Form3->EnemyReinforcementPanel.Visible()) << "a trader calls for help at once";
    EXPECT_EQ(Form3->EnemyReinforcementText.Text(), "100");
    // Pausing stops the ticks; a speed resumes them.
    Click(Form3->SpeedButton1);
    EXPECT_FALSE(Form3->CombatTimer.Running());
    Click(Form3->SpeedButton3);
    EXPECT_TRUE(Form3->CombatTimer.Running());
    EXPECT_EQ(Form3->CombatTimer.Interval(), 1200);
    // The corner spot wrecks the enemy's shields; the next tick ends the duel.
    ui::testing::DoubleClick(Form3->Image2);
    Form3->CombatTimer.OnTimer();
  });
  ExpectModal("TFMessage1", [](ui::Form&) {
    EXPECT_EQ(FMessage1->Topic.Text(), "The enemy ship explodes!");
    EXPECT_FALSE(Form3->CombatTimer.Running()) << "no tick while the notice is open";
    Click(FMessage1->Interface6);
  });
  ExpectModal("TFMessage1", [](ui::Form&) {
    EXPECT_EQ(FMessage1->Topic.Text(), "Congratulations! You won!");
    EXPECT_EQ(FMessage1->Image1.PictureName(), "Gameris.jpg");
    Click(FMessage1->Interface6);
  });
  Form1->SpeedButton2Click();
  EXPECT_EQ(ModalLog().back(), "TFMessage1");
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
}

TEST_F(CombatSimulator, LeavingTheDuelTellsNothing) {
  Pass("Player setup:", 1, 1);
  Pass("Enemy setup:", 3, 2);
  ExpectModal("TForm3", [](ui::Form&) {
    // The reader finds the way out and the speeds by their names.
    EXPECT_NE(ui::testing::FindAccessible(Form3, "Pause", QAccessible::Button), nullptr);
    QAccessibleInterface* leave = ui::testing::FindAccessible(Form3, "Leave the duel", QAccessible::Button);
    ASSERT_NE(leave, nullptr);
    ui::testing::PressAccessible(leave);
    ui::testing::ProcessEvents();
  });
  const std::size_t before = ModalLog().size();
  Form1->SpeedButton2Click();
  EXPECT_EQ(ModalLog().size(), before + 3) << "two passes and the duel, no result";
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  EXPECT_FALSE(Form3->CombatTimer.Running());
}

}  // namespace
