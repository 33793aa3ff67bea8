// The system management screen SystemManagementScreen.
#include "trade/screens/system_management_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "trade/own_system_view.h"
#include "trade/own_systems.h"

// Shows one system of the player's faction and changes its levels through picture buttons. The
// constructor dresses the controls and ties each button code to a click method. A click that
// alters the system hands the work to a function outside the form, then calls
// UpdatePlanetControlScreen, which fetches a new OwnSystemView and rewrites the value labels. The
// form stores no system of its own: whoever needs it asks OwnSystemOnScreen at that moment. Other
// screens reach it through the calls installed at the end.
std::int32_t SystemScreenHover = 0;
SystemManagementScreen* systemManagementScreen = nullptr;

namespace {

constexpr ui::Color kDebtRed = ui::Rgb(255, 80, 64);
constexpr ui::Color kBalanceWhite = ui::colors::White;

// Pads one-digit numbers to two digits and marks the highlighted variant with a "b": 3 highlighted
// gives "System_management_03b.jpg", 10 not highlighted gives "System_management_10.jpg".
std::string ButtonPicture(int number, bool highlighted) {
  return "System_management_" + std::string(number < 10 ? "0" : "") + std::to_string(number) +
         (highlighted ? "b" : "") + ".jpg";
}

}  // namespace

SystemManagementScreen::SystemManagementScreen()
    : ui::Form("SystemManagementScreen", 643, 580, {.caption = "Manage space system"}) {
  HeaderBackground.LoadPicture("System_management_01.jpg");
  SystemBackground.LoadPicture("System_management_02.jpg");
  SwitchesBackground.LoadPicture("System_management_12.jpg");
  FootBackground.LoadPicture("System_management_08.jpg");
  for (ui::Image* frame : {&HeaderBackground, &SystemBackground, &SwitchesBackground, &FootBackground})
    frame->SetStretch(true);
  TitleLabel.SetFont(ui::Font{"Arial", 16, 0, true, false, false, ui::Rgb(255, 196, 96)});
  TitleLabel.SetLayout(ui::Layout::Center);

  for (ui::Label* caption :
       {&FactionLabel, &CapitalLabel, &ControlledSystemsLabel, &SystemLabel, &TypeLabel, &PopulationLabel,
        &LoyaltyLabel, &InfrastructureLabel, &ProductionLabel, &DefenceLabel, &TaxIncomeLabel, &TaxRateLabel,
        &InfrastructureCostLabel, &ProductionCostLabel, &DefenceCostLabel})
    screen_style::SubHeading(*caption);
  for (ui::Label* value :
       {&FactionValue, &CapitalValue, &ControlledSystemsValue, &SystemValue, &TypeValue, &PopulationValue,
        &LoyaltyValue, &InfrastructureValue, &ProductionValue, &DefenceValue, &TaxIncomeValue, &TaxRateValue,
        &InfrastructureCostValue, &ProductionCostValue, &DefenceCostValue})
    screen_style::Value(*value);
  // This value is 36 high where the other values of the column are 18, so wrapped text has a
  // second line to go to.
  DefenceValue.SetWordWrap(true);
  screen_style::Heading(FinancialHeading);
  for (ui::Label* line : {&BalanceLabel, &BalanceValue}) {
    line->SetFont(ui::Font{"Arial", 10, 0, true, false, false, kBalanceWhite});
  }

  struct Plate {
    ui::Image& image;
    ui::Label& caption;
    int picture;
  };
  // Buttons.Add is given no code, so the order here has to follow kButtonTax = 1 to kButtonClose =
  // 8. The picture number is separate from the code: 8 is skipped because that picture is the
  // foot's background, so diplomacy is button 6 with picture 9.
  const Plate plates[] = {{SwitchTaxButton, SwitchTaxLabel, 3},
                          {SwitchInfrastructureButton, SwitchInfrastructureLabel, 4},
                          {SwitchProductionButton, SwitchProductionLabel, 5},
                          {SwitchDefenceButton, SwitchDefenceLabel, 6},
                          {PayDebtsButton, PayDebtsLabel, 7},
                          {DiplomacyButton, DiplomacyLabel, 9},
                          {GalaxyMapButton, GalaxyMapLabel, 10},
                          {CloseButton, CloseLabel, 11}};
  for (const Plate& plate : plates) {
    // The common caption look comes first, so that the smaller font set below for pictures 3 to 7
    // has the last word.
    screen_style::Caption(plate.caption);
    // The column's captions are long: a size smaller keeps them off the plates' end marks.
    if (plate.picture <= 7) plate.caption.SetFont(ui::Font{"Arial", 9, 0, true, false, false, ui::colors::White});
    Buttons.Add(plate.image, ButtonPicture(plate.picture, false), ButtonPicture(plate.picture, true), &plate.caption);
  }
  Buttons.SetClick(kButtonTax, [this] { SwitchTaxClick(); });
  Buttons.SetClick(kButtonInfrastructure, [this] { SwitchInfrastructureClick(); });
  Buttons.SetClick(kButtonProduction, [this] { SwitchProductionClick(); });
  Buttons.SetClick(kButtonDefence, [this] { SwitchDefenceClick(); });
  Buttons.SetClick(kButtonPayDebts, [this] { PayDebtsClick(); });
  Buttons.SetClick(kButtonDiplomacy, [this] { DiplomacyClick(); });
  Buttons.SetClick(kButtonGalaxyMap, [this] { GalaxyMapClick(); });
  Buttons.SetClick(kButtonClose, [this] { CloseClick(); });
  // Diplomacy is not offered: its caption is greyed (the plate still answers
  // with the button's sound).
  DiplomacyLabel.SetEnabled(false);
}

