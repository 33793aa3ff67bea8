#pragma once
// The ship-type table: what every ship type (1..31, and -1 for the starbase)
// can do, and the ship special abilities.

#include <cstdint>
#include <string>

// Ship properties.
inline constexpr int spSizeClass = 1;     // 1 fighter .. 5 battleship, carrier or base
inline constexpr int spGunHitChance = 2;  // percent
inline constexpr int spGunDamage = 3;     // 0: no guns
inline constexpr int spGunApCost = 4;     // 2 for every type
inline constexpr int spBaseShields = 5;
inline constexpr int spMissileDamage = 6;  // 0: no missiles
inline constexpr int spMissileApCost = 7;
inline constexpr int spSpeed = 8;
inline constexpr int spCargoSpace = 9;
inline constexpr int spBountyUnit = 10;  // x 20 = bounty and experience
inline constexpr int spPrice = 11;
inline constexpr int spMinCrew = 12;
inline constexpr int spMaxCrew = 13;
inline constexpr int spFactionAvailability = 14;
inline constexpr int spRole = 15;       // 1 warship, 2 freighter or transport
inline constexpr int spFixedUnit = 16;  // 1: never boarded, one firing picture
inline constexpr int spSpecial = 17;    // ship special 0..17
inline constexpr int spActionPoints = 18;

inline constexpr int kShipTypeCount = 31;  // types 1..31
inline constexpr int kStarbaseType = -1;
inline constexpr int kLastShipSpecial = 17;

// The value of a property of a type; 0 for an unknown type or property.
std::int32_t GetShipProperty(int type, int property);
std::int32_t GetShipClass(int type);
// The second argument is accepted and has no effect.
std::int32_t GetShipBaseShields(int type, int ignored = 0);
// Bounty, and experience, for destroying a ship of the type.
std::int32_t GetShipBounty(int type);

std::string GetShipName(int type);
// "NotAvailable" for type 0 (an empty shipyard slot).
std::string GetShipPictureBase(int type, int ignored = 0);
// The livery prefix of the faction ("Pirate_" .. "Syndicate_"; faction 5 wears
// the livery its empire chose) followed by the picture base.
std::string GetShipPictureName(int type, int faction);
// One to three sentences between double-quote characters; index 0 holds the
// starbase's text.
std::string GetShipDescription(int type);

std::string GetShipSpecialName(int special);
std::string GetShipSpecialIcon(int special);
std::string GetShipSpecialDescription(int special);
