/*
 * Turns a trip into a countdown of days and plays it out, one game day per timer tick, until the
 * ship arrives or the flight ends early. The two in-system starts share one routine that checks
 * the target, measures the way and arms the countdown; the wormhole jump arms it from a given
 * distance. FlightTick then passes a day with its encounter and scan, and calls Arrive once the
 * count reaches zero. They all share the countdown, the destination and the underway flag.
 * EndFlight clears that flag, which is how a fight deep inside a tick or an arrival stops the
 * steps after it.
 */
#include "navigation/flight.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "navigation/day_tick.h"
#include "navigation/due_stories.h"
#include "navigation/encounters.h"
#include "navigation/patrol_scans.h"
#include "navigation/space_objects.h"
#include "state/character_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_locks.h"
#include "state/tutorial_step.h"

std::uint8_t FlightCloseAllowed = 0;

namespace {

FlightCountdown countdown;
// The flight's destination, as SelectedLocation when it started.
std::int32_t destination = 0;
// A flight has started and neither arrived nor ended.
bool underway = false;

// Upper bound for the 64-bit sums below, so that the casts back to 32 bits lose nothing.
constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int32_t>::max();

bool ShipAlive() { return PlayerShip[TShipRecord::Alive] > 0; }

// The arrival goes on only while the ship lives, the game runs and no one
// ended the flight meanwhile.
bool FlightGoesOn() { return underway && ShipAlive() && !GameEnded; }

struct MapPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

bool IsLocationSlot(std::int32_t place) { return place >= 1 && place <= kSlotCount; }
// Space objects are numbered downwards from -1, so place -3 is row 3 of the system's objects.
// Place 0 is neither a slot nor an object.
bool IsObjectPlace(std::int32_t place) { return place <= -1 && place >= -kSpaceObjectCount; }

// The map position of a place of the system: a location slot, or a space
// object (negative). An unknown place lies at the map's corner.
MapPoint PlacePosition(std::int32_t system, std::int32_t place) {
  if (IsLocationSlot(place)) {
    const TDataRow& row = Locations[system][place];
    return {row[TLocationRecord::MapX], row[TLocationRecord::MapY]};
  }
  if (IsObjectPlace(place)) {
    const TDataRow& row = SpaceObjects[system][-place];
    return {row[TSpaceObjectRecord::MapX], row[TSpaceObjectRecord::MapY]};
  }
  return {};
}

// An engine too slow for a step of at least 1 still moves one map unit a day.
std::int64_t SpeedStep(std::int32_t engineSpeed) { return std::max<std::int64_t>(1, engineSpeed / 8); }

// Two extra days for each year past 70: none at 70, ten at 75. They are added before the callers
// multiply for a short crew or a tow, so those factors enlarge them too.
std::int64_t WithAge(std::int64_t ticks, std::int32_t age) { return age > 70 ? ticks + (age - 70) * 2LL : ticks; }

// Base days of an in-system trip: distance over speed step, changed by the crew mix, then by age.
// Distance 400 at engine speed 80 is 400 / 10 = 40 days. The test on the total keeps an empty ship
// from dividing by zero.
std::int64_t InSystemTicks(const TripFactors& trip) {
  std::int64_t ticks = trip.distance / SpeedStep(trip.engineSpeed);
  const std::int64_t total =
      static_cast<std::int64_t>(trip.crewmen) + trip.officers + trip.marines + trip.pirates + trip.droids;
  if (total > 0) {
    // Whole percentages, rounded down: one crewman in a crew of three counts as 33.
    const std::int64_t c = trip.crewmen * 100LL / total;
    const std::int64_t o = trip.officers * 100LL / total;
    const std::int64_t m = trip.marines * 100LL / total;
    if (c >= 40 && o >= 40) ticks += ticks / 4;
    // This test and the next add up, the second working on the already raised figure: with 90%
    // crewmen and 10% officers, 40 days become 44 and then 48.
    if (c >= 80 && o >= 10) ticks += ticks / 10;
    if (c >= 90 && o >= 10) ticks += ticks / 10;
    if (m >= 70) ticks -= ticks / 4;
  }
  return WithAge(ticks, trip.age);
}

// No trip is shorter than two days, however fast the engine. The upper limit passed in must itself
// fit 32 bits.
std::int32_t Clamp(std::int64_t ticks, std::int64_t highest) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(ticks, 2, highest));
}

// Setting underway is what makes the ticks count: without it FlightTick returns at once and
// EndFlight does nothing. The scene picture has to be set before RunCountdown shows it.
void ArmCountdown(std::int32_t ticks) {
  countdown.ticksLeft = ticks;
  countdown.timerEnabled = true;
  underway = true;
}

// Shows the flight screen modally, or lets the shown one count the new flight.
void RunCountdown() {
  // When the screen is already up, its own timer carries the new flight on, so the start returns
  // as soon as the countdown is armed instead of waiting for the end.
  if (FlightScreenShown()) {
    CallScreen(Screens().UpdateFlightScreen);
    return;
  }
  CallScreen(Screens().UpdateFlightScreen);
  CallScreen(Screens().ShowFlightScreen);
}

