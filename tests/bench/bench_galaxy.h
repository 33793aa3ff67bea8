#pragma once
// The galaxy the rules benchmarks run on: a new game's galaxy after the new
// world's 100 warm-up days, the player in a corvette at slot 2 of system 1.

#include "missions/mission_services.h"
#include "navigation/day_tick.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

// No screen installed while it lives: no dialog of the day (the screens made
// by an earlier benchmark install theirs), and no flight screen.
struct NoScreens {
  NoScreens() : saved(Screens()) { Screens() = ScreenCalls{}; }
  ~NoScreens() { Screens() = saved; }
  NoScreens(const NoScreens&) = delete;
  NoScreens& operator=(const NoScreens&) = delete;
  ScreenCalls saved;
};

// A new game's galaxy after the new world's 100 warm-up days.
inline void SetUpBenchGalaxy(bool missionBoards) {
  Rules() = RuleCalls{};
  if (missionBoards) Rules().RefreshMissionOffers = &RefreshMissionOffers;
  ClearGameState();
  BuildGalaxy();
  constexpr int kBasePrices[] = {0,   100, 300, 600, 100,  400, 800, 300,  600, 600,
                                 100, 300, 600, 500, 1000, 500, 500, 1000, 1000};
  for (int g = 1; g <= kGoodCount; ++g) GoodBasePrices[g] = kBasePrices[g];
  for (int f = 0; f <= 4; ++f) FactionRelations[f][TFactionRecord::Active] = 1;
  Player[TPlayerRecord::Faction] = 1;
  Player[TPlayerRecord::Credits] = 50'000;
  PlayerShip[TShipRecord::Alive] = 1;
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::CargoSystemModel] = 1;
  PlayerShip[TShipRecord::System] = 1;
  PlayerShip[TShipRecord::Location] = 2;
  RandSeed(7);
  NewWorldWarmUp = true;
  for (int day = 0; day < 100; ++day) AdvanceDay();
  NewWorldWarmUp = false;
}
