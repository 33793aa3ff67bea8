// The goods that are traded and the locations that trade them.
#include "navigation/prices.h"

#include "navigation/prices_internal.h"
#include "state/game_state.h"

using namespace prices_detail;

GoodList prices_detail::TradedGoods() {
  GoodList list;
  for (int g = 1; g <= kLastGood; ++g) {
    if (GoodBasePrices[g] <= 0) continue;
    list.goods[list.count++] = g;
    // Records the list length at the latest legal good, so the first legalCount entries are all
    // legal only while contraband has the higher numbers: legal 1 to 3 and contraband 4 give 3.
    if (!IsContraband(g)) list.legalCount = list.count;
  }
  return list;
}

bool IsTradingLocation(int system, int slot) { return TradesAt(system, slot); }

bool IsTradingPlanet(int system, int slot) {
  return IsTradingLocation(system, slot) && Locations[system][slot][TLocationRecord::Kind] != lkPirateHideout;
}
