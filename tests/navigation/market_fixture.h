#pragma once
// A cleared game state with the goods and factions of a new game, either
// with the whole laid-out galaxy or with a few hand-made systems.

#include <gtest/gtest.h>

#include <array>

#include "navigation/news_list.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/random.h"

namespace market_test {

// The goods of a new game: name and base price.
struct GoodRow {
  const char* name;
  int basePrice;
};
inline constexpr std::array<GoodRow, 19> kGoods{{
    {"", 0},
    {"Supplies", 100},
    {"Medicals", 300},
    {"Weapons", 600},
    {"Synthetics", 100},
    {"Robotics", 400},
    {"Engines", 800},
    {"Delicacies", 300},
    {"Rare pets", 600},
    {"Jewelry", 600},
    {"Super Ore", 100},
    {"Diamonds", 300},
    {"Antimatter", 600},
    {"*Rum", 500},
    {"*Tobacco", 1000},
    {"*Dreamdisc", 500},
    {"*Literature", 500},
    {"*Religious", 1000},
    {"*Stolen data", 1000},
}};

inline constexpr std::array<std::array<const char*, 2>, 6> kFactions{{
    {"Pirate", "Pirate"},
    {"Federation", "Federation"},
    {"Outer Rim Alliance", "Outer Rim"},
    {"Trading Coalition", "Coalition"},
    {"Syndicate Of Arms", "Syndicate"},
    {"Pirate Empire", "Pirate Empire"},
}};

// Ship types by size class, for the player's ship.
inline constexpr int kFighter = 1, kCorvette = 6, kDestroyer = 9, kCruiser = 13;

// Base prices only for the goods listed; the others take no part.
inline void KeepOnlyGoods(std::initializer_list<int> goods) {
  GoodBasePrices.fill(0);
  for (int g : goods) GoodBasePrices[g] = kGoods[g].basePrice;
}

class MarketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    for (int g = 1; g < static_cast<int>(kGoods.size()); ++g) {
      GoodNames[g] = kGoods[g].name;
      GoodBasePrices[g] = kGoods[g].basePrice;
    }
    for (int f = 0; f < static_cast<int>(kFactions.size()); ++f) {
      FactionTexts[f][1] = kFactions[f][0];
      FactionTexts[f][2] = kFactions[f][1];
      if (f <= 4) FactionRelations[f][TFactionRecord::Active] = 1;
    }
    PlayerName = "Jane Halloway";
    PlayerShip[TShipRecord::ShipType] = kCorvette;
    PlayerShip[TShipRecord::System] = 1;
    PlayerShip[TShipRecord::Location] = 2;
    RandSeed(12345);
  }

  // The galaxy of a new game, every location visible.
  static void LayOutGalaxy() { BuildGalaxy(); }

  // A hand-made system: it exists, with an owner and a security level.
  static void MakeSystem(int s, int owner, int security, const char* name) {
    StarSystems[s][TStarSystemRecord::Exists] = 1;
    StarSystems[s][TStarSystemRecord::Owner] = owner;
    StarSystems[s][TStarSystemRecord::SecurityLevel] = security;
    SystemTexts[s][1] = name;
  }

  static void MakeLocation(int s, int slot, int kind, int owner) {
    auto& row = Locations[s][slot];
    row[TLocationRecord::Visible] = 1;
    row[TLocationRecord::Kind] = kind;
    row[TLocationRecord::Owner] = owner;
  }

  static void MakeWormhole(int s, int slot, int target, int owner) {
    MakeLocation(s, slot, lkWormhole, owner);
    Locations[s][slot][TLocationRecord::WormholeTargetSystem] = target;
  }

  // A story at a location whose step 3 of line 1 was answered with `choice`;
  // the first answer's two lasting outcomes act on `good`.
  static void AnsweredStory(int s, int slot, int choice, int kindA, int kindB, int good) {
    auto& state = StoryState[s][slot];
    state[TStoryStateRecord::StoryLine] = 1;
    state[TStoryStateRecord::LastStep] = 3;
    state[TStoryStateRecord::LastChoice] = choice;
    auto& step = StoryNumbers[s][slot][1][3];
    step[TStoryStep::Outcome1A] = kindA;
    step[TStoryStep::Outcome1A + 2] = good;
    step[TStoryStep::Outcome1B] = kindB;
    step[TStoryStep::Outcome1B + 2] = good;
  }

  // A news item as its creators fill it; returns its slot (1).
  static int AddNews(int type, int system, int subject = 0, int daysLeft = 200) {
    const int slot = PushNewsItem();
    auto& item = NewsItems[slot];
    item[TNewsRecord::Active] = 1;
    item[TNewsRecord::NewsType] = type;
    item[TNewsRecord::Subject] = subject;
    item[TNewsRecord::System] = system;
    item[TNewsRecord::System2] = system;
    item[TNewsRecord::DayCreated] = GameDay;
    item[TNewsRecord::DaysLeft] = daysLeft;
    return slot;
  }
};

}  // namespace market_test
