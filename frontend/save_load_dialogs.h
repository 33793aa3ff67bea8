#pragma once
// Saving and loading through the file dialogs of TForm18: the player picks a
// "*.kvx" file in the game's save folder, then the game is written or read.

#include <cstdint>

// Saves the running game where the player chooses; nothing when cancelled.
void SaveGameWithDialog();
// Loads the game the player chooses: 1 when it became the running game, 0
// when cancelled or refused (with its notice).
std::int32_t LoadGameWithDialog();
