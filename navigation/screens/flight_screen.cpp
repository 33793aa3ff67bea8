// The flight screen.
#include "navigation/screens/flight_screen.h"

#include "frontend/screen_style.h"
#include "navigation/flight.h"
#include "navigation/landing.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

// Shows a running flight's countdown in a modal form and connects the shared screen-call table to
// it. A timer tick advances the flight through FlightTick, and ShowCountdown then copies the state
// returned by Flight() into the labels, the picture and the timer. The form holds no flight state
// beyond the name of the last picture it loaded.
FlightScreen* flightScreen = nullptr;

FlightScreen::FlightScreen() : ui::Form("FlightScreen", 271, 336) {
  screen_style::FramedBackground(Background, "FlightScreen_01.jpg");
  ui::SetTitle(*this, TitleLabel);
  TitleLabel.SetFont(ui::Font{"Arial", 14, 0, true, false, false, ui::colors::White});
  TitleLabel.SetAlignment(ui::Alignment::Center);
  ScenePicture.SetStretch(true);
  DaysValue.SetFont(ui::Font{"Arial Narrow", 30, 0, true, false, false, ui::colors::White});
  DaysValue.SetAlignment(ui::Alignment::Right);
  DaysValue.SetLayout(ui::Layout::Center);
  DaysLeftLabel.SetFont(ui::Font{"Arial", 11, 0, false, false, false, ui::colors::White});
  FlightTimer.OnTimer = [this] { FlightTimerTick(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

void FlightScreen::FlightTimerTick() {
  // Off first: no tick overlaps the dialogs and fights of the day.
  FlightTimer.SetEnabled(false);
  FlightTick();
  // This turns the timer back on only when the flight reports timerEnabled; otherwise the
  // countdown stays stopped.
  ShowCountdown();
}

// Any value but 1 refuses the close, so the flag must be set before a close is requested.
void FlightScreen::FormCloseQuery(bool& canClose) { canClose = FlightCloseAllowed == 1; }
void FlightScreen::FormClose() {
  // The permission lasts for one close, so the next flight starts locked again.
  FlightCloseAllowed = 0;
  FlightTimer.SetEnabled(false);
}

void FlightScreen::ShowCountdown() {
  const FlightCountdown& flight = Flight();
  DaysValue.SetCaption(flight.countCaption);
  // Reloads only when the name changes, because this runs after each 50 ms tick and the scene
  // usually stays the same.
  if (flight.scenePicture != shownPicture_) {
    shownPicture_ = flight.scenePicture;
    ScenePicture.LoadPicture(shownPicture_);
  }
  FlightTimer.Tag = flight.ticksLeft;
  FlightTimer.SetEnabled(flight.timerEnabled);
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
