#pragma once
// The federal bank: two loans by the player's rank, paying a loan back, and
// war bonds bought and sold.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button, a BankScreen::kButton... code.
extern std::int32_t BankScreenHover;

class BankScreen : public ui::Form {
 public:
  BankScreen();

  // The highlighted button in BankScreenHover: 0 none, 1 the large loan or
  // paying the debt, 2 the small loan, 3 leave, 4 buy war bonds, 5 sell them.
  static constexpr int kButtonNone = 0, kButtonLargeLoan = 1, kButtonSmallLoan = 2, kButtonLeave = 3,
                       kButtonBuyBonds = 4, kButtonSellBonds = 5;

  ui::Image BackgroundPicture{this, "BackgroundPicture", 0, 0, 640, 420};
  ui::Panel Background{this, "Background", 0, 0, 640, 420};
  ui::Label TitleLabel{this, "TitleLabel", 20, 12, 300, 26, "Federal bank"};
  ui::Label CreditsValue{this, "CreditsValue", 330, 16, 290, 20};

  // Loans: the small-loan offer, covered by the running loan while one runs.
  ui::Panel LoanBox{this, "LoanBox", 16, 50, 296, 300};
  ui::Label LoanHeading{&LoanBox, "LoanHeading", 12, 10, 272, 20};
  ui::Label SmallLoanTerms{&LoanBox, "SmallLoanTerms", 12, 34, 272, 54};
  ui::Panel CurrentLoanPanel{&LoanBox, "CurrentLoanPanel", 6, 30, 284, 96};
  ui::Label OwedValue{&CurrentLoanPanel, "OwedValue", 6, 4, 272, 18};
  ui::Label PaybackValue{&CurrentLoanPanel, "PaybackValue", 6, 24, 272, 18};
  ui::Label PaybackNote{&CurrentLoanPanel, "PaybackNote", 6, 44, 272, 50};
  ui::Image SmallLoanButton{&LoanBox, "SmallLoanButton", 78, 128, 140, 40};
  ui::Label SmallLoanLabel{&LoanBox, "SmallLoanLabel", 78, 128, 140, 40, "Take this loan"};
  ui::Label LargeLoanHeading{&LoanBox, "LargeLoanHeading", 12, 180, 272, 20, "Large loan:"};
  ui::Label LargeLoanTerms{&LoanBox, "LargeLoanTerms", 12, 204, 272, 40};
  ui::Image LargeLoanButton{&LoanBox, "LargeLoanButton", 78, 250, 140, 40};
  ui::Label LargeLoanLabel{&LoanBox, "LargeLoanLabel", 78, 250, 140, 40};

  // War bonds.
  ui::Panel BondBox{this, "BondBox", 328, 50, 296, 300};
  ui::Label BondsHeading{&BondBox, "BondsHeading", 12, 10, 272, 20, "War bonds:"};
  ui::Label BondsTerms{&BondBox, "BondsTerms", 12, 34, 272, 54};
  ui::Label BondsValue{&BondBox, "BondsValue", 12, 96, 272, 18};
  ui::Label BondsEffectValue{&BondBox, "BondsEffectValue", 12, 116, 272, 18};
  ui::Label BondsSellingValue{&BondBox, "BondsSellingValue", 12, 136, 272, 18};
  ui::Image BuyBondsButton{&BondBox, "BuyBondsButton", 78, 190, 140, 40};
  ui::Label BuyBondsLabel{&BondBox, "BuyBondsLabel", 78, 190, 140, 40, "Buy war bonds"};
  ui::Image SellBondsButton{&BondBox, "SellBondsButton", 78, 250, 140, 40};
  ui::Label SellBondsLabel{&BondBox, "SellBondsLabel", 78, 250, 140, 40, "Sell war bonds"};

  ui::Image LeaveButton{this, "LeaveButton", 250, 366, 140, 40};
  ui::Label LeaveLabel{this, "LeaveLabel", 250, 366, 140, 40, "Leave bank"};

  ui::PictureButtons Buttons{&BankScreenHover};

  // Fills the screen from the player's loan and bonds.
  void UpdateBankScreen();
  // The planet screen's opening: refreshed, then shown modally.
  void Open();

  void SmallLoanClick();
  void LargeLoanClick();  // the large loan, or paying the debt
  void BuyBondsClick();
  void SellBondsClick();
  void LeaveClick();
};

extern BankScreen* bankScreen;

// Installs the bank's entries of the screen calls (opening and refresh).
void InstallBankScreenCalls();
