// The day's prices of the whole galaxy: the system prices, their drift, every
// location's drift and the systems' averages.
#include "navigation/prices.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "navigation/prices_internal.h"
#include "state/ability_tables.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"

using namespace prices_detail;

namespace {

// ---------------------------------------------------------------------------
// Prices, phase 1: what the system produces, war, contraband rules,
// neighbours, isolation, market events and stories.

// Production points per location kind (lkPirateHideout..lkCapital) and traded
// good (by its place in the list).
constexpr int kFirstKind = lkPirateHideout, kLastKind = lkCapital;
using GoodRow = std::array<std::int32_t, kLastGood>;
using ProductionTable = std::array<GoodRow, kLastKind - kFirstKind + 1>;

void ReadProduction(ProductionTable& table, const GoodList& goods) {
  for (int kind = kFirstKind; kind <= kLastKind; ++kind)
    for (int i = 0; i < goods.count; ++i) table[kind - kFirstKind][i] = GetGoodProduction(goods.goods[i], kind);
}

// The production bands: the percentage of the base price by a system's
// production sum. The band is the number of upper bounds the sum lies above.
constexpr int kProductionBands = 15;
constexpr std::int8_t kBandPercent[kProductionBands] = {0, 100, 70, 50, 30, 15, 5, -5, -15, -30, -40, -50, -60, -70, 0};

// Found by halving the table of bounds four times without branches, since
// the sums of one day follow no pattern.
constexpr int SearchProductionBand(std::int32_t sum) {
  constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::max();  // pads the table to 16
  constexpr std::int32_t kUpTo[16] = {-10001, -251, -100, -21, 0,   5,     10,    20,
                                      30,     50,   100,  250, 500, 10000, kNone, kNone};
  int band = 0;
  for (const int half : {8, 4, 2, 1}) band += sum > kUpTo[band + half - 1] ? half : 0;
  return band;
}

// Nearly every sum lies between the bounds -251 and 500, whose bands are
// looked up.
constexpr std::int32_t kLookedUpFrom = -251, kLookedUpTo = 500;
constexpr auto kLookedUpBands = [] {
  std::array<std::uint8_t, kLookedUpTo - kLookedUpFrom + 1> bands{};
  for (std::int32_t sum = kLookedUpFrom; sum <= kLookedUpTo; ++sum)
    bands[static_cast<std::size_t>(sum - kLookedUpFrom)] = static_cast<std::uint8_t>(SearchProductionBand(sum));
  return bands;
}();

int ProductionBand(std::int32_t sum) {
  // In unsigned arithmetic, which wraps, a sum below the table is far above it.
  const std::uint32_t index = static_cast<std::uint32_t>(sum) - static_cast<std::uint32_t>(kLookedUpFrom);
  if (index < kLookedUpBands.size()) [[likely]]
    return kLookedUpBands[index];
  return SearchProductionBand(sum);
}

// Percentage a peaceful neighbour's own production gives (before doubling).
int NeighbourPercent(std::int32_t sum) {
  // 11 to 10000 give one; in unsigned arithmetic, which wraps, a sum below
  // 11 is far above 10000.
  if (static_cast<std::uint32_t>(sum) - 11u > 10000u - 11u) return 0;
  if (sum <= 20) return -2;
  if (sum <= 30) return -5;
  if (sum <= 50) return -15;
  return -20;
}

// Traded goods (by their place in the list) whose price some market event or
// story outcome of a system changes.
class GoodSet {
 public:
  void reset() { words_ = {}; }
  void set(int i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
  bool operator[](int i) const { return (words_[i / 64] >> (i % 64)) & 1; }

  // Calls f(i) for every good in the set, in order.
  template <class F>
  void ForEach(F&& f) const {
    for (int w = 0; w < 2; ++w)
      for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1) f(64 * w + std::countr_zero(bits));
  }

