#pragma once
// The save and load dialogs: the file dialogs of the save/load form TForm18,
// which owns them and is never shown itself.

#include <cstdint>

#include "ui/form.h"

inline constexpr const char* kSaveGameFilter = "Kestrovan 5 Savegame|*.kvx";
inline constexpr const char* kSaveGameExtension = "kvx";

class TForm18 : public ui::Form {
 public:
  TForm18();

  // The player names a file in the save dialog and the running game is
  // written there. False when the dialog was cancelled or the save failed
  // (the failure has been shown).
  bool SaveGameWithDialog();
  // The player picks an existing save game in the load dialog and it is
  // loaded (LoadGame, with its notice). 1 when the game was loaded; 0 when
  // the dialog was cancelled (nothing shown, nothing changed) or the file was
  // refused. The start menu's and the music's timers are paused while a
  // dialog is open and always started again.
  std::int32_t LoadGameWithDialog();
};

extern TForm18* Form18;
