// Which prices the player knows today.
#include "navigation/prices.h"

#include "navigation/prices_internal.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"

using namespace prices_detail;

namespace {

constexpr int kPriceAlgorithmsTargeting = 3;  // the targeting system that shows prices

}  // namespace

void RollKnownPrices() {
  const bool trader = Perks[pkTrader] > 0;
  const bool advanced = Perks[pkAdvancedTrader] > 0;
  const bool algorithms = PlayerShip[TShipRecord::TargetingModel] == kPriceAlgorithmsTargeting;
  const bool noPerk = !trader && !advanced;

  for (int s = 1; s <= kSystemCount; ++s) {
    SystemPricesKnown[s] = 0;
    // Random(100) gives 0..99, so r < 30 is 30 chances in 100.
    const int r = Random(100);
    // With neither perk nor targeting system 30 in 100 are known, with trader or the targeting
    // system 60, with advanced trader all; the ship's own system is known whatever the draw.
    if ((noPerk && r < 30) || ((trader || algorithms) && r < 60) || advanced || s == PlayerShip[TShipRecord::System])
      SystemPricesKnown[s] = 1;
  }
  for (int l = 1; l <= kSlotCount; ++l) {
    LocationPricesKnown[l] = 0;
    const int r = Random(100);  // drawn for every slot, needed or not
    // Trader or the targeting system alone is enough for every slot here, unlike the 60 in 100 for
    // systems.
    if ((noPerk && r < 30) || advanced || trader || algorithms || l == PlayerShip[TShipRecord::Location])
      LocationPricesKnown[l] = 1;
  }
}
