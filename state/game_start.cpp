/*
 * Picks the welcome text by ship size and resumes a loaded game, whose ship record must be in
 * place before ContinueLoadedGame.
 */
#include "state/game_start.h"

#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/ship_types.h"

const char* WelcomeText() {
  return GetShipClass(PlayerShip[TShipRecord::ShipType]) == 1 ? kWelcomeSmallShipText : kWelcomeLargeShipText;
}

void ContinueLoadedGame() {
  ViewedSystem = PlayerShip[TShipRecord::System];
  SelectedLocation = PlayerShip[TShipRecord::Location];
  CallRule(Rules().AdvanceDay);
}
