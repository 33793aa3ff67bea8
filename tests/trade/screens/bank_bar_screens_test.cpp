// The bank and the spaceport bar driven like the player's hand and through a
// screen reader, their notices answered in the real dialogs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/bar.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/bar_screen.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::MoveMouse;
using ui::testing::PressAccessible;
using ui::testing::ProcessEvents;

// Drives the bank and bar forms through their real modal loops: a test queues a script with
// ExpectModal, then calls the show function, and the script runs inside the open form. Within it,
// buttons are pressed by accessible name, and any dialog that a press opens needs its own script
// queued beforehand. Results are checked both in the form's texts and in the shared game state.
// These two counters stand in for crew hiring and the retirement sequence, which are replaced by
// functions that only count.
int crewHiringShown = 0;
int retirements = 0;

class BankBarScreens : public TradeTest {
 protected:
  // Runs once for the suite, so the tests share the same global forms, and texts or highlights
  // left by one test can still be there in the next.
  static void SetUpTestSuite() { CreateForms(); }
  void SetUp() override {
    TradeTest::SetUp();
    TutorialActive = 0;
    TutorialStep = 0;
    // The real dialog and screen calls go in after the base SetUp, and the counting hooks below
    // after them, so that a later installation does not replace an earlier one that the test
    // needs.
    InstallDialogScreenCalls();
    InstallBankScreenCalls();
    InstallBarScreenCalls();
    crewHiringShown = 0;
    retirements = 0;
    Screens().ShowCrewHiringScreen = [] { ++crewHiringShown; };
    Rules().RetirementSequence = [] { ++retirements; };
    // The rank decides which loan offers the bank makes; the amounts expected below belong to rank
    // 1.
    Player[TPlayerRecord::Rank] = 1;
  }
  void TearDown() override {
    // The hook table is global, so the counting function is taken out before the next test.
    Rules().RetirementSequence = nullptr;
    TradeTest::TearDown();
  }
  // Presses the control a screen reader finds by this name on the form.
  static void Press(QObject* form, const std::string& name) {
    // A failed ASSERT here returns from Press only; the calling test goes on without the press.
    QAccessibleInterface* node = FindAccessible(form, name);
    ASSERT_NE(node, nullptr) << name;
    PressAccessible(node);
  }
  // Answers the notice that the press brings up with its "Continue".
  static std::string PressAndAnswer(QObject* form, const std::string& name, const char* dialog = "NoticeDialog") {
    std::string text;
    // Queued before the press, because the dialog opens during it. The text is read while the
    // notice is still open, and stays empty for a dialog other than NoticeDialog.
    ExpectModal(dialog, [&text, dialog](ui::Form& modal) {
      if (std::string(dialog) == "NoticeDialog") text = noticeDialog->LabelText.Text();
      Press(&modal, "Continue");
    });
    Press(form, name);
    ProcessEvents();
    return text;
  }
  static std::vector<std::string> Buttons(QObject* form) {
    std::vector<std::string> buttons;
    for (const std::string& line : ui::testing::ReadAccessible(ui::testing::Accessible(form))) {
      // Lines are indented by depth, so the role is compared after the leading spaces: "  button
      // Retire" gives at = 2, and the name starts at 9.
      const auto at = line.find_first_not_of(' ');
      if (line.compare(at, 7, "button ") == 0) buttons.push_back(line.substr(at + 7));
    }
    return buttons;
  }
};

