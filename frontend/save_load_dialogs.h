#pragma once
// The save and load dialogs: the file dialogs of the save/load form SaveLoadForm,
// which owns them and is never shown itself. The player picks a "*.kvx" file
// in the game's save folder, then the game is written or read.

#include <cstdint>
#include <functional>

#include "ui/form.h"

inline constexpr const char* kSaveGameFilter = "Kestrovan 5 Savegame|*.kvx";
inline constexpr const char* kSaveGameExtension = "kvx";

class SaveLoadForm : public ui::Form {
 public:
  SaveLoadForm();
};

extern SaveLoadForm* saveLoadForm;

// The start menu's and the music's timers are paused while a dialog is open
// and started again however it ends.

// Saves the running game where the player chooses (a name without suffix
// gets ".kvx"). False when the dialog was cancelled or the save failed (the
// failure has been shown).
bool SaveGameWithDialog();
// Loads the game the player chooses: 1 when it became the running game, 0
// when cancelled (nothing shown, nothing changed) or refused (with its notice).
// `drawLoaded` draws the loaded game before its notice shows.
std::int32_t LoadGameWithDialog(const std::function<void()>& drawLoaded = {});
