/*
 * Answers the economy's price, cost, output and product questions from constant tables, mostly
 * through Pick, which turns a 1-based level into a table entry or 0. The costs of the player's
 * systems share LevelCost, and tax income sets the population against GetNormalPopulation. Company
 * products are found in two steps, planet kind to ProductGroup and level to LevelBand, which
 * together index the product tables. No state is kept here, but GetCompanyProductName draws from
 * the random generator.
 */
#include "state/economy_tables.h"

#include <array>

#include "state/random.h"
#include "state/saturate.h"

namespace {

// Row of a table by a 1-based argument; 0 outside 1..N.
template <std::size_t N>
std::int32_t Pick(const std::array<std::int32_t, N>& row, std::int32_t index) {
  // Entry 0 belongs to level 1, hence the shift; 0 and negative arguments fail the first test
  // before any indexing.
  return index >= 1 && index <= static_cast<std::int32_t>(N) ? row[index - 1] : 0;
}

// Production per location kind 1..6 (agricultural, mining, luxury, industrial,
// local capital, capital), goods 1..12 and 17..18; goods 13..16 are special.
constexpr std::array<std::array<std::int32_t, 6>, 19> kProduction = {{
    {},                        // no good 0
    {10, 0, 0, 0, 5, 5},       // 1
    {10, 0, 0, 0, 5, 5},       // 2
    {0, 0, 0, 10, 5, 5},       // 3
    {0, 0, 0, 10, 5, 5},       // 4
    {0, 0, 0, 10, 5, 5},       // 5
    {0, 0, 0, 10, 5, 5},       // 6
    {5, 0, 10, 0, 0, 0},       // 7
    {5, 0, 10, 0, 0, 0},       // 8
    {0, 0, 10, 0, 5, 5},       // 9
    {0, 10, 0, 0, 0, 0},       // 10
    {0, 10, 0, 0, 0, 0},       // 11
    {0, 10, 0, 0, 0, 0},       // 12
    {-1, -1, -1, -1, -1, -1},  // 13..16: every kind, see below
    {-1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1},
    {0, 0, 0, 0, 0, 0},  // 17
    {0, 0, 0, 0, 0, 0},  // 18
}};

// Own-faction systems by security level 1..6.
constexpr std::array<std::int32_t, 6> kLevelCostFactor = {500'000, 500'000, 500'000, 1'250'000, 2'500'000, 2'500'000};
// GetTaxIncome measures the population against these figures: below half, above one and a half
// times, and above twice.
constexpr std::array<std::int32_t, 6> kNormalPopulation = {1'000'000, 1'000'000, 1'000'000,
                                                           2'500'000, 5'000'000, 5'000'000};
constexpr std::array<std::int32_t, 6> kTaxBase = {1'000'000, 1'000'000, 1'000'000, 2'500'000, 5'000'000, 10'000'000};

// The cost grows in proportion to the level: security level 4 and level 3 give 3 * 1'250'000 =
// 3'750'000. The product is formed in 64 bits, so it cannot overflow before SaturatingAdd takes
// it.
std::int32_t LevelCost(std::int32_t securityLevel, std::int32_t level) {
  return SaturatingAdd(0, static_cast<std::int64_t>(level) * Pick(kLevelCostFactor, securityLevel));
}

// Pirate outposts by security level 1..6.
constexpr std::array<std::int32_t, 6> kHideoutPrice = {250'000, 250'000, 250'000, 500'000, 1'000'000, 1'000'000};
constexpr std::array<std::int32_t, 6> kHideoutWeeklyCost = {3'000, 3'000, 3'000, 5'000, 10'000, 10'000};
constexpr std::array<std::int32_t, 6> kPiracyPrice = {100'000, 100'000, 250'000, 250'000, 500'000, 500'000};
constexpr std::array<std::int32_t, 6> kSmugglingPrice = {250'000, 250'000, 500'000, 500'000, 1'000'000, 1'000'000};
constexpr std::array<std::int32_t, 6> kBlackmailPrice = {125'000, 125'000, 250'000, 250'000, 375'000, 375'000};
constexpr std::array<std::int32_t, 6> kSuppressionPrice = {125'000, 125'000, 250'000, 250'000, 500'000, 500'000};

// Companies by level 1..6 (0 where a level has no value).
constexpr std::array<std::int32_t, 6> kCompanyWeeklyCost = {200, 500, 5'000, 10'000, 20'000, 0};
constexpr std::array<std::int32_t, 6> kCompanyUpgradeCost = {50'000, 100'000, 250'000, 500'000, 1'000'000, 2'000'000};
constexpr std::array<std::int32_t, 6> kCompanyUpgradeSupply = {0, 200, 500, 1'000, 2'000, 3'500};
constexpr std::array<std::int32_t, 6> kCompanyOutput = {20, 50, 100, 200, 250, 0};
constexpr std::array<std::int32_t, 6> kCompanySupplyNeed = {1, 2, 5, 20, 30, 0};

// Product group of a planet kind: 0 farms and luxury worlds, 1 mining, 2
// industry and capitals; -1 no company.
int ProductGroup(std::int32_t planetKind) {
  // Groups are the first index of kProducts, so their numbers must match its row order.
  switch (planetKind) {
    case 1:
    case 3: return 0;
    case 2: return 1;
    case 4:
    case 5:
    case 6: return 2;
    default: return -1;
  }
}

// Level band: 0 levels 1..2, 1 levels 3..4, 2 level 5; -1 other levels.
int LevelBand(std::int32_t level) {
  // Level 6 has no band, so a company of that level has no product.
  if (level == 1 || level == 2) return 0;
  if (level == 3 || level == 4) return 1;
  if (level == 5) return 2;
  return -1;
}

// Good numbers by group and band: an industrial planet with a level 4 company is group 2, band 1,
// and makes good 5.
constexpr std::int32_t kProducts[3][3] = {
    {1, 7, 8},     // Supplies, Delicacies, Rare pets
    {10, 11, 12},  // Super Ore, Diamonds, Antimatter
    {4, 5, 6},     // Synthetics, Robotics, Engines
};

// Farm and luxury products: six names per band, picked by the draw.
constexpr const char* kFarmProductNames[3][6] = {
    {"crops", "meat", "sausages", "cheese", "milk", "fish"},
    {"champagnes", "chocolates", "lobsters", "olive oils", "caviar", "shrimps"},
    {"rare pugs", "\"Hope anacondas\"", "\"Gameris lions\"", "\"Tir sharks\"", "rare songbirds", "\"venus cats\""},
};
// Group 0 has its own table above, so group 1 is row 0 here.
constexpr const char* kSingleProductNames[2][3] = {
    {"ore", "diamonds", "antimatter"},
    {"synthetics", "robotics", "engines"},
};

}  // namespace

std::int32_t GetGoodProduction(std::int32_t good, std::int32_t locationKind) {
  // Must come before the location check, because these goods answer -1 even for a kind outside
  // 1..6, which the table cannot hold.
  if (good >= 13 && good <= 16) return -1;
  if (good < 1 || good > 18) return 0;
  return locationKind >= 1 && locationKind <= 6 ? kProduction[good][locationKind - 1] : 0;
}

std::int32_t GetInfrastructureCost(std::int32_t securityLevel, std::int32_t level) {
  return LevelCost(securityLevel, level);
}
std::int32_t GetProductionCost(std::int32_t securityLevel, std::int32_t level) {
  return LevelCost(securityLevel, level);
}
std::int32_t GetDefenseCost(std::int32_t securityLevel, std::int32_t level) { return LevelCost(securityLevel, level); }
std::int32_t GetNormalPopulation(std::int32_t securityLevel) { return Pick(kNormalPopulation, securityLevel); }

std::int32_t GetTaxIncome(std::int32_t securityLevel, std::int32_t taxLevel, std::int32_t population) {
  if (taxLevel < 1 || taxLevel > 3) return 0;
  // An unknown security level makes both base and normal 0, so every branch below yields 0.
  const std::int64_t base = Pick(kTaxBase, securityLevel);
  const std::int64_t normal = GetNormalPopulation(securityLevel);
  std::int64_t income = base;
  // Exactly half the normal population still earns the full base.
  if (population < normal / 2) {
    income = base - base / 4;
  } else {
    // Both tests hold above twice the normal population, so the raises build on each other: a base
    // of 10'000'000 becomes 15'000'000 and then 18'750'000, while 1.6 times the normal gives
    // 12'500'000.
    if (population > 2 * normal) income += base / 2;
    if (population > normal + normal / 2) income += income / 4;
  }
  // The largest result, 18'750'000 * 3 = 56'250'000, fits 32 bits.
  return static_cast<std::int32_t>(income * taxLevel);
}

// Upper bounds are inclusive: popularity 30 costs 25'000 and 31 costs 50'000.
std::int32_t GetBribePrice(std::int32_t popularity) {
  if (popularity < 0 || popularity > 100) return 0;
  if (popularity <= 30) return 25'000;
  if (popularity <= 60) return 50'000;
  if (popularity <= 70) return 250'000;
  if (popularity <= 80) return 500'000;
  if (popularity <= 90) return 1'250'000;
  return 2'500'000;
}

std::int32_t GetHideoutPrice(std::int32_t securityLevel) { return Pick(kHideoutPrice, securityLevel); }
std::int32_t GetHideoutWeeklyCost(std::int32_t securityLevel) { return Pick(kHideoutWeeklyCost, securityLevel); }
std::int32_t GetPiracyPrice(std::int32_t securityLevel) { return Pick(kPiracyPrice, securityLevel); }
std::int32_t GetSmugglingPrice(std::int32_t securityLevel) { return Pick(kSmugglingPrice, securityLevel); }
std::int32_t GetBlackmailPrice(std::int32_t securityLevel) { return Pick(kBlackmailPrice, securityLevel); }
std::int32_t GetSuppressionPrice(std::int32_t securityLevel) { return Pick(kSuppressionPrice, securityLevel); }

// The planet kind does not change this figure, nor the three below it.
std::int32_t GetCompanyWeeklyCost(std::int32_t, std::int32_t level) { return Pick(kCompanyWeeklyCost, level); }
std::int32_t GetCompanyUpgradeCost(std::int32_t, std::int32_t level) { return Pick(kCompanyUpgradeCost, level); }
std::int32_t GetCompanyUpgradeSupply(std::int32_t, std::int32_t level) { return Pick(kCompanyUpgradeSupply, level); }
std::int32_t GetCompanyOutput(std::int32_t, std::int32_t level) { return Pick(kCompanyOutput, level); }

std::int32_t GetCompanySupplyNeed(std::int32_t planetKind, std::int32_t level) {
  const std::int32_t need = Pick(kCompanySupplyNeed, level);
  // A level 3 company on kind 5 needs 5 * 4 = 20 units, on kind 1 only 5.
  return planetKind >= 4 ? need * 4 : need;
}

std::int32_t GetCompanySupplyGood(std::int32_t planetKind) {
  if (planetKind >= 1 && planetKind <= 3) return 5;
  if (planetKind >= 4 && planetKind <= 6) return 10;
  return 0;
}

std::int32_t GetCompanyProduct(std::int32_t planetKind, std::int32_t level) {
  const int group = ProductGroup(planetKind);
  const int band = LevelBand(level);
  return group >= 0 && band >= 0 ? kProducts[group][band] : 0;
}

std::string GetCompanyProductName(std::int32_t planetKind, std::int32_t level) {
  const std::int32_t r = Random(6) + 1;  // drawn on every call, used by farms and luxury worlds
  const int group = ProductGroup(planetKind);
  const int band = LevelBand(level);
  // Comes after the draw, so even a call that finds no product moves the random sequence on.
  if (group < 0 || band < 0) return {};
  // The index stays inside the six names only while Random(6) gives 0..5.
  if (group == 0) return kFarmProductNames[band][r - 1];
  // Kind 2 at level 5 is group 1, band 2: antimatter.
  return kSingleProductNames[group - 1][band];
}
