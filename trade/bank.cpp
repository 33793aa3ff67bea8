/*
 * Carries out the bank's business: it builds the offers and captions, grants and settles loans,
 * and trades war bonds. The terms come from a fixed table row chosen by the player's rank, while
 * the running state lives in Player fields, so a loan keeps its terms when the rank changes. An
 * action checks its conditions first, then changes the fields, refreshes the screens and shows its
 * notice last, so the player reads the notice over figures that are already up to date. The view
 * builder only reads.
 */
#include "trade/bank.h"

#include <algorithm>
#include <array>

#include "state/awards.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/saturate.h"
#include "state/screen_calls.h"

namespace {

// Ranks 1..8; index 0 repeats rank 1.
constexpr BankLoan kLoan5k{5'000, 25'000, 100};
constexpr BankLoan kLoan25k{25'000, 100'000, 500};
constexpr BankLoan kLoan100k{100'000, 500'000, 500};
constexpr BankLoan kLoan500k{500'000, 1'500'000, 1'000};
constexpr BankLoan kLoan1m{1'000'000, 3'000'000, 1'000};
// Lends the same sum as kLoan500k for half the term, but asks for 1,000,000 back instead of
// 1,500,000.
constexpr BankLoan kLoan500kShort{500'000, 1'000'000, 500};
constexpr BankLoan kLoan2500k{2'500'000, 5'000'000, 1'000};

// The bond lock follows from the large loan: 500 days give 125 for ranks 1 and 2, and 1,000 days
// give 250 from rank 3 on.
constexpr BankTier Tier(BankLoan small, BankLoan large, std::int32_t stake) {
  return {small, large, stake, large.days / 4};
}

// The index is the rank itself, so the order of the rows matters.
constexpr std::array<BankTier, 9> kTiers = {
    Tier(kLoan5k, kLoan25k, 25'000),           // rank 0
    Tier(kLoan5k, kLoan25k, 25'000),           // 1
    Tier(kLoan25k, kLoan100k, 100'000),        // 2
    Tier(kLoan100k, kLoan500k, 500'000),       // 3
    Tier(kLoan500k, kLoan1m, 1'000'000),       // 4
    Tier(kLoan500kShort, kLoan1m, 1'000'000),  // 5
    Tier(kLoan500kShort, kLoan2500k, 2'500'000),
    Tier(kLoan500kShort, kLoan2500k, 2'500'000),
    Tier(kLoan500kShort, kLoan2500k, 2'500'000),
};

// A debt below 0 comes only from a damaged save: it counts as no loan, as the
// screen shows it, so paying it never pays the player.
bool LoanRunning() { return Player[TPlayerRecord::LoanOwed] > 0; }

// Looks the rank up afresh at each call, so a promotion shows in the next offer.
const BankTier& PlayerTier() { return GetBankTier(Player[TPlayerRecord::Rank]); }

// `currency` lands directly behind both dollar signs, so "C" reads as "$C " before the amount.
std::string Offer(const BankLoan& loan, const char* currency) {
  return std::string("\"We lend you $") + currency + " " + FormatThousands(loan.lent) + " if you pay us $" + currency +
         " " + FormatThousands(loan.owed) + " in " + CountOf(loan.days, "turn", "turns") + ".\"";
}

void Notice(const char* topic, const std::string& text) {
  CallScreen(Screens().ShowMessage3, std::string(topic), text);
}

void Refresh() {
  UpdateMoneyAndShields();
  CallScreen(Screens().UpdateBankScreen);
}

// The caller must have made sure that no loan runs, because the debt is overwritten, not added to.
// Rank 1's small loan sets 25,000 owed, 100 days and an early window of 100 / 8 = 12, and pays out
// 5,000.
void TakeLoan(const BankLoan& loan) {
  Player[TPlayerRecord::LoanOwed] = loan.owed;
  Player[TPlayerRecord::LoanDaysLeft] = loan.days;
  Player[TPlayerRecord::LoanEarlyDaysLeft] = EarlyPaybackDays(loan.days);
  AddSaturated(Player[TPlayerRecord::Credits], loan.lent);
  Refresh();
  Notice("Loan", "You loan $ " + FormatThousands(loan.lent) + " from the local bank. Remember to pay it back in time!");
}

}  // namespace

const BankTier& GetBankTier(std::int32_t rank) {
  // The clamp runs on the signed value; cast first, a rank of -1 would become a huge index.
  return kTiers[static_cast<std::size_t>(std::clamp(rank, 0, static_cast<std::int32_t>(kTiers.size()) - 1))];
}

const char* WarBondEffectText(std::int32_t effect) {
  switch (effect) {
    // BuyWarBonds sets -1. The 0 left by SellWarBonds falls through to "None", as does any value
    // not listed.
    case -1: return "Unknown yet";
    case 1: return "Low";
    case 2: return "Good";
    case 3: return "Great";
    case 4: return "Decisive";
    default: return "None";
  }
}

BankScreenView GetBankScreenView() {
  const BankTier& tier = PlayerTier();
  BankScreenView view;
  view.credits = "Your credits: $ " + FormatThousands(Player[TPlayerRecord::Credits]);
  const std::int32_t owed = Player[TPlayerRecord::LoanOwed];
  view.loanRunning = owed > 0;
  view.smallOffer = Offer(tier.small, "");
  view.largeOffer = Offer(tier.large, "C");
  if (!view.loanRunning) {
    view.loanHeading = "Small loan:";
    view.loanButton = "Take this loan";
  } else {
    view.loanHeading = "Your loan:";
    view.loanButton = "Pay your debt";
    view.owed = "You owe: $ " + FormatThousands(owed);
    const std::int32_t days = Player[TPlayerRecord::LoanDaysLeft];
    const std::int32_t early = Player[TPlayerRecord::LoanEarlyDaysLeft];
    // Once the term has run out, the note stays empty and only the delay is shown.
    if (days <= 0) {
      view.payback = "Payback: Delayed";
    } else {
      view.payback = "Payback: " + CountOf(days, "day", "days") + ".";
      // The early window is shorter than the term, so the note first offers the half payment and
      // later warns of the doubling. With 25,000 owed it offers 12,500.
      view.paybackNote = early <= 0 ? std::string("If you do not pay back your loan in time the loan is doubled.")
                                    : "Pay back $C " + FormatThousands(owed / 2) + " in " +
                                          CountOf(early, "turn", "turns") + " and the rest of your loan is waived.";
    }
  }
  const std::int32_t bonds = Player[TPlayerRecord::WarBonds];
  // Uses the same test as SellWarBonds, so a holding shown as "None" is also one that cannot be
  // sold.
  if (bonds <= 0) {
    view.bonds = "War bonds: None";
    view.bondsEffect = "Effect on war efforts: None";
    view.bondsSelling = "Selling possible in: -";
  } else {
    view.bonds = "War bonds: $ " + FormatThousands(bonds);
    view.bondsEffect =
        std::string("Effect on war efforts: ") + WarBondEffectText(Player[TPlayerRecord::WarBondsEffect]);
    view.bondsSelling = "Selling possible in: " + CountOf(Player[TPlayerRecord::WarBondsLockDays], "day", "days");
  }
  view.bondsOffer = "\"Be a patriot! Invest $ " + FormatThousands(tier.warBondStake) +
                    " and support your country. -6% to 2% a turn, no guarantees made!\"";
  return view;
}

void TakeSmallLoan() {
  if (LoanRunning()) {
    Notice("Sorry", "You first have to repay your debts before you can get a bigger loan.");
    return;
  }
  TakeLoan(PlayerTier().small);
}

void TakeLargeLoanOrPayDebt() {
  if (LoanRunning())
    PayDebt();
  else
    TakeLoan(PlayerTier().large);
}

void PayDebt() {
  if (!LoanRunning()) return;
  std::int32_t owed = Player[TPlayerRecord::LoanOwed];
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  // Half is charged only if the window is open and the credits cover it. With 25,000 owed and
  // 13,000 credits, 12,500 is paid and 500 remains; with the window closed the same player is
  // refused below. An odd debt rounds down.
  if (Player[TPlayerRecord::LoanEarlyDaysLeft] > 0 && credits >= owed / 2) owed /= 2;
  if (credits < owed) {
    Notice("Loan", "You do not have enough money to repay your debts.");
    return;
  }
  AddSaturated(credits, -static_cast<std::int64_t>(owed));
  // Clearing the debt is enough to end the loan: the day counters are read here only while a debt
  // stands, and TakeLoan sets them anew.
  Player[TPlayerRecord::LoanOwed] = 0;
  Refresh();
  Notice("Loan", "You pay all your debts.");
}

void BuyWarBonds() {
  const BankTier& tier = PlayerTier();
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  if (credits < tier.warBondStake) {
    Notice("War bonds", "You do not have enough money to buy war bonds.");
    return;
  }
  AddSaturated(credits, -static_cast<std::int64_t>(tier.warBondStake));
  AddSaturated(Player[TPlayerRecord::WarBonds], tier.warBondStake);
  // The lock adds up and covers the whole holding: a second purchase at rank 1 with 125 days left
  // makes it 250, for the older bonds too.
  AddSaturated(Player[TPlayerRecord::WarBondsLockDays], tier.lockDays);
  // A new purchase also hides the effect already known for earlier bonds.
  Player[TPlayerRecord::WarBondsEffect] = -1;
  Refresh();
  Notice("War bonds", "Thank you for supporting your nation!");
  // A tenth of the stake becomes experience, 2,500 for 25,000. `tier` points into the constant
  // table, so it stays valid even if the rank changes.
  AddExperience(tier.warBondStake / 10);
  ShowExperienceNotice();
}

void SellWarBonds() {
  const std::int32_t bonds = Player[TPlayerRecord::WarBonds];
  if (bonds <= 0) {
    Notice("War bonds", "You do not have any war bonds to sell!");
    return;
  }
  if (Player[TPlayerRecord::WarBondsLockDays] > 0) {
    Notice("War bonds", "You cannot yet sell your war bonds.");
    return;
  }
  // Pays what the holding is worth now, not what was staked. The sale is all or nothing.
  AddSaturated(Player[TPlayerRecord::Credits], bonds);
  // The lock needs no reset, since the check above let only a run-out one through.
  Player[TPlayerRecord::WarBonds] = 0;
  Player[TPlayerRecord::WarBondsEffect] = 0;
  Refresh();
  Notice("War bonds", "You sell your war bonds.");
}
