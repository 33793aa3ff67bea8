#pragma once
// Travel: the in-system flight to a location or a space object, and the
// wormhole jump to another system. A start works out the days of the trip and
// runs the flight screen's countdown; every tick of its timer lets one game
// day pass with its hostile-encounter roll and patrol scan, and the last tick
// performs the arrival. The flight screen (FlightScreen) only shows the countdown
// kept here and calls FlightTick from its timer.

#include <cstdint>
#include <string>

// The countdown the flight screen shows.
struct FlightCountdown {
  std::int32_t ticksLeft = 0;  // days still to fly (the timer's Tag)
  bool timerEnabled = false;   // the 50 ms timer runs
  std::string countCaption;    // the count label ("days left...")
  std::string scenePicture;    // the ship's scene picture
  // Set when the flight ended before its arrival (the ship destroyed, a new
  // chance given, the game over): the tick then performs no arrival.
  bool ended = false;
};
FlightCountdown& Flight();

// 1 only while the flight screen may close: set by the arrival and by the end
// of a flight; the screen's close clears it.
extern std::uint8_t FlightCloseAllowed;

// The factors of a trip's length.
struct TripFactors {
  std::int32_t distance = 0;  // Manhattan distance on the map, or the wormhole's distance
  std::int32_t engineSpeed = 0;
  std::int32_t crewmen = 0, officers = 0, marines = 0, pirates = 0, droids = 0;
  std::int32_t age = 0;
  bool underCrewed = false;
  bool towing = false;
};
// The factors of the player's ship and character for a trip over that distance.
TripFactors PlayerTripFactors(std::int32_t distance);
// Days of a flight to a location (2..99) or to a space object (2 at least, no cap).
std::int32_t LocationFlightTicks(const TripFactors& trip);
std::int32_t SpaceObjectFlightTicks(const TripFactors& trip);
// Days of a wormhole jump: no crew mix or towing factor; 2..99.
std::int32_t WormholeJumpDays(const TripFactors& trip);
// The count label: one leading blank below 10.
std::string FlightCountText(std::int32_t ticks);

// The player's ship lacks the crew its type needs (marines and droids do not count).
bool ShipUnderCrewed();

// The tutorial tour's target slot in a start system (1, 12, 16, 13), 0 elsewhere.
std::int32_t TourTargetSlot(std::int32_t system);

// Flies from the ship's place to location slot `target` of `system` (the
// navigation screen passes SelectedLocation and the ship's system; the target
// becomes SelectedLocation). Refused, returning false at once, during the
// early tutorial, for an unknown system or slot, and when the player does not
// want to fly under-crewed. Otherwise returns true once the countdown has
// ended (when the flight screen is already shown, once it is armed).
bool StartFlight(std::int32_t target, std::int32_t system);
// The same to space-object slot -`target` (target negative, as SelectedLocation).
bool StartFlightToSpaceObject(std::int32_t target, std::int32_t system);
// Runs the countdown of a jump over a wormhole of that distance; the landing
// has already moved the ship into the target system. Returns once it ended.
void StartWormholeJump(std::int32_t distance);

// One tick of the flight screen's timer: one game day, its encounter and scan,
// and on the last day the arrival.
void FlightTick();
// Stops a running flight without its arrival: the new-chance rule calls it
// when it revives a destroyed ship in the middle of a flight. Harmless when no
// flight runs.
void StopFlight();
