#pragma once
// What the ship status screen shows of one ship (the player's or the enemy of
// the running fight): hull, fitted equipment with its figures, value, crew and
// the effect of the crew mix.

#include <cstdint>
#include <string>

#include "state/data_row.h"

// The effect of a ship's crew mix as the screen shows it: the name of the
// last rule that holds (in double quotes), and the change the fight's rules
// make to the gun damage and the hit chance ("+32%"), and to travel.
struct CrewMixEffectText {
  std::string name = "(No effect)";
  std::string damage = "-", hitChance = "-", travel = "-";
};
CrewMixEffectText DescribeCrewMix(const TDataRow& ship);

// One line of equipment: its name and the model it shows (for its info notice).
struct EquipmentLine {
  std::string name;
  std::int32_t model = 0;
};

struct ShipStatusText {
  std::string shipName, shipClass, picture;
  std::string specialIcon, specialName, specialDescription;
  EquipmentLine gun, missile, ecm, targeting, engine, cargoSystem;
  std::string gunDamage, gunHitChance, gunLongRange, gunApCost;
  std::string missileDamage, missileTurns, missileResistance, missileLongRange, missileApCost;
  std::string ecmProtection, ecmApCost, ecmSpeciality;
  std::string targetingHitBonus, targetingSpeciality;
  std::string engineSpeed, engineEvasion, maxShields;
  std::string cargoSpace, actionPoints, value;
  std::string description, crewLimits, crewTotal;
  std::string crewmen, officers, marines, pirates, droids;
  CrewMixEffectText effect;
};

// The screen's texts for a ship; the value comes from the ship-value rule.
ShipStatusText DescribeShipStatus(const TDataRow& ship);
// The class word: "Fighter", "Corvette", "Destroyer" or "Transporter",
// "Cruiser" or "Freighter", "Battleship".
std::string ShipClassText(std::int32_t type);

// The info notice of an equipment class (ecGuns .. ecEcm) for the model a
// line shows: picture, topic, text.
struct EquipmentInfo {
  std::string picture, topic, text;
};
EquipmentInfo DescribeEquipment(int equipmentClass, std::int32_t type, std::int32_t model);
