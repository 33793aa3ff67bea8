#pragma once
// The system management screen: a system of the player's own faction, its
// people, loyalty, spending levels, tax rate and treasury, with the switches
// of the four levels, paying its public debts and the galaxy map.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button: 0 none, 1 tax, 2 infrastructure, 3 production,
// 4 defence, 5 pay debts, 6 diplomacy, 7 galaxy map, 8 close.
extern std::int32_t SystemScreenHover;

class SystemManagementScreen : public ui::Form {
 public:
  SystemManagementScreen();

  static constexpr int kButtonTax = 1, kButtonInfrastructure = 2, kButtonProduction = 3, kButtonDefence = 4,
                       kButtonPayDebts = 5, kButtonDiplomacy = 6, kButtonGalaxyMap = 7, kButtonClose = 8;

  // The surroundings: header, the system's lines, the switches and the foot.
  ui::Image Image1{this, "Image1", 0, 0, 643, 52};
  ui::Image Image2{this, "Image2", 10, 60, 420, 458};
  ui::Image Image3{this, "Image3", 438, 60, 195, 458};
  ui::Image Image4{this, "Image4", 0, 524, 643, 56};
  ui::Label Label1{this, "Label1", 20, 10, 603, 32, "Manage space system"};

  // The faction and the system.
  ui::Label Label2{this, "Label2", 26, 72, 150, 18, "Faction:"};
  ui::Label Label3{this, "Label3", 180, 72, 240, 18};
  ui::Label Label4{this, "Label4", 26, 92, 150, 18, "Capital:"};
  ui::Label Label5{this, "Label5", 180, 92, 240, 18};
  ui::Label Label6{this, "Label6", 26, 112, 150, 18, "Controlled systems:"};
  ui::Label Label7{this, "Label7", 180, 112, 240, 18};
  ui::Label Label8{this, "Label8", 26, 142, 150, 18, "System:"};
  ui::Label Label9{this, "Label9", 180, 142, 240, 18};
  ui::Label Label10{this, "Label10", 26, 162, 150, 18, "Type:"};
  ui::Label Label11{this, "Label11", 180, 162, 240, 18};
  ui::Label Label12{this, "Label12", 26, 182, 150, 18, "Population:"};
  ui::Label Label13{this, "Label13", 180, 182, 240, 18};
  ui::Label Label14{this, "Label14", 26, 202, 150, 18, "Loyalty to you:"};
  ui::Label Label15{this, "Label15", 180, 202, 240, 18};
  ui::Label Label16{this, "Label16", 26, 222, 150, 18, "Infrastructure:"};
  ui::Label Label17{this, "Label17", 180, 222, 240, 18};
  ui::Label Label18{this, "Label18", 26, 242, 150, 18, "Production:"};
  ui::Label Label19{this, "Label19", 180, 242, 240, 18};
  ui::Label Label20{this, "Label20", 26, 262, 150, 18, "Defense:"};
  ui::Label Label21{this, "Label21", 180, 262, 240, 36};

  // The finances.
  ui::Label Label22{this, "Label22", 26, 316, 200, 20, "Financial:"};
  ui::Label Label23{this, "Label23", 26, 342, 150, 18, "Tax income:"};
  ui::Label Label24{this, "Label24", 180, 342, 240, 18};
  ui::Label Label25{this, "Label25", 26, 362, 150, 18, "Tax rate:"};
  ui::Label Label26{this, "Label26", 180, 362, 240, 18};
  ui::Label Label27{this, "Label27", 26, 382, 150, 18, "Infrastructure:"};
  ui::Label Label28{this, "Label28", 180, 382, 240, 18};
  ui::Label Label29{this, "Label29", 26, 402, 150, 18, "Production:"};
  ui::Label Label30{this, "Label30", 180, 402, 240, 18};
  ui::Label Label31{this, "Label31", 26, 422, 150, 18, "Defense:"};
  ui::Label Label32{this, "Label32", 180, 422, 240, 18};
  ui::Label Label33{this, "Label33", 26, 456, 150, 20};
  ui::Label Label34{this, "Label34", 180, 456, 240, 20};

  // The switches and pay debts, on the right.
  ui::Image Interface3{this, "Interface3", 446, 76, 179, 40};
  ui::Label Label35{this, "Label35", 446, 76, 179, 40, "Switch tax rate"};
  ui::Image Interface4{this, "Interface4", 446, 126, 179, 40};
  ui::Label Label36{this, "Label36", 446, 126, 179, 40, "Switch infrastructure"};
  ui::Image Interface5{this, "Interface5", 446, 176, 179, 40};
  ui::Label Label37{this, "Label37", 446, 176, 179, 40, "Switch production"};
  ui::Image Interface6{this, "Interface6", 446, 226, 179, 40};
  ui::Label Label38{this, "Label38", 446, 226, 179, 40, "Switch defense"};
  ui::Image Interface7{this, "Interface7", 446, 276, 179, 40};
  ui::Label Label39{this, "Label39", 446, 276, 179, 40, "Pay debts"};

  // Along the foot: diplomacy (not offered), the galaxy map and close.
  ui::Image Interface9{this, "Interface9", 40, 532, 160, 40};
  ui::Label Label40{this, "Label40", 40, 532, 160, 40, "N/A"};
  ui::Image Interface10{this, "Interface10", 241, 532, 160, 40};
  ui::Label Label41{this, "Label41", 241, 532, 160, 40, "Galaxy map"};
  ui::Image Interface11{this, "Interface11", 443, 532, 160, 40};
  ui::Label Label42{this, "Label42", 443, 532, 160, 40, "Close"};

  ui::PictureButtons Buttons{&SystemScreenHover};

  // Fills the screen for the ship's system.
  void UpdatePlanetControlScreen();

  void Button2Click();   // switch tax rate
  void Button4Click();   // switch infrastructure
  void Button5Click();   // switch production
  void Button6Click();   // switch defence
  void Button1Click();   // pay debts
  void Button3Click();   // diplomacy: not offered
  void Button11Click();  // galaxy map
  void Button13Click();  // close
};

// Installs the screen as the governor office's ShowSystemManagementScreen,
// once it exists.
void InstallSystemManagementScreenCalls();

extern SystemManagementScreen* systemManagementScreen;
