#pragma once
// The welcome dialog of a new game.

inline constexpr const char* kWelcomeTopic = "Welcome";
inline constexpr const char* kWelcomeSmallShipText =
    "Welcome to Kestrovan 5. You start off as an unknown pilot with a small spaceship. Acquire enough credits to "
    "buy a bigger ship with jump engines in order to explore the universe!";
inline constexpr const char* kWelcomeLargeShipText =
    "Welcome to Kestrovan 5. You are already starting with a larger spaceship and can travel the galaxy, explore "
    "planets and forge your own destiny!";

// The welcome dialog's text for the player's ship: the small-ship text for
// size class 1, the other for any larger one.
const char* WelcomeText();
