/*
 * Tests the lookups behind the game's economy: what places produce, what systems, bribes, pirate
 * outposts and companies cost, and what taxes bring in. Most tests walk a table of inputs and
 * expected figures, including values just outside the valid range, which mostly give zero. Product
 * names also depend on a random draw, so those tests script the draw before asking for the name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "state/economy_tables.h"
#include "state/random.h"

namespace {

// An expected value of -1 is not an amount: it marks a good that is drawn from every place,
// whatever the kind.
struct ProductionCase {
  int good;
  int kind;
  int expected;
};

TEST(EconomyTables, ProductionByGoodAndLocationKind) {
  const ProductionCase cases[] = {
      {1, 1, 10},
      {2, 5, 5},
      {2, 2, 0},
      {3, 4, 10},
      {6, 6, 5},
      {6, 1, 0},
      {7, 1, 5},
      {8, 3, 10},
      {9, 3, 10},
      {9, 5, 5},
      {9, 1, 0},
      {10, 2, 10},
      {12, 2, 10},
      {12, 6, 0},
      {17, 1, 0},
      {18, 4, 0},
      // Goods 13..16 draw from every place, suns, wormholes, hideouts and kind 0 included.
      {13, -2, -1},
      {14, -1, -1},
      {15, -3, -1},
      {16, 0, -1},
      {13, 6, -1},
      {16, 99, -1},
      // Other goods give nothing at places without a market kind, and unknown goods nothing at all.
      {1, -2, 0},
      {1, 0, 0},
      {1, 7, 0},
      {0, 1, 0},
      {19, 1, 0},
      {-13, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetGoodProduction(c.good, c.kind), c.expected) << "good " << c.good << " kind " << c.kind;
  }
  // The whole table: goods 1..18 at kinds 1..6 ('A' 10, '5' 5, '0' nothing, '-' drawn from every place).
  const char* const byKind[] = {"A00055", "A00055", "000A55", "000A55", "000A55", "000A55",
                                "50A000", "50A000", "00A055", "0A0000", "0A0000", "0A0000",
                                "------", "------", "------", "------", "000000", "000000"};
  // Goods and kinds count from 1 but the strings from 0, hence the two subtractions. Good 3 at
  // kind 4 reads the fourth character of the third string, an A, so 10 is expected.
  for (int good = 1; good <= 18; ++good)
    for (int kind = 1; kind <= 6; ++kind) {
      const char code = byKind[good - 1][kind - 1];
      const int expected = code == 'A' ? 10 : code == '5' ? 5 : code == '-' ? -1 : 0;
      EXPECT_EQ(GetGoodProduction(good, kind), expected) << "good " << good << " kind " << kind;
    }
}

// One expected figure serves infrastructure, production and defense, which cost the same at equal
// security and level.
struct LevelCostCase {
  int security;
  int level;
  std::int32_t expected;
};

TEST(EconomyTables, OwnSystemCostsGrowWithLevelBySecurity) {
  // The cost is one level's price times the level: 1,250,000 x 3 = 3,750,000 at security 4. At
  // security 5 and level 1000 the product would be 2,500,000,000, above the 32-bit maximum of
  // 2,147,483,647.
  const LevelCostCase cases[] = {
      {1, 1, 500'000},
      {3, 2, 1'000'000},
      {4, 3, 3'750'000},
      {5, 2, 5'000'000},
      {6, 4, 10'000'000},
      {0, 5, 0},
      {7, 5, 0},
      {2, 0, 0},
      // A level far beyond the game's range stops at the 32-bit limit instead of wrapping.
      {5, 1000, std::numeric_limits<std::int32_t>::max()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetInfrastructureCost(c.security, c.level), c.expected) << c.security << "/" << c.level;
    EXPECT_EQ(GetProductionCost(c.security, c.level), c.expected) << c.security << "/" << c.level;
    EXPECT_EQ(GetDefenseCost(c.security, c.level), c.expected) << c.security << "/" << c.level;
  }
  EXPECT_EQ(GetNormalPopulation(3), 1'000'000);
  EXPECT_EQ(GetNormalPopulation(4), 2'500'000);
  EXPECT_EQ(GetNormalPopulation(6), 5'000'000);
  EXPECT_EQ(GetNormalPopulation(0), 0);

  // By security 0..7: a level's cost, the normal population, and the tax of
  // one level at that population (the base).
  const std::int32_t levelCost[] = {0, 500'000, 500'000, 500'000, 1'250'000, 2'500'000, 2'500'000, 0};
  const std::int32_t population[] = {0, 1'000'000, 1'000'000, 1'000'000, 2'500'000, 5'000'000, 5'000'000, 0};
  // Tax does not simply equal population: securities 5 and 6 share a normal population of
  // 5,000,000, yet security 6 yields twice as much.
  const std::int32_t tax[] = {0, 1'000'000, 1'000'000, 1'000'000, 2'500'000, 5'000'000, 10'000'000, 0};
  // Securities 0 and 7 lie just outside the valid range and must give zero from all three lookups.
  for (int security = 0; security <= 7; ++security) {
    EXPECT_EQ(GetDefenseCost(security, 1), levelCost[security]) << security;
    EXPECT_EQ(GetNormalPopulation(security), population[security]) << security;
    EXPECT_EQ(GetTaxIncome(security, 1, population[security]), tax[security]) << security;
  }
}

struct TaxCase {
  int security;
  int taxLevel;
  std::int32_t population;
  std::int32_t expected;
};

TEST(EconomyTables, TaxIncomeFollowsPopulationBands) {
  // The base is one level's tax times the tax level, and the population then scales it. For the
  // first row that is 10,000,000 x 2 = 20,000,000, then 30,000,000 after x 1.5 and 37,500,000
  // after x 1.25. An empty system counts as under half normal: 15,000,000 less a quarter is
  // 11,250,000.
  const TaxCase cases[] = {
      {6, 2, 25'000'000, 37'500'000},                        // over twice normal: x 1.5 x 1.25
      {1, 1, 400'000, 750'000},                              // under half normal: a quarter off
      {4, 3, 2'600'000, 7'500'000},                          // near normal: the base
      {1, 1, 1'600'000, 1'250'000},                          // over one and a half: a quarter more only
      {1, 1, 1'500'000, 1'000'000},                          // exactly one and a half is not over it
      {1, 1, 2'000'000, 1'250'000},                          // exactly twice is not over it
      {1, 1, 500'000, 1'000'000},                            // exactly half is not under it
      {5, 3, 0, 11'250'000},                                 // empty system
      {1, 0, 1'000'000, 0},                                  // tax levels are 1..3
      {1, 4, 1'000'000, 0},           {0, 2, 1'000'000, 0},  // security levels are 1..6
      {6, 3, 50'000'000, 56'250'000},                        // the largest income
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetTaxIncome(c.security, c.taxLevel, c.population), c.expected)
        << c.security << "/" << c.taxLevel << "/" << c.population;
  }
}

TEST(EconomyTables, BribePriceBands) {
  // Each pair holds the first and last popularity of a band, so a limit moved by one fails: 30
  // still costs 25,000 and 31 already 50,000. Popularity outside 0 to 100 has no price.
  const std::pair<int, std::int32_t> cases[] = {
      {0, 25'000},   {30, 25'000},    {31, 50'000},    {60, 50'000},    {61, 250'000},    {70, 250'000}, {71, 500'000},
      {80, 500'000}, {81, 1'250'000}, {90, 1'250'000}, {91, 2'500'000}, {100, 2'500'000}, {101, 0},      {-1, 0},
  };
  for (const auto& [popularity, price] : cases) EXPECT_EQ(GetBribePrice(popularity), price) << popularity;
}

TEST(EconomyTables, PirateOutpostPricesBySecurity) {
  using Lookup = std::int32_t (*)(std::int32_t);
  struct Row {
    Lookup lookup;
    std::int32_t bySecurity[8];  // security 0..7
  };
  // The steps do not fall at the same security in every row: the hideout figures first rise at 4,
  // the other four prices already at 3. One shared list of bands could not serve them all.
  const Row rows[] = {
      {GetHideoutPrice, {0, 250'000, 250'000, 250'000, 500'000, 1'000'000, 1'000'000, 0}},
      {GetHideoutWeeklyCost, {0, 3'000, 3'000, 3'000, 5'000, 10'000, 10'000, 0}},
      {GetPiracyPrice, {0, 100'000, 100'000, 250'000, 250'000, 500'000, 500'000, 0}},
      {GetSmugglingPrice, {0, 250'000, 250'000, 500'000, 500'000, 1'000'000, 1'000'000, 0}},
      {GetBlackmailPrice, {0, 125'000, 125'000, 250'000, 250'000, 375'000, 375'000, 0}},
      {GetSuppressionPrice, {0, 125'000, 125'000, 250'000, 250'000, 500'000, 500'000, 0}},
  };
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    // The lookups carry no name at run time, so a failure reports the row number, counted from 0
    // in the order above.
    for (int s = 0; s <= 7; ++s) EXPECT_EQ(rows[r].lookup(s), rows[r].bySecurity[s]) << "row " << r << " s " << s;
  }
}

TEST(EconomyTables, CompanyFiguresByLevel) {
  using Lookup = std::int32_t (*)(std::int32_t, std::int32_t);
  struct Row {
    Lookup lookup;
    std::int32_t byLevel[8];  // level 0..7, asked for an agricultural planet
  };
  // Upgrade cost and supply are indexed by the level being asked about and run to level 6, while
  // weekly cost, output and supply need stop after level 5. The zeros at level 6 are therefore
  // expected in only three of the rows.
  const Row rows[] = {
      {GetCompanyWeeklyCost, {0, 200, 500, 5'000, 10'000, 20'000, 0, 0}},
      {GetCompanyUpgradeCost, {0, 50'000, 100'000, 250'000, 500'000, 1'000'000, 2'000'000, 0}},
      {GetCompanyUpgradeSupply, {0, 0, 200, 500, 1'000, 2'000, 3'500, 0}},
      {GetCompanyOutput, {0, 20, 50, 100, 200, 250, 0, 0}},
      {GetCompanySupplyNeed, {0, 1, 2, 5, 20, 30, 0, 0}},
  };
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    for (int level = 0; level <= 7; ++level) {
      EXPECT_EQ(rows[r].lookup(1, level), rows[r].byLevel[level]) << "row " << r << " level " << level;
    }
  }
  // Only the supply need depends on the planet: four times as much from kind 4 on.
  EXPECT_EQ(GetCompanySupplyNeed(4, 5), 120);
  // At level 5 kind 3 still needs the plain 30, where kind 4 needs 30 x 4 = 120; at level 1 kind 6
  // needs 1 x 4 = 4.
  EXPECT_EQ(GetCompanySupplyNeed(3, 5), 30);
  EXPECT_EQ(GetCompanySupplyNeed(6, 1), 4);
  // The planet makes no difference here: kind 6 pays the same 250,000 at level 3 as kind 1 does in
  // the table.
  EXPECT_EQ(GetCompanyUpgradeCost(6, 3), 250'000);
}

TEST(EconomyTables, CompanySupplyGoodAndProduct) {
  // Kinds 1 to 3 consume good 5, which companies on kinds 4 to 6 make at levels 3 and 4. Those in
  // turn consume good 10, made on kind 2 at levels 1 and 2.
  const int supply[8] = {0, 5, 5, 5, 10, 10, 10, 0};
  for (int kind = 0; kind <= 7; ++kind) EXPECT_EQ(GetCompanySupplyGood(kind), supply[kind]) << kind;

  // [kind 0..7][level 0..6]
  const int product[8][7] = {
      {0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 7, 7, 8, 0}, {0, 10, 10, 11, 11, 12, 0}, {0, 1, 1, 7, 7, 8, 0},
      {0, 4, 4, 5, 5, 6, 0}, {0, 4, 4, 5, 5, 6, 0}, {0, 4, 4, 5, 5, 6, 0},      {0, 0, 0, 0, 0, 0, 0},
  };
  // Both loops run one step past the valid kinds and levels, where the product must be 0, which is
  // no good at all.
  for (int kind = 0; kind <= 7; ++kind) {
    for (int level = 0; level <= 6; ++level) {
      EXPECT_EQ(GetCompanyProduct(kind, level), product[kind][level]) << kind << "/" << level;
    }
  }
}

// The draw is the number the scripted random source returns, from 0 to 5, and not an index into
// these cases.
struct ProductNameCase {
  int kind;
  int level;
  int draw;  // Random(6) result
  std::string expected;
};

TEST(EconomyTables, ProductNameTakesOneDrawOfSix) {
  // Kinds 1 and 3 share their names, so the cases switch between them. At level 5 each of the six
  // draws has a name of its own there, and the cases go through all six.
  const ProductNameCase cases[] = {
      {1, 1, 0, "crops"},
      {3, 2, 5, "fish"},
      {1, 3, 2, "lobsters"},
      {3, 4, 4, "caviar"},
      {1, 5, 0, "rare pugs"},
      {1, 5, 1, "\"Hope anacondas\""},
      {3, 5, 2, "\"Gameris lions\""},
      {1, 5, 3, "\"Tir sharks\""},
      {1, 5, 4, "rare songbirds"},
      {3, 5, 5, "\"venus cats\""},
      {2, 2, 3, "ore"},
      {2, 4, 0, "diamonds"},
      {2, 5, 5, "antimatter"},
      {5, 3, 1, "robotics"},
      {6, 5, 2, "engines"},
      // Outside the table: empty, the draw still made.
      {0, 1, 0, ""},
      {1, 6, 0, ""},
      {7, 1, 0, ""},
  };
  for (const auto& c : cases) {
    // The script has to exist before the call, because it supplies the draw that the lookup makes.
    ScriptedDraws script{c.draw};
    EXPECT_EQ(GetCompanyProductName(c.kind, c.level), c.expected) << c.kind << "/" << c.level << "/" << c.draw;
    // Exactly one draw with a range of six is made, even when the answer is empty. A skipped or
    // additional draw would shift every later random result in a scripted sequence.
    EXPECT_EQ(script.Ranges(), std::vector<std::int32_t>{6});
  }
}

TEST(EconomyTables, AnIndustrialCompanyAtLevelOneAlwaysMakesSynthetics) {
  // All six draws are tried, since a single one could not show that the name ignores the draw.
  for (int draw = 0; draw < 6; ++draw) {
    ScriptedDraws script{draw};
    EXPECT_EQ(GetCompanyProductName(4, 1), "synthetics");
  }
}

}  // namespace
