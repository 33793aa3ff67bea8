// The player's death: a life point spent on a new chance, or, with none left,
// the ship left destroyed so that the fight's starter ends the game.

#include "missions/mission_progress.h"
#include "missions/mission_services.h"
#include "navigation/flight.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

void HandlePlayerKilled() {
  // Once the game has ended nothing continues, and a second call for the same
  // death finds the ship alive again or the game over.
  if (GameEnded || PlayerShip[TShipRecord::Alive] != 0) return;
  FailMissionOfLostFight();
  Player[TPlayerRecord::LifePoints] -= 1;
  if (Player[TPlayerRecord::LifePoints] <= 0) {
    PlayerShip[TShipRecord::Alive] = 0;
    GameEnded = true;
    return;
  }
  CallScreen(Screens().ShowMessage8WithScore, std::string("ghostshipr.jpg"), std::string("New chance"),
             std::string("What happened? You got killed..."),
             std::string("Even the best fail sometimes. Do not worry, you get a new chance as long as you have enough "
                         "life points left. You receive one life point for every campaign ribbon / promotion you "
                         "receive. Feel free to use the Save/Load option in the Options-Menu to save/restore a game "
                         "session as well."),
             "Lifepoints: " + std::to_string(Player[TPlayerRecord::LifePoints]));
  PlayerShip[TShipRecord::Alive] = 1;
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(PlayerShip[TShipRecord::ShipType]);
  // A flight under way ends without arriving: the ship stays where it set out.
  StopFlight();
  UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
}
