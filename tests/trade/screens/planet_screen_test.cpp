// The planet screen on real widgets, driven through a screen reader: its
// service buttons reach their screens, the trade window opens for real, the
// close guard holds until a rule lifts it, and a company bought here opens.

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
#include "trade/planet.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/governor_screen.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::PressAccessible;
using ui::testing::ProcessEvents;

// Checks the planet screen mainly by what it leaves behind. The fixture installs the screen calls,
// then swaps six of them for recorders that append a word to `reached`, so a test can compare the
// visited screens and their order in one go. OnPlanet queues a script for the modal screen, shows
// it and leaves it by its button, which costs one game day. The close guard, the screen calls, the
// rules and the player data are globals, so SetUp and TearDown put them back between tests.
std::vector<std::string> reached;

class PlanetScreenTest : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }
  void SetUp() override {
    TradeTest::SetUp();
    TutorialActive = 0;
    TutorialStep = 0;
    reached.clear();
    PlanetScreenCloseAllowed = 0;
    InstallDialogScreenCalls();
    InstallPlanetScreenCalls();
    InstallGovernorScreenCalls();
    auto& s = Screens();
    // The recorders go in after the installs, so none of those can replace them. They open
    // nothing, and pressing these services needs no modal script.
    s.ShowTradeWindow = [] { reached.push_back("trade window"); };
    s.ShowShipyardScreen = [] { reached.push_back("shipyard"); };
    s.ShowCrewHiringScreen = [] { reached.push_back("crew hiring"); };
    s.ShowBankScreen = [] { reached.push_back("bank"); };
    s.ShowBarScreen = [] { reached.push_back("bar"); };
    s.ShowCompanyScreen = [] { reached.push_back("company"); };
    LocationTexts[kHome][kFarm][1] = "Earth";
    LocationTexts[kHome][kFarm][2] = "The cradle of mankind.";
    FactionTexts[faFederation][1] = "Federation";
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    TradeTest::TearDown();
  }
  // Presses by accessible name and handles the queued events before returning, so the caller can
  // check the result at once. On a missing node ASSERT_NE ends just this helper; the test runs on.
  static void Press(QObject* form, const std::string& name) {
    QAccessibleInterface* node = FindAccessible(form, name);
    ASSERT_NE(node, nullptr) << name;
    PressAccessible(node);
    ProcessEvents();
  }
  // Shows the planet screen as the landing does, runs `inside` in it and
  // leaves it by "Back to space".
  static void OnPlanet(const std::function<void(PlanetScreen&)>& inside) {
    // The script has to be queued first: ShowPlanetScreen returns once the screen is closed, so
    // nothing after it could press a button.
    ExpectModal("PlanetScreen", [inside](ui::Form&) {
      inside(*planetScreen);
      Press(planetScreen, "Back to space");
    });
    Screens().ShowPlanetScreen();
    EXPECT_FALSE(planetScreen->Visible());
  }
};

TEST_F(PlanetScreenTest, TheHeaderAndEveryServiceReachesItsScreen) {
  // With the ownership flag set the company label offers management; the last test leaves it unset
  // and meets "Buy a company" instead.
  Locations[kHome][kFarm][TLocationRecord::OwnedByPlayer] = 1;
  Perks[pkFactoryOwner] = 1;
  OnPlanet([](PlanetScreen& f) {
    EXPECT_EQ(f.PlaceName.Text(), "Earth");
    EXPECT_EQ(f.FactionValue.Text(), "Faction: Federation");
    EXPECT_EQ(f.LocationClassValue.Text(), "Class: Agricultural");
    EXPECT_EQ(f.CompanyLabel.Text(), "Manage your company");
    for (const char* service :
         {"Trade goods", "Buy a new ship", "Hire crew", "Visit the bank", "Visit spaceport bar", "Manage your company"})
      Press(&f, service);
    // This screen and the governor's are not stubbed and run modally, so each gets its script just
    // before its button is pressed, and the script records the visit.
    ExpectModal("EquipmentScreen", [](ui::Form& equipment) {
      reached.push_back("equipment");
      Press(&equipment, "Close");
    });
    Press(&f, "Buy new ship equipment");
    ExpectModal("GovernorScreen", [](ui::Form& office) {
      reached.push_back("governor");
      EXPECT_EQ(governorScreen->PopularityValue.Text(), "0%");
      Press(&office, "Back");
    });
    Press(&f, "Visit governor");
  });
  EXPECT_EQ(reached, (std::vector<std::string>{"trade window", "shipyard", "crew hiring", "bank", "bar", "company",
                                               "equipment", "governor"}));
}

