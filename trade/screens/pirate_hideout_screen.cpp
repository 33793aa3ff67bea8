// The pirate hideout screen PirateHideoutScreen.
#include "trade/screens/pirate_hideout_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "trade/pirate_outposts.h"
#include "trade/screens/trade_window.h"

// Presents a pirate outpost either as an offer to buy or, once owned, as the player's hideout with
// four paid actions. The constructor wires twelve buttons to click methods, and
// UpdatePirateHideoutScreen fills the controls from one view of the hideout, switching commands by
// ownership. Typing in the codename field renames an owned hideout and refreshes the screen at
// once. Contraband trading uses the separate trade window, which this form toggles. Refresh, show
// and close are offered to other code as screen calls that test the global pointer first.
std::int32_t HideoutScreenHover = 0;
PirateHideoutScreen* pirateHideoutScreen = nullptr;

namespace {

// Numbers below 10 get a leading zero and highlighted pictures a "b": 3 with highlight gives
// Pirate_Hideout_03b.jpg, 12 without gives Pirate_Hideout_12.jpg.
std::string ButtonPicture(int number, bool highlighted) {
  return "Pirate_Hideout_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + (highlighted ? "b" : "") +
         ".jpg";
}

// Used for OfferPrice while the outpost is not the player's; the refresh swaps it with the plain
// text font once it is owned.
const ui::Font kPriceFont{"Arial", 14, 0, true, false, false, ui::Rgb(255, 214, 120)};

// A text the player typed, or that holds one: shown as it stands.
void Literal(ui::Label& label) { label.SetShowAccelChar(false); }

}  // namespace

