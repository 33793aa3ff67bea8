#pragma once
// The flight screen: the countdown of a flight or a wormhole jump, one game
// day per tick of its 50 ms timer.

#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

class FlightScreen : public ui::Form {
 public:
  FlightScreen();
  ui::Image Background{this, "Background", 0, 0, 271, 336};  // the framed background
  ui::Label TitleLabel{this, "TitleLabel", 0, 14, 271, 30, "Travelling..."};
  ui::Image ScenePicture{this, "ScenePicture", 28, 52, 215, 201};
  ui::Label DaysValue{this, "DaysValue", 20, 266, 106, 52};
  ui::Label DaysLeftLabel{this, "DaysLeftLabel", 134, 284, 124, 24, "days left..."};
  // Disabled at design time; its Tag mirrors the days still to fly.
  ui::Timer FlightTimer{this, 50, false};

  void FlightTimerTick();
  void FormCloseQuery(bool& canClose);
  void FormClose();
  // Shows the flight's countdown: count, scene picture and timer.
  void ShowCountdown();

 private:
  std::string shownPicture_;
};
extern FlightScreen* flightScreen;

// The flight screen's handlers of the screen calls.
void InstallFlightScreenCalls();
