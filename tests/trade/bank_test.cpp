// The bank's loans and war bonds, and a loan running its course through the
// day tick.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/day_tick.h"
#include "state/game_state.h"
#include "state/random.h"
#include "tests/trade/trade_fixture.h"
#include "trade/bank.h"

namespace {

using namespace trade_test;

// Fixture for the bank's tests: a player of rank 1 on top of the trade fixture's state, with both
// screen hooks replaced by recorders. Tests read the recorded names through Calls() to see which
// parts of the screen were drawn anew and in what order.
class Bank : public TradeTest {
 protected:
  void SetUp() override {
    // The base runs first, so the rank and the hooks set below are laid over its state and not the
    // other way round.
    TradeTest::SetUp();
    Player[TPlayerRecord::Rank] = 1;
    Screens().UpdateBankScreen = [] { Screen().calls.push_back("bank screen"); };
    Screens().UpdateMoneyAndShields = [] { Screen().calls.push_back("money"); };
  }
  static std::int32_t Owed() { return Player[TPlayerRecord::LoanOwed]; }
  // Gives the newest dialog as "topic / text". The empty check matters because back() on an empty
  // vector is undefined.
  static std::string LastNotice() {
    return Dialogs().empty() ? "" : Dialogs().back().topic + " / " + Dialogs().back().text;
  }
  // Writes the loan's three fields directly, past the bank, so a test can set up debts and terms
  // that no tier offers, such as a debt of 1 or a negative one.
  static void Loan(std::int32_t owed, std::int32_t days, std::int32_t early) {
    Player[TPlayerRecord::LoanOwed] = owed;
    Player[TPlayerRecord::LoanDaysLeft] = days;
    Player[TPlayerRecord::LoanEarlyDaysLeft] = early;
  }
};

// Ranks below 1 must read as rank 1 and ranks above the table as its last row, so -7 expects the
// row of 1 and 99 the row of 8. In each row the stake equals the large loan's lent sum, and the
// lock is a quarter of the large loan's days: 500 gives 125, 1,000 gives 250.
TEST_F(Bank, TierTableByRankWithOutOfRangeRanksHeldToTheTable) {
  struct Row {
    int rank;
    BankLoan small, large;
    int stake, lock;
  };
  const Row rows[] = {
      {-7, {5'000, 25'000, 100}, {25'000, 100'000, 500}, 25'000, 125},
      {0, {5'000, 25'000, 100}, {25'000, 100'000, 500}, 25'000, 125},
      {1, {5'000, 25'000, 100}, {25'000, 100'000, 500}, 25'000, 125},
      {2, {25'000, 100'000, 500}, {100'000, 500'000, 500}, 100'000, 125},
      {3, {100'000, 500'000, 500}, {500'000, 1'500'000, 1'000}, 500'000, 250},
      {4, {500'000, 1'500'000, 1'000}, {1'000'000, 3'000'000, 1'000}, 1'000'000, 250},
      {5, {500'000, 1'000'000, 500}, {1'000'000, 3'000'000, 1'000}, 1'000'000, 250},
      {6, {500'000, 1'000'000, 500}, {2'500'000, 5'000'000, 1'000}, 2'500'000, 250},
      {7, {500'000, 1'000'000, 500}, {2'500'000, 5'000'000, 1'000}, 2'500'000, 250},
      {8, {500'000, 1'000'000, 500}, {2'500'000, 5'000'000, 1'000}, 2'500'000, 250},
      {99, {500'000, 1'000'000, 500}, {2'500'000, 5'000'000, 1'000}, 2'500'000, 250},
  };
  for (const Row& r : rows) {
    // Names the rank in a failure message, since the checks below are the same lines for each row.
    SCOPED_TRACE(r.rank);
    const BankTier& t = GetBankTier(r.rank);
    EXPECT_EQ(t.small.lent, r.small.lent);
    EXPECT_EQ(t.small.owed, r.small.owed);
    EXPECT_EQ(t.small.days, r.small.days);
    EXPECT_EQ(t.large.lent, r.large.lent);
    EXPECT_EQ(t.large.owed, r.large.owed);
    EXPECT_EQ(t.large.days, r.large.days);
    EXPECT_EQ(t.warBondStake, r.stake);
    EXPECT_EQ(t.lockDays, r.lock);
  }
}

TEST_F(Bank, LargeLoanAtRankOneIsSettledByHalfInTheEarlyWindow) {
  // With no debt running, the call takes the loan: 10,000 + 25,000 = 35,000 credits. The debt is
  // booked at once as the full 100,000 to be repaid, not as the 25,000 lent.
  TakeLargeLoanOrPayDebt();
  EXPECT_EQ(Credits(), 35'000);
  EXPECT_EQ(Owed(), 100'000);
  EXPECT_EQ(Player[TPlayerRecord::LoanDaysLeft], 500);
  // The early window is an eighth of the term rounded down: 500 / 8 gives 62.
  EXPECT_EQ(Player[TPlayerRecord::LoanEarlyDaysLeft], 62);
  EXPECT_EQ(LastNotice(), "Loan / You loan $ 25,000 from the local bank. Remember to pay it back in time!");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"money", "bank screen"}));
  const BankScreenView view = GetBankScreenView();
  EXPECT_EQ(view.owed, "You owe: $ 100,000");
  EXPECT_EQ(view.payback, "Payback: 500 days.");
  EXPECT_EQ(view.paybackNote, "Pay back $C 50,000 in 62 turns and the rest of your loan is waived.");
  {  // the last day of each term is one day, one turn
    // The real term is kept aside and put back after the check of the singular wording, so that
    // the payment below settles the loan as the bank set it up.
    const auto days = Player[TPlayerRecord::LoanDaysLeft], early = Player[TPlayerRecord::LoanEarlyDaysLeft];
    Player[TPlayerRecord::LoanDaysLeft] = 1;
    Player[TPlayerRecord::LoanEarlyDaysLeft] = 1;
    const BankScreenView last = GetBankScreenView();
    EXPECT_EQ(last.payback, "Payback: 1 day.");
    EXPECT_EQ(last.paybackNote, "Pay back $C 50,000 in 1 turn and the rest of your loan is waived.");
    Player[TPlayerRecord::LoanDaysLeft] = days;
    Player[TPlayerRecord::LoanEarlyDaysLeft] = early;
  }

  // Exactly half of the debt. The same call now pays instead of lending, because a debt is
  // running; the 50,000 credits go and the other 50,000 is waived.
  Player[TPlayerRecord::Credits] = 50'000;
  TakeLargeLoanOrPayDebt();
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Owed(), 0);
  EXPECT_EQ(LastNotice(), "Loan / You pay all your debts.");
  EXPECT_EQ(GetBankScreenView().loanButton, "Take this loan");
}

// Two comparisons are told apart here: half the debt counts only while early days are left and the
// credits reach it, otherwise the credits must cover the whole debt. With 49,999 the half of
// 50,000 is missed, so 100,000 is compared and the payment refused; with 100,001 in the window
// only 50,000 is taken and 50,001 stays.
TEST_F(Bank, PayingBackComparesTheHalfOnlyInTheWindowAndWhenItCanBePaid) {
  struct Case {
    int credits, early;
    int owedAfter, creditsAfter;
  };
  const Case cases[] = {
      {50'000, 1, 0, 0},             // exactly half in the window
      {49'999, 1, 100'000, 49'999},  // one short: the whole debt is compared, not halved
      {50'000, 0, 100'000, 50'000},  // the window is over
      {100'000, 0, 0, 0},            // the whole debt after the window
      {100'001, 5, 0, 50'001},       // rich in the window: still only the half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credits);
    Loan(100'000, 300, c.early);
    Player[TPlayerRecord::Credits] = c.credits;
    // Calls add up across the cases, so they are emptied before each payment; otherwise a refusal
    // would seem to have drawn the screen. The dialogs may stay, as LastNotice() reads only the
    // newest.
    Screen().calls.clear();
    PayDebt();
    EXPECT_EQ(Owed(), c.owedAfter);
    EXPECT_EQ(Credits(), c.creditsAfter);
    // A payment shows the money and the bank anew; a refusal changes nothing to show.
    const std::vector<std::string> shown = {"money", "bank screen"};
    EXPECT_EQ(Calls(), c.owedAfter == 0 ? shown : std::vector<std::string>{});
    EXPECT_EQ(LastNotice(), c.owedAfter == 0 ? "Loan / You pay all your debts."
                                             : "Loan / You do not have enough money to repay your debts.");
  }
}

TEST_F(Bank, WithALoanRunningTheSmallLoanRefusesAndTheLargeButtonPays) {
  // The small loan at rank 1 lends 5,000 against 25,000 in 100 days, so the credits go from 10,000
  // to 15,000 and the early window is 100 / 8, rounded down to 12.
  TakeSmallLoan();
  EXPECT_EQ(Owed(), 25'000);
  EXPECT_EQ(Player[TPlayerRecord::LoanEarlyDaysLeft], 12);
  EXPECT_EQ(Credits(), 15'000);
  TakeSmallLoan();
  EXPECT_EQ(LastNotice(), "Sorry / You first have to repay your debts before you can get a bigger loan.");
  EXPECT_EQ(Owed(), 25'000);
  EXPECT_EQ(Credits(), 15'000);
  // Still in the early window, so half of 25,000 settles the debt: 15,000 - 12,500 leaves 2,500.
  TakeLargeLoanOrPayDebt();
  EXPECT_EQ(Owed(), 0);
  EXPECT_EQ(Credits(), 2'500);
}

TEST_F(Bank, ADamagedNegativeDebtIsNoLoanAndNeverPaysThePlayer) {
  // A payment that tested only for a nonzero debt would find -20,000 affordable as the half and,
  // by subtracting it, hand the player 20,000 credits.
  Loan(-40'000, 10, 5);
  PayDebt();
  EXPECT_EQ(Credits(), 10'000);
  TakeLargeLoanOrPayDebt();  // takes the large loan, as the screen offers
  // The new loan replaces the damaged value; adding to it would leave 60,000.
  EXPECT_EQ(Owed(), 100'000);
  EXPECT_EQ(Credits(), 35'000);
}

// The smallest debt is a loan and the smallest holding of bonds is bonds:
// each shows, refuses a second loan and is paid or sold like any other.
TEST_F(Bank, ASingleCreditOfDebtOrOfBondsStillCounts) {
  // The early window is closed on purpose: the whole debt of 1 is then due, whereas half of 1
  // rounds down to 0 in whole numbers.
  Loan(1, 10, 0);
  TakeSmallLoan();
  EXPECT_EQ(LastNotice(), "Sorry / You first have to repay your debts before you can get a bigger loan.");
  BankScreenView view = GetBankScreenView();
  EXPECT_TRUE(view.loanRunning);
  EXPECT_EQ(view.owed, "You owe: $ 1");
  TakeLargeLoanOrPayDebt();
  EXPECT_EQ(Owed(), 0);
  EXPECT_EQ(Credits(), 9'999);

  // One credit of bonds brings one credit back, taking 9,999 to 10,000. The test sets no lock
  // days, so the sale goes through at once.
  Player[TPlayerRecord::WarBonds] = 1;
  Player[TPlayerRecord::WarBondsEffect] = 2;
  view = GetBankScreenView();
  EXPECT_EQ(view.bonds, "War bonds: $ 1");
  EXPECT_EQ(view.bondsEffect, "Effect on war efforts: Good");
  SellWarBonds();
  EXPECT_EQ(LastNotice(), "War bonds / You sell your war bonds.");
  EXPECT_EQ(Credits(), 10'000);
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], 0);
}

TEST_F(Bank, CreditsSaturateWhenALoanIsPaidOut) {
  // Adding 25,000 gives 2,147,505,000, which is 21,353 more than a 32-bit signed number holds. The
  // credits must stop at the maximum rather than wrap to a negative sum.
  Player[TPlayerRecord::Credits] = 2'147'480'000;
  TakeLargeLoanOrPayDebt();
  EXPECT_EQ(Credits(), 2'147'483'647);
}

// The small loan at rank 1 runs through the day tick: the early window closes
// after 12 days, the warning comes with 30 days left, and on day 100 the debt
// doubles and the term starts again at 500 days.
TEST_F(Bank, ALoanFallsDueInTheDayTick) {
  // A fixed seed keeps the run repeatable, whatever the day tick draws over the hundred days.
  RandSeed(7);
  TakeSmallLoan();
  ASSERT_EQ(Owed(), 25'000);
  for (int day = 1; day <= 12; ++day) AdvanceDay();
  EXPECT_EQ(Player[TPlayerRecord::LoanEarlyDaysLeft], 0);
  EXPECT_EQ(Player[TPlayerRecord::LoanDaysLeft], 88);
  EXPECT_EQ(GetBankScreenView().paybackNote, "If you do not pay back your loan in time the loan is doubled.");
  // Exactly half the debt, which would have settled it while the window was open. The refusal
  // leaves the loan untouched for the days that follow.
  Player[TPlayerRecord::Credits] = 12'500;
  PayDebt();
  EXPECT_EQ(Owed(), 25'000) << "the half no longer settles it";

  // The refused payment also left a notice with the topic "Loan", so the dialogs are emptied to
  // make sure the one found below comes from the day tick.
  Screen().dialogs.clear();
  for (int day = 13; day <= 70; ++day) AdvanceDay();
  EXPECT_EQ(Player[TPlayerRecord::LoanDaysLeft], 30);
  ASSERT_FALSE(Dialogs().empty());
  EXPECT_EQ(Dialogs().back().topic, "Loan");
  EXPECT_NE(Dialogs().back().text.find("less than 30 days"), std::string::npos);

  for (int day = 71; day <= 100; ++day) AdvanceDay();
  EXPECT_EQ(Owed(), 50'000);
  EXPECT_EQ(Player[TPlayerRecord::LoanDaysLeft], 500);
  EXPECT_EQ(GetBankScreenView().owed, "You owe: $ 50,000");
  // The whole doubled debt is needed: the credits end at 0, not at 25,000, which shows that the
  // new term of 500 days brings no new early window.
  Player[TPlayerRecord::Credits] = 50'000;
  PayDebt();
  EXPECT_EQ(Owed(), 0);
  EXPECT_EQ(Credits(), 0);
}

TEST_F(Bank, WarBondsBoughtTwiceAddUpTheirStakesAndLockDays) {
  Player[TPlayerRecord::Rank] = 3;
  // Enough for two stakes of 500,000 at rank 3 with 100,000 left over, so the third purchase below
  // is refused.
  Player[TPlayerRecord::Credits] = 1'100'000;
  BuyWarBonds();
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], 500'000);
  EXPECT_EQ(Player[TPlayerRecord::WarBondsLockDays], 250);
  // -1 marks bonds whose effect is not yet known, shown as "Unknown yet"; 0 means no effect.
  EXPECT_EQ(Player[TPlayerRecord::WarBondsEffect], -1);
  // The experience gained is a tenth of the 500,000 stake.
  EXPECT_EQ(Experience(), 50'000);
  ASSERT_EQ(Dialogs().size(), 2U);
  EXPECT_EQ(Dialogs()[0].text, "Thank you for supporting your nation!");
  EXPECT_EQ(Dialogs()[1].form, "ExperienceNotice");
  EXPECT_EQ(Dialogs()[1].picture, "FederationLogo.jpg");
  // The purchase shows the money and the bank anew; the experience's notice the money once more.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"money", "bank screen", "money"}));

  // 250 - 40 leaves 210 days, and the second purchase adds its 250 for 460. The new lock covers
  // the whole holding, so buying more also delays the sale of the earlier bonds.
  Player[TPlayerRecord::WarBondsLockDays] -= 40;  // forty days later
  BuyWarBonds();
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], 1'000'000);
  EXPECT_EQ(Player[TPlayerRecord::WarBondsLockDays], 460);
  EXPECT_EQ(Credits(), 100'000);
  Screen().calls.clear();
  BuyWarBonds();
  EXPECT_EQ(LastNotice(), "War bonds / You do not have enough money to buy war bonds.");
  EXPECT_EQ(Credits(), 100'000);
  EXPECT_TRUE(Calls().empty());

  const BankScreenView view = GetBankScreenView();
  EXPECT_EQ(view.bonds, "War bonds: $ 1,000,000");
  EXPECT_EQ(view.bondsEffect, "Effect on war efforts: Unknown yet");
  EXPECT_EQ(view.bondsSelling, "Selling possible in: 460 days");
  EXPECT_EQ(view.bondsOffer,
            "\"Be a patriot! Invest $ 500,000 and support your country. -6% to 2% a turn, no guarantees made!\"");

  Player[TPlayerRecord::Credits] = 500'000;  // exactly the stake buys
  BuyWarBonds();
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], 1'500'000);
}

TEST_F(Bank, BondsSellOnlyOnceUnlockedAndPayTheirCurrentValue) {
  // Having no bonds and having locked bonds are refused with different notices, so both are tried
  // before the sale that works.
  SellWarBonds();
  EXPECT_EQ(LastNotice(), "War bonds / You do not have any war bonds to sell!");
  Player[TPlayerRecord::WarBonds] = 25'000;
  Player[TPlayerRecord::WarBondsEffect] = 2;
  // One day left still locks the bonds; the sale opens only at 0.
  Player[TPlayerRecord::WarBondsLockDays] = 1;
  SellWarBonds();
  EXPECT_EQ(LastNotice(), "War bonds / You cannot yet sell your war bonds.");
  EXPECT_TRUE(Calls().empty()) << "a refused sale shows nothing anew";
  {
    // The braces limit the scripted draw to this one daily update, which lowers the bonds' value
    // and takes the lock from 1 to 0.
    ScriptedDraws bad{0};  // a bad day for the bonds as the lock runs out
    DailyWarBonds();
  }
  EXPECT_EQ(Player[TPlayerRecord::WarBondsLockDays], 0);
  // The value is read back instead of written as a number, so the test holds to the rule that the
  // sale pays what the bonds are worth now, not the 25,000 they began with, without fixing the
  // size of the loss.
  const std::int32_t value = Player[TPlayerRecord::WarBonds];
  EXPECT_LT(value, 25'000);
  Screen().calls.clear();
  SellWarBonds();
  EXPECT_EQ(Credits(), 10'000 + value);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"money", "bank screen"}));
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], 0);
  EXPECT_EQ(Player[TPlayerRecord::WarBondsEffect], 0);
  EXPECT_EQ(LastNotice(), "War bonds / You sell your war bonds.");
}

TEST_F(Bank, ScreenTextsWithoutLoanAndWhileALoanIsDelayed) {
  Player[TPlayerRecord::Rank] = 2;
  BankScreenView view = GetBankScreenView();
  EXPECT_EQ(view.credits, "Your credits: $ 10,000");
  EXPECT_EQ(view.loanHeading, "Small loan:");
  EXPECT_FALSE(view.loanRunning);
  EXPECT_EQ(view.smallOffer, "\"We lend you $ 25,000 if you pay us $ 100,000 in 500 turns.\"");
  EXPECT_EQ(view.largeOffer, "\"We lend you $C 100,000 if you pay us $C 500,000 in 500 turns.\"");
  EXPECT_EQ(view.bonds, "War bonds: None");
  EXPECT_EQ(view.bondsEffect, "Effect on war efforts: None");
  EXPECT_EQ(view.bondsSelling, "Selling possible in: -");

  // A debt with no days left, set directly because the day tick would double it and start a new
  // term. The screen must say "Delayed" instead of counting 0 days.
  Loan(80'000, 0, 0);
  view = GetBankScreenView();
  EXPECT_EQ(view.loanHeading, "Your loan:");
  EXPECT_EQ(view.loanButton, "Pay your debt");
  EXPECT_EQ(view.payback, "Payback: Delayed");
  EXPECT_EQ(view.paybackNote, "") << "the note keeps its last text";

  // Effects begin at -1, so the text for an effect sits one place further on: effect 2 reads index
  // 3, "Good". The last entry is for 5, beyond the named effects, which must fall back to "None".
  const char* effects[] = {"Unknown yet", "None", "Low", "Good", "Great", "Decisive", "None"};
  for (int effect = -1; effect <= 5; ++effect) EXPECT_STREQ(WarBondEffectText(effect), effects[effect + 1]);
}

}  // namespace