std::string ScenePicture() {
  return GetShipPictureName(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::Faction]) + "_scene.jpg";
}

// Ends the flight where the ship is (after the arrival, or instead of it).
// Once only: a flight another rule has ended already is left alone.
void EndFlight() {
  if (!underway) return;
  // Cleared before the screen calls, so that a further EndFlight made from within them returns at
  // once.
  underway = false;
  countdown.ticksLeft = 0;
  countdown.timerEnabled = false;
  // Has to be set before the close call below, because the screen may close only while this is 1.
  FlightCloseAllowed = 1;
  CallScreen(Screens().UpdateFlightScreen);
  CallScreen(Screens().CloseFlightScreen);
}

void TutorialArrivalHooks(std::int32_t system, std::int32_t slot) {
  if (!TutorialActive) return;
  // The test for slot 0 is needed because TourTargetSlot gives 0 for a system outside the tour,
  // which would otherwise match a destination of 0.
  if (TutorialStep == tsFlyToMarket && slot == TourTargetSlot(system) && slot != 0) {
    CallScreen(Screens().TutorialLeaveStep, tsFlyToMarket);
    CallScreen(Screens().TutorialEnterStep, tsSellAll);
  } else if ((TutorialStep == tsFlyToSun || TutorialStep == tsFlyToPlanet) && slot == 1) {
    // Leaving step 20 on arrival is the same as leaving it elsewhere.
    CallScreen(Screens().TutorialLeaveStep, TutorialStep);
  }
}

// Moves the ship to its destination, then runs the arrival's events. Place and known prices are
// written first, so that the screen updates and the rules after them already find the ship at its
// new place.
void Arrive() {
  countdown.timerEnabled = false;
  SelectedLocation = destination;
  PlayerShip[TShipRecord::Location] = destination;
  const std::int32_t system = PlayerShip[TShipRecord::System];
  if (IsSystem(system)) SystemPricesKnown[static_cast<std::size_t>(system)] = 1;
  if (IsLocationSlot(destination)) LocationPricesKnown[static_cast<std::size_t>(destination)] = 1;
  UpdateTravelScreen(0, system);
  UpdateTradePanel();
  // Only hidden here; EndFlight closes the screen after the events below.
  CallScreen(Screens().HideFlightScreen);
  TutorialArrivalHooks(system, destination);

  // A fight of any of these steps may end the flight.
  if (ShipAlive()) CallRule(Rules().CheckMissionProgress);
  if (FlightGoesOn()) PlayDueStories(stArrival, ViewedSystem, SelectedLocation);
  if (FlightGoesOn()) ArrivalMutinyRoll();
  if (FlightGoesOn()) ArrivalPatrolScan();
  if (FlightGoesOn()) TowedShipArrival();
  // The sign is turned round because the investigation takes the positive object number.
  if (FlightGoesOn() && IsObjectPlace(destination)) InvestigateSpaceObject(-destination);
  EndFlight();
}

bool StartInSystemFlight(std::int32_t target, std::int32_t system, bool toSpaceObject) {
  if (toSpaceObject) {
    countdown.timerEnabled = false;
    CallScreen(Screens().UpdateFlightScreen);
  } else if (TutorialLocks(TutorialLock::Flight)) {
    CallScreen(Screens().ShowMessage3, std::string(kTutorialNoticeTopic), TutorialLockText(TutorialLock::Flight));
    return false;
  }
  if (!IsSystem(system) || !(toSpaceObject ? IsObjectPlace(target) : IsLocationSlot(target))) return false;

  const bool underCrewed = ShipUnderCrewed();
  if (underCrewed) {
    const std::int32_t required = GetShipProperty(PlayerShip[TShipRecord::ShipType], spMinCrew);
    // Reset first, so that an answer left from an earlier question cannot count as a yes. Anything
    // but daYes refuses the flight.
    YesNoQuestionResult = daNone;
    CallScreen(Screens().ShowMessage4, std::string("Not enough crew!"),
               "You need a crew of at least " + std::to_string(required) +
                   " crewmen, officers or pirates to fly this ship. Space Marines and droids do not count! Do you "
                   "still wish to fly? (Travel time would be greatly increased)");
    if (YesNoQuestionResult != daYes) return false;
  }
  countdown.scenePicture = ScenePicture();

  const MapPoint from = PlacePosition(system, PlayerShip[TShipRecord::Location]);
  const MapPoint to = PlacePosition(system, target);
  // Steps across plus steps down: from (100, 50) to (160, 20) is 60 + 30 = 90.
  const std::int64_t distance = std::llabs(to.x - from.x) + std::llabs(to.y - from.y);
  TripFactors trip = PlayerTripFactors(static_cast<std::int32_t>(std::min(distance, kMaxTicks)));
  trip.underCrewed = underCrewed;
  const std::int32_t ticks = toSpaceObject ? SpaceObjectFlightTicks(trip) : LocationFlightTicks(trip);

  // Written only after the last refusal, so a refused flight leaves the selection as it was.
  // Arrive uses the private copy, so a selection changed on the way does not redirect the ship.
  SelectedLocation = target;
  destination = target;
  countdown.countCaption = FlightCountText(ticks);
  Player[TPlayerRecord::FlightEncounters] = 0;
  ArmCountdown(ticks);
  CallScreen(Screens().PlayFlySound);
  RunCountdown();
  return true;
}

}  // namespace

