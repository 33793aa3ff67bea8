#include "navigation/loaded_game.h"

#include "navigation/day_tick.h"
#include "state/game_state.h"

void ContinueLoadedGame() {
  ViewedSystem = PlayerShip[TShipRecord::System];
  SelectedLocation = PlayerShip[TShipRecord::Location];
  AdvanceDay();
}
