#pragma once
// What the navigation screen's commands decide from the game state: where the
// travel button goes, and when the trade, missions, sensors and invasion
// commands refuse with a notice. The screen runs the outcome.
//
// While the ship sits at a space object its location is no location slot: it
// has no owner (no criminal flag applies) and is no pirate hideout.

#include <cstdint>
#include <string>

// A notice in place of the command: topic and text.
struct CommandNotice {
  std::string topic, text;
  bool Given() const { return !topic.empty(); }
};

// The right-click help of a command button.
enum class NavigationCommand { Travel, TargetInfo, Trade, Missions, Sensors, GalaxyMap, Options };
CommandNotice CommandHelp(NavigationCommand command);

// The travel decision: land or investigate where the ship is, else fly to
// the selection. None while nothing is selected.
enum class TravelAction { None, Land, Investigate, FlyToLocation, FlyToSpaceObject };
TravelAction DecideTravel();

// The owner of the ship's location (-1 at a space object or outside the
// tables) and whether the location is a pirate hideout.
std::int32_t ShipLocationOwner();
bool ShipAtPirateHideout();

// The trade button's refusals (criminal flag, war with the system's owner).
CommandNotice TradeRefusal();

// The missions button without the tutorial's hooks.
enum class MissionsAction { Notice, ShowMissionWindow, OpenMissionScreen, ShowCampaignScreen };
struct MissionsDecision {
  MissionsAction action = MissionsAction::Notice;
  CommandNotice notice;
  bool panelSound = false;  // the panel-open sound before the screen or notice
};
MissionsDecision DecideMissions();

// The invasion alert: nothing at all while no invasion runs in the ship's system.
enum class InvasionAction { Ignore, Notice, ShowCampaignScreen };
struct InvasionDecision {
  InvasionAction action = InvasionAction::Ignore;
  CommandNotice notice;
  bool panelSound = false;
};
InvasionDecision DecideInvasionAlert();

// The sensors button: the pirate-hideout refusal, else the notice when no
// contact is on the sensors (empty when the sensor screen opens).
CommandNotice SensorsRefusal();

// "Save a game" while the ship is lost.
CommandNotice SaveRefusal();
