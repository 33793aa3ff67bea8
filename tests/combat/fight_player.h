#pragma once
// The player of the fight tests: a fighter of rank 5 with nobody aboard, in a
// system of the Outer Rim, who owns the gun attack.

#include "state/ability_tables.h"
#include "state/game_state.h"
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
