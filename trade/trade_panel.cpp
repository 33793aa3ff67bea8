/*
 * Fills the view that the trade window draws, from the global game state. BuildTradePanel writes
 * the hold figure, then the goods table, the quantity steps and the price labels of the current
 * system. The caller passes the same view again and again, so each part overwrites or resets what
 * the last fill left. GoodAbove and GoodBelow move a selection through the goods and wrap at both
 * ends.
 */
#include "trade/trade_panel.h"

#include <charconv>
#include <string_view>

#include "trade/trade_rules.h"

namespace {

void AppendNumber(std::string& text, std::int64_t value) {
  // The longest 64-bit number takes 20 characters with its sign, so the conversion cannot run out
  // of room. std::to_chars writes no terminator, which is why the text is appended by its end
  // pointer.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

// Writes a plain decimal number after a prefix, in place.
void SetNumber(std::string& text, std::string_view prefix, std::int64_t value) {
  text.assign(prefix);
  AppendNumber(text, value);
}

// "$ 120", or "$ ?" when the player does not know the prices of that slot.
void SetPrice(std::string& text, std::int32_t slot, std::int32_t price) {
  // The flag is looked up by slot alone, while the prices come from the player's system, so it has
  // to describe that system.
  if (LocationPricesKnown[slot] == 0)
    text.assign("$ ?");
  else
    SetNumber(text, "$ ", price);
}

// These four arrays are parallel: index 2 is the step of 25, its caption and its two pictures. A
// new step needs an entry in each and a wider loop in FillSteps.
constexpr std::array<std::int32_t, 4> kSteps{1, 10, 25, 100};
constexpr std::array<std::string_view, 4> kStepCaptions{"x 1", "x 10", "x 25", "x 100"};
constexpr std::array<std::string_view, 4> kStepNormal{"TradeScreen_05.jpg", "TradeScreen_06.jpg", "TradeScreen_07.jpg",
                                                      "TradeScreen_08.jpg"};
constexpr std::array<std::string_view, 4> kStepOn{"TradeScreenON_05.jpg", "TradeScreenON_06.jpg",
                                                  "TradeScreenON_07.jpg", "TradeScreenON_08.jpg"};

void FillGoods(TradePanelView& view) {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  const std::int32_t slot = SelectedLocation;
  // The table follows the selected location, not the one where the ship is. Outside the valid
  // range the price and stock become "-", but the units aboard are still shown.
  const bool atLocation = IsSystem(system) && slot >= 1 && slot <= kSlotCount;
  for (int g = 1; g <= kGoodCount; ++g) {
    auto& row = view.goods[g];
    row.name.assign(GoodNames[g]);
    if (atLocation) {
      SetPrice(row.price, slot, GoodPrices[system][slot][g]);
      SetNumber(row.stock, "", GoodStock[system][slot][g]);
    } else {
      row.price.assign(1, '-');
      row.stock.assign(1, '-');
    }
    SetNumber(row.cargo, "", CargoHold[g]);
    row.selected = g == SelectedGood;
  }
}

void FillSteps(TradePanelView& view) {
  // Stays false when the current quantity is none of the four steps, and then no button is marked.
  view.stepKnown = false;
  for (int i = 0; i < 4; ++i) {
    auto& step = view.steps[i];
    step.current = TradeQuantityStep == kSteps[i];
    view.stepKnown = view.stepKnown || step.current;
    step.caption.assign(kStepCaptions[i]);
    // The caption was assigned afresh just above, so repeated fills give "x 25*" and never pile up
    // stars.
    if (step.current && BlindCompatibilityMode) step.caption.push_back('*');
    step.picture.assign(step.current ? kStepOn[i] : kStepNormal[i]);
  }
}

void FillPlanetPrices(TradePanelView& view, bool tradePanelShown) {
  // Hiding every label first means that the early return and the skipped locations below leave no
  // price from an earlier fill visible.
  for (auto& label : view.planetPrices) label.visible = false;
  const std::int32_t system = PlayerShip[TShipRecord::System];
  const std::int32_t good = SelectedGood;
  if (good < 1 || good > kGoodCount || !tradePanelShown || !IsSystem(system)) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TDataRow& location = Locations[system][slot];
    if (location[TLocationRecord::Visible] <= 0 || location[TLocationRecord::Kind] <= 0) continue;
    auto& label = view.planetPrices[slot];
    SetPrice(label.text, slot, GoodPrices[system][slot][good]);
    label.visible = true;
  }
}

}  // namespace

void BuildTradePanel(TradePanelView& view, bool tradePanelShown) {
  SetNumber(view.cargoSpace, "", UsedCargoSpace());
  view.cargoSpace.push_back('/');
  AppendNumber(view.cargoSpace, CargoHoldSize());
  FillGoods(view);
  FillSteps(view);
  FillPlanetPrices(view, tradePanelShown);
}

// A good outside the range, such as 0 for no selection, also goes to the last row, just as good 1
// does. GoodBelow sends such values to the first row.
std::int32_t GoodAbove(std::int32_t good) { return good > 1 && good <= kGoodCount ? good - 1 : kGoodCount; }

std::int32_t GoodBelow(std::int32_t good) { return good >= 1 && good < kGoodCount ? good + 1 : 1; }
