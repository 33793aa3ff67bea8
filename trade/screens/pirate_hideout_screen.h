#pragma once
// The pirate hideout screen: the outpost's name, site, fee and debts, the
// purchase offer or the owner's welcome, the services of the hideout and the
// four paid actions of an owned outpost.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button: 0 none, 1 pay debts, 2 buy, 3 explore, 4 hide,
// 5 hire pirates, 6 contraband, 7 attack, 8 leave, 9..12 the four actions.
extern std::int32_t HideoutScreenHover;

class PirateHideoutScreen : public ui::Form {
 public:
  PirateHideoutScreen();

  // The surroundings: header, the outpost's picture, the offer, the services,
  // the actions.
  ui::Image Image1{this, "Image1", 0, 0, 677, 575};  // the framed background with its header
  ui::Label Label1{this, "Label1", 16, 8, 645, 32};  // the outpost's name

  ui::Image Image3{this, "Image3", 14, 58, 250, 150};  // the outpost's picture
  ui::Label Label2{this, "Label2", 14, 216, 130, 18, "Hideout codename:"};
  ui::Edit Edit1{this, "Edit1", 14, 236, 250, 22};
  ui::Label Label3{this, "Label3", 14, 266, 80, 18, "Site:"};
  ui::Label Label4{this, "Label4", 100, 266, 164, 18};
  ui::Label Label5{this, "Label5", 14, 286, 80, 18, "Costs:"};
  ui::Label Label6{this, "Label6", 100, 286, 164, 18};
  ui::Label Label7{this, "Label7", 14, 306, 80, 18, "Your debts:"};
  ui::Label Label8{this, "Label8", 100, 306, 164, 18};

  // The offer, or the owner's welcome.
  ui::Image Image4{this, "Image4", 278, 58, 385, 210};
  ui::Label Label9{this, "Label9", 292, 66, 357, 26};
  ui::Label Label10{this, "Label10", 292, 98, 357, 22};
  ui::Label Label11{this, "Label11", 292, 122, 357, 28};
  ui::Label Label12{this, "Label12", 292, 152, 357, 22};
  ui::Label Label13{this, "Label13", 292, 176, 357, 18};
  ui::Image Interface1{this, "Interface1", 292, 224, 170, 34};
  ui::Label Label14{this, "Label14", 292, 224, 170, 34, "Pay debts"};
  ui::Image Interface2{this, "Interface2", 478, 224, 170, 34};
  ui::Label Label15{this, "Label15", 478, 224, 170, 34, "Buy hideout"};

  // The hideout's services.
  ui::Image Interface3{this, "Interface3", 14, 332, 250, 30};
  ui::Label Label16{this, "Label16", 14, 332, 250, 30, "Explore"};
  ui::Image Interface4{this, "Interface4", 14, 366, 250, 30};
  ui::Label Label17{this, "Label17", 14, 366, 250, 30, "Hide"};
  ui::Image Interface5{this, "Interface5", 14, 400, 250, 30};
  ui::Label Label18{this, "Label18", 14, 400, 250, 30, "Hire pirates"};
  ui::Image Interface6{this, "Interface6", 14, 434, 250, 30};
  ui::Label Label19{this, "Label19", 14, 434, 250, 30, "Trade contraband"};
  ui::Image Interface7{this, "Interface7", 14, 468, 250, 30};
  ui::Label Label20{this, "Label20", 14, 468, 250, 30, "Attack && Plunder"};
  ui::Image Interface8{this, "Interface8", 14, 530, 250, 32};
  ui::Label Label21{this, "Label21", 14, 530, 250, 32, "Leave outpost"};

  // The four actions: picture, button, price line and caption, by column.
  ui::Label Label22{this, "Label22", 278, 280, 385, 20, "Outpost actions:"};
  ui::Image ActionPicture1{this, "ActionPicture1", 278, 304, 91, 90};
  ui::Image Interface9{this, "Interface9", 278, 398, 91, 30};
  ui::Label Label23{this, "Label23", 278, 398, 91, 30};
  ui::Label Label27{this, "Label27", 278, 432, 91, 18};
  ui::Label Label31{this, "Label31", 278, 452, 91, 34};
  ui::Image ActionPicture2{this, "ActionPicture2", 375, 304, 91, 90};
  ui::Image Interface10{this, "Interface10", 375, 398, 91, 30};
  ui::Label Label24{this, "Label24", 375, 398, 91, 30};
  ui::Label Label28{this, "Label28", 375, 432, 91, 18};
  ui::Label Label32{this, "Label32", 375, 452, 91, 34};
  ui::Image ActionPicture3{this, "ActionPicture3", 472, 304, 91, 90};
  ui::Image Interface11{this, "Interface11", 472, 398, 91, 30};
  ui::Label Label25{this, "Label25", 472, 398, 91, 30};
  ui::Label Label29{this, "Label29", 472, 432, 91, 18};
  ui::Label Label33{this, "Label33", 472, 452, 91, 34};
  ui::Image ActionPicture4{this, "ActionPicture4", 569, 304, 91, 90};
  ui::Image Interface12{this, "Interface12", 569, 398, 91, 30};
  ui::Label Label26{this, "Label26", 569, 398, 91, 30};
  ui::Label Label30{this, "Label30", 569, 432, 91, 18};
  ui::Label Label34{this, "Label34", 569, 452, 91, 34};
  // By column 1..4 (0 unused).
  std::array<ui::Image*, 5> ActionPicture{};
  std::array<ui::Image*, 5> ActionButton{};
  std::array<ui::Label*, 5> ActionName{};
  std::array<ui::Label*, 5> ActionPrice{};
  std::array<ui::Label*, 5> ActionCaption{};

  ui::PictureButtons Buttons{&HideoutScreenHover};

  // Fills the screen from the hideout at the ship's place.
  void UpdatePirateHideoutScreen();

  void Button11Click();  // Pay debts
  void Button12Click();  // Buy hideout
  void Button1Click();   // Explore
  void Button3Click();   // Hide
  void Button4Click();   // Hire pirates
  void Button5Click();   // Trade contraband
  void Button9Click();   // Attack & Plunder
  void Button2Click();   // Leave outpost
  void Button6Click() { ActionClick(1); }
  void Button7Click() { ActionClick(2); }
  void Button8Click() { ActionClick(3); }
  void Button10Click() { ActionClick(4); }
  void Edit1Change();
  void FormActivate();

 private:
  void ActionClick(std::int32_t action);
};

// Installs the screen's refresh, show and close as screen calls, once it exists.
void InstallPirateHideoutScreenCalls();

extern PirateHideoutScreen* pirateHideoutScreen;
