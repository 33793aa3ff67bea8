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

constexpr int kRobotics = 5;

std::vector<std::string> planetRefreshes;

// Typing into the focused box, one key a character.
void Type(QWidget& box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &release);
  }
}

class CompanyScreenTest : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }

  void SetUp() override {
    TradeTest::SetUp();
    InstallDialogScreenCalls();
    InstallTradeWindowScreenCalls();
    InstallCompanyScreenCalls();
    Screens().UpdateTravelScreen = [](std::int32_t, std::int32_t) {};
    Screens().UpdatePlanetScreen = [] { planetRefreshes.push_back("planet screen"); };
    planetRefreshes.clear();
    TDataRow& row = Company();
    row[TLocationRecord::OwnedByPlayer] = 1;
    row[TLocationRecord::CompanyLevel] = 2;
    row[TLocationRecord::Balance] = 25'000;
    LocationTexts[kHome][kFarm][1] = "Hope Prime";
    LocationTexts[kHome][kFarm][3] = "Voss Farms";
    LocationTexts[kHome][kFarm][4] = "crops";
    SystemTexts[kHome][1] = "Hope";
    ReopenTradeWindow = 0;
    f().UpdateCompanyScreen();
    f().Show();
  }
  void TearDown() override {
    f().Hide();
    f().Panel1.Hide();
    tradeWindow->Hide();
    TradeTest::TearDown();
  }
  static CompanyScreen& f() { return *companyScreen; }
  static TDataRow& Company() { return Locations[kHome][kFarm]; }
  // The notice's topic and text, after Continue was clicked on it.
  static std::string Notice(const std::function<void()>& action) {
    std::string said;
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
  Company()[TLocationRecord::Balance] = -3'500;
  f().UpdateCompanyScreen();
  EXPECT_EQ(f().Label1.Text(), "Voss Farms");
  EXPECT_EQ(f().Edit1.Text(), "Voss Farms");
  EXPECT_EQ(f().Image7.PictureName(), "company_agriculture.jpg");
  EXPECT_EQ(f().Label3.Text(), "Hope Prime");
  EXPECT_EQ(f().Label5.Text(), "Agricultural (Level 2)");
  EXPECT_EQ(f().Label9.Text(), "50 U \"Supplies\"");
  EXPECT_EQ(f().Label11.Text(), "2 U \"Robotics\"");
  EXPECT_EQ(f().Label13.Text(), "120 U \"Supplies\"");
  EXPECT_EQ(f().Label14.Text(), "14 U \"Robotics\"");
  EXPECT_EQ(f().Image8.PictureName(), "Tickbox.jpg");
  EXPECT_EQ(f().Image10.PictureName(), "Tickbox_pressed.jpg");
  EXPECT_EQ(f().Label28.Text(), "Automate purchase of supply galaxy-wide (+ 300% weekly costs)");
  EXPECT_EQ(f().Label20.Text(), "$ 500");
  EXPECT_EQ(f().Label21.Text(), "Debts:");
  EXPECT_EQ(f().Label22.Text(), "$ 3,500");
  EXPECT_EQ(f().Label22.GetFont().color, f().Label21.GetFont().color);
  EXPECT_NE(f().Label22.GetFont().color, ui::colors::White);
  EXPECT_EQ(f().UpgradePicture2.PictureName(), "Company_Agriculture_Level2.jpg");
  EXPECT_EQ(f().UpgradePicture3.PictureName(), "Company_Agriculture_Level3g.jpg");
  EXPECT_EQ(f().Label31.Text(), "Level 3\n$ 250,000");
  EXPECT_EQ(f().Label6.Text().rfind("On Hope Prime the Voss Farms is a quiet known employer", 0), 0u);

  Company()[TLocationRecord::Balance] = 7;
  f().UpdateCompanyScreen();
  EXPECT_EQ(f().Label21.Text(), "Balance:");
  EXPECT_EQ(f().Label22.GetFont().color, ui::colors::White);
}

