// A trade in the trade window: one Buy or Sell with the navigation redraw
// that refreshes the trade panel's texts, beside the panel refresh alone;
// the same with the real window's labels refreshed; and the window's first
// showing, from no decoded picture to its painted client area, beside the
// notice dialog's.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QImage>

#include "frontend/dialogs.h"
#include "state/data_folder.h"
#include "tests/bench/bench_app.h"
#include "trade/screens/trade_window.h"
#include "ui/picture_store.h"
#include "ui/screenshot.h"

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
  constexpr int kBasePrices[] = {0, 100, 300, 600, 100, 400, 800, 300, 600, 600, 100,
                                 300, 600, 500, 1000, 500, 500, 1000, 1000};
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

void BM_BuyWithPanelRefresh(benchmark::State& state) {
  SetUpTrade();
  for (auto _ : state) {
    // Room, stock and money for the next purchase.
    CargoHold[1] = 0;
    GoodStock[1][2][1] = 1'000'000;
    Player[TPlayerRecord::Credits] = 1'000'000'000;
    BuyGoods();
    benchmark::DoNotOptimize(CargoHold[1]);
  }
  Screens() = ScreenCalls{};
}
BENCHMARK(BM_BuyWithPanelRefresh);

void BM_SellWithPanelRefresh(benchmark::State& state) {
  SetUpTrade();
  for (auto _ : state) {
    CargoHold[1] = 10;
    SellGoods();
    benchmark::DoNotOptimize(Player[TPlayerRecord::Credits]);
  }
  Screens() = ScreenCalls{};
}
BENCHMARK(BM_SellWithPanelRefresh);

// The trade window as the program makes it, with the game's pictures.
TForm33& BenchTradeWindow() {
  static TForm33* window = [] {
    BenchApplication();
    const char* assets = std::getenv("KV_ASSET_DIR");
    SetDataFolder(assets && *assets ? assets : KV_BENCH_ASSET_DIR);
    static TForm33 form;
    return &form;
  }();
  return *window;
}

// The navigation redraw of a trade refreshing the real window's labels.
void RefreshTradeWindow(std::int32_t, std::int32_t) { Form33->UpdateTradePanel(); }

void SetUpTradeWindow() {
  SetUpTrade();
  Form33 = &BenchTradeWindow();
  Form33->ShowTradeWindow();
  Screens().UpdateTravelScreen = RefreshTradeWindow;
}

void TearDownTradeWindow() {
  Form33->Hide();
  Form33 = nullptr;
  Screens() = ScreenCalls{};
}

void BM_BuyWithTradeWindowRefresh(benchmark::State& state) {
  SetUpTradeWindow();
  for (auto _ : state) {
    CargoHold[1] = 0;
    GoodStock[1][2][1] = 1'000'000;
    Player[TPlayerRecord::Credits] = 1'000'000'000;
    BuyGoods();
    benchmark::DoNotOptimize(CargoHold[1]);
  }
  TearDownTradeWindow();
}
BENCHMARK(BM_BuyWithTradeWindowRefresh)->Unit(benchmark::kMicrosecond);

void BM_SellWithTradeWindowRefresh(benchmark::State& state) {
  SetUpTradeWindow();
  for (auto _ : state) {
    CargoHold[1] = 10;
    SellGoods();
    benchmark::DoNotOptimize(Player[TPlayerRecord::Credits]);
  }
  TearDownTradeWindow();
}
BENCHMARK(BM_SellWithTradeWindowRefresh)->Unit(benchmark::kMicrosecond);

// A form made, filled and painted with no picture decoded yet.
template <class Screen, class Fill>
void FirstShowing(benchmark::State& state, Fill fill) {
  BenchTradeWindow();  // the application and the data folder
  SetUpTrade();
  for (auto _ : state) {
    state.PauseTiming();
    ui::PictureStore::Instance().Clear();
    state.ResumeTiming();
    Screen form;
    fill(form);
    form.Show();
    const QImage painted = ui::GrabForm(form);
    benchmark::DoNotOptimize(painted.constBits());
    state.PauseTiming();
    form.Hide();
    state.ResumeTiming();
  }
  Screens() = ScreenCalls{};
}

void BM_TradeWindowFirstShowing(benchmark::State& state) {
  FirstShowing<TForm33>(state, [](TForm33& window) { window.UpdateTradePanel(); });
}
BENCHMARK(BM_TradeWindowFirstShowing)->Unit(benchmark::kMillisecond);

// The baseline: the notice dialog, the smallest screen with pictures.
void BM_NoticeFirstShowing(benchmark::State& state) {
  FirstShowing<TFMessage3>(state, [](TFMessage3& notice) {
    notice.Topic.SetCaption("Not enough credits");
    notice.LabelText.SetCaption("You do not have enough credits for this purchase.");
  });
}
BENCHMARK(BM_NoticeFirstShowing)->Unit(benchmark::kMillisecond);

}  // namespace
