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

std::int32_t CompanyScreenHover = 0;
CompanyScreen* companyScreen = nullptr;

namespace {

constexpr ui::Color kDebtRed = ui::Rgb(255, 80, 64);
constexpr ui::Color kBalanceWhite = ui::colors::White;

// Where the info panel of an upgrade opens, by level 2..5.
constexpr int kInfoPanelLeft[] = {0, 0, 288, 400, 453, 453};
constexpr int kInfoPanelTop = 90;

// A text the player typed, or that holds one: shown as it stands.
void Literal(ui::Label& label) { label.SetShowAccelChar(false); }

std::string ButtonPicture(int number, bool highlighted) {
  return "Companyscreen_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + (highlighted ? "b" : "") +
         ".jpg";
}

}  // namespace

CompanyScreen::CompanyScreen() : ui::Form("CompanyScreen", 773, 574, {.caption = "Company"}) {
  Image1.LoadPicture("Companyscreen_01.jpg");
  Image2.LoadPicture("Companyscreen_02.jpg");
  Image3.LoadPicture("Companyscreen_13.jpg");
  Image4.LoadPicture("Companyscreen_14.jpg");
  Image5.LoadPicture("Companyscreen_15.jpg");
  Image6.LoadPicture("Companyscreen_16.jpg");
  for (ui::Image* frame : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6}) frame->SetStretch(true);

  Label1.SetFont(ui::Font{"Arial", 16, 0, true, false, false, ui::Rgb(255, 196, 96)});
  Label1.SetLayout(ui::Layout::Center);
  Label1.SetWordEllipsis(true);
  Literal(Label1);

  Image7.SetStretch(true);
  for (ui::Label* caption : {&Label2, &Label4, &Label7, &Label8, &Label10, &Label12, &Label17, &Label19})
    screen_style::SubHeading(*caption);
  for (ui::Label* value : {&Label3, &Label5, &Label9, &Label11, &Label13, &Label14, &Label20}) {
    screen_style::Value(*value);
    Literal(*value);
  }
  for (ui::Label* heading : {&Label18, &Label25}) screen_style::Heading(*heading);
  screen_style::Text(Label6);
  Literal(Label6);
  for (ui::Label* line : {&Label21, &Label22}) screen_style::Value(*line);

  Edit1.SetMaxLength(255);
  Edit1.SetAccessibleText("Company name:");
  Edit1.SetColors(ui::Rgb(232, 242, 255), ui::Rgb(12, 20, 34));
  Edit1.OnChange = [this] { Edit1Change(); };

  // The tick boxes: the box and its caption flip the order alike.
  for (std::int32_t box = 1; box <= 3; ++box) {
    ui::Label& caption = TickBoxCaption(box);
    screen_style::Text(caption);
    caption.SetWordWrap(false);
    caption.SetFont(ui::Font{"Arial", 8, 0, false, false, false, screen_style::TextFont().color});
    caption.SetLayout(ui::Layout::Center);
    caption.SetCaption(CompanyOrderCaption(box));
    const auto down = [this, box](ui::MouseButton, int, int) { TickBoxClick(box); };
    caption.OnMouseDown = down;
    TickBox(box).OnMouseDown = down;
    TickBox(box).SetStretch(true);
    TickBox(box).LoadPicture("Tickbox.jpg");
    ui::SetTickBox(caption, [box] { return CompanyOrdered(box); });
  }

  // The upgrade plates first, numbered 1..4 as the hover index counts them.
  const std::array<ui::Image*, 4> plates = {&Interface3, &Interface4, &Interface5, &Interface6};
  const std::array<ui::Label*, 4> captions = {&Label30, &Label31, &Label32, &Label33};
  for (std::int32_t level = 2; level <= 5; ++level) {
    ui::Image& plate = *plates[static_cast<std::size_t>(level - 2)];
    ui::Label& caption = *captions[static_cast<std::size_t>(level - 2)];
    screen_style::Caption(caption);
    caption.SetFont(ui::Font{"Arial", 9, 0, true, false, false, ui::colors::White});
    Buttons.Add(plate, ButtonPicture(level + 1, false), ButtonPicture(level + 1, true), &caption);
    // The level's picture lies on its plate and lets the pointer through to it.
    UpgradePicture(level).SetStretch(true);
    UpgradePicture(level).setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto show = [this, level](int, int) { ShowCompanyUpgradeInfo(level); };
    const auto hide = [this] { Panel1.Hide(); };
    for (ui::ControlEvents* part :
         {static_cast<ui::ControlEvents*>(&plate), static_cast<ui::ControlEvents*>(&caption)}) {
      part->OnMouseMove = show;
      part->OnMouseLeave = hide;
      // The press's notice or question opens over the screen: the info does
      // not stay drawn beneath it (no leave comes while it shows).
      part->OnMouseDown = [hide](ui::MouseButton, int, int) { hide(); };
    }
  }
  Buttons.SetClick(1, [this] { Button3Click(); });
  Buttons.SetClick(2, [this] { Button5Click(); });
  Buttons.SetClick(3, [this] { Button7Click(); });
  Buttons.SetClick(4, [this] { Button8Click(); });

  for (ui::Label* caption : {&Label23, &Label24, &Label34, &Label35, &Label15, &Label16})
    screen_style::Caption(*caption);
  Buttons.Add(Interface7, ButtonPicture(7, false), ButtonPicture(7, true), &Label23);
  Buttons.Add(Interface8, ButtonPicture(8, false), ButtonPicture(8, true), &Label24);
  Buttons.Add(Interface9, ButtonPicture(9, false), ButtonPicture(9, true), &Label34);
  Buttons.Add(Interface10, ButtonPicture(10, false), ButtonPicture(10, true), &Label35);
  Buttons.Add(Interface11, ButtonPicture(11, false), ButtonPicture(11, true), &Label15);
  Buttons.Add(Interface12, ButtonPicture(12, false), ButtonPicture(12, true), &Label16);
  Buttons.SetClick(kButtonPayDebts, [this] { Button1Click(); });
  Buttons.SetClick(kButtonWithdraw, [this] { Button2Click(); });
  Buttons.SetClick(kButtonEndBusiness, [this] { Button4Click(); });
  Buttons.SetClick(kButtonClose, [this] { Button6Click(); });
  Buttons.SetClick(kButtonLoad, [this] { Button9Click(); });
  Buttons.SetClick(kButtonUnload, [this] { Button10Click(); });
  for (ui::Image* background : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7})
    Buttons.RestoreOver(*background);

  Panel1.SetColor(ui::Rgb(10, 16, 30));
  Panel1.SetBorderColor(ui::Rgb(90, 120, 160));
  screen_style::Heading(Label36);
  screen_style::Text(Label37);
  screen_style::SubHeading(Label38);
  for (ui::Label* line : {&Label39, &Label40}) screen_style::Value(*line);
  Panel1.Hide();

  OnActivate = [this] { FormActivate(); };
}