 private:
  static_assert(kLastGood <= 128);
  std::array<std::uint64_t, 2> words_{};
};

struct Neighbours {
  std::array<int, kSlotCount> firstRing{};  // in slot order
  int firstCount = 0;
  bool connected = false;
  std::array<int, std::size_t{kSlotCount} * kSlotCount> secondRing{};
  int secondCount = 0;
};

// What the neighbour rings read of every system, once a day: its visible
// wormholes, its owner and whether an invasion runs there.
struct SystemLinks {
  // The systems the visible wormholes lead to, in slot order.
  std::array<std::array<int, kSlotCount>, kSystemCount + 1> wormholes{};
  std::array<int, kSystemCount + 1> wormholeCount{};
  std::array<int, kSystemCount + 1> owner{};
  std::array<bool, kSystemCount + 1> invasion{};

  std::span<const int> WormholesOf(int s) const {
    return {wormholes[s].data(), static_cast<std::size_t>(wormholeCount[s])};
  }
};

void ReadSystemLinks(SystemLinks& links) {
  for (int s = 1; s <= kSystemCount; ++s) {
    int count = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot)
      if (const int t = WormholeTarget(s, slot); t != 0) links.wormholes[s][count++] = t;
    links.wormholeCount[s] = count;
    links.owner[s] = OwnerOf(s);
    links.invasion[s] = InvasionRunning(s);
  }
}

bool AtPeace(const SystemLinks& links, int s, int t) {
  return FactionRelations[links.owner[t]][TFactionRecord::AtWarWith(links.owner[s])] == 0;
}

Neighbours ReadNeighbours(int s, const SystemLinks& links) {
  Neighbours n;
  const auto& invasion = links.invasion;
  if (invasion[s]) return n;
  for (const int t : links.WormholesOf(s)) {
    if (!AtPeace(links, s, t) || invasion[t]) continue;
    if (links.owner[t] == links.owner[s]) n.connected = true;
    n.firstRing[n.firstCount++] = t;
  }
  for (int k = 0; k < n.firstCount; ++k)
    for (const int u : links.WormholesOf(n.firstRing[k]))
      if (!invasion[u]) n.secondRing[n.secondCount++] = u;
  return n;
}

// What a peaceful neighbour's own production does to prices, in percent:
// the goods it changes, by their place in the list (a third or so of them).
struct NeighbourPercents {
  std::array<std::uint8_t, kLastGood> place;
  std::array<std::int8_t, kLastGood> percent;
  int count = 0;
};

// Everything phase 1 reads that does not change during the day's computation.
// Goods are kept by their place in the list of traded goods, so every row is
// as long as that list and no longer.
struct PriceInputs {
  GoodList goods;
  std::array<int, kLastGood + 1> place{};  // a traded good's place in the list
  std::array<std::int32_t, kLastGood> basePrice{};
  ProductionTable production{};
  std::array<GoodRow, kSystemCount + 1> visibleSum{};  // all visible locations
  MarketEffectTable market{};
  std::array<SystemStoryEffects, kSystemCount + 1> stories{};
  std::array<GoodSet, kSystemCount + 1> touched{};
  std::array<NeighbourPercents, kSystemCount + 1> neighbourPercents{};
  // A legal good's price by the production band, the same in every system
  // without war.
  std::array<std::array<std::int32_t, kProductionBands>, kLastGood> producedPrice{};
  SystemLinks links;
};

// Production points are summed four goods at a time, past the end of the
// list up to the next multiple of four: every row has room for it, and the
// sums past the end are not read.
constexpr int kSumWidth = 4;
static_assert(kLastGood % kSumWidth == 0);

int SummedCount(int count) { return (count + kSumWidth - 1) / kSumWidth * kSumWidth; }

// Adds a location's production points to a system's sums (summed: a
// SummedCount).
void AddPoints(GoodRow& sum, const GoodRow& points, int summed) {
  for (int i = 0; i < summed; i += kSumWidth)
    for (int j = 0; j < kSumWidth; ++j) sum[i + j] += points[i + j];
}

