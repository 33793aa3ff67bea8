// The personal status screen, the retirement through its real dialogs, and
// the high-score screen from the start menu, driven like the player's hand
// and through a screen reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "career/career_rule_calls.h"
#include "career/retirement.h"
#include "career/screens/personal_status_screen.h"
#include "career/screens/retirement_screens.h"
#include "frontend/dialogs.h"
#include "frontend/high_score_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "trade/screens/bar_screen.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::PressAccessible;
using ui::testing::ProcessEvents;

// Log of what the stubbed screen calls did, in order. It sits at namespace scope so that stubs
// without captures can append to it; SetUp empties it before each test.
std::vector<std::string> calls;

// Fixture that starts each test from the same character and the same table of screen calls. The
// dialogs under test are the real ones; the skill tree and the two tutorial calls are replaced by
// stubs that write to the log.
class CareerEndScreens : public ::testing::Test {
 protected:
  // The forms are built once for the whole suite, so a widget's state can carry over from one test
  // to the next, while SetUp resets only the game data and the call tables.
  static void SetUpTestSuite() { CreateForms(); }
  void SetUp() override {
    ClearGameState();
    SetGeneralDataDefaults();
    // Both call tables are emptied before the Install functions fill them again; in the other
    // order the installed screens would be wiped out.
    Rules() = RuleCalls{};
    Screens() = ScreenCalls{};
    InstallDialogScreenCalls();
    InstallPersonalStatusScreenCalls();
    InstallRetirementScreenCalls();
    InstallHighscoreScreenCalls();
    calls.clear();
    GameEnded = false;
    TutorialActive = 0;
    TutorialStep = 0;
    PlayerName = "Ossian Drey";
    Player[TPlayerRecord::Profession] = 3;
    Player[TPlayerRecord::Faction] = 2;
    Player[TPlayerRecord::Rank] = 4;
    Player[TPlayerRecord::Credits] = 48'250;
    Player[TPlayerRecord::LifePoints] = 3;
    // Two texts are set for faction 2, and they differ on purpose: the status screen must show the
    // first one, "Outer Rim Alliance", and not the shorter second one.
    FactionTexts[2][1] = "Outer Rim Alliance";
    FactionTexts[2][2] = "Outer Rim";
    // Replaces the skill tree after the installs, so the button on the status screen opens nothing
    // and leaves just the requested mode in the log.
    Screens().ShowSkillTreeScreen = [](bool viewOnly) {
      calls.push_back(viewOnly ? "skills viewed" : "skills chosen");
    };
    Screens().TutorialLeaveStep = [](std::int32_t step) { calls.push_back("leave " + std::to_string(step)); };
    // This stub must also write TutorialStep, because the code under test reads it again later.
    // From step 35 the log goes on with "leave 36", which can come out right only if "enter 36"
    // really moved the step.
    Screens().TutorialEnterStep = [](std::int32_t step) {
      TutorialStep = step;
      calls.push_back("enter " + std::to_string(step));
    };
  }
  void TearDown() override {
    // Drops the stubs, so that no later test calls into this fixture's log.
    Screens() = ScreenCalls{};
    GameEnded = false;
    TutorialActive = 0;
    SetGeneralDataDefaults();
  }
  // Finds a control by its accessible name and presses it as a screen reader would, then lets
  // pending events run. The ASSERT ends this helper alone: if the control is missing, the calling
  // test goes on.
  static void Press(QObject* form, const std::string& name) {
    QAccessibleInterface* node = FindAccessible(form, name);
    ASSERT_NE(node, nullptr) << name;
    PressAccessible(node);
    ProcessEvents();
  }
};