TEST_F(PlanetScreenTest, TradeGoodsOpensTheRealTradeWindow) {
  // Puts the real call over the recorder from SetUp.
  InstallTradeWindowScreenCalls();
  OnPlanet([](PlanetScreen& f) {
    Press(&f, "Trade goods");
    EXPECT_TRUE(tradeWindow->Visible());
    EXPECT_TRUE(tradeWindow->TradePanel.Visible());
  });
  // The forms are created once for the suite and this window runs without a modal loop, so it must
  // not stay open for the next test.
  tradeWindow->Hide();
}

TEST_F(PlanetScreenTest, TheCloseIsRefusedUntilARuleAllowsIt) {
  int missionChecks = 0;
  static int* checks = &missionChecks;
  Rules().CheckMissionProgress = [] { ++*checks; };
  // The day tells how the screen was left: the close from outside keeps 300, then "Back to space",
  // Escape and the last leave add one each, giving 301, 302 and 303.
  GameDay = 300;
  ExpectModal("PlanetScreen", [](ui::Form& f) {
    f.Close();
    ProcessEvents();
    EXPECT_TRUE(f.Visible()) << "a close request without the rule's leave";
    Screens().ClosePlanetScreen();
  });
  Screens().ShowPlanetScreen();
  EXPECT_FALSE(planetScreen->Visible());
  EXPECT_EQ(PlanetScreenCloseAllowed, 0) << "cleared once closed";
  EXPECT_EQ(GameDay, 300) << "a close from outside lets no day pass";

  OnPlanet([](PlanetScreen&) {});
  EXPECT_EQ(GameDay, 301);
  // One check after two closings: the one from outside made none.
  EXPECT_EQ(missionChecks, 1);
  EXPECT_EQ(PlanetScreenCloseAllowed, 0);

  // Nothing to close: the guard stays down.
  Screens().ClosePlanetScreen();
  EXPECT_EQ(PlanetScreenCloseAllowed, 0);

  // Escape is the key of "Back to space": the player leaves as by the button.
  ExpectModal("PlanetScreen", [](ui::Form& f) {
    ui::testing::PressKey(Qt::Key_Escape);
    ProcessEvents();
    EXPECT_FALSE(f.Visible());
  });
  Screens().ShowPlanetScreen();
  EXPECT_EQ(GameDay, 302);
  EXPECT_EQ(missionChecks, 2);
  EXPECT_EQ(PlanetScreenCloseAllowed, 0);

  // A story played on leaving sends the player back to space itself: the
  // guard is not left lifted for the next landing.
  Rules().PlayStoryStep = [](std::int32_t, std::int32_t, std::int32_t, std::int32_t) { Screens().ClosePlanetScreen(); };
  TDataRow& due = StoryNumbers[kHome][kFarm][1][1];
  due[TStoryStep::Trigger] = stLeave;
  due[TStoryStep::TriggerSystem] = kHome;
  due[TStoryStep::TriggerLocation] = kFarm;
  StoryState[kHome][kFarm][TStoryStateRecord::StoryLine] = 1;
  StoryState[kHome][kFarm][TStoryStateRecord::NextStep] = 1;
  OnPlanet([](PlanetScreen&) {});
  EXPECT_EQ(PlanetScreenCloseAllowed, 0);
  // One day only, though the story's own close ran while the player was leaving.
  EXPECT_EQ(GameDay, 303);
}

TEST_F(PlanetScreenTest, ACompanyBoughtHereIsNamedAndOpensWithTheTradeWindowPutAway) {
  Perks[pkFactoryOwner] = 1;
  Player[TPlayerRecord::Credits] = 250'000;
  PlayerName = "Mara";
  bool tradeShown = true;
  static bool* shown = &tradeShown;
  Screens().IsTradeWindowShown = [] { return *shown; };
  Screens().HideTradeWindow = [] { *shown = false; };
  // The company screen opens with the trade window put away, to come back later.
  Screens().ShowCompanyScreen = [] { reached.push_back(ReopenTradeWindow == 1 && !*shown ? "company" : "too early"); };
  OnPlanet([](PlanetScreen& f) {
    ExpectModal("PictureQuestion", [](ui::Form& m) { Press(&m, "Yes"); });
    Press(&f, "Buy a company");
    EXPECT_EQ(f.CompanyLabel.Text(), "Manage your company");
  });
  EXPECT_EQ(reached, std::vector<std::string>{"company"});
  ReopenTradeWindow = 0;
  if (tradeWindow) tradeWindow->Hide();
  // 250,000 less the price of 200,000.
  EXPECT_EQ(Credits(), 50'000);
  // The bytes C2 B4 are the acute accent in UTF-8. The company's name starts with the player's
  // name and the place's.
  EXPECT_EQ(LocationTexts[kHome][kFarm][3], "Mara\xC2\xB4s Earth ranch");
}

}  // namespace
