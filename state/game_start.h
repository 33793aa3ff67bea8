#pragma once
// Starting a game from the start menu: the choices the character screens left
// in the game state, the welcome text, and taking over a loaded game.

#include <cstdint>
#include <string>

#include "state/new_world.h"

inline constexpr const char* kWelcomeTopic = "Welcome";
inline constexpr const char* kWelcomeSmallShipText =
    "Welcome to Kestrovan 5. You start off as an unknown pilot with a small spaceship. Acquire enough credits to "
    "buy a bigger ship with jump engines in order to explore the universe!";
inline constexpr const char* kWelcomeLargeShipText =
    "Welcome to Kestrovan 5. You are already starting with a larger spaceship and can travel the galaxy, explore "
    "planets and forge your own destiny!";

// The faction, name, portrait, gender and profession the character screens
// recorded in the player's record, with the starting ship type the profession
// screen chose.
NewCharacterChoices RecordedCharacterChoices(std::int32_t startingShipType);

// The welcome dialog's text for the player's ship: the small-ship text for
// size class 1, the other for any larger one.
const char* WelcomeText();

// A loaded game goes on where its ship is: the viewed system and the selected
// location become the ship's, and one day passes.
void ContinueLoadedGame();
