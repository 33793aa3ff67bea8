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
  CurrentLoan_Panel.SetColor(ui::Rgb(30, 22, 20));
  CurrentLoan_Panel.SetBorderColor(ui::Rgb(170, 120, 70));
  screen_style::Heading(Label1);
  screen_style::Value(Label7);
  Label7.SetAlignment(ui::Alignment::Right);
  for (ui::Label* heading : {&Label8, &Label3, &Label16}) screen_style::SubHeading(*heading);
  for (ui::Label* text : {&Label5, &Label2, &Label6, &Label21}) screen_style::Text(*text);
  for (ui::Label* value : {&Label17, &Label20, &Label14, &Label15, &Label19}) screen_style::Value(*value);
  for (ui::Label* caption : {&Label12, &Label4, &Label11, &Label10, &Label9}) screen_style::Caption(*caption);
  CurrentLoan_Panel.Hide();

  // The hover numbers are the order of the buttons here.
  Buttons.Add(Interface12, "BankScreen_12.jpg", "BankScreenON_12.jpg", &Label4);
  // Both loan buttons may read "Take this loan": a reader hears which loan
  // each one takes (the hint that tells the pointer).
  for (auto [picture, caption] : {std::pair{&Interface6, &Label12}, std::pair{&Interface12, &Label4}})
    ui::SetReadingName(*picture, [picture, caption] {
      return caption->Text() + (picture->Hint().empty() ? "" : ", " + picture->Hint());
    });
  Buttons.Add(Interface6, "BankScreen_06.jpg", "BankScreenON_06.jpg", &Label12);
  Buttons.Add(Interface10, "BankScreen_10.jpg", "BankScreenON_10.jpg", &Label9);
  Buttons.Add(Interface5, "BankScreen_05.jpg", "BankScreenON_05.jpg", &Label11);
  Buttons.Add(Interface13, "BankScreen_13.jpg", "BankScreenON_13.jpg", &Label10);
  // Each button reads the terms beside it and the credits: the running loan
  // covers the small offer, and the large loan's button pays it back then.
  const auto running = [this] { return CurrentLoan_Panel.isVisibleTo(this); };
  ui::SetReadingDescription(Interface6, [this, running] {
    return running() ? ui::ShownTexts({&Label8, &Label17, &Label20, &Label21, &Label7})
                     : ui::ShownTexts({&Label8, &Label5, &Label7});
  });
  ui::SetReadingDescription(Interface12, [this, running] {
    return running() ? ui::ShownTexts({&Label17, &Label20, &Label21, &Label7})
                     : ui::ShownTexts({&Label3, &Label2, &Label7});
  });
  for (ui::Image* bonds : {&Interface5, &Interface13})
    ui::SetReadingDetails(*bonds, {&Label16, &Label6, &Label14, &Label15, &Label19, &Label7});
  Buttons.SetClick(1, [this] { SpeedButton4Click(); });
  Buttons.SetClick(2, [this] { SpeedButton2Click(); });
  Buttons.SetClick(3, [this] { SpeedButton3Click(); });
  Buttons.SetClick(4, [this] { SpeedButton9Click(); });
  Buttons.SetClick(5, [this] { SpeedButton5Click(); });
}

void BankScreen::UpdateBankScreen() {
  const BankScreenView view = GetBankScreenView();
  Label7.SetCaption(view.credits);
  Label8.SetCaption(view.loanHeading);
  Label4.SetCaption(view.loanButton);
  // While a loan runs the offers keep their last texts; a game loaded with a
  // loan running shows the offers of its tier rather than none.
  if (!view.loanRunning || Label2.Text().empty()) {
    Label5.SetCaption(view.smallOffer);
    Label2.SetCaption(view.largeOffer);
  }
  if (!view.loanRunning) {
    CurrentLoan_Panel.Hide();
  } else {
    CurrentLoan_Panel.Show();
    Label17.SetCaption(view.owed);
    Label20.SetCaption(view.payback);
    if (!view.paybackNote.empty()) Label21.SetCaption(view.paybackNote);
  }
  // Both loan buttons read "Take this loan"; the hint tells a screen reader
  // (and the pointer) which loan each one takes.
  SetButtonHint(Interface6, Label12, "Small loan");
  SetButtonHint(Interface12, Label4, view.loanRunning ? "" : "Large loan");
  Label14.SetCaption(view.bonds);
  Label15.SetCaption(view.bondsEffect);
  Label19.SetCaption(view.bondsSelling);
  Label6.SetCaption(view.bondsOffer);
}

void BankScreen::Open() {
  UpdateBankScreen();
  ShowModal();
}

void BankScreen::SpeedButton2Click() {
  PlayButtonSound();
  TakeSmallLoan();
}

void BankScreen::SpeedButton4Click() {
  PlayButtonSound();
  TakeLargeLoanOrPayDebt();
}

void BankScreen::SpeedButton9Click() {
  PlayButtonSound();
  BuyWarBonds();
}

void BankScreen::SpeedButton5Click() {
  PlayButtonSound();
  SellWarBonds();
}

void BankScreen::SpeedButton3Click() {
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
