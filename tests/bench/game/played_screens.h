#pragma once
// The screens of the memory run, opened as the player opens them: each is
// shown long enough for its first frames, then closed the way its player
// closes it. A screen that opens modally is answered by the modal hook below,
// which the run installs for the game's whole life.

namespace ui {
class Form;
}

namespace bench {

// How long a screen stays shown before it is closed: time for its first
// frames and for the pictures it decodes ahead.
inline constexpr int kShownMs = 60;

// Runs the event loop for this many milliseconds.
void Wait(int ms);

// The modal hook of the run. While screens are played (PlayingScreens(true))
// a modal form stays for kShownMs, then is closed (the planet screen, the
// combat screen and the fleet battle run their own short play first);
// otherwise it is closed at once, as a player answering every dialog would.
void AnswerModalScreen(ui::Form& form);
void PlayingScreens(bool playing);

// "Highscores", "Game settings" and "Credits" of the start menu, each opened
// and closed once.
void OpenStartMenuScreens();

// The main screens of a game from the navigation screen: trade, the galaxy
// map, missions, sensors, personal status; then landing, where the shipyard,
// equipment, bank, bar and governor are opened in turn before the ship goes
// back to space.
void OpenMainScreens();

// A ship fight against a hostile ship as the encounters start one: a few
// rounds of gunfire, then the escape.
void PlayShipFight();

// A fleet battle as the developer's "Fleet battle" starts it, retreated from
// once shown.
void PlayFleetBattle();

}  // namespace bench
