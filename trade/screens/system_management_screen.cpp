// The system management screen SystemManagementScreen.
#include "trade/screens/system_management_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "trade/own_system_view.h"
#include "trade/own_systems.h"

std::int32_t SystemScreenHover = 0;
SystemManagementScreen* systemManagementScreen = nullptr;

namespace {

constexpr ui::Color kDebtRed = ui::Rgb(255, 80, 64);
constexpr ui::Color kBalanceWhite = ui::colors::White;

std::string ButtonPicture(int number, bool highlighted) {
  return "System_management_" + std::string(number < 10 ? "0" : "") + std::to_string(number) +
         (highlighted ? "b" : "") + ".jpg";
}

}  // namespace

SystemManagementScreen::SystemManagementScreen()
    : ui::Form("SystemManagementScreen", 643, 580, {.caption = "Manage space system"}) {
  Image1.LoadPicture("System_management_01.jpg");
  Image2.LoadPicture("System_management_02.jpg");
  Image3.LoadPicture("System_management_12.jpg");
  Image4.LoadPicture("System_management_08.jpg");
  for (ui::Image* frame : {&Image1, &Image2, &Image3, &Image4}) frame->SetStretch(true);
  Label1.SetFont(ui::Font{"Arial", 16, 0, true, false, false, ui::Rgb(255, 196, 96)});
  Label1.SetLayout(ui::Layout::Center);

  for (ui::Label* caption : {&Label2, &Label4, &Label6, &Label8, &Label10, &Label12, &Label14, &Label16, &Label18,
                             &Label20, &Label23, &Label25, &Label27, &Label29, &Label31})
    screen_style::SubHeading(*caption);
  for (ui::Label* value : {&Label3, &Label5, &Label7, &Label9, &Label11, &Label13, &Label15, &Label17, &Label19,
                           &Label21, &Label24, &Label26, &Label28, &Label30, &Label32})
    screen_style::Value(*value);
  Label21.SetWordWrap(true);
  screen_style::Heading(Label22);
  for (ui::Label* line : {&Label33, &Label34}) {
    line->SetFont(ui::Font{"Arial", 10, 0, true, false, false, kBalanceWhite});
  }

  struct Plate {
    ui::Image& image;
    ui::Label& caption;
    int picture;
  };
  const Plate plates[] = {{Interface3, Label35, 3},   {Interface4, Label36, 4},  {Interface5, Label37, 5},
                          {Interface6, Label38, 6},   {Interface7, Label39, 7},  {Interface9, Label40, 9},
                          {Interface10, Label41, 10}, {Interface11, Label42, 11}};
  for (const Plate& plate : plates) {
    screen_style::Caption(plate.caption);
    // The column's captions are long: a size smaller keeps them off the plates' end marks.
    if (plate.picture <= 7) plate.caption.SetFont(ui::Font{"Arial", 9, 0, true, false, false, ui::colors::White});
    Buttons.Add(plate.image, ButtonPicture(plate.picture, false), ButtonPicture(plate.picture, true), &plate.caption);
  }
  Buttons.SetClick(kButtonTax, [this] { Button2Click(); });
  Buttons.SetClick(kButtonInfrastructure, [this] { Button4Click(); });
  Buttons.SetClick(kButtonProduction, [this] { Button5Click(); });
  Buttons.SetClick(kButtonDefence, [this] { Button6Click(); });
  Buttons.SetClick(kButtonPayDebts, [this] { Button1Click(); });
  Buttons.SetClick(kButtonDiplomacy, [this] { Button3Click(); });
  Buttons.SetClick(kButtonGalaxyMap, [this] { Button11Click(); });
  Buttons.SetClick(kButtonClose, [this] { Button13Click(); });
  // Diplomacy is not offered: its caption is greyed (the plate still answers
  // with the button's sound).
  Label40.SetEnabled(false);
}

void SystemManagementScreen::UpdatePlanetControlScreen() {
  const OwnSystemView view = GetOwnSystemView(OwnSystemOnScreen());
  Label3.SetCaption(view.faction);
  Label5.SetCaption(view.capital);
  Label7.SetCaption(view.controlledSystems);
  Label9.SetCaption(view.system);
  Label11.SetCaption(view.type);
  Label13.SetCaption(view.population);
  Label15.SetCaption(view.loyalty);
  Label17.SetCaption(view.infrastructure);
  Label19.SetCaption(view.production);
  Label21.SetCaption(view.defence);
  Label24.SetCaption(view.taxIncome);
  Label26.SetCaption(view.taxRate);
  Label28.SetCaption(view.infrastructureCost);
  Label30.SetCaption(view.productionCost);
  Label32.SetCaption(view.defenceCost);
  Label33.SetCaption(view.balanceCaption);
  Label34.SetCaption(view.balance);
  for (ui::Label* line : {&Label33, &Label34}) line->SetFontColor(view.debts ? kDebtRed : kBalanceWhite);
}

void SystemManagementScreen::Button2Click() {
  PlayButtonSound();
  SwitchTaxRate(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::Button4Click() {
  PlayButtonSound();
  SwitchInfrastructure(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::Button5Click() {
  PlayButtonSound();
  SwitchProduction(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::Button6Click() {
  PlayButtonSound();
  SwitchDefence(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::Button1Click() {
  PlayButtonSound();
  PayPublicDebts(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::Button3Click() { PlayButtonSound(); }

void SystemManagementScreen::Button11Click() {
  PlayButtonSound();
  // The map's opening plays the panel sound; its prices window takes this
  // system when it shows none yet.
  CallScreen(Screens().ShowGalaxyMap, OwnSystemOnScreen(), true);
}

void SystemManagementScreen::Button13Click() {
  PlayButtonSound();
  Close();
}

void InstallSystemManagementScreenCalls() {
  Screens().ShowSystemManagementScreen = [] {
    if (!systemManagementScreen) return;
    systemManagementScreen->UpdatePlanetControlScreen();
    systemManagementScreen->ShowModal();
  };
  Screens().CloseSystemManagementScreen = [] {
    if (systemManagementScreen) systemManagementScreen->Close();
  };
}
