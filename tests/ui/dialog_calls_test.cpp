/*
 * Checks that the calls in Screens() open the right dialog with the right texts and picture, and
 * that the player's answer comes back through a result global. The fixture points the dialog
 * globals at forms from MessageForms and installs the calls, so a test reaches the dialogs the way
 * a game rule does. A script queued with ExpectModal runs while its dialog is modal, checks it and
 * clicks a button to end it. The second test starts from the day-tick functions instead and also
 * checks the order in which the dialogs appear.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/dialogs.h"
#include "navigation/day_tick.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "tests/ui/message_forms.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;

// The forms come from a base class, so they exist before SetUp runs and outlive TearDown; the
// globals can point at them for the whole test.
struct DialogCalls : ::testing::Test, MessageForms {
  void SetUp() override {
    pictureMessage = &m1;
    pictureQuestion = &m2;
    noticeDialog = &m3;
    yesNoQuestion = &m4;
    encounterAlert = &m5;
    experienceNotice = &m6;
    rewardNotice = &m7;
    eventNotice = &m8;
    // The reset has to come before the install, which it would otherwise wipe out. It also drops
    // whatever an earlier test left in the table.
    Screens() = ScreenCalls{};
    InstallDialogScreenCalls();
  }
  void TearDown() override {
    // The calls and pointers are process-wide, while the forms go with the fixture. Left set, they
    // would lead a later test to destroyed forms.
    Screens() = ScreenCalls{};
    pictureMessage = nullptr;
    pictureQuestion = nullptr;
    noticeDialog = nullptr;
    yesNoQuestion = nullptr;
    encounterAlert = nullptr;
    experienceNotice = nullptr;
    rewardNotice = nullptr;
    eventNotice = nullptr;
  }
};

// The notice and reward dialogs are absent here because the day-tick test below reaches them.
TEST_F(DialogCalls, EachDialogShowsWhatTheRuleAsksAndReturnsItsAnswer) {
  ExpectModal("PictureMessage", [&](ui::Form&) {
    EXPECT_EQ(m1.Topic.Caption(), "Lifepod:");
    EXPECT_EQ(m1.LabelText.Caption(), "The crew is dead.");
    EXPECT_EQ(m1.Picture.PictureName(), "lifepodr.jpg");
    Click(m1.ContinueButton);
  });
  // Does not return until the dialog closes, so the script must already be queued.
  Screens().ShowMessage1("Lifepod:", "The crew is dead.", "lifepodr.jpg");

  // daNone is neither answer, so the 2 read after the call must have been set by this showing.
  PictureQuestionResult = daNone;
  ExpectModal("PictureQuestion", [&](ui::Form&) {
    EXPECT_EQ(m2.Topic.Caption(), "Alien Artifact:");
    EXPECT_EQ(m2.FirstAnswerLabel.Caption(), "Sell");
    EXPECT_EQ(m2.SecondAnswerLabel.Caption(), "Give");
    EXPECT_EQ(m2.Picture.PictureName(), "alienartifactr.jpg");
    Click(m2.SecondAnswerButton);
  });
  Screens().ShowMessage2("Alien Artifact:", "A strange artifact.", "alienartifactr.jpg", "Sell", "Give");
  // The result is the answer's position, not its caption: "Give" was second, hence 2.
  EXPECT_EQ(PictureQuestionResult, 2);
  // The next question starts from the plain answers Yes and No again.
  EXPECT_EQ(m2.FirstAnswerLabel.Caption(), "Yes");
  EXPECT_EQ(m2.SecondAnswerLabel.Caption(), "No");

  YesNoQuestionResult = daNone;
  ExpectModal("YesNoQuestion", [&](ui::Form&) {
    EXPECT_EQ(m4.Topic.Caption(), "Retire?");
    Click(m4.YesButton);
  });
  Screens().ShowMessage4("Retire?", "Do you wish to retire?");
  EXPECT_EQ(YesNoQuestionResult, 1);

  ExpectModal("EncounterAlert", [&](ui::Form&) {
    EXPECT_EQ(m5.Topic.Caption(), "Hostile encounter!");
    EXPECT_EQ(m5.Subheading.Caption(), "Outer Rim Shadowcat");
    EXPECT_EQ(m5.LabelText.Caption(), "Ready to engage...");
    EXPECT_EQ(m5.Picture.PictureName(), "Outerrim_Shadowcat_Scene.jpg");
    Click(m5.ContinueButton);
  });
  // The picture comes first in this call and in 6 and 8, but third in ShowMessage1 and
  // ShowMessage2.
  Screens().ShowMessage5("Outerrim_Shadowcat_Scene.jpg", "Hostile encounter!", "Outer Rim Shadowcat",
                         "Ready to engage...");

  ExpectModal("ExperienceNotice", [&](ui::Form&) {
    EXPECT_EQ(m6.Picture.PictureName(), "CivilianLogo.jpg");
    EXPECT_EQ(m6.LabelText.Caption(), "You receive some experience points.");
    Click(m6.ContinueButton);
  });
  Screens().ShowMessage6("CivilianLogo.jpg", "You receive some experience points.");

  ExpectModal("EventNotice", [&](ui::Form&) {
    EXPECT_EQ(m8.Picture.PictureName(), "news.jpg");
    EXPECT_EQ(m8.Topic.Caption(), "War news!");
    EXPECT_EQ(m8.Subheading.Caption(), "Peace!");
    EXPECT_EQ(m8.LabelText.Caption(), "The war is over.");
    Click(m8.ContinueButton);
  });
  Screens().ShowMessage8("news.jpg", "War news!", "Peace!", "The war is over.");
}

// The day tick's notices reach the real dialogs, in the order of the day.
TEST_F(DialogCalls, ADaysNoticesAreShownOnTheDialogs) {
  // Must precede the assignments below, which it would clear.
  ClearGameState();
  Player[TPlayerRecord::LoanOwed] = 5'000;
  // With one day left the loan runs out on this tick, and the debt goes from 5'000 to 10'000.
  Player[TPlayerRecord::LoanDaysLeft] = 1;
  ExpectModal("NoticeDialog", [&](ui::Form&) {
    EXPECT_EQ(m3.Topic.Caption(), "Loan");
    EXPECT_EQ(m3.LabelText.Caption(),
              "You have not paid back your debt in time. The loan is automatically renewed with a doubled interest "
              "rate!");
    Click(m3.ContinueButton);
  });
  DailyLoan();
  EXPECT_EQ(Player[TPlayerRecord::LoanOwed], 10'000);

  Perks[pkTycoon] = 1;
  Player[TPlayerRecord::TycoonDayCounter] = 200;
  // 5% of 2'000'000 gives the $ 100,000 in the message.
  Player[TPlayerRecord::Credits] = 2'000'000;
  ExpectModal("RewardNotice", [&](ui::Form&) {
    EXPECT_EQ(m7.Picture.PictureName(), "treasurer.jpg");
    EXPECT_EQ(m7.LabelText.Caption(),
              "Your different investments (\"Tycoon ability\") increase your wealth by 5%. You receive $ 100,000.");
    Click(m7.ContinueButton);
  });
  DailyTycoonBonus();
  // The whole log is compared, so an additional dialog fails the test as surely as a wrong order.
  EXPECT_EQ(ui::testing::ModalLog(), (std::vector<std::string>{"NoticeDialog", "RewardNotice"}));
}

}  // namespace
