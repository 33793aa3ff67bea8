// The skill tree in its two modes and the promotion screen with the dress
// uniform, shown by the level-up as the game shows them and driven by hand and
// by a screen reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/ability_bar.h"
#include "career/career_rule_calls.h"
#include "career/level_up.h"
#include "career/screens/promotion_screen.h"
#include "career/screens/skill_tree_screen.h"
#include "career/skill_trees.h"
#include "frontend/dialogs.h"
#include "frontend/game_options_screen.h"
#include "frontend/program_block.h"
#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::ModalLog;

// The profession used by default in these tests; it also serves as the argument of GetSkillTree.
constexpr int kFleetOfficer = 3;

// Fixture for the real skill tree, promotion and options screens, with the real career rules
// behind them. The player starts as a Federation fleet officer of rank 1 with three abilities that
// are not nodes of that profession's tree, so every node begins unlearned.
class CareerScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CreateForms(); }
  void SetUp() override {
    ClearGameState();
    // The tables are cleared first and filled by the Install functions afterwards; the tests then
    // put their own stubs on top.
    Screens() = ScreenCalls{};
    Rules() = RuleCalls{};
    InstallDialogScreenCalls();
    InstallSkillTreeScreenCalls();
    InstallPromotionScreenCalls();
    InstallGameOptionsScreenCalls();
    InstallCareerRuleCalls();
    BlindCompatibilityMode = 0;
    // Timers and mode are reset together, because switching the mode changes the message delays
    // and remembers the earlier ones.
    CombatTimers = CombatTimerIntervals{};
    TutorialActive = 0;
    Player[TPlayerRecord::Profession] = kFleetOfficer;
    Player[TPlayerRecord::Faction] = 1;
    Player[TPlayerRecord::Rank] = 1;
    Player[TPlayerRecord::PilotWings] = 1;
    Player[TPlayerRecord::CampaignRibbons] = 3;
    FactionTexts[1][2] = "Federation";
    for (int a : {abFireGuns, abFireMissiles, abEcm}) OwnedAbilities[a] = 1;
  }
  void TearDown() override {
    // The mode is switched off again so that a test which left it on does not change how the next
    // screens look and read.
    BlindCompatibilityMode = 0;
    Screens() = ScreenCalls{};
    Rules() = RuleCalls{};
  }
  // Looks the form up through the global pointer on every call, which lets scripts without
  // captures use it once CreateForms has run.
  static SkillTreeScreen& tree() { return *skillTreeScreen; }
  static PromotionScreen& promotion() { return *promotionScreen; }
  // Registers a script that clicks "continue" on one of three notices, chosen by name. Any other
  // name would be expected but not clicked. The script keeps only the pointer to the name, so pass
  // a string literal or another string that outlives the dialog.
  static void Continue(const char* form) {
    ExpectModal(form, [form](ui::Form&) {
      if (std::string(form) == "NoticeDialog") Click(noticeDialog->ContinueLabel);
      if (std::string(form) == "ExperienceNotice") Click(experienceNotice->ContinueLabel);
      if (std::string(form) == "PictureMessage") Click(pictureMessage->ContinueLabel);
    });
  }
  // The argument is the level the player has now, not the one to be reached: 6 sets level 6 with
  // just the experience needed for the next CheckLevelUp to raise it to 7.
  static void ReachNextLevel(int level) {
    Player[TPlayerRecord::ExperienceLevel] = level;
    Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(level);
  }
};

