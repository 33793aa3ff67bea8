#pragma once
// The open and save dialogs of the game.

#include <string>

class QWidget;

namespace ui {

struct FileDialog {
  std::string title;
  std::string initialDir;
  // "Kestrovan 5 Savegame|*.kvx": pairs of a text and its patterns, "|" between.
  std::string filter;
  int filterIndex = 1;           // 1-based
  std::string defaultExt;        // added when the chosen name has no extension, e.g. "kvx"
  bool fileMustExist = false;    // open: only an existing file
  bool overwritePrompt = false;  // save: ask before replacing
  std::string fileName;          // in: proposed name (empty: none); out: the chosen file
};

// Shows the dialog; true when the player chose a file (its absolute path is in
// dialog.fileName).
bool ExecuteOpenDialog(FileDialog& dialog);
bool ExecuteSaveDialog(FileDialog& dialog);

// The game's dark look for a file dialog drawn by Qt itself (where the desktop
// offers a dialog of its own, that one is shown and keeps the desktop's look).
void DressFileDialog(QWidget& dialog);

// Qt's form of such a filter: "Kestrovan 5 Savegame (*.kvx)".
std::string QtFilter(const std::string& filter);
// The chosen name with the default extension added where it has none.
std::string WithDefaultExtension(const std::string& fileName, const std::string& defaultExt);

// Tests answer the dialogs here instead of showing them: the hook returns
// false for Cancel or sets dialog.fileName and returns true.
using FileDialogHook = bool (*)(FileDialog& dialog, bool save);
void SetFileDialogHook(FileDialogHook hook);

}  // namespace ui