TEST_F(CompanyScreenTest, TheButtonsLoadUnloadPayAndWithdraw) {
  Company()[TLocationRecord::CompanyProductStock] = 40;
  CargoHold[kRobotics] = 9;
  EXPECT_EQ(Notice([] { Click(f().Interface11); }), "Supplies / You load up \"40\" units of Supplies.");
  EXPECT_EQ(CargoHold[kSupplies], 40);
  EXPECT_EQ(f().Label13.Text(), "0 U \"Supplies\"") << "the screen is redrawn";
  EXPECT_EQ(Notice([] { Click(f().Label16); }), "Robotics / You unload 9 units of \"Robotics\".");
  EXPECT_EQ(f().Label14.Text(), "9 U \"Robotics\"");
  EXPECT_EQ(Notice([] { Click(f().Interface7); }), "N/A / You do not have any debts.");
  Player[TPlayerRecord::Credits] = 100;
  EXPECT_EQ(Notice([] { Click(f().Label24); }),
            "Deduct balance / You transfer the companies revenue of 25,000$ to your account.");
  EXPECT_EQ(Player[TPlayerRecord::Credits], 25'100);
  EXPECT_EQ(f().Label22.Text(), "$ 0");
}

TEST_F(CompanyScreenTest, TheTickBoxesAndTheirCaptionsFlipTheOrders) {
  Click(f().Image8);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyLocal], 1);
  EXPECT_EQ(f().Image8.PictureName(), "Tickbox_pressed.jpg");
  Click(f().Label29);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoSell], 1);
  EXPECT_EQ(f().Image10.PictureName(), "Tickbox_pressed.jpg");
  Click(f().Label27);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyLocal], 0);
  EXPECT_EQ(f().Image8.PictureName(), "Tickbox.jpg");
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyGalaxy], 0);
}

TEST_F(CompanyScreenTest, AnUpgradeShowsItsInfoWhereThePointerIsAndBuysTheNextLevel) {
  MoveMouse(f().Interface4);  // the upgrade to level 3
  EXPECT_EQ(CompanyScreenHover, 2);
  EXPECT_EQ(f().Interface4.PictureName(), "Companyscreen_04b.jpg");
  EXPECT_TRUE(f().Panel1.Visible());
  EXPECT_EQ(f().Panel1.Left(), 400);
  EXPECT_EQ(f().Panel1.Top(), 90);
  EXPECT_EQ(f().Label36.Text(), "Upgrade to level 3");
  EXPECT_EQ(f().Label39.Text(), "500 U of \"Robotics\" at stock.");
  MoveMouse(f().Label33);  // the caption of the upgrade to level 5
  EXPECT_EQ(CompanyScreenHover, 4);
  EXPECT_EQ(f().Interface4.PictureName(), "Companyscreen_04.jpg");
  EXPECT_EQ(f().Panel1.Left(), 453);
  EXPECT_EQ(f().Label36.Text(), "Upgrade to level 5");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&f().Label33, &leave);
  EXPECT_FALSE(f().Panel1.Visible());
  MoveMouse(f().Image5);
  EXPECT_EQ(CompanyScreenHover, 0);
  EXPECT_EQ(f().Interface6.PictureName(), "Companyscreen_06.jpg");

  Click(f().Interface6);  // level 5 from level 2: nothing, and no notice
  EXPECT_EQ(Company()[TLocationRecord::CompanyLevel], 2);
  Player[TPlayerRecord::Credits] = 300'000;
  Company()[TLocationRecord::CompanySupplyStock] = 500;
  // The info goes with the press: it is not left drawn under the notice.
  MoveMouse(f().Label31);
  ASSERT_TRUE(f().Panel1.Visible());
  bool infoUnderNotice = true;
  ExpectModal("NoticeDialog", [&infoUnderNotice](ui::Form&) {
    infoUnderNotice = f().Panel1.Visible();
    EXPECT_EQ(noticeDialog->Topic.Text() + " / " + noticeDialog->LabelText.Text(),
              "Upgrade / You upgrade your company to level 3!");
    Click(noticeDialog->ContinueButton);
  });
  Click(f().Label31);
  EXPECT_FALSE(infoUnderNotice);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 50'000);
  EXPECT_EQ(f().Label5.Text(), "Agricultural (Level 3)");
  EXPECT_EQ(f().UpgradePicture3.PictureName(), "Company_Agriculture_Level3.jpg");
  EXPECT_EQ(f().Label9.Text(), "100 U \"Delicacies\"");
  // The flavour text of level 3 names the new product.
  EXPECT_NE(f().Label6.Text().find("it´s " + LocationTexts[kHome][kFarm][4] + " are known"), std::string::npos);
  EXPECT_NE(LocationTexts[kHome][kFarm][4], "crops");
}

