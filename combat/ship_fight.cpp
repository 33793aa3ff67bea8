// The starters' protocol: every ship fight of the game is set up, announced,
// shown and read back the same way.

#include "combat/combat_services.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

// Runs one fight from set-up to aftermath. It returns no result; ReadShipFightOutcome takes that
// from the ships' Alive fields afterwards.
void RunShipFight(const ShipFightRequest& request) {
  // A game that has been left starts no fight.
  if (GameEnded) return;
  SetupShipCombat(request.shipType, request.faction, request.expertise, request.level, request.sensorContact);
  // The request's overrides follow the set-up so that they have the last word.
  if (request.enemySlot12Ability > 0) EnemyAbilityList[12] = request.enemySlot12Ability;
  if (request.noPlayerReinforcements) PlayerShip[TShipRecord::Reinforcements] = -1;
  if (request.noEnemyReinforcements) EnemyShip[TShipRecord::Reinforcements] = -1;
  if (!request.alertTopic.empty())
    CallScreen(Screens().ShowMessage5, request.alertPicture, request.alertTopic, request.alertShipName,
               request.alertText);
  if (request.announceSituation) AnnounceCombatSituation();
  EmptyCombatStartHook();
  UpdateCombatScreen();

  // Asked before anything is hidden, since the answers decide which screens come back after the
  // fight.
  const bool navigation = NavigationScreenShown();
  const bool flight = FlightScreenShown();
  if (navigation) CallScreen(Screens().HideNavigationScreen);
  if (flight) CallScreen(Screens().HideFlightScreen);
  CallScreen(Screens().ShowShipCombatScreen);
  if (navigation) CallScreen(Screens().ShowNavigationScreen);
  if (flight) CallScreen(Screens().RestoreFlightScreen);

  if (PlayerShip[TShipRecord::Alive] == 0) {
    // The rule may bring the player back by setting Alive again, hence the second test: the game
    // ends only if the field is still 0.
    CallRule(Rules().HandlePlayerKilled);
    if (PlayerShip[TShipRecord::Alive] == 0) {
      GameEnded = true;
      CallScreen(Screens().CloseNavigationScreen);
    }
  }
}

ShipFightOutcome ReadShipFightOutcome() {
  // The enemy is tested first, so a fight in which both ships fell counts as EnemyDestroyed.
  if (EnemyShip[TShipRecord::Alive] == 0) return ShipFightOutcome::EnemyDestroyed;
  if (PlayerShip[TShipRecord::Alive] == 0) return ShipFightOutcome::PlayerDestroyed;
  return ShipFightOutcome::BothInPlay;
}
