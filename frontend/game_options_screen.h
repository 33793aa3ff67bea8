#pragma once
// The game-settings screen GameOptionsScreen: ten switches, each a tick box with its
// caption, grouped under four headings, and Close.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The row under the pointer, a GameOptionRow: 1..7 and 9..11 a setting, 8 Close, 0 none yet.
extern std::int32_t GameOptionsHover;

class GameOptionsScreen : public ui::Form {
 public:
  GameOptionsScreen();

  ui::Image BackgroundPicture{this, "BackgroundPicture", 0, 0, 460, 540};
  ui::Panel Background{this, "Background", 0, 0, 460, 540};
  // The ten switches with their captions: one list to a reader and the keys.
  ui::Panel Switches{this, "Switches", 0, 0, 460, 480};
  ui::Label TitleLabel{this, "TitleLabel", 20, 12, 420, 28, "Game settings"};

  ui::Label AudioHeading{this, "AudioHeading", 24, 52, 400, 20, "Audio settings:"};
  ui::Image MusicSwitch{&Switches, "MusicSwitch", 32, 76, 24, 24};
  ui::Label MusicLabel{&Switches, "MusicLabel", 66, 76, 370, 24, "Play background music"};
  ui::Image SoundSwitch{&Switches, "SoundSwitch", 32, 104, 24, 24};
  ui::Label SoundLabel{&Switches, "SoundLabel", 66, 104, 370, 24, "Play sound  effects"};

  ui::Label CombatHeading{this, "CombatHeading", 24, 140, 400, 20, "Combat messages:"};
  ui::Image AutoTurnSwitch{&Switches, "AutoTurnSwitch", 32, 164, 24, 24};
  ui::Label AutoTurnLabel{
      &Switches, "AutoTurnLabel", 66, 164, 370, 24, "Next turn automatically starts when no AP\xC2\xB4s left"};
  ui::Image LongDelaysSwitch{&Switches, "LongDelaysSwitch", 32, 192, 24, 24};
  ui::Label LongDelaysLabel{&Switches, "LongDelaysLabel", 66, 192, 370, 24, "Longer delays between messages"};
  ui::Image SlowAnimationsSwitch{&Switches, "SlowAnimationsSwitch", 32, 220, 24, 24};
  ui::Label SlowAnimationsLabel{&Switches, "SlowAnimationsLabel", 66, 220, 370, 24, "Slower combat animations"};

  ui::Label DifficultyHeading{this, "DifficultyHeading", 24, 256, 400, 20, "Game difficulty"};
  ui::Image VeteranSwitch{&Switches, "VeteranSwitch", 32, 280, 24, 24};
  ui::Label VeteranLabel{&Switches, "VeteranLabel", 66, 280, 370, 24, "Veteran mode (Only for experienced players)"};

  ui::Label OtherHeading{this, "OtherHeading", 24, 316, 400, 20, "Other settings"};
  ui::Image WarPopupsSwitch{&Switches, "WarPopupsSwitch", 32, 340, 24, 24};
  ui::Label WarPopupsLabel{&Switches, "WarPopupsLabel", 66, 340, 370, 24, "War messages never popup automatically"};
  ui::Image CompatibilitySwitch{&Switches, "CompatibilitySwitch", 32, 368, 24, 24};
  ui::Label CompatibilityLabel{
      &Switches, "CompatibilityLabel", 66, 368, 370, 24, "Compatibility mode for the visually impaired"};
  ui::Image CombatLogSwitch{&Switches, "CombatLogSwitch", 32, 396, 24, 24};
  ui::Label CombatLogLabel{
      &Switches, "CombatLogLabel", 66, 396, 370, 24, "Show combat log link in combat screen (BETA)"};
  ui::Image FullscreenSwitch{&Switches, "FullscreenSwitch", 32, 424, 24, 24};
  ui::Label FullscreenLabel{
      &Switches, "FullscreenLabel", 66, 424, 370, 24, "Fullscreen mode (adjusts screen resolution)"};
  ui::Label EmptySlotLabel{this, "EmptySlotLabel", 66, 452, 370, 24, "(empty slot)"};

  ui::Image CloseButton{this, "CloseButton", 160, 486, 140, 40};
  ui::Label CloseLabel{this, "CloseLabel", 160, 486, 140, 40, "Close"};

  ui::PictureButtons Buttons{&GameOptionsHover};

  // Every row's picture from its setting and the pointer.
  void UpdateGameOptionsScreen();
  // A click on row 1..7 or 9..11.
  void RowClick(int row);
  void CloseClick();  // Close

 private:
  std::array<ui::Image*, 12> rowPictures_{};
};

extern GameOptionsScreen* gameOptionsScreen;

// Installs the settings screen's calls (shown from the start menu and the
// navigation screen's options) and the compatibility mode's switch.
void InstallGameOptionsScreenCalls();
