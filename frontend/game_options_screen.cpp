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
  screen_style::Heading(Label19);
  Label19.SetAlignment(ui::Alignment::Center);
  for (ui::Label* heading : {&Label15, &Label16, &Label17, &Label18}) screen_style::SubHeading(*heading);
  ui::Label* captions[12] = {nullptr, &Label1, &Label2, &Label3, &Label4,  &Label5,
                             &Label6, &Label7, nullptr, &Label9, &Label12, &Label13};
  rowPictures_ = {nullptr,     &Interface2,  &Interface3,  &Interface5,  &Interface6,  &Interface7,
                  &Interface9, &Interface11, &Interface17, &Interface12, &Interface13, &Interface14};
  for (ui::Label* label :
       {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label9, &Label12, &Label13, &Label14}) {
    screen_style::Value(*label);
    label->SetLayout(ui::Layout::Center);
  }
  Label14.SetEnabled(false);
  screen_style::Caption(Label8);

  // Hover numbers are the rows: settings 1 to 7, Close 8, settings 9 to 11.
  for (int row = 1; row <= 11; ++row) {
    if (row == 8) {
      Buttons.Add(Interface17, "GameSettings_17.jpg", "GameSettingsMouseOver_17.jpg", &Label8);
      Buttons.SetClick(8, [this] { SpeedButton3Click(); });
      continue;
    }
    ui::Image& picture = *rowPictures_[static_cast<std::size_t>(row)];
    Buttons.Add(picture, GameOptionPicture(row, false), GameOptionPicture(row, true),
                captions[static_cast<std::size_t>(row)]);
    Buttons.SetClick(row, [this, row] { RowClick(row); });
    // A reader hears each switch as a tick box.
    ui::SetTickBox(picture, [row] { return GameOptionOn(row); });
  }
  OnEscape = [this] { SpeedButton3Click(); };
}

void GameOptionsScreen::UpdateGameOptionsScreen() {
  for (int row : kGameOptionRows) Buttons.SetPictures(row, GameOptionPicture(row, false), GameOptionPicture(row, true));
}

void GameOptionsScreen::RowClick(int row) {
  if (row == 9) {
    ToggleBlindCompatibilityMode();
    return;
  }
  // The sound effects' own switch is silent.
  if (row != 2) PlayButtonSound();
  FlipGameOption(row);
  if (row == 11)
    CallScreen(Screens().ShowMessage3, std::string("Restart"),
               std::string("This setting will become active after the next restart of the game."));
  UpdateGameOptionsScreen();
}

void GameOptionsScreen::SpeedButton3Click() {
  PlayButtonSound();
  Close();
}

void InstallGameOptionsScreenCalls() {
  InstallCompatibilityModeSwitch();
  ScreenCalls& calls = Screens();
  calls.UpdateGameOptionsScreen = [] {
    if (gameOptionsScreen) gameOptionsScreen->UpdateGameOptionsScreen();
  };
  calls.ShowGameOptionsScreen = [] {
    if (!gameOptionsScreen) return;
    gameOptionsScreen->UpdateGameOptionsScreen();
    gameOptionsScreen->ShowModal();
  };
}
