/*
 * Puts a price on the player's possessions and rounds amounts to presentable figures. The ship
 * value is built from price lookups by ship type and fitted model, and the net worth adds the
 * player's credits to it. Both sums stop at the 32-bit limits instead of wrapping. The rounding
 * stands apart and reads no game state.
 */
#include "career/net_worth.h"

#include <array>

#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/saturate.h"
#include "state/ship_types.h"

std::int32_t GetShipValue(const TDataRow& ship) {
  const int type = ship[TShipRecord::ShipType];
  // Every price is far below the 32-bit limit; the sum saturates all the same.
  std::int32_t value = GetShipProperty(type, spPrice) / 3;
  // Halving each price on its own drops the odd unit every time: two models at 5,001 each add
  // 2,500, together 5,000 and not 5,001.
  AddSaturated(value, GetMissilePrice(type, ship[TShipRecord::MissileModel]) / 2);
  AddSaturated(value, GetGunPrice(type, ship[TShipRecord::GunModel]) / 2);
  AddSaturated(value, GetEcmPrice(type, ship[TShipRecord::EcmModel]) / 2);
  AddSaturated(value, GetTargetingPrice(type, ship[TShipRecord::TargetingModel]) / 2);
  AddSaturated(value, GetEnginePrice(type, ship[TShipRecord::EngineModel]) / 2);
  AddSaturated(value, GetCargoSystemPrice(type, ship[TShipRecord::CargoSystemModel]) / 2);
  return value;
}

// A ship worth 20,000 with credits of -50,000 gives -30,000.
std::int32_t GetNetWorth() { return SaturatingAdd(GetShipValue(PlayerShip), Player[TPlayerRecord::Credits]); }

std::int32_t RoundToNiceAmount(std::int32_t amount) {
  struct Band {
    std::int32_t last;    // the band runs from one above the last band's end to here
    std::int32_t figure;  // what every amount of the band becomes
  };
  // The band 11 to 30 is given as 25, below its top.
  static constexpr std::array<Band, 21> kBands = {{{10, 10},
                                                   {30, 25},
                                                   {50, 50},
                                                   {75, 75},
                                                   {100, 100},
                                                   {250, 250},
                                                   {500, 500},
                                                   {1'000, 1'000},
                                                   {5'000, 5'000},
                                                   {10'000, 10'000},
                                                   {25'000, 25'000},
                                                   {50'000, 50'000},
                                                   {100'000, 100'000},
                                                   {250'000, 250'000},
                                                   {500'000, 500'000},
                                                   {750'000, 750'000},
                                                   {1'000'000, 1'000'000},
                                                   {2'500'000, 2'500'000},
                                                   {5'000'000, 5'000'000},
                                                   {7'500'000, 7'500'000},
                                                   {10'000'000, 10'000'000}}};
  // Without this test every negative amount would match the first band and come back as 10. Zero
  // does fall into that band and becomes 10.
  if (amount < 0) return amount;
  // The bands must stay in ascending order, because the first one that reaches the amount wins: 30
  // gives 25, 31 gives 50, and 1,001 gives 5,000.
  for (const Band& band : kBands)
    if (amount <= band.last) return band.figure;
  return amount;
}
