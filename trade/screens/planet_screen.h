#pragma once
// The planet screen: the place the player has landed on, with its services.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/tutorial_panels.h"

// The highlighted button, a PlanetScreen::kButton... code.
extern std::int32_t PlanetScreenHover;

class PlanetScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  PlanetScreen();

  // The highlighted button in PlanetScreenHover: 0 none, 1 governor, 2 bank,
  // 3 shipyard, 4 equipment, 5 bar, 6 company, 7 explore, 8 back to space,
  // 9 trade, 10 crew.
  static constexpr int kButtonNone = 0, kButtonGovernor = 1, kButtonBank = 2, kButtonShipyard = 3, kButtonEquipment = 4,
                       kButtonBar = 5, kButtonCompany = 6, kButtonExplore = 7, kButtonBackToSpace = 8, kButtonTrade = 9,
                       kButtonCrew = 10;

  ui::Image Background{this, "Background", 0, 0, 640, 420};
  ui::Label PlaceName{this, "PlaceName", 20, 4, 600, 20};
  ui::Panel PictureFrame{this, "PictureFrame", 18, 50, 214, 202};
  ui::Image PlacePicture{this, "PlacePicture", 20, 52, 210, 198};
  ui::Label FactionValue{this, "FactionValue", 20, 258, 220, 18};
  ui::Label LocationClassValue{this, "LocationClassValue", 20, 278, 220, 18};
  ui::Image ServicesBackground{this, "ServicesBackground", 240, 44, 390, 262};
  ui::Label DescriptionText{this, "DescriptionText", 20, 307, 600, 80};
  ui::Image FootBackground{this, "FootBackground", 0, 300, 640, 120};

  // The services, left column, then right column.
  ui::Image GovernorButton{this, "GovernorButton", 250, 52, 180, 40};
  ui::Label GovernorLabel{this, "GovernorLabel", 250, 52, 180, 40, "Visit governor"};
  ui::Image BankButton{this, "BankButton", 250, 102, 180, 40};
  ui::Label BankLabel{this, "BankLabel", 250, 102, 180, 40, "Visit the bank"};
  ui::Image BarButton{this, "BarButton", 250, 152, 180, 40};
  ui::Label BarLabel{this, "BarLabel", 250, 152, 180, 40, "Visit spaceport bar"};
  ui::Image CompanyButton{this, "CompanyButton", 250, 202, 180, 40};
  ui::Label CompanyLabel{this, "CompanyLabel", 250, 202, 180, 40, "Buy a company"};
  ui::Image ExploreButton{this, "ExploreButton", 250, 252, 180, 40};
  ui::Label ExploreLabel{this, "ExploreLabel", 250, 252, 180, 40, "Explore planet"};
  ui::Image TradeButton{this, "TradeButton", 440, 52, 180, 40};
  ui::Label TradeLabel{this, "TradeLabel", 440, 52, 180, 40, "Trade goods"};
  ui::Image ShipyardButton{this, "ShipyardButton", 440, 102, 180, 40};
  ui::Label ShipyardLabel{this, "ShipyardLabel", 440, 102, 180, 40, "Buy a new ship"};
  ui::Image EquipmentButton{this, "EquipmentButton", 440, 152, 180, 40};
  ui::Label EquipmentLabel{this, "EquipmentLabel", 440, 152, 180, 40, "Buy new ship equipment"};
  ui::Image CrewButton{this, "CrewButton", 440, 202, 180, 40};
  ui::Label CrewLabel{this, "CrewLabel", 440, 202, 180, 40, "Hire crew"};
  ui::Image BackToSpaceButton{this, "BackToSpaceButton", 440, 252, 180, 40};
  ui::Label BackToSpaceLabel{this, "BackToSpaceLabel", 440, 252, 180, 40, "Back to space"};

  ui::PictureButtons Buttons{&PlanetScreenHover};

  // The header for the ship's place.
  void UpdatePlanetScreen();

  void GovernorClick();
  void BankClick();
  void ShipyardClick();
  void EquipmentClick();
  void BarClick();
  void CompanyClick();
  void ExploreClick();
  void BackToSpaceClick();
  void TradeClick();  // the trade window
  void CrewClick();   // crew hiring
  void FormActivate();
};

extern PlanetScreen* planetScreen;

// Installs the planet screen's entries of the screen calls: its refresh, its
// showing at a landing and its close from outside.
void InstallPlanetScreenCalls();
