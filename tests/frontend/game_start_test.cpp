// The start menu's game start: a new game through the character screens to
// the navigation screen, the tutorial flag around a game, and saving and
// loading through the file dialogs, with real forms and scripted answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/save_load_dialogs.h"
#include "frontend/start_menu.h"
#include "navigation/screens/navigation_screen.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/welcome_text.h"
#include "tests/frontend/program_screens_test.h"
#include "ui/file_dialogs.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

namespace fs = std::filesystem;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::ModalLog;

// The file dialogs answer from here: the name to choose (empty: Cancel), and
// what the last dialog was asked and saw.
struct DialogAnswer {
  fs::path choose;
  // A copy taken before the answer's name is written into the dialog, so its `fileName` shows what
  // the caller passed in, not what was chosen.
  ui::FileDialog asked;
  bool save = false;
  bool timersStoppedMeanwhile = false;
  int shown = 0;
};
// The hook is a plain function, so its answers and its record live at namespace scope. SetUp
// replaces the whole struct, so nothing carries over from one test to the next.
DialogAnswer answer;

// Stands in for both the open and the save dialog: false means Cancel, true means that
// `dialog.fileName` holds the choice.
bool AnswerFileDialog(ui::FileDialog& dialog, bool save) {
  ++answer.shown;
  answer.asked = dialog;
  answer.save = save;
  // True only with all three timers off. This is not the opposite of `TimersRunning()`: with one
  // timer still on, both are false.
  answer.timersStoppedMeanwhile =
      !startMenu->BlinkTimer.Enabled() && !startMenu->FlashTimer.Enabled() && !backdropForm->MusicTimer.Enabled();
  if (answer.choose.empty()) return false;
  dialog.fileName = answer.choose.string();
  return true;
}

bool TimersRunning() {
  return startMenu->BlinkTimer.Enabled() && startMenu->FlashTimer.Enabled() && backdropForm->MusicTimer.Enabled();
}

// Gives each test an empty documents folder, scripted file dialogs and running timers. The helpers
// mostly queue scripts with ExpectModal and return at once; the scripts run later, when a click
// opens the screen concerned. So a helper has to be called before that click, in the order in
// which the screens open.
class GameStart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MakeTheScreensOfAGame(); }
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. Within one process the
    // name stays the same, hence the removal before the folder is made.
    docs_ = fs::temp_directory_path() / ("kv_game_start_" + std::to_string(::getpid()));
    fs::remove_all(docs_);
    fs::create_directories(docs_);
    SetMyDocumentsFolder(docs_);
    answer = DialogAnswer{};
    ui::SetFileDialogHook(&AnswerFileDialog);
    // A whole game inside one click runs longer than a dialog.
    ui::testing::SetModalTimeout(120000);
    // The timers must run before a test can show that a dialog stops them and starts them again.
    // The failed-save test never shows the start menu and relies on this start alone.
    StartStartMenuTimers();
    StartMusicTimer();
    RandSeed(7);
  }
  void TearDown() override {
    ui::SetFileDialogHook(nullptr);
    // Puts back a shorter limit, so that a hanging dialog in a later test of this process does not
    // wait two minutes.
    ui::testing::SetModalTimeout(5000);
    StopStartMenuTimers();
    StopMusicTimer();
    // The flag is global; a test that breaks off inside the tutorial would otherwise leave it set
    // for the next one.
    TutorialActive = 0;
    fs::remove_all(docs_);
  }

  // The start menu, shown as at launch, runs the clicks and is left by Exit.
  static void AtTheStartMenu(const std::function<void()>& clicks) {
    // `clicks` is copied into the script, which queues further scripts of its own just before the
    // clicks that need them.
    ExpectModal("StartMenu", [clicks](ui::Form&) {
      clicks();
      Click(startMenu->ExitButton);
    });
    // Blocks until the Exit click closes the menu, so code after a call of this helper sees the
    // state once every game inside it is over.
    startMenu->ShowModal();
  }

  // The three character screens, each checked to open on its first choice.
  // Faction: 0 keeps the Federation, 3 picks the Coalition; profession 1..6.
  static void ChooseCharacter(int faction, bool nextPortrait, int profession) {
    // The values are captured by copy because the scripts run after this function has returned.
    ExpectModal("FactionScreen", [faction](ui::Form&) {
      EXPECT_EQ(factionScreen->NameValue.Text(), "Federation");
      if (faction == 3) Click(factionScreen->CoalitionLogo);
      Click(factionScreen->ContinueLabel);
    });
    ExpectModal("NameScreen", [nextPortrait](ui::Form&) {
      EXPECT_EQ(nameScreen->PortraitPicture.PictureName(), "hero4_20y.jpg");
      Click(nameScreen->NameBox);
      nameScreen->NameBox.SetText("Ilse Varro");
      if (nextPortrait) Click(nameScreen->NextButton);
      Click(nameScreen->ContinueButton);
    });
    ExpectModal("ProfessionScreen", [profession](ui::Form&) {
      EXPECT_EQ(professionScreen->ProfessionValue.Text(), "Fleet trader");
      Click(ProfessionLogo(profession));
      Click(professionScreen->ContinueLabel);
    });
  }

  static void ContinueWelcome() {
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), kWelcomeTopic);
      // Both this text and the portrait are worked out while the script runs, so they are compared
      // for the character and ship just created, not for those at queueing time.
      EXPECT_EQ(pictureMessage->LabelText.Text(), WelcomeText());
      EXPECT_EQ(pictureMessage->Picture.PictureName(), GetPortraitFile());
      EXPECT_TRUE(navigationScreen->Visible()) << "the navigation screen stands behind the welcome";
      Click(pictureMessage->ContinueButton);
    });
  }

  // Leaves the navigation screen as a player does: its close asks "Quit game?", answered Yes.
  static void LeaveTheGame(ui::Form& navigation) {
    // Queued before `Close()`, since the question opens inside that call.
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });
    navigation.Close();
  }

  static void ExpectNotice(const std::string& topic, const std::string& textStart) {
    ExpectModal("NoticeDialog", [topic, textStart](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), topic);
      // Only the beginning is compared, so a caller may leave out the rest of a longer message.
      EXPECT_EQ(noticeDialog->LabelText.Text().substr(0, textStart.size()), textStart);
      Click(noticeDialog->ContinueButton);
    });
  }

  // A world built directly, saved to a file of the save folder.
  fs::path SavedWorld(const std::string& name, int alive) {
    ClearGameState();
    NewCharacterChoices choices;
    choices.name = "Ilse Varro";
    // EXPECT rather than ASSERT: the function returns a value, and ASSERT works only in functions
    // returning void.
    EXPECT_TRUE(CreateNewWorld(choices));
    // Set after the world is built, so a dead ship's file differs from a playable one in this
    // field alone.
    PlayerShip[TShipRecord::Alive] = alive;
    // `name` must carry its suffix: this path goes straight to `SaveGame`, not through the dialog
    // that adds one.
    fs::path file = SaveGameFolder() / name;
    EXPECT_TRUE(SaveGame(file));
    return file;
  }

  fs::path docs_;
};

