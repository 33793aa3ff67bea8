/*
 * Moves part of the enemy's crew out of EnemyShip's reserve fields into its area defender fields
 * when an area is drawn. Both sets live in the same row, so each draw leaves less for the next
 * area. Pirates are drawn only when no crewmen remain.
 */
#include "combat/boarding_defenders.h"

#include "state/game_state.h"
#include "state/random.h"

namespace {

// A quarter of the reserve plus up to another quarter.
std::int32_t DrawGroup(std::int32_t reserve) {
  // Integer division: a reserve of 10 gives a quarter of 2, so the group is 2 plus a random part;
  // a reserve of 3 gives a quarter of 0.
  const std::int32_t quarter = reserve / 4;
  return quarter + Random(quarter);
}

}  // namespace

void DrawAreaDefenders() {
  TDataRow& enemy = EnemyShip;
  constexpr int kCrew = TShipRecord::AreaDefenders, kMarines = kCrew + 1, kDroids = kCrew + 2;
  if (enemy[TShipRecord::Crewmen] > 0) {
    std::int32_t group = DrawGroup(enemy[TShipRecord::Crewmen]);
    // Crewmen reserves of 1 to 3 have a quarter of 0; raising the group to 1 lets these last
    // crewmen be drawn instead of staying in reserve.
    if (group < 1) group = 1;
    enemy[kCrew] = group;
    enemy[TShipRecord::Crewmen] -= group;
  } else if (enemy[TShipRecord::Pirates] > 0) {
    enemy[kCrew] = DrawGroup(enemy[TShipRecord::Pirates]);
    enemy[TShipRecord::Pirates] -= enemy[kCrew];
  }
  enemy[kMarines] = DrawGroup(enemy[TShipRecord::Marines]);
  enemy[TShipRecord::Marines] -= enemy[kMarines];
  enemy[kDroids] = DrawGroup(enemy[TShipRecord::Droids]);
  enemy[TShipRecord::Droids] -= enemy[kDroids];
}
