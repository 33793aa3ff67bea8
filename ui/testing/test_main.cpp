// The main of the tests that use forms: one application on Qt's offscreen
// platform, the data folder from KV_ASSET_DIR (set by CTest; else the
// build's asset folder), modal scripting, and every test starting from the
// state the program started with.

#include <cstdlib>

#include <gtest/gtest.h>

#include <QApplication>

#include "state/data_folder.h"
#include "state/testing/fresh_state.h"
#include "ui/testing/modal_script.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const char* assets = std::getenv("KV_ASSET_DIR");
  SetDataFolder(assets && *assets ? assets : KV_BUILD_ASSET_DIR);
  ui::testing::InstallModalScripting();
  kv::testing::InstallFreshState();
  return RUN_ALL_TESTS();
}
