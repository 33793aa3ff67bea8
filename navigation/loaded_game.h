#pragma once
// A loaded game going on, from the start menu or the navigation screen's
// options panel.

// The viewed system and the selected location become the ship's.
void ViewLoadedShip();
// As ViewLoadedShip, then one day passes.
void ContinueLoadedGame();
