// The system management screen driven like the player's hand and through the
// screen reader: real widgets, its questions answered in the real dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/screens/system_management_screen.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using namespace TStarSystemRecord;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::MoveMouse;
using ui::testing::PressAccessible;
using ui::testing::ProcessEvents;

// Checks the system management screen against one star system, kHome, owned by the player's own
// empire. SetUp fills its row in StarSystems, has the screen write it into the labels and shows
// the screen without a modal loop, so the tests can click and read straight away; the last two
// open it modally through the screen call instead. The switches write to that row and redraw their
// lines. The galaxy map is replaced by a recorder that keeps its call count and arguments in these
// globals.
int galaxyMapsShown = 0;
std::int32_t galaxyMapSystem = 0;
bool galaxyMapSetsPrices = false;

class SystemManagementScreenTest : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }

  void SetUp() override {
    TradeTest::SetUp();
    InstallDialogScreenCalls();
    InstallSystemManagementScreenCalls();
    galaxyMapsShown = 0;
    Screens().ShowGalaxyMap = [](std::int32_t system, bool setPricesSystem) {
      ++galaxyMapsShown;
      galaxyMapSystem = system;
      galaxyMapSetsPrices = setPricesSystem;
    };
    Player[TPlayerRecord::Faction] = faOwnEmpire;
    FactionTexts[faOwnEmpire][1] = "Free Worlds of Hope";
    FactionRelations[faOwnEmpire][TFactionRecord::CapitalSystem] = kHome;
    SystemTexts[kHome][1] = "Hope";
    TDataRow& row = System();
    row[Owner] = faOwnEmpire;
    row[SecurityLevel] = 1;
    row[Population] = 1'184'500;
    row[Loyalty] = 71;
    // Level 2 reads "Normal" and 3 reads "High", so one click on a switch gives a visible change.
    row[InfrastructureLevel] = row[ProductionLevel] = row[TaxRate] = 2;
    // The ordered and the built level agree, so the defence is named without a waiting time.
    row[DefenceOrdered] = row[DefenceLevel] = 1;
    row[Treasury] = 12'480'000;
    // The labels are filled by this call and don't follow the row by themselves. A test that
    // writes to the row directly must call it again, as the one about debts does.
    f().UpdatePlanetControlScreen();
    f().Show();
  }
  void TearDown() override {
    f().Hide();
    TradeTest::TearDown();
  }
  static SystemManagementScreen& f() { return *systemManagementScreen; }
  static TDataRow& System() { return StarSystems[kHome]; }
};

TEST_F(SystemManagementScreenTest, ShowsTheShipsSystem) {
  EXPECT_EQ(f().ClientWidth(), 643);
  EXPECT_EQ(f().ClientHeight(), 580);
  EXPECT_EQ(f().TitleLabel.Text(), "Manage space system");
  EXPECT_EQ(f().FactionValue.Text(), "Free Worlds of Hope");
  EXPECT_EQ(f().CapitalValue.Text(), "Hope");
  EXPECT_EQ(f().ControlledSystemsValue.Text(), "1");
  EXPECT_EQ(f().SystemValue.Text(), "Hope");
  EXPECT_EQ(f().TypeValue.Text(), "Agricultural");
  EXPECT_EQ(f().PopulationValue.Text(), "1,184,500");
  EXPECT_EQ(f().LoyaltyValue.Text(), "71%");
  EXPECT_EQ(f().InfrastructureValue.Text(), "Normal");
  EXPECT_EQ(f().DefenceValue.Text(), "Drones");
  // This is the income at rate 2; rate 3 gives 3,000,000 in the next test, so here one step is
  // worth 1,000,000.
  EXPECT_EQ(f().TaxIncomeValue.Text(), "$ 2,000,000");
  EXPECT_EQ(f().TaxRateValue.Text(), "Normal");
  EXPECT_EQ(f().InfrastructureCostValue.Text(), "$ 1,000,000");
  EXPECT_EQ(f().DefenceCostValue.Text(), "$ 500,000");
  EXPECT_EQ(f().BalanceLabel.Text(), "Balance:");
  EXPECT_EQ(f().BalanceValue.Text(), "$ 12,480,000");
  EXPECT_EQ(f().BalanceValue.GetFont().color, ui::colors::White);
  EXPECT_FALSE(f().DiplomacyLabel.Enabled()) << "diplomacy is not offered";
}