TEST_F(CompanyScreenTest, RenamingShowsTheNameAsTypedAndAsTheFilesKeepIt) {
  f().Edit1.setFocus();
  f().Edit1.selectAll();
  Type(f().Edit1, "Voss & Sons");
  EXPECT_EQ(LocationTexts[kHome][kFarm][3], "Voss & Sons");
  EXPECT_EQ(f().Label1.Text(), "Voss & Sons");
  EXPECT_EQ(f().Label6.Text().rfind("On Hope Prime the Voss & Sons is", 0), 0u);
  Type(f().Edit1, QString::fromUtf8(" \xE6\x97\xA5"));
  EXPECT_EQ(f().Edit1.Text(), "Voss & Sons ?") << "a character the files cannot hold shows as they keep it";
  EXPECT_EQ(LocationTexts[kHome][kFarm][3], "Voss & Sons ?");
  f().Edit1.SetText(std::string(300, 'x'));
  EXPECT_EQ(LocationTexts[kHome][kFarm][3].size(), 255u);
}

TEST_F(CompanyScreenTest, EndingTheBusinessClosesTheScreenOnYesOnly) {
  f().Hide();
  bool stillOpenAfterNo = false;
  ExpectModal("CompanyScreen", [&](ui::Form&) {
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->NoButton); });
    Click(f().Interface9);
    stillOpenAfterNo = f().Visible() && Company()[TLocationRecord::OwnedByPlayer] == 1;
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesLabel); });
    Click(f().Label34);
  });
  Screens().ShowCompanyScreen();
  EXPECT_TRUE(stillOpenAfterNo);
  EXPECT_FALSE(f().Visible());
  EXPECT_EQ(Company()[TLocationRecord::OwnedByPlayer], 0);
  EXPECT_EQ(planetRefreshes, std::vector<std::string>{"planet screen"});
}

TEST_F(CompanyScreenTest, ItsActivationBringsBackTheTradeWindowItClosed) {
  f().Hide();
  ReopenTradeWindow = 1;
  bool tradeWindowBack = false;
  ExpectModal("CompanyScreen", [&](ui::Form&) {
    tradeWindowBack = tradeWindow->Visible() && tradeWindow->TradePanel.Visible();
    Click(f().Interface10);
  });
  Screens().ShowCompanyScreen();
  EXPECT_TRUE(tradeWindowBack);
  EXPECT_EQ(ReopenTradeWindow, 0);
}

// Every control the player can click is found by its name and pressed: the
// buttons, the upgrades, the tick boxes (check boxes, checked while ticked) and
// the name box.
TEST_F(CompanyScreenTest, AScreenReaderRunsTheCompany) {
  f().Hide();
  std::vector<std::string> missing;
  ExpectModal("CompanyScreen", [&](ui::Form&) {
    for (const char* name : {"Load", "Unload", "Pay debts", "Withdraw $", "End business", "Close", "Level 2\n$ 100,000",
                             "Level 3\n$ 250,000", "Level 4\n$ 500,000", "Level 5\n$ 1,000,000"})
      if (!FindAccessible(companyScreen, name, QAccessible::Button)) missing.push_back(name);
    QAccessibleInterface* local = FindAccessible(
        companyScreen, "Automate purchase of supply in this system (+ 50% weekly costs)", QAccessible::CheckBox);
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->state().checkable);
    EXPECT_FALSE(local->state().checked);
    PressAccessible(local);
    ProcessEvents();
    EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyLocal], 1);
    EXPECT_TRUE(local->state().checked);

    QAccessibleInterface* name = FindAccessible(companyScreen, "Company name:", QAccessible::EditableText);
    ASSERT_NE(name, nullptr);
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
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_FALSE(f().Visible());
}

}  // namespace
