// The market over many random galaxies and days: every price, drift and stock
// and every draw must stay exactly as recorded, so a faster market routine
// cannot change a single result or the order of its draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "navigation/prices.h"
#include "state/ability_tables.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/random.h"
#include "tests/navigation/market_fixture.h"
#include "tests/navigation/replay_support.h"

namespace {

using market_test::MarketTest;
using replay_test::Checksum;

// A galaxy state that reaches every rule of the market: changed owners, wars,
// invasions, hidden and re-kinded locations, news of every type, story
// outcomes, held goods, odd base prices, perks and every ship size.
class MarketShuffle : replay_test::ShuffleDice {
 public:
  // cheap: base prices so low that prices fall below 10, where every
  // neighbour's step looks at every good.
  explicit MarketShuffle(std::uint32_t seed, bool cheap = false) : ShuffleDice(seed), cheap_(cheap) {}

  void Apply() {
    ShuffleGoods();
    for (int s = 1; s <= kSystemCount; ++s) ShuffleSystem(s);
    for (int f = 0; f <= kFactionCount; ++f)
      for (int o = 0; o <= kFactionCount; ++o) FactionRelations[f][TFactionRecord::AtWarWith(o)] = Chance(25);
    ShuffleNews();
    ShuffleMissions();
    static constexpr int kShipTypes[] = {market_test::kFighter, market_test::kCorvette, market_test::kDestroyer,
                                         market_test::kCruiser};
    PlayerShip[TShipRecord::ShipType] = kShipTypes[Pick(0, 3)];
    Perks[pkConnections] = Chance(40);
    Perks[pkAdvancedConnections] = Chance(30);
  }

 private:
  void ShuffleGoods() {
    if (cheap_)
      for (int g = 1; g <= kGoodCount; ++g) GoodBasePrices[g] = Pick(1, 40);
    if (Chance(20)) GoodBasePrices[Pick(1, 18)] = 200;  // the restock amount of exactly 200
    if (Chance(10)) GoodBasePrices[Pick(1, 18)] = 0;    // a good out of the market
    if (Chance(10)) GoodBasePrices[Pick(19, 100)] = Pick(50, 900);
    if (Chance(10)) GoodBasePrices[Pick(1, 18)] = Pick(100'000, 20'000'000);  // the wide arithmetic
  }

  void ShuffleSystem(int s) {
    auto& sys = StarSystems[s];
    if (Chance(5)) sys[TStarSystemRecord::Exists] = 0;
    if (Chance(30)) sys[TStarSystemRecord::Owner] = Pick(0, 5);
    sys[TStarSystemRecord::SecurityLevel] = Pick(1, 6);
    sys[TStarSystemRecord::InvasionActive] = Chance(12);
    sys[TStarSystemRecord::ProductionLevel] = Pick(1, 3);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      auto& row = Locations[s][slot];
      if (Chance(10)) row[TLocationRecord::Visible] = 0;
      if (Chance(10)) row[TLocationRecord::Owner] = Pick(0, 5);
      if (Chance(8) && row[TLocationRecord::Kind] != lkWormhole) row[TLocationRecord::Kind] = Pick(-3, 6);
      if (row[TLocationRecord::Kind] == lkWormhole && Chance(5))
        row[TLocationRecord::WormholeTargetSystem] = Pick(-1, 26);
      if (row[TLocationRecord::Kind] >= lkAgricultural && Chance(8)) row[TLocationRecord::StorageSite] = 1;
      auto& story = StoryState[s][slot];
      if (Chance(30)) {
        const int line = Pick(-1, 11), step = Pick(-1, 12);
        story[TStoryStateRecord::StoryLine] = line;
        story[TStoryStateRecord::LastStep] = step;
        story[TStoryStateRecord::LastChoice] = Pick(0, 3);
        if (line >= 0 && line <= kStoryCount && step >= 0 && step <= kStoryStepCount)
          for (int field :
               {TStoryStep::Outcome1A, TStoryStep::Outcome1B, TStoryStep::Outcome2A, TStoryStep::Outcome2B}) {
            auto& numbers = StoryNumbers[s][slot][line][step];
            numbers[field] = Chance(60) ? Pick(soStopRestockGood, soRestockPercent) : Pick(0, 25);
            numbers[field + 1] = Pick(-20, 150);
            numbers[field + 2] = Pick(0, 20);
          }
      }
      for (int g = 1; g <= kGoodCount; ++g) {
        if (Chance(20)) GoodStock[s][slot][g] = Chance(5) ? 2'147'483'000 : Pick(0, 400);
        if (Chance(20)) LocationPriceDrift[s][slot][g] = Pick(-400, 400);
      }
    }
    for (int g = 1; g <= kGoodCount; ++g)
      if (Chance(20)) SystemPriceDrift[s][g] = Pick(-100, 100);
  }

