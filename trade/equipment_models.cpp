/*
 * Sends a question about an equipment model to the lookup functions of its class. One table holds
 * a row per class with the highest model number and five function pointers; the public functions
 * pick a row, then use its number or call its pointer with ship type and model. An unknown class
 * lands on an empty row, so callers get -1, 0 or empty text without a check of their own. The
 * fitted model is the exception: it is read from the player's ship record.
 */
#include "trade/equipment_models.h"

#include <array>

#include "state/equipment_tables.h"
#include "state/game_state.h"

namespace {

struct ClassTable {
  std::int32_t lastModel;
  std::string (*name)(int, int);
  std::string (*icon)(int, int);
  std::string (*description)(int, int);
  std::string (*speciality)(int, int);
  std::int32_t (*price)(int, int);
};

// Index: equipment class 1..6.
const std::array<ClassTable, 7> kClasses{{
    {-1, nullptr, nullptr, nullptr, nullptr, nullptr},
    {kLastGunModel, GetGunName, GetGunIcon, GetGunDescription, GetGunSpeciality, GetGunPrice},
    {kLastMissileModel, GetMissileName, GetMissileIcon, GetMissileDescription, GetMissileSpeciality, GetMissilePrice},
    {kLastEngineModel, GetEngineName, GetEngineIcon, GetEngineDescription, GetEngineSpeciality, GetEnginePrice},
    {kLastCargoSystemModel, GetCargoSystemName, GetCargoSystemIcon, GetCargoSystemDescription, GetCargoSystemSpeciality,
     GetCargoSystemPrice},
    {kLastTargetingModel, GetTargetingName, GetTargetingIcon, GetTargetingDescription, GetTargetingSpeciality,
     GetTargetingPrice},
    {kLastEcmModel, GetEcmName, GetEcmIcon, GetEcmDescription, GetEcmSpeciality, GetEcmPrice},
}};

// Sends a class outside ecGuns..ecEcm to row 0, so the index stays in range. Row 0 holds -1 and
// null pointers, which is why a pointer must be tested before it is called.
const ClassTable& Table(int equipmentClass) {
  return kClasses[equipmentClass >= ecGuns && equipmentClass <= ecEcm ? equipmentClass : 0];
}

std::string TextOf(std::string (*lookup)(int, int), int shipType, std::int32_t model) {
  return lookup != nullptr ? lookup(shipType, model) : std::string();
}

}  // namespace

std::int32_t LastEquipmentModel(int equipmentClass) { return Table(equipmentClass).lastModel; }

bool IsEquipmentModel(int equipmentClass, std::int32_t model) {
  return model >= 0 && model <= LastEquipmentModel(equipmentClass);
}

std::string EquipmentName(int equipmentClass, int shipType, std::int32_t model) {
  return TextOf(Table(equipmentClass).name, shipType, model);
}
std::string EquipmentIcon(int equipmentClass, int shipType, std::int32_t model) {
  return TextOf(Table(equipmentClass).icon, shipType, model);
}
std::string EquipmentDescription(int equipmentClass, int shipType, std::int32_t model) {
  return TextOf(Table(equipmentClass).description, shipType, model);
}
std::string EquipmentSpeciality(int equipmentClass, int shipType, std::int32_t model) {
  return TextOf(Table(equipmentClass).speciality, shipType, model);
}
std::int32_t EquipmentPrice(int equipmentClass, int shipType, std::int32_t model) {
  const auto price = Table(equipmentClass).price;
  return price != nullptr ? price(shipType, model) : 0;
}

// Field 0 means no such class here, so the ship record is not read and -1 comes back, a number
// that also fails IsEquipmentModel.
std::int32_t FittedModel(int equipmentClass) {
  const int field = EquipmentField(equipmentClass);
  return field != 0 ? PlayerShip[field] : -1;
}
