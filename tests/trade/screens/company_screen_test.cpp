// The company screen driven like the player's hand and through the screen
// reader: real widgets, its notices and questions answered in the real dialogs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>

#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/screens/company_screen.h"
#include "trade/screens/trade_window.h"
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
using ui::testing::ProcessEvents;

// Index in CargoHold of the good the screen names "Robotics", which the farm takes in as supply;
// the unload test fills this slot.
constexpr int kRobotics = 5;

// Filled by the UpdatePlanetScreen stub. It sits at namespace scope because the screen call
// outlives SetUp, and SetUp empties it so that no test counts an earlier one's refreshes.
std::vector<std::string> planetRefreshes;

// Typing into the focused box, one key a character.
void Type(QWidget& box, const QString& text) {
  for (const QChar c : text) {
    // The key code is 0, so the character reaches the box through the event's text alone.
    // sendEvent delivers at once and does not take ownership, so a stack event will do and the
    // caller can check the result right after Type returns.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &release);
  }
}

// Each test starts from the same level 2 farm with 25,000 on its balance, drawn and shown without
// blocking. Tests of plain clicks work on that open screen. Tests that need the modal run hide it
// first and go through Screens().ShowCompanyScreen(), with their clicks queued by ExpectModal
// before the call, since it returns only once the screen has closed.
class CompanyScreenTest : public TradeTest {
 protected:
  // The forms are created once and shared by the whole suite, so anything a test leaves visible or
  // typed in them would reach the next one; SetUp redraws and TearDown hides for that reason.
  static void SetUpTestSuite() { CreateForms(); }

  void SetUp() override {
    TradeTest::SetUp();
    InstallDialogScreenCalls();
    InstallTradeWindowScreenCalls();
    InstallCompanyScreenCalls();
    // The two stubs are set after the Install calls, so nothing installed above can replace them.
    Screens().UpdateTravelScreen = [](std::int32_t, std::int32_t) {};
    Screens().UpdatePlanetScreen = [] { planetRefreshes.push_back("planet screen"); };
    planetRefreshes.clear();
    // A reference into Locations, not a copy: the screen reads the same row that the tests write
    // through Company().
    TDataRow& row = Company();
    row[TLocationRecord::OwnedByPlayer] = 1;
    row[TLocationRecord::CompanyLevel] = 2;
    row[TLocationRecord::Balance] = 25'000;
    // Slot 1 of a location's texts is its own name, slot 3 the company's name and slot 4 the
    // product word used in the description.
    LocationTexts[kHome][kFarm][1] = "Hope Prime";
    LocationTexts[kHome][kFarm][3] = "Voss Farms";
    LocationTexts[kHome][kFarm][4] = "crops";
    SystemTexts[kHome][1] = "Hope";
    // A 1 left here would make the screen bring the trade window up when it is activated, so it is
    // cleared before Show.
    ReopenTradeWindow = 0;
    // The labels hold what the last update wrote. A test that changes the row by hand has to call
    // this again before it reads them.
    f().UpdateCompanyScreen();
    f().Show();
  }
  // The info panel is hidden on its own account, as a test may end while the pointer still rests
  // on an upgrade. The base class cleans up last, when the widgets are already out of sight.
  void TearDown() override {
    f().Hide();
    f().InfoPanel.Hide();
    tradeWindow->Hide();
    TradeTest::TearDown();
  }
  static CompanyScreen& f() { return *companyScreen; }
  static TDataRow& Company() { return Locations[kHome][kFarm]; }
  // The notice's topic and text, after Continue was clicked on it.
  static std::string Notice(const std::function<void()>& action) {
    std::string said;
    // Queued before the action runs, because the click that raises the notice does not return
    // until Continue has closed it. If no notice comes, `said` stays empty and matches no expected
    // text.
    ExpectModal("NoticeDialog", [&said](ui::Form&) {
      said = noticeDialog->Topic.Text() + " / " + noticeDialog->LabelText.Text();
      Click(noticeDialog->ContinueButton);
    });
    action();
    return said;
  }
};