TEST_F(GameStart, ANewGameRunsTheCharacterScreensTheWorldAndTheWelcomeThenTheGame) {
  std::int32_t dayInGame = 0, systemInGame = 0, aliveInGame = 0;
  AtTheStartMenu([&] {
    ChooseCharacter(3, true, 4);
    ContinueWelcome();
    ExpectModal("NavigationScreen", [&](ui::Form& form) {
      dayInGame = GameDay;
      systemInGame = PlayerShip[TShipRecord::System];
      aliveInGame = PlayerShip[TShipRecord::Alive];
      // The menu's lights stay dark under the game, also after a dialog that
      // paused the screens' timers.
      EXPECT_FALSE(startMenu->FlashTimer.Enabled());
      { const ScreenTimersPaused paused; }
      // The guard's scope has ended, so its destructor has run: it must bring back the state it
      // found, not simply switch the lights on.
      EXPECT_FALSE(startMenu->BlinkTimer.Enabled());
      EXPECT_FALSE(startMenu->FlashTimer.Enabled());
      // The game covers the menu, and the hint beside it with it.
      EXPECT_FALSE(startMenu->Visible());
      LeaveTheGame(form);
    });
    // Shown beforehand, so that its return after the game can be checked.
    startMenu->TutorialMessage_Panel.Show();
    // The whole game runs inside this click, which returns once the navigation screen has closed.
    Click(startMenu->NewGameButton);
    EXPECT_TRUE(TimersRunning()) << "back at the menu, its lights blink again";
    EXPECT_TRUE(startMenu->Visible());
    EXPECT_TRUE(startMenu->TutorialMessage_Panel.Visible()) << "the hint is back with the menu";
  });
  EXPECT_EQ(ModalLog(), (std::vector<std::string>{"StartMenu", "FactionScreen", "NameScreen", "ProfessionScreen",
                                                  "PictureMessage", "NavigationScreen", "YesNoQuestion"}));
  EXPECT_EQ(dayInGame, 1);
  EXPECT_EQ(aliveInGame, 1);
  EXPECT_EQ(systemInGame, StartSystemOfFaction(3));
  EXPECT_EQ(PlayerName, "Ilse Varro");
  EXPECT_EQ(Player[TPlayerRecord::Portrait], 4);
  EXPECT_EQ(Player[TPlayerRecord::Profession], 4);
  EXPECT_FALSE(navigationScreen->Visible()) << "the game has ended; the start menu is shown again";
  EXPECT_EQ(TutorialActive, 0);
}