ui::Image& CompanyScreen::TickBox(std::int32_t box) { return box == 1 ? Image8 : (box == 2 ? Image9 : Image10); }
ui::Label& CompanyScreen::TickBoxCaption(std::int32_t box) {
  return box == 1 ? Label27 : (box == 2 ? Label28 : Label29);
}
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
  Label1.SetCaption(view.name);
  Edit1.SetText(view.name);
  if (view.picture.empty())
    Image7.ClearPicture();
  else
    Image7.LoadPicture(view.picture);
  Label3.SetCaption(view.site);
  Label5.SetCaption(view.type);
  Label9.SetCaption(view.production);
  Label11.SetCaption(view.requirement);
  Label13.SetCaption(view.productStock);
  Label14.SetCaption(view.supplyStock);
  UpdateTickBoxes();
  Label20.SetCaption(view.weeklyCosts);
  Label21.SetCaption(view.balanceCaption);
  Label22.SetCaption(view.balance);
  for (ui::Label* line : {&Label21, &Label22}) line->SetFontColor(view.debts ? kDebtRed : kBalanceWhite);
  const std::array<ui::Label*, 4> captions = {&Label30, &Label31, &Label32, &Label33};
  for (std::int32_t level = 2; level <= 5; ++level) {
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
  Label6.SetCaption(CompanyPlace(s, l) ? CompanyDescription(s, l) : std::string());
}

void CompanyScreen::UpdateTickBoxes() {
  for (std::int32_t box = 1; box <= 3; ++box)
    TickBox(box).LoadPicture(CompanyOrdered(box) ? "Tickbox_pressed.jpg" : "Tickbox.jpg");
}

void CompanyScreen::ShowCompanyUpgradeInfo(std::int32_t level) {
  if (level < 2 || level > 5) return;
  const CompanyUpgradeInfo info = GetCompanyUpgradeInfo(level);
  Label36.SetCaption(info.heading);
  Label37.SetCaption(info.description);
  Label39.SetCaption(info.supply);
  Label40.SetCaption(info.price);
  Panel1.SetLeft(kInfoPanelLeft[level]);
  Panel1.SetTop(kInfoPanelTop);
  Panel1.Show();
  Panel1.BringToFront();
}

void CompanyScreen::UpgradeClick(std::int32_t level) {
  if (!CompanyUpgradeOffered(level)) return;
  PlayButtonSound();
  UpgradeCompany(level);
}

void CompanyScreen::Button10Click() {
  PlayButtonSound();
  UnloadCompanySupply();
}

void CompanyScreen::Button9Click() {
  PlayButtonSound();
  LoadCompanyProducts();
}

void CompanyScreen::Button1Click() {
  PlayButtonSound();
  PayCompanyDebts();
}

void CompanyScreen::Button2Click() {
  PlayButtonSound();
  WithdrawCompanyBalance();
}

void CompanyScreen::Button4Click() {
  PlayButtonSound();
  if (EndCompanyBusiness()) Close();
}

void CompanyScreen::Button6Click() {
  PlayButtonSound();
  Close();
}

void CompanyScreen::TickBoxClick(std::int32_t box) {
  PlayButtonSound();
  ToggleCompanyOrder(box);
  UpdateTickBoxes();
}

void CompanyScreen::Edit1Change() {
  const std::string typed = Edit1.Text();
  const std::string name = RenameCompany(typed);
  // A character the game's files cannot hold shows as they keep it.
  if (name != typed) {
    Edit1.SetText(name);
    return;
  }
  Label1.SetCaption(name);
  UpdateCompanyDescription();
}

void CompanyScreen::FormActivate() { ReopenTradeWindowIfClosed(); }

void InstallCompanyScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.UpdateCompanyScreen = [] {
    if (companyScreen) companyScreen->UpdateCompanyScreen();
  };
  calls.ShowCompanyScreen = [] {
    if (!companyScreen) return;
    companyScreen->Panel1.Hide();
    companyScreen->UpdateCompanyScreen();
    companyScreen->ShowModal();
  };
}