TEST_F(SystemManagementScreenTest, TheSwitchesChangeTheLinesTheyName) {
  Click(f().SwitchTaxButton);
  EXPECT_EQ(System()[TaxRate], 3);
  EXPECT_EQ(f().TaxRateValue.Text(), "High");
  EXPECT_EQ(f().TaxIncomeValue.Text(), "$ 3,000,000");
  // The label works like its button. Going from 2 to 3 raises the cost from 1,000,000 to
  // 1,500,000.
  Click(f().SwitchInfrastructureLabel);
  EXPECT_EQ(f().InfrastructureValue.Text(), "High");
  EXPECT_EQ(f().InfrastructureCostValue.Text(), "$ 1,500,000");
  Click(f().SwitchProductionButton);
  EXPECT_EQ(f().ProductionValue.Text(), "High");
  // The order goes up by a step while the built level stays behind. The text therefore names the
  // drones in place and the 60 turns until the next stage, but the cost doubles at once.
  Click(f().SwitchDefenceButton);
  EXPECT_EQ(f().DefenceValue.Text(), "Drones (60 turns until drones, missiles)");
  EXPECT_EQ(f().DefenceCostValue.Text(), "$ 1,000,000") << "the defence costs by the order";
  // Two more steps bring the order round, after which nothing is pending and the plain name is
  // back.
  Click(f().SwitchDefenceButton);
  Click(f().SwitchDefenceButton);
  EXPECT_EQ(f().DefenceValue.Text(), "Drones");
}

TEST_F(SystemManagementScreenTest, AHighlightStaysUntilAnotherButtonIsEntered) {
  MoveMouse(f().SwitchInfrastructureButton);
  EXPECT_EQ(SystemScreenHover, SystemManagementScreen::kButtonInfrastructure);
  EXPECT_EQ(f().SwitchInfrastructureButton.PictureName(), "System_management_04b.jpg");
  // The background does not clear the index, so the plain picture comes back only when CloseLabel
  // takes the highlight over.
  MoveMouse(f().SystemBackground);
  EXPECT_EQ(SystemScreenHover, SystemManagementScreen::kButtonInfrastructure);
  MoveMouse(f().CloseLabel);
  EXPECT_EQ(SystemScreenHover, SystemManagementScreen::kButtonClose);
  EXPECT_EQ(f().SwitchInfrastructureButton.PictureName(), "System_management_04.jpg");
  EXPECT_EQ(f().CloseButton.PictureName(), "System_management_11b.jpg");
}

