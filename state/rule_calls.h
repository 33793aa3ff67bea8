#pragma once
// Calls from a lower rules library into a higher one (the day tick into the
// mission boards, a flight into the ship fight, ...). Libraries depend one way:
// state, navigation, trade, combat, missions, career. A routine that a lower
// library needs from a higher one is reached through this table, which the
// higher library fills in its Install<Subsystem>RuleCalls() (in
// <folder>/<folder>_rule_calls.h). The program block installs them all at start;
// a test installs the ones it wants wired.
// A call whose routine is not installed does nothing and returns its default,
// so a rule test of one library runs that library alone.

#include <cstdint>
#include <string>

#include "state/data_row.h"
#include "state/mission_completion.h"

struct ShipFightRequest;

struct RuleCalls {
  // Navigation: the day tick (the new world's warm-up days).
  void (*AdvanceDay)() = nullptr;
  // Navigation: one space object in a free slot of the system; its slot, 0 none.
  std::int32_t (*SpawnSpaceObject)(std::int32_t system) = nullptr;
  // Missions.
  void (*RefreshMissionOffers)() = nullptr;
  void (*CheckMissionProgress)() = nullptr;
  void (*HandlePlayerKilled)() = nullptr;
  void (*MissionFailed)() = nullptr;
  // Ends the running mission as completed, with its text and experience.
  void (*CompleteMission)(const std::string& text, std::int32_t experience, RewardPaid paid,
                          MoneyRefresh refresh) = nullptr;
  // The wanted ship of a manhunt destroyed or boarded, by the radar contact the
  // fight was started on (0 none): completes or fails the mission when that
  // contact is its target.
  void (*MissionShipDestroyed)(std::int32_t contact) = nullptr;
  void (*MissionShipBoarded)(std::int32_t contact) = nullptr;
  void (*PlayStoryStep)(std::int32_t system, std::int32_t location, std::int32_t story, std::int32_t step) = nullptr;
  // Combat.
  void (*RunShipFight)(const ShipFightRequest& request) = nullptr;
  // A fleet battle by the starters' protocol: set up for the strengths, the
  // enemy faction and whether a station defends, fought on its screen; true
  // when the player won it.
  bool (*FightFleetBattle)(std::int32_t playerStrength, std::int32_t enemyFaction, std::int32_t enemyStrength,
                           std::int32_t withStation) = nullptr;
  // The raids of the planet, and of the pirate outpost, at the ship's place.
  void (*RaidPlanet)() = nullptr;
  void (*RaidPirateBase)() = nullptr;
  // Career.
  void (*CheckLevelUp)() = nullptr;
  // The two medals of a won ship fight, and the tally of destroyed ships by type.
  void (*AwardSilverStar)() = nullptr;
  void (*AwardGoldStar)() = nullptr;
  void (*CountDestroyedShip)(std::int32_t shipType) = nullptr;
  // The bar slot a newly learned ability was placed in, 0 none.
  std::int32_t (*AddAbilityToBar)(std::int32_t ability) = nullptr;
  void (*RetirementSequence)() = nullptr;
  void (*UpdatePromotionUniformPictures)() = nullptr;
  std::int32_t (*GetNetWorth)() = nullptr;
  // The trade-in value of the ship given (the player's, or the enemy's on the
  // ship status screen).
  std::int32_t (*GetShipValue)(const TDataRow& ship) = nullptr;
  std::int32_t (*RoundToNiceAmount)(std::int32_t amount) = nullptr;
  // Trade, planets and ships: the first offer of every equipment class fitted
  // to the player's ship (a new ship's default fitting).
  void (*FitDefaultEquipment)() = nullptr;
  // Trade, planets and ships: the weekly economy.
  void (*RunWeeklyCompanyProduction)() = nullptr;
  void (*RunWeeklyOwnedSystemsUpdate)() = nullptr;
};

// The installed routines.
RuleCalls& Rules();

// Calls a routine of the table when its library has installed it.
template <class... Args, class... Values>
void CallRule(void (*routine)(Args...), const Values&... values) {
  if (routine) routine(values...);
}

// Calls a routine that answers with a value; `absent` while it is not installed.
template <class R, class... Args, class... Values>
R AskRule(R (*routine)(Args...), R absent, const Values&... values) {
  return routine ? routine(values...) : absent;
}
