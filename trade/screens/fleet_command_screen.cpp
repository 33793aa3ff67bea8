// The fleet command screen FleetCommandScreen.
#include "trade/screens/fleet_command_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "trade/fleet_command.h"

// Builds a modal menu for the player's fleet out of four picture buttons, each paired with a
// caption label. The constructor styles the controls, registers the buttons and binds each click
// to a method, which plays the button sound and hands the work to a fleet command function. The
// hover index is shared with the button group. Other code opens the form through the installed
// screen call.
std::int32_t FleetControlHover = 0;
FleetCommandScreen* fleetCommandScreen = nullptr;

FleetCommandScreen::FleetCommandScreen()
    : ui::Form("FleetCommandScreen", 454, 300, {.color = ui::Rgb(12, 18, 30), .caption = "Fleet command"}) {
  screen_style::ReadsCredits(*this);
  screen_style::FramedBackground(Background, "FleetCommand_Background.jpg");
  FleetPicture.SetStretch(true);
  FleetPicture.LoadPicture("Battlefleet.jpg");
  screen_style::Heading(TitleLabel);
  for (ui::Label* caption : {&StatusReportLabel, &UpgradeLabel, &InvasionLabel, &CloseLabel})
    screen_style::Caption(*caption);

  // The order of these Add calls has to match kButtonStatusReport to kButtonClose, 1 to 4, because
  // SetClick below addresses the buttons by those numbers.
  Buttons.Add(StatusReportButton, "SpacePortBarScreen_04.jpg", "SpacePortBarScreenHIGHLIGHT_04.jpg",
              &StatusReportLabel);
  Buttons.Add(UpgradeButton, "SpacePortBarScreen_05.jpg", "SpacePortBarScreenHIGHLIGHT_05.jpg", &UpgradeLabel);
  Buttons.Add(InvasionButton, "SpacePortBarScreen_06.jpg", "SpacePortBarScreenHIGHLIGHT_06.jpg", &InvasionLabel);
  Buttons.Add(CloseButton, "SpacePortBarScreen_07.jpg", "SpacePortBarScreenHIGHLIGHT_07.jpg", &CloseLabel);
  for (ui::Image* background : {&Background, &FleetPicture}) Buttons.RestoreOver(*background);
  Buttons.SetClick(kButtonStatusReport, [this] { StatusReportClick(); });
  Buttons.SetClick(kButtonUpgrade, [this] { UpgradeClick(); });
  Buttons.SetClick(kButtonInvasion, [this] { InvasionClick(); });
  Buttons.SetClick(kButtonClose, [this] { CloseClick(); });
}

void FleetCommandScreen::StatusReportClick() {
  PlayButtonSound();
  ShowFleetReport();
}

void FleetCommandScreen::UpgradeClick() {
  PlayButtonSound();
  UpgradeFleet();
}

void FleetCommandScreen::InvasionClick() {
  PlayButtonSound();
  OrderFleetInvasion();
}

void FleetCommandScreen::CloseClick() {
  PlayButtonSound();
  PlayPanelCloseSound();
  // The fleet command is ended before the form closes, so Close stays the last step.
  CloseFleetCommand();
  Close();
}

void InstallFleetCommandScreenCalls() {
  Screens().ShowFleetCommandScreen = [] {
    // The pointer is tested when the call is made, not when it is installed; while it is null the
    // call does nothing.
    if (fleetCommandScreen) fleetCommandScreen->ShowModal();
  };
}
