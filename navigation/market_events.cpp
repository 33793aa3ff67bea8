// What the news items' market events do to prices.
#include "navigation/prices.h"

#include <algorithm>

#include "navigation/prices_internal.h"
#include "state/game_state.h"

using namespace prices_detail;

namespace {

// What a news item does to the price of a good in its system while it runs.
MarketEffect ItemEffect(const TDataRow& item, int good) {
  switch (item[TNewsRecord::NewsType]) {
    case ntNeed: return item[TNewsRecord::Subject] == good ? meNeed : meNone;
    case ntSurplus: return item[TNewsRecord::Subject] == good ? meDrop : meNone;
    // Every good rises, whatever the item's Subject.
    case ntPirateAttack:
    case ntPlunder: return meRise;
    case ntSmuggling: return IsContraband(good) ? meDrop : meNone;
    default: return meNone;
  }
}

// Both tests are needed: the daily ageing stops DaysLeft at 0 and leaves Active set.
bool ItemRunning(const TDataRow& item) { return item[TNewsRecord::Active] > 0 && item[TNewsRecord::DaysLeft] > 0; }

}  // namespace

// The table form of ApplyMarketEvents: table[system][i] belongs to goods.goods[i], and both must
// choose the same effect.
void prices_detail::ReadMarketEffects(MarketEffectTable& table, const GoodList& goods) {
  // Only the first goods.count columns are reset; columns beyond them keep their old values.
  for (auto& row : table) std::fill_n(row.begin(), goods.count, meNone);
  for (int slot = 1; slot <= kNewsCount; ++slot) {
    const auto& item = NewsItems[slot];
    const int system = item[TNewsRecord::System];
    if (!ItemRunning(item) || !IsSystem(system)) continue;
    for (int i = 0; i < goods.count; ++i) {
      const MarketEffect effect = ItemEffect(item, goods.goods[i]);
      // Effects do not add up: the highest slot, the oldest item, wins. Plunder in slot 3 and a
      // surplus of good 4 in slot 7 of one system leave good 4 at meDrop.
      if (effect != meNone) table[system][i] = effect;
    }
  }
}

SmugglingCounts prices_detail::CountSmuggling() {
  SmugglingCounts counts{};
  for (int slot = 1; slot <= kNewsCount; ++slot) {
    const auto& item = NewsItems[slot];
    // Counts by System2, while the price effects go by System.
    const int system = item[TNewsRecord::System2];
    if (ItemRunning(item) && item[TNewsRecord::NewsType] == ntSmuggling && IsSystem(system)) ++counts[system];
  }
  return counts;
}

std::int32_t ApplyMarketEvents(std::int32_t price, int good, int system) {
  MarketEffect effect = meNone;
  for (int slot = 1; slot <= kNewsCount; ++slot) {
    const auto& item = NewsItems[slot];
    if (!ItemRunning(item) || item[TNewsRecord::System] != system) continue;
    const MarketEffect e = ItemEffect(item, good);
    // An item without effect on this good leaves the earlier choice standing.
    if (e != meNone) effect = e;
  }
  return ApplyEffect(effect, price);
}
