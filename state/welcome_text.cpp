/*
 * Picks the welcome text by the type PlayerShip holds when called, so the ship must be set first.
 */
#include "state/welcome_text.h"

#include "state/game_state.h"
#include "state/ship_types.h"

const char* WelcomeText() {
  return GetShipClass(PlayerShip[TShipRecord::ShipType]) == 1 ? kWelcomeSmallShipText : kWelcomeLargeShipText;
}
