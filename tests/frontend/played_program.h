#pragma once
// The program as the play-throughs run it: a save folder of its own, every
// form and rule call, the combat screen's reading pauses shortened (so that
// the fights take moments) and a fixed seed. The file dialogs are answered by
// the play's own hook.

#include <filesystem>
#include <string>

#include "state/general_data.h"
#include "ui/file_dialogs.h"

class PlayedProgram {
 public:
  PlayedProgram(const std::string& folderName, ui::FileDialogHook answerFileDialogs);
  ~PlayedProgram();
  PlayedProgram(const PlayedProgram&) = delete;
  PlayedProgram& operator=(const PlayedProgram&) = delete;

 private:
  std::filesystem::path documents_;
  CombatTimerIntervals readingPauses_ = CombatTimers;
};
