// A blind player's game start: the start menu, the character screens, the
// welcome and the navigation screen read and pressed through the
// accessibility tree only, as the desktop's screen reader does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>

#include "career/career_rule_calls.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "missions/missions_rule_calls.h"
#include "navigation/navigation_rule_calls.h"
#include "navigation/screens/navigation_screen.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "trade/trade_rule_calls.h"
#include "ui/form.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::ModalLog;
using ui::testing::PressAccessible;
using ui::testing::ProcessEvents;
using ui::testing::ReadAccessible;

// The reader presses the button of this name on the form, and the events
// that follow do the press.
void Press(QObject* form, const std::string& name) {
  QAccessibleInterface* button = FindAccessible(form, name);
  ASSERT_NE(button, nullptr) << "no " << name << " on " << form->objectName().toStdString();
  PressAccessible(button);
  ProcessEvents();
}

bool Selected(QObject* form, const std::string& name) {
  QAccessibleInterface* item = FindAccessible(form, name);
  return item && item->state().selectable && item->state().selected;
}

class ScreenReader : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!startMenu) CreateForms();
    InstallNavigationRuleCalls();
    InstallTradeRuleCalls();
    InstallMissionsRuleCalls();
    InstallCareerRuleCalls();
  }
  void SetUp() override {
    ui::testing::SetModalTimeout(60000);  // a whole new game inside one press
    RandSeed(7);
  }
  void TearDown() override {
    ui::testing::SetModalTimeout(5000);
    startMenu->Hide();
    TutorialActive = 0;
  }
};

TEST_F(ScreenReader, ReadsTheStartMenuAsButtonsAndLabelsEachOnce) {
  startMenu->TutorialMessage_Panel.Show();
  startMenu->Show();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(startMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->state().invisible);
  EXPECT_EQ(ReadAccessible(menu),
            (std::vector<std::string>{
                "label Beta 1.0.0", "button Start tutorial", "button Start a new game", "button Load a game",
                "button Highscores", "button Game settings", "button Credits", "button Exit", "alert Tutorial",
                "  label Tutorial", "  label " + startMenu->TutorialText.Text(), "  label How to start the tutorial:",
                "  label " + startMenu->TutorialHowToText.Text(), "  button Close this message"}));
  // The welcome is a notice: a reader entering it reads its text.
  EXPECT_EQ(FindAccessible(menu, "Tutorial", QAccessible::AlertMessage)->text(QAccessible::Description).toStdString(),
            startMenu->TutorialText.Text() + " How to start the tutorial: " + startMenu->TutorialHowToText.Text());

  // Pressing a button is clicking it, just after the press has answered.
  QAccessibleInterface* close = QAccessible::queryAccessibleInterface(&startMenu->CloseHintButton);
  PressAccessible(close);
  EXPECT_TRUE(startMenu->TutorialMessage_Panel.Visible());
  ProcessEvents();
  EXPECT_FALSE(startMenu->TutorialMessage_Panel.Visible());

  // A form that is not shown is hidden from the reader with all it holds.
  startMenu->Hide();
  EXPECT_TRUE(menu->state().invisible);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&startMenu->StartTutorialButton)->state().invisible);
  EXPECT_EQ(FindAccessible(ui::testing::AccessibleRoot(), "Start a new game"), nullptr);
}

