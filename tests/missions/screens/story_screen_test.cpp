// The story screen StoryScreen with real widgets: the picture dialog's answers,
// the answer that cannot be chosen, the hover pictures, a screen reader's
// press, and a story step played through it.

#include <string>

#include <gtest/gtest.h>

#include <QAccessibleActionInterface>

#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "missions/mission_services.h"
#include "missions/missions_rule_calls.h"
#include "missions/screens/story_screen.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "tests/missions/mission_test_support.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::MoveMouse;

// Opens the real picture dialog and answers it the way a player would. A test first queues a
// script with ExpectModal, then calls Ask, which returns once the script has closed the dialog.
// StoryChoice carries the result: 0 while nothing is chosen, 1 or 2 for an answer. The script has
// to be queued first, because nothing after Ask runs while the dialog is open. The last test
// leaves Ask out and lets the rule call PlayStoryStep open the dialogs.
class StoryScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The forms are made once and kept for the whole process, so a suite that ran earlier may
    // already have created them.
    if (!backdropForm) CreateForms();
  }
  void SetUp() override { ClearGameState(); }
  void TearDown() override { ClearGameState(); }

  static void Ask(const std::string& first, const std::string& second) {
    // Without this reset the choice of an earlier question would still stand, as in a test that
    // asks twice.
    StoryChoice = 0;
    // The picture name comes with its extension here; for a story step the engine appends ".jpg"
    // to the stored name.
    CallScreen(Screens().ShowPictureDialog, std::string("story_cards.jpg"), std::string("A Hand of Cards"),
               std::string("One hand, stranger."), first, second);
  }
};

TEST_F(StoryScreenTest, OnlyAnAnswerThatCanBeChosenClosesIt) {
  ExpectModal("StoryScreen", [](ui::Form& form) {
    StoryScreen& f = *storyScreen;
    EXPECT_EQ(f.StoryTitle.Text(), "A Hand of Cards");
    EXPECT_EQ(f.StoryText.Text(), "One hand, stranger.");
    EXPECT_EQ(f.StoryPicture.PictureName(), "story_cards.jpg");
    EXPECT_EQ(f.FirstAnswerLabel.Text(), "Play one hand");
    EXPECT_EQ(f.SecondAnswerLabel.Text(), "N/A");
    Click(f.SecondAnswerButton);  // "N/A"
    ui::testing::ClickCloseBox(form);
    ui::testing::PressKey(Qt::Key_Escape);
    // Clicks and keys may still be queued, so they are worked off before the form is found still
    // open.
    ui::testing::ProcessEvents();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(StoryChoice, 0);
    // The label is a widget of its own beside the button, and a click on it has to answer as well.
    Click(f.FirstAnswerLabel);
  });
  Ask("Play one hand", "N/A");
  EXPECT_EQ(StoryChoice, 1);
  // Closing hides the form but keeps the object, so storyScreen can still be read here.
  EXPECT_FALSE(storyScreen->Visible());
}

TEST_F(StoryScreenTest, AQuestionWithoutAnswersOffersContinue) {
  ExpectModal("StoryScreen", [](ui::Form&) {
    EXPECT_EQ(storyScreen->FirstAnswerLabel.Text(), "Continue");
    Click(storyScreen->FirstAnswerButton);
  });
  // "N/A" as the first answer and an empty second leave nothing to choose, so the first button
  // turns into "Continue" and yields 1.
  Ask("N/A", "");
  EXPECT_EQ(StoryChoice, 1);
}

TEST_F(StoryScreenTest, TheAnswerUnderTheMouseIsLit) {
  ExpectModal("StoryScreen", [](ui::Form&) {
    StoryScreen& f = *storyScreen;
    EXPECT_EQ(f.FirstAnswerButton.PictureName(), "storyscreen_02.jpg");
    // Hovering over the label lights the picture of its button.
    MoveMouse(f.FirstAnswerLabel);
    EXPECT_EQ(f.FirstAnswerButton.PictureName(), "storyscreen_02b.jpg");
    EXPECT_EQ(StoryHoverState, kStoryHoverFirst);
    // The mouse goes straight from one answer to the other, so the first must go dark without a
    // neutral spot between.
    MoveMouse(f.SecondAnswerButton);
    EXPECT_EQ(f.FirstAnswerButton.PictureName(), "storyscreen_02.jpg");
    EXPECT_EQ(f.SecondAnswerButton.PictureName(), "storyscreen_04b.jpg");
    MoveMouse(f.MiddlePlate);
    EXPECT_EQ(f.SecondAnswerButton.PictureName(), "storyscreen_04.jpg");
    EXPECT_EQ(StoryHoverState, kStoryHoverNone);
    Click(f.SecondAnswerButton);
  });
  Ask("Drink with him", "Take the money and go");
  EXPECT_EQ(StoryChoice, 2);

  ExpectModal("StoryScreen", [](ui::Form&) {
    MoveMouse(storyScreen->SecondAnswerButton);  // "N/A" is never lit
    EXPECT_EQ(storyScreen->SecondAnswerButton.PictureName(), "storyscreen_04.jpg");
    EXPECT_EQ(StoryHoverState, kStoryHoverNone);
    Click(storyScreen->FirstAnswerButton);
  });
  Ask("Continue", "N/A");
}