TEST_F(BankBarScreens, TheBankReadsItsButtonsAndTakesAndPaysALoan) {
  // Set as the script's last act, so a script that never ran or stopped early fails the test even
  // when the bank closes.
  bool left = false;
  ExpectModal("BankScreen", [&](ui::Form&) {
    BankScreen& f = *bankScreen;
    EXPECT_EQ(f.CreditsValue.Text(), "Your credits: $ 10,000");
    EXPECT_EQ(f.SmallLoanTerms.Text(), "\"We lend you $ 5,000 if you pay us $ 25,000 in 100 turns.\"");
    EXPECT_FALSE(f.CurrentLoanPanel.Visible());
    // Both loan buttons read "Take this loan"; a reader hears which loan each takes.
    EXPECT_EQ(Buttons(&f), (std::vector<std::string>{"Take this loan, Small loan", "Take this loan, Large loan",
                                                     "Buy war bonds", "Sell war bonds", "Leave bank"}));
    QAccessibleInterface* small = ui::testing::Accessible(&f.SmallLoanButton);
    QAccessibleInterface* large = ui::testing::Accessible(&f.LargeLoanButton);
    // Each reads the terms beside it and the credits.
    EXPECT_EQ(small->text(QAccessible::Description).toStdString(),
              "Small loan: \"We lend you $ 5,000 if you pay us $ 25,000 in 100 turns.\", Your credits: $ 10,000");
    EXPECT_EQ(large->text(QAccessible::Description).toStdString(),
              "Large loan: \"We lend you $C 25,000 if you pay us $C 100,000 in 500 turns.\", Your credits: $ 10,000");

    ExpectModal("NoticeDialog", [](ui::Form& m) { Press(&m, "Continue"); });
    // The large loan adds 25,000 to the starting 10,000, hence 35,000 in credits against a debt of
    // 100,000.
    PressAccessible(large);
    ProcessEvents();
    EXPECT_EQ(Player[TPlayerRecord::LoanOwed], 100'000);
    EXPECT_EQ(f.CreditsValue.Text(), "Your credits: $ 35,000");
    EXPECT_EQ(f.LoanHeading.Text(), "Your loan:");
    EXPECT_TRUE(f.CurrentLoanPanel.Visible());
    EXPECT_EQ(f.OwedValue.Text(), "You owe: $ 100,000");
    EXPECT_EQ(f.PaybackValue.Text(), "Payback: 500 days.");
    EXPECT_EQ(f.PaybackNote.Text(), "Pay back $C 50,000 in 62 turns and the rest of your loan is waived.");

    EXPECT_EQ(PressAndAnswer(&f, "Take this loan, Small loan"),
              "You first have to repay your debts before you can get a bigger loan.");
    // Even the early payback, half of 100,000, is more than the 35,000 in hand.
    EXPECT_EQ(PressAndAnswer(&f, "Pay your debt"), "You do not have enough money to repay your debts.");
    // Exactly the 50,000 needed is enough: the whole debt goes and the credits end at 0.
    Player[TPlayerRecord::Credits] = 50'000;  // half the debt, in the early window
    EXPECT_EQ(PressAndAnswer(&f, "Pay your debt"), "You pay all your debts.");
    EXPECT_EQ(Player[TPlayerRecord::LoanOwed], 0);
    EXPECT_EQ(Credits(), 0);
    EXPECT_FALSE(f.CurrentLoanPanel.Visible());
    EXPECT_EQ(f.LargeLoanLabel.Text(), "Take this loan");

    // Without bonds the refusal differs from the one for bonds that are still too new to sell,
    // which the next test meets.
    EXPECT_EQ(PressAndAnswer(&f, "Sell war bonds"), "You do not have any war bonds to sell!");
    Press(&f, "Leave bank");
    ProcessEvents();
    left = true;
  });
  // Returns only when the bank has closed, so everything in the script above has happened by the
  // next line.
  CallScreen(Screens().ShowBankScreen);
  EXPECT_TRUE(left);
  EXPECT_FALSE(bankScreen->Visible());
}

TEST_F(BankBarScreens, BuyingBondsThanksAndAwardsExperienceAndTheHoverStays) {
  Player[TPlayerRecord::Credits] = 30'000;
  ExpectModal("BankScreen", [&](ui::Form&) {
    BankScreen& f = *bankScreen;
    // The purchase brings up two dialogs in a row, the thanks and then the experience, so both
    // scripts are queued before the one press.
    ExpectModal("NoticeDialog", [](ui::Form& m) { Press(&m, "Continue"); });
    ExpectModal("ExperienceNotice", [](ui::Form& m) { Press(&m, "Continue"); });
    Press(&f, "Buy war bonds");
    ProcessEvents();
    EXPECT_EQ(f.BondsValue.Text(), "War bonds: $ 25,000");
    EXPECT_EQ(f.BondsEffectValue.Text(), "Effect on war efforts: Unknown yet");
    EXPECT_EQ(f.BondsSellingValue.Text(), "Selling possible in: 125 days");
    EXPECT_EQ(Experience(), 2'500);
    EXPECT_EQ(PressAndAnswer(&f, "Sell war bonds"), "You cannot yet sell your war bonds.");

    MoveMouse(f.BuyBondsButton);
    EXPECT_EQ(BankScreenHover, BankScreen::kButtonBuyBonds);
    EXPECT_EQ(f.BuyBondsButton.PictureName(), "BankScreenON_05.jpg");
    MoveMouse(f.SellBondsButton);
    EXPECT_EQ(BankScreenHover, BankScreen::kButtonSellBonds);
    EXPECT_EQ(f.BuyBondsButton.PictureName(), "BankScreen_05.jpg");
    // The background leaves the last highlight standing, unlike the bar, where moving onto the
    // picture clears it.
    MoveMouse(f.Background);
    EXPECT_EQ(BankScreenHover, BankScreen::kButtonSellBonds) << "nothing clears the highlight";
    EXPECT_EQ(f.SellBondsButton.PictureName(), "BankScreenON_13.jpg");
    // Leaves by a mouse click on the label, where the previous test pressed the button through its
    // accessible name.
    ui::testing::Click(f.LeaveLabel);
  });
  CallScreen(Screens().ShowBankScreen);
  const auto& log = ui::testing::ModalLog();
  // Guards the end() - 4 below. Only the last four entries are compared, since the log may also
  // hold dialogs of earlier tests.
  ASSERT_GE(log.size(), 4U);
  EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
            (std::vector<std::string>{"BankScreen", "NoticeDialog", "ExperienceNotice", "NoticeDialog"}));
}

TEST_F(BankBarScreens, TheBarServesADrinkRefusesTheNextAndHiresAndRetires) {
  bool closed = false;
  ExpectModal("BarScreen", [&](ui::Form&) {
    BarScreen& f = *barScreen;
    EXPECT_EQ(Buttons(&f), (std::vector<std::string>{"Order a drink", "Hire crewmen", "Retire", "Close"}));

    {
      // The draws are used in this order, and the block ends the script with the drink, so later
      // steps do not take from it.
      ScriptedDraws draws{1, 66, 0};  // cool-down 3, small talk, the first text
      std::string text;
      ExpectModal("PictureMessage", [&text](ui::Form& m) {
        text = pictureMessage->LabelText.Text();
        Press(&m, "Continue");
      });
      Press(&f, "Order a drink");
      ProcessEvents();
      EXPECT_EQ(text, SmallTalkText(0));
    }
    // The cool-down drawn as 3 already reads 2 after the drink, and at 2 the next order is
    // refused.
    EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::BarCooldown], 2);
    EXPECT_EQ(PressAndAnswer(&f, "Order a drink"),
              "You have just spent a whole day in the bar. If you go back now, everyone will think you are a "
              "drunkard!");

    Press(&f, "Hire crewmen");
    ProcessEvents();
    EXPECT_EQ(crewHiringShown, 1);

    // Each expectation answers one dialog, so the question is queued again for the second try.
    // "No" must leave the counter at 0 before "Yes" raises it to 1.
    ExpectModal("YesNoQuestion", [](ui::Form& m) { Press(&m, "No"); });
    Press(&f, "Retire");
    ProcessEvents();
    EXPECT_EQ(retirements, 0);
    ExpectModal("YesNoQuestion", [](ui::Form& m) { Press(&m, "Yes"); });
    Press(&f, "Retire");
    ProcessEvents();
    EXPECT_EQ(retirements, 1);

    MoveMouse(f.HireButton);
    EXPECT_EQ(BarScreenHover, BarScreen::kButtonHire);
    EXPECT_EQ(f.HireButton.PictureName(), "SpacePortBarScreenHIGHLIGHT_05.jpg");
    MoveMouse(f.BarPicture);
    EXPECT_EQ(BarScreenHover, BarScreen::kButtonNone);
    EXPECT_EQ(f.HireButton.PictureName(), "SpacePortBarScreen_05.jpg");

    Press(&f, "Close");
    ProcessEvents();
    closed = true;
  });
  CallScreen(Screens().ShowBarScreen);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(barScreen->Visible());
}

}  // namespace

