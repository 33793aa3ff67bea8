#pragma once
// A small market for the trade rules: the ship at a Federation farm world
// (system 1, slot 2) with an asteroid base (slot 3), a pirate hideout (slot 4)
// and an Outer Rim station (slot 5), and a recorder in place of the screens
// that notes every dialog, redraw and tutorial step in order and answers the
// two-answer dialog as scripted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

namespace trade_test {

struct Shown {
  std::string form;  // "PictureMessage", "PictureQuestion", "NoticeDialog", "ExperienceNotice"
  std::string topic;
  std::string text;
  std::string picture;
};

struct TradeScreens {
  std::vector<Shown> dialogs;
  std::vector<std::string> calls;  // redraws, panel refreshes, tutorial steps, mission window
  int answer2 = 2;                 // what the two-answer dialog answers
  bool missionWindowShown = false;
};

inline TradeScreens& Screen() {
  static TradeScreens record;
  return record;
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    inline void
    InstallTradeScreens() {
  Screen() = TradeScreens{};
  auto& s = Screens();
  s = ScreenCalls{};
  s.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
    Screen().dialogs.push_back({"PictureMessage", topic, text, picture});
  };
  s.ShowMessage2 = [](const std::string& topic, const std::string& text, const std::string& picture, const std::string&,
                      const std::string&) {
    Screen().dialogs.push_back({"PictureQuestion", topic, text, picture});
    PictureQuestionResult = Screen().answer2;
  };
  s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
    Screen().dialogs.push_back({"NoticeDialog", topic, text, ""});
  };
  s.ShowMessage6 = [](const std::string& picture, const std::string& text) {
    Screen().dialogs.push_back({"ExperienceNotice", "", text, picture});
  };
  s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
    Screen().calls.push_back("redraw " + std::to_string(redraw) + " " + std::to_string(system));
  };
  s.UpdateTradePanel = [] { Screen().calls.push_back("trade panel"); };
  s.HideMissionWindow = [] { Screen().calls.push_back("hide mission window"); };
  s.IsMissionWindowShown = [] { return Screen().missionWindowShown; };
  s.OpenMissionScreen = [] { Screen().calls.push_back("open mission screen"); };
  s.TutorialLeaveStep = [](std::int32_t step) { Screen().calls.push_back("leave " + std::to_string(step)); };
  s.TutorialEnterStep = [](std::int32_t step) { Screen().calls.push_back("enter " + std::to_string(step)); };
}
KV_STRING_COPY_WARNINGS_ON

inline constexpr int kHome = 1;       // Federation system of the ship
inline constexpr int kFarm = 2;       // Federation farm world, the ship's slot
inline constexpr int kAsteroids = 3;  // asteroid base: a storage site
inline constexpr int kHideout = 4;    // pirate hideout
inline constexpr int kStation = 5;    // Outer Rim station
inline constexpr int kSupplies = 1, kMedicals = 2, kRum = 13;

// Helpers of the market, for the tests and their tables of cases.
inline void Place(int slot, int kind, int owner) {
  auto& row = Locations[kHome][slot];
  row[TLocationRecord::Visible] = 1;
  row[TLocationRecord::Kind] = kind;
  row[TLocationRecord::Owner] = owner;
}
inline void Market(int slot, int good, int price, int stock) {
  GoodPrices[kHome][slot][good] = price;
  GoodStock[kHome][slot][good] = stock;
}
inline void At(int slot) {
  PlayerShip[TShipRecord::System] = kHome;
  PlayerShip[TShipRecord::Location] = slot;
  SelectedLocation = slot;
}
inline void BuildStorage() { Locations[kHome][kAsteroids][TLocationRecord::StorageBuilt] = 1; }
inline void SetWar(int a, int b) {
  FactionRelations[a][TFactionRecord::AtWarWith(b)] = 1;
  FactionRelations[b][TFactionRecord::AtWarWith(a)] = 1;
}
// A transport mission that wants `units` of `good` at `slot` of the home system.
inline void TransportMission(int good, int units, int slot, int type = mtTransport) {
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::MissionType] = type;
  CurrentMission[TMissionRecord::Reward] = 12'000;
  CurrentMission[TMissionRecord::TargetSystem] = kHome;
  CurrentMission[TMissionRecord::TargetLocation] = slot;
  CurrentMission[TMissionRecord::Objective] = good;
  CurrentMission[TMissionRecord::FactionOrUnits] = units;
}

inline const std::vector<Shown>& Dialogs() { return Screen().dialogs; }
inline const std::vector<std::string>& Calls() { return Screen().calls; }
inline std::int32_t Credits() { return Player[TPlayerRecord::Credits]; }
inline std::int32_t Experience() { return Player[TPlayerRecord::ExperiencePoints]; }
inline std::int32_t& Stock(int slot, int good) { return GoodStock[kHome][slot][good]; }

class TradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    InstallTradeScreens();
    const char* names[] = {"",           "Supplies",    "Medicals",   "Weapons",     "Synthetics",
                           "Robotics",   "Engines",     "Delicacies", "Rare pets",   "Jewelry",
                           "Super Ore",  "Diamonds",    "Antimatter", "*Rum",        "*Tobacco",
                           "*Dreamdisc", "*Literature", "*Religious", "*Stolen data"};
    for (int g = 1; g <= kGoodCount; ++g) GoodNames[g] = names[g];
    for (int f = 0; f < kFactionCount; ++f) FactionRelations[f][TFactionRecord::Active] = 1;
    FactionTexts[1][5] = "FederationLogo";
    StarSystems[kHome][TStarSystemRecord::Exists] = 1;
    StarSystems[kHome][TStarSystemRecord::Owner] = faFederation;
    Place(kFarm, lkAgricultural, faFederation);
    Place(kAsteroids, lkMining, faFederation);
    Locations[kHome][kAsteroids][TLocationRecord::StorageSite] = 1;
    Place(kHideout, lkPirateHideout, faPirates);
    Place(kStation, lkIndustrial, faOuterRim);
    Place(1, lkSun, faFederation);
    Market(kFarm, kSupplies, 100, 50);
    Market(kFarm, kMedicals, 300, 40);
    Market(kFarm, kRum, 500, 20);
    Market(kStation, kSupplies, 200, 10);
    Market(kHideout, kRum, 400, 30);
    LocationPricesKnown.fill(1);

    Player[TPlayerRecord::Faction] = faFederation;
    Player[TPlayerRecord::Credits] = 10'000;
    PlayerShip[TShipRecord::ShipType] = 6;  // a corvette
    PlayerShip[TShipRecord::CargoCapacity] = 100;
    At(kFarm);
    ViewedSystem = kHome;
    SelectedGood = kSupplies;
    TradeQuantityStep = 10;
  }
  void TearDown() override { Screens() = ScreenCalls{}; }
};

}  // namespace trade_test