PirateHideoutScreen::PirateHideoutScreen() : ui::Form("PirateHideoutScreen", 677, 575, {.caption = "Pirate hideout"}) {
  screen_style::FramedBackground(Background, "Pirate_Hideout_01.jpg");
  OutpostPicture.LoadPicture("Pirate_Hideout_04.jpg");
  OfferBackground.LoadPicture("Pirate_Hideout_16.jpg");
  for (ui::Image* picture : {&OutpostPicture, &OfferBackground}) picture->SetStretch(true);

  TitleLabel.SetFont(ui::Font{"Arial", 16, 0, true, false, false, ui::Rgb(255, 196, 96)});
  TitleLabel.SetLayout(ui::Layout::Center);
  TitleLabel.SetWordEllipsis(true);
  // The title shows the codename, in which an ampersand must appear as a character instead of
  // marking a shortcut key.
  Literal(TitleLabel);
  for (ui::Label* caption : {&CodenameLabel, &SiteLabel, &CostsLabel, &DebtsLabel}) screen_style::SubHeading(*caption);
  for (ui::Label* value : {&SiteValue, &CostsValue, &DebtsValue}) {
    screen_style::Value(*value);
    Literal(*value);
  }
  screen_style::Heading(OfferHeading);
  OfferHeading.SetAlignment(ui::Alignment::Center);
  for (ui::Label* line : {&OfferText, &OfferPrice, &OfferSlogan, &OfferTrademark}) {
    screen_style::Text(*line);
    line->SetAlignment(ui::Alignment::Center);
  }
  screen_style::Heading(ActionsHeading);

  CodenameEdit.SetMaxLength(255);
  CodenameEdit.SetAccessibleText("Hideout codename:");
  CodenameEdit.SetColors(ui::Rgb(232, 242, 255), ui::Rgb(12, 20, 34));
  CodenameEdit.OnChange = [this] { CodenameChange(); };

  // Slot 0 stays null so that column numbers 1 to 4 index the arrays directly. Loops over them
  // must start at 1, and the arrays have to be filled before the setup loop below dereferences
  // them.
  ActionPicture = {nullptr, &ActionPicture1, &ActionPicture2, &ActionPicture3, &ActionPicture4};
  ActionButton = {nullptr, &ActionButton1, &ActionButton2, &ActionButton3, &ActionButton4};
  ActionName = {nullptr, &ActionName1, &ActionName2, &ActionName3, &ActionName4};
  ActionPrice = {nullptr, &ActionPrice1, &ActionPrice2, &ActionPrice3, &ActionPrice4};
  ActionCaption = {nullptr, &ActionCaption1, &ActionCaption2, &ActionCaption3, &ActionCaption4};

  // The buttons in the order of the hover index.
  const struct {
    ui::Image* picture;
    ui::Label* caption;
    // This is the number in the picture's file name, not the hover index: Explore is the third
    // button but uses picture 5.
    int number;
  } buttons[] = {{&PayDebtsButton, &PayDebtsLabel, 2}, {&BuyButton, &BuyLabel, 3},
                 {&ExploreButton, &ExploreLabel, 5},   {&HideButton, &HideLabel, 7},
                 {&HireButton, &HireLabel, 8},         {&ContrabandButton, &ContrabandLabel, 9},
                 {&AttackButton, &AttackLabel, 10},    {&LeaveButton, &LeaveLabel, 11}};
  for (const auto& button : buttons) {
    screen_style::Caption(*button.caption);
    Buttons.Add(*button.picture, ButtonPicture(button.number, false), ButtonPicture(button.number, true),
                button.caption);
  }
  // These buttons are added after the eight above, which gives them the hover numbers 9 to 12 that
  // kFirstActionButton counts from. The arrays have five slots, so kHideoutActionCount must not
  // exceed 4.
  for (std::int32_t a = 1; a <= kHideoutActionCount; ++a) {
    const auto i = static_cast<std::size_t>(a);
    ActionName[i]->SetCaption(HideoutActionName(a));
    screen_style::Caption(*ActionName[i]);
    // Small enough for the longest name to stand between the plate's end caps.
    ActionName[i]->SetFont(ui::Font{"Arial", 7, 0, true, false, false, screen_style::CaptionFont().color});
    // The action pictures follow the Leave button's number 11: column 1 uses picture 12 and column
    // 4 uses picture 15.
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
  Buttons.SetClick(kButtonPayDebts, [this] { PayDebtsClick(); });
  Buttons.SetClick(kButtonBuy, [this] { BuyClick(); });
  Buttons.SetClick(kButtonExplore, [this] { ExploreClick(); });
  Buttons.SetClick(kButtonHide, [this] { HideClick(); });
  Buttons.SetClick(kButtonHire, [this] { HireClick(); });
  Buttons.SetClick(kButtonContraband, [this] { ContrabandClick(); });
  Buttons.SetClick(kButtonAttack, [this] { AttackClick(); });
  Buttons.SetClick(kButtonLeave, [this] { LeaveClick(); });
  // The column is captured by value, so each button keeps its own: column 3 is registered as
  // button 9 + 3 - 1 = 11 and calls ActionClick(3).
  for (std::int32_t a = 1; a <= kHideoutActionCount; ++a)
    Buttons.SetClick(kFirstActionButton + a - 1, [this, a] { ActionClick(a); });
  for (ui::Image* background : {&Background, &OutpostPicture, &OfferBackground, &ActionPicture1, &ActionPicture2,
                                &ActionPicture3, &ActionPicture4})
    Buttons.RestoreOver(*background);

  OnActivate = [this] { FormActivate(); };
}

// Everything shown comes from one view fetched at the start, so texts, pictures and enabled
// commands describe the same state of the hideout.
void PirateHideoutScreen::UpdatePirateHideoutScreen() {
  const HideoutScreenView view = GetHideoutScreenView();
  TitleLabel.SetCaption(view.name);
  // The field is rewritten only when its text differs and the player is not in it. CodenameChange
  // calls this refresh while the player types, and replacing the text then would disturb the
  // typing.
  if (CodenameEdit.Text() != view.name && !CodenameEdit.hasFocus()) CodenameEdit.SetText(view.name);
  SiteValue.SetCaption(view.site);
  CostsValue.SetCaption(view.costs);
  DebtsValue.SetCaption(view.debts);
  OfferHeading.SetCaption(view.offerHeading);
  OfferText.SetCaption(view.offerLines[0]);
  OfferPrice.SetCaption(view.offerLines[1]);
  OfferSlogan.SetCaption(view.offerLines[2]);
  OfferTrademark.SetCaption(view.offerLines[3]);
  // The offer's price stands out; the owner's second line is text like the first.
  OfferPrice.SetFont(view.owned ? screen_style::TextFont() : kPriceFont);
  for (std::int32_t a = 1; a <= kHideoutActionCount; ++a) {
    const auto i = static_cast<std::size_t>(a);
    ActionPicture[i]->LoadPicture(view.actionPicture[i]);
    ActionPrice[i]->SetCaption(view.actionPrice[i]);
    ActionName[i]->SetEnabled(view.owned);
  }
  // Ownership splits the commands: paying debts, renaming and the four actions need an owned
  // outpost, while buying needs one that is not owned.
  PayDebtsLabel.SetEnabled(view.owned);
  CodenameEdit.SetEnabled(view.owned);
  BuyLabel.SetEnabled(!view.owned);
}

void PirateHideoutScreen::PayDebtsClick() {
  PlayButtonSound();
  PayHideoutDebts();
}

void PirateHideoutScreen::BuyClick() {
  PlayButtonSound();
  BuyHideout();
}

void PirateHideoutScreen::ExploreClick() {
  PlayButtonSound();
  ExploreHideout();
}

void PirateHideoutScreen::HideClick() {
  PlayButtonSound();
  HideAtHideout();
}

void PirateHideoutScreen::HireClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowCrewHiringScreen);
}