TEST_F(CompanyScreenTest, ShowsTheCompanyAtTheShipsPlace) {
  EXPECT_EQ(f().ClientWidth(), 773);
  EXPECT_EQ(f().ClientHeight(), 574);
  Company()[TLocationRecord::CompanySupplyStock] = 14;
  Company()[TLocationRecord::CompanyProductStock] = 120;
  Company()[TLocationRecord::CompanyAutoSell] = 1;
  // A negative balance is a debt: -3,500 is shown as "Debts:" with "$ 3,500", the sign moving into
  // the caption.
  Company()[TLocationRecord::Balance] = -3'500;
  f().UpdateCompanyScreen();
  EXPECT_EQ(f().TitleLabel.Text(), "Voss Farms");
  EXPECT_EQ(f().NameEdit.Text(), "Voss Farms");
  EXPECT_EQ(f().CompanyPicture.PictureName(), "company_agriculture.jpg");
  EXPECT_EQ(f().SiteValue.Text(), "Hope Prime");
  EXPECT_EQ(f().TypeValue.Text(), "Agricultural (Level 2)");
  EXPECT_EQ(f().ProductionValue.Text(), "50 U \"Supplies\"");
  EXPECT_EQ(f().RequiresValue.Text(), "2 U \"Robotics\"");
  EXPECT_EQ(f().ProductStockValue.Text(), "120 U \"Supplies\"");
  EXPECT_EQ(f().SupplyStockValue.Text(), "14 U \"Robotics\"");
  EXPECT_EQ(f().LocalPurchaseTickBox.PictureName(), "Tickbox.jpg");
  EXPECT_EQ(f().AutoSellTickBox.PictureName(), "Tickbox_pressed.jpg");
  EXPECT_EQ(f().GalaxyPurchaseLabel.Text(), "Automate purchase of supply galaxy-wide (+ 300% weekly costs)");
  // Only the selling order is on here, so the amount is without the surcharges that the two
  // purchase captions announce.
  EXPECT_EQ(f().WeeklyCostsValue.Text(), "$ 500");
  EXPECT_EQ(f().BalanceLabel.Text(), "Debts:");
  EXPECT_EQ(f().BalanceValue.Text(), "$ 3,500");
  // A debt is drawn in its caption's colour and a credit in white. The second half of the test
  // goes back above zero to prove that the debt look does not stick.
  EXPECT_EQ(f().BalanceValue.GetFont().color, f().BalanceLabel.GetFont().color);
  EXPECT_NE(f().BalanceValue.GetFont().color, ui::colors::White);
  EXPECT_EQ(f().UpgradePicture2.PictureName(), "Company_Agriculture_Level2.jpg");
  // The "g" picture marks a level not yet reached; after the upgrade to level 3 the other test
  // expects the same picture without it.
  EXPECT_EQ(f().UpgradePicture3.PictureName(), "Company_Agriculture_Level3g.jpg");
  EXPECT_EQ(f().UpgradeLabel3.Text(), "Level 3\n$ 250,000");
  // rfind with position 0 can match only at the start, so this is a "begins with" check that
  // leaves the rest of the text open.
  EXPECT_EQ(f().DescriptionText.Text().rfind("On Hope Prime the Voss Farms is a quiet known employer", 0), 0u);

  Company()[TLocationRecord::Balance] = 7;
  f().UpdateCompanyScreen();
  EXPECT_EQ(f().BalanceLabel.Text(), "Balance:");
  EXPECT_EQ(f().BalanceValue.GetFont().color, ui::colors::White);
}