// One level-up that gives a rank and a skill choice, followed from the first notice to the learned
// ability.
TEST_F(CareerScreens, ARankLevelPromotesOnTheUniformThenTheTreeWaitsForAChoice) {
  // Five ribbons make the border visible on the uniform: picture 5 must show and picture 6 must
  // not.
  Player[TPlayerRecord::CampaignRibbons] = 5;
  ReachNextLevel(3);
  Continue("NoticeDialog");  // "You have been promoted!"
  ExpectModal("PromotionScreen", [](ui::Form&) {
    EXPECT_EQ(promotion().Heading.Text(), "For your honorable service the Federation high command promotes you to:");
    EXPECT_EQ(promotion().AwardTitle.Text(), GetRankTitle(1, 2));
    EXPECT_EQ(promotion().AwardPicture.PictureName(), "uni-fed-2ndLt-shoulder.jpg");
    EXPECT_TRUE(promotion().AwardPicture.Visible());
    // The uniform is put together from separate pictures, so the names, positions and visibility
    // of its parts are checked one by one.
    const DressUniformPanel& uniform = promotion().UniformPanel;
    EXPECT_EQ(uniform.UniformPicture.PictureName(), "Uni-Fed-blank.jpg");
    EXPECT_EQ(uniform.ShoulderRankPic.PictureName(), "Uni-Fed-2ndLt-shoulder.jpg");
    EXPECT_TRUE(uniform.ShoulderRankPic.Visible());
    // The collar badge is placed by code according to rank; the next test expects another height
    // for rank 3.
    EXPECT_EQ(uniform.CollarRankPic.Left(), 3);
    EXPECT_EQ(uniform.CollarRankPic.Top(), 41);
    EXPECT_TRUE(uniform.RibbonPic[5].Visible());
    EXPECT_EQ(uniform.RibbonPic[5].Left(), 120);
    EXPECT_EQ(uniform.RibbonPic[5].Top(), 192);
    EXPECT_FALSE(uniform.RibbonPic[6].Visible());
    EXPECT_TRUE(uniform.PilotWingsPicMiddle.Visible());
    Click(promotion().ContinueLabel);
  });
  Continue("NoticeDialog");  // "New ability"
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    // Closing is barred because this is a choice and there are nodes that can be chosen, so the
    // only way out is to choose one.
    EXPECT_FALSE(tree().CloseEnabled());
    EXPECT_FALSE(tree().PopupPanel.Visible());
    Click(tree().CloseLabel);  // disabled: nothing happens
    EXPECT_TRUE(tree().Widget().isVisible());
    // Node 7 needs node 3: its information, but no choice.
    Click(tree().SkillNodes[7]);
    EXPECT_TRUE(tree().PopupPanel.Visible());
    EXPECT_EQ(tree().SkillName.Text(), GetAbilityName(abAce));
    // The pop-up opens for a locked node as well; what is held back is the choice alone.
    EXPECT_FALSE(tree().ChooseButton.Enabled());
    // The pop-up's own picture does not switch the node.
    Click(tree().SkillPicture);
    EXPECT_EQ(tree().SkillName.Text(), GetAbilityName(abAce));
    // The tag holds the node the pop-up is about. A click on the picture inside the pop-up must
    // leave it at 7, or the choice would go to another node.
    EXPECT_EQ(tree().ChosenNodeTag.Tag, 7);
    // Node 3 is open: chosen.
    Click(tree().SkillNodes[3]);
    EXPECT_TRUE(tree().ChooseButton.Enabled());
    // Clicks the caption and not the button under it; both have to make the choice.
    Click(tree().ChooseLabel);
  });
  // Everything scripted above happens inside this call, which returns after the tree has been
  // closed by the choice.
  CheckLevelUp();
  EXPECT_EQ(ModalLog(),
            (std::vector<std::string>{"NoticeDialog", "PromotionScreen", "NoticeDialog", "SkillTreeScreen"}));
  EXPECT_EQ(OwnedAbilities[abFocusBeam], 1);
  // A learned ability also goes on the ability bar, here into the first slot kept for learned
  // ones.
  EXPECT_EQ(AbilityBar[kFirstLearnedBarSlot], abFocusBeam);
  EXPECT_EQ(Player[TPlayerRecord::Rank], 2);
}

// Two level-ups in one test, so the uniform is composed twice on the same panel and nothing of the
// first may stay behind in the second.
TEST_F(CareerScreens, ARibbonAndTheNextRankComposeTheUniformAgain) {
  Player[TPlayerRecord::Rank] = 2;
  Player[TPlayerRecord::CampaignRibbons] = 5;
  // From level 4 the step up brings a campaign ribbon and no rank. No skill choice follows either,
  // so the only scripts needed are the notice and the award.
  ReachNextLevel(4);
  Continue("NoticeDialog");
  ExpectModal("PromotionScreen", [](ui::Form&) {
    EXPECT_EQ(promotion().AwardSubtitle.Text(), "campaign ribbon");
    EXPECT_EQ(promotion().AwardPicture.PictureName(), "Fed-Ribbon4.jpg");
    EXPECT_EQ(promotion().AwardBackground.PictureName(), "FedAwardBackgr.jpg");
    EXPECT_TRUE(promotion().UniformPanel.RibbonPic[6].Visible());
    // The sixth ribbon sits 20 to the right of the fifth, which the test before finds at 120.
    EXPECT_EQ(promotion().UniformPanel.RibbonPic[6].Left(), 140);
    Click(promotion().ContinueLabel);
  });
  CheckLevelUp();
  EXPECT_EQ(Player[TPlayerRecord::CampaignRibbons], 6);

  // Level 7: rank 3, whose collar sits higher on the Federation uniform.
  ReachNextLevel(6);
  Continue("NoticeDialog");
  ExpectModal("PromotionScreen", [](ui::Form&) {
    const DressUniformPanel& uniform = promotion().UniformPanel;
    EXPECT_EQ(uniform.ShoulderRankPic.PictureName(), "Uni-Fed-1stLt-shoulder.jpg");
    // Four higher than the 41 of rank 2.
    EXPECT_EQ(uniform.CollarRankPic.Top(), 37);
    EXPECT_EQ(promotion().AwardPicture.PictureName(), "uni-fed-1stLt-shoulder.jpg");
    Click(promotion().ContinueLabel);
  });
  Continue("NoticeDialog");
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    // Node 1 is in the first row and needs no other node, so it can be chosen at once.
    Click(tree().SkillNodes[1]);
    Click(tree().ChooseButton);
  });
  CheckLevelUp();
  EXPECT_EQ(Player[TPlayerRecord::Rank], 3);
  EXPECT_EQ(OwnedAbilities[abTargetLock], 1);
}

