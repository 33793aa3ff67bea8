// The shipyard on real widgets: opened as the planet screen opens it, slots
// picked by hand and by a screen reader, a purchase through the real dialogs.

#include <gtest/gtest.h>

#include <string>

#include <QCoreApplication>
#include <QEvent>

#include "career/career_rule_calls.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/equipment_offers.h"
#include "trade/screens/shipyard_screen.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::MoveMouse;
using ui::testing::PressAccessible;

// Tests picking, buying and closing in the shipyard at a Syndicate world, at the farm and at the
// hideout. The ships in the slots differ from place to place, save that the hideout keeps those of
// the visit before. The global ShipyardSlot holds the picked slot, while the panel shows the last
// ship picked, and the two can differ. Open runs a test's checks in the script of the modal screen
// and then closes it by the label. A purchase also needs scripts for three dialogs in a row.
constexpr int kSyndicateWorld = 6;
constexpr int kStarwolf = 1, kShadowcat = 6, kIkazuchi = 22;

class ShipyardScreenTest : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }

  void SetUp() override {
    TradeTest::SetUp();
    BlindCompatibilityMode = 0;
    // The rules are cleared before the career rules are installed; the other way round they would
    // be wiped again.
    Rules() = RuleCalls{};
    InstallCareerRuleCalls();
    InstallDialogScreenCalls();
    InstallShipyardScreenCalls();
    Place(kSyndicateWorld, lkIndustrial, faSyndicate);
    PlayerShip[TShipRecord::ShipType] = kStarwolf;
    FitDefaultEquipment();
    PlayerShip[TShipRecord::Crewmen] = 2;
  }
  void TearDown() override {
    BlindCompatibilityMode = 0;
    Rules() = RuleCalls{};
    TradeTest::TearDown();
  }
  static ShipyardScreen& f() { return *shipyardScreen; }
  // Opens the shipyard as the planet screen does, runs `act` on it and closes it with "Close".
  static void Open(const std::function<void()>& act) {
    ExpectModal("ShipyardScreen", [act](ui::Form&) {
      act();
      Click(f().CloseLabel);
    });
    CallScreen(Screens().ShowShipyardScreen);
    EXPECT_FALSE(f().Visible());
  }
  // Looks for the name within the shipyard and handles the queued events, so the effects can be
  // checked right after.
  static void Press(const std::string& name) {
    QAccessibleInterface* node = FindAccessible(shipyardScreen, name);
    ASSERT_NE(node, nullptr) << name;
    PressAccessible(node);
    ui::testing::ProcessEvents();
  }
};

TEST_F(ShipyardScreenTest, OpensOnTheOwnersShipsAndShowsThePickedOne) {
  At(kSyndicateWorld);
  Player[TPlayerRecord::Credits] = 250'000;
  Open([] {
    EXPECT_EQ(f().CreditsValue.Text(), "$ 250,000");
    // The slot's tag holds the ship type, here 22.
    EXPECT_EQ(f().SlotPicture6.Tag, kIkazuchi);
    EXPECT_EQ(f().SlotPicture6.PictureName(), "Scorvette_topwire.jpg");
    EXPECT_EQ(f().SlotPicture9.PictureName(), "NotAvailable_topwire.jpg");
    // Slot 1 is shown on opening.
    EXPECT_EQ(ShipyardSlot, 1);
    EXPECT_EQ(f().ShipName.Text(), "Starwolf");

    Click(f().SlotPicture6);
    EXPECT_EQ(ShipyardSlot, 6);
    EXPECT_EQ(f().ShipPicture.PictureName(), "Syndicate_Scorvette_scene_sm.jpg");
    EXPECT_EQ(f().ShipName.Text(), "Ikazuchi");
    EXPECT_EQ(f().TypeValue.Text(), "Corvette");
    EXPECT_EQ(f().CargoValue.Text(), "100 U");
    EXPECT_EQ(f().PriceValue.Text(), "$ 200,000");
    // What the player's Starwolf brings in. The balance is the price less this: 200,000 - 12,083 =
    // 187,917.
    EXPECT_EQ(f().OldShipValue.Text(), "$ 12,083");
    EXPECT_EQ(f().BalanceValue.Text(), "$ 187,917");

    // An empty slot is selected but keeps the panel, and Buy there does nothing
    // (a dialog would fail the test as unscripted).
    Click(f().SlotPicture9);
    // Slot and panel part ways here: ShipyardSlot is 9, but the panel still shows the ship of slot
    // 6. The ship shown can't be worked out from ShipyardSlot alone.
    EXPECT_EQ(ShipyardSlot, 9);
    EXPECT_EQ(f().ShipName.Text(), "Ikazuchi");
    Click(f().BuyLabel);
    EXPECT_EQ(PlayerShip[TShipRecord::ShipType], kStarwolf);

    // The speciality and "[...more]" tell of the ship the panel shows, also
    // while the empty slot is selected.
    ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), "Extended sensors");
      Click(noticeDialog->ContinueLabel);
    });
    Click(f().SpecialityValue);
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), "Ikazuchi");
      EXPECT_EQ(pictureMessage->Picture.PictureName(), "Syndicate_Scorvette_Scene.jpg");
      Click(pictureMessage->ContinueLabel);
    });
    Click(f().MoreLabel);
    EXPECT_EQ(ui::testing::ModalLog().back(), "PictureMessage");
  });
}

