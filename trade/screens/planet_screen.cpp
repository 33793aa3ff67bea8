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

// Shows the place where the player's ship is and leads to its services: governor, bank, shipyard,
// equipment, bar, company, trade and crew. UpdatePlanetScreen reads the ship's system and location
// and fills the header; the click methods mostly open another screen through the shared screen
// calls. Closing is guarded by PlanetScreenCloseAllowed, which the form checks in its close query
// and clears after closing. Code that wants to close the screen therefore has to set the flag to 1
// first, as BackToSpaceClick and the installed close call do.
std::int32_t PlanetScreenHover = 0;
PlanetScreen* planetScreen = nullptr;

PlanetScreen::PlanetScreen()
    : ui::Form("PlanetScreen", 640, 420, {.color = ui::Rgb(10, 16, 26), .caption = "Planet"}),
      ui::TutorialMessagePanels(this) {
  screen_style::FramedBackground(Background, "PlanetScreen_01.jpg");
  screen_style::Well(PictureFrame);
  PlacePicture.SetStretch(true);
  screen_style::Heading(PlaceName);
  PlaceName.SetLayout(ui::Layout::Center);  // on the low header plate, clear of the windows shown over the screen
  screen_style::Value(FactionValue);
  screen_style::Value(LocationClassValue);
  screen_style::Text(DescriptionText);
  for (ui::Label* caption : {&GovernorLabel, &BankLabel, &ShipyardLabel, &EquipmentLabel, &BarLabel, &CompanyLabel,
                             &ExploreLabel, &BackToSpaceLabel, &TradeLabel, &CrewLabel})
    screen_style::Caption(*caption);

  // The hover numbers are the order of the buttons here.
  Buttons.Add(GovernorButton, "PlanetScreen_03.jpg", "PlanetScreenHIGHLIGHT_03.jpg", &GovernorLabel);
  Buttons.Add(BankButton, "PlanetScreen_04.jpg", "PlanetScreenHIGHLIGHT_04.jpg", &BankLabel);
  Buttons.Add(ShipyardButton, "PlanetScreen_07.jpg", "PlanetScreenHIGHLIGHT_07.jpg", &ShipyardLabel);
  Buttons.Add(EquipmentButton, "PlanetScreen_08.jpg", "PlanetScreenHIGHLIGHT_08.jpg", &EquipmentLabel);
  Buttons.Add(BarButton, "PlanetScreen_09.jpg", "PlanetScreenHIGHLIGHT_09.jpg", &BarLabel);
  Buttons.Add(CompanyButton, "PlanetScreen_10.jpg", "PlanetScreenHIGHLIGHT_10.jpg", &CompanyLabel);
  Buttons.Add(ExploreButton, "PlanetScreen_11.jpg", "PlanetScreenHIGHLIGHT_11.jpg", &ExploreLabel);
  Buttons.Add(BackToSpaceButton, "PlanetScreen_12.jpg", "PlanetScreenHIGHLIGHT_12.jpg", &BackToSpaceLabel);
  // Trade and crew are the ninth and tenth buttons although their pictures are numbered 05 and 06;
  // the order of adding counts, not the file name.
  Buttons.Add(TradeButton, "PlanetScreen_05.jpg", "PlanetScreenHIGHLIGHT_05.jpg", &TradeLabel);
  Buttons.Add(CrewButton, "PlanetScreen_06.jpg", "PlanetScreenHIGHLIGHT_06.jpg", &CrewLabel);
  Buttons.RestoreOver(Background);
  Buttons.RestoreOver(ServicesBackground);
  Buttons.RestoreOver(FootBackground);
  Buttons.SetClick(kButtonGovernor, [this] { GovernorClick(); });
  Buttons.SetClick(kButtonBank, [this] { BankClick(); });
  Buttons.SetClick(kButtonShipyard, [this] { ShipyardClick(); });
  Buttons.SetClick(kButtonEquipment, [this] { EquipmentClick(); });
  Buttons.SetClick(kButtonBar, [this] { BarClick(); });
  Buttons.SetClick(kButtonCompany, [this] { CompanyClick(); });
  Buttons.SetClick(kButtonExplore, [this] { ExploreClick(); });
  Buttons.SetClick(kButtonBackToSpace, [this] { BackToSpaceClick(); });
  Buttons.SetClick(kButtonTrade, [this] { TradeClick(); });
  Buttons.SetClick(kButtonCrew, [this] { CrewClick(); });

  // The window is named with the place it shows ("Planet, Lille").
  ui::SetReadingName(*this,
                     [this] { return PlaceName.Text().empty() ? Caption() : Caption() + ", " + PlaceName.Text(); });
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
  OnActivate = [this] { FormActivate(); };
  // A close request is refused unless the flag is exactly 1, so the form cannot be closed without
  // going through one of the paths that set it.
  OnCloseQuery = [](bool& canClose) { canClose = PlanetScreenCloseAllowed == 1; };
  // Clearing the flag here makes each permission good for one closing.
  OnClose = [] { PlanetScreenCloseAllowed = 0; };
}

