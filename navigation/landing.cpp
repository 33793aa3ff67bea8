#include "navigation/landing.h"

#include <string>

#include "navigation/due_stories.h"
#include "navigation/encounters.h"
#include "navigation/flight.h"
#include "navigation/travel_screen_rules.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_fight_request.h"
#include "state/ship_types.h"
#include "state/tutorial_locks.h"
#include "state/tutorial_step.h"

namespace {

// What landing does at a place.
enum class Landing {
  Nothing,        // a sun, an unclassified slot, a hideout nobody knows of
  Planet,         // kinds 1..6: the planet screen and its refusals
  Wormhole,       // the jump to the connected system
  PirateHideout,  // a known hideout: its landing stories and screen
};

Landing LandingAt(const TDataRow& place) {
  const std::int32_t kind = place[TLocationRecord::Kind];
  if (kind >= lkAgricultural && kind <= lkCapital) return Landing::Planet;
  if (kind == lkWormhole) return Landing::Wormhole;
  if (kind == lkPirateHideout && place[TLocationRecord::Visible] > 0) return Landing::PirateHideout;
  return Landing::Nothing;
}

bool Owns(int perk) { return Perks[perk] > 0; }

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

// ---- Wormholes

// The slot of `system` where a jump from system `from` comes out: the last of
// its wormholes that leads back to `from`, or `unmatched` when none does.
std::int32_t ArrivalWormholeSlot(std::int32_t system, std::int32_t from, std::int32_t unmatched) {
  std::int32_t arrival = unmatched;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TDataRow& place = Locations[system][slot];
    if (place[TLocationRecord::Kind] == lkWormhole && place[TLocationRecord::WormholeTargetSystem] == from)
      arrival = slot;
  }
  return arrival;
}

constexpr std::int32_t kSmallestJumpClass = 2;  // a corvette

// The wormhole at `slot` of `system`: the jump, or the fighter's refusal; the
// system map is redrawn in both cases.
void JumpThroughWormhole(std::int32_t system, std::int32_t slot) {
  if (GetShipClass(PlayerShip[TShipRecord::ShipType]) < kSmallestJumpClass) {
    Notice("No jump engines!",
           "Fighter-class spaceships do not have the required jump engines to use wormholes. You need to buy a "
           "bigger ship (at least a corvette) to leave this star system.");
  } else {
    const TDataRow& wormhole = Locations[system][slot];
    const std::int32_t target = wormhole[TLocationRecord::WormholeTargetSystem];
    // A wormhole of a damaged save that leads nowhere is not jumped through.
    if (IsSystem(target)) {
      Player[TPlayerRecord::TreasureFleetAnnounced] = 0;
      PlayerShip[TShipRecord::System] = target;
      ViewedSystem = target;
      const std::int32_t arrival = ArrivalWormholeSlot(target, system, PlayerShip[TShipRecord::Location]);
      PlayerShip[TShipRecord::Location] = arrival;
      SelectedLocation = arrival;
      StartWormholeJump(wormhole[TLocationRecord::WormholeDistance]);
    }
  }
  UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
}

// ---- Location screens

// The stories due on landing at the place; true unless one of them sent the
// player back to space.
bool LandingStoriesLetThePlayerIn(std::int32_t system, std::int32_t slot) {
  StoryBackToSpace = 0;
  PlayDueStories(stLanding, system, slot);
  return StoryBackToSpace == 0;
}

void OpenPlanetScreen() {
  CallScreen(Screens().CloseTradeWindowForLocationScreen);
  CallScreen(Screens().ShowPlanetScreen);
}

// ---- Planets

// The player is wanted at a planet of `owner` in `system`: by a criminal flag
// with its owner, or while the player's own empire invades the system.
bool WantedAt(std::int32_t owner, std::int32_t system) {
  const std::int32_t criminalDays = FactionRelations[owner][TFactionRecord::CriminalDays];
  if (criminalDays > 0) return true;
  const TDataRow& row = StarSystems[system];
  return criminalDays == 0 && row[TStarSystemRecord::InvasionActive] == 1 &&
         row[TStarSystemRecord::InvasionAttacker] == faOwnEmpire;
}

struct RaidWords {
  const char* resistance;
  const char* rewards;
};

RaidWords RaidWordsFor(std::int32_t kind) {
  switch (kind) {
    case 1: return {"a weak", "few"};
    case 2: return {"a formidable", "some"};
    case 3: return {"a formidable", "great"};
    case 4: return {"a strong", "great"};
    case 5: return {"a very strong", "magnificent"};
    default: return {"an unmatched", "legendary"};
  }
}

// Offers the raid; true when the player chose it (and the raid has run).
bool RaidOffered(const TDataRow& place) {
  if (!Owns(pkPlunder) || place[TLocationRecord::RaidCooldown] > 0) return false;
  const RaidWords words = RaidWordsFor(place[TLocationRecord::Kind]);
  const std::int32_t city = place[TLocationRecord::CityPicture];
  const std::string picture =
      city > 0 ? GetCityPictureName(city) + ".jpg" : GetLocationPictureName(place[TLocationRecord::Picture]) + "r.jpg";
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("Raid planet?"),
             std::string("Do you wish to attempt to raid and plunder this planet? You can expect ") + words.resistance +
                 " resistance and " + words.rewards + " rewards.",
             picture, std::string("Yes"), std::string("No"));
  if (PictureQuestionResult != daFirst) return false;
  CallRule(Rules().RaidPlanet);
  return true;
}

