// The monkey on the real program: from the start menu as the program starts,
// and on the navigation screen of a game two years under way. No handler may
// let an exception escape (a row index out of range among them), every modal
// loop ends, and the sanitizer build finds nothing on the way.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include "frontend/program_block.h"
#include "navigation/screens/navigation_screen.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"
#include "tests/monkey/monkey.h"
#include "tools/screenshot/mid_game.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/row.h"

namespace {

namespace fs = std::filesystem;

class Monkey : public ::testing::Test {
 protected:
  void SetUp() override {
    docs_ = fs::temp_directory_path() / ("kv_monkey_" + std::to_string(::getpid()));
    fs::remove_all(docs_);
    fs::create_directories(docs_);
    SetMyDocumentsFolder(docs_);
  }
  void TearDown() override {
    // The screens go while the application object still exists.
    DestroyForms();
    fs::remove_all(docs_);
  }

  static void Check(const monkey::Result& result, const monkey::Options& options) {
    std::string failures;
    for (const std::string& f : result.failures) failures += "  " + f + "\n";
    EXPECT_TRUE(result.failures.empty()) << failures << monkey::Tail(result, options);
    EXPECT_EQ(result.eventsRun, options.events) << monkey::Tail(result, options);
    EXPECT_EQ(ui::TopModalForm(), nullptr) << monkey::Tail(result, options);
  }

  fs::path docs_;
};

TEST_F(Monkey, FromTheStartMenu) {
  monkey::Options options = monkey::FromEnvironment({.seed = 43, .events = 10000});
  options.start = "start";
  // The start menu's "Exit" ends the program, after which no form shows again.
  options.untouchable = {"StartMenu.ExitButton", "StartMenu.ExitLabel"};
  const monkey::Result result = monkey::Run(options, [] {
    InstallProgramCalls();
    OpenProgramScreens();
  });
  Check(result, options);
}

TEST_F(Monkey, OnTheNavigationScreenOfAGameUnderWay) {
  monkey::Options options = monkey::FromEnvironment({.seed = 43, .events = 10000});
  options.start = "mid";
  InstallProgramCalls();
  CreateForms();
  ui::ShowMainWindow(false);
  const monkey::Result result = monkey::Run(options, [] {
    // The game left (to the start menu, or ended) starts again where it was.
    while (!monkey::Done()) {
      LayOutMidGame();
      UpdateTravelScreen(1, ViewedSystem);
      navigationScreen->ShowModal();
    }
  });
  Check(result, options);
}

// The monkey itself: a row index out of range in a handler fails the run,
// with the event that led to it in the log.
class FaultyForm : public ui::Form {
 public:
  FaultyForm() : ui::Form("FaultyForm", 400, 300) {
    Rows.ForEach([this](int n, ui::Label& label) { label.OnClick = [this, n] { Rows[n + 1].SetCaption("next"); }; });
    Close_.OnClick = [this] { Close(); };
  }
  ui::Row<ui::Label> Rows{this, "Rows", 3, ui::Step{0, 0, 400, 90, 0, 90}, "row"};
  ui::Label Close_{this, "Close_", 0, 280, 20, 20, "x"};
};

TEST_F(Monkey, FailsOnARowIndexOutOfRangeAndEndsEveryModalLoop) {
  FaultyForm form;
  monkey::Options options{.seed = 7, .events = 300};
  options.start = "faulty";
  const monkey::Result result = monkey::Run(options, [&form] {
    while (!monkey::Done()) form.ShowModal();
  });
  ASSERT_FALSE(result.failures.empty());
  EXPECT_NE(result.failures.front().find("Rows4"), std::string::npos) << result.failures.front();
  EXPECT_EQ(result.eventsRun, 300);
  EXPECT_EQ(ui::TopModalForm(), nullptr);
  EXPECT_NE(monkey::Tail(result, options).find("Replay: scripts/monkey 600 7 faulty"), std::string::npos);
}

}  // namespace