void PlanetScreen::UpdatePlanetScreen() {
  const PlanetHeader header = DescribePlanet(PlayerShip[TShipRecord::System], PlayerShip[TShipRecord::Location]);
  PlaceName.SetCaption(header.name);
  DescriptionText.SetCaption(header.description);
  FactionValue.SetCaption(header.faction);
  // An empty class or picture name leaves the control as it was, whereas name, description and
  // faction are overwritten even with empty text.
  if (!header.locationClass.empty()) LocationClassValue.SetCaption(header.locationClass);
  if (!header.picture.empty()) PlacePicture.LoadPicture(header.picture);
  // This caption also serves as state: CompanyClick compares it with the same literal to tell a
  // purchase offer from an existing company. The two texts must be changed together.
  CompanyLabel.SetCaption(header.companyCaption.empty() ? "Buy a company" : header.companyCaption);
}

void PlanetScreen::GovernorClick() {
  PlayButtonSound();
  // The governor's answer is asked for first, so GovernorReceives runs even when no governor
  // screen exists. The office is refreshed before it is shown.
  if (!GovernorReceives() || !governorScreen) return;
  governorScreen->UpdateGovernorScreen();
  governorScreen->ShowModal();
}

void PlanetScreen::BankClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowBankScreen);
}

void PlanetScreen::ShipyardClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowShipyardScreen);
}

void PlanetScreen::EquipmentClick() {
  PlayButtonSound();
  if (equipmentScreen) equipmentScreen->Open(true);
}

void PlanetScreen::BarClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowBarScreen);
}

void PlanetScreen::CompanyClick() {
  PlayButtonSound();
  // The caption is read before the company command runs, so the later steps still know whether the
  // click began as a purchase, even after the refresh below changes the label.
  const bool offersPurchase = CompanyLabel.Caption() == "Buy a company";
  // Any result other than Open ends the click here, with the trade window and the labels
  // untouched.
  if (CompanyCommandAt(offersPurchase) != CompanyCommand::Open) return;
  if (AskScreen(Screens().IsTradeWindowShown)) {
    // An open trade window is hidden before the company screen appears, and the flag records that
    // it was open.
    ReopenTradeWindow = 1;
    CallScreen(Screens().HideTradeWindow);
  }
  // After a purchase the header is read again, so the button can change from the offer to the
  // company's own caption.
  if (offersPurchase) UpdatePlanetScreen();
  CallScreen(Screens().ShowCompanyScreen);
}

void PlanetScreen::ExploreClick() {
  PlayButtonSound();
  ExplorePlanet();
}

void PlanetScreen::BackToSpaceClick() {
  PlayButtonSound();
  PlayPanelCloseSound();
  // Leaving comes before the visibility test because it can itself close this screen.
  LeavePlanet();
  // A story played on leaving may have sent the player back to space already;
  // the guard is not lifted for a screen that is closed.
  if (!Visible()) return;
  // The flag is raised directly before Close, since the close query would otherwise refuse.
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
    // The guard is set again before each showing, so a flag left at 1 cannot let the new visit be
    // closed early.
    PlanetScreenCloseAllowed = 0;
    planetScreen->ShowModal();
  };
  calls.ClosePlanetScreen = [] {
    // A missing or hidden screen returns before the flag is raised, because no closing would
    // follow to clear it.
    if (!planetScreen || !planetScreen->Visible()) return;
    PlanetScreenCloseAllowed = 1;
    planetScreen->Close();
  };
}
