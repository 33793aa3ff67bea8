// The company screen CompanyScreen.
#include "trade/screens/company_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "trade/companies.h"
#include "trade/company_view.h"
#include "trade/screens/trade_window.h"
#include "ui/accessibility.h"

// Shows the player's company and passes clicks, order ticks and name edits on to the company
// rules. Data flows one way: UpdateCompanyScreen takes one view from GetCompanyScreenView and
// copies it into the labels and pictures, while the handlers call the rules and keep no company
// state here. Most handlers do not redraw; a full refresh comes in through the UpdateCompanyScreen
// entry of the screen calls. The tick boxes and the name are the exceptions and update their own
// controls at once. The companyScreen pointer must be set before the installed calls have any
// effect.
std::int32_t CompanyScreenHover = 0;
CompanyScreen* companyScreen = nullptr;

namespace {

constexpr ui::Color kDebtRed = ui::Rgb(255, 80, 64);
constexpr ui::Color kBalanceWhite = ui::colors::White;

// Where the info panel of an upgrade opens, by level 2..5.
constexpr int kInfoPanelLeft[] = {0, 0, 288, 400, 453, 453};
// The panel is 178 high, so it ends at 268, well above the plates that start at 412. It therefore
// never opens under the pointer that called it up.
constexpr int kInfoPanelTop = 90;

// A text the player typed, or that holds one: shown as it stands.
void Literal(ui::Label& label) { label.SetShowAccelChar(false); }

// Pads the number to two digits and marks the highlighted variant with a b: 3 and false give
// Companyscreen_03.jpg, 12 and true give Companyscreen_12b.jpg.
std::string ButtonPicture(int number, bool highlighted) {
  return "Companyscreen_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + (highlighted ? "b" : "") +
         ".jpg";
}

}  // namespace

