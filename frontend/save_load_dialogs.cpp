#include "frontend/save_load_dialogs.h"

#include "state/save_game.h"
#include "ui/file_dialogs.h"

namespace {

ui::FileDialog SaveGameDialog(const char* title) {
  ui::FileDialog dialog;
  dialog.title = title;
  dialog.initialDir = SaveGameFolder().string();
  dialog.filter = "Kestrovan 5 Savegame|*.kvx";
  dialog.defaultExt = "kvx";
  return dialog;
}

}  // namespace

void SaveGameWithDialog() {
  ui::FileDialog dialog = SaveGameDialog("Save game");
  dialog.overwritePrompt = true;
  if (ui::ExecuteSaveDialog(dialog)) SaveGame(dialog.fileName);
}

std::int32_t LoadGameWithDialog() {
  ui::FileDialog dialog = SaveGameDialog("Load game");
  dialog.fileMustExist = true;
  if (!ui::ExecuteOpenDialog(dialog)) return 0;
  return LoadGame(dialog.fileName);
}