TEST_F(SystemManagementScreenTest, PayingDebtsAsksWhenTheMoneyFallsShort) {
  // Debts are a negative treasury. The screen shows the amount without its sign and marks it by
  // the label and the colour.
  System()[Treasury] = -5'000;
  f().UpdatePlanetControlScreen();
  EXPECT_EQ(f().BalanceLabel.Text(), "Debts:");
  EXPECT_EQ(f().BalanceValue.Text(), "$ 5,000");
  EXPECT_NE(f().BalanceValue.GetFont().color, ui::colors::White);

  // With no credits at all there is a notice instead of a question, and nothing is paid.
  Player[TPlayerRecord::Credits] = 0;
  std::string said;
  ExpectModal("NoticeDialog", [&](ui::Form&) {
    said = noticeDialog->LabelText.Text();
    Click(noticeDialog->ContinueButton);
  });
  Click(f().PayDebtsButton);
  EXPECT_EQ(said, "You do not have any money.");

  Player[TPlayerRecord::Credits] = 2'000;
  ExpectModal("YesNoQuestion", [&](ui::Form&) {
    said = yesNoQuestion->LabelText.Text();
    Click(yesNoQuestion->YesButton);
  });
  // Answering yes leads to one more notice. Its script leaves `said` alone, so the question's text
  // can still be checked below.
  ExpectModal("NoticeDialog", [](ui::Form&) { Click(noticeDialog->ContinueButton); });
  Click(f().PayDebtsLabel);
  EXPECT_EQ(said, "You do not have enough money to pay everything. Do you want to pay as much as you can?");
  // All 2,000 go into the debt of 5,000, which leaves 3,000.
  EXPECT_EQ(Player[TPlayerRecord::Credits], 0);
  EXPECT_EQ(f().BalanceValue.Text(), "$ 3,000");
}

TEST_F(SystemManagementScreenTest, TheGalaxyMapOpensAndDiplomacyDoesNothing) {
  Click(f().GalaxyMapButton);
  EXPECT_EQ(galaxyMapsShown, 1);
  EXPECT_EQ(galaxyMapSystem, kHome);  // on the system shown, its prices window too
  EXPECT_TRUE(galaxyMapSetsPrices);
  Click(f().DiplomacyButton);  // a dialog would fail the test: none is scripted
  EXPECT_EQ(galaxyMapsShown, 1);
}

TEST_F(SystemManagementScreenTest, AScreenReaderRunsTheSystem) {
  // SetUp showed the screen without a modal loop; it is hidden so that the screen call can open it
  // modally.
  f().Hide();
  std::vector<std::string> missing;
  ExpectModal("SystemManagementScreen", [&](ui::Form&) {
    // Names not found are collected and reported after the screen is closed, so one missing button
    // does not keep the script from reaching "Close".
    for (const char* name : {"Switch tax rate", "Switch infrastructure", "Switch production", "Switch defense",
                             "Pay debts", "N/A", "Galaxy map", "Close"})
      if (!FindAccessible(systemManagementScreen, name, QAccessible::Button)) missing.push_back(name);
    EXPECT_NE(FindAccessible(systemManagementScreen, "71%", QAccessible::StaticText), nullptr);
    PressAccessible(FindAccessible(systemManagementScreen, "Switch production"));
    ProcessEvents();
    EXPECT_EQ(System()[ProductionLevel], 3);
    // Tax, infrastructure and production all stood at "Normal" before, so this "High" comes from
    // the production switch.
    EXPECT_NE(FindAccessible(systemManagementScreen, "High", QAccessible::StaticText), nullptr);
    PressAccessible(FindAccessible(systemManagementScreen, "Galaxy map"));
    ProcessEvents();
    EXPECT_EQ(galaxyMapsShown, 1);
    PressAccessible(FindAccessible(systemManagementScreen, "Close"));
    ProcessEvents();
  });
  Screens().ShowSystemManagementScreen();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_FALSE(f().Visible());
}

}  // namespace

namespace {

// A story that sends the player back to space closes the own-system screen.
TEST_F(SystemManagementScreenTest, IsClosedFromOutside) {
  // If the close did not work, the modal loop would last until the timeout, so the limit is cut to
  // 1000 here and put back to 5000 at the end.
  ui::testing::SetModalTimeout(1000);
  // The close is called from within the running modal loop and has to end that loop as well as
  // hide the screen; both are checked below.
  ExpectModal("SystemManagementScreen", [](ui::Form&) { CallScreen(Screens().CloseSystemManagementScreen); });
  CallScreen(Screens().ShowSystemManagementScreen);
  EXPECT_FALSE(systemManagementScreen->InModalLoop());
  EXPECT_FALSE(systemManagementScreen->Visible());
  ui::testing::SetModalTimeout(5000);
}

}  // namespace
