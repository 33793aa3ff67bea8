// The fleet command screen FleetCommandScreen.
#include "trade/screens/fleet_command_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "trade/fleet_command.h"

std::int32_t FleetControlHover = 0;
FleetCommandScreen* fleetCommandScreen = nullptr;

FleetCommandScreen::FleetCommandScreen()
    : ui::Form("FleetCommandScreen", 454, 300, {.color = ui::Rgb(12, 18, 30), .caption = "Fleet command"}) {
  screen_style::ReadsCredits(*this);
  screen_style::FramedBackground(Interface1, "FleetCommand_Background.jpg");
  Image1.SetStretch(true);
  Image1.LoadPicture("Battlefleet.jpg");
  screen_style::Heading(Label5);
  for (ui::Label* caption : {&Label1, &Label2, &Label3, &Label4}) screen_style::Caption(*caption);

  Buttons.Add(Interface4, "SpacePortBarScreen_04.jpg", "SpacePortBarScreenHIGHLIGHT_04.jpg", &Label1);
  Buttons.Add(Interface5, "SpacePortBarScreen_05.jpg", "SpacePortBarScreenHIGHLIGHT_05.jpg", &Label2);
  Buttons.Add(Interface6, "SpacePortBarScreen_06.jpg", "SpacePortBarScreenHIGHLIGHT_06.jpg", &Label3);
  Buttons.Add(Interface7, "SpacePortBarScreen_07.jpg", "SpacePortBarScreenHIGHLIGHT_07.jpg", &Label4);
  for (ui::Image* background : {&Interface1, &Image1}) Buttons.RestoreOver(*background);
  Buttons.SetClick(1, [this] { Interface4Click(); });
  Buttons.SetClick(2, [this] { SpeedButton1Click(); });
  Buttons.SetClick(3, [this] { Interface6Click(); });
  Buttons.SetClick(4, [this] { SpeedButton4Click(); });
}

void FleetCommandScreen::Interface4Click() {
  PlayButtonSound();
  ShowFleetReport();
}

void FleetCommandScreen::SpeedButton1Click() {
  PlayButtonSound();
  UpgradeFleet();
}

void FleetCommandScreen::Interface6Click() {
  PlayButtonSound();
  OrderFleetInvasion();
}

void FleetCommandScreen::SpeedButton4Click() {
  PlayButtonSound();
  PlayPanelCloseSound();
  CloseFleetCommand();
  Close();
}

void InstallFleetCommandScreenCalls() {
  Screens().ShowFleetCommandScreen = [] {
    if (fleetCommandScreen) fleetCommandScreen->ShowModal();
  };
}