CompanyScreen::CompanyScreen() : ui::Form("CompanyScreen", 773, 574, {.caption = "Company"}) {
  HeaderBackground.LoadPicture("Companyscreen_01.jpg");
  CompanyBackground.LoadPicture("Companyscreen_02.jpg");
  ProductionBackground.LoadPicture("Companyscreen_13.jpg");
  FinancesBackground.LoadPicture("Companyscreen_14.jpg");
  UpgradesBackground.LoadPicture("Companyscreen_15.jpg");
  FootBackground.LoadPicture("Companyscreen_16.jpg");
  for (ui::Image* frame : {&HeaderBackground, &CompanyBackground, &ProductionBackground, &FinancesBackground,
                           &UpgradesBackground, &FootBackground})
    frame->SetStretch(true);

  TitleLabel.SetFont(ui::Font{"Arial", 16, 0, true, false, false, ui::Rgb(255, 196, 96)});
  TitleLabel.SetLayout(ui::Layout::Center);
  TitleLabel.SetWordEllipsis(true);
  Literal(TitleLabel);

  CompanyPicture.SetStretch(true);
  for (ui::Label* caption : {&SiteLabel, &TypeLabel, &NameLabel, &ProductionLabel, &RequiresLabel, &StockLabel,
                             &OrdersLabel, &WeeklyCostsLabel})
    screen_style::SubHeading(*caption);
  for (ui::Label* value : {&SiteValue, &TypeValue, &ProductionValue, &RequiresValue, &ProductStockValue,
                           &SupplyStockValue, &WeeklyCostsValue}) {
    screen_style::Value(*value);
    Literal(*value);
  }
  for (ui::Label* heading : {&FinancialHeading, &UpgradesHeading}) screen_style::Heading(*heading);
  screen_style::Text(DescriptionText);
  Literal(DescriptionText);
  for (ui::Label* line : {&BalanceLabel, &BalanceValue}) screen_style::Value(*line);

  NameEdit.SetMaxLength(255);
  NameEdit.SetAccessibleText("Company name:");
  NameEdit.SetColors(ui::Rgb(232, 242, 255), ui::Rgb(12, 20, 34));
  NameEdit.OnChange = [this] { NameChange(); };

  // The tick boxes: the box and its caption flip the order alike.
  for (std::int32_t box = 1; box <= 3; ++box) {
    ui::Label& caption = TickBoxCaption(box);
    screen_style::Text(caption);
    caption.SetWordWrap(false);
    // Set after the Text style so that the smaller size wins; only the colour is taken over from
    // that style.
    caption.SetFont(ui::Font{"Arial", 8, 0, false, false, false, screen_style::TextFont().color});
    caption.SetLayout(ui::Layout::Center);
    caption.SetCaption(CompanyOrderCaption(box));
    // The box number is captured by value, so each handler keeps its own after the loop has moved
    // on.
    const auto down = [this, box](ui::MouseButton, int, int) { TickBoxClick(box); };
    caption.OnMouseDown = down;
    TickBox(box).OnMouseDown = down;
    TickBox(box).SetStretch(true);
    TickBox(box).LoadPicture("Tickbox.jpg");
    // Asks the rules for the order each time it is called, so the reported state cannot lag behind
    // a toggle.
    ui::SetTickBox(caption, [box] { return CompanyOrdered(box); });
  }

  // The upgrade plates first, numbered 1..4 as the hover index counts them.
  const std::array<ui::Image*, 4> plates = {&UpgradeButton2, &UpgradeButton3, &UpgradeButton4, &UpgradeButton5};
  const std::array<ui::Label*, 4> captions = {&UpgradeLabel2, &UpgradeLabel3, &UpgradeLabel4, &UpgradeLabel5};
  for (std::int32_t level = 2; level <= 5; ++level) {
    ui::Image& plate = *plates[static_cast<std::size_t>(level - 2)];
    ui::Label& caption = *captions[static_cast<std::size_t>(level - 2)];
    screen_style::Caption(caption);
    caption.SetFont(ui::Font{"Arial", 9, 0, true, false, false, ui::colors::White});
    // Picture numbers run one ahead of the level: level 2 uses 03 and level 5 uses 06, which
    // leaves 07 onwards for the buttons added after this loop.
    Buttons.Add(plate, ButtonPicture(level + 1, false), ButtonPicture(level + 1, true), &caption);
    // The level's picture lies on its plate and lets the pointer through to it.
    UpgradePicture(level).SetStretch(true);
    UpgradePicture(level).setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto show = [this, level](int, int) { ShowCompanyUpgradeInfo(level); };
    const auto hide = [this] { InfoPanel.Hide(); };
    // The caption lies over the lower part of its plate, so both need the same handlers; otherwise
    // the info would vanish as the pointer moved down onto the text.
    for (ui::ControlEvents* part :
         {static_cast<ui::ControlEvents*>(&plate), static_cast<ui::ControlEvents*>(&caption)}) {
      part->OnMouseMove = show;
      part->OnMouseLeave = hide;
      // The press's notice or question opens over the screen: the info does
      // not stay drawn beneath it (no leave comes while it shows).
      part->OnMouseDown = [hide](ui::MouseButton, int, int) { hide(); };
    }
  }
  Buttons.SetClick(kButtonUpgrade2, [this] { UpgradeClick(2); });
  Buttons.SetClick(kButtonUpgrade3, [this] { UpgradeClick(3); });
  Buttons.SetClick(kButtonUpgrade4, [this] { UpgradeClick(4); });
  Buttons.SetClick(kButtonUpgrade5, [this] { UpgradeClick(5); });

  for (ui::Label* caption : {&PayDebtsLabel, &WithdrawLabel, &EndBusinessLabel, &CloseLabel, &LoadLabel, &UnloadLabel})
    screen_style::Caption(*caption);
  // These continue the count after the four plates, so PayDebtsButton is the fifth button and
  // matches kButtonPayDebts. A new button must go in at the place its code gives it.
  Buttons.Add(PayDebtsButton, ButtonPicture(7, false), ButtonPicture(7, true), &PayDebtsLabel);
  Buttons.Add(WithdrawButton, ButtonPicture(8, false), ButtonPicture(8, true), &WithdrawLabel);
  Buttons.Add(EndBusinessButton, ButtonPicture(9, false), ButtonPicture(9, true), &EndBusinessLabel);
  Buttons.Add(CloseButton, ButtonPicture(10, false), ButtonPicture(10, true), &CloseLabel);
  Buttons.Add(LoadButton, ButtonPicture(11, false), ButtonPicture(11, true), &LoadLabel);
  Buttons.Add(UnloadButton, ButtonPicture(12, false), ButtonPicture(12, true), &UnloadLabel);
  Buttons.SetClick(kButtonPayDebts, [this] { PayDebtsClick(); });
  Buttons.SetClick(kButtonWithdraw, [this] { WithdrawClick(); });
  Buttons.SetClick(kButtonEndBusiness, [this] { EndBusinessClick(); });
  Buttons.SetClick(kButtonClose, [this] { CloseClick(); });
  Buttons.SetClick(kButtonLoad, [this] { LoadClick(); });
  Buttons.SetClick(kButtonUnload, [this] { UnloadClick(); });
  for (ui::Image* background : {&HeaderBackground, &CompanyBackground, &ProductionBackground, &FinancesBackground,
                                &UpgradesBackground, &FootBackground, &CompanyPicture})
    Buttons.RestoreOver(*background);

  InfoPanel.SetColor(ui::Rgb(10, 16, 30));
  InfoPanel.SetBorderColor(ui::Rgb(90, 120, 160));
  screen_style::Heading(InfoHeading);
  screen_style::Text(InfoText);
  screen_style::SubHeading(InfoRequirementsLabel);
  for (ui::Label* line : {&InfoSupplyValue, &InfoPriceValue}) screen_style::Value(*line);
  InfoPanel.Hide();

  OnActivate = [this] { FormActivate(); };
}