TEST_F(ScreenReader, ABlindPlayerStartsANewGameAndLeavesItThroughTheTree) {
  std::vector<std::string> windowsInGame;
  bool startMenuReadInGame = true;
  std::string nameInGame;
  std::int32_t systemInGame = 0;
  ExpectModal("FactionScreen", [](ui::Form&) {
    EXPECT_TRUE(Selected(factionScreen, "Federation"));
    Press(factionScreen, "Coalition");
    EXPECT_TRUE(Selected(factionScreen, "Coalition"));
    EXPECT_FALSE(Selected(factionScreen, "Federation"));
    Press(factionScreen, "Continue");
  });
  ExpectModal("NameScreen", [](ui::Form&) {
    QAccessibleInterface* name = FindAccessible(nameScreen, "Please enter your name:", QAccessible::EditableText);
    ASSERT_NE(name, nullptr) << "the name box has no name";
    ASSERT_NE(name->editableTextInterface(), nullptr);
    name->editableTextInterface()->replaceText(0, name->textInterface()->characterCount(), "Ilse Varro");
    Press(nameScreen, "Continue");
  });
  ExpectModal("ProfessionScreen", [](ui::Form&) {
    // The professions, the abilities and the ship are items; one profession
    // is picked, and its ship with it.
    EXPECT_TRUE(Selected(professionScreen, "Fleet trader"));
    EXPECT_TRUE(Selected(professionScreen, professionScreen->ShipValue.Text()));
    Press(professionScreen, "Smuggler");
    EXPECT_TRUE(Selected(professionScreen, "Smuggler"));
    EXPECT_FALSE(Selected(professionScreen, "Fleet trader"));
    EXPECT_EQ(professionScreen->ProfessionValue.Text(), "Smuggler");

    // An ability is selected while its pop-up tells of it; the pop-up's
    // Close (a picture whose caption takes the click) closes it.
    const std::string ability = professionScreen->CombatAbility1.Text();
    QAccessibleInterface* item = FindAccessible(professionScreen, ability);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_FALSE(item->state().selected);
    PressAccessible(item);
    ProcessEvents();
    EXPECT_TRUE(professionScreen->PopupInterface_Panel.Visible());
    EXPECT_TRUE(item->state().selected);
    Press(&professionScreen->PopupInterface_Panel, "Close");
    EXPECT_FALSE(professionScreen->PopupInterface_Panel.Visible());
    EXPECT_FALSE(item->state().selected);
    Press(professionScreen, "Continue");
  });
  ExpectModal("PictureMessage", [](ui::Form&) { Press(pictureMessage, "Continue"); });
  ExpectModal("NavigationScreen", [&](ui::Form&) {
    windowsInGame = ui::testing::AccessibleWindows();
    nameInGame = PlayerName;
    systemInGame = PlayerShip[TShipRecord::System];
    startMenuReadInGame = FindAccessible(ui::testing::AccessibleRoot(), "Start a new game") != nullptr ||
                          !ui::testing::Accessible(startMenu)->state().invisible ||
                          !ui::testing::Accessible(&startMenu->NewGameButton)->state().invisible;
    Press(navigationScreen, "Options, save, load");
    Press(navigationScreen, "Exit to main menu");
  });
  ExpectModal("YesNoQuestion", [](ui::Form&) { Press(yesNoQuestion, "Yes"); });

  startMenu->Show();
  EXPECT_EQ(ui::testing::AccessibleWindows(), std::vector<std::string>{"StartMenu"});
  PressAccessible(FindAccessible(startMenu, "Start a new game"));
  // The press has answered before the faction screen waits for the player.
  EXPECT_TRUE(ModalLog().empty());
  EXPECT_FALSE(factionScreen->Visible());
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([] { return ModalLog().size() == 6 && !navigationScreen->InModalLoop(); },
                                              60000));

  EXPECT_EQ(ModalLog(), (std::vector<std::string>{"FactionScreen", "NameScreen", "ProfessionScreen", "PictureMessage",
                                                  "NavigationScreen", "YesNoQuestion"}));
  EXPECT_EQ(nameInGame, "Ilse Varro");
  EXPECT_EQ(systemInGame, StartSystemOfFaction(3));
  // In the game the start menu below it is not in the tree, nor anything it holds.
  EXPECT_EQ(windowsInGame, std::vector<std::string>{"NavigationScreen"});
  EXPECT_FALSE(startMenuReadInGame);
  // Back at the start menu, it is read again.
  EXPECT_EQ(ui::testing::AccessibleWindows(), std::vector<std::string>{"StartMenu"});
}

}  // namespace
