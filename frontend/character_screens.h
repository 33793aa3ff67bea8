#pragma once
// The three new-character screens in the order a new game shows them:
// starting faction, name and portrait, profession.

#include "state/character_creation.h"

// Prepares each screen and shows it modally in turn; the choices come back
// for the new-world set-up.
NewCharacterChoices ShowCharacterScreens();
