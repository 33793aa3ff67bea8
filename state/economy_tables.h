#pragma once
// The fixed numbers of the economy: what each kind of location produces, the
// costs and taxes of the player's own systems, bribes, pirate outposts and the
// player's companies. Every lookup answers 0 (or an empty text) for an
// argument outside its table.

#include <cstdint>
#include <string>

// Production points of a good at a location kind (summed per system by the
// daily price rule). Goods 13..16 give -1 at every kind, suns and wormholes too.
std::int32_t GetGoodProduction(std::int32_t good, std::int32_t locationKind);

// Systems of the player's own faction, by the system's security level 1..6.
std::int32_t GetInfrastructureCost(std::int32_t securityLevel, std::int32_t level);
std::int32_t GetProductionCost(std::int32_t securityLevel, std::int32_t level);
std::int32_t GetDefenseCost(std::int32_t securityLevel, std::int32_t level);
std::int32_t GetNormalPopulation(std::int32_t securityLevel);
// Tax level 1 low, 2 normal, 3 high.
std::int32_t GetTaxIncome(std::int32_t securityLevel, std::int32_t taxLevel, std::int32_t population);

// Price of bribing a governor of popularity 0..100.
std::int32_t GetBribePrice(std::int32_t popularity);

// Pirate outposts, by the security level of the hideout's system.
std::int32_t GetHideoutPrice(std::int32_t securityLevel);
std::int32_t GetHideoutWeeklyCost(std::int32_t securityLevel);
std::int32_t GetPiracyPrice(std::int32_t securityLevel);
std::int32_t GetSmugglingPrice(std::int32_t securityLevel);
std::int32_t GetBlackmailPrice(std::int32_t securityLevel);
std::int32_t GetSuppressionPrice(std::int32_t securityLevel);

// The player's companies: planet kind of the company's location, company level.
std::int32_t GetCompanyWeeklyCost(std::int32_t planetKind, std::int32_t level);
// Price of a company of that level; also the base of its debt limit.
std::int32_t GetCompanyUpgradeCost(std::int32_t planetKind, std::int32_t level);
// Units of the supply good needed in stock to raise the company to that level.
std::int32_t GetCompanyUpgradeSupply(std::int32_t planetKind, std::int32_t level);
// Units produced per week.
std::int32_t GetCompanyOutput(std::int32_t planetKind, std::int32_t level);
// Units of supply used per week; four times as many on industrial planets and capitals.
std::int32_t GetCompanySupplyNeed(std::int32_t planetKind, std::int32_t level);
// The good a company consumes: Robotics for kinds 1..3, Super Ore for 4..6.
std::int32_t GetCompanySupplyGood(std::int32_t planetKind);
// The good a company produces.
std::int32_t GetCompanyProduct(std::int32_t planetKind, std::int32_t level);
// The flavour name of the product. Draws Random(6) once, whatever the arguments.
std::string GetCompanyProductName(std::int32_t planetKind, std::int32_t level);