// A system's production points: of its visible locations, and of its
// locations with an owner. Most locations are both, so their points are
// summed once and added to each sum at the end. The sums are locals, which
// the compiler knows no production row shares, so it adds whole vectors.
void SumProduction(const PriceInputs& in, int s, GoodRow& visible, GoodRow& owned) {
  const int count = in.goods.count, summed = SummedCount(count);
  GoodRow both, other;  // other: the points of a kind outside the production table
  std::fill_n(both.begin(), summed, 0);
  std::fill_n(visible.begin(), summed, 0);
  std::fill_n(owned.begin(), summed, 0);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const auto& row = Locations[s][slot];
    const bool isVisible = row[TLocationRecord::Visible] > 0;
    const bool isOwned = row[TLocationRecord::Owner] > 0;
    if (!isVisible && !isOwned) continue;
    const int kind = row[TLocationRecord::Kind];
    const GoodRow* points = &other;
    if (kind >= kFirstKind && kind <= kLastKind) {
      points = &in.production[kind - kFirstKind];
    } else {
      for (int i = 0; i < count; ++i) other[i] = GetGoodProduction(in.goods.goods[i], kind);
      std::fill(other.begin() + count, other.begin() + summed, 0);
    }
    AddPoints(isVisible && isOwned ? both : isVisible ? visible : owned, *points, summed);
  }
  AddPoints(visible, both, summed);
  AddPoints(owned, both, summed);
}

void ReadPriceInputs(PriceInputs& in) {
  in.goods = TradedGoods();
  const int count = in.goods.count;
  for (int i = 0; i < count; ++i) {
    in.place[in.goods.goods[i]] = i;
    in.basePrice[i] = GoodBasePrices[in.goods.goods[i]];
  }
  for (int i = 0; i < in.goods.legalCount; ++i)
    for (int band = 0; band < kProductionBands; ++band)
      in.producedPrice[i][band] = SaturatingAdd(in.basePrice[i], PercentOf(in.basePrice[i], kBandPercent[band]));
  ReadSystemLinks(in.links);
  ReadProduction(in.production, in.goods);
  for (int s = 1; s <= kSystemCount; ++s) {
    GoodRow visible, owned;
    SumProduction(in, s, visible, owned);
    std::copy_n(visible.begin(), count, in.visibleSum[s].begin());
    in.stories[s] = ReadSystemStoryEffects(s);
    const bool ownEmpire = OwnerOf(s) == faOwnEmpire, syndicate = OwnerOf(s) == faSyndicate;
    NeighbourPercents& percents = in.neighbourPercents[s];
    percents.count = 0;
    for (int i = 0; i < count; ++i) {
      int d = NeighbourPercent(owned[i]);
      if (IsContraband(in.goods.goods[i])) {
        if (ownEmpire) d += 5;
        if (syndicate) d -= 10;
      }
      if (d == 0) continue;
      percents.place[percents.count] = static_cast<std::uint8_t>(i);
      percents.percent[percents.count++] = static_cast<std::int8_t>(2 * d);
    }
  }
  ReadMarketEffects(in.market, in.goods);
  for (int s = 1; s <= kSystemCount; ++s) {
    GoodSet& touched = in.touched[s];
    touched.reset();
    for (int i = 0; i < count; ++i)
      if (in.market[s][i] != meNone) touched.set(i);
    // A story's good that is not traded has no place, and no price to change.
    const auto mark = [&](int good) {
      if (good >= 1 && good <= kLastGood && GoodBasePrices[good] > 0) touched.set(in.place[good]);
    };
    for (int k = 0; k < in.stories[s].count; ++k) {
      const StoryPriceEffect& e = in.stories[s].effects[k];
      if (e.downPercent > 0) mark(e.downGood);
      if (e.upPercent > 0) mark(e.upGood);
    }
  }
}

// Moves the price 1/n of the way toward the market events and then toward
// the story outcomes of system u. Where neither touches the good, both
// targets are the price itself (raised to 10), so the caller passes over
// goods with neither while their price is 10 or more.
// Inlined: the neighbour rings call it for hundreds of goods a day.
template <int N>
[[gnu::always_inline]] inline std::int32_t MoveTowardEffects(const PriceInputs& in, int u, int i, std::int32_t price) {
  price = MoveToward<N>(price, ApplyEffect(in.market[u][i], price));
  // Most systems have no story outcome on prices: the second target is then
  // the price itself, and the step no step at all.
  if (in.stories[u].count == 0) return price;
  return MoveToward<N>(price, ApplyStoryEffects(in.stories[u], price, in.goods.goods[i]));
}

// What phase 1 reads of the system itself, read once for all its goods.
struct SystemFacts {
  int security;
  bool syndicate;
  bool invasion;
};

SystemFacts ReadSystemFacts(int s) {
  return {StarSystems[s][TStarSystemRecord::SecurityLevel], OwnerOf(s) == faSyndicate, InvasionRunning(s)};
}