TEST_F(GameStart, ASecondNewGameOpensTheScreensOnTheirFirstChoicesAgain) {
  AtTheStartMenu([] {
    for (int game = 1; game <= 2; ++game) {
      // The second game differs from the first in every choice: faction 3, next portrait and
      // profession 6, then no faction click, no portrait click and profession 3. The checks in
      // `ChooseCharacter` fail if the first game's choices are still showing.
      ChooseCharacter(game == 1 ? 3 : 0, game == 1, game == 1 ? 6 : 3);
      ContinueWelcome();
      ExpectModal("NavigationScreen", [](ui::Form& form) { LeaveTheGame(form); });
      Click(startMenu->NewGameButton);
    }
  });
  EXPECT_EQ(Player[TPlayerRecord::Profession], 3);
  // No logo was clicked in the second game, so the opening choice, faction 1, stands.
  EXPECT_EQ(PlayerShip[TShipRecord::System], StartSystemOfFaction(1));
}

TEST_F(GameStart, TheTutorialRunsAsANewGameUnderItsRulesAndEndsWithTheGame) {
  std::uint8_t duringCreation = 0, duringGame = 0;
  AtTheStartMenu([&] {
    startMenu->TutorialMessage_Panel.Show();
    ExpectModal("FactionScreen", [&](ui::Form&) {
      duringCreation = TutorialActive;
      Click(factionScreen->ContinueLabel);
    });
    ExpectModal("NameScreen", [](ui::Form&) { Click(nameScreen->ContinueButton); });
    ExpectModal("ProfessionScreen", [](ui::Form&) {
      Click(professionScreen->Profession4.Logo);  // the tutorial's bounty hunter
      Click(professionScreen->ContinueLabel);
    });
    ContinueWelcome();
    ExpectModal("NavigationScreen", [&](ui::Form& form) {
      duringGame = TutorialActive;
      LeaveTheGame(form);
    });
    Click(startMenu->StartTutorialButton);
    // Checked once the tutorial game is over: unlike after an ordinary new game, the hint does not
    // come back.
    EXPECT_FALSE(startMenu->TutorialMessage_Panel.Visible()) << "the hint goes when the tutorial starts";
  });
  EXPECT_EQ(duringCreation, 1);
  EXPECT_EQ(duringGame, 1);
  EXPECT_EQ(TutorialActive, 0) << "leaving the game for the start menu ends the tutorial";
}

// A small ship is welcomed as an unknown pilot, any larger one as a traveller.
TEST_F(GameStart, TheWelcomeTextFollowsTheSizeClassOfTheShip) {
  int small = 0, large = 0;
  for (int type = 1; type <= kShipTypeCount; ++type) {
    PlayerShip[TShipRecord::ShipType] = type;
    const bool isSmall = GetShipClass(type) == 1;
    (isSmall ? small : large)++;
    EXPECT_STREQ(WelcomeText(), isSmall ? kWelcomeSmallShipText : kWelcomeLargeShipText) << "ship type " << type;
  }
  // Both counts must be above zero; otherwise the loop could pass without ever testing one of the
  // two texts.
  EXPECT_GT(small, 0);
  EXPECT_GT(large, 0);
}

