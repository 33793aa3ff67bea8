#pragma once
// The fleet command screen: the player's own fleet stationed in the system,
// with its report, the upgrade and the invasion order.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button: 0 none, 1 status report, 2 upgrade fleet, 3 order
// invasion, 4 close.
extern std::int32_t FleetControlHover;

class FleetCommandScreen : public ui::Form {
 public:
  FleetCommandScreen();

  ui::Image Interface1{this, "Interface1", 0, 0, 454, 300};  // the framed background with its header
  ui::Label Label5{this, "Label5", 18, 9, 300, 26, "Fleet command"};
  ui::Image Image1{this, "Image1", 20, 56, 210, 198};  // the fleet, in its well
  ui::Image Interface4{this, "Interface4", 264, 56, 160, 40};
  ui::Label Label1{this, "Label1", 264, 56, 160, 40, "Status report"};
  ui::Image Interface5{this, "Interface5", 264, 106, 160, 40};
  ui::Label Label2{this, "Label2", 264, 106, 160, 40, "Upgrade fleet"};
  ui::Image Interface6{this, "Interface6", 264, 156, 160, 40};
  ui::Label Label3{this, "Label3", 264, 156, 160, 40, "Order invasion"};
  ui::Image Interface7{this, "Interface7", 264, 214, 160, 40};
  ui::Label Label4{this, "Label4", 264, 214, 160, 40, "Close"};

  ui::PictureButtons Buttons{&FleetControlHover};

  void Interface4Click();    // Status report
  void SpeedButton1Click();  // Upgrade fleet
  void Interface6Click();    // Order invasion
  void SpeedButton4Click();  // Close
};

// Installs the screen as the space objects' ShowFleetCommandScreen, once it exists.
void InstallFleetCommandScreenCalls();

extern FleetCommandScreen* fleetCommandScreen;