// A patrol of the system's owner engages the player caught sneaking in.
void PatrolFight(std::int32_t system) {
  ShipFightRequest fight;
  fight.faction = StarSystems[system][TStarSystemRecord::Owner];
  fight.shipType = PickLandingPatrolShip(system, fight.faction);
  fight.expertise = 2;
  fight.level = 0;
  FightHostileShip(fight);
}

void LandWanted(const TDataRow& place, std::int32_t system) {
  if (RaidOffered(place)) return;
  const bool streetRules = Owns(pkStreetRules), advanced = Owns(pkAdvancedStreetRules);
  if (!streetRules && !advanced) {
    Notice("Careful!",
           "Patrols are looking out for you! Without the \"street rules\" skill you cannot simply land at a planet "
           "and walk around!");
    return;
  }
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Careful!"),
             std::string("Patrols are looking out for you! You cannot simply land at a planet and walk around! Do you "
                         "wish to try to sneak in? (\"street rules\" ability)"));
  if (YesNoQuestionResult != daYes) return;
  const std::int32_t chance = advanced ? 75 : 50;
  if (Random(100) <= chance) {
    Notice("Success!", "You successfully sneaked in the spaceport using a false identity.");
    CallScreen(Screens().PlayPanelOpenSound);
    CallScreen(Screens().UpdatePlanetScreen);
    OpenPlanetScreen();
    return;
  }
  Notice("Failed!", "You try to sneak in using a false identity, but you are caught. A patrol ship is engaging you!");
  PatrolFight(system);
}

void LandAtPlanet(const TDataRow& place, std::int32_t system, std::int32_t slot) {
  const std::int32_t owner = place[TLocationRecord::Owner];
  // An owner outside the factions (a damaged save) wants nobody and is at war with nobody.
  const bool knownOwner = IsFaction(owner);
  if (knownOwner && WantedAt(owner, system)) {
    LandWanted(place, system);
    return;
  }
  const std::int32_t faction = Player[TPlayerRecord::Faction];
  if (knownOwner && IsFaction(faction) && owner != faction &&
      FactionRelations[faction][TFactionRecord::AtWarWith(owner)] > 0) {
    Notice("Enemy planet!",
           "This planet is controlled by an enemy faction! The orbital defense is too dense and they would "
           "immediately recognize you.");
    return;
  }
  if (place[TLocationRecord::StorageSite] == 1) {
    Notice("N/A!", "You cannot land on asteroids!");
    return;
  }
  if (TutorialActive != 0) {
    if (TutorialLocks(TutorialLock::Landing)) {
      Notice(kTutorialNoticeTopic, TutorialLockText(TutorialLock::Landing));
      return;
    }
    if (TutorialStep <= tsLeavePlanet) {
      // The leave routine of the arrival at step 20 is the same as this one.
      CallScreen(Screens().TutorialLeaveStep, tsFlyToPlanet);
      CallScreen(Screens().TutorialEnterStep, tsLeavePlanet);
    }
  }
  const bool letIn = LandingStoriesLetThePlayerIn(system, slot);
  CallScreen(Screens().PlayPanelOpenSound);
  CallScreen(Screens().UpdatePlanetScreen);
  if (letIn) OpenPlanetScreen();
}

// ---- Pirate hideouts

void LandAtPirateHideout(std::int32_t system, std::int32_t slot) {
  const bool letIn = LandingStoriesLetThePlayerIn(system, slot);
  CallScreen(Screens().PlayPanelOpenSound);
  if (!letIn) return;
  CallScreen(Screens().CloseTradeWindowForLocationScreen);
  CallScreen(Screens().UpdatePirateHideoutScreen);
  CallScreen(Screens().ShowPirateHideoutScreen);
}

}  // namespace

std::int32_t PickLandingPatrolShip(std::int32_t system, std::int32_t faction) {
  const std::int32_t playerClass = GetShipClass(PlayerShip[TShipRecord::ShipType]);
  std::int32_t kind = StarSystems[system][TStarSystemRecord::SecurityLevel] == 6 ? 1 : 2;
  if (StarSystems[system][TStarSystemRecord::InvasionActive] > 0) kind = 3;
  std::int32_t type = 0;
  for (int draw = 0; draw < 1001; ++draw) {
    type = PickShipType(kind, system, playerClass, faction, 0);
    if (GetShipProperty(type, spRole) == 1 && GetShipClass(type) > playerClass) return type;
  }
  // No bigger warship came up (always so for a player in the largest class):
  // the last one drawn serves when it is a warship at all.
  if (GetShipProperty(type, spRole) == 1) return type;
  const std::int32_t standIn = StandInWarship(playerClass < 5 ? playerClass + 1 : 5, faction);
  return standIn != 0 ? standIn : type;
}

void LandAtSelectedLocation() {
  const std::int32_t system = PlayerShip[TShipRecord::System], slot = SelectedLocation;
  if (!IsSystem(system) || slot < 1 || slot > kSlotCount) return;
  const TDataRow& place = Locations[system][slot];
  switch (LandingAt(place)) {
    case Landing::Planet: LandAtPlanet(place, system, slot); break;
    case Landing::Wormhole: JumpThroughWormhole(system, slot); break;
    case Landing::PirateHideout: LandAtPirateHideout(system, slot); break;
    case Landing::Nothing: break;
  }
}