TEST_F(CompanyScreenTest, TheButtonsLoadUnloadPayAndWithdraw) {
  Company()[TLocationRecord::CompanyProductStock] = 40;
  CargoHold[kRobotics] = 9;
  // Buttons and captions are clicked in turn through this test, since both must give the order.
  // Loading moves all 40 units from the product stock to the hold.
  EXPECT_EQ(Notice([] { Click(f().LoadButton); }), "Supplies / You load up \"40\" units of Supplies.");
  EXPECT_EQ(CargoHold[kSupplies], 40);
  EXPECT_EQ(f().ProductStockValue.Text(), "0 U \"Supplies\"") << "the screen is redrawn";
  EXPECT_EQ(Notice([] { Click(f().UnloadLabel); }), "Robotics / You unload 9 units of \"Robotics\".");
  EXPECT_EQ(f().SupplyStockValue.Text(), "9 U \"Robotics\"");
  // The balance is still the 25,000 from SetUp, so there is nothing to pay and the order is
  // refused.
  EXPECT_EQ(Notice([] { Click(f().PayDebtsButton); }), "N/A / You do not have any debts.");
  Player[TPlayerRecord::Credits] = 100;
  EXPECT_EQ(Notice([] { Click(f().WithdrawLabel); }),
            "Deduct balance / You transfer the companies revenue of 25,000$ to your account.");
  // 100 credits plus the 25,000 withdrawn; the company is left with 0.
  EXPECT_EQ(Player[TPlayerRecord::Credits], 25'100);
  EXPECT_EQ(f().BalanceValue.Text(), "$ 0");
}

TEST_F(CompanyScreenTest, TheTickBoxesAndTheirCaptionsFlipTheOrders) {
  Click(f().LocalPurchaseTickBox);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyLocal], 1);
  EXPECT_EQ(f().LocalPurchaseTickBox.PictureName(), "Tickbox_pressed.jpg");
  Click(f().AutoSellLabel);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoSell], 1);
  EXPECT_EQ(f().AutoSellTickBox.PictureName(), "Tickbox_pressed.jpg");
  // The caption switches off what the box switched on, so both work on one stored order.
  Click(f().LocalPurchaseLabel);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyLocal], 0);
  EXPECT_EQ(f().LocalPurchaseTickBox.PictureName(), "Tickbox.jpg");
  // The galaxy-wide order must stay untouched by clicks on its neighbours.
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyGalaxy], 0);
}

