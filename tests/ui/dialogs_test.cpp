/*
 * Drives the message dialogs directly with simulated clicks, keys and mouse moves, without going
 * through the screen calls. The tests cover the answer that each control writes to a result
 * global, the refusal of closes from outside, and the highlight that swaps button pictures under
 * the mouse. Where a dialog is shown, its script is queued first and ShowModal then blocks until
 * the script has ended it. Results, close flags and some hover values are globals outside the
 * forms, so several tests reset them before acting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/dialogs.h"
#include "state/game_state.h"
#include "tests/ui/message_forms.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;

struct Dialogs : ::testing::Test, MessageForms {
  // The observer is process-wide; left in place, it would go on recording picture loads in later
  // tests.
  void TearDown() override { ui::SetPictureLoadObserver(nullptr); }
};

// Labels and key buttons must give the same answer as the picture button they go with: 1 for the
// first answer or Yes, 2 for the second or No.
TEST_F(Dialogs, EachAnswerSetsItsResult) {
  struct Case {
    ui::Form* dialog;
    ui::ControlEvents* button;
    std::int32_t* result;
    std::int32_t expected;
  };
  const Case cases[] = {
      {&m2, &m2.FirstAnswerButton, &PictureQuestionResult, 1},
      {&m2, &m2.FirstAnswerLabel, &PictureQuestionResult, 1},
      {&m2, &m2.SecondAnswerButton, &PictureQuestionResult, 2},
      {&m2, &m2.SecondAnswerLabel, &PictureQuestionResult, 2},
      {&m4, &m4.YesButton, &YesNoQuestionResult, 1},
      {&m4, &m4.NoLabel, &YesNoQuestionResult, 2},
      {&m4, &m4.NoButton, &YesNoQuestionResult, 2},
      {&m10, &m10.YesButton, &MarriageProposalResult, 1},
      {&m10, &m10.NoButton, &MarriageProposalResult, 2},
      {&m10, &m10.YesKeyButton, &MarriageProposalResult, 1},
      {&m10, &m10.NoKeyButton, &MarriageProposalResult, 2},
  };
  for (const Case& c : cases) {
    *c.result = 0;
    // Capturing c by reference works because ShowModal runs the script within the same pass of the
    // loop.
    ExpectModal(c.dialog->FormName(), [&](ui::Form&) { Click(*c.button); });
    c.dialog->ShowModal();
    EXPECT_EQ(*c.result, c.expected) << c.dialog->FormName() << "." << c.button->Name();
    EXPECT_FALSE(c.dialog->Visible());
  }
  // Each flag must be down again after an answer, or the next showing would start out willing to
  // close from outside.
  EXPECT_EQ(PictureQuestionCloseAllowed, 0);
  EXPECT_EQ(YesNoQuestionCloseAllowed, 0);
}

TEST_F(Dialogs, OneToEightRefuseEveryCloseButTheirOwnButtonsAndCanBeShownAgain) {
  struct Case {
    ui::Form* dialog;
    ui::ControlEvents* button;
    std::uint8_t* closeAllowed;
  };
  const Case cases[] = {{&m1, &m1.ContinueButton, &PictureMessageCloseAllowed},
                        {&m2, &m2.SecondAnswerButton, &PictureQuestionCloseAllowed},
                        {&m3, &m3.ContinueLabel, &NoticeDialogCloseAllowed},
                        {&m4, &m4.NoButton, &YesNoQuestionCloseAllowed},
                        {&m5, &m5.ContinueButton, &EncounterAlertCloseAllowed},
                        {&m6, &m6.ContinueLabel, &ExperienceNoticeCloseAllowed},
                        {&m7, &m7.ContinueButton, &RewardNoticeCloseAllowed},
                        {&m8, &m8.ContinueButton, &EventNoticeCloseAllowed}};
  for (const Case& c : cases) {
    // Repeating the showing proves that the guard is set again each time. Showings 0 and 1 refuse
    // two outside closes and then accept the click; showing 2 is answered by Escape alone.
    for (int showing = 0; showing < 3; ++showing) {
      ExpectModal(c.dialog->FormName(), [&](ui::Form& d) {
        // The third time Escape answers: it presses the notice's only
        // button, or the question's No, as the player's own press would.
        if (showing == 2) return ui::testing::PressKey(Qt::Key_Escape);
        ui::testing::CloseMainWindow();
        d.Close();
        // Visibility and the loop are checked separately, because a modal form can be hidden while
        // its loop still runs.
        EXPECT_TRUE(d.Visible()) << d.FormName();
        EXPECT_TRUE(d.InModalLoop()) << d.FormName();
        Click(*c.button);
      });
      c.dialog->ShowModal();
      EXPECT_FALSE(c.dialog->Visible());
      EXPECT_EQ(*c.closeAllowed, 0) << c.dialog->FormName();
      // Only the two questions have an answer to check; the other six dialogs just continue.
      if (showing == 2 && (c.dialog == &m2 || c.dialog == &m4)) {
        EXPECT_EQ(c.dialog == &m2 ? PictureQuestionResult : YesNoQuestionResult, 2) << "No";
      }
    }
  }
}

// Unlike the eight dialogs above, this one lets the window's close through. Its caller can
// therefore get 0, which is neither Yes (1) nor No (2).
TEST_F(Dialogs, TheMarriageProposalClosedFromOutsideLeavesTheAnswerAtNone) {
  MarriageProposalResult = daNone;
  ExpectModal("MarriageProposal", [](ui::Form&) { ui::testing::CloseMainWindow(); });
  m10.ShowModal();
  EXPECT_EQ(MarriageProposalResult, 0);
}

// Kept at namespace scope because RecordLoad is a plain function and cannot capture a test's local
// list. A test clears it before use.
std::vector<std::string> loads;
// Writes one entry per load as control name, space, file name, such as "FirstAnswerButton
// Message2Int_06.jpg".
void RecordLoad(const ui::Image& image, std::string_view name) {
  loads.push_back(image.Name() + " " + std::string(name));
}

TEST_F(Dialogs, MovingBetweenAnswersSwapsTheHighlightInOneMove) {
  // The hover global may still hold a value from an earlier test, and the first move would then
  // not start from a plain state.
  PictureQuestionHover = kAnswerNone;
  ui::SetPictureLoadObserver(&RecordLoad);
  loads.clear();
  ui::testing::MoveMouse(m2.FirstAnswerLabel);
  ui::testing::MoveMouse(m2.SecondAnswerButton);
  EXPECT_EQ(PictureQuestionHover, kAnswerSecond);
  ui::testing::MoveMouse(m2.Background);
  EXPECT_EQ(PictureQuestionHover, kAnswerNone);
  // Three moves give four loads: the first highlights one button, the second restores it and then
  // highlights the other, and the third restores that one. A load repeated without need would show
  // up here.
  EXPECT_EQ(loads, (std::vector<std::string>{
                       "FirstAnswerButton Message2Int_06_Highlighted.jpg", "FirstAnswerButton Message2Int_06.jpg",
                       "SecondAnswerButton Message2Int_07_Highlighted.jpg", "SecondAnswerButton Message2Int_07.jpg"}));
}

TEST_F(Dialogs, ContinueClearsTheHighlightOfOneAndThreeButNotOfFiveToEight) {
  ui::testing::MoveMouse(m1.ContinueButton);
  ui::testing::MoveMouse(m5.ContinueLabel);
  // These are ASSERTs because the checks after closing mean nothing unless both highlights were on
  // beforehand.
  ASSERT_EQ(PictureMessageHover, kNoticeContinue);
  // This dialog keeps its hover state in the button's Tag, where PictureMessage uses a global.
  ASSERT_EQ(m5.ContinueButton.Tag, kNoticeContinue);
  ExpectModal("PictureMessage", [&](ui::Form&) { Click(m1.ContinueButton); });
  ExpectModal("EncounterAlert", [&](ui::Form&) { Click(m5.ContinueButton); });
  m1.ShowModal();
  m5.ShowModal();
  EXPECT_EQ(PictureMessageHover, kNoticeNone);
  EXPECT_EQ(m1.ContinueButton.PictureName(), "Message1Int_06.jpg");
  // The highlight outlasts the dialog here, and goes when the mouse next moves over the frame.
  EXPECT_EQ(m5.ContinueButton.Tag, kNoticeContinue);
  EXPECT_EQ(m5.ContinueButton.PictureName(), "EncounterScreenHIGHLIGHT_06.jpg");
  ui::testing::MoveMouse(m5.PictureFrame);
  EXPECT_EQ(m5.ContinueButton.Tag, kNoticeNone);
}

TEST_F(Dialogs, ShowTheirPicturesAndStartWithTheirPlainCaptions) {
  for (ui::Image* picture : {&m1.Background, &m1.ContinueButton, &m4.NoButton, &m8.ContinueButton, &m10.NoButton})
    EXPECT_TRUE(picture->HasPicture()) << picture->PictureName();
  // These are the captions before any call has put its own answers in their place.
  EXPECT_EQ(m2.FirstAnswerLabel.Text(), "Yes");
  EXPECT_EQ(m2.SecondAnswerLabel.Text(), "No");
  EXPECT_EQ(m3.ContinueLabel.Text(), "Continue");
  EXPECT_FALSE(m8.RetirementScreen_Line.Visible());
  EXPECT_FALSE(m8.RetirementScreen_ScoreText.Visible());
  // The button shows only a picture, so its accessible text has to carry the answer.
  EXPECT_EQ(m2.SecondAnswerButton.AccessibleText(), "No");
}

}  // namespace
