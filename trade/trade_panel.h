#pragma once
// What the trade window's goods table and the navigation screen's
// per-location price labels show, as texts and colours the screens copy into
// their labels. The trade window's UpdateTradePanel builds this view, copies
// it, and then refreshes the galaxy prices window for the system held in its
// Tag when that window is shown.

#include <array>
#include <cstdint>
#include <string>

#include "state/game_state.h"

struct TradePanelView {
  // One row of the goods table (GoodLabel, GoodPrice, GoodStock, GoodCargo).
  struct GoodRow {
    std::string name;
    std::string price;  // "$ 120", "$ ?" when the prices there are unknown, "-" at no location
    std::string stock;  // "-" at no location
    std::string cargo;
    bool selected = false;  // yellow text; every other row white
  };
  // Rows 1..18; row 0 stays empty.
  std::array<GoodRow, kGoodCount + 1> goods;
  // CargoSpaceValue: used space "/" hold size.
  std::string cargoSpace;

  // The step buttons x 1, x 10, x 25, x 100 (Step1Button .. Step100Button
  // with their captions Step1Label .. Step100Label), index 0..3.
  struct StepButton {
    std::string caption;   // "x 10", or "x 10*" for the current step in the compatibility mode for the blind
    std::string picture;   // "TradeScreenON_06.jpg" for the current step, else "TradeScreen_06.jpg"
    bool current = false;  // yellow text; the others white
  };
  std::array<StepButton, 4> steps;
  // False while TradeQuantityStep is none of 1, 10, 25, 100: the screen then
  // leaves the step colours and pictures as they are (the captions still apply).
  bool stepKnown = false;

  // The navigation screen's Price_Planet1..15; index 0 unused. Hidden unless
  // a good is selected, the trade panel is shown and the slot holds a visible
  // planet or station of the ship's system.
  struct PlanetPrice {
    bool visible = false;
    std::string text;
  };
  std::array<PlanetPrice, 16> planetPrices;
};

// Fills the view for the current game state. The goods table shows the
// location selected on the navigation screen in the ship's system; a space
// object (or no location) shows no prices and no stock. `tradePanelShown`
// is whether the trade window's TradePanel is visible. Reuses the view's
// strings, so a refresh into the same view does not allocate.
void BuildTradePanel(TradePanelView& view, bool tradePanelShown);

// The trade window's arrow keys: the good above (Up; from the first, or from
// none, to the last) and the good below (Down; from the last, or from none,
// to the first).
std::int32_t GoodAbove(std::int32_t good);
std::int32_t GoodBelow(std::int32_t good);
