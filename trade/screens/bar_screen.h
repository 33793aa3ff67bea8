#pragma once
// The spaceport bar: a drink and what it brings, crew hiring, retiring.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button, a BarScreen::kButton... code.
extern std::int32_t BarScreenHover;

class BarScreen : public ui::Form {
 public:
  BarScreen();

  // The highlighted button in BarScreenHover: 0 none, 1 order a drink, 2 hire
  // crewmen, 3 retire, 4 close.
  static constexpr int kButtonNone = 0, kButtonDrink = 1, kButtonHire = 2, kButtonRetire = 3, kButtonClose = 4;

  ui::Image Background{this, "Background", 0, 0, 500, 290};
  ui::Label TitleLabel{this, "TitleLabel", 20, 12, 300, 26, "Spaceport bar:"};
  ui::Panel PictureFrame{this, "PictureFrame", 15, 51, 220, 208};
  ui::Image PictureBackground{this, "PictureBackground", 16, 52, 218, 206};
  ui::Image BarPicture{this, "BarPicture", 20, 56, 210, 198};
  ui::Image DrinkButton{this, "DrinkButton", 290, 56, 160, 40};
  ui::Label DrinkLabel{this, "DrinkLabel", 290, 56, 160, 40, "Order a drink"};
  ui::Image HireButton{this, "HireButton", 290, 108, 160, 40};
  ui::Label HireLabel{this, "HireLabel", 290, 108, 160, 40, "Hire crewmen"};
  ui::Image RetireButton{this, "RetireButton", 290, 160, 160, 40};
  ui::Label RetireLabel{this, "RetireLabel", 290, 160, 160, 40, "Retire"};
  ui::Image CloseButton{this, "CloseButton", 290, 214, 160, 40};
  ui::Label CloseLabel{this, "CloseLabel", 290, 214, 160, 40, "Close"};

  ui::PictureButtons Buttons{&BarScreenHover};

  void DrinkClick();
  void HireClick();  // hire crewmen
  void RetireClick();
  void CloseClick();
};

extern BarScreen* barScreen;

// Installs the bar's entry of the screen calls (the planet screen's opening).
void InstallBarScreenCalls();