TEST_F(GameStart, ASaveFromTheGameLoadsBackFromTheStartMenuAndOneDayPasses) {
  std::int32_t savedCredits = 0, savedDay = 0, savedSystem = 0, savedLocation = 0;
  AtTheStartMenu([&] {
    ChooseCharacter(0, false, 1);
    ContinueWelcome();
    ExpectModal("NavigationScreen", [&](ui::Form& form) {
      // Credits and day get values that a new game would not show, so they can be recognised after
      // the load.
      Player[TPlayerRecord::Credits] = 123456;
      GameDay = 40;
      savedCredits = Player[TPlayerRecord::Credits];
      savedDay = GameDay;
      savedSystem = PlayerShip[TShipRecord::System];
      savedLocation = PlayerShip[TShipRecord::Location];
      // Given without a suffix on purpose; the file is looked for below as `first.kvx`.
      answer.choose = SaveGameFolder() / "first";
      EXPECT_TRUE(SaveGameWithDialog());
      LeaveTheGame(form);
    });
    Click(startMenu->NewGameButton);
  });
  EXPECT_TRUE(answer.save);
  EXPECT_EQ(answer.asked.filter, "Kestrovan 5 Savegame|*.kvx");
  EXPECT_EQ(answer.asked.filterIndex, 1);
  EXPECT_EQ(answer.asked.defaultExt, "kvx");
  EXPECT_EQ(fs::path(answer.asked.initialDir), docs_ / "Kestrovan5");
  EXPECT_TRUE(answer.timersStoppedMeanwhile);
  const fs::path file = docs_ / "Kestrovan5" / "first.kvx";
  ASSERT_TRUE(fs::exists(file)) << "the default suffix is added";
  EXPECT_EQ(fs::file_size(file), kSaveFileSize);

  // Overwrites the credits in memory, so that 123456 or more can come only from the file.
  Player[TPlayerRecord::Credits] = 5;
  std::int32_t loadedCredits = 0, loadedDay = 0;
  AtTheStartMenu([&] {
    answer.choose = file;
    ExpectNotice(kLoadedTopic, kLoadedText);
    ExpectModal("NavigationScreen", [&](ui::Form& form) {
      loadedCredits = Player[TPlayerRecord::Credits];
      loadedDay = GameDay;
      EXPECT_EQ(ViewedSystem, savedSystem);
      EXPECT_EQ(SelectedLocation, savedLocation);
      LeaveTheGame(form);
    });
    Click(startMenu->LoadGameButton);
  });
  EXPECT_FALSE(answer.save);
  EXPECT_TRUE(answer.asked.fileMustExist);
  EXPECT_TRUE(answer.asked.fileName.empty()) << "the load dialog starts with no name";
  EXPECT_GE(loadedCredits, savedCredits) << "the saved credits, and a day's income at most";
  // Day 40 was saved, so the game opens on day 41.
  EXPECT_EQ(loadedDay, savedDay + 1);
  EXPECT_TRUE(TimersRunning());
}

// Every refused load leaves the player at the start menu with the timers
// running again; only a damaged file or a destroyed ship says so.
TEST_F(GameStart, ARefusedLoadStaysAtTheStartMenu) {
  const fs::path dead = SavedWorld("dead.kvx", 0);
  const fs::path wreck = SavedWorld("wreck.kvx", -1);
  const fs::path shortFile = docs_ / "short.kvx";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is loaded.
  std::ofstream(shortFile) << "not a save game";
  struct Case {
    const char* name;
    fs::path choose;
    const char* notice;  // nullptr: nothing shown
  };
  const Case cases[] = {
      {"cancelled", {}, nullptr},
      {"a destroyed ship", dead, kDestroyedShipText},
      {"a ship below zero", wreck, kDestroyedShipText},
      {"a short file", shortFile, "The file is no save game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A marker: the cancelled case also expects day 1 afterwards, so the clearing does not depend
    // on a file being chosen.
    GameDay = 77;
    // The log keeps growing through the loop, so each case compares only the entries added after
    // this point.
    const std::size_t before = ModalLog().size();
    AtTheStartMenu([&] {
      answer.choose = c.choose;
      if (c.notice) ExpectNotice(kLoadErrorTopic, std::string(kLoadErrorText) + "\n" + c.notice);
      Click(startMenu->LoadGameButton);
    });
    std::vector<std::string> shown{"StartMenu"};
    if (c.notice) shown.push_back("NoticeDialog");
    EXPECT_EQ(std::vector<std::string>(ModalLog().begin() + static_cast<std::ptrdiff_t>(before), ModalLog().end()),
              shown)
        << "no success notice, no game";
    EXPECT_EQ(GameDay, 1) << "the state was cleared for the load";
    EXPECT_TRUE(answer.timersStoppedMeanwhile);
    EXPECT_TRUE(TimersRunning());
  }
}

TEST_F(GameStart, AFailedSaveIsShownAndTheTimersRunAgain) {
  // Leaves a complete world in memory, so the missing folder is what makes the save fail.
  SavedWorld("keep.kvx", 1);
  answer.choose = docs_ / "no such folder" / "game.kvx";
  ExpectNotice(kLoadErrorTopic, "The game could not be saved");
  EXPECT_FALSE(SaveGameWithDialog());
  EXPECT_TRUE(TimersRunning());

  answer.choose.clear();
  EXPECT_FALSE(SaveGameWithDialog()) << "cancelled: nothing written, nothing shown";
  // Both calls reached the dialog, the cancelled one included.
  EXPECT_EQ(answer.shown, 2);
  EXPECT_TRUE(TimersRunning());
}

}  // namespace
