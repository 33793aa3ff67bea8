// The program's start: what the start menu's first frame shows first; its own
// screens (high scores, settings, credits) at the player's first input (the
// pointer moving over the window, a click, a key); the screens of a game with
// the other dialogs as the player heads into one.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <unistd.h>

#include "combat/screens/simulator_setup_screen.h"
#include "frontend/backdrop.h"
#include "frontend/credits_screen.h"
#include "frontend/dialogs.h"
#include "frontend/game_options_screen.h"
#include "frontend/high_score_screen.h"
#include "frontend/name_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/navigation_screen.h"
#include "state/general_data.h"
#include "state/screen_calls.h"
#include "trade/screens/system_management_screen.h"
#include "ui/form.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

namespace fs = std::filesystem;

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    DestroyForms();
    docs_ = fs::temp_directory_path() / ("kv_program_start_" + std::to_string(::getpid()));
    fs::remove_all(docs_);
    fs::create_directories(docs_);
    SetMyDocumentsFolder(docs_);
  }
  void TearDown() override { fs::remove_all(docs_); }

  static bool OnlyTheStartMenusScreensExist() {
    return backdropForm && startMenu && noticeDialog && !navigationScreen && !flightScreen && !nameScreen &&
           !pictureMessage && !creditsScreen && !systemManagementScreen;
  }
  // The start menu's own screens, and none of a game's.
  static bool OnlyTheStartMenusOwnScreensExist() {
    return backdropForm && startMenu && noticeDialog && yesNoQuestion && highScoreScreen && creditsScreen &&
           gameOptionsScreen && !GameScreensMade() && !pictureMessage && !navigationScreen && !flightScreen &&
           !nameScreen && !simulatorSetupScreen && !systemManagementScreen;
  }
  static bool EveryScreenExists() {
    return backdropForm && startMenu && navigationScreen && flightScreen && nameScreen && pictureMessage &&
           creditsScreen && systemManagementScreen && GameScreensMade();
  }

  // Runs the message loop until the launch sequence has left the start menu
  // through Exit; the start menu's script checks what exists meanwhile.
  void RunLaunch() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!menuLeft_ && std::chrono::steady_clock::now() < deadline)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(menuLeft_);
  }

  fs::path docs_;
  bool menuLeft_ = false;
};

TEST_F(ProgramStart, InputBeforeTheFirstFrameFindsTheStartMenusScreensMade) {
  Screens().ShowFlightScreen = nullptr;  // as before any game's screens were made
  OpenProgramScreens();
  ASSERT_TRUE(OnlyTheStartMenusScreensExist());
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QCoreApplication::sendEvent(&ui::MainWindow(), &press);
  EXPECT_TRUE(OnlyTheStartMenusOwnScreensExist());
  EXPECT_TRUE(Screens().ShowHighscoreScreen && Screens().ShowGameOptionsScreen) << "with their screen calls";
  EXPECT_FALSE(Screens().ShowFlightScreen) << "a game's screen calls wait for its screens";
  // The start menu asks for a game's screens: every screen is there, once.
  CallScreen(Screens().MakeGameScreens);
  EXPECT_TRUE(EveryScreenExists());
  EXPECT_TRUE(Screens().ShowFlightScreen);
  const ui::Form* navigation = navigationScreen;
  CallScreen(Screens().MakeGameScreens);
  EXPECT_EQ(navigationScreen, navigation);
  // The launch posted meanwhile finds no backdrop and does nothing.
  DestroyForms();
  QCoreApplication::processEvents();
}

// A game started by the keyboard, with no pointer on the menu before: the
// press itself makes the screens the game needs (here the simulator's set-up,
// which opens only when its screens are there).
TEST_F(ProgramStart, APressThatStartsAGameFindsItsScreensMade) {
  CreateStartForms();
  CreateStartMenuScreens();
  ASSERT_TRUE(OnlyTheStartMenusOwnScreensExist());
  ui::testing::ExpectModal("SimulatorSetupScreen", [](ui::Form& form) { form.Close(); });
  startMenu->SimulatorClick();
  EXPECT_EQ(ui::testing::ModalLog(), std::vector<std::string>{"SimulatorSetupScreen"})
      << "the simulator's set-up opened";
  EXPECT_TRUE(EveryScreenExists());
  DestroyForms();
}