// Takes a single view and fills every value from it, so the lines agree with each other. The texts
// arrive ready to show; only the balance colour is chosen here.
void SystemManagementScreen::UpdatePlanetControlScreen() {
  const OwnSystemView view = GetOwnSystemView(OwnSystemOnScreen());
  FactionValue.SetCaption(view.faction);
  CapitalValue.SetCaption(view.capital);
  ControlledSystemsValue.SetCaption(view.controlledSystems);
  SystemValue.SetCaption(view.system);
  TypeValue.SetCaption(view.type);
  PopulationValue.SetCaption(view.population);
  LoyaltyValue.SetCaption(view.loyalty);
  InfrastructureValue.SetCaption(view.infrastructure);
  ProductionValue.SetCaption(view.production);
  DefenceValue.SetCaption(view.defence);
  TaxIncomeValue.SetCaption(view.taxIncome);
  TaxRateValue.SetCaption(view.taxRate);
  InfrastructureCostValue.SetCaption(view.infrastructureCost);
  ProductionCostValue.SetCaption(view.productionCost);
  DefenceCostValue.SetCaption(view.defenceCost);
  BalanceLabel.SetCaption(view.balanceCaption);
  BalanceValue.SetCaption(view.balance);
  // The colour is set on each refresh, in both cases, so the lines go back to white once the view
  // no longer reports debts.
  for (ui::Label* line : {&BalanceLabel, &BalanceValue}) line->SetFontColor(view.debts ? kDebtRed : kBalanceWhite);
}

// The change has to come before the refresh, because the refresh reads the system anew. The three
// other switches and PayDebtsClick keep the same order.
void SystemManagementScreen::SwitchTaxClick() {
  PlayButtonSound();
  SwitchTaxRate(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::SwitchInfrastructureClick() {
  PlayButtonSound();
  SwitchInfrastructure(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::SwitchProductionClick() {
  PlayButtonSound();
  SwitchProduction(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::SwitchDefenceClick() {
  PlayButtonSound();
  SwitchDefence(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

// No result is checked here: the refresh shows whatever state PayPublicDebts leaves, whether or
// not anything was paid.
void SystemManagementScreen::PayDebtsClick() {
  PlayButtonSound();
  PayPublicDebts(OwnSystemOnScreen());
  UpdatePlanetControlScreen();
}

void SystemManagementScreen::DiplomacyClick() { PlayButtonSound(); }

void SystemManagementScreen::GalaxyMapClick() {
  PlayButtonSound();
  // The map's opening plays the panel sound; its prices window takes this
  // system when it shows none yet.
  CallScreen(Screens().ShowGalaxyMap, OwnSystemOnScreen(), true);
}

void SystemManagementScreen::CloseClick() {
  PlayButtonSound();
  Close();
}

// The lambdas capture nothing and look at systemManagementScreen when they are called, so they can
// be installed before the form exists and do nothing while the pointer is null.
void InstallSystemManagementScreenCalls() {
  Screens().ShowSystemManagementScreen = [] {
    if (!systemManagementScreen) return;
    // Filled before ShowModal, which holds the caller until the screen is closed; a refresh after
    // it would come too late for the player.
    systemManagementScreen->UpdatePlanetControlScreen();
    systemManagementScreen->ShowModal();
  };
  Screens().CloseSystemManagementScreen = [] {
    if (systemManagementScreen) systemManagementScreen->Close();
  };
}
