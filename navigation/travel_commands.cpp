/*
 * Decides what the navigation buttons do at the moment, without doing it. The functions read the
 * ship's position, the faction relations, the running mission and any invasion, change none of
 * them, and return an action or a notice for the caller to carry out or show. An empty notice from
 * a refusal function means that the command is allowed. Where several reasons apply, the order of
 * the tests decides which one the player is told.
 */
#include "navigation/travel_commands.h"

#include "state/game_state.h"
#include "state/tutorial_locks.h"

namespace {

int ShipSystem() { return PlayerShip[TShipRecord::System]; }

// Gives null when the ship is at no numbered location, for example at a space object, where the
// location is negative. Callers must test for that before reading a field.
const TDataRow* ShipLocation() {
  const int system = ShipSystem(), slot = PlayerShip[TShipRecord::Location];
  if (!IsSystem(system) || slot < 1 || slot > kSlotCount) return nullptr;
  return &Locations[system][slot];
}

// The -1 for an invalid system is no faction, so checks made with IsFaction fail on it instead of
// indexing a table.
int SystemOwner() { return IsSystem(ShipSystem()) ? StarSystems[ShipSystem()][TStarSystemRecord::Owner] : -1; }

// False for -1, so a ship that is at no location is not treated as criminal there.
bool Criminal(int faction) { return IsFaction(faction) && FactionRelations[faction][TFactionRecord::CriminalDays] > 0; }

CommandNotice NotAffiliated() {
  // Uses the system as an index without checking it, as OnASideOfTheInvasion does too. Call both
  // only after Invaded has returned true, which includes that check.
  const int system = ShipSystem();
  return {"N/A", "In this system the invaders of the " +
                     FactionShortName(StarSystems[system][TStarSystemRecord::InvasionAttacker]) +
                     " attack the defending " + FactionShortName(SystemOwner()) +
                     ". You are not affiliated to them and cannot interfere."};
}

// During an invasion: the campaign screen for the owner's or the invader's
// side, the notice for anyone else.
bool OnASideOfTheInvasion() {
  const int faction = Player[TPlayerRecord::Faction];
  return faction == SystemOwner() || faction == StarSystems[ShipSystem()][TStarSystemRecord::InvasionAttacker];
}

bool Invaded() { return IsSystem(ShipSystem()) && StarSystems[ShipSystem()][TStarSystemRecord::InvasionActive] > 0; }

}  // namespace

CommandNotice CommandHelp(NavigationCommand command) {
  switch (command) {
    case NavigationCommand::Travel:
      return {"Travelling",
              "This button is multi-functional. You can use it to fly to a selected location or - if you are "
              "already at a selected planet - use it to land."};
    case NavigationCommand::TargetInfo:
      return {"Target information",
              "This button will bring up a screen giving you more information about the selected target."};
    case NavigationCommand::Trade: return {"Trade screen", "This opens up a screen where you can buy or sell goods."};
    case NavigationCommand::Missions:
      return {"Mission screen",
              "This button is multi-functional. Normally pressing this button will open up a screen where you can "
              "select different missions. If you already have one mission active this will bring up a mission "
              "status screen."};
    case NavigationCommand::Sensors:
      return {"Ship sensors",
              "This button will open up the ship sensor screen. On this screen you can select different ships "
              "within your ship\xC2\xB4s sensor range and attack them."};
    case NavigationCommand::GalaxyMap:
      return {"Galaxy map",
              "This is the galaxy map. Here you can see all star systems in the known galaxy and plan your trading "
              "routes accordingly."};
    case NavigationCommand::Options:
      return {"Game options",
              "This button will open the game option screen. Here you can - for example - save/load a game, change "
              "the game settings or quit this program."};
  }
  // Reached only for a value that is none of the commands above; the caller then gets an empty
  // notice.
  return {};
}

TravelAction DecideTravel() {
  // The sign tells the targets apart: above 0 is a location, below 0 a space object and 0 no
  // selection. The ship's own location uses the same scheme, so one comparison serves both: ship
  // and selection at -2 means investigate, while ship at 3 and selection at 5 means fly.
  if (SelectedLocation == 0) return TravelAction::None;
  const bool here = PlayerShip[TShipRecord::Location] == SelectedLocation;
  if (SelectedLocation > 0) return here ? TravelAction::Land : TravelAction::FlyToLocation;
  return here ? TravelAction::Investigate : TravelAction::FlyToSpaceObject;
}

