/*
 * Points the view at the loaded ship first, then lets one day pass.
 */
#include "navigation/loaded_game.h"

#include "navigation/day_tick.h"
#include "state/game_state.h"

void ViewLoadedShip() {
  ViewedSystem = PlayerShip[TShipRecord::System];
  SelectedLocation = PlayerShip[TShipRecord::Location];
}

void ContinueLoadedGame() {
  ViewLoadedShip();
  AdvanceDay();
}
