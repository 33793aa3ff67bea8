#pragma once
// The game-settings screen GameOptionsScreen: ten switches, each a tick box with its
// caption, grouped under four headings, and Close.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The row under the pointer: 1..7 and 9..11 a setting, 8 Close, 0 none yet.
extern std::int32_t GameOptionsHover;

class GameOptionsScreen : public ui::Form {
 public:
  GameOptionsScreen();

  ui::Image BackgroundPicture{this, "BackgroundPicture", 0, 0, 460, 540};
  ui::Panel Background{this, "Background", 0, 0, 460, 540};
  // The ten switches with their captions: one list to a reader and the keys.
  ui::Panel Switches{this, "Switches", 0, 0, 460, 480};
  ui::Label Label19{this, "Label19", 20, 12, 420, 28, "Game settings"};

  ui::Label Label15{this, "Label15", 24, 52, 400, 20, "Audio settings:"};
  ui::Image Interface2{&Switches, "Interface2", 32, 76, 24, 24};
  ui::Label Label1{&Switches, "Label1", 66, 76, 370, 24, "Play background music"};
  ui::Image Interface3{&Switches, "Interface3", 32, 104, 24, 24};
  ui::Label Label2{&Switches, "Label2", 66, 104, 370, 24, "Play sound  effects"};

  ui::Label Label16{this, "Label16", 24, 140, 400, 20, "Combat messages:"};
  ui::Image Interface5{&Switches, "Interface5", 32, 164, 24, 24};
  ui::Label Label3{&Switches, "Label3", 66, 164, 370, 24, "Next turn automatically starts when no AP\xC2\xB4s left"};
  ui::Image Interface6{&Switches, "Interface6", 32, 192, 24, 24};
  ui::Label Label4{&Switches, "Label4", 66, 192, 370, 24, "Longer delays between messages"};
  ui::Image Interface7{&Switches, "Interface7", 32, 220, 24, 24};
  ui::Label Label5{&Switches, "Label5", 66, 220, 370, 24, "Slower combat animations"};

  ui::Label Label17{this, "Label17", 24, 256, 400, 20, "Game difficulty"};
  ui::Image Interface9{&Switches, "Interface9", 32, 280, 24, 24};
  ui::Label Label6{&Switches, "Label6", 66, 280, 370, 24, "Veteran mode (Only for experienced players)"};

  ui::Label Label18{this, "Label18", 24, 316, 400, 20, "Other settings"};
  ui::Image Interface11{&Switches, "Interface11", 32, 340, 24, 24};
  ui::Label Label7{&Switches, "Label7", 66, 340, 370, 24, "War messages never popup automatically"};
  ui::Image Interface12{&Switches, "Interface12", 32, 368, 24, 24};
  ui::Label Label9{&Switches, "Label9", 66, 368, 370, 24, "Compatibility mode for the visually impaired"};
  ui::Image Interface13{&Switches, "Interface13", 32, 396, 24, 24};
  ui::Label Label12{&Switches, "Label12", 66, 396, 370, 24, "Show combat log link in combat screen (BETA)"};
  ui::Image Interface14{&Switches, "Interface14", 32, 424, 24, 24};
  ui::Label Label13{&Switches, "Label13", 66, 424, 370, 24, "Fullscreen mode (adjusts screen resolution)"};
  ui::Label Label14{this, "Label14", 66, 452, 370, 24, "(empty slot)"};

  ui::Image Interface17{this, "Interface17", 160, 486, 140, 40};
  ui::Label Label8{this, "Label8", 160, 486, 140, 40, "Close"};

  ui::PictureButtons Buttons{&GameOptionsHover};

  // Every row's picture from its setting and the pointer.
  void UpdateGameOptionsScreen();
  // A click on row 1..7 or 9..11.
  void RowClick(int row);
  void SpeedButton3Click();  // Close

 private:
  std::array<ui::Image*, 12> rowPictures_{};
};

extern GameOptionsScreen* gameOptionsScreen;

// Installs the settings screen's calls (shown from the start menu and the
// navigation screen's options) and the compatibility mode's switch.
void InstallGameOptionsScreenCalls();