// Any number other than 1 or 2 yields the auto-sell box, so callers must keep to 1..3;
// TickBoxCaption follows the same rule.
ui::Image& CompanyScreen::TickBox(std::int32_t box) {
  return box == 1 ? LocalPurchaseTickBox : (box == 2 ? GalaxyPurchaseTickBox : AutoSellTickBox);
}
ui::Label& CompanyScreen::TickBoxCaption(std::int32_t box) {
  return box == 1 ? LocalPurchaseLabel : (box == 2 ? GalaxyPurchaseLabel : AutoSellLabel);
}
// Levels outside 2..4 all fall to the picture of level 5, with no range check.
ui::Image& CompanyScreen::UpgradePicture(std::int32_t level) {
  switch (level) {
    case 2: return UpgradePicture2;
    case 3: return UpgradePicture3;
    case 4: return UpgradePicture4;
    default: return UpgradePicture5;
  }
}

void CompanyScreen::UpdateCompanyScreen() {
  const CompanyScreenView view = GetCompanyScreenView();
  TitleLabel.SetCaption(view.name);
  NameEdit.SetText(view.name);
  // Without the clearing, a company that has no picture would keep showing the one loaded before
  // it.
  if (view.picture.empty())
    CompanyPicture.ClearPicture();
  else
    CompanyPicture.LoadPicture(view.picture);
  SiteValue.SetCaption(view.site);
  TypeValue.SetCaption(view.type);
  ProductionValue.SetCaption(view.production);
  RequiresValue.SetCaption(view.requirement);
  ProductStockValue.SetCaption(view.productStock);
  SupplyStockValue.SetCaption(view.supplyStock);
  UpdateTickBoxes();
  WeeklyCostsValue.SetCaption(view.weeklyCosts);
  BalanceLabel.SetCaption(view.balanceCaption);
  BalanceValue.SetCaption(view.balance);
  // The colour is set in both cases, so the red goes away once the debts are paid.
  for (ui::Label* line : {&BalanceLabel, &BalanceValue}) line->SetFontColor(view.debts ? kDebtRed : kBalanceWhite);
  const std::array<ui::Label*, 4> captions = {&UpgradeLabel2, &UpgradeLabel3, &UpgradeLabel4, &UpgradeLabel5};
  for (std::int32_t level = 2; level <= 5; ++level) {
    // The view's arrays are indexed by the level itself, the captions from zero: level 4 reads
    // upgradePicture[4] and writes captions[2].
    const auto i = static_cast<std::size_t>(level);
    if (view.upgradePicture[i].empty())
      UpgradePicture(level).ClearPicture();
    else
      UpgradePicture(level).LoadPicture(view.upgradePicture[i]);
    captions[i - 2]->SetCaption(CompanyUpgradeCaption(level) + "\n" + view.upgradePrice[i]);
  }
  UpdateCompanyDescription();
}

