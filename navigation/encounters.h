#pragma once
// Who the player meets in space: the pickers of factions and ship types shared
// by encounters, the ships present in a system and the mission board; the
// random hostile encounter of every flight tick; the daily ageing and refill
// of the ships in the current system (RadarContacts).

#include <cstdint>

// System kinds of the pickers.
inline constexpr int skSecure = 1;    // security level 6
inline constexpr int skOrdinary = 2;  // any other
inline constexpr int skWarZone = 3;   // an invasion runs there, whatever the level

// The kind of a system 1..24 for the pickers; ordinary for any other number.
std::int32_t GetSystemKind(std::int32_t system);

// A faction at war with f, drawn with Random(6) until one comes up; 0 when f
// is at war with none of the factions 1..5 (or is not a faction).
std::int32_t PickEnemyFaction(std::int32_t f);

// The faction of a hostile or passing ship in a system of that kind and owner:
// one draw Random(100) picks pirates (0), the owner, or an enemy of the owner
// (the owner itself when it has none). Any other kind gives 0.
std::int32_t PickHostileFaction(std::int32_t kind, std::int32_t owner);

// Whether a ship type's faction-availability code lets faction f fly it.
bool ShipTypeAdmitsFaction(std::int32_t availability, std::int32_t f);

// A ship type of a size class drawn around sizeClass (forceBigger: one class
// above), 1..5, among the types 1..31 that the faction flies, never 23 or
// 28..31. Faction 5 flies the pirates' types. Draws Random(100) for the class
// and, when there is a candidate, Random(number of candidates); 0 when none fits.
std::int32_t PickShipType(std::int32_t kind, std::int32_t system, std::int32_t sizeClass, std::int32_t faction,
                          std::int32_t forceBigger);

// A warship (spRole 1) for a patrol or police fight: PickShipType (not forced
// bigger) is drawn until it gives a warship, 1,001 draws at most. When none
// came up, the faction's pickable warship nearest to sizeClass (the smaller
// first) stands in, else any pickable warship; never type 0.
std::int32_t PickWarship(std::int32_t kind, std::int32_t system, std::int32_t sizeClass, std::int32_t faction);
// The stand-in of those searches: the faction's pickable warship nearest to
// sizeClass (the smaller first), else any pickable warship. No draw.
std::int32_t StandInWarship(std::int32_t sizeClass, std::int32_t faction);

// Credits for a mission of weight n: about n x 10,000 x the size class of the
// player's ship (x5 again for class 5) to twice that; always even.
std::int32_t RollMissionReward(std::int32_t n);

// The opponent of a hostile encounter, or none (shipType 0).
struct HostileOpponent {
  std::int32_t shipType = 0;
  std::int32_t faction = 0;
  std::int32_t level = 0;  // Random(3), drawn once the opponent is found
};

// The roll of one flight tick and, on a hit, the choice of the opponent and
// its level. A chosen opponent is remembered in LastEncounterShipType /
// LastEncounterFaction, even when the flight has had its encounter already.
HostileOpponent RollHostileEncounter();

// One flight tick's encounter: the roll, the opponent, and when one comes (at
// most one a flight, only while the ship is alive) the alert and the fight.
void CheckHostileEncounter();

struct ShipFightRequest;
// A fight with a hostile ship met in space or at a landing: the request's
// alert filled for its opponent (the ship's scene, "Hostile encounter!", its
// faction and ship names, the battle-stations call), the encounter sound,
// then the fight.
void FightHostileShip(ShipFightRequest fight);

// The day tick's step for the ships present in the player's current system:
// every contact ages by a day, and empty slots are filled anew. Of the
// sub-kind rolls every one is drawn in its turn, and a later hit overrides an
// earlier one.
void AgeAndRefillRadarContacts();

// Empties the list of ships in the system when the player's ship changes
// system, so that the ships of the old system are not shown in the new one
// (they belong to the system they were met in). A treasure-fleet ship that
// leaves the list may be announced again, as when it sails off. Called by the
// jump through a wormhole; the next day's refill shows the new system's ships.
void ClearRadarContacts();

// Ships shown in the system at most, by the player's tracking perks and sensors.
std::int32_t GetRadarContactLimit();