namespace {

// A game loaded with a loan running: the offers, which keep their last texts
// while a loan runs, show the tier's offers rather than nothing.
TEST_F(BankBarScreens, ABankFirstFilledWithALoanRunningShowsTheOffers) {
  // A new form rather than the shared bankScreen, whose labels may already hold offers from an
  // earlier test and would hide an empty first fill.
  BankScreen fresh;
  Player[TPlayerRecord::LoanOwed] = 25'000;
  Player[TPlayerRecord::LoanDaysLeft] = 40;
  fresh.UpdateBankScreen();
  EXPECT_EQ(fresh.LargeLoanTerms.Text(), "\"We lend you $C 25,000 if you pay us $C 100,000 in 500 turns.\"");
  EXPECT_EQ(fresh.PaybackValue.Text(), "Payback: 40 days.");
  // With 40 days left the note warns of doubling, where the fresh 500-day loan offered the half
  // payment.
  EXPECT_EQ(fresh.PaybackNote.Text(), "If you do not pay back your loan in time the loan is doubled.");
  // A changed rank must not rewrite the offers during a loan.
  Player[TPlayerRecord::Rank] = 6;
  fresh.UpdateBankScreen();
  EXPECT_EQ(fresh.LargeLoanTerms.Text(), "\"We lend you $C 25,000 if you pay us $C 100,000 in 500 turns.\"")
      << "kept while the loan runs";
}

}  // namespace

namespace {

// The retirement closes the bar it was chosen in from outside.
TEST_F(BankBarScreens, TheBarIsClosedFromOutside) {
  // A shorter limit, so that a bar that fails to close is given up sooner.
  ui::testing::SetModalTimeout(1000);
  // The close call comes from inside the bar's own modal loop, and ShowBarScreen below must still
  // return.
  ExpectModal("BarScreen", [](ui::Form&) { CallScreen(Screens().CloseBarScreen); });
  CallScreen(Screens().ShowBarScreen);
  // Both are checked because a form could be hidden while its loop still runs, or the reverse.
  EXPECT_FALSE(barScreen->InModalLoop());
  EXPECT_FALSE(barScreen->Visible());
  // The limit outlives the test, so it is set for the tests that follow.
  ui::testing::SetModalTimeout(5000);
}

}  // namespace
