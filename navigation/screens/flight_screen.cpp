// The flight screen.
#include "navigation/screens/flight_screen.h"

#include "frontend/screen_style.h"
#include "navigation/flight.h"
#include "navigation/landing.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

FlightScreen* flightScreen = nullptr;

FlightScreen::FlightScreen() : ui::Form("FlightScreen", 271, 336) {
  screen_style::FramedBackground(Background, "FlightScreen_01.jpg");
  ui::SetTitle(*this, Label1);
  Label1.SetFont(ui::Font{"Arial", 14, 0, true, false, false, ui::colors::White});
  Label1.SetAlignment(ui::Alignment::Center);
  Image1.SetStretch(true);
  Label2.SetFont(ui::Font{"Arial Narrow", 30, 0, true, false, false, ui::colors::White});
  Label2.SetAlignment(ui::Alignment::Right);
  Label2.SetLayout(ui::Layout::Center);
  Label3.SetFont(ui::Font{"Arial", 11, 0, false, false, false, ui::colors::White});
  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

void FlightScreen::Timer1Timer() {
  // Off first: no tick overlaps the dialogs and fights of the day.
  Timer1.SetEnabled(false);
  FlightTick();
  ShowCountdown();
}

void FlightScreen::FormCloseQuery(bool& canClose) { canClose = FlightCloseAllowed == 1; }
void FlightScreen::FormClose() {
  FlightCloseAllowed = 0;
  Timer1.SetEnabled(false);
}

void FlightScreen::ShowCountdown() {
  const FlightCountdown& flight = Flight();
  Label2.SetCaption(flight.countCaption);
  if (flight.scenePicture != shownPicture_) {
    shownPicture_ = flight.scenePicture;
    Image1.LoadPicture(shownPicture_);
  }
  Timer1.Tag = flight.ticksLeft;
  Timer1.SetEnabled(flight.timerEnabled);
}

// Nothing happens once the screens are gone (at the end of the program).
void InstallFlightScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.ShowFlightScreen = [] {
    if (flightScreen != nullptr) flightScreen->ShowModal();
  };
  calls.UpdateFlightScreen = [] {
    if (flightScreen != nullptr) flightScreen->ShowCountdown();
  };
  calls.HideFlightScreen = [] {
    if (flightScreen != nullptr) flightScreen->Hide();
  };
  calls.RestoreFlightScreen = [] {
    if (flightScreen != nullptr) flightScreen->Show();
  };
  calls.CloseFlightScreen = [] {
    if (flightScreen != nullptr) flightScreen->Close();
  };
  calls.IsFlightScreenShown = [] { return flightScreen != nullptr && flightScreen->Visible(); };
  // The navigation screen's travel command: landing where the ship is, or a flight.
  calls.LandAtSelectedLocation = &LandAtSelectedLocation;
  calls.StartFlight = [](std::int32_t location, std::int32_t system) { StartFlight(location, system); };
  calls.StartFlightToSpaceObject = [](std::int32_t object, std::int32_t system) {
    StartFlightToSpaceObject(object, system);
  };
}
