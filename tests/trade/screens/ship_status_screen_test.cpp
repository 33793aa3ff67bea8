// The ship status screen of the player's ship and of the enemy, opened as the
// navigation and combat screens open it, driven by hand and by a screen reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/screens/ship_combat_screen.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/equipment_offers.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::ModalLog;

// Opens the ship status screen for either ship and compares its labels with figures set up by
// hand. The fixture fills the global PlayerShip and EnemyShip rows with different types, crews and
// factions, so a label that reads the wrong row shows a wrong text. Open takes the screen call to
// use, queues a script that runs the test's checks while the modal screen is up, and closes it by
// its label. Further tests cover the tutorial step, hovering, the way in from the combat screen
// and the accessible names.
constexpr int kShadowcat = 6, kNeptun = 13;

class ShipStatusScreenTest : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }
  void SetUp() override {
    TradeTest::SetUp();
    InstallDialogScreenCalls();
    InstallShipStatusScreenCalls();
    // This rule makes the value tell the type: 6 gives 600,001 for the Shadowcat and 13 gives
    // 1,300,001 for the Neptun, so a mix-up of the two ships shows.
    Rules().GetShipValue = [](const TDataRow& ship) { return ship[TShipRecord::ShipType] * 100'000 + 1; };
    TutorialActive = 0;
    TutorialStep = 0;
    PlayerShip[TShipRecord::ShipType] = kShadowcat;
    FitDefaultEquipment();
    PlayerShip[TShipRecord::Faction] = faFederation;
    PlayerShip[TShipRecord::Crewmen] = 9;
    PlayerShip[TShipRecord::Officers] = 1;
    // Cleared as a whole, so that fields not set below keep nothing from an earlier test.
    EnemyShip = TDataRow{};
    EnemyShip[TShipRecord::ShipType] = kNeptun;
    EnemyShip[TShipRecord::Faction] = faPirates;
    EnemyShip[TShipRecord::GunModel] = 4;
    EnemyShip[TShipRecord::Marines] = 7;
    EnemyShip[TShipRecord::Crewmen] = 3;
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    TradeTest::TearDown();
  }
  static ShipStatusScreen& f() { return *shipStatusScreen; }
  // Opens the screen by a screen call, runs `act` and closes it.
  static void Open(void (*ScreenCalls::*call)(), const std::function<void()>& act) {
    ExpectModal("ShipStatusScreen", [act](ui::Form&) {
      act();
      Click(f().CloseLabel);
    });
    CallScreen(Screens().*call);
  }
};

TEST_F(ShipStatusScreenTest, ThePlayersShipWithItsValueAndCrewEffect) {
  Open(&ScreenCalls::ShowShipStatusScreen, [] {
    EXPECT_EQ(ShipStatusMode, 1);
    EXPECT_EQ(f().ShipNameValue.Text(), "Shadowcat");
    EXPECT_EQ(f().ShipClassValue.Text(), "Corvette");
    EXPECT_EQ(f().ValueValue.Text(), "$ 600,001");
    EXPECT_EQ(f().GunModelName.Text(), GetGunName(kShadowcat, PlayerShip[TShipRecord::GunModel]));
    EXPECT_EQ(f().GunModelName.Tag, PlayerShip[TShipRecord::GunModel]);
    EXPECT_EQ(f().CrewLimitsValue.Text(), "6 / 16");
    // 9 crewmen and 1 officer.
    EXPECT_EQ(f().CrewTotalValue.Text(), "10");
    EXPECT_EQ(f().EffectName.Text(), "\"Pirates Ho!\"");
    EXPECT_EQ(f().EffectDamage.Text(), "+32%");  // what the fight applies
    EXPECT_EQ(f().EffectTravel.Text(), "+10%");
    EXPECT_FALSE(f().BlinkTimer.Running());
    EXPECT_TRUE(f().ShowEquipmentLabel.Enabled());
    // "Show equipment" opens the equipment screen for viewing only.
    ExpectModal("EquipmentScreen", [](ui::Form&) {
      EXPECT_FALSE(equipmentScreen->UpgradeLabel.Enabled());
      EXPECT_FALSE(equipmentScreen->OfferPanel.Visible());
      Click(equipmentScreen->CloseLabel);
    });
    Click(f().ShowEquipmentLabel);
    // A click on a name tells of the model shown.
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), GetGunName(kShadowcat, PlayerShip[TShipRecord::GunModel]));
      Click(pictureMessage->ContinueButton);
    });
    Click(f().GunModelName);
  });
  EXPECT_FALSE(f().Visible());
}

TEST_F(ShipStatusScreenTest, TheEnemyBlinksAndShowsItsOwnFigures) {
  Open(&ScreenCalls::ShowEnemyShipStatusScreen, [] {
    EXPECT_EQ(ShipStatusMode, 2);
    EXPECT_EQ(f().ShipNameValue.Text(), "Neptun");
    EXPECT_EQ(f().ValueValue.Text(), "$ 1,300,001");  // the enemy's value, not the player's
    // The enemy has 7 marines and 3 crewmen, a different mix from the player's 9 crewmen and 1
    // officer, so another effect is named.
    EXPECT_EQ(f().EffectName.Text(), "\"Marines Can\u00b4t Fly\"");
    EXPECT_EQ(f().EffectHitChance.Text(), "-10%");
    EXPECT_EQ(f().GunModelName.Tag, 4);
    EXPECT_TRUE(f().BlinkTimer.Running());
    EXPECT_EQ(f().BlinkTimer.Interval(), 1000);
    // The handler is called by hand instead of waiting out the interval. One tick changes the
    // phase and the second brings it back, so the check holds for either starting phase.
    const std::uint8_t phase = ShipStatusBlink;
    f().BlinkTimer.OnTimer();
    EXPECT_NE(ShipStatusBlink, phase);
    f().BlinkTimer.OnTimer();
    EXPECT_EQ(ShipStatusBlink, phase);
    // "Show equipment" does nothing but its sounds.
    EXPECT_FALSE(f().ShowEquipmentLabel.Enabled());
    // The log of modal screens keeps its length if the click opened none.
    const std::size_t shown = ModalLog().size();
    Click(f().ShowEquipmentButton);
    EXPECT_EQ(ModalLog().size(), shown);
  });
  EXPECT_FALSE(f().BlinkTimer.Running());  // closing stops the blink
  // The player's ship shown next does not blink.
  Open(&ScreenCalls::ShowShipStatusScreen, [] { EXPECT_FALSE(f().BlinkTimer.Running()); });
}