// In view mode the tree shows information and can be closed, but nothing can be learned from it.
TEST_F(CareerScreens, ViewModeShowsEveryNodeAndClosesThroughAScreenReader) {
  OwnedAbilities[abTargetLock] = 1;
  // Static, so that the stubs can write to it without a capture. It therefore outlives the test
  // and has to be cleared here in case the test is run again in the same process.
  static std::vector<std::string> steps;
  steps.clear();
  Screens().TutorialLeaveStep = [](std::int32_t step) { steps.push_back("leave " + std::to_string(step)); };
  Screens().TutorialEnterStep = [](std::int32_t step) { steps.push_back("enter " + std::to_string(step)); };
  TutorialActive = 1;
  // Viewing the tree at step 36 must move the tutorial on to step 37.
  TutorialStep = 36;
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    EXPECT_TRUE(tree().CloseEnabled());
    // The picture name tells the state: "_over" for a skill that is owned, "_off" for one that is
    // not.
    EXPECT_EQ(tree().SkillNodes[1].PictureName(), GetAbilityIcon(abTargetLock) + "_over.jpg");
    EXPECT_EQ(tree().SkillNodes[3].PictureName(), GetAbilityIcon(abFocusBeam) + "_off.jpg");
    // The accessible name is the node's hint followed by its state. View mode still says "can be
    // chosen" of an open node, though its button stays disabled.
    const std::string name = "\"" + GetAbilityName(abFocusBeam) + "\" (Right click for info), can be chosen";
    QAccessibleInterface* node = ui::testing::FindAccessible(&tree(), name, QAccessible::Button);
    // A failed ASSERT leaves this script only, not the test around it.
    ASSERT_NE(node, nullptr);
    ui::testing::PressAccessible(node);
    ui::testing::ProcessEvents();
    EXPECT_TRUE(tree().PopupPanel.Visible());
    EXPECT_EQ(tree().SkillName.Text(), GetAbilityName(abFocusBeam));
    EXPECT_FALSE(tree().ChooseButton.Enabled());  // never a choice in view mode
    QAccessibleInterface* close = ui::testing::FindAccessible(&tree(), "Close", QAccessible::Button);
    ASSERT_NE(close, nullptr);
    Click(tree().PopupCloseButton);
    EXPECT_FALSE(tree().PopupPanel.Visible());
    Click(tree().CloseLabel);
  });
  CallScreen(Screens().ShowSkillTreeScreen, true);
  EXPECT_EQ(ModalLog(), (std::vector<std::string>{"SkillTreeScreen"}));
  EXPECT_EQ(steps, (std::vector<std::string>{"leave 36", "enter 37"}));
  EXPECT_EQ(OwnedAbilities[abFocusBeam], 0);
  // The view-only flag is back at 0 after closing; left at 1, it would let the player close the
  // next real choice without choosing.
  EXPECT_EQ(SkillTreeViewOnly, 0);
}

