// The pirate hideout screen PirateHideoutScreen.
#include "trade/screens/pirate_hideout_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "trade/pirate_outposts.h"
#include "trade/screens/trade_window.h"

std::int32_t HideoutScreenHover = 0;
PirateHideoutScreen* pirateHideoutScreen = nullptr;

namespace {

constexpr int kButtonPayDebts = 1, kButtonBuy = 2, kButtonExplore = 3, kButtonHide = 4, kButtonHire = 5,
              kButtonContraband = 6, kButtonAttack = 7, kButtonLeave = 8, kFirstActionButton = 9;

std::string ButtonPicture(int number, bool highlighted) {
  return "Pirate_Hideout_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + (highlighted ? "b" : "") +
         ".jpg";
}

const ui::Font kPriceFont{"Arial", 14, 0, true, false, false, ui::Rgb(255, 214, 120)};

// A text the player typed, or that holds one: shown as it stands.
void Literal(ui::Label& label) { label.SetShowAccelChar(false); }

}  // namespace

PirateHideoutScreen::PirateHideoutScreen() : ui::Form("PirateHideoutScreen", 677, 575, {.caption = "Pirate hideout"}) {
  screen_style::FramedBackground(Image1, "Pirate_Hideout_01.jpg");
  Image3.LoadPicture("Pirate_Hideout_04.jpg");
  Image4.LoadPicture("Pirate_Hideout_16.jpg");
  for (ui::Image* picture : {&Image3, &Image4}) picture->SetStretch(true);

  Label1.SetFont(ui::Font{"Arial", 16, 0, true, false, false, ui::Rgb(255, 196, 96)});
  Label1.SetLayout(ui::Layout::Center);
  Label1.SetWordEllipsis(true);
  Literal(Label1);
  for (ui::Label* caption : {&Label2, &Label3, &Label5, &Label7}) screen_style::SubHeading(*caption);
  for (ui::Label* value : {&Label4, &Label6, &Label8}) {
    screen_style::Value(*value);
    Literal(*value);
  }
  screen_style::Heading(Label9);
  Label9.SetAlignment(ui::Alignment::Center);
  for (ui::Label* line : {&Label10, &Label11, &Label12, &Label13}) {
    screen_style::Text(*line);
    line->SetAlignment(ui::Alignment::Center);
  }
  screen_style::Heading(Label22);

  Edit1.SetMaxLength(255);
  Edit1.SetAccessibleText("Hideout codename:");
  Edit1.SetColors(ui::Rgb(232, 242, 255), ui::Rgb(12, 20, 34));
  Edit1.OnChange = [this] { Edit1Change(); };

  ActionPicture = {nullptr, &ActionPicture1, &ActionPicture2, &ActionPicture3, &ActionPicture4};
  ActionButton = {nullptr, &Interface9, &Interface10, &Interface11, &Interface12};
  ActionName = {nullptr, &Label23, &Label24, &Label25, &Label26};
  ActionPrice = {nullptr, &Label27, &Label28, &Label29, &Label30};
  ActionCaption = {nullptr, &Label31, &Label32, &Label33, &Label34};

  // The buttons in the order of the hover index.
  const struct {
    ui::Image* picture;
    ui::Label* caption;
    int number;
  } buttons[] = {{&Interface1, &Label14, 2},  {&Interface2, &Label15, 3}, {&Interface3, &Label16, 5},
                 {&Interface4, &Label17, 7},  {&Interface5, &Label18, 8}, {&Interface6, &Label19, 9},
                 {&Interface7, &Label20, 10}, {&Interface8, &Label21, 11}};
  for (const auto& button : buttons) {
    screen_style::Caption(*button.caption);
    Buttons.Add(*button.picture, ButtonPicture(button.number, false), ButtonPicture(button.number, true),
                button.caption);
  }
  for (std::int32_t a = 1; a <= kHideoutActionCount; ++a) {
    const auto i = static_cast<std::size_t>(a);
    ActionName[i]->SetCaption(HideoutActionName(a));
    screen_style::Caption(*ActionName[i]);
    // Small enough for the longest name to stand between the plate's end caps.
    ActionName[i]->SetFont(ui::Font{"Arial", 7, 0, true, false, false, screen_style::CaptionFont().color});
    Buttons.Add(*ActionButton[i], ButtonPicture(11 + a, false), ButtonPicture(11 + a, true), ActionName[i]);
    ActionPicture[i]->SetStretch(true);
    screen_style::Value(*ActionPrice[i]);
    ActionPrice[i]->SetAlignment(ui::Alignment::Center);
    screen_style::Text(*ActionCaption[i]);
    ActionCaption[i]->SetAlignment(ui::Alignment::Center);
    ActionCaption[i]->SetFont(ui::Font{"Arial", 8, 0, false, false, false, screen_style::TextFont().color});
    ActionCaption[i]->SetCaption(HideoutActionCaption(a));
    Literal(*ActionCaption[i]);
  }
  Buttons.SetClick(kButtonPayDebts, [this] { Button11Click(); });
  Buttons.SetClick(kButtonBuy, [this] { Button12Click(); });
  Buttons.SetClick(kButtonExplore, [this] { Button1Click(); });
  Buttons.SetClick(kButtonHide, [this] { Button3Click(); });
  Buttons.SetClick(kButtonHire, [this] { Button4Click(); });
  Buttons.SetClick(kButtonContraband, [this] { Button5Click(); });
  Buttons.SetClick(kButtonAttack, [this] { Button9Click(); });
  Buttons.SetClick(kButtonLeave, [this] { Button2Click(); });
  Buttons.SetClick(kFirstActionButton, [this] { Button6Click(); });
  Buttons.SetClick(kFirstActionButton + 1, [this] { Button7Click(); });
  Buttons.SetClick(kFirstActionButton + 2, [this] { Button8Click(); });
  Buttons.SetClick(kFirstActionButton + 3, [this] { Button10Click(); });
  for (ui::Image* background :
       {&Image1, &Image3, &Image4, &ActionPicture1, &ActionPicture2, &ActionPicture3, &ActionPicture4})
    Buttons.RestoreOver(*background);

  OnActivate = [this] { FormActivate(); };
}

