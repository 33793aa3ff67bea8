// A trade in the trade window: one Buy or Sell with the navigation redraw
// that refreshes the trade panel's texts, beside the panel refresh alone;
// and the same with the real trade window's labels refreshed.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "frontend/program_block.h"
#include "state/data_folder.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_screens.h"
#include "trade/screens/trade_window.h"

#include "navigation/prices.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "trade/trade_panel.h"
#include "trade/trade_rules.h"

namespace {

TradePanelView& PanelView() {
  static TradePanelView view;
  return view;
}

// The navigation redraw of a trade ends in the trade panel's refresh; here it
// builds the panel's texts as the trade window does before it copies them.
void RefreshPanel(std::int32_t, std::int32_t) { BuildTradePanel(PanelView(), true); }

void SetUpTrade() {
  ClearGameState();
  BuildGalaxy();
  constexpr int kBasePrices[] = {0,   100, 300, 600, 100,  400, 800, 300,  600, 600,
                                 100, 300, 600, 500, 1000, 500, 500, 1000, 1000};
  for (int g = 1; g <= kGoodCount; ++g) {
    GoodBasePrices[g] = kBasePrices[g];
    GoodNames[g] = "Good " + std::to_string(g);
  }
  for (int f = 1; f <= 4; ++f) FactionRelations[f][TFactionRecord::Active] = 1;
  RandSeed(7);
  for (int day = 0; day < 20; ++day) {
    RecomputePrices();
    RecomputeStock();
  }
  LocationPricesKnown.fill(1);
  Player[TPlayerRecord::Faction] = Locations[1][2][TLocationRecord::Owner];
  Player[TPlayerRecord::Credits] = 1'000'000'000;
  Player[TPlayerRecord::SaleInfoShown] = 1;
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::CargoCapacity] = 1'000;
  PlayerShip[TShipRecord::System] = 1;
  PlayerShip[TShipRecord::Location] = 2;
  ViewedSystem = 1;
  SelectedLocation = 2;
  SelectedGood = 1;
  TradeQuantityStep = 10;
  GoodStock[1][2][1] = 1'000'000;
  Screens() = ScreenCalls{};
  Screens().UpdateTravelScreen = RefreshPanel;
}

void BM_TradePanelRefresh(benchmark::State& state) {
  SetUpTrade();
  for (auto _ : state) {
    BuildTradePanel(PanelView(), true);
    benchmark::DoNotOptimize(PanelView().goods[1].price.data());
  }
  Screens() = ScreenCalls{};
}
BENCHMARK(BM_TradePanelRefresh);

// One Buy of a step, with room, stock and money for it.
void BuyOnce() {
  CargoHold[1] = 0;
  GoodStock[1][2][1] = 1'000'000;
  Player[TPlayerRecord::Credits] = 1'000'000'000;
  BuyGoods();
  benchmark::DoNotOptimize(CargoHold[1]);
}

// One Sell of a step from a hold that carries it.
void SellOnce() {
  CargoHold[1] = 10;
  SellGoods();
  benchmark::DoNotOptimize(Player[TPlayerRecord::Credits]);
}

void BM_BuyWithPanelRefresh(benchmark::State& state) {
  SetUpTrade();
  for (auto _ : state) BuyOnce();
  Screens() = ScreenCalls{};
}
BENCHMARK(BM_BuyWithPanelRefresh);

void BM_SellWithPanelRefresh(benchmark::State& state) {
  SetUpTrade();
  for (auto _ : state) SellOnce();
  Screens() = ScreenCalls{};
}
BENCHMARK(BM_SellWithPanelRefresh);

// The screens as the program makes them, with the game's pictures.
void EnsureTradeWindow() {
  bench::UseBuildArt();
  if (!tradeWindow) CreateForms();
}

// The navigation redraw of a trade refreshing the real window's labels.
void RefreshTradeWindow(std::int32_t, std::int32_t) { tradeWindow->UpdateTradePanel(); }

void SetUpTradeWindow() {
  EnsureTradeWindow();
  SetUpTrade();
  tradeWindow->ShowTradeWindow();
  Screens().UpdateTravelScreen = RefreshTradeWindow;
}

void TearDownTradeWindow() {
  tradeWindow->Hide();
  Screens() = ScreenCalls{};
}

void BM_BuyWithTradeWindowRefresh(benchmark::State& state) {
  SetUpTradeWindow();
  for (auto _ : state) BuyOnce();
  TearDownTradeWindow();
}
BENCHMARK(BM_BuyWithTradeWindowRefresh)->Unit(benchmark::kMicrosecond);

void BM_SellWithTradeWindowRefresh(benchmark::State& state) {
  SetUpTradeWindow();
  for (auto _ : state) SellOnce();
  TearDownTradeWindow();
}
BENCHMARK(BM_SellWithTradeWindowRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