// The mode on in a bounty hunter's career, off in a pirate's: the pirate's
// tree reads by its own nodes, as its tool-tips do, not by the labels the
// bounty hunter's tree left behind.
TEST_F(CareerScreens, AfterTheModeTheNodesReadAsTheCurrentTree) {
  constexpr int kBountyHunter = 4, kPirate = 6;
  // The first opening, with the mode on, fills the labels with the bounty hunter's skills. The
  // second, with the mode off, leaves those old texts in place for the comparison.
  BlindCompatibilityMode = 1;
  Player[TPlayerRecord::Profession] = kBountyHunter;
  ExpectModal("SkillTreeScreen", [](ui::Form&) { Click(tree().CloseLabel); });
  CallScreen(Screens().ShowSkillTreeScreen, true);
  BlindCompatibilityMode = 0;
  Player[TPlayerRecord::Profession] = kPirate;
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    int differs = 0;
    for (int n = 1; n <= kSkillNodeCount; ++n) {
      const ui::Image& node = tree().SkillNodes[n];
      // Label 1 is the mode's own switch, so the label of node n is number n + 1.
      const std::string old = tree().BlindCompatibility_Label[n + 1].Text();
      // Counts the nodes whose old label no longer fits. Node 1, for instance, held abTargetLock
      // in the first tree and holds abEmp in the second.
      if (old.rfind(node.Hint() + ", ", 0) != 0) ++differs;
      EXPECT_EQ(node.AccessibleText().rfind(node.Hint() + ", ", 0), 0u) << n << ": " << node.AccessibleText();
    }
    // Without at least one difference, nodes that still read from the old labels would pass
    // unnoticed.
    EXPECT_GT(differs, 0) << "the two trees must differ somewhere to tell";
    Click(tree().CloseLabel);
  });
  CallScreen(Screens().ShowSkillTreeScreen, true);
}

TEST_F(CareerScreens, AChoiceWithNothingLeftToChooseCanStillBeClosed) {
  // Learns every node directly, without regard to the lines of the tree. Otherwise a required
  // choice with nothing left to choose would keep the player on the screen.
  for (int node = 1; node <= kSkillNodeCount; ++node) LearnSkill(GetSkillTree(kFleetOfficer)[node]);
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    EXPECT_TRUE(tree().CloseEnabled());
    Click(tree().CloseLabel);
  });
  CallScreen(Screens().ShowSkillTreeScreen, false);
  EXPECT_EQ(ModalLog(), (std::vector<std::string>{"SkillTreeScreen"}));
}

// In the mode's labels an owned, a choosable and a locked skill each read as
// what they are, as the node's pictures show it.
TEST_F(CareerScreens, TheModesLabelsTellOwnedChoosableAndLocked) {
  BlindCompatibilityMode = 1;
  OwnedAbilities[abTargetLock] = 1;  // node 1; node 10 needs it, node 15 needs node 10
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    struct Case {
      int node;
      const char* state;
    } cases[] = {{1, ", owned"}, {10, ", can be chosen"}, {15, ", locked"}};
    // The expected text is built from the node's own hint, so the check covers the state and also
    // that each label belongs to the right node.
    for (const Case& c : cases) {
      const std::string label = tree().BlindCompatibility_Label[c.node + 1].Text();
      EXPECT_EQ(label, tree().SkillNodes[c.node].Hint() + c.state) << c.node;
    }
    Click(tree().SkillNodes[10]);
    EXPECT_TRUE(tree().ChooseButton.Enabled());
    Click(tree().ChooseButton);
  });
  CallScreen(Screens().ShowSkillTreeScreen, false);
  // Node 10 of the fleet officer's tree holds abTractorBeam.
  EXPECT_EQ(OwnedAbilities[abTractorBeam], 1);
  // Chosen, node 10 reads as owned the next time, and node 15 can be chosen.
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    // Labels 11 and 16 belong to nodes 10 and 15, one number higher than the node.
    EXPECT_EQ(tree().BlindCompatibility_Label[11].Text(), tree().SkillNodes[10].Hint() + ", owned");
    EXPECT_EQ(tree().BlindCompatibility_Label[16].Text(), tree().SkillNodes[15].Hint() + ", can be chosen");
    Click(tree().CloseLabel);
  });
  CallScreen(Screens().ShowSkillTreeScreen, true);
}

