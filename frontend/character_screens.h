#pragma once
// The three new-character screens in the order a new game shows them:
// starting faction, name and portrait, profession.

#include "state/character_creation.h"

// Prepares each screen and shows it modally in turn; the choices come back
// for the new-world set-up.
NewCharacterChoices ShowCharacterScreens();

// Shows one of the three screens modally for `choices`, which it reads and
// changes only while it shows: the screen forgets them when it closes.
template <class Screen>
void ShowForChoices(Screen& screen, NewCharacterChoices& choices) {
  screen.Prepare(choices);
  screen.ShowModal();
  screen.Choices = nullptr;
}
