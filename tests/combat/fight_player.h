#pragma once
// The player of the fight tests: a fighter of rank 5 with nobody aboard, in a
// system of the Outer Rim, who owns the gun attack; and the fight's own set-up
// of an enemy with scripted draws.

#include <cstddef>

#include "combat/combat_services.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"

inline void SetUpFightingPlayer(std::int32_t shipType) {
  PlayerShip[TShipRecord::Alive] = 1;
  PlayerShip[TShipRecord::ShipType] = shipType;
  PlayerShip[TShipRecord::Shields] = 100;
  PlayerShip[TShipRecord::System] = 1;
  PlayerShip[TShipRecord::CargoCapacity] = 40;
  StarSystems[1][TStarSystemRecord::Exists] = 1;
  StarSystems[1][TStarSystemRecord::Owner] = faOuterRim;
  Player[TPlayerRecord::Faction] = faFederation;
  Player[TPlayerRecord::Rank] = 5;
  Player[TPlayerRecord::ExperienceLevel] = 1;
  Player[TPlayerRecord::Profession] = 1;
  OwnedAbilities[abFireGuns] = 1;
}

// An enemy of the type, soldier by default, of the Coalition at the player's
// level 1, with no situation: the draws for its droids, its gun and the
// situation roll are scripted. The scripted draws left over (0 when the set-up
// drew as expected).
inline std::size_t StartScriptedFight(std::int32_t enemyType, std::int32_t expertise = 2) {
  ScriptedDraws draws{0, 0, 99};
  SetupShipCombat(enemyType, faCoalition, expertise, 1);
  return draws.Remaining();
}
