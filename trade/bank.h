#pragma once
// The federal bank: two loans whose sizes depend on the player's rank, the
// early payback at half the debt, and war bonds bought for a stake and sold
// once their lock time has run out. The day tick counts the loan and the
// bonds' lock down (navigation/day_tick.h); the bank writes only the loan and
// bond fields of Player and the credits.

#include <cstdint>
#include <string>

struct BankLoan {
  std::int32_t lent = 0;  // paid out now
  std::int32_t owed = 0;  // to pay back
  std::int32_t days = 0;  // the term
};

struct BankTier {
  BankLoan small;
  BankLoan large;
  std::int32_t warBondStake = 0;
  std::int32_t lockDays = 0;  // the large loan's term div 4
};

// The row of the tier table for a rank. Rank 0 (and any rank below) takes the
// row of rank 1, ranks above 8 that of rank 8, so a save game's rank never
// reads outside the table.
const BankTier& GetBankTier(std::int32_t rank);

// The early-payback window a loan starts with: its term div 8.
constexpr std::int32_t EarlyPaybackDays(std::int32_t term) { return term / 8; }

// The captions the bank screen shows for the player's state.
struct BankScreenView {
  std::string credits;       // CreditsValue
  std::string loanHeading;   // LoanHeading: "Small loan:" or "Your loan:"
  std::string loanButton;    // LargeLoanLabel: "Take this loan" or "Pay your debt"
  bool loanRunning = false;  // CurrentLoanPanel shown
  std::string smallOffer;    // SmallLoanTerms (kept as it was while a loan runs)
  std::string largeOffer;    // LargeLoanTerms (likewise)
  std::string owed;          // OwedValue
  std::string payback;       // PaybackValue
  std::string paybackNote;   // PaybackNote (empty: keeps its last text)
  std::string bonds;         // BondsValue
  std::string bondsEffect;   // BondsEffectValue
  std::string bondsSelling;  // BondsSellingValue
  std::string bondsOffer;    // BondsTerms
};
BankScreenView GetBankScreenView();

// The text of a WarBondsEffect value: "Unknown yet", "None", "Low", ...
const char* WarBondEffectText(std::int32_t effect);

// The bank's actions. Each plays no sound (the handler does), changes the
// state, refreshes the money display and the bank screen, and tells the
// player in a notice what happened or why nothing did.
void TakeSmallLoan();
// The large-loan button: takes the large loan, or pays the debt while a loan runs.
void TakeLargeLoanOrPayDebt();
void PayDebt();
void BuyWarBonds();
void SellWarBonds();
