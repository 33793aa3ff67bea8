// The governor's office on real widgets, through a screen reader: what it
// reads, the commands it withholds, the own system's management, and the
// talk that ends in a wedding closing the office.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/screens/governor_screen.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::PressAccessible;
using ui::testing::ProcessEvents;

// Counts calls of the stub that stands in for the system management screen; reset in SetUp.
int managementShown = 0;

// The office is opened modally by InOffice, which runs the test's steps inside it and then checks
// that it has closed. Other screens the office can open are replaced by stubs, so a test sees only
// that they were called.
class GovernorScreenTest : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }
  void SetUp() override {
    TradeTest::SetUp();
    managementShown = 0;
    InstallDialogScreenCalls();
    InstallGovernorScreenCalls();
    Screens().ShowSystemManagementScreen = [] { ++managementShown; };
    // Answers with choice 1 at once instead of showing a picture. In the wedding test this is the
    // answer that accepts the proposal. Set after the Install calls so that it stays in force.
    Screens().ShowPictureDialog = [](const std::string&, const std::string&, const std::string&, const std::string&,
                                     const std::string&) { StoryChoice = 1; };
    PlayerName = "Mara";
    Player[TPlayerRecord::Rank] = 2;
    Locations[kHome][kFarm][TLocationRecord::GovernorPopularity] = 95;
  }
  // Finds the control by name in any role. Pending events are run after the press, so its effects
  // are there when the next line checks them.
  static void Press(QObject* form, const std::string& name) {
    QAccessibleInterface* node = FindAccessible(form, name);
    ASSERT_NE(node, nullptr) << name;
    PressAccessible(node);
    ProcessEvents();
  }
  // The steps in `inside` must lead to the office closing, as ShowModal returns only then. The
  // office is updated first so that it shows the state the test has just set.
  static void InOffice(const std::function<void(GovernorScreen&)>& inside) {
    ExpectModal("GovernorScreen", [inside](ui::Form&) { inside(*governorScreen); });
    governorScreen->UpdateGovernorScreen();
    governorScreen->ShowModal();
    EXPECT_FALSE(governorScreen->Visible());
  }
};

TEST_F(GovernorScreenTest, ReadsTheOfficeAndWithholdsWhatIsNotOffered) {
  InOffice([](GovernorScreen& f) {
    EXPECT_EQ(f.PopularityValue.Text(), "95%");
    EXPECT_EQ(f.BribeLabel.Text(), "N/A");
    EXPECT_FALSE(f.BribeLabel.Enabled());
    EXPECT_FALSE(f.AmnestyLabel.Enabled());
    EXPECT_FALSE(f.FamilyLabel.Enabled());
    EXPECT_EQ(f.FamilyLabel.Text(), "Visit your wife & children");
    // The log of opened dialogs is measured before and after the presses: an unchanged size shows
    // that the disabled commands opened nothing. "N/A" is the bribe command under its present
    // caption.
    const std::size_t shown = ui::testing::ModalLog().size();
    Press(&f, "N/A");
    Press(&f, "Ask for amnesty");
    EXPECT_EQ(ui::testing::ModalLog().size(), shown) << "a withheld command does nothing";
    Press(&f, "Back");
  });
}

TEST_F(GovernorScreenTest, TheEmpiresOfficeOpensTheSystemManagement) {
  // Both sides are set: the player belongs to the empire and the system is owned by it.
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  StarSystems[kHome][TStarSystemRecord::Owner] = faOwnEmpire;
  InOffice([](GovernorScreen& f) {
    Press(&f, "System management");
    EXPECT_EQ(managementShown, 1);
    Press(&f, "Back");
  });
}

TEST_F(GovernorScreenTest, AWeddingClosesTheOffice) {
  Player[TPlayerRecord::Gender] = 2;
  // Opening, staff, cool-down, marriage; the governor proposes, proposal and wedding texts.
  ScriptedDraws draws{0, 0, 0, 50, 0, 0, 0};
  InOffice([](GovernorScreen& f) {
    ExpectModal("PictureMessage", [](ui::Form& m) { Press(&m, "Continue"); });
    // No "Back" is pressed: the wedding itself has to close the office, which InOffice checks.
    Press(&f, "Talk to");
  });
  EXPECT_EQ(Player[TPlayerRecord::SpouseSystem], kHome);
  EXPECT_EQ(ui::testing::ModalLog().back(), "PictureMessage");
}

}  // namespace
