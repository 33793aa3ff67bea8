#pragma once
// The federal bank: two loans by the player's rank, paying a loan back, and
// war bonds bought and sold.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 0 none, 1 large loan or pay debt, 2 small loan, 3 leave, 4 buy war bonds, 5 sell war bonds.
extern std::int32_t BankScreenHover;

class BankScreen : public ui::Form {
 public:
  BankScreen();

  ui::Image BackgroundPicture{this, "BackgroundPicture", 0, 0, 640, 420};
  ui::Panel Background{this, "Background", 0, 0, 640, 420};
  ui::Label Label1{this, "Label1", 20, 12, 300, 26, "Federal bank"};
  ui::Label Label7{this, "Label7", 330, 16, 290, 20};

  // Loans: the small-loan offer, covered by the running loan while one runs.
  ui::Panel LoanBox{this, "LoanBox", 16, 50, 296, 300};
  ui::Label Label8{&LoanBox, "Label8", 12, 10, 272, 20};
  ui::Label Label5{&LoanBox, "Label5", 12, 34, 272, 54};
  ui::Panel CurrentLoan_Panel{&LoanBox, "CurrentLoan_Panel", 6, 30, 284, 96};
  ui::Label Label17{&CurrentLoan_Panel, "Label17", 6, 4, 272, 18};
  ui::Label Label20{&CurrentLoan_Panel, "Label20", 6, 24, 272, 18};
  ui::Label Label21{&CurrentLoan_Panel, "Label21", 6, 44, 272, 50};
  ui::Image Interface6{&LoanBox, "Interface6", 78, 128, 140, 40};
  ui::Label Label12{&LoanBox, "Label12", 78, 128, 140, 40, "Take this loan"};
  ui::Label Label3{&LoanBox, "Label3", 12, 180, 272, 20, "Large loan:"};
  ui::Label Label2{&LoanBox, "Label2", 12, 204, 272, 40};
  ui::Image Interface12{&LoanBox, "Interface12", 78, 250, 140, 40};
  ui::Label Label4{&LoanBox, "Label4", 78, 250, 140, 40};

  // War bonds.
  ui::Panel BondBox{this, "BondBox", 328, 50, 296, 300};
  ui::Label Label16{&BondBox, "Label16", 12, 10, 272, 20, "War bonds:"};
  ui::Label Label6{&BondBox, "Label6", 12, 34, 272, 54};
  ui::Label Label14{&BondBox, "Label14", 12, 96, 272, 18};
  ui::Label Label15{&BondBox, "Label15", 12, 116, 272, 18};
  ui::Label Label19{&BondBox, "Label19", 12, 136, 272, 18};
  ui::Image Interface5{&BondBox, "Interface5", 78, 190, 140, 40};
  ui::Label Label11{&BondBox, "Label11", 78, 190, 140, 40, "Buy war bonds"};
  ui::Image Interface13{&BondBox, "Interface13", 78, 250, 140, 40};
  ui::Label Label10{&BondBox, "Label10", 78, 250, 140, 40, "Sell war bonds"};

  ui::Image Interface10{this, "Interface10", 250, 366, 140, 40};
  ui::Label Label9{this, "Label9", 250, 366, 140, 40, "Leave bank"};

  ui::PictureButtons Buttons{&BankScreenHover};

  // Fills the screen from the player's loan and bonds.
  void UpdateBankScreen();
  // The planet screen's opening: refreshed, then shown modally.
  void Open();

  void SpeedButton2Click();  // the small loan
  void SpeedButton4Click();  // the large loan, or paying the debt
  void SpeedButton9Click();  // buy war bonds
  void SpeedButton5Click();  // sell war bonds
  void SpeedButton3Click();  // leave
};

extern BankScreen* bankScreen;

// Installs the bank's entries of the screen calls (opening and refresh).
void InstallBankScreenCalls();
