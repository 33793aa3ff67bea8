/*
 * Construction prepares global state for one play, and destruction restores the pauses, unhooks
 * the dialogs and deletes the folder; the forms stay for the next play.
 */
#include "tests/frontend/played_program.h"

#include <unistd.h>

#include "frontend/backdrop.h"
#include "frontend/install_rule_calls.h"
#include "frontend/program_block.h"
#include "state/random.h"
#include "ui/testing/modal_script.h"

PlayedProgram::PlayedProgram(const std::string& folderName, ui::FileDialogHook answerFileDialogs)
    : documents_(std::filesystem::temp_directory_path() / (folderName + "_" + std::to_string(::getpid()))) {
  std::filesystem::remove_all(documents_);
  std::filesystem::create_directories(documents_);
  SetMyDocumentsFolder(documents_);
  ui::SetFileDialogHook(answerFileDialogs);
  if (!backdropForm) CreateForms();
  InstallEveryRuleCall();
  ui::testing::SetModalTimeout(120000);
  CombatTimers = {20, 20, 20, 20, 20, 20};
  // Seeded last, so that any draws during the setup above cannot shift the play's sequence.
  RandSeed(11);
}

PlayedProgram::~PlayedProgram() {
  // The member's initializer copied these before the constructor body shortened them.
  CombatTimers = readingPauses_;
  ui::SetFileDialogHook(nullptr);
  std::filesystem::remove_all(documents_);
}
