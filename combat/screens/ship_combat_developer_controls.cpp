// The ship-combat screen's developer controls: never shown, pressed by tests.

#include "combat/combat_services.h"
#include "combat/crew_combat.h"
#include "combat/screens/ship_combat_screen.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

void ShipCombatScreen::BindDeveloperControls() {
  Button2.Widget().hide();
  Button3.Widget().hide();
  Button4.Widget().hide();
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button4.OnClick = [this] { Button4Click(); };
}

// The boarding party through the airlock without the attempt: the crew fight
// on the boarding screen.
void ShipCombatScreen::Button2Click() {
  OpenCrewCombat();
  CallScreen(Screens().ShowBoardingScreen);
}

// Both ships' shields down; the fight goes on.
void ShipCombatScreen::Button3Click() {
  PlayerShip[TShipRecord::Shields] = 0;
  EnemyShip[TShipRecord::Shields] = 0;
  CallScreen(Screens().UpdateShieldPictures);
}

// The enemy's shields down and the end test: the fight is won.
void ShipCombatScreen::Button4Click() {
  EnemyShip[TShipRecord::Shields] = 0;
  CheckShipCombatEnd();
}
