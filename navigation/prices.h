#pragma once
// The galaxy's market: the daily recomputation of every price and every stock
// at every trading location, the effects of market events and of lasting story
// outcomes on a price, and the daily roll of which prices the player knows.
// None of these allocates memory.

#include <cstdint>

// A location that has prices and stock: a visible planet that is not a bare
// storage site, or a visible pirate hideout. A trading planet leaves out the
// hideouts.
bool IsTradingLocation(int system, int slot);
bool IsTradingPlanet(int system, int slot);

// The price after the active market events of the news list that concern the
// system (the last matching item in slot order decides); never below 10.
std::int32_t ApplyMarketEvents(std::int32_t price, int good, int system);

// The price after the lasting story outcomes of the system's locations
// (prices down 25/50/80 %, up 25/50/100 %), compounded in slot order.
std::int32_t ApplyStoryPriceEffects(std::int32_t price, int good, int system);

// The percentage a system's production sum of a good adds to its base price
// (+100 for a great want down to -70 for a great glut; 0 outside +-10,000).
int ProductionPercent(std::int32_t sum);

// Rewrites SystemGoodPrices, SystemPriceDrift, GoodPrices and
// LocationPriceDrift for the whole galaxy. Runs before RecomputeStock.
void RecomputePrices();

// The daily restock: rewrites GoodStock for the whole galaxy.
void RecomputeStock();

// Which prices the player sees today: clears and re-rolls SystemPricesKnown
// for systems 1..24 (one draw each), then LocationPricesKnown for slots 1..10
// of the ship's system (one draw each), by the trader perks, the "Price
// Algorithms" targeting system and the ship's own system and location.
void RollKnownPrices();