TEST_F(CompanyScreenTest, AnUpgradeShowsItsInfoWhereThePointerIsAndBuysTheNextLevel) {
  MoveMouse(f().UpgradeButton3);  // the upgrade to level 3
  EXPECT_EQ(CompanyScreenHover, CompanyScreen::kButtonUpgrade3);
  EXPECT_EQ(f().UpgradeButton3.PictureName(), "Companyscreen_04b.jpg");
  EXPECT_TRUE(f().InfoPanel.Visible());
  EXPECT_EQ(f().InfoPanel.Left(), 400);
  EXPECT_EQ(f().InfoPanel.Top(), 90);
  EXPECT_EQ(f().InfoHeading.Text(), "Upgrade to level 3");
  EXPECT_EQ(f().InfoSupplyValue.Text(), "500 U of \"Robotics\" at stock.");
  MoveMouse(f().UpgradeLabel5);  // the caption of the upgrade to level 5
  EXPECT_EQ(CompanyScreenHover, CompanyScreen::kButtonUpgrade5);
  EXPECT_EQ(f().UpgradeButton3.PictureName(), "Companyscreen_04.jpg");
  // The panel moves with the control under the pointer: left 400 for the level 3 button, 453 for
  // the level 5 caption.
  EXPECT_EQ(f().InfoPanel.Left(), 453);
  EXPECT_EQ(f().InfoHeading.Text(), "Upgrade to level 5");
  QEvent leave(QEvent::Leave);
  // The Leave event is sent by hand, which hides the panel without moving the pointer onto another
  // control.
  QApplication::sendEvent(&f().UpgradeLabel5, &leave);
  EXPECT_FALSE(f().InfoPanel.Visible());
  MoveMouse(f().UpgradesBackground);
  EXPECT_EQ(CompanyScreenHover, CompanyScreen::kNoButton);
  EXPECT_EQ(f().UpgradeButton5.PictureName(), "Companyscreen_06.jpg");

  Click(f().UpgradeButton5);  // level 5 from level 2: nothing, and no notice
  EXPECT_EQ(Company()[TLocationRecord::CompanyLevel], 2);
  // The upgrade costs 250,000, so 300,000 leaves the 50,000 checked below. The 500 units of stock
  // are what the info panel asked for.
  Player[TPlayerRecord::Credits] = 300'000;
  Company()[TLocationRecord::CompanySupplyStock] = 500;
  // The info goes with the press: it is not left drawn under the notice.
  MoveMouse(f().UpgradeLabel3);
  // Without a visible panel at this point, the check that the press hides it would prove nothing.
  ASSERT_TRUE(f().InfoPanel.Visible());
  // Starts as true so that the check fails if the notice never opens. Notice() is not used because
  // the panel has to be looked at while the dialog is still up.
  bool infoUnderNotice = true;
  ExpectModal("NoticeDialog", [&infoUnderNotice](ui::Form&) {
    infoUnderNotice = f().InfoPanel.Visible();
    EXPECT_EQ(noticeDialog->Topic.Text() + " / " + noticeDialog->LabelText.Text(),
              "Upgrade / You upgrade your company to level 3!");
    Click(noticeDialog->ContinueButton);
  });
  Click(f().UpgradeLabel3);
  EXPECT_FALSE(infoUnderNotice);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 50'000);
  EXPECT_EQ(f().TypeValue.Text(), "Agricultural (Level 3)");
  EXPECT_EQ(f().UpgradePicture3.PictureName(), "Company_Agriculture_Level3.jpg");
  EXPECT_EQ(f().ProductionValue.Text(), "100 U \"Delicacies\"");
  // The flavour text of level 3 names the new product.
  EXPECT_NE(f().DescriptionText.Text().find("it´s " + LocationTexts[kHome][kFarm][4] + " are known"),
            std::string::npos);
  // The upgrade rewrites the product word. Without this line the check above would also pass with
  // the old "crops" still in place.
  EXPECT_NE(LocationTexts[kHome][kFarm][4], "crops");
}

TEST_F(CompanyScreenTest, RenamingShowsTheNameAsTypedAndAsTheFilesKeepIt) {
  // With the whole name selected, the first key replaces "Voss Farms" instead of adding to it.
  f().NameEdit.setFocus();
  f().NameEdit.selectAll();
  Type(f().NameEdit, "Voss & Sons");
  EXPECT_EQ(LocationTexts[kHome][kFarm][3], "Voss & Sons");
  EXPECT_EQ(f().TitleLabel.Text(), "Voss & Sons");
  EXPECT_EQ(f().DescriptionText.Text().rfind("On Hope Prime the Voss & Sons is", 0), 0u);
  // The three bytes are one character in UTF-8, so it arrives as one key press and turns into a
  // single "?". Nothing is selected now, so the text is appended.
  Type(f().NameEdit, QString::fromUtf8(" \xE6\x97\xA5"));
  EXPECT_EQ(f().NameEdit.Text(), "Voss & Sons ?") << "a character the files cannot hold shows as they keep it";
  EXPECT_EQ(LocationTexts[kHome][kFarm][3], "Voss & Sons ?");
  // The stored name is cut at 255 characters, also when the text is set in one go.
  f().NameEdit.SetText(std::string(300, 'x'));
  EXPECT_EQ(LocationTexts[kHome][kFarm][3].size(), 255u);
}

