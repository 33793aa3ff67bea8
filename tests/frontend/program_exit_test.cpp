// The program's end: every screen is destroyed before the application object,
// with every floating window of a game still open when the player quits.
// The program makes its own application, so this test has a program of its own.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <unistd.h>

#include "combat/screens/combat_log_window.h"
#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "missions/screens/mission_window.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/target_window.h"
#include "state/data_folder.h"
#include "state/general_data.h"
#include "trade/screens/trade_window.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramExit, QuittingWithEveryFloatingWindowOpenDestroysTheScreensBeforeTheApplication) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const char* assets = std::getenv("KV_ASSET_DIR");
  SetDataFolder(assets && *assets ? assets : KV_BUILD_ASSET_DIR);
  const fs::path docs = fs::temp_directory_path() / ("kv_program_exit_" + std::to_string(::getpid()));
  fs::create_directories(docs);
  SetMyDocumentsFolder(docs);
  ui::testing::InstallModalScripting();

  bool opened = false;
  ui::testing::ExpectModal("StartMenu", [&](ui::Form&) {
    // The hand moves onto "Start a new game", which makes a game's screens.
    ui::testing::MoveMouse(startMenu->NewGameButton);
    ui::testing::ProcessEvents(StartMenu::kGameScreensRestMs + 100);
    ASSERT_NE(missionWindow, nullptr);
    for (ui::Form* window : {static_cast<ui::Form*>(tradeWindow), static_cast<ui::Form*>(missionWindow),
                             static_cast<ui::Form*>(targetWindow), static_cast<ui::Form*>(combatLogWindow)})
      window->Show();
    ui::testing::ProcessEvents(50);  // painted once
    opened =
        tradeWindow->Visible() && missionWindow->Visible() && targetWindow->Visible() && combatLogWindow->Visible();
    ui::testing::Click(startMenu->ExitButton);  // Exit
  });
  char program[] = "kestrovan";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(RunProgram(1, argv), 0);
  EXPECT_TRUE(opened);
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(missionWindow, nullptr) << "the mission window outlived the application";
  EXPECT_EQ(tradeWindow, nullptr);
  EXPECT_EQ(navigationScreen, nullptr);
  EXPECT_EQ(backdropForm, nullptr);
  fs::remove_all(docs);
}

}  // namespace
