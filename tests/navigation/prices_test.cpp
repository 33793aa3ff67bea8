#include <gtest/gtest.h>

#include <array>
#include <limits>

#include <utility>
#include <vector>

#include "market_fixture.h"
#include "navigation/prices.h"
#include "state/ability_tables.h"

namespace {

using namespace market_test;

// Two systems of the same owner joined by a wormhole, each with one planet.
class PriceTest : public MarketTest {
 protected:
  void TwoSystems(int planetKind1 = lkAgricultural, int planetKind2 = lkAgricultural) {
    MakeSystem(1, faFederation, 3, "Sol");
    MakeLocation(1, 2, planetKind1, faFederation);
    MakeWormhole(1, 3, 2, faFederation);
    MakeSystem(2, faFederation, 3, "Carse");
    MakeLocation(2, 2, planetKind2, faFederation);
    MakeWormhole(2, 3, 1, faFederation);
  }

  static std::vector<int> Ones(int n) { return std::vector<int>(n, 1); }
};

TEST_F(PriceTest, AWarZonePricesAtOneAndAHalfBaseAndIsCutOffFromItsNeighbours) {
  TwoSystems(lkAgricultural, lkIndustrial);
  KeepOnlyGoods({1});
  StarSystems[1][TStarSystemRecord::InvasionActive] = 1;
  // Sol: 150, isolated: 150 + 75 + 10. Carse: sum 0 gives +30 %, 130, and its
  // only neighbour is the war zone, so it is isolated too: 130 + 65 + 0.
  ScriptedDraws script{10, 0, 1, 1, 1, 1, 1, 1, 1, 1};
  RecomputePrices();
  EXPECT_EQ(script.Ranges(), (std::vector<int>{75, 65, 3, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(GoodPrices[1][2][1], 235);
  EXPECT_EQ(GoodPrices[2][2][1], 195);
  EXPECT_EQ(SystemGoodPrices[1][1], 235);
}

TEST_F(PriceTest, APeacefulNeighbourPassesAThirdOfItsMarketEventAndTheSecondRingASixth) {
  TwoSystems();
  KeepOnlyGoods({1});
  AddNews(ntNeed, 2, 1);
  // Sol: sum 10 gives 105; a third of the way to Carse's 189: 133.
  // Carse: 105, a sixth toward its own need (u = Carse itself): 119, +80 %: 214.
  ScriptedDraws script(Ones(8));
  RecomputePrices();
  EXPECT_EQ(script.Ranges(), std::vector<int>(8, 3));  // no isolation draw
  EXPECT_EQ(GoodPrices[1][2][1], 133);
  EXPECT_EQ(GoodPrices[2][2][1], 214);
}

TEST_F(PriceTest, OwnersAtWarShutTheWormholeAndTheSystemIsIsolated) {
  TwoSystems();
  KeepOnlyGoods({1});
  StarSystems[2][TStarSystemRecord::Owner] = faOuterRim;
  FactionRelations[faFederation][TFactionRecord::AtWarWith(faOuterRim)] = 1;
  FactionRelations[faOuterRim][TFactionRecord::AtWarWith(faFederation)] = 1;
  AddNews(ntNeed, 2, 1);
  // Sol: 105, no neighbour effect, isolated: 105 + 52 + 7.
  ScriptedDraws script{7, 0, 1, 1, 1, 1, 1, 1, 1, 1};
  RecomputePrices();
  EXPECT_EQ(GoodPrices[1][2][1], 164);
}

TEST_F(PriceTest, ABusyNeighbourLowersThePriceByTwiceItsPercentage) {
  TwoSystems();
  KeepOnlyGoods({1});
  MakeLocation(2, 4, lkAgricultural, faFederation);  // Carse's owned production: 20, d = -2 x 2
  // Sol: 105 - 4 % = 101. Carse: sum 20 gives -5 %: 95; Sol's 10 gives no d.
  ScriptedDraws script(Ones(10));
  RecomputePrices();
  EXPECT_EQ(GoodPrices[1][2][1], 101);
  EXPECT_EQ(GoodPrices[2][2][1], 95);
}

// Sol's price of 105 by the production Carse owns, 10 for each farm world:
// d is 0 below 11, then -2, -5, -15 and -20 percent, each counted twice.
TEST_F(PriceTest, TheNeighboursPercentageByItsOwnedProduction) {
  struct Case {
    int farms;
    int solPrice;
  };
  const Case cases[] = {{1, 105}, {2, 101}, {3, 95}, {5, 74}, {6, 63}, {8, 63}};
  const int slots[] = {4, 5, 6, 7, 8, 9, 10};
  for (const Case& c : cases) {
    SetUp();
    TwoSystems();
    KeepOnlyGoods({1});
    for (int k = 0; k < c.farms - 1; ++k) MakeLocation(2, slots[k], lkAgricultural, faFederation);
    ScriptedDraws script(Ones(40));
    RecomputePrices();
    EXPECT_EQ(GoodPrices[1][2][1], c.solPrice) << c.farms << " farms";
  }
}

// Sol, of the Federation, and its only neighbour Carse, each with one farm;
// Carse's owner on two days in a row. Sol's Supplies (production 10): 105;
// Rum (-1): 500 + 30 / 3 %, 550; Religious (0): 1000 + 30 / 3 %, 1100. A
// neighbour of another owner leaves Sol isolated: its prices rise by a half
// and the draw (1). Every drift step is 0.
TEST_F(PriceTest, ANeighboursOwnerMovesContrabandPricesOnlyOnTheDaysItHoldsTheSystem) {
  struct Day {
    int owner;
    std::array<int, 3> sol;  // Supplies, Rum, Religious
  };
  // The Syndicate lowers contraband by twice 10 %, the own empire raises it
  // by twice 5 %.
  constexpr Day kFederation{faFederation, {105, 550, 1100}}, kSyndicate{faSyndicate, {158, 661, 1321}},
      kOwnEmpire{faOwnEmpire, {158, 908, 1816}};
  const std::array<Day, 2> cases[] = {
      {kSyndicate, kFederation},
      {kOwnEmpire, kFederation},
      {kFederation, kSyndicate},
  };
  constexpr int kGoodsTraded[] = {1, 13, 17};
  for (const auto& days : cases) {
    SetUp();
    TwoSystems();
    KeepOnlyGoods({1, 13, 17});
    for (const Day& day : days) {
      StarSystems[2][TStarSystemRecord::Owner] = day.owner;
      for (const int slot : {2, 3}) Locations[2][slot][TLocationRecord::Owner] = day.owner;
      ScriptedDraws script(std::vector<int>(60, 1));
      RecomputePrices();
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(GoodPrices[1][2][kGoodsTraded[k]], day.sol[k])
            << "owners " << days[0].owner << ", " << days[1].owner << ": Carse's " << day.owner << ", good "
            << kGoodsTraded[k];
      }
    }
  }
}

TEST_F(PriceTest, ContrabandFollowsSecurityLevelAndTheSyndicate) {
  struct Case {
    int security;
    int owner;
    int expected;  // base 1000 + p %, then isolated: + half
  };
  const Case cases[] = {
      {6, faSyndicate, 1665},   // 300 div 4 - 40 = 35, div 3 = 11
      {5, faFederation, 1740},  // 50 div 3 = 16
      {6, faFederation, 3000},  // 300 div 3 = 100
      {3, faFederation, 1650},  // production sum 0: 30 div 3 = 10
  };
  for (const Case& c : cases) {
    SetUp();
    MakeSystem(1, c.owner, c.security, "Sol");
    MakeLocation(1, 2, lkAgricultural, c.owner);
    KeepOnlyGoods({17});
    ScriptedDraws script{0, 1, 1, 1, 1};
    RecomputePrices();
    EXPECT_EQ(GoodPrices[1][2][17], c.expected) << "security " << c.security << ", owner " << c.owner;
  }
}

// Each band of the production sum from both of its bounds.
TEST(ProductionBands, EachBoundBelongsToItsBand) {
  struct Case {
    std::int32_t sum;
    int percent;
  } cases[] = {{-10'001, 0},
               {-10'000, 100},
               {-251, 100},
               {-250, 70},
               {-100, 70},
               {-99, 50},
               {-21, 50},
               {-20, 30},
               {0, 30},
               {1, 15},
               {5, 15},
               {6, 5},
               {10, 5},
               {11, -5},
               {20, -5},
               {21, -15},
               {30, -15},
               {31, -30},
               {50, -30},
               {51, -40},
               {100, -40},
               {101, -50},
               {250, -50},
               {251, -60},
               {500, -60},
               {501, -70},
               {10'000, -70},
               {10'001, 0},
               {std::numeric_limits<std::int32_t>::min(), 0},
               {std::numeric_limits<std::int32_t>::max(), 0}};
  for (const Case& c : cases) EXPECT_EQ(ProductionPercent(c.sum), c.percent) << c.sum;
}

TEST_F(PriceTest, DriftLeavingItsBandIsClampedAndStartsAgainFromZero) {
  MakeSystem(1, faFederation, 3, "Sol");
  MakeLocation(1, 2, lkAgricultural, faFederation);
  KeepOnlyGoods({1});
  SystemPriceDrift[1][1] = 15;
  LocationPriceDrift[1][2][1] = 50;
  {
    // 105, isolated 157; system drift 17 passes 157 + 15: 172, drift 0;
    // location drift 52 passes 172 + 51: 223, drift 0.
    ScriptedDraws script{0, 2, 0, 2, 0};
    RecomputePrices();
  }
  EXPECT_EQ(SystemPriceDrift[1][1], 0);
  EXPECT_EQ(LocationPriceDrift[1][2][1], 0);
  EXPECT_EQ(GoodPrices[1][2][1], 223);
  {
    ScriptedDraws script{0, 1, 1, 1, 0};
    RecomputePrices();
  }
  EXPECT_EQ(LocationPriceDrift[1][2][1], 1);
  EXPECT_EQ(GoodPrices[1][2][1], 158);
}

// A base price near the 32-bit limit: the bands around the saturated prices
// stop at the limit too, so no price wraps round to a negative one.
TEST_F(PriceTest, PricesAtTheTopOfTheRangeStayThere) {
  MakeSystem(1, faFederation, 3, "Sol");
  MakeLocation(1, 2, lkAgricultural, faFederation);
  KeepOnlyGoods({1});
  GoodBasePrices[1] = 2'000'000'000;
  for (int day = 0; day < 3; ++day) RecomputePrices();
  EXPECT_GT(GoodPrices[1][2][1], 1'000'000'000);
  EXPECT_GT(SystemGoodPrices[1][1], 1'000'000'000);
}

// A drift that carries a price above a thousand million below its band (a
// saved drift far out) holds the price at the band's foot and starts the
// drift again from 0, as for a price of the usual size.
TEST_F(PriceTest, AFarDriftOfAPriceNearTheTopIsClampedAndStartsAgainFromZero) {
  MakeSystem(1, faFederation, 3, "Sol");
  MakeLocation(1, 2, lkAgricultural, faFederation);
  KeepOnlyGoods({1});
  GoodBasePrices[1] = 2'000'000'000;
  SystemPriceDrift[1][1] = -1'500'000'000;
  LocationPriceDrift[1][2][1] = -1'500'000'000;
  RecomputePrices();
  EXPECT_EQ(SystemPriceDrift[1][1], 0);
  EXPECT_EQ(LocationPriceDrift[1][2][1], 0);
  EXPECT_GT(GoodPrices[1][2][1], 1'000'000'000);
  EXPECT_GT(SystemGoodPrices[1][1], 1'000'000'000);
}

TEST_F(PriceTest, AHideoutSellsContrabandCheaperDearerWithSmugglingAndLeavesTheSystemPriceAtZero) {
  MakeSystem(1, faFederation, 3, "Sol");
  MakeLocation(1, 8, lkPirateHideout, faFederation);
  KeepOnlyGoods({13});
  AddNews(ntSmuggling, 1);
  // Sum -1: +30 %, div 3: 550; isolated 825; smuggling -26 %: 611; at the
  // hideout a fifth less, 489, and a fifth more for the smuggling: 586.
  ScriptedDraws script{0, 1, 1, 1, 1};
  RecomputePrices();
  EXPECT_EQ(GoodPrices[1][8][13], 586);
  EXPECT_EQ(SystemGoodPrices[1][13], 0);
}

TEST_F(PriceTest, StorageSitesSunsAndWormholesHaveNoMarket) {
  MakeSystem(1, faFederation, 3, "Sol");
  MakeLocation(1, 1, lkSun, faFederation);
  MakeLocation(1, 2, lkMining, faFederation);
  Locations[1][2][TLocationRecord::StorageSite] = 1;
  MakeWormhole(1, 3, 2, faFederation);
  MakeLocation(1, 4, lkPirateHideout, 0);
  Locations[1][4][TLocationRecord::Visible] = 0;
  EXPECT_FALSE(IsTradingLocation(1, 1));
  EXPECT_FALSE(IsTradingLocation(1, 2));
  EXPECT_FALSE(IsTradingLocation(1, 3));
  EXPECT_FALSE(IsTradingLocation(1, 4));
  Locations[1][4][TLocationRecord::Visible] = 1;
  EXPECT_TRUE(IsTradingLocation(1, 4));
  EXPECT_FALSE(IsTradingPlanet(1, 4));
}

TEST_F(PriceTest, TheOlderOfTwoMatchingEventsDecidesAndAPriceNeverFallsBelowTen) {
  AddNews(ntNeed, 5, 3);          // older: slot 2 after the next push
  AddNews(ntPirateAttack, 5, 0);  // newer: slot 1
  EXPECT_EQ(ApplyMarketEvents(100, 3, 5), 180);
  EXPECT_EQ(ApplyMarketEvents(100, 4, 5), 140);
  EXPECT_EQ(ApplyMarketEvents(100, 3, 6), 100);
  AddNews(ntSurplus, 7, 2);
  EXPECT_EQ(ApplyMarketEvents(12, 2, 7), 10);
  EXPECT_EQ(ApplyMarketEvents(4, 1, 7), 10);
  AddNews(ntSmuggling, 8);
  EXPECT_EQ(ApplyMarketEvents(1000, 13, 8), 740);
  EXPECT_EQ(ApplyMarketEvents(1000, 12, 8), 1000);
  AddNews(ntPatrols, 9);
  EXPECT_EQ(ApplyMarketEvents(1000, 1, 9), 1000);
}

TEST_F(PriceTest, StoryOutcomesOfTheAnswerGivenCompoundPerLocation) {
  AnsweredStory(4, 2, 1, soPriceUp100, soNone, 6);
  AnsweredStory(4, 5, 1, soPriceDown25, soPriceDown50, 6);  // the later one counts: -50 %
  AnsweredStory(4, 6, 2, soPriceUp100, soNone, 6);          // answer 2 was given: answer 1's outcomes do not count
  EXPECT_EQ(ApplyStoryPriceEffects(100, 6, 4), 100);        // 200, then -50 %
  EXPECT_EQ(ApplyStoryPriceEffects(100, 5, 4), 100);
  EXPECT_EQ(ApplyStoryPriceEffects(100, 6, 3), 100);
  AnsweredStory(4, 5, 1, soPriceUp25, soNone, 6);
  EXPECT_EQ(ApplyStoryPriceEffects(100, 6, 4), 250);
}

// ---------------------------------------------------------------------------
// Stock.

class StockTest : public MarketTest {
 protected:
  void OnePlanet() {
    MakeSystem(1, faFederation, 3, "Sol");
    MakeLocation(1, 2, lkAgricultural, faFederation);
    MakeLocation(1, 8, lkPirateHideout, faFederation);
  }
};

// One location's story, its last step answered, changing the price of 100
// of good 6 (and of no other good) by the outcomes of the answer given.
TEST_F(PriceTest, EachStoryPriceOutcomeByTheAnswerGivenAndItsStep) {
  struct Case {
    const char* what;
    int line, step, choice;
    int field1, kind1, field2, kind2;  // field 0: unused
    int price;
  };
  namespace S = TStoryStep;
  const Case cases[] = {
      {"down 25", 1, 3, 1, S::Outcome1A, soPriceDown25, 0, 0, 75},
      {"down 50", 1, 3, 1, S::Outcome1B, soPriceDown50, 0, 0, 50},
      {"down 80", 1, 3, 2, S::Outcome2A, soPriceDown80, 0, 0, 20},
      {"up 25", 1, 3, 2, S::Outcome2B, soPriceUp25, 0, 0, 125},
      {"up 50", 1, 3, 1, S::Outcome1A, soPriceUp50, 0, 0, 150},
      {"up 100", 1, 3, 1, S::Outcome1B, soPriceUp100, 0, 0, 200},
      {"down, then up", 1, 3, 1, S::Outcome1A, soPriceDown50, S::Outcome1B, soPriceUp25, 62},
      {"up, then down: down first", 1, 3, 2, S::Outcome2A, soPriceUp25, S::Outcome2B, soPriceDown50, 62},
      {"the later of two downs", 1, 3, 1, S::Outcome1A, soPriceDown25, S::Outcome1B, soPriceDown80, 20},
      {"the other answer's outcome", 1, 3, 1, S::Outcome2A, soPriceDown50, 0, 0, 100},
      {"no answer", 1, 3, 0, S::Outcome1A, soPriceDown50, S::Outcome2A, soPriceDown50, 100},
      {"an answer 3", 1, 3, 3, S::Outcome1A, soPriceDown50, S::Outcome2A, soPriceDown50, 100},
      {"story 0, step 0", 0, 0, 1, S::Outcome1A, soPriceDown50, 0, 0, 50},
      {"the last story and step", kStoryCount, kStoryStepCount, 2, S::Outcome2B, soPriceUp50, 0, 0, 150},
      {"a restocking outcome", 1, 3, 1, S::Outcome1A, soRestockHalf, 0, 0, 100},
  };
  for (const Case& c : cases) {
    SetUp();
    auto& state = StoryState[4][5];
    state[TStoryStateRecord::StoryLine] = c.line;
    state[TStoryStateRecord::LastStep] = c.step;
    state[TStoryStateRecord::LastChoice] = c.choice;
    auto& step = StoryNumbers[4][5][c.line][c.step];
    for (const auto& [field, kind] : {std::pair{c.field1, c.kind1}, std::pair{c.field2, c.kind2}}) {
      if (field == 0) continue;
      step[field] = kind;
      step[field + 1] = 40;  // an amount, which no price outcome reads
      step[field + 2] = 6;
    }
    EXPECT_EQ(ApplyStoryPriceEffects(100, 6, 4), c.price) << c.what;
    EXPECT_EQ(ApplyStoryPriceEffects(100, 5, 4), 100) << c.what;
    EXPECT_EQ(ApplyStoryPriceEffects(100, 6, 3), 100) << c.what;
  }
  // A story line or step outside the scenario's counts has no outcome.
  for (const auto& [line, step] :
       {std::pair{-1, 3}, std::pair{kStoryCount + 1, 3}, std::pair{1, -1}, std::pair{1, kStoryStepCount + 1}}) {
    SetUp();
    StoryState[4][5][TStoryStateRecord::StoryLine] = line;
    StoryState[4][5][TStoryStateRecord::LastStep] = step;
    StoryState[4][5][TStoryStateRecord::LastChoice] = 1;
    EXPECT_EQ(ApplyStoryPriceEffects(100, 6, 4), 100) << line << ", " << step;
  }
  // A system outside the galaxy has no stories, whatever its row 0 holds.
  SetUp();
  StoryState[0][5][TStoryStateRecord::StoryLine] = 1;
  StoryState[0][5][TStoryStateRecord::LastStep] = 3;
  StoryState[0][5][TStoryStateRecord::LastChoice] = 1;
  StoryNumbers[0][5][1][3][TStoryStep::Outcome1A] = soPriceDown50;
  StoryNumbers[0][5][1][3][TStoryStep::Outcome1A + 2] = 6;
  for (const int system : {0, -1, kSystemCount + 1}) EXPECT_EQ(ApplyStoryPriceEffects(100, 6, system), 100) << system;
}

TEST_F(StockTest, RestockAndTheDaysCap) {
  struct Case {
    const char* what;
    int ship;
    int perk;
    int roll;
    int before;
    std::vector<int> draws;
    std::vector<int> ranges;
    int after;
  };
  // Supplies (base 100): 15 units with a chance of 21 in 200, cap 100 + Random(33).
  const Case cases[] = {
      {"restocked", kCorvette, 0, 0, 40, {0, 5, 0}, {200, 15, 33}, 50},
      {"capped", kCorvette, 0, 0, 500, {20, 0, 10}, {200, 15, 33}, 110},
      {"no restock", kCorvette, 0, 0, 40, {21, 0}, {200, 33}, 40},
      {"connections", kCorvette, pkConnections, 0, 500, {0, 0, 0}, {200, 15, 33}, 125},
      {"advanced connections", kCorvette, pkAdvancedConnections, 0, 500, {0, 0, 0}, {200, 15, 33}, 150},
      {"cruiser", kCruiser, 0, 0, 500, {0, 0, 0}, {200, 15, 100}, 300},
  };
  for (const Case& c : cases) {
    SetUp();
    OnePlanet();
    Locations[1][8][TLocationRecord::Visible] = 0;
    KeepOnlyGoods({1});
    PlayerShip[TShipRecord::ShipType] = c.ship;
    if (c.perk) Perks[c.perk] = 1;
    GoodStock[1][2][1] = c.before;
    ScriptedDraws script(c.draws);
    RecomputeStock();
    EXPECT_EQ(script.Ranges(), c.ranges) << c.what;
    EXPECT_EQ(GoodStock[1][2][1], c.after) << c.what;
  }
}

TEST_F(StockTest, AFighterPilotFindsContrabandAsOftenAsAnyGood) {
  OnePlanet();
  KeepOnlyGoods({13});
  PlayerShip[TShipRecord::ShipType] = kFighter;
  {
    ScriptedDraws script{700, 20, 0, 0};
    RecomputeStock();
    EXPECT_EQ(script.Ranges(), (std::vector<int>{800, 200, 1, 16, 800, 200, 1, 16}));
  }
  EXPECT_EQ(GoodStock[1][8][13], 1);
  EXPECT_EQ(GoodStock[1][2][13], 0);  // a planet never offers contraband
}

TEST_F(StockTest, SmugglingMultipliesRestockAndCapTenfold) {
  OnePlanet();
  Locations[1][2][TLocationRecord::Visible] = 0;
  KeepOnlyGoods({13});
  AddNews(ntSmuggling, 1);
  GoodStock[1][8][13] = 600;
  ScriptedDraws script{500, 3, 0, 0};
  RecomputeStock();
  EXPECT_EQ(script.Ranges(), (std::vector<int>{800, 200, 10, 16}));
  EXPECT_EQ(GoodStock[1][8][13], 500);
}

// Ten running smuggling items would make the restock amount 5 x 10^10; it is
// held at the 32-bit limit, and the stock at ten times the day's cap.
TEST_F(StockTest, ManySmugglingItemsHoldTheRestockAtTheLimit) {
  OnePlanet();
  Locations[1][2][TLocationRecord::Visible] = 0;
  KeepOnlyGoods({13});
  GoodBasePrices[13] = 100;  // restock amount 5
  for (int i = 0; i < 10; ++i) AddNews(ntSmuggling, 1);
  std::vector<std::int32_t> draws{0};  // the first roll
  draws.insert(draws.end(), 10, 0);    // one roll per item, the last restocks
  draws.push_back(7);                  // Random(a): a held at the limit
  draws.push_back(0);                  // the cap's draw
  ScriptedDraws script(draws);
  RecomputeStock();
  ASSERT_EQ(script.Ranges().size(), 13u);
  EXPECT_EQ(script.Ranges()[11], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(GoodStock[1][8][13], 1000);  // cap 100, ten times while smuggled
}

TEST_F(StockTest, ASmallProductionLevelInTheOwnEmpireCanStopRestocking) {
  OnePlanet();
  KeepOnlyGoods({3});  // base 600: 1 unit, a third of it is 0
  StarSystems[1][TStarSystemRecord::Owner] = faOwnEmpire;
  StarSystems[1][TStarSystemRecord::ProductionLevel] = 1;
  GoodStock[1][2][3] = 70;
  ScriptedDraws script{};
  RecomputeStock();
  EXPECT_TRUE(script.Ranges().empty());
  EXPECT_EQ(GoodStock[1][2][3], 70);
}

TEST_F(StockTest, MissionGoodsAreHeldBack) {
  LayOutGalaxy();
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::MissionType] = mtSupply;
  CurrentMission[TMissionRecord::TargetSystem] = 9;
  CurrentMission[TMissionRecord::Objective] = 5;
  auto& offer = MissionOffers[4][3];
  offer[TMissionRecord::Active] = 1;
  offer[TMissionRecord::MissionType] = mtTransport;
  offer[TMissionRecord::TargetSystem] = 4;
  offer[TMissionRecord::TargetLocation] = 3;
  offer[TMissionRecord::Objective] = 6;
  int tradingInNine = 0;
  for (int day = 0; day < 20; ++day) {
    RecomputePrices();
    RecomputeStock();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (!IsTradingLocation(9, slot)) continue;
      ++tradingInNine;
      EXPECT_EQ(GoodStock[9][slot][5], 0) << "slot " << slot;
    }
    EXPECT_EQ(GoodStock[4][3][6], 0);
  }
  EXPECT_GT(tradingInNine, 0);
  EXPECT_GT(GoodStock[4][2][6] + GoodStock[4][4][6], 0);  // other locations restock
}

// The current mission's goods are held back at its target by its type: a
// transport's at its location, a supply mission's at every location; those
// of a mission ended or bound elsewhere are not.
TEST_F(StockTest, TheCurrentMissionsTypeDecidesWhereItsGoodIsHeldBack) {
  struct Case {
    const char* what;
    int type, active, system;
    std::array<int, 3> stock;  // slots 1, 2 (the target) and 10
  };
  const Case cases[] = {
      {"transport", mtTransport, 1, 1, {40, 0, 40}}, {"combat transport", mtCombatTransport, 1, 1, {40, 0, 40}},
      {"supply", mtSupply, 1, 1, {0, 0, 0}},         {"patrol", mtPatrol, 1, 1, {40, 40, 40}},
      {"ended", mtTransport, 0, 1, {40, 40, 40}},    {"to another system", mtSupply, 1, 2, {40, 40, 40}},
  };
  constexpr int kSlots[] = {1, 2, 10};
  for (const Case& c : cases) {
    SetUp();
    for (const int slot : kSlots) MakeLocation(1, slot, lkAgricultural, faFederation);
    MakeSystem(1, faFederation, 3, "Sol");
    KeepOnlyGoods({1});
    for (const int slot : kSlots) GoodStock[1][slot][1] = 40;
    CurrentMission[TMissionRecord::Active] = c.active;
    CurrentMission[TMissionRecord::MissionType] = c.type;
    CurrentMission[TMissionRecord::TargetSystem] = c.system;
    CurrentMission[TMissionRecord::TargetLocation] = 2;
    CurrentMission[TMissionRecord::Objective] = 1;
    ScriptedDraws script{50, 0, 50, 0, 50, 0};  // no restock; the cap 100
    RecomputeStock();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(GoodStock[1][kSlots[k]][1], c.stock[k]) << c.what << ", slot " << kSlots[k];
  }
}

TEST_F(StockTest, StoryOutcomesHoldTheStockAtTheDaysCap) {
  OnePlanet();
  KeepOnlyGoods({1, 4});
  StoryState[1][5][TStoryStateRecord::StoryLine] = 2;
  StoryState[1][5][TStoryStateRecord::LastStep] = 1;
  StoryState[1][5][TStoryStateRecord::LastChoice] = 2;
  auto& step = StoryNumbers[1][5][2][1];
  step[TStoryStep::Outcome2A] = soStopRestockGood;
  step[TStoryStep::Outcome2A + 2] = 1;
  // Supplies: the cap falls to 0; Synthetics: the stock is set to the cap.
  ScriptedDraws script{50, 0, 50, 0};
  RecomputeStock();
  EXPECT_EQ(GoodStock[1][2][1], 0);
  EXPECT_EQ(GoodStock[1][2][4], 100);
  step[TStoryStep::Outcome2B] = soStopRestockAll;
  GoodStock[1][2][4] = 30;
  RecomputeStock();
  EXPECT_EQ(GoodStock[1][2][4], 0);
}

// Each restocking outcome of a location's story on a planet holding 70 of
// Supplies (good 1) and of Synthetics (good 4), both with a day's cap of 100
// and no restock.
TEST_F(StockTest, EachStoryRestockingOutcomeOnTheCapAndTheStock) {
  struct Case {
    const char* what;
    int choice;
    int field, kind, amount, good;
    int kind2;  // in the same answer's second outcome
    int supplies, synthetics;
  };
  namespace S = TStoryStep;
  const Case cases[] = {
      {"one good stopped", 2, S::Outcome2A, soStopRestockGood, 0, 1, soNone, 0, 100},
      {"all goods stopped", 1, S::Outcome1A, soStopRestockAll, 0, 0, soNone, 0, 0},
      {"half the cap", 1, S::Outcome1A, soRestockHalf, 0, 0, soNone, 50, 50},
      {"half as much again", 2, S::Outcome2A, soRestockMore, 0, 0, soNone, 150, 150},
      {"half, then half as much again", 1, S::Outcome1A, soRestockHalf, 0, 0, soRestockMore, 75, 75},
      {"a percentage of one good", 1, S::Outcome1A, soRestockPercent, 30, 1, soNone, 30, 70},
      {"a percentage of the other", 1, S::Outcome1A, soRestockPercent, 200, 4, soNone, 70, 200},
      {"a percentage of 0", 1, S::Outcome1A, soRestockPercent, 0, 1, soNone, 70, 70},
      {"the other answer's outcome", 1, S::Outcome2A, soStopRestockAll, 0, 0, soNone, 70, 70},
      {"a price outcome", 1, S::Outcome1A, soPriceUp50, 0, 1, soNone, 70, 70},
  };
  for (const Case& c : cases) {
    SetUp();
    OnePlanet();
    KeepOnlyGoods({1, 4});
    GoodStock[1][2][1] = GoodStock[1][2][4] = 70;
    StoryState[1][5][TStoryStateRecord::StoryLine] = 2;
    StoryState[1][5][TStoryStateRecord::LastStep] = 1;
    StoryState[1][5][TStoryStateRecord::LastChoice] = c.choice;
    auto& step = StoryNumbers[1][5][2][1];
    step[c.field] = c.kind;
    step[c.field + 1] = c.amount;
    step[c.field + 2] = c.good;
    step[c.field + 3] = c.kind2;
    ScriptedDraws script{50, 0, 50, 0};
    RecomputeStock();
    EXPECT_EQ(GoodStock[1][2][1], c.supplies) << c.what;
    EXPECT_EQ(GoodStock[1][2][4], c.synthetics) << c.what;
  }
}

TEST_F(StockTest, DaysOfTheWholeGalaxyKeepEveryMarketInItsBounds) {
  LayOutGalaxy();
  for (int day = 0; day < 60; ++day) {
    RecomputePrices();
    RecomputeStock();
  }
  int markets = 0;
  for (int s = 1; s <= kSystemCount; ++s) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (!IsTradingLocation(s, slot)) continue;
      ++markets;
      const bool hideout = !IsTradingPlanet(s, slot);
      for (int g = 1; g <= kGoodCount; ++g) {
        EXPECT_GT(GoodPrices[s][slot][g], 0);
        const int cap = (GoodBasePrices[g] < 200 ? 100 : GoodBasePrices[g] <= 500 ? 50 : 30) * 4 / 3;
        EXPECT_LE(GoodStock[s][slot][g], cap) << s << "/" << slot << "/" << g;
        if (hideout != (g >= kFirstContraband)) {
          EXPECT_EQ(GoodStock[s][slot][g], 0) << s << "/" << slot << "/" << g;
        }
      }
    }
  }
  EXPECT_GT(markets, 60);
}

// ---------------------------------------------------------------------------
// Known prices.

TEST_F(MarketTest, KnownPricesFollowTheTraderPerksAndTheShipsPosition) {
  PlayerShip[TShipRecord::System] = 3;
  PlayerShip[TShipRecord::Location] = 4;
  std::vector<int> draws(34, 45);
  {
    ScriptedDraws script(draws);
    RollKnownPrices();
  }
  EXPECT_EQ(SystemPricesKnown[1], 0);
  EXPECT_EQ(SystemPricesKnown[3], 1);
  EXPECT_EQ(LocationPricesKnown[1], 0);
  EXPECT_EQ(LocationPricesKnown[4], 1);

  Perks[pkTrader] = 1;
  {
    ScriptedDraws script(draws);
    RollKnownPrices();
    EXPECT_EQ(script.Ranges(), std::vector<int>(34, 100));
  }
  EXPECT_EQ(SystemPricesKnown[1], 1);
  EXPECT_EQ(LocationPricesKnown[1], 1);
  draws.assign(34, 60);
  {
    ScriptedDraws script(draws);
    RollKnownPrices();
  }
  EXPECT_EQ(SystemPricesKnown[1], 0);
  Perks[pkTrader] = 0;
  Perks[pkAdvancedTrader] = 1;
  draws.assign(34, 99);
  {
    ScriptedDraws script(draws);
    RollKnownPrices();
  }
  EXPECT_EQ(SystemPricesKnown[24], 1);
}

// Every system and slot drawn alike: which of them are known by the perks,
// the price algorithms of the targeting system, and the day's draw. The ship's
// own system and slot are known whatever the draw.
TEST_F(MarketTest, KnownPricesByPerkTargetingAndDraw) {
  struct Case {
    bool trader, advanced, algorithms;
    int draw;
    bool systemKnown, slotKnown;
  };
  const Case cases[] = {
      {false, false, false, 29, true, true}, {false, false, false, 30, false, false},
      {true, false, false, 59, true, true},  {true, false, false, 60, false, true},
      {false, false, true, 29, true, true},  {false, false, true, 59, true, true},
      {false, false, true, 60, false, true}, {false, true, false, 99, true, true},
      {true, true, false, 99, true, true},   {false, true, true, 60, true, true},
  };
  PlayerShip[TShipRecord::System] = 3;
  PlayerShip[TShipRecord::Location] = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "trader " << c.trader << ", advanced " << c.advanced << ", algorithms "
                                    << c.algorithms << ", draw " << c.draw);
    Perks[pkTrader] = c.trader ? 1 : 0;
    Perks[pkAdvancedTrader] = c.advanced ? 1 : 0;
    PlayerShip[TShipRecord::TargetingModel] = c.algorithms ? 3 : 1;
    ScriptedDraws script(std::vector<int>(kSystemCount + kSlotCount, c.draw));
    RollKnownPrices();
    EXPECT_EQ(script.Remaining(), 0u);
    for (int s = 1; s <= kSystemCount; ++s) EXPECT_EQ(SystemPricesKnown[s], s == 3 || c.systemKnown ? 1 : 0) << s;
    for (int l = 1; l <= kSlotCount; ++l) EXPECT_EQ(LocationPricesKnown[l], l == 4 || c.slotKnown ? 1 : 0) << l;
  }
}

}  // namespace
