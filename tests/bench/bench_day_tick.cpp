// One game day on a full galaxy with no screen installed (so no dialog), beside
// the prices and stock it contains, measured on the same galaxy.

#include <benchmark/benchmark.h>

#include "missions/mission_services.h"
#include "navigation/day_tick.h"
#include "navigation/prices.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"

namespace {

// A new game's galaxy after the new world's 100 warm-up days.
void SetUpGalaxy(bool missionBoards) {
  Rules() = RuleCalls{};
  if (missionBoards) Rules().RefreshMissionOffers = &RefreshMissionOffers;
  ClearGameState();
  BuildGalaxy();
  constexpr int kBasePrices[] = {0, 100, 300, 600, 100, 400, 800, 300, 600, 600, 100,
                                 300, 600, 500, 1000, 500, 500, 1000, 1000};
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

void RunDays(benchmark::State& state, bool missionBoards) {
  SetUpGalaxy(missionBoards);
  for (auto _ : state) {
    AdvanceDay();
    benchmark::DoNotOptimize(GameDay);
  }
  Rules() = RuleCalls{};
}

void BM_AdvanceDay(benchmark::State& state) { RunDays(state, false); }
BENCHMARK(BM_AdvanceDay);

// The day with the 24 mission boards refreshed as in the game.
void BM_AdvanceDayWithMissionBoards(benchmark::State& state) { RunDays(state, true); }
BENCHMARK(BM_AdvanceDayWithMissionBoards);

// The baseline: the day's prices and stock alone, on the same galaxy.
void BM_AdvanceDayPricesAndStock(benchmark::State& state) {
  SetUpGalaxy(false);
  for (auto _ : state) {
    RecomputePrices();
    RecomputeStock();
    benchmark::DoNotOptimize(GoodPrices[1][2][1]);
  }
  Rules() = RuleCalls{};
}
BENCHMARK(BM_AdvanceDayPricesAndStock);

}  // namespace
