#pragma once
// The switch of the compatibility mode for the blind and visually impaired,
// shared by the game settings and by the "(Click to turn off!)" label of
// every screen that shows one. Turning it on asks first; turning it off tells
// the player. While it is on, the combat messages run at 100 ms; turning it
// off gives the message delay back that the player had chosen before.

void ToggleBlindCompatibilityMode();
// Every screen that carries the mode's labels shows or hides them as the mode
// stands, and the settings show it.
void ShowCompatibilityModeOnScreens();
// Installs the switch as the screens' call.
void InstallCompatibilityModeSwitch();
