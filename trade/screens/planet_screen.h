#pragma once
// The planet screen: the place the player has landed on, with its services.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/tutorial_panels.h"

// 0 none, 1 governor, 2 bank, 3 shipyard, 4 equipment, 5 bar, 6 company,
// 7 explore, 8 back to space, 9 trade, 10 crew.
extern std::int32_t PlanetScreenHover;

class PlanetScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  PlanetScreen();

  ui::Image Image2{this, "Image2", 0, 0, 640, 420};
  ui::Label Label7{this, "Label7", 20, 4, 600, 20};
  ui::Panel PictureFrame{this, "PictureFrame", 18, 50, 214, 202};
  ui::Image Image1{this, "Image1", 20, 52, 210, 198};
  ui::Label Label18{this, "Label18", 20, 258, 220, 18};
  ui::Label Label1{this, "Label1", 20, 278, 220, 18};
  ui::Image Image3{this, "Image3", 240, 44, 390, 262};
  ui::Label Label31{this, "Label31", 20, 307, 600, 80};
  ui::Image Image4{this, "Image4", 0, 300, 640, 120};

  // The services, left column, then right column.
  ui::Image Interface3{this, "Interface3", 250, 52, 180, 40};
  ui::Label Label2{this, "Label2", 250, 52, 180, 40, "Visit governor"};
  ui::Image Interface4{this, "Interface4", 250, 102, 180, 40};
  ui::Label Label3{this, "Label3", 250, 102, 180, 40, "Visit the bank"};
  ui::Image Interface9{this, "Interface9", 250, 152, 180, 40};
  ui::Label Label5{this, "Label5", 250, 152, 180, 40, "Visit spaceport bar"};
  ui::Image Interface10{this, "Interface10", 250, 202, 180, 40};
  ui::Label Label8{this, "Label8", 250, 202, 180, 40, "Buy a company"};
  ui::Image Interface11{this, "Interface11", 250, 252, 180, 40};
  ui::Label Label10{this, "Label10", 250, 252, 180, 40, "Explore planet"};
  ui::Image Interface5{this, "Interface5", 440, 52, 180, 40};
  ui::Label Label12{this, "Label12", 440, 52, 180, 40, "Trade goods"};
  ui::Image Interface7{this, "Interface7", 440, 102, 180, 40};
  ui::Label Label4{this, "Label4", 440, 102, 180, 40, "Buy a new ship"};
  ui::Image Interface8{this, "Interface8", 440, 152, 180, 40};
  ui::Label Label6{this, "Label6", 440, 152, 180, 40, "Buy new ship equipment"};
  ui::Image Interface6{this, "Interface6", 440, 202, 180, 40};
  ui::Label Label9{this, "Label9", 440, 202, 180, 40, "Hire crew"};
  ui::Image Interface12{this, "Interface12", 440, 252, 180, 40};
  ui::Label Label11{this, "Label11", 440, 252, 180, 40, "Back to space"};

  ui::PictureButtons Buttons{&PlanetScreenHover};

  // The header for the ship's place.
  void UpdatePlanetScreen();

  void Interface3Click();    // governor
  void SpeedButton2Click();  // bank
  void SpeedButton3Click();  // shipyard
  void SpeedButton4Click();  // equipment
  void SpeedButton5Click();  // bar
  void Label8Click();        // company
  void Interface11Click();   // explore
  void Interface12Click();   // back to space
  void TradeClick();         // the trade window
  void CrewClick();          // crew hiring
  void FormActivate();
};

extern PlanetScreen* planetScreen;

// Installs the planet screen's entries of the screen calls: its refresh, its
// showing at a landing and its close from outside.
void InstallPlanetScreenCalls();
