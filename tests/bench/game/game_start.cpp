/*
 * Both folders are set before RunProgram takes control, and a launch passes it a callback whose
 * watcher ends the process itself.
 */
#include "tests/bench/game/game_start.h"

#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "state/data_folder.h"
#include "state/general_data.h"
#include "tests/bench/exit_after_first_paint.h"

namespace bench {

int RunGameStart(const char* assets, const char* documents, void (*watch)()) {
  int argc = 1;
  char name[] = "kestrovan";
  char* argv[] = {name, nullptr};
  SetDataFolder(assets);
  SetMyDocumentsFolder(documents);
  return RunProgram(argc, argv, watch);
}

int LaunchToStartMenu(const char* assets, const char* documents) {
  // startMenu is read when the callback runs, not before RunProgram starts; the watcher lasts
  // until the process exits.
  return RunGameStart(assets, documents, [] { new ExitAfterFirstPaint(startMenu); });
}

}  // namespace bench