// One day's prices of every traded good of a system (by its place in the
// list), built step by step: each step is one pass over the goods, so the
// goods' computations, which are independent of each other, overlap.
using PriceRow = std::array<std::int32_t, kLastGood>;

// Every good's price by what the system produces, its contraband rules and
// war. The list is in the goods' order, so contraband comes last.
void ProducedPrices(const PriceInputs& in, const SystemFacts& facts, int s, PriceRow& price) {
  const int count = in.goods.count;
  const auto& base = in.basePrice;
  if (facts.invasion) {  // a war zone
    for (int i = 0; i < count; ++i) price[i] = SaturatingAdd(base[i], base[i] / 2);
    return;
  }
  const auto& sum = in.visibleSum[s];
  int i = 0;
  for (; i < in.goods.legalCount; ++i) price[i] = in.producedPrice[i][ProductionBand(sum[i])];
  for (; i < count; ++i) {
    int p = ProductionPercent(sum[i]);
    if (facts.security == 6)
      p = 300;
    else if (facts.security == 5)
      p = 50;
    if (facts.syndicate) p = p / 4 - 40;
    p /= 3;
    price[i] = SaturatingAdd(base[i], PercentOf(base[i], p));
  }
}

bool AnyBelow10(const PriceRow& price, int count) {
  int below = 0;  // counted, which the compiler does as a vector
  for (int i = 0; i < count; ++i) below += price[i] < 10;
  return below > 0;
}

// Calls step(i) for every good that a system's market events or stories
// touch, or whose price is below 10: the only goods whose price a step
// toward them can change. Most systems touch no good or a few, and most
// days no price is below 10, so the caller keeps whether any is (low) and
// only the touched goods are visited while none is.
template <class Step>
void ForTouchedOrLow(const GoodSet& touched, const PriceRow& price, int count, bool low, Step&& step) {
  if (!low) {
    touched.ForEach(step);
    return;
  }
  for (int i = 0; i < count; ++i)
    if (touched[i] || price[i] < 10) step(i);
}

// One neighbour's step: a price that the neighbour's market events or
// stories touch, or that is below 10, moves 1/N of the way toward them.
// A good it passes over keeps a price of 10 or more, so the prices below 10
// afterwards are among those it moved.
template <int N>
void MoveTowardNeighbour(const PriceInputs& in, int t, PriceRow& price, bool& low) {
  bool below = false;
  ForTouchedOrLow(in.touched[t], price, in.goods.count, low, [&](int i) {
    price[i] = MoveTowardEffects<N>(in, t, i, price[i]);
    below = below || price[i] < 10;
  });
  low = below;
}

template <class Draw>
void SystemPrices(const PriceInputs& in, const Neighbours& n, const SystemFacts& facts, int s, PriceRow& price,
                  Draw& draw) {
  const int count = in.goods.count;
  ProducedPrices(in, facts, s, price);

  bool low = AnyBelow10(price, count);
  for (int k = 0; k < n.firstCount; ++k) {
    const int t = n.firstRing[k];
    MoveTowardNeighbour<3>(in, t, price, low);
    // Only the goods that the neighbour changes can fall below 10 here; while
    // some price already is, every price is looked at again.
    const NeighbourPercents& percents = in.neighbourPercents[t];
    int below = 0;
    for (int j = 0; j < percents.count; ++j) {
      std::int32_t& p = price[percents.place[j]];
      AddSaturated(p, PercentOf(p, percents.percent[j]));
      below += p < 10;
    }
    low = low ? AnyBelow10(price, count) : below > 0;
  }
  for (int k = 0; k < n.secondCount; ++k) MoveTowardNeighbour<6>(in, n.secondRing[k], price, low);
  if (!n.connected) {  // isolated
    for (int i = 0; i < count; ++i) price[i] = SaturatingAdd(price[i], std::int64_t{price[i] / 2} + draw(price[i] / 2));
    low = AnyBelow10(price, count);
  }
  // The system's own market events and stories; as with a neighbour, a good
  // that neither touches keeps a price of 10 or more.
  ForTouchedOrLow(in.touched[s], price, count, low, [&](int i) {
    price[i] = ApplyStoryEffects(in.stories[s], ApplyEffect(in.market[s][i], price[i]), in.goods.goods[i]);
  });
}