TEST_F(ShipyardScreenTest, APiratesYardKeepsTheShipsOfTheLastFill) {
  At(kSyndicateWorld);
  // This visit is needed for its side effect, filling the slots. The hideout leaves them as they
  // are, so slot 6 still holds the Ikazuchi, while the panel starts on the Starwolf again.
  Open([] {});
  At(kHideout);
  Open([] {
    EXPECT_EQ(f().SlotPicture6.Tag, kIkazuchi);
    EXPECT_EQ(f().ShipName.Text(), "Starwolf");
  });
}

TEST_F(ShipyardScreenTest, BuysThroughTheRealDialogsAndRedrawsBeforeTheCongratulations) {
  At(kFarm);
  Player[TPlayerRecord::Credits] = 150'000;
  // Filled in while the congratulations are up and compared after the yard is closed, so it has to
  // live outside the lambdas.
  std::string creditsAtCongratulations;
  Open([&] {
    Click(f().SlotPicture4);
    ASSERT_EQ(f().ShipName.Text(), "Shadowcat");
    // The three scripts are queued in the order in which the purchase opens its dialogs, all
    // before the click on Buy.
    ExpectModal("YesNoQuestion", [](ui::Form&) {
      EXPECT_EQ(yesNoQuestion->LabelText.Text(), "Do you really wish to buy this ship (Shadowcat) ?");
      Click(yesNoQuestion->YesLabel);
    });
    ExpectModal("PictureMessage", [&](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), "Congratulations!");
      creditsAtCongratulations = f().CreditsValue.Text();
      Click(pictureMessage->ContinueLabel);
    });
    ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), "New crewmen!");
      Click(noticeDialog->ContinueLabel);
    });
    Click(f().BuyLabel);
    EXPECT_EQ(ShipyardSlot, 4);
    EXPECT_EQ(f().OldShipValue.Text(), "$ 76,666");  // the new ship is the one traded in now
  });
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], kShadowcat);
  // 150,000 less the price of 125,000 plus 12,083 for the old Starwolf makes 37,083, the sum the
  // label already showed during the congratulations.
  EXPECT_EQ(Credits(), 150'000 - 125'000 + 12'083);
  EXPECT_EQ(creditsAtCongratulations, "$ 37,083");
  // The crew of 2 from SetUp has grown to 6 with the purchase.
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 6);
}

TEST_F(ShipyardScreenTest, ButtonsHighlightAndTheLastSlotPutsThemBack) {
  Open([] {
    MoveMouse(f().BuyButton);
    EXPECT_EQ(ShipyardHover, ShipyardScreen::kButtonBuy);
    EXPECT_EQ(f().BuyButton.PictureName(), "ShipPurchaseScreen_31_Highlighted.jpg");
    MoveMouse(f().CloseLabel);
    EXPECT_EQ(ShipyardHover, ShipyardScreen::kButtonClose);
    EXPECT_EQ(f().BuyButton.PictureName(), "ShipPurchaseScreen_31.jpg");
    // Entering this slot sets the index to none and restores the picture of the button left
    // behind.
    MoveMouse(f().SlotPicture12);
    EXPECT_EQ(ShipyardHover, ShipyardScreen::kButtonNone);
    EXPECT_EQ(f().CloseButton.PictureName(), "ShipPurchaseScreen_35.jpg");
    MoveMouse(f().MoreLabel);
    EXPECT_EQ(f().MoreLabel.GetFont().color, ui::colors::Red);
    // The label turns white again on a Leave event. sendEvent delivers it at once, so the colour
    // can be read on the next line without running the event loop.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&f().MoreLabel, &leave);
    EXPECT_EQ(f().MoreLabel.GetFont().color, ui::colors::White);
  });
}