// The values are copied out while the dialog is open and compared after it has closed. The script
// has to be registered before the screen is shown, since it is what presses the buttons.
TEST_F(CareerEndScreens, ThePersonalStatusShowsTheCharacterAndOpensTheSkillsInViewMode) {
  std::string name, faction, credits, lives, criminal, summary;
  // Starts as true, the failing value, so a script that never ran could not pass for a disabled
  // button.
  bool emptyEnabled = true;
  ExpectModal("PersonalStatusScreen", [&](ui::Form& form) {
    name = personalStatusScreen->NameValue.Text();
    faction = personalStatusScreen->FactionValue.Text();
    credits = personalStatusScreen->CreditsValue.Text();
    lives = personalStatusScreen->LivesValue.Text();
    criminal = personalStatusScreen->CriminalValue.Text();
    summary = personalStatusScreen->CareerText.Text();
    QAccessibleInterface* empty = FindAccessible(&form, "(Empty)");
    // A button that is missing counts the same as one that is enabled: both leave true here and
    // fail the check below.
    emptyEnabled = empty == nullptr || !empty->state().disabled;
    Press(&form, "View personal skills");
    Press(&form, "Back");
  });
  Screens().ShowPersonalStatusScreen();
  // The title is the one for faction 2 and rank 4 from SetUp, put in front of the player's name.
  EXPECT_EQ(name, GetRankTitle(2, 4) + " Ossian Drey");
  EXPECT_EQ(faction, "Outer Rim Alliance");
  EXPECT_EQ(credits, "48,250");
  EXPECT_EQ(lives, "3 \"lives\" left");
  EXPECT_EQ(criminal, "No criminal flag");
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix; the rest of the career text is left open.
  EXPECT_EQ(summary.rfind("During your career you were known as", 0), 0u);
  EXPECT_FALSE(emptyEnabled) << "the button without a function is found, and disabled";
  // One entry exactly: the tree was asked for once, and with its view-only argument set.
  EXPECT_EQ(calls, std::vector<std::string>{"skills viewed"});
  EXPECT_FALSE(personalStatusScreen->Visible());
}

// Back during the tutorial's tour of the screens (after step 30) ends the
// tour at its last step, whether or not the skills were looked at.
TEST_F(CareerEndScreens, BackDuringTheTutorialsTourOfTheScreensMovesToTheLastStep) {
  struct Case {
    std::int32_t step;
    std::vector<std::string> calls;
  };
  // Each row gives the step at the start and the log expected from pressing the skills button and
  // then Back. Step 35 moves to 36 before the tree is shown, and Back then leaves 36 for 38. Steps
  // 33 and 37 go straight to 38 on Back. Step 28 lies before the tour and 38 is its end, so
  // neither moves.
  const Case cases[] = {
      {35, {"leave 35", "enter 36", "skills viewed", "leave 36", "enter 38"}},
      {33, {"skills viewed", "leave 33", "enter 38"}},
      {37, {"skills viewed", "leave 37", "enter 38"}},
      {28, {"skills viewed"}},
      {38, {"skills viewed"}},
  };
  for (const Case& c : cases) {
    // Log and step are set afresh for each row, because the row before may have moved TutorialStep
    // to 38 through the stub.
    calls.clear();
    TutorialActive = 1;
    TutorialStep = c.step;
    ExpectModal("PersonalStatusScreen", [](ui::Form& form) {
      Press(&form, "View personal skills");
      Press(&form, "Back");
    });
    Screens().ShowPersonalStatusScreen();
    EXPECT_EQ(calls, c.calls) << "step " << c.step;
  }
}