  void ShuffleNews() {
    std::array<int, kSystemCount + 1> smuggling{};
    for (int slot = 1; slot <= kNewsCount; ++slot) {
      auto& item = NewsItems[slot];
      item.fill(0);
      if (!Chance(70)) continue;
      item[TNewsRecord::Active] = Chance(90);
      item[TNewsRecord::DaysLeft] = Pick(-1, 30);
      item[TNewsRecord::NewsType] = Chance(40) ? ntSmuggling : Pick(0, 21);
      item[TNewsRecord::Subject] = Pick(0, 20);
      item[TNewsRecord::System] = Pick(0, 25);
      // Many smuggling items in one system, short of the numbers where the
      // restock amount passes 32 bits (those have a test of their own).
      int second = Pick(0, 4);
      if (item[TNewsRecord::NewsType] == ntSmuggling && IsSystem(second) && ++smuggling[second] > 5) second = 0;
      item[TNewsRecord::System2] = second;
    }
  }

  void ShuffleMissions() {
    for (int s = 1; s <= kSystemCount; ++s)
      for (int o = 1; o <= kOfferCount; ++o) {
        auto& offer = MissionOffers[s][o];
        offer.fill(0);
        if (!Chance(40)) continue;
        offer[TMissionRecord::Active] = Chance(90);
        offer[TMissionRecord::MissionType] = Chance(60) ? mtTransport : Pick(1, 27);
        offer[TMissionRecord::TargetSystem] = Chance(80) ? s : Pick(1, 24);
        offer[TMissionRecord::TargetLocation] = Pick(0, 11);
        offer[TMissionRecord::Objective] = Pick(0, 20);
      }
    auto& m = CurrentMission;
    m.fill(0);
    m[TMissionRecord::Active] = Chance(70);
    static constexpr int kTypes[] = {mtTransport, mtCombatTransport, mtSupply, mtPatrol};
    m[TMissionRecord::MissionType] = kTypes[Pick(0, 3)];
    m[TMissionRecord::TargetSystem] = Pick(1, 24);
    m[TMissionRecord::TargetLocation] = Pick(0, 11);
    m[TMissionRecord::Objective] = Pick(1, 18);
  }

