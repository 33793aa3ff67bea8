#pragma once
// The system management screen: a system of the player's own faction, its
// people, loyalty, spending levels, tax rate and treasury, with the switches
// of the four levels, paying its public debts and the galaxy map.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button, a SystemManagementScreen::kButton...: 0 none, 1 tax,
// 2 infrastructure, 3 production, 4 defence, 5 pay debts, 6 diplomacy,
// 7 galaxy map, 8 close.
extern std::int32_t SystemScreenHover;

class SystemManagementScreen : public ui::Form {
 public:
  SystemManagementScreen();

  static constexpr int kNoButton = 0, kButtonTax = 1, kButtonInfrastructure = 2, kButtonProduction = 3,
                       kButtonDefence = 4, kButtonPayDebts = 5, kButtonDiplomacy = 6, kButtonGalaxyMap = 7,
                       kButtonClose = 8;

  // The surroundings: header, the system's lines, the switches and the foot.
  ui::Image HeaderBackground{this, "HeaderBackground", 0, 0, 643, 52};
  ui::Image SystemBackground{this, "SystemBackground", 10, 60, 420, 458};
  ui::Image SwitchesBackground{this, "SwitchesBackground", 438, 60, 195, 458};
  ui::Image FootBackground{this, "FootBackground", 0, 524, 643, 56};
  ui::Label TitleLabel{this, "TitleLabel", 20, 10, 603, 32, "Manage space system"};

  // The faction and the system.
  ui::Label FactionLabel{this, "FactionLabel", 26, 72, 150, 18, "Faction:"};
  ui::Label FactionValue{this, "FactionValue", 180, 72, 240, 18};
  ui::Label CapitalLabel{this, "CapitalLabel", 26, 92, 150, 18, "Capital:"};
  ui::Label CapitalValue{this, "CapitalValue", 180, 92, 240, 18};
  ui::Label ControlledSystemsLabel{this, "ControlledSystemsLabel", 26, 112, 150, 18, "Controlled systems:"};
  ui::Label ControlledSystemsValue{this, "ControlledSystemsValue", 180, 112, 240, 18};
  ui::Label SystemLabel{this, "SystemLabel", 26, 142, 150, 18, "System:"};
  ui::Label SystemValue{this, "SystemValue", 180, 142, 240, 18};
  ui::Label TypeLabel{this, "TypeLabel", 26, 162, 150, 18, "Type:"};
  ui::Label TypeValue{this, "TypeValue", 180, 162, 240, 18};
  ui::Label PopulationLabel{this, "PopulationLabel", 26, 182, 150, 18, "Population:"};
  ui::Label PopulationValue{this, "PopulationValue", 180, 182, 240, 18};
  ui::Label LoyaltyLabel{this, "LoyaltyLabel", 26, 202, 150, 18, "Loyalty to you:"};
  ui::Label LoyaltyValue{this, "LoyaltyValue", 180, 202, 240, 18};
  ui::Label InfrastructureLabel{this, "InfrastructureLabel", 26, 222, 150, 18, "Infrastructure:"};
  ui::Label InfrastructureValue{this, "InfrastructureValue", 180, 222, 240, 18};
  ui::Label ProductionLabel{this, "ProductionLabel", 26, 242, 150, 18, "Production:"};
  ui::Label ProductionValue{this, "ProductionValue", 180, 242, 240, 18};
  ui::Label DefenceLabel{this, "DefenceLabel", 26, 262, 150, 18, "Defense:"};
  ui::Label DefenceValue{this, "DefenceValue", 180, 262, 240, 36};

  // The finances.
  ui::Label FinancialHeading{this, "FinancialHeading", 26, 316, 200, 20, "Financial:"};
  ui::Label TaxIncomeLabel{this, "TaxIncomeLabel", 26, 342, 150, 18, "Tax income:"};
  ui::Label TaxIncomeValue{this, "TaxIncomeValue", 180, 342, 240, 18};
  ui::Label TaxRateLabel{this, "TaxRateLabel", 26, 362, 150, 18, "Tax rate:"};
  ui::Label TaxRateValue{this, "TaxRateValue", 180, 362, 240, 18};
  ui::Label InfrastructureCostLabel{this, "InfrastructureCostLabel", 26, 382, 150, 18, "Infrastructure:"};
  ui::Label InfrastructureCostValue{this, "InfrastructureCostValue", 180, 382, 240, 18};
  ui::Label ProductionCostLabel{this, "ProductionCostLabel", 26, 402, 150, 18, "Production:"};
  ui::Label ProductionCostValue{this, "ProductionCostValue", 180, 402, 240, 18};
  ui::Label DefenceCostLabel{this, "DefenceCostLabel", 26, 422, 150, 18, "Defense:"};
  ui::Label DefenceCostValue{this, "DefenceCostValue", 180, 422, 240, 18};
  ui::Label BalanceLabel{this, "BalanceLabel", 26, 456, 150, 20};
  ui::Label BalanceValue{this, "BalanceValue", 180, 456, 240, 20};

  // The switches and pay debts, on the right.
  ui::Image SwitchTaxButton{this, "SwitchTaxButton", 446, 76, 179, 40};
  ui::Label SwitchTaxLabel{this, "SwitchTaxLabel", 446, 76, 179, 40, "Switch tax rate"};
  ui::Image SwitchInfrastructureButton{this, "SwitchInfrastructureButton", 446, 126, 179, 40};
  ui::Label SwitchInfrastructureLabel{this, "SwitchInfrastructureLabel", 446, 126, 179, 40, "Switch infrastructure"};
  ui::Image SwitchProductionButton{this, "SwitchProductionButton", 446, 176, 179, 40};
  ui::Label SwitchProductionLabel{this, "SwitchProductionLabel", 446, 176, 179, 40, "Switch production"};
  ui::Image SwitchDefenceButton{this, "SwitchDefenceButton", 446, 226, 179, 40};
  ui::Label SwitchDefenceLabel{this, "SwitchDefenceLabel", 446, 226, 179, 40, "Switch defense"};
  ui::Image PayDebtsButton{this, "PayDebtsButton", 446, 276, 179, 40};
  ui::Label PayDebtsLabel{this, "PayDebtsLabel", 446, 276, 179, 40, "Pay debts"};

  // Along the foot: diplomacy (not offered), the galaxy map and close.
  ui::Image DiplomacyButton{this, "DiplomacyButton", 40, 532, 160, 40};
  ui::Label DiplomacyLabel{this, "DiplomacyLabel", 40, 532, 160, 40, "N/A"};
  ui::Image GalaxyMapButton{this, "GalaxyMapButton", 241, 532, 160, 40};
  ui::Label GalaxyMapLabel{this, "GalaxyMapLabel", 241, 532, 160, 40, "Galaxy map"};
  ui::Image CloseButton{this, "CloseButton", 443, 532, 160, 40};
  ui::Label CloseLabel{this, "CloseLabel", 443, 532, 160, 40, "Close"};

  ui::PictureButtons Buttons{&SystemScreenHover};

  // Fills the screen for the ship's system.
  void UpdatePlanetControlScreen();

  void SwitchTaxClick();  // switch tax rate
  void SwitchInfrastructureClick();
  void SwitchProductionClick();
  void SwitchDefenceClick();
  void PayDebtsClick();
  void DiplomacyClick();  // not offered
  void GalaxyMapClick();
  void CloseClick();
};

// Installs the screen as the governor office's ShowSystemManagementScreen,
// once it exists.
void InstallSystemManagementScreenCalls();

extern SystemManagementScreen* systemManagementScreen;