// Runs the whole retirement for a captain and follows the score from the fortune to the high-score
// table. Every dialog gets its script in advance, in the order in which the dialogs open.
TEST_F(CareerEndScreens, ARetirementRunsThroughItsDialogsToTheHighScores) {
  // A captain of the Outer Rim with medals, married, her planet lost.
  using namespace TPlayerRecord;
  Player[Credits] = 2'400'000;
  Player[Gender] = 2;
  Player[Rank] = 7;
  Player[CampaignRibbons] = 3;
  Player[SilverStar] = 1;
  Player[SpouseSystem] = 4;
  Player[SpouseFaction] = 2;
  Player[PlanetPromised] = 1;
  // The owner, 3, differs from the player's faction, 2, which makes the promised planet a lost
  // one.
  StarSystems[14][TStarSystemRecord::Owner] = 3;
  GameDay = 0;  // 35 years old: 21, and 14 for the fleet career
  Screens().CloseBarScreen = [] { calls.push_back("close bar"); };
  Screens().ClosePlanetScreen = [] { calls.push_back("close planet"); };
  // Logs whether GameEnded was already set when the navigation screen was closed; a "?" in the log
  // would mean that the order had been turned round.
  Screens().CloseNavigationScreen = [] { calls.push_back(GameEnded ? "close navigation, game ended" : "?"); };

  std::vector<std::string> topics, scoreLines;
  bool lineRead = false;
  // Shared script for the five event notices. It gathers each notice's topic and score line for
  // the checks at the end, and notes whether any line read aloud contains the underscores of the
  // drawn rule.
  const auto step = [&](ui::Form& form) {
    // The line drawn above the score is not read.
    for (const std::string& line : ui::testing::ReadAccessible(ui::testing::Accessible(&form)))
      lineRead = lineRead || line.find("____") != std::string::npos;
    topics.push_back(eventNotice->Subheading.Text());
    EXPECT_TRUE(eventNotice->RetirementScreen_ScoreText.Visible());
    scoreLines.push_back(eventNotice->RetirementScreen_ScoreText.Text());
    Press(&form, "Continue");
  };
  // Two notices come before the score screen and three after it. The score screen takes the place
  // of step 3, which is why the topics below jump from step 2 to step 4.
  ExpectModal("EventNotice", step);
  ExpectModal("EventNotice", step);
  std::string promotion, uniform;
  ExpectModal("RetirementScoreScreen", [&](ui::Form& form) {
    promotion = retirementScoreScreen->ScoreText.Text();
    uniform = retirementScoreScreen->UniformPanel.UniformPicture.PictureName();
    Press(&form, "Continue");
  });
  ExpectModal("EventNotice", step);
  ExpectModal("EventNotice", step);
  ExpectModal("EventNotice", step);
  std::string career, lit;
  std::vector<std::string> rungs;
  std::string reached;
  int litRows = 0;
  ExpectModal("RetirementLadder", [&](ui::Form& form) {
    career = retirementLadder->OutcomeText.Text();
    for (int n = 1; n <= RetirementLadder::kSteps; ++n) {
      const ui::Label& label = retirementLadder->RowLabel(n);
      // Only visible rows are collected, so a rung that was hidden would be missing from the list
      // compared below.
      if (label.Visible()) rungs.push_back(label.Text());
      // A reader is told which rung is the career.
      QAccessibleInterface* read = ui::testing::FindAccessible(&form, label.Text());
      if (read != nullptr && read->text(QAccessible::Description).toStdString() == "Your career")
        reached = label.Text();
      // A row counts as lit when its picture name does not contain "ON_". The variable lit keeps
      // the last such row, so the separate count is needed to show that there was just one.
      if (retirementLadder->RowPicture(n).PictureName().find("ON_") == std::string::npos) {
        ++litRows;
        // A grey label adds " dimmed" to the text, so the expected string without it also proves
        // that the reached rung is not written in grey.
        lit = label.Text() + " on " + retirementLadder->RowPicture(n).PictureName() +
              (label.GetFont().color == ui::Rgb(128, 128, 128) ? " dimmed" : "");
      }
    }
    Press(&form, "Continue");
  });
  std::string newest;
  std::vector<std::string> table;
  ExpectModal("HighScoreScreen", [&](ui::Form& form) {
    // Adds every row written in yellow to the same string. A second marked row would make it
    // longer and fail the comparison, as no marked row would.
    for (int n = 1; n <= 5; ++n)
      if (highScoreScreen->NameSlot[n].GetFont().color == ui::Rgb(255, 255, 0))
        newest +=
            std::to_string(n) + " " + highScoreScreen->NameSlot[n].Text() + " " + highScoreScreen->ScoreSlot[n].Text();
    table = ui::testing::ReadAccessible(ui::testing::Accessible(&form));
    Press(&form, "Back");
  });
  // Opens all the dialogs scripted above and comes back when the last has been closed, so the
  // checks below see the finished state.
  RetirementSequence();

  EXPECT_EQ(topics, (std::vector<std::string>{"Step 1: Fortune", "Step 2: Age", "Step 4: Family",
                                              "Step 5: Your own planet or empire", "Step 6: Civil War"}));
  // The fortune counts for a tenth: 2,400,000 credits give 240,000 points to start from.
  EXPECT_EQ(scoreLines.front(), " Score: $2,400,000 / 10 = 240,000");
  EXPECT_EQ(promotion, "Score + 18% = 382,320");  // 240,000 +35% = 324,000; then +10 +3 +5
  EXPECT_FALSE(uniform.empty());
  // Index 2 is the third notice, "Step 4: Family". Ten percent on 382,320 would make 420,552,
  // while the text shows 420,550, so the last digit is not kept.
  EXPECT_EQ(scoreLines[2], " Score: 382,320+ 10% = 420,550");
  EXPECT_EQ(lit, "Lawyer on RetireScreen_07.jpg");
  EXPECT_EQ(litRows, 1);
  EXPECT_EQ(reached, "Lawyer");
  // The ladder reads whole: every rung names its career, the reached one lit.
  EXPECT_EQ(rungs, (std::vector<std::string>{"First Galactic Emperor", "Senator", "Governor", "Tycoon",
                                             "Professor at Fleet Academy", "Lawyer", "Citizen", "Shopkeeper",
                                             "Technician", "Beggar"}));
  EXPECT_EQ(career.rfind("The small fortune you gathered", 0), 0u);
  // Steps 5 and 6 leave the score at 420,550. That takes first place, as the best score in the
  // default table is 250,000.
  EXPECT_EQ(newest, "1 Ossian Drey 420,550");
  EXPECT_FALSE(lineRead);
  // A reader reads each place as one row, the pictures in words.
  std::string row = "label 1., Ossian Drey, 420,550, " + FactionTexts[2][1] + ", " +
                    GetRankTitle(2, HighScores[1][THighScoreRecord::Rank]);
  // The ship is the one part of the row that may be absent: an entry with ship type 0 is read
  // without it.
  if (HighScores[1][THighScoreRecord::ShipType] > 0)
    row += ", " + GetShipName(HighScores[1][THighScoreRecord::ShipType]);
  EXPECT_NE(std::find(table.begin(), table.end(), row), table.end()) << row;
  // If the name were also found as a line of its own, a reader would hear it twice, once in the
  // row and once as a cell.
  EXPECT_EQ(std::find(table.begin(), table.end(), "label Ossian Drey"), table.end()) << "no cell on its own";
  EXPECT_EQ(calls, (std::vector<std::string>{"close bar", "close planet", "close navigation, game ended"}));
  // The same notice form serves other events too, so the score line has to be hidden again once
  // the retirement is over.
  EXPECT_FALSE(eventNotice->RetirementScreen_ScoreText.Visible());
}