void PirateHideoutScreen::ContrabandClick() {
  PlayButtonSound();
  // Without a trade window the click ends after its sound, and the quantity step is left alone.
  if (!tradeWindow) return;
  // A step of 0 would trade nothing per click, so it becomes 10; a step already chosen is kept.
  if (TradeQuantityStep == 0) TradeQuantityStep = 10;
  // The window counts as open only if both it and its panel are visible. If just one of them is,
  // the other branch shows both. In either case the panel is updated after the visibility has
  // changed.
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

void PirateHideoutScreen::AttackClick() {
  PlayButtonSound();
  // The screen stays open unless the attack call returns true.
  if (AttackPirateOutpost()) Close();
}

void PirateHideoutScreen::LeaveClick() {
  PlayPanelCloseSound();
  // The hideout is left in the game state before the form closes.
  LeaveHideout();
  Close();
}

void PirateHideoutScreen::ActionClick(std::int32_t action) {
  PlayButtonSound();
  OrderHideoutAction(action);
}

void PirateHideoutScreen::CodenameChange() {
  const std::string typed = CodenameEdit.Text();
  std::int32_t s = 0, l = 0;
  // HideoutPlace must succeed before s and l are used as indexes, which the short-circuit
  // guarantees. A change to the field is ignored when there is no hideout here or the player does
  // not own it.
  if (!HideoutPlace(s, l) || Locations[s][l][TLocationRecord::OwnedByPlayer] != 1) return;
  const std::string name = RenameHideout(typed);
  // A character the game's files cannot hold shows as they keep it.
  if (name != typed) {
    CodenameEdit.SetText(name);
    return;
  }
  // Reached when the name was kept exactly as typed; the refresh carries it to the title without
  // rewriting the field that has the focus.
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
    // Refreshing before ShowModal makes the screen open with the data of the present outpost, not
    // those of the last one visited.
    pirateHideoutScreen->UpdatePirateHideoutScreen();
    pirateHideoutScreen->ShowModal();
  };
  calls.ClosePirateHideoutScreen = [] {
    if (pirateHideoutScreen) pirateHideoutScreen->Close();
  };
}
