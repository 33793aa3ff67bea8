// The navigation screen's developer controls: never visible, and what they
// start when pressed.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "navigation_screen_fixture.h"
#include "state/rule_calls.h"
#include "ui/testing/input.h"

namespace {

using namespace nav_test;

// Both replaced rules append their four arguments here, so an entry tells the arguments and the
// order, but not which rule was called. The list outlives a test, which is why SetUp clears it.
std::vector<std::tuple<int, int, int, int>> calls;

class NavigationDeveloperControls : public NavigationScreenTest {
 protected:
  void SetUp() override {
    NavigationScreenTest::SetUp();
    calls.clear();
    // Copied before the two replacements below, since TearDown writes this copy back over the
    // whole table.
    saved_ = Rules();
    Rules().FightFleetBattle = [](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
      calls.emplace_back(a, b, c, d);
      return true;
    };
    Rules().PlayStoryStep = [](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
      calls.emplace_back(a, b, c, d);
    };
    navigationScreen->Show();
  }
  void TearDown() override {
    Rules() = saved_;
    for (const auto& [s, l, story, step] : kTiers) StoryTexts.SetText(s, l, story, step, 9, "");
    navigationScreen->StoryTierEdit.SetText("");
    NavigationScreenTest::TearDown();
  }
  // Steps 5 and 7 belong to one story, (3, 2, 4), and the last entry to another: the pair shows
  // that a story plays only its first matching step.
  static constexpr std::tuple<int, int, int, int> kTiers[] = {{3, 2, 4, 5}, {3, 2, 4, 7}, {9, 1, 2, 1}};
  RuleCalls saved_;
};

// SetUp has shown the screen, so a hidden parent cannot be why these widgets report themselves not
// visible.
TEST_F(NavigationDeveloperControls, AreNeverVisible) {
  for (QWidget* w : {&navigationScreen->StoryTierEdit.Widget(), &navigationScreen->PlayStoryTierButton.Widget(),
                     &navigationScreen->FleetBattleButton.Widget()})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(NavigationDeveloperControls, FleetBattleStartsTheTestBattle) {
  ui::testing::Click(navigationScreen->FleetBattleButton);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_tuple(0, 2, -1, 0));
}

// Every story with a step of that tier text plays its first such step where
// the story lives; another text, or none, plays nothing.
TEST_F(NavigationDeveloperControls, PlayPlanetStoryTierPlaysTheStepsOfThatTierText) {
  for (const auto& [s, l, story, step] : kTiers) StoryTexts.SetText(s, l, story, step, 9, "Smugglers 2");
  // Overwrites the third entry's text, so that of the three only the steps of story (3, 2, 4)
  // still carry "Smugglers 2".
  StoryTexts.SetText(9, 1, 2, 1, 9, "Smugglers 3");
  // An empty text, a mere beginning and another letter case: the text has to match whole and
  // exactly.
  for (const char* text : {"", "Smugglers", "smugglers 2"}) {
    navigationScreen->StoryTierEdit.SetText(text);
    ui::testing::Click(navigationScreen->PlayStoryTierButton);
  }
  EXPECT_TRUE(calls.empty());

  // The story's last answer and step are forgotten: it plays as if new.
  StoryState[3][2][TStoryStateRecord::LastStep] = 3;
  StoryState[3][2][TStoryStateRecord::LastChoice] = 2;
  navigationScreen->StoryTierEdit.SetText("Smugglers 2");
  ui::testing::Click(navigationScreen->PlayStoryTierButton);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_tuple(3, 2, 4, 5));
  EXPECT_EQ(PlayerShip[TShipRecord::System], 3);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
  EXPECT_EQ(StoryState[3][2][TStoryStateRecord::StoryLine], 4);
  EXPECT_EQ(StoryState[3][2][TStoryStateRecord::NextStep], 5);
  EXPECT_EQ(StoryState[3][2][TStoryStateRecord::LastStep], 0);
  EXPECT_EQ(StoryState[3][2][TStoryStateRecord::LastChoice], 0);

  navigationScreen->StoryTierEdit.SetText("Smugglers 3");
  ui::testing::Click(navigationScreen->PlayStoryTierButton);
  // The list is not cleared between presses, so the second press adds entry 1.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], std::make_tuple(9, 1, 2, 1));
}

}  // namespace
