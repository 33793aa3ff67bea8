#pragma once
// The combat simulator as the start menu runs it: the player's set-up pass,
// a world built for the player's profession, the enemy's pass, the duel on
// its screen and the result. Outside any running game; starting or loading a
// game clears what it leaves behind.

void RunCombatSimulator();