std::int32_t TourTargetSlot(std::int32_t system) {
  switch (system) {
    case 1: return 3;
    case 12: return 7;
    case 16: return 3;
    case 13: return 6;
    default: return 0;
  }
}

FlightCountdown& Flight() { return countdown; }

// Read once at the start of a trip: crew lost or a tow dropped on the way does not change the days
// already counted out.
TripFactors PlayerTripFactors(std::int32_t distance) {
  TripFactors trip;
  trip.distance = distance;
  trip.engineSpeed = GetEngineSpeed(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::EngineModel]);
  trip.crewmen = PlayerShip[TShipRecord::Crewmen];
  trip.officers = PlayerShip[TShipRecord::Officers];
  trip.marines = PlayerShip[TShipRecord::Marines];
  trip.pirates = PlayerShip[TShipRecord::Pirates];
  trip.droids = PlayerShip[TShipRecord::Droids];
  trip.age = GetCharacterAge();
  trip.underCrewed = ShipUnderCrewed();
  trip.towing = PlayerShip[TShipRecord::TowedShipType] > 0;
  return trip;
}

// The factors multiply each other before the cap: 20 days become 60 with a short crew and 240 with
// a tow as well, which is cut to 99.
std::int32_t LocationFlightTicks(const TripFactors& trip) {
  std::int64_t ticks = InSystemTicks(trip);
  if (trip.underCrewed) ticks *= 3;
  if (trip.towing) ticks *= 4;
  return Clamp(ticks, 99);
}

// A short crew weighs twice as much here as on a flight to a location: 20 days become 120, and 480
// with a tow, with no cut at 99.
std::int32_t SpaceObjectFlightTicks(const TripFactors& trip) {
  std::int64_t ticks = InSystemTicks(trip);
  if (trip.underCrewed) ticks *= 6;
  if (trip.towing) ticks *= 4;
  return Clamp(ticks, kMaxTicks);
}

// The distance counts a hundredfold: 5 at engine speed 80 is 500 / 10 = 50 days. A short crew
// makes that 150, cut to 99.
std::int32_t WormholeJumpDays(const TripFactors& trip) {
  std::int64_t days = WithAge(trip.distance * 100LL / SpeedStep(trip.engineSpeed), trip.age);
  if (trip.underCrewed) days *= 3;
  return Clamp(days, 99);
}

std::string FlightCountText(std::int32_t ticks) {
  std::string text(ticks < 10 ? 1 : 0, ' ');
  text += std::to_string(ticks);
  return text;
}

bool ShipUnderCrewed() {
  const std::int64_t crew = static_cast<std::int64_t>(PlayerShip[TShipRecord::Crewmen]) +
                            PlayerShip[TShipRecord::Officers] + PlayerShip[TShipRecord::Pirates];
  // Exactly the minimum crew is enough.
  return crew < GetShipProperty(PlayerShip[TShipRecord::ShipType], spMinCrew);
}

bool StartFlight(std::int32_t target, std::int32_t system) { return StartInSystemFlight(target, system, false); }

bool StartFlightToSpaceObject(std::int32_t target, std::int32_t system) {
  return StartInSystemFlight(target, system, true);
}

void StartWormholeJump(std::int32_t distance) {
  // The ships met in the old system stay there.
  ClearRadarContacts();
  const TripFactors trip = PlayerTripFactors(distance);
  const std::int32_t days = WormholeJumpDays(trip);
  CallScreen(Screens().PlayFlySound);
  countdown.scenePicture = ScenePicture();
  // Arrive writes this back as the ship's location, so SelectedLocation must already hold the
  // landing place in the new system.
  destination = SelectedLocation;
  ArmCountdown(days);
  RunCountdown();
}

void FlightTick() {
  // Off for the whole tick, so that the timer cannot start a second day while a fight or message
  // of this one is still open.
  countdown.timerEnabled = false;
  if (!underway) return;
  // The day passes through the rule calls when they are filled, so that a
  // test can stand in for the whole day.
  if (Rules().AdvanceDay != nullptr) {
    Rules().AdvanceDay();
  } else {
    AdvanceDay();
  }
  CheckHostileEncounter();
  if (ShipAlive()) InFlightPatrolScan();
  // A fight that ended the flight has already set the count to 0; the test keeps it from going
  // below.
  countdown.ticksLeft = countdown.ticksLeft > 0 ? countdown.ticksLeft - 1 : 0;
  countdown.countCaption = FlightCountText(countdown.ticksLeft);
  // Does nothing more if the flight was stopped during the day; closes it if the ship was lost or
  // the game ended.
  if (!FlightGoesOn()) {
    EndFlight();
    return;
  }
  if (countdown.ticksLeft > 0) {
    // Restarted only when the day is done. A two-day trip restarts it once, and its second tick
    // arrives.
    countdown.timerEnabled = true;
    return;
  }
  Arrive();
}

void StopFlight() { EndFlight(); }
