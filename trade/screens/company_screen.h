#pragma once
// The company screen: the player's farm, mine or factory at the ship's place,
// with its production and stocks, the order tick boxes, its account, the
// upgrades to levels 2..5 and the flavour text of its group and level.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button: 0 none, 1..4 the upgrades to levels 2..5, 5 pay
// debts, 6 withdraw, 7 end business, 8 close, 9 load, 10 unload.
extern std::int32_t CompanyScreenHover;

class CompanyScreen : public ui::Form {
 public:
  CompanyScreen();

  static constexpr int kButtonPayDebts = 5, kButtonWithdraw = 6, kButtonEndBusiness = 7, kButtonClose = 8,
                       kButtonLoad = 9, kButtonUnload = 10;

  // The surroundings: header, the company's column, production and orders,
  // finances, upgrades and the foot.
  ui::Image Image1{this, "Image1", 0, 0, 773, 52};
  ui::Image Image2{this, "Image2", 10, 60, 266, 468};
  ui::Image Image3{this, "Image3", 284, 60, 479, 224};
  ui::Image Image4{this, "Image4", 284, 292, 479, 82};
  ui::Image Image5{this, "Image5", 284, 382, 479, 146};
  ui::Image Image6{this, "Image6", 0, 532, 773, 42};

  ui::Label Label1{this, "Label1", 20, 10, 733, 32};  // the company's name

  // The company's column.
  ui::Image Image7{this, "Image7", 38, 72, 210, 198};
  ui::Label Label2{this, "Label2", 24, 282, 60, 18, "Site:"};
  ui::Label Label3{this, "Label3", 84, 282, 184, 18};
  ui::Label Label4{this, "Label4", 24, 302, 60, 18, "Type:"};
  ui::Label Label5{this, "Label5", 84, 302, 184, 18};
  ui::Label Label6{this, "Label6", 24, 330, 240, 190};  // the flavour text

  // Name, production and stocks.
  ui::Label Label7{this, "Label7", 296, 72, 110, 20, "Company name:"};
  ui::Edit Edit1{this, "Edit1", 410, 70, 340, 22};
  ui::Label Label8{this, "Label8", 296, 104, 100, 18, "Production:"};
  ui::Label Label9{this, "Label9", 400, 104, 230, 18};
  ui::Label Label10{this, "Label10", 296, 124, 100, 18, "Requires:"};
  ui::Label Label11{this, "Label11", 400, 124, 230, 18};
  ui::Label Label12{this, "Label12", 296, 152, 100, 18, "Stock:"};
  ui::Label Label13{this, "Label13", 400, 152, 230, 18};  // the product
  ui::Label Label14{this, "Label14", 400, 184, 230, 18};  // the supply
  ui::Image Interface11{this, "Interface11", 634, 146, 116, 28};
  ui::Label Label15{this, "Label15", 634, 146, 116, 28, "Load"};
  ui::Image Interface12{this, "Interface12", 634, 178, 116, 28};
  ui::Label Label16{this, "Label16", 634, 178, 116, 28, "Unload"};

  // The orders.
  ui::Label Label17{this, "Label17", 296, 214, 76, 18, "Orders:"};
  ui::Image Image8{this, "Image8", 374, 214, 18, 18};
  ui::Label Label27{this, "Label27", 398, 214, 360, 18};
  ui::Image Image9{this, "Image9", 374, 235, 18, 18};
  ui::Label Label28{this, "Label28", 398, 235, 360, 18};
  ui::Image Image10{this, "Image10", 374, 256, 18, 18};
  ui::Label Label29{this, "Label29", 398, 256, 360, 18};

  // The finances.
  ui::Label Label18{this, "Label18", 296, 300, 120, 18, "Financial:"};
  ui::Label Label19{this, "Label19", 296, 322, 110, 18, "Weekly costs:"};
  ui::Label Label20{this, "Label20", 410, 322, 180, 18};
  ui::Label Label21{this, "Label21", 296, 344, 110, 18};
  ui::Label Label22{this, "Label22", 410, 344, 180, 18};
  ui::Image Interface7{this, "Interface7", 610, 299, 140, 32};
  ui::Label Label23{this, "Label23", 610, 299, 140, 32, "Pay debts"};
  ui::Image Interface8{this, "Interface8", 610, 335, 140, 32};
  ui::Label Label24{this, "Label24", 610, 335, 140, 32, "Withdraw $"};

