#pragma once
// The company screen: the player's farm, mine or factory at the ship's place,
// with its production and stocks, the order tick boxes, its account, the
// upgrades to levels 2..5 and the flavour text of its group and level.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button, a CompanyScreen::kButton...: 0 none, 1..4 the
// upgrades to levels 2..5, 5 pay debts, 6 withdraw, 7 end business, 8 close,
// 9 load, 10 unload.
extern std::int32_t CompanyScreenHover;

class CompanyScreen : public ui::Form {
 public:
  CompanyScreen();

  static constexpr int kNoButton = 0, kButtonUpgrade2 = 1, kButtonUpgrade3 = 2, kButtonUpgrade4 = 3,
                       kButtonUpgrade5 = 4, kButtonPayDebts = 5, kButtonWithdraw = 6, kButtonEndBusiness = 7,
                       kButtonClose = 8, kButtonLoad = 9, kButtonUnload = 10;

  // The surroundings: header, the company's column, production and orders,
  // finances, upgrades and the foot.
  ui::Image HeaderBackground{this, "HeaderBackground", 0, 0, 773, 52};
  ui::Image CompanyBackground{this, "CompanyBackground", 10, 60, 266, 468};
  ui::Image ProductionBackground{this, "ProductionBackground", 284, 60, 479, 224};
  ui::Image FinancesBackground{this, "FinancesBackground", 284, 292, 479, 82};
  ui::Image UpgradesBackground{this, "UpgradesBackground", 284, 382, 479, 146};
  ui::Image FootBackground{this, "FootBackground", 0, 532, 773, 42};

  ui::Label TitleLabel{this, "TitleLabel", 20, 10, 733, 32};  // the company's name

  // The company's column.
  ui::Image CompanyPicture{this, "CompanyPicture", 38, 72, 210, 198};
  ui::Label SiteLabel{this, "SiteLabel", 24, 282, 60, 18, "Site:"};
  ui::Label SiteValue{this, "SiteValue", 84, 282, 184, 18};
  ui::Label TypeLabel{this, "TypeLabel", 24, 302, 60, 18, "Type:"};
  ui::Label TypeValue{this, "TypeValue", 84, 302, 184, 18};
  ui::Label DescriptionText{this, "DescriptionText", 24, 330, 240, 190};  // the flavour text

  // Name, production and stocks.
  ui::Label NameLabel{this, "NameLabel", 296, 72, 110, 20, "Company name:"};
  ui::Edit NameEdit{this, "NameEdit", 410, 70, 340, 22};
  ui::Label ProductionLabel{this, "ProductionLabel", 296, 104, 100, 18, "Production:"};
  ui::Label ProductionValue{this, "ProductionValue", 400, 104, 230, 18};
  ui::Label RequiresLabel{this, "RequiresLabel", 296, 124, 100, 18, "Requires:"};
  ui::Label RequiresValue{this, "RequiresValue", 400, 124, 230, 18};
  ui::Label StockLabel{this, "StockLabel", 296, 152, 100, 18, "Stock:"};
  ui::Label ProductStockValue{this, "ProductStockValue", 400, 152, 230, 18};
  ui::Label SupplyStockValue{this, "SupplyStockValue", 400, 184, 230, 18};
  ui::Image LoadButton{this, "LoadButton", 634, 146, 116, 28};
  ui::Label LoadLabel{this, "LoadLabel", 634, 146, 116, 28, "Load"};
  ui::Image UnloadButton{this, "UnloadButton", 634, 178, 116, 28};
  ui::Label UnloadLabel{this, "UnloadLabel", 634, 178, 116, 28, "Unload"};

  // The orders.
  ui::Label OrdersLabel{this, "OrdersLabel", 296, 214, 76, 18, "Orders:"};
  ui::Image LocalPurchaseTickBox{this, "LocalPurchaseTickBox", 374, 214, 18, 18};
  ui::Label LocalPurchaseLabel{this, "LocalPurchaseLabel", 398, 214, 360, 18};
  ui::Image GalaxyPurchaseTickBox{this, "GalaxyPurchaseTickBox", 374, 235, 18, 18};
  ui::Label GalaxyPurchaseLabel{this, "GalaxyPurchaseLabel", 398, 235, 360, 18};
  ui::Image AutoSellTickBox{this, "AutoSellTickBox", 374, 256, 18, 18};
  ui::Label AutoSellLabel{this, "AutoSellLabel", 398, 256, 360, 18};

