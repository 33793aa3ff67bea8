#pragma once
// The spaceport bar: a drink and what it brings, crew hiring, retiring.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 0 none, 1 order a drink, 2 hire crewmen, 3 retire, 4 close.
extern std::int32_t BarScreenHover;

class BarScreen : public ui::Form {
 public:
  BarScreen();

  ui::Image Interface1{this, "Interface1", 0, 0, 500, 290};
  ui::Label Label5{this, "Label5", 20, 12, 300, 26, "Spaceport bar:"};
  ui::Panel PictureFrame{this, "PictureFrame", 15, 51, 220, 208};
  ui::Image Image2{this, "Image2", 16, 52, 218, 206};
  ui::Image Image1{this, "Image1", 20, 56, 210, 198};
  ui::Image Interface4{this, "Interface4", 290, 56, 160, 40};
  ui::Label Label2{this, "Label2", 290, 56, 160, 40, "Order a drink"};
  ui::Image Interface5{this, "Interface5", 290, 108, 160, 40};
  ui::Label Label1{this, "Label1", 290, 108, 160, 40, "Hire crewmen"};
  ui::Image Interface6{this, "Interface6", 290, 160, 160, 40};
  ui::Label Label3{this, "Label3", 290, 160, 160, 40, "Retire"};
  ui::Image Interface7{this, "Interface7", 290, 214, 160, 40};
  ui::Label Label4{this, "Label4", 290, 214, 160, 40, "Close"};

  ui::PictureButtons Buttons{&BarScreenHover};

  void Interface4Click();    // order a drink
  void SpeedButton1Click();  // hire crewmen
  void Interface6Click();    // retire
  void SpeedButton4Click();  // close
};

extern BarScreen* barScreen;

// Installs the bar's entry of the screen calls (the planet screen's opening).
void InstallBarScreenCalls();
