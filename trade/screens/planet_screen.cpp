// The planet screen PlanetScreen.
#include "trade/screens/planet_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "trade/planet.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/governor_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/accessibility.h"

std::int32_t PlanetScreenHover = 0;
PlanetScreen* planetScreen = nullptr;

PlanetScreen::PlanetScreen()
    : ui::Form("PlanetScreen", 640, 420, {.color = ui::Rgb(10, 16, 26), .caption = "Planet"}),
      ui::TutorialMessagePanels(this) {
  screen_style::FramedBackground(Image2, "PlanetScreen_01.jpg");
  screen_style::Well(PictureFrame);
  Image1.SetStretch(true);
  screen_style::Heading(Label7);
  Label7.SetLayout(ui::Layout::Center);  // on the low header plate, clear of the windows shown over the screen
  screen_style::Value(Label18);
  screen_style::Value(Label1);
  screen_style::Text(Label31);
  for (ui::Label* caption :
       {&Label2, &Label3, &Label4, &Label6, &Label5, &Label8, &Label10, &Label11, &Label12, &Label9})
    screen_style::Caption(*caption);

  // The hover numbers are the order of the buttons here.
  Buttons.Add(Interface3, "PlanetScreen_03.jpg", "PlanetScreenHIGHLIGHT_03.jpg", &Label2);
  Buttons.Add(Interface4, "PlanetScreen_04.jpg", "PlanetScreenHIGHLIGHT_04.jpg", &Label3);
  Buttons.Add(Interface7, "PlanetScreen_07.jpg", "PlanetScreenHIGHLIGHT_07.jpg", &Label4);
  Buttons.Add(Interface8, "PlanetScreen_08.jpg", "PlanetScreenHIGHLIGHT_08.jpg", &Label6);
  Buttons.Add(Interface9, "PlanetScreen_09.jpg", "PlanetScreenHIGHLIGHT_09.jpg", &Label5);
  Buttons.Add(Interface10, "PlanetScreen_10.jpg", "PlanetScreenHIGHLIGHT_10.jpg", &Label8);
  Buttons.Add(Interface11, "PlanetScreen_11.jpg", "PlanetScreenHIGHLIGHT_11.jpg", &Label10);
  Buttons.Add(Interface12, "PlanetScreen_12.jpg", "PlanetScreenHIGHLIGHT_12.jpg", &Label11);
  Buttons.Add(Interface5, "PlanetScreen_05.jpg", "PlanetScreenHIGHLIGHT_05.jpg", &Label12);
  Buttons.Add(Interface6, "PlanetScreen_06.jpg", "PlanetScreenHIGHLIGHT_06.jpg", &Label9);
  Buttons.RestoreOver(Image2);
  Buttons.RestoreOver(Image3);
  Buttons.RestoreOver(Image4);
  Buttons.SetClick(1, [this] { Interface3Click(); });
  Buttons.SetClick(2, [this] { SpeedButton2Click(); });
  Buttons.SetClick(3, [this] { SpeedButton3Click(); });
  Buttons.SetClick(4, [this] { SpeedButton4Click(); });
  Buttons.SetClick(5, [this] { SpeedButton5Click(); });
  Buttons.SetClick(6, [this] { Label8Click(); });
  Buttons.SetClick(7, [this] { Interface11Click(); });
  Buttons.SetClick(8, [this] { Interface12Click(); });
  Buttons.SetClick(9, [this] { TradeClick(); });
  Buttons.SetClick(10, [this] { CrewClick(); });

  // The window is named with the place it shows ("Planet, Lille").
  ui::SetReadingName(*this, [this] { return Label7.Text().empty() ? Caption() : Caption() + ", " + Label7.Text(); });
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
  OnActivate = [this] { FormActivate(); };
  OnCloseQuery = [](bool& canClose) { canClose = PlanetScreenCloseAllowed == 1; };
  OnClose = [] { PlanetScreenCloseAllowed = 0; };
}

void PlanetScreen::UpdatePlanetScreen() {
  const PlanetHeader header = DescribePlanet(PlayerShip[TShipRecord::System], PlayerShip[TShipRecord::Location]);
  Label7.SetCaption(header.name);
  Label31.SetCaption(header.description);
  Label18.SetCaption(header.faction);
  if (!header.locationClass.empty()) Label1.SetCaption(header.locationClass);
  if (!header.picture.empty()) Image1.LoadPicture(header.picture);
  Label8.SetCaption(header.companyCaption.empty() ? "Buy a company" : header.companyCaption);
}

void PlanetScreen::Interface3Click() {
  PlayButtonSound();
  if (!GovernorReceives() || !governorScreen) return;
  governorScreen->UpdateGovernorScreen();
  governorScreen->ShowModal();
}

void PlanetScreen::SpeedButton2Click() {
  PlayButtonSound();
  CallScreen(Screens().ShowBankScreen);
}

void PlanetScreen::SpeedButton3Click() {
  PlayButtonSound();
  CallScreen(Screens().ShowShipyardScreen);
}

void PlanetScreen::SpeedButton4Click() {
  PlayButtonSound();
  if (equipmentScreen) equipmentScreen->Open(true);
}

void PlanetScreen::SpeedButton5Click() {
  PlayButtonSound();
  CallScreen(Screens().ShowBarScreen);
}

void PlanetScreen::Label8Click() {
  PlayButtonSound();
  const bool offersPurchase = Label8.Caption() == "Buy a company";
  if (CompanyCommandAt(offersPurchase) != CompanyCommand::Open) return;
  if (AskScreen(Screens().IsTradeWindowShown)) {
    ReopenTradeWindow = 1;
    CallScreen(Screens().HideTradeWindow);
  }
  if (offersPurchase) UpdatePlanetScreen();
  CallScreen(Screens().ShowCompanyScreen);
}

void PlanetScreen::Interface11Click() {
  PlayButtonSound();
  ExplorePlanet();
}

void PlanetScreen::Interface12Click() {
  PlayButtonSound();
  PlayPanelCloseSound();
  LeavePlanet();
  // A story played on leaving may have sent the player back to space already;
  // the guard is not lifted for a screen that is closed.
  if (!Visible()) return;
  PlanetScreenCloseAllowed = 1;
  Close();
}

void PlanetScreen::TradeClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowTradeWindow);
}

void PlanetScreen::CrewClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowCrewHiringScreen);
}

void PlanetScreen::FormActivate() { ReopenTradeWindowIfClosed(); }

void InstallPlanetScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.UpdatePlanetScreen = [] {
    if (planetScreen) planetScreen->UpdatePlanetScreen();
  };
  calls.ShowPlanetScreen = [] {
    if (!planetScreen) return;
    planetScreen->UpdatePlanetScreen();
    PlanetScreenCloseAllowed = 0;
    planetScreen->ShowModal();
  };
  calls.ClosePlanetScreen = [] {
    if (!planetScreen || !planetScreen->Visible()) return;
    PlanetScreenCloseAllowed = 1;
    planetScreen->Close();
  };
}
