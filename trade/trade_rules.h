#pragma once
// The four trade operations of the trade window, the smuggling storage on
// asteroid fields and the delivery of transport missions.
//
// Every operation trades at the market of the ship's own system and location
// (PlayerShip's System and Location), whichever system the galaxy map shows.
// The window's handler plays the button sound and then calls the operation;
// refusals and notices go through the dialog calls of state/screen_calls.h,
// and the operation ends by redrawing the navigation screen for the ship's
// system, except after the two refusals every operation shares.

#include <cstdint>

#include "state/cargo_hold.h"
#include "state/data_row.h"

// Buy: one quantity step of SelectedGood, cut to the stock and the free space.
// A step the player cannot pay for in full buys nothing and says so.
void BuyGoods();
// Sell: one quantity step of SelectedGood, cut to what the hold carries.
void SellGoods();
// Buy all: as much of SelectedGood as credits, stock and free space allow;
// at the player's own storage, as much as the free space takes, free of charge.
void BuyAllGoods();
// Sell all: every good aboard, in the order of the goods.
void SellAllGoods();

// Mission delivery after a sale of `amount` units of `good` at the ship's
// location: counts them towards a transport, supply or combat transport
// mission that wants them here, and completes the mission when no units are
// left to deliver. `singleSale` is true for Sell, false for Sell all.
void DeliverMissionGoods(std::int32_t good, std::int32_t amount, bool singleSale);

// The hold's units, size and room: state/cargo_hold.h.

constexpr bool IsContraband(std::int32_t good) { return good >= 13; }

// A location where a smuggling storage can be built (an asteroid base), and
// one where the player's storage stands.
bool IsStorageSite(const TDataRow& location);
bool IsPlayerStorage(const TDataRow& location);

// What a storage costs.
inline constexpr std::int32_t kStoragePrice = 50'000;
// CargoUnitsTraded stops here.
inline constexpr std::int32_t kCargoUnitsTradedCap = 100'000'001;
