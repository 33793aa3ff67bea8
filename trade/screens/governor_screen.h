#pragma once
// The governor's office: portrait, popularity, greeting, and the talk, the
// bribe (or the own system's management), amnesty and the family visit.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 0 none, 1 talk, 2 bribe, 3 amnesty, 4 family visit, 5 back.
extern std::int32_t GovernorScreenHover;

class GovernorScreen : public ui::Form {
 public:
  GovernorScreen();

  ui::Image Image2{this, "Image2", 0, 0, 640, 370};
  ui::Label Label2{this, "Label2", 20, 12, 300, 28, "Governor"};
  ui::Panel PictureFrame{this, "PictureFrame", 18, 50, 214, 202};
  ui::Image Image1{this, "Image1", 20, 52, 210, 198};
  ui::Label Label10{this, "Label10", 20, 262, 130, 20, "Your popularity:"};
  ui::Label Label3{this, "Label3", 150, 262, 80, 20};
  ui::Image Interface9{this, "Interface9", 244, 44, 386, 152};
  ui::Label Label1{this, "Label1", 250, 52, 370, 140};
  ui::Image Interface11{this, "Interface11", 244, 200, 386, 160};

  ui::Image Interface5{this, "Interface5", 250, 210, 180, 40};
  ui::Label Label4{this, "Label4", 250, 210, 180, 40, "Talk to"};
  ui::Image Interface6{this, "Interface6", 440, 210, 180, 40};
  ui::Label Label5{this, "Label5", 440, 210, 180, 40};
  ui::Image Interface7{this, "Interface7", 250, 260, 180, 40};
  ui::Label Label6{this, "Label6", 250, 260, 180, 40, "Ask for amnesty"};
  ui::Image Interface8{this, "Interface8", 440, 260, 180, 40};
  ui::Label Label8{this, "Label8", 440, 260, 180, 40, "Visit your wife && children"};
  ui::Image Interface10{this, "Interface10", 440, 310, 180, 40};
  ui::Label Label9{this, "Label9", 440, 310, 180, 40, "Back"};

  ui::PictureButtons Buttons{&GovernorScreenHover};

  // Portrait, popularity, greeting and the three commands that depend on them.
  void UpdateGovernorScreen();

  void Interface5Click();    // talk
  void SpeedButton1Click();  // bribe or system management
  void Interface7Click();    // amnesty
  void Interface8Click();    // family visit
  void Interface10Click();   // back
};

extern GovernorScreen* governorScreen;

// Installs the office's refresh in the screen calls.
void InstallGovernorScreenCalls();