TEST_F(StoryScreenTest, AScreenReaderFindsAndPressesTheAnswers) {
  ExpectModal("StoryScreen", [](ui::Form&) {
    QAccessibleInterface* second = ui::testing::FindAccessible(storyScreen, "Take the money and go");
    // A failed ASSERT leaves this script alone, not the test around it.
    ASSERT_NE(second, nullptr);
    EXPECT_NE(ui::testing::FindAccessible(storyScreen, "Drink with him"), nullptr);
    ui::testing::PressAccessible(second);
    ui::testing::ProcessEvents();
  });
  Ask("Drink with him", "Take the money and go");
  EXPECT_EQ(StoryChoice, 2);
}

// A greyed-out "N/A" reads disabled and a press through the tree does
// nothing; the answer beside it still closes the screen.
TEST_F(StoryScreenTest, AReaderFindsTheGreyedOutAnswerDisabled) {
  ExpectModal("StoryScreen", [](ui::Form&) {
    // The label reads "N/A" too, so the role picks out the button.
    QAccessibleInterface* none = ui::testing::FindAccessible(storyScreen, "N/A", QAccessible::Button);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->state().disabled);
    EXPECT_FALSE(ui::TakesKeyboardFocus(storyScreen->SecondAnswerButton)) << "Tab passes it by";
    EXPECT_TRUE(ui::TakesKeyboardFocus(storyScreen->FirstAnswerButton));
    EXPECT_FALSE(ui::testing::FindAccessible(storyScreen, "Play one hand")->state().disabled);
    none->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui::testing::ProcessEvents();
    EXPECT_TRUE(storyScreen->Visible());
    EXPECT_EQ(StoryChoice, 0);
    ui::testing::PressAccessible(ui::testing::FindAccessible(storyScreen, "Play one hand"));
    ui::testing::ProcessEvents();
  });
  Ask("Play one hand", "N/A");
  EXPECT_EQ(StoryChoice, 1);
}

TEST_F(StoryScreenTest, AStoryStepPlayedThroughTheScreen) {
  InstallMissionsRuleCalls();
  mission_test::MakeSystem(1, 1);
  mission_test::SetPlayer(1, 2, 1);
  Player[TPlayerRecord::Credits] = 5'000;
  TDataRow& step = StoryNumbers[1][1][1][1];
  step[TStoryStep::Paid] = 1;
  step[TStoryStep::Price] = 1'500;
  step[TStoryStep::NextStep1] = 2;
  // An outcome slot holds the kind, then the amount in the field after it.
  step[TStoryStep::Outcome1A] = soBattleDroids;
  step[TStoryStep::Outcome1A + 1] = 4;
  // Step 0 holds the story's title; index 1 of a later step is its text, 2 and 3 its answers and 8
  // its picture.
  StoryTexts.SetText(1, 1, 1, 0, 1, "The Stranded Courier");
  StoryTexts.SetText(1, 1, 1, 1, 1, "A courier with a burnt-out drive coil.");
  StoryTexts.SetText(1, 1, 1, 1, 2, "Buy him a drive coil");
  StoryTexts.SetText(1, 1, 1, 1, 3, "Wish him luck");
  StoryTexts.SetText(1, 1, 1, 1, 8, "story_courier");
  StoryState[1][1][TStoryStateRecord::StoryLine] = 1;
  StoryState[1][1][TStoryStateRecord::NextStep] = 1;
  ExpectModal("StoryScreen", [](ui::Form&) {
    EXPECT_EQ(storyScreen->FirstAnswerLabel.Text(), "Buy him a drive coil ($ 1,500)");
    EXPECT_EQ(storyScreen->StoryPicture.PictureName(), "story_courier.jpg");
    Click(storyScreen->FirstAnswerButton);
  });
  // The scripts are met in the order queued: the story screen first, then the notice of the
  // outcome.
  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), "Battle droids");
    EXPECT_EQ(noticeDialog->LabelText.Text(), "You get 4 battle droids.");
    Click(noticeDialog->ContinueButton);
  });
  CallRule(Rules().PlayStoryStep, 1, 1, 1, 1);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 3'500);
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 4);
  // Step 2 was given no trigger, so it does not chain and no third dialog opens.
  EXPECT_EQ(StoryState[1][1][TStoryStateRecord::NextStep], 2);
  EXPECT_EQ(ui::testing::ModalLog().size(), 2u);
  // TearDown clears the game state but not the rule calls installed above.
  Rules() = RuleCalls{};
}

}  // namespace
