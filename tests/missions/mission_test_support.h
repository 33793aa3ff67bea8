#pragma once
// A small world for the mission tests: goods with their new-game prices, the
// player's faction, ship class and position, and hand-made star systems whose
// slots 1..9 are all visible planets with markets.

#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "state/ship_types.h"

namespace mission_test {

inline void SetGoods() {
  constexpr int kPrices[19] = {0, 100, 300, 600, 100, 400, 800, 300, 600, 600, 100, 300, 600,
                               500, 1000, 500, 500, 1000, 1000};
  const char* const kNames[19] = {"", "Supplies", "Medicals", "Weapons", "Synthetics", "Robotics", "Engines",
                                  "Delicacies", "Rare pets", "Jewelry", "Super Ore", "Diamonds", "Antimatter",
                                  "*Rum", "*Tobacco", "*Dreamdisc", "*Literature", "*Religious", "*Stolen data"};
  for (int g = 1; g <= 18; ++g) {
    GoodBasePrices[g] = kPrices[g];
    GoodNames[g] = kNames[g];
  }
  const char* const kShort[6] = {"Pirate", "Federation", "Outer Rim", "Coalition", "Syndicate", "Pirate Empire"};
  for (int f = 0; f <= 5; ++f) FactionTexts[f][2] = kShort[f];
}

// The first warship type of a size class.
inline int WarshipOfClass(int sizeClass) {
  for (int t = 1; t <= kShipTypeCount; ++t)
    if (GetShipClass(t) == sizeClass && GetShipProperty(t, spRole) == 1) return t;
  return 0;
}

inline void SetPlayer(int faction, int sizeClass, int system) {
  Player[TPlayerRecord::Faction] = faction;
  PlayerShip[TShipRecord::ShipType] = WarshipOfClass(sizeClass);
  PlayerShip[TShipRecord::System] = system;
  PlayerShip[TShipRecord::Location] = 1;
}

// A system whose slots 1..9 are visible agricultural planets named "Planet s-l".
inline void MakeSystem(int s, int owner, int securityLevel = 3) {
  StarSystems[s][TStarSystemRecord::Exists] = 1;
  StarSystems[s][TStarSystemRecord::Owner] = owner;
  StarSystems[s][TStarSystemRecord::SecurityLevel] = securityLevel;
  SystemTexts[s][1] = "System" + std::to_string(s);
  for (int l = 1; l <= 9; ++l) {
    Locations[s][l][TLocationRecord::Visible] = 1;
    Locations[s][l][TLocationRecord::Kind] = lkAgricultural;
    LocationTexts[s][l][1] = "Planet " + std::to_string(s) + "-" + std::to_string(l);
  }
}

inline void MakeWormhole(int s, int slot, int target) {
  Locations[s][slot][TLocationRecord::Visible] = 1;
  Locations[s][slot][TLocationRecord::Kind] = lkWormhole;
  Locations[s][slot][TLocationRecord::WormholeTargetSystem] = target;
  LocationTexts[s][slot][1] = "Wormhole to System" + std::to_string(target);
}

inline void SetWar(int a, int b) {
  FactionRelations[a][TFactionRecord::AtWarWith(b)] = 1;
  FactionRelations[b][TFactionRecord::AtWarWith(a)] = 1;
  FactionRelations[a][TFactionRecord::RelationDays(b)] = 30;
  FactionRelations[b][TFactionRecord::RelationDays(a)] = 30;
}

inline void StartInvasion(int s, int attacker) {
  StarSystems[s][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[s][TStarSystemRecord::InvasionAttacker] = attacker;
}

class MissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    SetGoods();
  }
  void TearDown() override { ClearGameState(); }
};

}  // namespace mission_test
