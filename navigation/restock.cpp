// The daily restock of every trading location's goods.
#include "navigation/prices.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>

#include "navigation/prices_internal.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"
#include "state/ship_types.h"

using namespace prices_detail;

namespace {

// Units restocked by base price, before the system's production level.
std::int32_t RestockAmount(std::int32_t base) {
  if (base < 200) return 5;
  if (base == 200) return 1;
  if (base < 500) return 3;
  return 1;
}

// Day's stock cap by base price, before the ship and the perks.
std::int32_t StockCap(std::int32_t base) {
  if (base < 200) return 100;
  if (base <= 500) return 50;
  return 30;
}

// Goods held back at a location by the mission offers and the accepted mission.
using HeldGoods = std::array<std::bitset<kLastGood + 1>, kSlotCount + 1>;

void ReadHeldGoods(int s, HeldGoods& held) {
  for (auto& row : held) row.reset();
  auto hold = [&held](int slot, int good) {
    if (slot >= 1 && slot <= kSlotCount && good >= 1 && good <= kLastGood) held[slot].set(good);
  };
  for (int o = 1; o <= kOfferCount; ++o) {
    const auto& offer = MissionOffers[s][o];
    if (offer[TMissionRecord::Active] > 0 && offer[TMissionRecord::MissionType] == mtTransport &&
        offer[TMissionRecord::TargetSystem] == s)
      hold(offer[TMissionRecord::TargetLocation], offer[TMissionRecord::Objective]);
  }
  const auto& m = CurrentMission;
  if (m[TMissionRecord::Active] <= 0 || m[TMissionRecord::TargetSystem] != s) return;
  const int type = m[TMissionRecord::MissionType];
  if (type == mtTransport || type == mtCombatTransport)
    hold(m[TMissionRecord::TargetLocation], m[TMissionRecord::Objective]);
  if (type == mtSupply)
    for (int slot = 1; slot <= kSlotCount; ++slot) hold(slot, m[TMissionRecord::Objective]);
}

// What the day's restock of a good is before the system is known.
struct GoodRestock {
  int good;
  bool contraband;
  std::int32_t amount;   // restock amount by base price
  std::int32_t cap;      // stock cap by base price and the ship's size
  std::int32_t capDraw;  // the day's cap grows by a draw below a third of it
};

// A good's restock amount in one system: by its production level when the
// player's empire owns it, tripled for legal goods; 0 restocks nothing.
std::int32_t SystemRestockAmount(const GoodRestock& good, bool lowProduction, bool highProduction) {
  std::int32_t a = good.amount;
  if (lowProduction) a /= 3;
  if (highProduction) a *= 3;
  if (a <= 0) return 0;
  return good.contraband ? a : a * 3;
}

// What every location's restock shares on one day.
struct RestockDay {
  GoodList goods;
  std::array<GoodRestock, kLastGood + 1> restock{};  // by the good's place in the list
  bool fighter = false;                              // fighter pilots find contraband as often as anything
  // The perks raise the day's cap by a quarter or a half of it, rounded
  // down: the cap times 5 or 6, over 4, rounded down.
  std::int64_t capQuarters = 4;
};

// What every location of one system shares.
struct RestockSystem {
  std::array<std::int32_t, kLastGood + 1> amounts{};  // SystemRestockAmount
  int smugglingItems = 0;
  std::array<StoryStockEffect, kSlotCount> stories{};
  int storyCount = 0;
};

RestockDay ReadRestockDay() {
  RestockDay day;
  day.goods = TradedGoods();
  const int sizeClass = GetShipProperty(PlayerShip[TShipRecord::ShipType], spSizeClass);
  day.fighter = sizeClass == 1;
  if (Perks[pkConnections] > 0) day.capQuarters = 5;
  if (Perks[pkAdvancedConnections] > 0) day.capQuarters = 6;
  for (int i = 0; i < day.goods.count; ++i) {
    const int g = day.goods.goods[i];
    const std::int32_t base = GoodBasePrices[g];
    std::int32_t cap = StockCap(base);
    if (sizeClass > 2) cap *= sizeClass - 1;
    day.restock[i] = {g, IsContraband(g), RestockAmount(base), cap, cap / 3};
  }
  return day;
}

// What a location's restock depends on beyond its goods: a version of the
// loop for each, so that the loop tests none of them.
constexpr unsigned kFighter = 1;  // RestockDay::fighter
constexpr unsigned kStories = 2;  // the system has story outcomes
constexpr unsigned kRaise = 4;    // RestockDay::capQuarters is not 4

// One good's restock at one location (i: its place in the list of goods).
template <bool kContraband, unsigned kFlags, class Run>
void RestockGood(const RestockDay& day, const RestockSystem& system, const std::bitset<kLastGood + 1>& held,
                 TDataRow& stocks, int i, Run& run) {
  const GoodRestock& good = day.restock[i];
  std::int32_t a = system.amounts[i];
  if (a <= 0) return;
  std::int32_t& stock = stocks[good.good];

  std::int32_t r = run(kContraband ? 800 : 200);  // contraband is found a quarter as often
  if (kFlags & kFighter) r = run(200);
  bool smuggled = false;
  if (kContraband) {
    for (int n = 0; n < system.smugglingItems; ++n) {
      a = SaturatingMultiply(a, 10);
      smuggled = true;
      r = run(200);
    }
  }
  if (r <= 20) {
    stock = SaturatingAdd(stock, a);
    stock = std::max(stock - run(a), 0);
  }
  if ((kFlags & kStories) && held[good.good]) stock = 0;

  std::int32_t c = good.cap + run(good.capDraw);
  if (kFlags & kRaise) c = static_cast<std::int32_t>(c * day.capQuarters >> 2);
  if (kFlags & kStories)
    for (int n = 0; n < system.storyCount; ++n) ApplyStoryStockEffect(system.stories[n], good.good, c, stock);
  if (smuggled) c = SaturatingMultiply(c, 10);
  stock = std::min(stock, c);
}

// One location's restock of every good: the legal goods, then contraband.
// Without story outcomes a good held back ends at 0 whatever else happens to
// it, so the held goods are set afterwards; with them, in order, as a story
// may fill the stock again.
template <unsigned kFlags, class Draw>
void RestockLocation(const RestockDay& day, const RestockSystem& system, const std::bitset<kLastGood + 1>& held,
                     TDataRow& stocks, Draw& draw) {
  draw.InRegisters([&](auto& run) {
    for (int i = 0; i < day.goods.legalCount; ++i) RestockGood<false, kFlags>(day, system, held, stocks, i, run);
    for (int i = day.goods.legalCount; i < day.goods.count; ++i)
      RestockGood<true, kFlags>(day, system, held, stocks, i, run);
  });
  if (!(kFlags & kStories) && held.any())
    for (int i = 0; i < day.goods.count; ++i)
      if (held[day.goods.goods[i]] && system.amounts[i] > 0) stocks[day.goods.goods[i]] = 0;
}

template <class Draw>
void RestockSystemLocations(const RestockDay& day, const RestockSystem& system, int s, const HeldGoods& held,
                            Draw& draw) {
  const unsigned flags =
      (day.fighter ? kFighter : 0u) | (system.storyCount > 0 ? kStories : 0u) | (day.capQuarters != 4 ? kRaise : 0u);
  for (int k = 1; k <= kSlotCount; ++k) {
    if (!TradesAt(s, k)) continue;
    auto& stocks = GoodStock[s][k];
    switch (flags) {
      case 0: RestockLocation<0>(day, system, held[k], stocks, draw); break;
      case 1: RestockLocation<1>(day, system, held[k], stocks, draw); break;
      case 2: RestockLocation<2>(day, system, held[k], stocks, draw); break;
      case 3: RestockLocation<3>(day, system, held[k], stocks, draw); break;
      case 4: RestockLocation<4>(day, system, held[k], stocks, draw); break;
      case 5: RestockLocation<5>(day, system, held[k], stocks, draw); break;
      case 6: RestockLocation<6>(day, system, held[k], stocks, draw); break;
      default: RestockLocation<7>(day, system, held[k], stocks, draw); break;
    }
    // Planets keep no contraband on offer; hideouts offer nothing else.
    if (IsHideout(s, k))
      std::fill(&stocks[1], &stocks[kFirstContraband], 0);
    else
      std::fill(&stocks[kFirstContraband], &stocks[kGoodCount + 1], 0);
  }
}

struct StockScratch {
  RestockDay day;
  RestockSystem system;
  HeldGoods held{};
};

StockScratch stockScratch;

template <class Draw>
void RecomputeStockWith(Draw& draw) {
  StockScratch& scratch = stockScratch;
  scratch.day = ReadRestockDay();
  const RestockDay& day = scratch.day;
  const SmugglingCounts smuggling = CountSmuggling();

  for (int s = 1; s <= kSystemCount; ++s) {
    ReadHeldGoods(s, scratch.held);
    RestockSystem& system = scratch.system;
    system.storyCount = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const StoryStockEffect effect = StoryStockEffectAt(s, slot);
      if (AnyStockEffect(effect)) system.stories[system.storyCount++] = effect;
    }
    const bool ownEmpire = OwnerOf(s) == faOwnEmpire;
    const int productionLevel = StarSystems[s][TStarSystemRecord::ProductionLevel];
    const bool lowProduction = ownEmpire && productionLevel == 1;
    const bool highProduction = ownEmpire && productionLevel == 3;
    system.smugglingItems = smuggling[s];
    for (int i = 0; i < day.goods.count; ++i)
      system.amounts[i] = SystemRestockAmount(day.restock[i], lowProduction, highProduction);
    RestockSystemLocations(day, system, s, scratch.held, draw);
  }
}

}  // namespace

void RecomputeStock() {
  WithDraws([](auto& draw) { RecomputeStockWith(draw); });
}