  // The upgrades to levels 2..5: a plate each, with the level's picture on it.
  ui::Label Label25{this, "Label25", 296, 388, 300, 18, "Available company upgrades:"};
  ui::Image Interface3{this, "Interface3", 300, 412, 104, 106};
  ui::Image Interface4{this, "Interface4", 416, 412, 104, 106};
  ui::Image Interface5{this, "Interface5", 532, 412, 104, 106};
  ui::Image Interface6{this, "Interface6", 648, 412, 104, 106};
  ui::Image UpgradePicture2{this, "UpgradePicture2", 320, 418, 64, 64};
  ui::Image UpgradePicture3{this, "UpgradePicture3", 436, 418, 64, 64};
  ui::Image UpgradePicture4{this, "UpgradePicture4", 552, 418, 64, 64};
  ui::Image UpgradePicture5{this, "UpgradePicture5", 668, 418, 64, 64};
  ui::Label Label30{this, "Label30", 300, 482, 104, 34};
  ui::Label Label31{this, "Label31", 416, 482, 104, 34};
  ui::Label Label32{this, "Label32", 532, 482, 104, 34};
  ui::Label Label33{this, "Label33", 648, 482, 104, 34};

  // The foot.
  ui::Image Interface9{this, "Interface9", 16, 537, 150, 32};
  ui::Label Label34{this, "Label34", 16, 537, 150, 32, "End business"};
  ui::Image Interface10{this, "Interface10", 607, 537, 150, 32};
  ui::Label Label35{this, "Label35", 607, 537, 150, 32, "Close"};

  // The info panel of an upgrade, shown while the pointer is on it.
  ui::Panel Panel1{this, "Panel1", 288, 90, 300, 178};
  ui::Label Label36{&Panel1, "Label36", 12, 8, 276, 20};
  ui::Label Label37{&Panel1, "Label37", 12, 32, 276, 78};
  ui::Label Label38{&Panel1, "Label38", 12, 112, 276, 18, "Requirements:"};
  ui::Label Label39{&Panel1, "Label39", 12, 132, 276, 18};
  ui::Label Label40{&Panel1, "Label40", 12, 152, 276, 18};

  ui::PictureButtons Buttons{&CompanyScreenHover};

  // Fills the whole screen from the company at the ship's place.
  void UpdateCompanyScreen();
  // The flavour text of the company's group and level.
  void UpdateCompanyDescription();
  // The info panel of the upgrade to `level` (2..5), shown at its place.
  void ShowCompanyUpgradeInfo(std::int32_t level);

  void Button10Click();  // Unload
  void Button9Click();   // Load
  void Button1Click();   // Pay debts
  void Button2Click();   // Withdraw $
  void Button3Click() { UpgradeClick(2); }
  void Button5Click() { UpgradeClick(3); }
  void Button7Click() { UpgradeClick(4); }
  void Button8Click() { UpgradeClick(5); }
  void Button4Click();  // End business
  void Button6Click();  // Close
  // The tick boxes and their captions.
  void Label27MouseDown() { TickBoxClick(1); }
  void Label28MouseDown() { TickBoxClick(2); }
  void Label29MouseDown() { TickBoxClick(3); }
  void Edit1Change();
  void FormActivate();

  ui::Image& TickBox(std::int32_t box);
  ui::Label& TickBoxCaption(std::int32_t box);
  ui::Image& UpgradePicture(std::int32_t level);

 private:
  void UpgradeClick(std::int32_t level);
  void TickBoxClick(std::int32_t box);
  void UpdateTickBoxes();
};

// Installs the screen as the rules' UpdateCompanyScreen and as the planet
// screen's ShowCompanyScreen, once it exists.
void InstallCompanyScreenCalls();

extern CompanyScreen* companyScreen;
