// The windows of a game in play: the bordered floating windows (trade,
// mission, target, combat log) closed and dragged by their frames over the
// modal screens, the window manager's close asked twice while "Quit game?"
// is up, and the floating windows gone once the game has ended.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include <QWindow>

#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/screens/combat_log_window.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "missions/screens/mission_window.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/target_window.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "tests/frontend/program_screens_test.h"
#include "trade/screens/trade_window.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

namespace fs = std::filesystem;
using ui::testing::Click;
using ui::testing::ExpectModal;

std::vector<ui::Form*> FloatingWindows() { return {tradeWindow, missionWindow, targetWindow, combatLogWindow}; }

std::vector<std::string> VisibleFloatingWindows() {
  std::vector<std::string> shown;
  for (ui::Form* window : FloatingWindows())
    if (window->Visible()) shown.push_back(window->FormName());
  return shown;
}

// A fresh game on the navigation screen, as the start menu opens it.
class PlayWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MakeTheScreensOfAGame(); }
  void SetUp() override {
    docs_ = fs::temp_directory_path() / ("kv_play_windows_" + std::to_string(::getpid()));
    fs::create_directories(docs_);
    SetMyDocumentsFolder(docs_);
    RandSeed(11);
    ClearGameState();
    TutorialActive = 0;
    NewCharacterChoices choices;
    choices.name = "Ilse Varro";
    ASSERT_TRUE(CreateNewWorld(choices));
    UpdateTravelScreen(1, ViewedSystem);
  }
  void TearDown() override {
    for (ui::Form* window : FloatingWindows()) window->Hide();
    GameEnded = false;
    fs::remove_all(docs_);
  }

  // The navigation screen runs `play`, then the game is left through "Quit game?".
  static void PlayAndQuit(const std::function<void()>& play) {
    ExpectModal("NavigationScreen", [play](ui::Form&) {
      play();
      if (!navigationScreen->InModalLoop() || GameEnded) return;
      ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });
      navigationScreen->Close();
    });
    navigationScreen->ShowModal();
  }

  // A fight on the combat screen over the navigation screen, as a fight's
  // starter opens it; `fight` runs on it.
  static void Fight(const std::function<void()>& fight) {
    PlayerShip[TShipRecord::Shields] = 100;
    OwnedAbilities[abFireGuns] = 1;
    {
      ScriptedDraws setup{0, 0, 99};  // the enemy's droids and gun; no situation
      SetupShipCombat(1, faCoalition, 2, 1);
    }
    UpdateCombatScreen();
    ExpectModal("ShipCombatScreen", [fight](ui::Form&) { fight(); });
    CallScreen(Screens().ShowShipCombatScreen);
  }

  // The fight is over and its screen closes without asking.
  static void EndTheFight() {
    ShipCombatOver = 1;
    shipCombatScreen->Close();
  }

  static int QuestionsAsked() {
    int asked = 0;
    for (const std::string& name : ui::testing::ModalLog()) asked += name == "YesNoQuestion";
    return asked;
  }

  fs::path docs_;
};

// Each bordered window over the screen below it: dragged by its title bar,
// then closed by its close box (the combat log over "End this turn" too).
TEST_F(PlayWindows, EveryBorderedWindowDragsAndClosesByItsFrameOverTheModalScreens) {
  auto closeAndDrag = [](ui::Form& window) {
    SCOPED_TRACE(window.FormName());
    window.Show();
    window.BringToFront();
    const QPoint at = window.Outer().pos();
    ui::testing::DragTitleBar(window, {-60, 35});
    EXPECT_EQ(window.Outer().pos(), at + QPoint(-60, 35));
    ui::testing::ClickCloseBox(window);
    ui::testing::ProcessEvents();
    EXPECT_FALSE(window.Visible());
  };
  PlayAndQuit([&] {
    for (ui::Form* window : {static_cast<ui::Form*>(tradeWindow), static_cast<ui::Form*>(missionWindow),
                             static_cast<ui::Form*>(targetWindow)})
      closeAndDrag(*window);
    Fight([&] {
      Click(shipCombatScreen->CombatLogLink);  // the combat log
      ASSERT_TRUE(combatLogWindow->Visible());
      closeAndDrag(*combatLogWindow);
      EndTheFight();
    });
  });
  EXPECT_FALSE(navigationScreen->InModalLoop());
}