  bool cheap_;
};

// The tables the market writes and where the generator stands.
std::uint64_t MarketChecksum() {
  Checksum sum;
  sum.Add(SystemGoodPrices);
  sum.Add(SystemPriceDrift);
  sum.Add(GoodPrices);
  sum.Add(LocationPriceDrift);
  sum.Add(GoodStock);
  sum.Add(RandomDrawCount());
  // Where the generator stands: the next draw.
  sum.Add(static_cast<std::uint64_t>(Random(1 << 30)));
  return sum.Value();
}

class MarketReplayTest : public MarketTest {};

// Recorded from the market routine as first written, five days per galaxy.
constexpr std::uint64_t kRecorded[] = {
    0x77c1eb20fa55ceffull, 0x08663d2dc3d53847ull, 0xf3c53381c1b8f394ull, 0x9172fd425bb4d8adull, 0x4c61b852647a461aull,
    0xc6466990fccfa0e0ull, 0x523d3bad9817744eull, 0x2f9a381b76196e0bull, 0xc2a53173b1db3f43ull, 0x06f7b6415ef8768bull,
    0xa452a1d3952318daull, 0x605182fd009e2b97ull, 0x278311522110be7dull, 0xfb60dc973a2a6712ull, 0xe1637a65b87b3e06ull,
    0x3e1dceaa27c76583ull, 0x30aeef1cb8e22aa0ull, 0x42ca66de636810b3ull, 0xb44c5ab7a0695b98ull, 0xc99b061abdd3c95bull,
    0x1eba39d3375953c8ull, 0xe6628749754f1500ull, 0xa1e11cd6c712a0ecull, 0x4e8b5c5e412f8c86ull, 0xa4fe14dd6ee4318full,
    0x0894bf227de143c9ull, 0xb9af86e6bcdf733dull, 0x8f55b38fb01fd079ull, 0xfb3b45eadecd58c6ull, 0xdbe79247e7cfeda4ull,
    0x534255534ea04eb1ull, 0xa21772eb51d11bd9ull, 0xf40ee6389ececa88ull, 0xe7f9798e4562af58ull, 0x0667eaa09fa7c7f4ull,
    0x718c6878fbfcc109ull, 0x3a25c04889b0b827ull, 0x0cdb529f705600c7ull, 0xf878beb26ff046dcull, 0xeab7320772fa865cull,
    0x0c9b08e54331e9d2ull, 0xd486312f41f50f10ull, 0xe549b23302cb3345ull, 0xeb55675616c92f53ull, 0x060ab04f4dff6a35ull,
    0x5fe7a07f4fea881dull, 0x792b6b14147e4b41ull, 0xa19cb880a464db26ull, 0xcaa2fa49858960ebull, 0xf8106654e45ba5ddull,
    0x74fed4ec1019b836ull, 0xf4f678b7ce916464ull, 0x70e9a9f0088e4d45ull, 0x3ebdf2e9953e1695ull, 0xc072eb105809d731ull,
    0xbb51e88b39873570ull, 0xcb3397950ba7b974ull, 0x2fc39edc088c34c7ull, 0x9a10ace039d2401eull, 0x75fd640dae3b6781ull,
    0x3cf00b60a1035bf0ull, 0xb4878ed9c0ada548ull, 0x1daf618a57c1c8e8ull, 0xbcfa63b8c9b98f92ull, 0xf42def277be1649bull,
    0x7edb319a664a8067ull, 0x877e3b39579a7b9aull, 0xe823d68bd33fdb95ull, 0x20d6d4eb76688dc5ull, 0xca31c2c88a44f70aull,
    0x5a9ab7f769db04f8ull, 0x509a6898714dc95dull, 0xdd4af5b4871e84ccull, 0xc576fb43a6fab4acull, 0xbce5b829e1961f42ull,
    0xacff6b6ffaf11923ull, 0x5f986f988f4cbda4ull, 0x6260dae99f02125eull, 0xbbadd5bb07b4fd83ull, 0xd32e59799ca80ba5ull,
};

// Five days of a shuffled galaxy from the seed.
std::uint64_t ReplayDays(int seed, bool cheap) {
  MarketShuffle(static_cast<std::uint32_t>(seed) * 7919u + 1u, cheap).Apply();
  RandSeed(static_cast<std::uint64_t>(seed) + 100);
  ResetRandomDrawCount();
  Checksum days;
  for (int day = 0; day < 5; ++day) {
    RecomputePrices();
    RecomputeStock();
    days.Add(MarketChecksum());
  }
  return days.Value();
}

TEST_F(MarketReplayTest, ManyRandomDaysKeepEveryResultAndDraw) {
  replay_test::ExpectRecorded(kRecorded, [this](int seed) {
    SetUp();
    LayOutGalaxy();
    return ReplayDays(seed, false);
  });
}

// Recorded from the market routine as first written, with base prices of 1
// to 40.
constexpr std::uint64_t kRecordedCheap[] = {
    0x578d0a9dc2d8a700ull, 0x26d3537ede48e68cull, 0x1515275893519666ull, 0x5c188e729712ef36ull, 0x92998f3ee9f94d54ull,
    0xcf072334016e99a5ull, 0x7d70e4f55a4618a4ull, 0x761ad2a4cb098d48ull, 0x1a1e03e77733f13cull, 0xc2fb51854af77734ull,
    0xe6b3a8482f083b19ull, 0x79f60b2d98427569ull, 0xccea275cd976ecd2ull, 0x9076e44897a5b9b0ull, 0x9e060722c0e724baull,
    0xe1b93e205389e6aeull, 0xf3650c3fbcddca9bull, 0xe2d9e5c58d1eeb23ull, 0x2253898983c0c57dull, 0xaf96b8c7124d2d35ull,
};

TEST_F(MarketReplayTest, CheapGoodsBelowTenKeepEveryResultAndDraw) {
  replay_test::ExpectRecorded(kRecordedCheap, [this](int seed) {
    SetUp();
    LayOutGalaxy();
    return ReplayDays(seed, true);
  });
}

}  // namespace
