#pragma once
// The fleet command screen: the player's own fleet stationed in the system,
// with its report, the upgrade and the invasion order.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button, a FleetCommandScreen::kButton...: 0 none, 1 status
// report, 2 upgrade fleet, 3 order invasion, 4 close.
extern std::int32_t FleetControlHover;

class FleetCommandScreen : public ui::Form {
 public:
  FleetCommandScreen();

  static constexpr int kNoButton = 0, kButtonStatusReport = 1, kButtonUpgrade = 2, kButtonInvasion = 3,
                       kButtonClose = 4;

  ui::Image Background{this, "Background", 0, 0, 454, 300};  // the framed background with its header
  ui::Label TitleLabel{this, "TitleLabel", 18, 9, 300, 26, "Fleet command"};
  ui::Image FleetPicture{this, "FleetPicture", 20, 56, 210, 198};  // the fleet, in its well
  ui::Image StatusReportButton{this, "StatusReportButton", 264, 56, 160, 40};
  ui::Label StatusReportLabel{this, "StatusReportLabel", 264, 56, 160, 40, "Status report"};
  ui::Image UpgradeButton{this, "UpgradeButton", 264, 106, 160, 40};
  ui::Label UpgradeLabel{this, "UpgradeLabel", 264, 106, 160, 40, "Upgrade fleet"};
  ui::Image InvasionButton{this, "InvasionButton", 264, 156, 160, 40};
  ui::Label InvasionLabel{this, "InvasionLabel", 264, 156, 160, 40, "Order invasion"};
  ui::Image CloseButton{this, "CloseButton", 264, 214, 160, 40};
  ui::Label CloseLabel{this, "CloseLabel", 264, 214, 160, 40, "Close"};

  ui::PictureButtons Buttons{&FleetControlHover};

  void StatusReportClick();
  void UpgradeClick();   // upgrade fleet
  void InvasionClick();  // order invasion
  void CloseClick();
};

// Installs the screen as the space objects' ShowFleetCommandScreen, once it exists.
void InstallFleetCommandScreenCalls();

extern FleetCommandScreen* fleetCommandScreen;
