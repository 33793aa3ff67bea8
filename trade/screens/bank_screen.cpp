// The bank screen BankScreen.
#include "trade/screens/bank_screen.h"

#include <initializer_list>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "trade/bank.h"
#include "ui/accessibility.h"

std::int32_t BankScreenHover = 0;
BankScreen* bankScreen = nullptr;

namespace {

void SetButtonHint(ui::Image& picture, ui::Label& caption, const char* hint) {
  for (ui::ControlEvents* control : std::initializer_list<ui::ControlEvents*>{&picture, &caption}) {
    control->SetHint(hint);
    control->SetShowHint(hint[0] != '\0');
  }
}

}  // namespace

BankScreen::BankScreen() : ui::Form("BankScreen", 640, 420, {.caption = "Federal bank"}) {
  screen_style::FramedBackground(BackgroundPicture, "BankScreen_01.jpg");
  for (ui::Panel* panel : {&Background, &LoanBox, &BondBox}) screen_style::Well(*panel);
  CurrentLoanPanel.SetColor(ui::Rgb(30, 22, 20));
  CurrentLoanPanel.SetBorderColor(ui::Rgb(170, 120, 70));
  screen_style::Heading(TitleLabel);
  screen_style::Value(CreditsValue);
  CreditsValue.SetAlignment(ui::Alignment::Right);
  for (ui::Label* heading : {&LoanHeading, &LargeLoanHeading, &BondsHeading}) screen_style::SubHeading(*heading);
  for (ui::Label* text : {&SmallLoanTerms, &LargeLoanTerms, &BondsTerms, &PaybackNote}) screen_style::Text(*text);
  for (ui::Label* value : {&OwedValue, &PaybackValue, &BondsValue, &BondsEffectValue, &BondsSellingValue})
    screen_style::Value(*value);
  for (ui::Label* caption : {&SmallLoanLabel, &LargeLoanLabel, &BuyBondsLabel, &SellBondsLabel, &LeaveLabel})
    screen_style::Caption(*caption);
  CurrentLoanPanel.Hide();

  // The hover numbers are the order of the buttons here.
  Buttons.Add(LargeLoanButton, "BankScreen_12.jpg", "BankScreenON_12.jpg", &LargeLoanLabel);
  // Both loan buttons may read "Take this loan": a reader hears which loan
  // each one takes (the hint that tells the pointer).
  for (const auto& loan :
       {std::pair{&SmallLoanButton, &SmallLoanLabel}, std::pair{&LargeLoanButton, &LargeLoanLabel}}) {
    ui::Image* const picture = loan.first;
    ui::Label* const caption = loan.second;
    ui::SetReadingName(*picture, [picture, caption] {
      return caption->Text() + (picture->Hint().empty() ? "" : ", " + picture->Hint());
    });
  }
  Buttons.Add(SmallLoanButton, "BankScreen_06.jpg", "BankScreenON_06.jpg", &SmallLoanLabel);
  Buttons.Add(LeaveButton, "BankScreen_10.jpg", "BankScreenON_10.jpg", &LeaveLabel);
  Buttons.Add(BuyBondsButton, "BankScreen_05.jpg", "BankScreenON_05.jpg", &BuyBondsLabel);
  Buttons.Add(SellBondsButton, "BankScreen_13.jpg", "BankScreenON_13.jpg", &SellBondsLabel);
  // Each button reads the terms beside it and the credits: the running loan
  // covers the small offer, and the large loan's button pays it back then.
  const auto running = [this] { return CurrentLoanPanel.isVisibleTo(this); };
  ui::SetReadingDescription(SmallLoanButton, [this, running] {
    return running() ? ui::ShownTexts({&LoanHeading, &OwedValue, &PaybackValue, &PaybackNote, &CreditsValue})
                     : ui::ShownTexts({&LoanHeading, &SmallLoanTerms, &CreditsValue});
  });
  ui::SetReadingDescription(LargeLoanButton, [this, running] {
    return running() ? ui::ShownTexts({&OwedValue, &PaybackValue, &PaybackNote, &CreditsValue})
                     : ui::ShownTexts({&LargeLoanHeading, &LargeLoanTerms, &CreditsValue});
  });
  for (ui::Image* bonds : {&BuyBondsButton, &SellBondsButton})
    ui::SetReadingDetails(
        *bonds, {&BondsHeading, &BondsTerms, &BondsValue, &BondsEffectValue, &BondsSellingValue, &CreditsValue});
  Buttons.SetClick(kButtonLargeLoan, [this] { LargeLoanClick(); });
  Buttons.SetClick(kButtonSmallLoan, [this] { SmallLoanClick(); });
  Buttons.SetClick(kButtonLeave, [this] { LeaveClick(); });
  Buttons.SetClick(kButtonBuyBonds, [this] { BuyBondsClick(); });
  Buttons.SetClick(kButtonSellBonds, [this] { SellBondsClick(); });
}

void BankScreen::UpdateBankScreen() {
  const BankScreenView view = GetBankScreenView();
  CreditsValue.SetCaption(view.credits);
  LoanHeading.SetCaption(view.loanHeading);
  LargeLoanLabel.SetCaption(view.loanButton);
  // While a loan runs the offers keep their last texts; a game loaded with a
  // loan running shows the offers of its tier rather than none.
  if (!view.loanRunning || LargeLoanTerms.Text().empty()) {
    SmallLoanTerms.SetCaption(view.smallOffer);
    LargeLoanTerms.SetCaption(view.largeOffer);
  }
  if (!view.loanRunning) {
    CurrentLoanPanel.Hide();
  } else {
    CurrentLoanPanel.Show();
    OwedValue.SetCaption(view.owed);
    PaybackValue.SetCaption(view.payback);
    if (!view.paybackNote.empty()) PaybackNote.SetCaption(view.paybackNote);
  }
  // Both loan buttons read "Take this loan"; the hint tells a screen reader
  // (and the pointer) which loan each one takes.
  SetButtonHint(SmallLoanButton, SmallLoanLabel, "Small loan");
  SetButtonHint(LargeLoanButton, LargeLoanLabel, view.loanRunning ? "" : "Large loan");
  BondsValue.SetCaption(view.bonds);
  BondsEffectValue.SetCaption(view.bondsEffect);
  BondsSellingValue.SetCaption(view.bondsSelling);
  BondsTerms.SetCaption(view.bondsOffer);
}

void BankScreen::Open() {
  UpdateBankScreen();
  ShowModal();
}

void BankScreen::SmallLoanClick() {
  PlayButtonSound();
  TakeSmallLoan();
}

void BankScreen::LargeLoanClick() {
  PlayButtonSound();
  TakeLargeLoanOrPayDebt();
}

void BankScreen::BuyBondsClick() {
  PlayButtonSound();
  BuyWarBonds();
}

void BankScreen::SellBondsClick() {
  PlayButtonSound();
  SellWarBonds();
}

void BankScreen::LeaveClick() {
  PlayButtonSound();
  Close();
}

void InstallBankScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.ShowBankScreen = [] {
    if (bankScreen) bankScreen->Open();
  };
  calls.UpdateBankScreen = [] {
    if (bankScreen) bankScreen->UpdateBankScreen();
  };
}