// Reaches the same sequence from the bar's own button, with the real bar and career rules
// installed in place of a direct call.
TEST_F(CareerEndScreens, RetiringAtTheBarEndsTheGameAndClosesTheBar) {
  InstallCareerRuleCalls();
  InstallBarScreenCalls();
  // These two stubs are set after the installs so that they stay in place. CloseBarScreen is not
  // stubbed here, so the bar really closes and "close bar" does not appear in the log.
  Screens().ClosePlanetScreen = [] { calls.push_back("close planet"); };
  Screens().CloseNavigationScreen = [] { calls.push_back(GameEnded ? "close navigation, game ended" : "?"); };
  const auto cont = [](ui::Form& form) { Press(&form, "Continue"); };
  // The scripts for the later dialogs are registered inside the bar's script, before "Retire" is
  // pressed, because that press opens them while the bar is still open.
  ExpectModal("BarScreen", [&](ui::Form& form) {
    ExpectModal("YesNoQuestion", [](ui::Form& question) { Press(&question, "Yes"); });
    for (const char* dialog : {"EventNotice", "EventNotice", "RetirementScoreScreen", "EventNotice", "EventNotice",
                               "EventNotice", "RetirementLadder"})
      ExpectModal(dialog, cont);
    ExpectModal("HighScoreScreen", [](ui::Form& table) { Press(&table, "Back"); });
    Press(&form, "Retire");
  });
  Screens().ShowBarScreen();  // returns only once the bar has closed
  EXPECT_FALSE(barScreen->Visible());
  EXPECT_TRUE(GameEnded);
  EXPECT_EQ(calls, (std::vector<std::string>{"close planet", "close navigation, game ended"}));
  EXPECT_EQ(ui::testing::ModalLog().back(), "HighScoreScreen");
}

// Opens the table from the menu, where no entry may be highlighted, even if a retirement marked
// one earlier in the same run.
TEST_F(CareerEndScreens, TheStartMenuShowsTheHighScores) {
  std::vector<std::string> names;
  std::string firstScore;
  bool anyYellow = false;
  ExpectModal("HighScoreScreen", [&](ui::Form& form) {
    for (int n = 1; n <= 5; ++n) {
      names.push_back(highScoreScreen->NameSlot[n].Text());
      // Despite its name the flag is set by any colour other than white, so a wrong highlight of
      // another colour is caught as well.
      anyYellow = anyYellow || highScoreScreen->NameSlot[n].GetFont().color != ui::colors::White;
    }
    firstScore = highScoreScreen->ScoreSlot[1].Text();
    Press(&form, "Back");
  });
  // Marks place 2 beforehand; without this the check for highlights would pass even if opening
  // from the menu did not clear the mark.
  highScoreScreen->MarkNewestEntry(2);  // left from a retirement of this run
  startMenu->HighscoresClick();         // "Highscores"
  // Must stop the test on failure, since names[0] is read next and would be out of bounds if the
  // script had not run.
  ASSERT_EQ(names.size(), 5u);
  // The vector counts from 0 and the game's table from 1, so the first name collected belongs to
  // place 1.
  EXPECT_EQ(names[0], HighScoreNames[1]);
  EXPECT_EQ(firstScore, "250,000");
  EXPECT_FALSE(anyYellow);
}

}  // namespace