// The inputs are large; they live here rather than on the stack.
PriceInputs priceInputs;

// ---------------------------------------------------------------------------
// Prices, phases 2 to 4: the drift of the system prices and of every
// location's, and the systems' averages.

// A reference price and the band its drift keeps to, widened once for the
// comparisons of every location.
struct DriftBand {
  std::int64_t reference, lo, hi;
};

// The bounds are kept in 64 bits as they come, and held at the 32-bit
// limits where a price reaches them (see Drift).
template <int BandPercent>
[[gnu::always_inline]] inline DriftBand BandAround(std::int32_t reference) {
  static_assert(BandPercent >= 0 && BandPercent <= 100);
  const std::int64_t width = std::int64_t{reference} * BandPercent / 100;  // as PercentOf
  return {reference, reference - width, reference + width};
}

// Whether the bounds alone hold a drifted price: a reference of 0 to a
// thousand million, whose bounds are inside the 32-bit range and in order.
bool IsPlain(const DriftBand& band) { return band.reference >= 0 && band.reference <= (1 << 30); }

// Adds the day's drift step and keeps the price within the band, starting the
// drift again from 0 at either bound (kPlain: IsPlain(band)). Inlined, so
// that the draws stay in the caller's registers.
template <bool kPlain, class Draw>
[[gnu::always_inline]] inline std::int32_t Drift(const DriftBand& band, std::int32_t& drift, Draw& draw) {
  std::int32_t moved;
  if (__builtin_add_overflow(drift, DriftStep(draw), &moved)) [[unlikely]]
    moved = drift > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
  const std::int64_t sum = band.reference + moved;
  drift = moved;
  if constexpr (kPlain) {
    if (sum < band.lo) [[unlikely]] {
      drift = 0;
      return static_cast<std::int32_t>(band.lo);
    }
    if (sum > band.hi) [[unlikely]] {
      drift = 0;
      return static_cast<std::int32_t>(band.hi);
    }
    return static_cast<std::int32_t>(sum);
  } else {
    const std::int32_t lo = ToPrice(band.lo), hi = ToPrice(band.hi);
    std::int32_t price = ToPrice(sum);
    if (price < lo) {
      price = lo;
      drift = 0;
    }
    if (price > hi) {
      price = hi;
      drift = 0;
    }
    return price;
  }
}

// What phases 2 and 3 keep of one good of a system, in one place for their
// loops: the good, its band (in phase 3 the same at every location) and, in
// phase 3, the sum of the trading planets' prices.
struct DriftGood {
  DriftBand band;
  std::int64_t sum;
  int good;
};
using DriftGoods = std::array<DriftGood, kLastGood>;  // by the good's place in the list

// The goods of a system with their bands around its prices, and whether
// every band IsPlain.
template <int BandPercent>
bool ReadDriftGoods(const GoodList& goods, int s, DriftGoods& entries) {
  bool plain = true;
  for (int i = 0; i < goods.count; ++i) {
    const int g = goods.goods[i];
    entries[i] = {BandAround<BandPercent>(SystemGoodPrices[s][g]), 0, g};
    plain = plain && IsPlain(entries[i].band);
  }
  return plain;
}

template <bool kPlain, class Run>
void DriftSystemPrices(std::span<const DriftGood> goods, int s, Run& run) {
  for (const DriftGood& e : goods)
    SystemGoodPrices[s][e.good] = Drift<kPlain>(e.band, SystemPriceDrift[s][e.good], run);
}

// Phase 2 for one system: its prices drift within 10 percent.
template <class Draw>
void DriftSystemPrices(const GoodList& goods, int s, Draw& draw) {
  DriftGoods entries;
  const bool plain = ReadDriftGoods<10>(goods, s, entries);
  const std::span<const DriftGood> list(entries.data(), static_cast<std::size_t>(goods.count));
  draw.InRegisters([&](auto& run) {
    if (plain)
      DriftSystemPrices<true>(list, s, run);
    else
      DriftSystemPrices<false>(list, s, run);
  });
}

