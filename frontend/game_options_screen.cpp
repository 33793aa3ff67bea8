/*
 * Shows the settings as rows of switch pictures and passes clicks on to the settings themselves. A
 * row number links everything: it picks the picture and caption, is the button's number in
 * Buttons, and is what the click handler hands to RowClick. RowClick changes the setting and then
 * reloads the pictures of all settings, so the screen keeps no copy of their state. Other screens
 * reach it through the calls installed at the end.
 */
#include "frontend/game_options_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/compatibility_mode.h"
#include "frontend/game_options.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

std::int32_t GameOptionsHover = 0;
GameOptionsScreen* gameOptionsScreen = nullptr;

GameOptionsScreen::GameOptionsScreen() : ui::Form("GameOptionsScreen", 460, 540, {.caption = "Game settings"}) {
  screen_style::FramedBackground(BackgroundPicture, "GameSettings_01.jpg");
  screen_style::Well(Background);
  Switches.SetTransparent(true);
  ui::SetList(Switches);
  screen_style::Heading(TitleLabel);
  TitleLabel.SetAlignment(ui::Alignment::Center);
  for (ui::Label* heading : {&AudioHeading, &CombatHeading, &DifficultyHeading, &OtherHeading})
    screen_style::SubHeading(*heading);
  // Indexed by row, so places 0 and 8 stay null: 0 is no row, and 8 is Close, whose caption is
  // passed separately below.
  ui::Label* captions[12] = {nullptr,          &MusicLabel,          &SoundLabel,     &AutoTurnLabel,
                             &LongDelaysLabel, &SlowAnimationsLabel, &VeteranLabel,   &WarPopupsLabel,
                             nullptr,          &CompatibilityLabel,  &CombatLogLabel, &FullscreenLabel};
  rowPictures_ = {nullptr,           &MusicSwitch,          &SoundSwitch,     &AutoTurnSwitch,
                  &LongDelaysSwitch, &SlowAnimationsSwitch, &VeteranSwitch,   &WarPopupsSwitch,
                  &CloseButton,      &CompatibilitySwitch,  &CombatLogSwitch, &FullscreenSwitch};
  for (ui::Label* label :
       {&MusicLabel, &SoundLabel, &AutoTurnLabel, &LongDelaysLabel, &SlowAnimationsLabel, &VeteranLabel,
        &WarPopupsLabel, &CompatibilityLabel, &CombatLogLabel, &FullscreenLabel, &EmptySlotLabel}) {
    screen_style::Value(*label);
    label->SetLayout(ui::Layout::Center);
  }
  EmptySlotLabel.SetEnabled(false);
  screen_style::Caption(CloseLabel);

  // Hover numbers are the rows: settings 1 to 7, Close 8, settings 9 to 11.
  for (int row = kOptionMusic; row <= kOptionFullscreen; ++row) {
    // Add takes no row number, so the buttons must be added in row order. Close has to come eighth
    // for the settings after it to be numbered 9 to 11, as SetClick and GameOptionsHover expect.
    if (row == kOptionsClose) {
      Buttons.Add(CloseButton, "GameSettings_17.jpg", "GameSettingsMouseOver_17.jpg", &CloseLabel);
      Buttons.SetClick(kOptionsClose, [this] { CloseClick(); });
      continue;
    }
    ui::Image& picture = *rowPictures_[static_cast<std::size_t>(row)];
    Buttons.Add(picture, GameOptionPicture(row, false), GameOptionPicture(row, true),
                captions[static_cast<std::size_t>(row)]);
    Buttons.SetClick(row, [this, row] { RowClick(row); });
    // A reader hears each switch as a tick box.
    ui::SetTickBox(picture, [row] { return GameOptionOn(row); });
  }
  OnEscape = [this] { CloseClick(); };
}

void GameOptionsScreen::UpdateGameOptionsScreen() {
  // kGameOptionRows leaves out row 8, so Close keeps the pictures it was given in the constructor.
  for (int row : kGameOptionRows) Buttons.SetPictures(row, GameOptionPicture(row, false), GameOptionPicture(row, true));
}

void GameOptionsScreen::RowClick(int row) {
  // This row must return early: its toggle does the whole change, and FlipGameOption ignores the
  // row.
  if (row == kOptionCompatibilityMode) {
    ToggleBlindCompatibilityMode();
    return;
  }
  // The sound effects' own switch is silent.
  if (row != kOptionSoundEffects) PlayButtonSound();
  FlipGameOption(row);
  // Shown whether the option was turned on or off, since the display scale is settled only at the
  // start of the program.
  if (row == kOptionFullscreen)
    CallScreen(Screens().ShowMessage3, std::string("Restart"),
               std::string("This setting will become active after the next restart of the game."));
  UpdateGameOptionsScreen();
}

void GameOptionsScreen::CloseClick() {
  PlayButtonSound();
  Close();
}

void InstallGameOptionsScreenCalls() {
  InstallCompatibilityModeSwitch();
  ScreenCalls& calls = Screens();
  // Both calls look up gameOptionsScreen when they run, not now, so they may be installed before
  // the screen is made and do nothing until then.
  calls.UpdateGameOptionsScreen = [] {
    if (gameOptionsScreen) gameOptionsScreen->UpdateGameOptionsScreen();
  };
  calls.ShowGameOptionsScreen = [] {
    if (!gameOptionsScreen) return;
    // The settings may have changed since the screen was last shown, so the pictures are renewed
    // before it opens.
    gameOptionsScreen->UpdateGameOptionsScreen();
    gameOptionsScreen->ShowModal();
  };
}
