// The ship-combat screen's developer controls: never shown, pressed by tests.

#include "combat/combat_services.h"
#include "combat/crew_combat.h"
#include "combat/screens/ship_combat_screen.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

void ShipCombatScreen::BindDeveloperControls() {
  ForceBoardingButton.Widget().hide();
  ShieldsDownButton.Widget().hide();
  DestroyEnemyButton.Widget().hide();
  ForceBoardingButton.OnClick = [this] { ForceBoardingClick(); };
  ShieldsDownButton.OnClick = [this] { ShieldsDownClick(); };
  DestroyEnemyButton.OnClick = [this] { DestroyEnemyClick(); };
}

// The boarding party through the airlock without the attempt: the crew fight
// on the boarding screen.
void ShipCombatScreen::ForceBoardingClick() {
  OpenCrewCombat();
  CallScreen(Screens().ShowBoardingScreen);
}

// Both ships' shields down; the fight goes on.
void ShipCombatScreen::ShieldsDownClick() {
  PlayerShip[TShipRecord::Shields] = 0;
  EnemyShip[TShipRecord::Shields] = 0;
  CallScreen(Screens().UpdateShieldPictures);
}

// The enemy's shields down and the end test: the fight is won.
void ShipCombatScreen::DestroyEnemyClick() {
  EnemyShip[TShipRecord::Shields] = 0;
  CheckShipCombatEnd();
}