void CompanyScreen::UpdateCompanyDescription() {
  std::int32_t s = 0, l = 0;
  // When CompanyPlace finds nothing, the empty string removes the text of an earlier company.
  DescriptionText.SetCaption(CompanyPlace(s, l) ? CompanyDescription(s, l) : std::string());
}

// Redraws all three boxes from the rules' answer instead of flipping a picture, so an order that
// did not change keeps its true look.
void CompanyScreen::UpdateTickBoxes() {
  for (std::int32_t box = 1; box <= 3; ++box)
    TickBox(box).LoadPicture(CompanyOrdered(box) ? "Tickbox_pressed.jpg" : "Tickbox.jpg");
}

void CompanyScreen::ShowCompanyUpgradeInfo(std::int32_t level) {
  // Keeps the index into kInfoPanelLeft in range. Level 5 reads 453, where the 300 wide panel ends
  // at 753, still inside the 773 wide form.
  if (level < 2 || level > 5) return;
  const CompanyUpgradeInfo info = GetCompanyUpgradeInfo(level);
  InfoHeading.SetCaption(info.heading);
  InfoText.SetCaption(info.description);
  InfoSupplyValue.SetCaption(info.supply);
  InfoPriceValue.SetCaption(info.price);
  InfoPanel.SetLeft(kInfoPanelLeft[level]);
  InfoPanel.SetTop(kInfoPanelTop);
  InfoPanel.Show();
  // The panel overlaps the name, production and stock controls, so it has to be raised above them.
  InfoPanel.BringToFront();
}

// An upgrade that is not offered is ignored without even the button sound.
void CompanyScreen::UpgradeClick(std::int32_t level) {
  if (!CompanyUpgradeOffered(level)) return;
  PlayButtonSound();
  UpgradeCompany(level);
}

void CompanyScreen::UnloadClick() {
  PlayButtonSound();
  UnloadCompanySupply();
}

void CompanyScreen::LoadClick() {
  PlayButtonSound();
  LoadCompanyProducts();
}

void CompanyScreen::PayDebtsClick() {
  PlayButtonSound();
  PayCompanyDebts();
}

void CompanyScreen::WithdrawClick() {
  PlayButtonSound();
  WithdrawCompanyBalance();
}

void CompanyScreen::EndBusinessClick() {
  PlayButtonSound();
  // The screen stays open when EndCompanyBusiness returns false.
  if (EndCompanyBusiness()) Close();
}

void CompanyScreen::CloseClick() {
  PlayButtonSound();
  Close();
}

void CompanyScreen::TickBoxClick(std::int32_t box) {
  PlayButtonSound();
  // The toggle must come first, since UpdateTickBoxes reads the order back from the rules.
  ToggleCompanyOrder(box);
  UpdateTickBoxes();
}

// RenameCompany returns the name as it was kept. If that differs from the typed text, this pass
// only writes it back into the edit; the title and the description are refreshed in a pass where
// the two agree.
void CompanyScreen::NameChange() {
  const std::string typed = NameEdit.Text();
  const std::string name = RenameCompany(typed);
  // A character the game's files cannot hold shows as they keep it.
  if (name != typed) {
    NameEdit.SetText(name);
    return;
  }
  TitleLabel.SetCaption(name);
  UpdateCompanyDescription();
}

void CompanyScreen::FormActivate() { ReopenTradeWindowIfClosed(); }

void InstallCompanyScreenCalls() {
  ScreenCalls& calls = Screens();
  // The pointer is read when the call is made, so the entries may be installed before the screen
  // exists.
  calls.UpdateCompanyScreen = [] {
    if (companyScreen) companyScreen->UpdateCompanyScreen();
  };
  calls.ShowCompanyScreen = [] {
    if (!companyScreen) return;
    // Hidden first because a panel left open at the last closing would otherwise still be there.
    // The refresh then runs before ShowModal, so the screen opens on the current company's figures
    // and not on the previous ones.
    companyScreen->InfoPanel.Hide();
    companyScreen->UpdateCompanyScreen();
    companyScreen->ShowModal();
  };
}
