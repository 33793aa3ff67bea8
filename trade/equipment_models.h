#pragma once
// A model of any of the six equipment classes (ecGuns .. ecEcm), looked up
// through the class's own equipment table for a ship type. An unknown class
// or a model outside its class gives 0 or an empty text.

#include <cstdint>
#include <string>

// The highest model number of a class; -1 for an unknown class.
std::int32_t LastEquipmentModel(int equipmentClass);
bool IsEquipmentModel(int equipmentClass, std::int32_t model);

std::string EquipmentName(int equipmentClass, int shipType, std::int32_t model);
std::string EquipmentIcon(int equipmentClass, int shipType, std::int32_t model);
std::string EquipmentDescription(int equipmentClass, int shipType, std::int32_t model);
std::string EquipmentSpeciality(int equipmentClass, int shipType, std::int32_t model);
std::int32_t EquipmentPrice(int equipmentClass, int shipType, std::int32_t model);

// The model of a class fitted to the player's ship; -1 for an unknown class.
std::int32_t FittedModel(int equipmentClass);