std::int32_t ShipLocationOwner() {
  const TDataRow* location = ShipLocation();
  return location ? (*location)[TLocationRecord::Owner] : -1;
}

bool ShipAtPirateHideout() {
  const TDataRow* location = ShipLocation();
  return location && (*location)[TLocationRecord::Kind] == lkPirateHideout;
}

CommandNotice TradeRefusal() {
  // The criminal flag is that of the location's owner, which need not be the system's owner.
  // Pirate hideouts are exempt from this test, but not from the war test below, which goes by the
  // system.
  if (Criminal(ShipLocationOwner()) && !ShipAtPirateHideout())
    return {"N/A", "You have been flagged criminal and cannot trade as long as the flag has not worn off!"};
  const int owner = SystemOwner(), faction = Player[TPlayerRecord::Faction];
  // Looks up the war in the owner's row, that is, from the owner's side towards the player. Both
  // numbers are checked first because they index the table.
  if (IsFaction(owner) && IsFaction(faction) && owner != faction &&
      FactionRelations[owner][TFactionRecord::AtWarWith(faction)] > 0)
    return {"N/A", "This system is owned by the " + FactionShortName(owner) +
                       ". Your faction is at war with this faction and you cannot trade with them."};
  return {};
}

// The tutorial lock comes first, then a running mission, so a player flagged as criminal can still
// open the mission window. The last value of the result is false for these early exits and true
// once the invasion and ownership tests are reached.
MissionsDecision DecideMissions() {
  if (TutorialLocks(TutorialLock::MissionsBeforeTrade))
    return {MissionsAction::Notice, {kTutorialNoticeTopic, TutorialLockText(TutorialLock::MissionsBeforeTrade)}, false};
  if (CurrentMission[TMissionRecord::Active] > 0) return {MissionsAction::ShowMissionWindow, {}, false};
  if (Criminal(ShipLocationOwner()))
    return {MissionsAction::Notice,
            {"N/A",
             "You have been flagged criminal and cannot accept any missions as long as the flag has not "
             "worn off!"},
            false};
  const int faction = Player[TPlayerRecord::Faction];
  // An invasion replaces the ordinary missions, even in a system of the player's own faction, so
  // it has to be tested before ownership.
  if (Invaded()) {
    if (OnASideOfTheInvasion()) return {MissionsAction::ShowCampaignScreen, {}, true};
    return {MissionsAction::Notice, NotAffiliated(), true};
  }
  if (SystemOwner() == faction) return {MissionsAction::OpenMissionScreen, {}, true};
  // Tested after ownership, so this explanation appears only where the system's owner differs from
  // the player's faction.
  if (faction <= 0)
    return {MissionsAction::Notice,
            {"N/A",
             "You are an independent adventurer and cannot accept missions from the military. You can join "
             "the military by talking to any governor."},
            true};
  return {MissionsAction::Notice,
          {"N/A", "You can only get missions in systems owned by your own faction. This system is owned by the " +
                      FactionShortName(SystemOwner()) + "."},
          true};
}

InvasionDecision DecideInvasionAlert() {
  if (!Invaded()) return {};
  // Checks the flag with the player's own faction, whereas DecideMissions checks the one with the
  // owner of the ship's location. A player can therefore be refused by one and not by the other.
  if (IsFaction(Player[TPlayerRecord::Faction]) &&
      FactionRelations[Player[TPlayerRecord::Faction]][TFactionRecord::CriminalDays] >= 1)
    return {InvasionAction::Notice,
            {"N/A",
             "You have been flagged criminal and cannot take part in a battle for your faction as long as "
             "the flag has not worn off!"},
            false};
  if (OnASideOfTheInvasion()) return {InvasionAction::ShowCampaignScreen, {}, true};
  return {InvasionAction::Notice, NotAffiliated(), true};
}

CommandNotice SensorsRefusal() {
  // Tested before the radar, so sensors are refused at a hideout even when ships are in range.
  if (ShipAtPirateHideout())
    return {"Ship sensors",
            "The use of ship sensors makes everyone know about your presence - not a wise thing to "
            "do nearby a pirate base!"};
  for (int contact = 1; contact <= kRadarContactCount; ++contact)
    if (RadarContacts[contact][TRadarContact::Active] > 0) return {};
  return {"Ship sensors", "You cannot detect any ships. You should wait some time."};
}

CommandNotice SaveRefusal() {
  // Saving depends on this field alone; zero or less counts as no game in progress.
  if (PlayerShip[TShipRecord::Alive] > 0) return {};
  return {"N/A", "Please first start a new game before saving."};
}