// "Choose skill" lit under the pointer goes dark when the next node opened
// cannot be chosen, and a pointer over it then leaves it dark.
TEST_F(CareerScreens, AChoiceThatCannotBeMadeIsNeverLit) {
  OwnedAbilities[abTargetLock] = 1;  // node 10 can be chosen, node 15 is locked
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    Click(tree().SkillNodes[10]);
    // The pointer lights the button first, so that the dark picture expected after the next node
    // is a real change.
    ui::testing::MoveMouse(tree().ChooseButton);
    EXPECT_EQ(tree().ChooseButton.PictureName(), "skill_desc_04b.jpg");
    Click(tree().SkillNodes[15]);
    EXPECT_FALSE(tree().ChooseButton.Enabled());
    EXPECT_EQ(tree().ChooseButton.PictureName(), "skill_desc_04.jpg");
    // Calls the handler directly, so the check does not depend on whether a disabled button
    // receives mouse movement.
    tree().ChooseMouseMove();
    EXPECT_EQ(tree().ChooseButton.PictureName(), "skill_desc_04.jpg");
    // Close is disabled while something can be chosen, so the script ends the screen by choosing
    // node 10.
    Click(tree().SkillNodes[10]);
    Click(tree().ChooseButton);
  });
  CallScreen(Screens().ShowSkillTreeScreen, false);
}

// Switches the mode on from outside the tree and off through the switch on the tree, then checks
// that the delays set before come back.
TEST_F(CareerScreens, TheModeSwitchGivesBackTheLongerDelays) {
  CombatTimers.PlayerMessage = CombatTimers.EnemyMessage = 2400;
  ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesLabel); });
  CallScreen(Screens().ToggleBlindCompatibilityMode);
  // Switching on shortens the delay from 2400 to 100, so the later 2400 must have been restored
  // and not just left alone.
  EXPECT_EQ(CombatTimers.PlayerMessage, 100);
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    EXPECT_TRUE(tree().BlindCompatibility_Label[1].Visible());
    EXPECT_EQ(tree().BlindCompatibility_Label[2].Text().rfind(tree().SkillNodes[1].Hint() + ", ", 0), 0u);
    // Registered before the click on the switch, because that click opens the notice on top of the
    // tree.
    Continue("NoticeDialog");
    Click(tree().BlindCompatibility_Label[1]);
    EXPECT_FALSE(tree().BlindCompatibility_Label[2].Visible());
    Click(tree().CloseLabel);
  });
  CallScreen(Screens().ShowSkillTreeScreen, true);
  EXPECT_EQ(BlindCompatibilityMode, 0);
  EXPECT_EQ(CombatTimers.PlayerMessage, 2400);
  EXPECT_EQ(CombatTimers.EnemyMessage, 2400);

  // Declined, the mode stays off and the timers as they are.
  ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->NoLabel); });
  // Calls the switch's handler without opening the tree. The answer "No" must change neither the
  // mode nor the timers.
  tree().CompatibilitySwitchClick();
  EXPECT_EQ(BlindCompatibilityMode, 0);
  EXPECT_EQ(CombatTimers.PlayerMessage, 2400);
}

// Two choices in a row (two ranks at once): the first made by the keys
// closes the pop-up with the screen; the next screen's pop-up opened by the
// mouse is a part of the screen, and Tab goes on round the whole tree.
TEST_F(CareerScreens, AChoiceByTheKeysLeavesNoHoldOnTheNextTreesPopUp) {
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    ui::FocusControl(tree().SkillNodes[1].Widget());
    ui::testing::PressKey(Qt::Key_Return);
    ASSERT_TRUE(tree().PopupPanel.Visible());
    // Opening the pop-up by key moves the focus into it; this is the hold that must be gone when
    // the next tree opens.
    ASSERT_TRUE(tree().PopupPanel.Widget().isAncestorOf(ui::FocusedWidget()));
    ui::FocusControl(tree().ChooseButton.Widget());
    ui::testing::PressKey(Qt::Key_Return);
  });
  CallScreen(Screens().ShowSkillTreeScreen, false);
  // The second half means nothing if the first choice was not made, so the test stops here in that
  // case.
  ASSERT_EQ(OwnedAbilities[abTargetLock], 1);
  std::vector<bool> inPopup;
  ExpectModal("SkillTreeScreen", [&inPopup](ui::Form&) {
    Click(tree().SkillNodes[3]);
    ASSERT_TRUE(tree().PopupPanel.Visible());
    // Four steps with Tab have to be enough to bring the focus outside the pop-up at least once;
    // where it lands is not fixed.
    for (int tab = 0; tab < 4; ++tab) {
      ui::testing::PressKey(Qt::Key_Tab);
      inPopup.push_back(tree().PopupPanel.Widget().isAncestorOf(ui::FocusedWidget()));
    }
    Click(tree().ChooseButton);
  });
  CallScreen(Screens().ShowSkillTreeScreen, false);
  EXPECT_EQ(OwnedAbilities[abFocusBeam], 1);
  EXPECT_TRUE(std::find(inPopup.begin(), inPopup.end(), false) != inPopup.end()) << "Tab never left the pop-up";
}

}  // namespace
