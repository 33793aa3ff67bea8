/*
 * Maps a ship type to one kill counter of the player record; classes 1..5 rely on five consecutive
 * fields, so class 3 lands on KillsFighter + 2.
 */
#include "career/destroyed_ships.h"

#include "state/game_state.h"
#include "state/records.h"
#include "state/saturate.h"
#include "state/ship_types.h"

void CountDestroyedShip(std::int32_t shipType) {
  const std::int32_t size = GetShipProperty(shipType, spSizeClass);
  int field = 0;
  if (GetShipProperty(shipType, spRole) == 2 && size > 1) {
    field = TPlayerRecord::KillsFreighter;
  } else if (size >= 1 && size <= 5) {
    field = TPlayerRecord::KillsFighter + size - 1;
  }
  if (field != 0) AddSaturated(Player[field], 1);
}