// Phase 3 for one system: every trading location's price drifts (kPlain:
// every band IsPlain). Returns the number of trading planets.
template <bool kPlain, class Run>
int DriftLocationPrices(std::span<DriftGood> goods, int s, int smugglingItems, Run& run) {
  int planets = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!TradesAt(s, slot)) continue;
    auto& drifts = LocationPriceDrift[s][slot];
    auto& prices = GoodPrices[s][slot];
    if (IsHideout(s, slot)) {
      for (const DriftGood& e : goods) {
        const int g = e.good;
        std::int32_t price = Drift<kPlain>(e.band, drifts[g], run);
        if (IsContraband(g)) {
          price -= price / 5;
          for (int k = 0; k < smugglingItems; ++k) price = SaturatingAdd(price, price / 5);
        }
        prices[g] = price;
      }
    } else {
      ++planets;
      for (DriftGood& e : goods) {
        const std::int32_t price = Drift<kPlain>(e.band, drifts[e.good], run);
        prices[e.good] = price;
        e.sum += price;
      }
    }
  }
  return planets;
}

// Phase 4 for one system: each good's reference price is the average of its
// trading planets' prices, 0 without any.
template <int kPlanets>
void SetAverages(std::span<const DriftGood> list, int s) {
  for (const DriftGood& e : list) SystemGoodPrices[s][e.good] = kPlanets > 0 ? ToPrice(e.sum / kPlanets) : 0;
}

// Each count of planets divides by a constant: a division by a number known
// only at run time costs some 40 cycles, and the averages of a day make
// hundreds.
void SetAverages(std::span<const DriftGood> list, int s, int planets) {
  static_assert(kSlotCount == 10, "one case for each possible count");
  switch (planets) {
    case 0: return SetAverages<0>(list, s);
    case 1: return SetAverages<1>(list, s);
    case 2: return SetAverages<2>(list, s);
    case 3: return SetAverages<3>(list, s);
    case 4: return SetAverages<4>(list, s);
    case 5: return SetAverages<5>(list, s);
    case 6: return SetAverages<6>(list, s);
    case 7: return SetAverages<7>(list, s);
    case 8: return SetAverages<8>(list, s);
    case 9: return SetAverages<9>(list, s);
    default: return SetAverages<10>(list, s);
  }
}

// Phases 3 and 4 for one system: every trading location's price drifts
// within 30 percent of the system's (hideouts sell contraband cheaper, dearer
// again while smuggling rises); then the system's reference price is the
// average of its trading planets'.
template <class Draw>
void LocationPrices(const GoodList& goods, int s, int smugglingItems, Draw& draw) {
  DriftGoods entries;
  const bool plain = ReadDriftGoods<30>(goods, s, entries);
  const std::span<DriftGood> list(entries.data(), static_cast<std::size_t>(goods.count));
  int planets = 0;
  draw.InRegisters([&](auto& run) {
    planets = plain ? DriftLocationPrices<true>(list, s, smugglingItems, run)
                    : DriftLocationPrices<false>(list, s, smugglingItems, run);
  });
  SetAverages(list, s, planets);
}

template <class Draw>
void RecomputePricesWith(Draw& draw) {
  PriceInputs& in = priceInputs;
  ReadPriceInputs(in);
  const GoodList& goods = in.goods;

  // Phase 1: the system price of every good.
  for (int s = 1; s <= kSystemCount; ++s) {
    if (StarSystems[s][TStarSystemRecord::Exists] <= 0) continue;
    const Neighbours n = ReadNeighbours(s, in.links);
    PriceRow price;
    SystemPrices(in, n, ReadSystemFacts(s), s, price, draw);
    for (int i = 0; i < goods.count; ++i) SystemGoodPrices[s][goods.goods[i]] = price[i];
  }

  for (int s = 1; s <= kSystemCount; ++s)
    if (StarSystems[s][TStarSystemRecord::Exists] > 0) DriftSystemPrices(goods, s, draw);

  const SmugglingCounts smuggling = CountSmuggling();
  for (int s = 1; s <= kSystemCount; ++s) LocationPrices(goods, s, smuggling[s], draw);
}

}  // namespace

int ProductionPercent(std::int32_t sum) { return kBandPercent[ProductionBand(sum)]; }

void RecomputePrices() {
  WithDraws([](auto& draw) { RecomputePricesWith(draw); });
}
