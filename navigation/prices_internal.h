#pragma once
// What the market's files share: the traded goods, the arithmetic of prices,
// market events and lasting story outcomes. The helpers the daily loops call
// for every good are defined here, so that those loops keep them inline.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/saturate.h"

namespace prices_detail {

inline constexpr int kLastGood = 100;  // goods are looked up over 1..100

// ---------------------------------------------------------------------------
// Small arithmetic helpers. Percentages are taken in 64 bits and truncated
// toward zero, so a price compounded by many effects cannot wrap round.

inline std::int32_t ToPrice(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t PercentOf(std::int32_t value, std::int32_t percent) {
  constexpr std::int32_t kSmall = 1 << 20;  // products of these stay within 32 bits
  if (value > -kSmall && value < kSmall && percent > -1024 && percent < 1024) return value * percent / 100;
  return ToPrice(static_cast<std::int64_t>(value) * percent / 100);
}

// Moves a price 1/N of the way toward a target (whole steps, toward zero).
template <int N>
std::int32_t MoveToward(std::int32_t price, std::int32_t target) {
  return ToPrice(price + (static_cast<std::int64_t>(target) - price) / N);
}

// The first draw minus the second: -2 to +2. Inlined, as the drift of every
// price calls it with the draws kept in registers.
template <class Draw>
[[gnu::always_inline]] inline std::int32_t DriftStep(Draw& draw) {
  const std::int32_t up = draw(3);
  const std::int32_t down = draw(3);
  return up - down;
}

inline bool IsContraband(int good) { return good >= kFirstContraband; }

inline bool InvasionRunning(int system) { return StarSystems[system][TStarSystemRecord::InvasionActive] > 0; }

inline int OwnerOf(int system) { return std::clamp(StarSystems[system][TStarSystemRecord::Owner], 0, kFactionCount); }

// The system a slot's visible wormhole leads to, or 0.
inline int WormholeTarget(int system, int slot) {
  const auto& row = Locations[system][slot];
  if (row[TLocationRecord::Visible] <= 0 || row[TLocationRecord::Kind] != lkWormhole) return 0;
  const int target = row[TLocationRecord::WormholeTargetSystem];
  return IsSystem(target) ? target : 0;
}

inline bool IsHideout(int system, int slot) {
  const auto& row = Locations[system][slot];
  return row[TLocationRecord::Visible] > 0 && row[TLocationRecord::Kind] == lkPirateHideout;
}

// IsTradingLocation, inline for the daily loops over every location.
inline bool TradesAt(int system, int slot) {
  const auto& row = Locations[system][slot];
  if (row[TLocationRecord::Visible] <= 0) return false;
  const int kind = row[TLocationRecord::Kind];
  return (kind >= lkAgricultural && kind <= lkCapital && row[TLocationRecord::StorageSite] == 0) ||
         kind == lkPirateHideout;
}

// The goods that take part in the market: base price above 0. They are
// listed in order, so the legal goods come first and contraband after them.
struct GoodList {
  std::array<int, kLastGood + 1> goods{};
  int count = 0;
  int legalCount = 0;
};

GoodList TradedGoods();

// ---------------------------------------------------------------------------
// Market events.

enum MarketEffect : std::uint8_t { meNone, meNeed, meDrop, meRise };

inline std::int32_t ApplyEffect(MarketEffect effect, std::int32_t price) {
  std::int32_t result = price;
  switch (effect) {
    case meNeed: result = SaturatingAdd(price, PercentOf(price, 80)); break;
    case meDrop: result = price - PercentOf(price, 26); break;
    case meRise: result = SaturatingAdd(price, PercentOf(price, 40)); break;
    case meNone: break;
  }
  return std::max(result, 10);
}

// The deciding market effect of every system and traded good (by its place in
// the list of traded goods), read once per day.
using MarketEffectTable = std::array<std::array<MarketEffect, kLastGood>, kSystemCount + 1>;

// Active smuggling items per system (by their second system).
using SmugglingCounts = std::array<int, kSystemCount + 1>;

void ReadMarketEffects(MarketEffectTable& table, const GoodList& goods);

SmugglingCounts CountSmuggling();

// ---------------------------------------------------------------------------
// Lasting story outcomes: those of the answer given at the step a location's
// story played last.

struct StoryPriceEffect {
  int downGood = 0;
  int downPercent = 0;
  int upGood = 0;
  int upPercent = 0;
};

inline std::int32_t ApplyStoryEffect(const StoryPriceEffect& effect, std::int32_t price, int good) {
  if (effect.downPercent > 0 && effect.downGood == good) price -= PercentOf(price, effect.downPercent);
  if (effect.upPercent > 0 && effect.upGood == good) AddSaturated(price, PercentOf(price, effect.upPercent));
  return price;
}

// The story price effects of one system's locations, in slot order.
struct SystemStoryEffects {
  std::array<StoryPriceEffect, kSlotCount> effects{};
  int count = 0;
};

SystemStoryEffects ReadSystemStoryEffects(int system);

inline std::int32_t ApplyStoryEffects(const SystemStoryEffects& list, std::int32_t price, int good) {
  for (int i = 0; i < list.count; ++i) price = ApplyStoryEffect(list.effects[i], price, good);
  return price;
}

// What the stories of one location do to the restocking of its system.
struct StoryStockEffect {
  bool stopGood = false;
  int stopGoodParameter = 0;
  bool stopAll = false;
  bool half = false;
  bool more = false;
  bool percent = false;
  int percentGood = 0;
  int percentAmount = 0;
};

StoryStockEffect StoryStockEffectAt(int system, int slot);

inline bool AnyStockEffect(const StoryStockEffect& e) {
  return e.stopGood || e.stopAll || e.half || e.more || e.percent;
}

// A story outcome holds the stock at the day's cap instead of adding to it.
inline void ApplyStoryStockEffect(const StoryStockEffect& e, int good, std::int32_t& cap, std::int32_t& stock) {
  if (e.stopGood) {
    if (e.stopGoodParameter == good) cap = 0;
    stock = cap;
  }
  if (e.stopAll) {
    cap = 0;
    stock = 0;
  }
  if (e.half) {
    cap -= cap / 2;
    stock = cap;
  }
  if (e.more) {
    cap += cap / 2;
    stock = cap;
  }
  if (e.percent && e.percentGood == good && e.percentAmount > 0) {
    cap = PercentOf(cap, e.percentAmount);
    stock = cap;
  }
}

}  // namespace prices_detail