TEST_F(ShipStatusScreenTest, ClosingAtTheTutorialStepMovesTheTutorialOn) {
  TutorialActive = 1;
  TutorialStep = 33;
  std::vector<std::string> steps;
  // Screen calls are plain function pointers, so the lambdas can't capture `steps`; they reach it
  // through this static pointer, which is set anew on each run.
  static std::vector<std::string>* log = nullptr;
  log = &steps;
  Screens().TutorialLeaveStep = [](std::int32_t s) { log->push_back("leave " + std::to_string(s)); };
  Screens().TutorialEnterStep = [](std::int32_t s) { log->push_back("enter " + std::to_string(s)); };
  Screens().AskTurnTutorialOff = [] { log->push_back("ask to stop"); };
  Open(&ScreenCalls::ShowShipStatusScreen, [] {
    // Cancelling the message only asks about stopping. The steps move on later, when Open clicks
    // CloseLabel, so the question comes first in the list and 33 is left before 34 is entered.
    f().ShowTutorialMessage(8, 8);
    Click(f().TutorialMessage_Cancel);
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"ask to stop", "leave 33", "enter 34"}));
  TutorialActive = 0;
}

TEST_F(ShipStatusScreenTest, TheHoverIndexOfTheButtons) {
  Open(&ScreenCalls::ShowShipStatusScreen, [] {
    // Hovering a label counts as hovering its button, and the background puts the index back to
    // none.
    ui::testing::MoveMouse(f().ShowEquipmentLabel);
    EXPECT_EQ(ShipStatusHover, ShipStatusScreen::kButtonShowEquipment);
    ui::testing::MoveMouse(f().CloseButton);
    EXPECT_EQ(ShipStatusHover, ShipStatusScreen::kButtonClose);
    ui::testing::MoveMouse(f().ShipBackground);
    EXPECT_EQ(ShipStatusHover, ShipStatusScreen::kButtonNone);
  });
}

// Either ship of the combat screen opens its status.
TEST_F(ShipStatusScreenTest, TheCombatScreensShipsOpenTheirStatus) {
  // Static so that lambdas without captures can use it, and cleared because it outlives the test.
  static std::vector<std::string> opened;
  opened.clear();
  Screens().ShowShipStatusScreen = [] { opened.push_back("player"); };
  Screens().ShowEnemyShipStatusScreen = [] { opened.push_back("enemy"); };
  // The press alone opens the status, without a release. The enemy goes first, so swapped handlers
  // would show as a swapped list.
  ui::testing::MouseDown(shipCombatScreen->EnemyShip_Primary, Qt::LeftButton);
  ui::testing::MouseDown(shipCombatScreen->PlayerShip_Primary, Qt::LeftButton);
  EXPECT_EQ(opened, (std::vector<std::string>{"enemy", "player"}));
}

TEST_F(ShipStatusScreenTest, AScreenReaderFindsAndPressesEveryControl) {
  using ui::testing::FindAccessible;
  Open(&ScreenCalls::ShowShipStatusScreen, [] {
    for (int c = ecGuns; c <= ecEcm; ++c) {
      // The label's text serves both as the accessible name and as the topic of the message. The
      // script keeps its own copy, as it runs later, when the press opens the message.
      const std::string name = f().EquipmentName(c).Text();
      QAccessibleInterface* node = FindAccessible(shipStatusScreen, name, QAccessible::Button);
      ASSERT_NE(node, nullptr) << name;
      ExpectModal("PictureMessage", [name](ui::Form&) {
        EXPECT_EQ(pictureMessage->Topic.Text(), name);
        Click(pictureMessage->ContinueButton);
      });
      ui::testing::PressAccessible(node);
      ui::testing::ProcessEvents();
    }
    ExpectModal("EquipmentScreen", [](ui::Form&) { Click(equipmentScreen->CloseLabel); });
    QAccessibleInterface* show = FindAccessible(shipStatusScreen, "Show equipment", QAccessible::Button);
    ASSERT_NE(show, nullptr);
    ui::testing::PressAccessible(show);
    ui::testing::ProcessEvents();
    // The messages from the loop were logged earlier, so the last entry shows that this press
    // opened the equipment screen.
    EXPECT_EQ(ModalLog().back(), "EquipmentScreen");
    QAccessibleInterface* close = FindAccessible(shipStatusScreen, "Close", QAccessible::Button);
    ASSERT_NE(close, nullptr);
    ui::testing::PressAccessible(close);
    ui::testing::ProcessEvents();
    // Closed by the reader here, before Open makes its own click on CloseLabel.
    EXPECT_FALSE(f().Visible());
  });
}

}  // namespace
