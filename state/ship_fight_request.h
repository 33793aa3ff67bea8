#pragma once
// What a starter of a ship fight asks for: the rules of every library below
// combat start fights through the rule calls with one of these.

#include <cstdint>
#include <string>

// A ship fight asked for by one of its starters: the opponent, the starter's
// own adjustment of the enemy's slot-12 ability and its encounter alert.
struct ShipFightRequest {
  std::int32_t shipType = 0;
  std::int32_t faction = 0;
  std::int32_t expertise = 0;
  std::int32_t level = 0;
  std::int32_t enemySlot12Ability = 0;  // abFlee or abTractorBeam; 0 keeps the set-up's
  bool announceSituation = true;        // mission and story fights leave it out
  // The radar contact the sensor screen attacks (1..10), 0 for other fights.
  std::int32_t sensorContact = 0;
  // No reinforcements for that side in this fight.
  bool noPlayerReinforcements = false;
  bool noEnemyReinforcements = false;
  // The hostile-encounter alert EncounterAlert; no alert when the topic is empty.
  std::string alertPicture;
  std::string alertTopic;
  std::string alertShipName;
  std::string alertText;
};
