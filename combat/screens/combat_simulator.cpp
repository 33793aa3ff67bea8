/*
 * Runs one practice duel from the set-up to the result. The same set-up screen is shown twice,
 * first for the player and then for the enemy, and SimulatorSetupPass tells after each showing
 * whether to go on. The world is built between the two showings, from the ship type and profession
 * left in the shared player records. Each modal screen returns only once it has closed, so the
 * steps run strictly in order.
 */
#include "combat/screens/combat_simulator.h"

#include <string>

#include "combat/screens/simulator_duel_screen.h"
#include "combat/screens/simulator_setup_screen.h"
#include "combat/simulator_duel.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

// The world of the duel: a civilian of the first power in a ship of the
// chosen type, with the start kit of the chosen profession.
bool BuildDuelWorld() {
  // Read before CreateNewWorld and written back after it, so the duel keeps the chosen type
  // whatever the new world puts in the record.
  const std::int32_t shipType = PlayerShip[TShipRecord::ShipType];
  NewCharacterChoices choices;
  choices.name = "Gladiator";
  choices.profession = Player[TPlayerRecord::Profession];
  choices.shipType = shipType;
  if (!CreateNewWorld(choices)) return false;
  PlayerShip[TShipRecord::ShipType] = shipType;
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(shipType);
  return true;
}

void TellResult() {
  // The enemy is tested first, so a duel that destroys both ships counts as won. If both are still
  // alive, no message appears.
  if (EnemyShip[TShipRecord::Alive] == 0)
    CallScreen(Screens().ShowMessage1, std::string("Congratulations! You won!"),
               std::string("Well done, you won the duel! Lets see how you will do in a REAL clash of steel and blood."),
               std::string("Gameris.jpg"));
  else if (PlayerShip[TShipRecord::Alive] == 0)
    CallScreen(Screens().ShowMessage1, std::string("Game Over!"),
               std::string("You lost the simulator game. You better continue with your training."),
               std::string("Gameris.jpg"));
}

}  // namespace

void RunCombatSimulator() {
  if (simulatorSetupScreen == nullptr || simulatorDuelScreen == nullptr) return;
  ClearGameState();
  PlayerShip[TShipRecord::ShipType] = 0;
  EnemyShip[TShipRecord::ShipType] = 0;
  Player[TPlayerRecord::Profession] = 0;
  EnemyShip[TShipRecord::Expertise] = 0;

  simulatorSetupScreen->BeginPass("Player setup:");
  SimulatorSetupPass = 1;
  simulatorSetupScreen->ShowModal();
  // Back in the first pass ends the simulator before any world is built.
  if (SimulatorSetupPass < 2) return;
  if (!BuildDuelWorld()) {
    ClearGameState();
    return;
  }
  simulatorSetupScreen->BeginPass("Enemy setup:");
  simulatorSetupScreen->ShowModal();
  if (SimulatorSetupPass != 3) return;

  InstallSimulatorDuelScreen();
  SetupSimulatorDuel();
  simulatorDuelScreen->LayoutSimulatorScreen();
  simulatorDuelScreen->UpdateSimulatorScreen();
  simulatorDuelScreen->CombatTimer.SetEnabled(true);
  simulatorDuelScreen->ShowModal();
  simulatorDuelScreen->CombatTimer.SetEnabled(false);
  TellResult();
}
