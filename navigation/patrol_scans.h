#pragma once
// What happens near planets, bases and wormholes during a flight and on
// arrival: patrols scan the ship for contraband (and a detection brings the
// police), a crew serving a wanted criminal may mutiny, and a captured ship in
// tow is sold or kept at a friendly planet.

#include <cstdint>

// The chance of a scan that finds contraband: 40, halved with a clean record,
// less a quarter with a hidden cargo bay; 5 at the least.
std::int32_t PatrolScanChance();
// Goods 13..18 are aboard.
bool HoldCarriesContraband();

// The scan of a flight tick (draw Random(4000)) and of an arrival (Random(200)),
// at the ship's place. A detection flags the player with the place's owner,
// says so, and brings a police warship to fight; the first detection in
// flight of a game also reveals the system's hidden pirate hideouts.
void InFlightPatrolScan();
void ArrivalPatrolScan();

// On arrival at a planet or base of a faction that wants the player: with
// crewmen, officers or marines aboard, 6 in 100 (6 in 40 with officers) that
// some of them leave.
void ArrivalMutinyRoll();

// On arrival at a visible location with a captured ship in tow: a notice at a
// pirate hideout or where the player is wanted; elsewhere at a planet or base
// the player sells it for a fifth of its price or keeps it in place of the
// old ship.
void TowedShipArrival();
// Keeping the towed ship: it becomes the player's ship, refitted with the
// first equipment offered, with the mission board renewed and the crew cut
// to the new ship's room.
void KeepTowedShip();
