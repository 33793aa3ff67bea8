// The pirate hideout and the fleet command screens on real widgets, driven
// through the screen reader: what they show, and what their buttons do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/screens/fleet_command_screen.h"
#include "trade/screens/pirate_hideout_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::PressAccessible;
using ui::testing::ProcessEvents;

// One list for all stubs, so the tests can check the order of calls across screens and rules, not
// just that they happened.
std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

// The player stands at the hideout "Black Reef" in the system "Hope". The screens under test are
// real, while the map, crew hiring, the day and the raid are stubs that only note their name in
// Steps(). Each test opens its screen modally, presses buttons by name and afterwards compares the
// whole list, so an extra call fails it as well as a missing one.
class OutpostFleetScreens : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }

  void SetUp() override {
    TradeTest::SetUp();
    InstallDialogScreenCalls();
    InstallTradeWindowScreenCalls();
    InstallPirateHideoutScreenCalls();
    InstallFleetCommandScreenCalls();
    Steps().clear();
    Screens().UpdateTravelScreen = [](std::int32_t, std::int32_t) { Steps().push_back("map"); };
    Screens().ShowCrewHiringScreen = [] { Steps().push_back("crew hiring"); };
    // Starts from an empty set of rules, so only the two set below are in place. TearDown empties
    // it again, so that these stubs do not reach other suites.
    Rules() = RuleCalls{};
    Rules().AdvanceDay = [] { Steps().push_back("day"); };
    Rules().RaidPirateBase = [] { Steps().push_back("raid"); };
    At(kHideout);
    StarSystems[kHome][TStarSystemRecord::SecurityLevel] = 2;
    SystemTexts[kHome][1] = "Hope";
    LocationTexts[kHome][kHideout][3] = "Black Reef";
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    tradeWindow->Hide();
    TradeTest::TearDown();
  }
  static void Press(QObject* form, const std::string& name) {
    QAccessibleInterface* node = FindAccessible(form, name);
    ASSERT_NE(node, nullptr) << name;
    PressAccessible(node);
    ProcessEvents();
  }
};

TEST_F(OutpostFleetScreens, TheHideoutOffersItselfAndItsServicesAreFoundByName) {
  PirateHideoutScreen& f = *pirateHideoutScreen;
  // Set inside the handler, this shows that the screen did open and the checks in it were run.
  bool found = false;
  ExpectModal("PirateHideoutScreen", [&](ui::Form&) {
    EXPECT_EQ(f.TitleLabel.Text(), "Black Reef");
    EXPECT_EQ(f.SiteValue.Text(), "Hope");
    EXPECT_EQ(f.OfferHeading.Text(), "Great offer!");
    // The name can be edited only by the owner; the other hideout test finds the same box enabled.
    EXPECT_FALSE(f.CodenameEdit.isEnabled());
    EXPECT_FALSE(f.PayDebtsLabel.Enabled());
    EXPECT_TRUE(f.BuyLabel.Enabled());
    found = true;
    // Commands that are disabled at the moment, such as "Pay debts", must still be found by the
    // reader.
    for (const char* name : {"Pay debts", "Buy hideout", "Explore", "Hide", "Hire pirates", "Trade contraband",
                             "Attack & Plunder", "Piracy", "Blackmailing", "Smuggling", "Suppressing"})
      EXPECT_NE(FindAccessible(&f, name), nullptr) << name;
    Press(&f, "Hire pirates");
    // The same button opens the trade window and closes it again on the second press.
    Press(&f, "Trade contraband");
    EXPECT_TRUE(tradeWindow->Visible());
    Press(&f, "Trade contraband");
    EXPECT_FALSE(tradeWindow->Visible());
    Press(&f, "Leave outpost");
  });
  Screens().ShowPirateHideoutScreen();
  EXPECT_TRUE(found);
  EXPECT_FALSE(f.Visible());
  // Leaving takes a day, and the map is redrawn after the day has passed.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"crew hiring", "day", "map"}));
}

TEST_F(OutpostFleetScreens, AnOwnedOutpostIsRenamedAndItsRaidClosesTheScreen) {
  Locations[kHome][kHideout][TLocationRecord::OwnedByPlayer] = 1;
  Perks[pkPirateBuster] = 1;
  PirateHideoutScreen& f = *pirateHideoutScreen;
  ExpectModal("PirateHideoutScreen", [&](ui::Form&) {
    EXPECT_EQ(f.OfferHeading.Text(), "Welcome!");
    EXPECT_TRUE(f.CodenameEdit.isEnabled());
    f.CodenameEdit.SetText("Red Cove");
    // Called after the text is set: the handler carries the box's name to the title and to the
    // location's texts.
    f.CodenameChange();
    EXPECT_EQ(f.TitleLabel.Text(), "Red Cove");
    Press(&f, "Attack & Plunder");
  });
  Screens().ShowPirateHideoutScreen();
  EXPECT_EQ(LocationTexts[kHome][kHideout][3], "Red Cove");
  EXPECT_FALSE(f.Visible());
  // The raid closes the screen without the steps of leaving: no day is added and no map is redrawn
  // here.
  EXPECT_EQ(Steps(), std::vector<std::string>{"raid"});
}

TEST_F(OutpostFleetScreens, TheFleetCommandsButtonsAndItsClosingDay) {
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  StarSystems[kHome][TStarSystemRecord::Owner] = faOwnEmpire;
  // At size 3 the fleet is already a battleship group, so the upgrade below can only be refused.
  StarSystems[kHome][TStarSystemRecord::OwnFleetSize] = 3;
  FleetCommandScreen& f = *fleetCommandScreen;
  std::string refusal;
  ExpectModal("FleetCommandScreen", [&](ui::Form&) {
    EXPECT_EQ(f.ClientWidth(), 454);
    EXPECT_EQ(f.ClientHeight(), 300);
    for (const char* name : {"Status report", "Upgrade fleet", "Order invasion", "Close"})
      EXPECT_NE(FindAccessible(&f, name), nullptr) << name;
    // Queued inside the outer handler, just ahead of the press that raises the notice; the text is
    // kept for the check after the screen has closed.
    ExpectModal("NoticeDialog", [&](ui::Form&) {
      refusal = noticeDialog->LabelText.Text();
      Click(noticeDialog->ContinueButton);
    });
    Press(&f, "Upgrade fleet");
    Press(&f, "Close");
  });
  Screens().ShowFleetCommandScreen();
  EXPECT_EQ(refusal, "You cannot upgrade the fleet, because it is already a battleship group.");
  EXPECT_FALSE(f.Visible());
  // The refused upgrade costs nothing; the day and the map redraw come from closing.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"day", "map"}));
}

}  // namespace