TEST_F(CompanyScreenTest, EndingTheBusinessClosesTheScreenOnYesOnly) {
  // SetUp left the screen open; it is hidden so that the modal call below does the opening.
  f().Hide();
  bool stillOpenAfterNo = false;
  // Each answer is queued just before the click that asks the question. No click on Close follows,
  // so the "Yes" alone has to end the modal run.
  ExpectModal("CompanyScreen", [&](ui::Form&) {
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->NoButton); });
    Click(f().EndBusinessButton);
    // Looked at between the two questions, because after ShowCompanyScreen returns the screen is
    // closed either way.
    stillOpenAfterNo = f().Visible() && Company()[TLocationRecord::OwnedByPlayer] == 1;
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesLabel); });
    Click(f().EndBusinessLabel);
  });
  Screens().ShowCompanyScreen();
  EXPECT_TRUE(stillOpenAfterNo);
  EXPECT_FALSE(f().Visible());
  EXPECT_EQ(Company()[TLocationRecord::OwnedByPlayer], 0);
  // One entry in all: the refusal adds no refresh of the planet screen.
  EXPECT_EQ(planetRefreshes, std::vector<std::string>{"planet screen"});
}

TEST_F(CompanyScreenTest, ItsActivationBringsBackTheTradeWindowItClosed) {
  f().Hide();
  ReopenTradeWindow = 1;
  bool tradeWindowBack = false;
  ExpectModal("CompanyScreen", [&](ui::Form&) {
    tradeWindowBack = tradeWindow->Visible() && tradeWindow->TradePanel.Visible();
    Click(f().CloseButton);
  });
  Screens().ShowCompanyScreen();
  EXPECT_TRUE(tradeWindowBack);
  // The flag is used up by the activation, so a later opening does not bring the window back
  // again.
  EXPECT_EQ(ReopenTradeWindow, 0);
}

// Every control the player can click is found by its name and pressed: the
// buttons, the upgrades, the tick boxes (check boxes, checked while ticked) and
// the name box.
TEST_F(CompanyScreenTest, AScreenReaderRunsTheCompany) {
  f().Hide();
  std::vector<std::string> missing;
  ExpectModal("CompanyScreen", [&](ui::Form&) {
    // An upgrade's name is its whole caption, line break and price included. Names not found are
    // collected, so one gap does not hide the others.
    for (const char* name : {"Load", "Unload", "Pay debts", "Withdraw $", "End business", "Close", "Level 2\n$ 100,000",
                             "Level 3\n$ 250,000", "Level 4\n$ 500,000", "Level 5\n$ 1,000,000"})
      if (!FindAccessible(companyScreen, name, QAccessible::Button)) missing.push_back(name);
    QAccessibleInterface* local = FindAccessible(
        companyScreen, "Automate purchase of supply in this system (+ 50% weekly costs)", QAccessible::CheckBox);
    // A failed ASSERT leaves only this handler, not the test, and the steps after it, the press on
    // Close among them, are skipped.
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->state().checkable);
    EXPECT_FALSE(local->state().checked);
    PressAccessible(local);
    ProcessEvents();
    EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyLocal], 1);
    // The same interface is asked again and must report the live state, not the one it had when it
    // was found.
    EXPECT_TRUE(local->state().checked);

    QAccessibleInterface* name = FindAccessible(companyScreen, "Company name:", QAccessible::EditableText);
    ASSERT_NE(name, nullptr);
    // The range from 0 to the character count replaces the whole name, and the change must be
    // stored as if it had been typed.
    name->editableTextInterface()->replaceText(0, name->textInterface()->characterCount(), "Hope & Glory");
    EXPECT_EQ(LocationTexts[kHome][kFarm][3], "Hope & Glory");
    EXPECT_NE(FindAccessible(companyScreen, "Hope & Glory", QAccessible::StaticText), nullptr)
        << "the heading reads the name";

    Player[TPlayerRecord::Credits] = 1'000;
    ExpectModal("NoticeDialog", [](ui::Form&) { PressAccessible(FindAccessible(noticeDialog, "Continue")); });
    PressAccessible(FindAccessible(companyScreen, "Withdraw $"));
    ProcessEvents();
    EXPECT_EQ(Player[TPlayerRecord::Credits], 26'000);
    PressAccessible(FindAccessible(companyScreen, "Close"));
    ProcessEvents();
  });
  Screens().ShowCompanyScreen();
  // The message is evaluated only when the expectation fails, and then `missing` has a first entry
  // to name.
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_FALSE(f().Visible());
}

}  // namespace