  // The finances.
  ui::Label FinancialHeading{this, "FinancialHeading", 296, 300, 120, 18, "Financial:"};
  ui::Label WeeklyCostsLabel{this, "WeeklyCostsLabel", 296, 322, 110, 18, "Weekly costs:"};
  ui::Label WeeklyCostsValue{this, "WeeklyCostsValue", 410, 322, 180, 18};
  ui::Label BalanceLabel{this, "BalanceLabel", 296, 344, 110, 18};
  ui::Label BalanceValue{this, "BalanceValue", 410, 344, 180, 18};
  ui::Image PayDebtsButton{this, "PayDebtsButton", 610, 299, 140, 32};
  ui::Label PayDebtsLabel{this, "PayDebtsLabel", 610, 299, 140, 32, "Pay debts"};
  ui::Image WithdrawButton{this, "WithdrawButton", 610, 335, 140, 32};
  ui::Label WithdrawLabel{this, "WithdrawLabel", 610, 335, 140, 32, "Withdraw $"};

  // The upgrades to levels 2..5: a plate each, with the level's picture on it.
  ui::Label UpgradesHeading{this, "UpgradesHeading", 296, 388, 300, 18, "Available company upgrades:"};
  ui::Image UpgradeButton2{this, "UpgradeButton2", 300, 412, 104, 106};
  ui::Image UpgradeButton3{this, "UpgradeButton3", 416, 412, 104, 106};
  ui::Image UpgradeButton4{this, "UpgradeButton4", 532, 412, 104, 106};
  ui::Image UpgradeButton5{this, "UpgradeButton5", 648, 412, 104, 106};
  ui::Image UpgradePicture2{this, "UpgradePicture2", 320, 418, 64, 64};
  ui::Image UpgradePicture3{this, "UpgradePicture3", 436, 418, 64, 64};
  ui::Image UpgradePicture4{this, "UpgradePicture4", 552, 418, 64, 64};
  ui::Image UpgradePicture5{this, "UpgradePicture5", 668, 418, 64, 64};
  ui::Label UpgradeLabel2{this, "UpgradeLabel2", 300, 482, 104, 34};
  ui::Label UpgradeLabel3{this, "UpgradeLabel3", 416, 482, 104, 34};
  ui::Label UpgradeLabel4{this, "UpgradeLabel4", 532, 482, 104, 34};
  ui::Label UpgradeLabel5{this, "UpgradeLabel5", 648, 482, 104, 34};

  // The foot.
  ui::Image EndBusinessButton{this, "EndBusinessButton", 16, 537, 150, 32};
  ui::Label EndBusinessLabel{this, "EndBusinessLabel", 16, 537, 150, 32, "End business"};
  ui::Image CloseButton{this, "CloseButton", 607, 537, 150, 32};
  ui::Label CloseLabel{this, "CloseLabel", 607, 537, 150, 32, "Close"};

  // The info panel of an upgrade, shown while the pointer is on it.
  ui::Panel InfoPanel{this, "InfoPanel", 288, 90, 300, 178};
  ui::Label InfoHeading{&InfoPanel, "InfoHeading", 12, 8, 276, 20};
  ui::Label InfoText{&InfoPanel, "InfoText", 12, 32, 276, 78};
  ui::Label InfoRequirementsLabel{&InfoPanel, "InfoRequirementsLabel", 12, 112, 276, 18, "Requirements:"};
  ui::Label InfoSupplyValue{&InfoPanel, "InfoSupplyValue", 12, 132, 276, 18};
  ui::Label InfoPriceValue{&InfoPanel, "InfoPriceValue", 12, 152, 276, 18};

  ui::PictureButtons Buttons{&CompanyScreenHover};

  // Fills the whole screen from the company at the ship's place.
  void UpdateCompanyScreen();
  // The flavour text of the company's group and level.
  void UpdateCompanyDescription();
  // The info panel of the upgrade to `level` (2..5), shown at its place.
  void ShowCompanyUpgradeInfo(std::int32_t level);

  void UnloadClick();
  void LoadClick();
  void PayDebtsClick();
  void WithdrawClick();
  // The upgrade to `level` (2..5), when it is offered.
  void UpgradeClick(std::int32_t level);
  void EndBusinessClick();
  void CloseClick();
  // Tick box 1..3 or its caption: flips the order.
  void TickBoxClick(std::int32_t box);
  void NameChange();
  void FormActivate();

  ui::Image& TickBox(std::int32_t box);
  ui::Label& TickBoxCaption(std::int32_t box);
  ui::Image& UpgradePicture(std::int32_t level);

 private:
  void UpdateTickBoxes();
};

// Installs the screen as the rules' UpdateCompanyScreen and as the planet
// screen's ShowCompanyScreen, once it exists.
void InstallCompanyScreenCalls();

extern CompanyScreen* companyScreen;