// Every control the player can click is found, named and pressed by a screen reader.
TEST_F(ShipyardScreenTest, AScreenReaderPicksASlotReadsMoreAndCloses) {
  At(kSyndicateWorld);
  // Open is not used, since it would close by a mouse click; here the reader's "Close" has to end
  // the modal loop.
  ExpectModal("ShipyardScreen", [](ui::Form&) {
    EXPECT_EQ(ui::testing::Accessible(shipyardScreen)->text(QAccessible::Name).toStdString(), "Kestrovan 5 - Shipyard");
    QAccessibleInterface* slot = FindAccessible(shipyardScreen, "Ikazuchi corvette");
    ASSERT_NE(slot, nullptr);
    // Opening picks slot 1, so the Starwolf is the selected one until the press below moves the
    // state to the Ikazuchi.
    EXPECT_FALSE(slot->state().selected);
    EXPECT_TRUE(FindAccessible(shipyardScreen, "Starwolf fighter")->state().selected);
    // An empty slot is told apart from the other empty ones by its row.
    EXPECT_NE(FindAccessible(shipyardScreen, "Not available (Destroyer-class, 3)"), nullptr);
    Press("Ikazuchi corvette");
    EXPECT_EQ(ShipyardSlot, 6);
    EXPECT_TRUE(FindAccessible(shipyardScreen, "Ikazuchi corvette")->state().selected);
    EXPECT_EQ(f().ShipName.Text(), "Ikazuchi");

    // The speciality is found by its own text, which belongs to the ship shown, so it is read
    // here, after the pick.
    for (const std::string& name :
         {std::string("Buy"), std::string("Close"), std::string("[...more]"), f().SpecialityValue.Text()}) {
      QAccessibleInterface* node = FindAccessible(shipyardScreen, name, QAccessible::Button);
      EXPECT_NE(node, nullptr) << name;
    }
    ExpectModal("PictureMessage", [](ui::Form&) { PressAccessible(FindAccessible(pictureMessage, "Continue")); });
    Press("[...more]");
    // The script presses "Continue" without handling events itself, so the message may still be up
    // when Press returns. The yard is closed only once it has gone.
    ui::testing::ProcessEventsUntil([] { return !pictureMessage->Visible(); });
    EXPECT_EQ(ui::testing::ModalLog().back(), "PictureMessage");
    Press("Close");
  });
  CallScreen(Screens().ShowShipyardScreen);
  EXPECT_FALSE(f().Visible());
}

TEST_F(ShipyardScreenTest, TheCompatibilityLabelsNameEverySlotAndPickIt) {
  At(kFarm);
  BlindCompatibilityMode = 1;
  Open([] {
    EXPECT_TRUE(f().ReaderLabelsSwitch.Visible());
    EXPECT_EQ(f().SlotReaderLabel1.Text(), "Dart fighter");
    EXPECT_EQ(f().SlotReaderLabel10.Text(), "Avalanche cruiser");
    // These labels say just "Not available", without the row that the accessible names add.
    EXPECT_EQ(f().SlotReaderLabel12.Text(), "Not available");
    Click(f().SlotReaderLabel4);
    EXPECT_EQ(ShipyardSlot, 4);
    EXPECT_EQ(f().ShipName.Text(), "Shadowcat");
    BlindCompatibilityMode = 0;
    // Turning the mode off while the screen is open takes effect through this call, which hides
    // the switch and the labels.
    CallScreen(Screens().UpdateShipyardScreenReaderLabels);
    EXPECT_FALSE(f().ReaderLabelsSwitch.Visible());
    EXPECT_FALSE(f().SlotReaderLabel4.Visible());
  });
}

}  // namespace