void PirateHideoutScreen::UpdatePirateHideoutScreen() {
  const HideoutScreenView view = GetHideoutScreenView();
  Label1.SetCaption(view.name);
  if (Edit1.Text() != view.name && !Edit1.hasFocus()) Edit1.SetText(view.name);
  Label4.SetCaption(view.site);
  Label6.SetCaption(view.costs);
  Label8.SetCaption(view.debts);
  Label9.SetCaption(view.offerHeading);
  Label10.SetCaption(view.offerLines[0]);
  Label11.SetCaption(view.offerLines[1]);
  Label12.SetCaption(view.offerLines[2]);
  Label13.SetCaption(view.offerLines[3]);
  // The offer's price stands out; the owner's second line is text like the first.
  Label11.SetFont(view.owned ? screen_style::TextFont() : kPriceFont);
  for (std::int32_t a = 1; a <= kHideoutActionCount; ++a) {
    const auto i = static_cast<std::size_t>(a);
    ActionPicture[i]->LoadPicture(view.actionPicture[i]);
    ActionPrice[i]->SetCaption(view.actionPrice[i]);
    ActionName[i]->SetEnabled(view.owned);
  }
  Label14.SetEnabled(view.owned);
  Edit1.SetEnabled(view.owned);
  Label15.SetEnabled(!view.owned);
}

void PirateHideoutScreen::Button11Click() {
  PlayButtonSound();
  PayHideoutDebts();
}

void PirateHideoutScreen::Button12Click() {
  PlayButtonSound();
  BuyHideout();
}

void PirateHideoutScreen::Button1Click() {
  PlayButtonSound();
  ExploreHideout();
}

void PirateHideoutScreen::Button3Click() {
  PlayButtonSound();
  HideAtHideout();
}

void PirateHideoutScreen::Button4Click() {
  PlayButtonSound();
  CallScreen(Screens().ShowCrewHiringScreen);
}

void PirateHideoutScreen::Button5Click() {
  PlayButtonSound();
  if (!tradeWindow) return;
  if (TradeQuantityStep == 0) TradeQuantityStep = 10;
  if (tradeWindow->TradePanel.Visible() && tradeWindow->Visible()) {
    tradeWindow->TradePanel.Hide();
    tradeWindow->Hide();
    tradeWindow->UpdateTradePanel();
    PlayPanelCloseSound();
  } else {
    tradeWindow->TradePanel.Show();
    tradeWindow->Show();
    tradeWindow->UpdateTradePanel();
    PlayPanelOpenSound();
  }
}

void PirateHideoutScreen::Button9Click() {
  PlayButtonSound();
  if (AttackPirateOutpost()) Close();
}

void PirateHideoutScreen::Button2Click() {
  PlayPanelCloseSound();
  LeaveHideout();
  Close();
}

void PirateHideoutScreen::ActionClick(std::int32_t action) {
  PlayButtonSound();
  OrderHideoutAction(action);
}

void PirateHideoutScreen::Edit1Change() {
  const std::string typed = Edit1.Text();
  std::int32_t s = 0, l = 0;
  if (!HideoutPlace(s, l) || Locations[s][l][TLocationRecord::OwnedByPlayer] != 1) return;
  const std::string name = RenameHideout(typed);
  // A character the game's files cannot hold shows as they keep it.
  if (name != typed) {
    Edit1.SetText(name);
    return;
  }
  UpdatePirateHideoutScreen();
}

void PirateHideoutScreen::FormActivate() { ReopenTradeWindowIfClosed(); }

void InstallPirateHideoutScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.UpdatePirateHideoutScreen = [] {
    if (pirateHideoutScreen) pirateHideoutScreen->UpdatePirateHideoutScreen();
  };
  calls.ShowPirateHideoutScreen = [] {
    if (!pirateHideoutScreen) return;
    pirateHideoutScreen->UpdatePirateHideoutScreen();
    pirateHideoutScreen->ShowModal();
  };
  calls.ClosePirateHideoutScreen = [] {
    if (pirateHideoutScreen) pirateHideoutScreen->Close();
  };
}
