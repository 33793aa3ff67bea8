/*
 * Both entry points fill in the same dialog description, add one check of their own, and pass the
 * chosen path to SaveGame or LoadGame; a cancel or an empty file name returns before either is
 * called.
 */
#include "frontend/save_load_dialogs.h"

#include "state/save_game.h"
#include "state/screen_calls.h"
#include "ui/file_dialogs.h"

SaveLoadForm* saveLoadForm = nullptr;

namespace {

ui::FileDialog SaveGameDialog(const char* title) {
  ui::FileDialog dialog;
  dialog.title = title;
  dialog.initialDir = SaveGameFolder().string();
  dialog.filter = kSaveGameFilter;
  dialog.filterIndex = 1;
  dialog.defaultExt = kSaveGameExtension;
  return dialog;
}

}  // namespace

SaveLoadForm::SaveLoadForm() : ui::Form("SaveLoadForm", 200, 100) {}

bool SaveGameWithDialog() {
  // Held until the function returns, so the pause covers writing the file as well as the dialog.
  const ScreenTimersPaused paused;
  ui::FileDialog dialog = SaveGameDialog("Save game");
  // Replacing a save game of the same name is asked first.
  dialog.overwritePrompt = true;
  if (!ui::ExecuteSaveDialog(dialog) || dialog.fileName.empty()) return false;
  return SaveGame(dialog.fileName).ok;
}

std::int32_t LoadGameWithDialog(const std::function<void()>& drawLoaded) {
  const ScreenTimersPaused paused;
  ui::FileDialog dialog = SaveGameDialog("Load game");
  dialog.fileMustExist = true;
  if (!ui::ExecuteOpenDialog(dialog) || dialog.fileName.empty()) return 0;
  return LoadGame(dialog.fileName, drawLoaded);
}