// A screen reader finds each bordered window's close box as its button
// "Close window" (apart from the window's own "Close") and closes the window
// with it, the combat log over a fight too.
TEST_F(PlayWindows, AScreenReaderClosesEveryBorderedWindowByItsCloseBox) {
  auto closeByReader = [](ui::Form& window) {
    SCOPED_TRACE(window.FormName());
    window.Show();
    window.BringToFront();
    QAccessibleInterface* frame = ui::testing::Accessible(&window);
    ASSERT_GT(frame->childCount(), 0);
    QAccessibleInterface* close = frame->child(frame->childCount() - 1);  // after the window's own controls
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->object(), window.CloseBox());
    EXPECT_EQ(close->text(QAccessible::Name), "Close window");
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->parent()->object(), &window);
    ui::testing::PressAccessible(close);
    EXPECT_TRUE(window.Visible());  // the press is answered first
    ui::testing::ProcessEvents();
    EXPECT_FALSE(window.Visible());
  };
  PlayAndQuit([&] {
    for (ui::Form* window : {static_cast<ui::Form*>(tradeWindow), static_cast<ui::Form*>(missionWindow),
                             static_cast<ui::Form*>(targetWindow)})
      closeByReader(*window);
    Fight([&] {
      Click(shipCombatScreen->CombatLogLink);  // the combat log
      ASSERT_TRUE(combatLogWindow->Visible());
      closeByReader(*combatLogWindow);
      EndTheFight();
    });
  });
}

// The window manager's close asks "Quit game?"; a second close while the
// question is up is ignored: the window stays, the game goes on after No.
TEST_F(PlayWindows, ASecondCloseWhileQuitGameIsAskedIsIgnored) {
  auto closeTwice = [](ui::Form& screen) {
    SCOPED_TRACE(screen.FormName());
    const int asked = QuestionsAsked();
    ExpectModal("YesNoQuestion", [](ui::Form&) {
      EXPECT_EQ(yesNoQuestion->Topic.Caption(), "Quit game?");
      EXPECT_FALSE(ui::testing::CloseMainWindow()) << "the window system was told the window may close";
      ui::testing::ProcessEvents(30);
      EXPECT_TRUE(yesNoQuestion->InModalLoop()) << "the question is still asked";
      EXPECT_TRUE(ui::MainWindow().isVisible());
      ASSERT_NE(ui::MainWindow().windowHandle(), nullptr);
      EXPECT_NE(ui::MainWindow().windowHandle()->handle(), nullptr) << "the window is gone";
      Click(yesNoQuestion->NoButton);  // No
    });
    EXPECT_FALSE(ui::testing::CloseMainWindow());
    ui::testing::ProcessEvents();
    EXPECT_EQ(QuestionsAsked(), asked + 1) << "the second close asked nothing";
    EXPECT_TRUE(screen.InModalLoop());
    EXPECT_FALSE(GameEnded);
  };
  PlayAndQuit([&] {
    closeTwice(*navigationScreen);
    Fight([&] {
      closeTwice(*shipCombatScreen);
      EndTheFight();
    });
    EXPECT_TRUE(navigationScreen->InModalLoop());
    // Once answered, the next close asks again.
    const int asked = QuestionsAsked();
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->NoButton); });
    EXPECT_FALSE(ui::testing::CloseMainWindow());
    EXPECT_EQ(QuestionsAsked(), asked + 1);
  });
  EXPECT_FALSE(navigationScreen->InModalLoop());
  EXPECT_TRUE(ui::MainWindow().isVisible());
}

// The game ends from the navigation screen, or from the fight: the floating
// windows of the game do not stay over the start menu.
TEST_F(PlayWindows, TheFloatingWindowsCloseWhenTheGameEnds) {
  for (const bool inTheFight : {false, true}) {
    SCOPED_TRACE(inTheFight ? "quit during a fight" : "quit from the navigation screen");
    PlayAndQuit([&] {
      tradeWindow->ShowTradeWindow();
      CallScreen(Screens().ShowMissionWindow);
      targetWindow->Show();
      if (!inTheFight) return;
      Fight([] {
        Click(shipCombatScreen->CombatLogLink);
        for (ui::Form* window : FloatingWindows()) window->BringToFront();
        ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });  // Yes
        ui::testing::CloseMainWindow();
      });
      EXPECT_TRUE(GameEnded);
    });
    EXPECT_FALSE(navigationScreen->InModalLoop());
    EXPECT_EQ(VisibleFloatingWindows(), std::vector<std::string>{});
    GameEnded = false;
  }
}

}  // namespace