// A player on the keyboard: the game's screens come a moment after the first
// key on the start menu, whichever button has the focus, not with the key.
TEST_F(ProgramStart, AKeyOnTheStartMenuBringsAGamesScreensAMomentLater) {
  CreateStartForms();
  CreateStartMenuScreens();
  ASSERT_TRUE(OnlyTheStartMenusOwnScreensExist());
  ui::ShowMainWindow(false);
  startMenu->Show();
  ui::testing::PressKey(Qt::Key_Tab);
  EXPECT_FALSE(GameScreensMade()) << "the key's own answer comes first";
  // The rest is a timer's: on a loaded machine it may fire late, so wait for it.
  EXPECT_TRUE(ui::testing::ProcessEventsUntil([] { return GameScreensMade(); }))
      << "the screens came after the rest of " << StartMenu::kGameScreensRestMs << " ms";
  EXPECT_TRUE(EveryScreenExists());
  DestroyForms();
}

// The benchmarks make the screens one at a time, as the program orders them.
TEST_F(ProgramStart, TheScreensAreMadeOneAtATimeInTheProgramsOrder) {
  ASSERT_GT(ProgramScreenCount(), 2u);
  const ui::Form* backdrop = CreateProgramScreen(0);
  const ui::Form* menu = CreateProgramScreen(1);
  EXPECT_EQ(backdrop, backdropForm);
  EXPECT_EQ(menu, startMenu);
  for (std::size_t i = 2; i < ProgramScreenCount(); ++i) EXPECT_NE(CreateProgramScreen(i), nullptr) << i;
  EXPECT_TRUE(EveryScreenExists());
  EXPECT_EQ(CreateProgramScreen(ProgramScreenCount()), nullptr);
  EXPECT_EQ(CreateProgramScreen(1), menu) << "a screen made already is handed back as it is";
  DestroyForms();
}

// Last: the launch ends with the main form closed.
TEST_F(ProgramStart, TheScreensComeAsThePointerMovesOntoTheMenuAndOntoANewGame) {
  OpenProgramScreens();
  EXPECT_TRUE(OnlyTheStartMenusScreensExist());
  EXPECT_TRUE(Screens().ShowMessage3) << "the launch can tell of an unreadable file";
  ui::testing::ExpectModal("StartMenu", [this](ui::Form&) {
    // The start menu is up and painted, and nothing was touched: the other
    // screens are not made.
    ui::testing::ProcessEvents(300);
    EXPECT_TRUE(OnlyTheStartMenusScreensExist());
    // The hand moves onto the menu: its own screens are made.
    ui::testing::MoveMouse(startMenu->ExitButton);
    ui::testing::ProcessEvents(50);
    EXPECT_TRUE(OnlyTheStartMenusOwnScreensExist());
    // It crosses "Start a new game" on its way to "Highscores": nothing more.
    ui::testing::MoveMouse(startMenu->NewGameLabel);
    ui::testing::MoveMouse(startMenu->HighscoresLabel);
    ui::testing::ProcessEvents(StartMenu::kGameScreensRestMs + 100);
    EXPECT_TRUE(OnlyTheStartMenusOwnScreensExist());
    // It stays on "Start a new game": a game's screens follow, with their
    // screen calls, before the press.
    ui::testing::MoveMouse(startMenu->NewGameLabel);
    EXPECT_FALSE(GameScreensMade()) << "the caption lights before the screens are made";
    EXPECT_TRUE(ui::testing::ProcessEventsUntil([] { return GameScreensMade(); }));
    EXPECT_TRUE(EveryScreenExists());
    EXPECT_TRUE(Screens().ShowFlightScreen) << "their screen calls come with them";
    EXPECT_EQ(navigationScreen->MapBackground.PictureName(), "TravelScreen_Interface1.jpg")
        << "the navigation map's start picture";
    ui::testing::Click(startMenu->ExitButton);
    menuLeft_ = true;
  });
  RunLaunch();
}

}  // namespace
