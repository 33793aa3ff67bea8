#pragma once
// The equipment tables: the models of the six equipment classes (guns 0..9,
// missiles 0..10, engines 0..6, targeting systems 0..6, ECM 0..5, cargo
// systems 0..5), with the numbers each model gives a ship type.
//
// Every lookup takes the ship type and the model. A model outside its class
// gives 0 or an empty text, except GetGunApCost, which gives 1.

#include <cstdint>
#include <string>

inline constexpr int kLastGunModel = 9;
inline constexpr int kLastMissileModel = 10;
inline constexpr int kLastEngineModel = 6;
inline constexpr int kLastTargetingModel = 6;
inline constexpr int kLastEcmModel = 5;
inline constexpr int kLastCargoSystemModel = 5;

// The factor the base price of any model is multiplied by for a size class
// (1, 4, 24, 32, 160 for classes 1..5; 0 otherwise).
std::int32_t EquipmentPriceFactor(int sizeClass);

// Guns. The name carries the calibre for the ship's size class.
std::string GetGunName(int type, int model);
std::string GetGunIcon(int type, int model);
std::string GetGunDescription(int type, int model);
std::string GetGunSpeciality(int type, int model);
std::int32_t GetGunHitChance(int type, int model);
std::int32_t GetGunDamage(int type, int model);
std::int32_t GetGunApCost(int type, int model);
std::int32_t GetGunPrice(int type, int model);

// Missiles.
std::string GetMissileName(int type, int model);
std::string GetMissileIcon(int type, int model);
std::string GetMissileDescription(int type, int model);
std::string GetMissileSpeciality(int type, int model);
std::int32_t GetMissileDamage(int type, int model);
std::int32_t GetMissileApCost(int type, int model);
std::int32_t GetMissileImpactTime(int type, int model);
// Added to the target's ECM protection when it tries to stop the missile.
std::int32_t GetMissileEcmResistance(int type, int model);
std::int32_t GetMissilePrice(int type, int model);

// Engines.
std::string GetEngineName(int type, int model);
std::string GetEngineIcon(int type, int model);
std::string GetEngineDescription(int type, int model);
std::string GetEngineSpeciality(int type, int model);
std::int32_t GetEngineSpeed(int type, int model);
std::int32_t GetEngineEvasion(int type, int model);  // percent
std::int32_t GetEnginePrice(int type, int model);

// Targeting systems.
std::string GetTargetingName(int type, int model);
std::string GetTargetingIcon(int type, int model);
std::string GetTargetingDescription(int type, int model);
std::string GetTargetingSpeciality(int type, int model);
std::int32_t GetTargetingHitBonus(int type, int model);  // percent
std::int32_t GetTargetingPrice(int type, int model);

// ECM.
std::string GetEcmName(int type, int model);
std::string GetEcmIcon(int type, int model);
std::string GetEcmDescription(int type, int model);
std::string GetEcmSpeciality(int type, int model);
std::int32_t GetEcmProtection(int type, int model);  // percent chance to stop a missile
std::int32_t GetEcmApCost(int type, int model);
std::int32_t GetEcmPrice(int type, int model);

// Cargo systems.
std::string GetCargoSystemName(int type, int model);
std::string GetCargoSystemIcon(int type, int model);
std::string GetCargoSystemDescription(int type, int model);
std::string GetCargoSystemSpeciality(int type, int model);
// Cargo space of the type with that cargo system. Whatever type is asked
// about, the player's fitted engine 4 and cargo perks count: the figure is
// meant for the player's own ship and the shipyard's offers.
std::int32_t GetCargoCapacity(int type, int model);
// Cargo space of the type with that cargo system alone, as any other ship has
// it (an enemy's hold): no engine or perk of the player counts.
std::int32_t GetShipCargoCapacity(int type, int model);
std::int32_t GetCargoSystemPrice(int type, int model);

std::int32_t GetMaxShields(int type, int engineModel, int cargoSystemModel);
std::int32_t GetCrewCapacity(int type, int cargoSystemModel);
// The player's ship has the spy sensors (targeting system 5) fitted.
bool HasSpySensors();
