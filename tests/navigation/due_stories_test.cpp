// Which story steps the explore search of a place plays, from locations at
// either end of the galaxy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/due_stories.h"
#include "state/game_state.h"
#include "state/rule_calls.h"

namespace {

std::vector<std::string>& Played() {
  static std::vector<std::string> played;
  return played;
}

class DueStoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    Played().clear();
    Rules() = RuleCalls{};
    Rules().PlayStoryStep = [](std::int32_t s, std::int32_t l, std::int32_t story, std::int32_t step) {
      Played().push_back(std::to_string(s) + "/" + std::to_string(l) + " " + std::to_string(story) + "." +
                         std::to_string(step));
    };
  }
  void TearDown() override { Rules() = RuleCalls{}; }

  // The story of location (s, l) expects step `next`; step `step` is
  // triggered by exploring system 4, slot 6, its first answer leading to `to`.
  static void Story(int s, int l, int story, int next, int step, int to) {
    StoryState[s][l][TStoryStateRecord::StoryLine] = story;
    StoryState[s][l][TStoryStateRecord::NextStep] = next;
    auto& row = StoryNumbers[s][l][story][step];
    row[TStoryStep::Trigger] = stExplore;
    row[TStoryStep::TriggerSystem] = 4;
    row[TStoryStep::TriggerLocation] = 6;
    row[TStoryStep::NextStep1] = to;
  }
};

TEST_F(DueStoriesTest, TheExploreSearchFindsTheStepsOfEveryLocation) {
  struct Case {
    const char* what;
    int s, l, story, next, step, to;
    std::vector<std::string> played;
  };
  const std::string last = std::to_string(kSystemCount) + "/10 " + std::to_string(kStoryCount) + ".";
  const Case cases[] = {
      {"the expected step, first of all", 1, 1, 1, 1, 1, 0, {"1/1 1.1"}},
      {"the expected step, last of all",
       kSystemCount,
       kSlotCount,
       kStoryCount,
       kStoryStepCount,
       kStoryStepCount,
       0,
       {last + std::to_string(kStoryStepCount)}},
      {"the step after, leading back, first of all", 1, 1, 1, 0, 1, 0, {"1/1 1.1"}},
      {"the step after, leading back, last of all",
       kSystemCount,
       kSlotCount,
       kStoryCount,
       kStoryStepCount - 1,
       kStoryStepCount,
       kStoryStepCount - 1,
       {last + std::to_string(kStoryStepCount)}},
      {"the step after, leading elsewhere", 1, 1, 1, 1, 2, 3, {}},
      {"two steps after", 1, 1, 1, 1, 3, 1, {}},
      // Row 0 of the systems, slots, stories and steps holds no step.
      {"system 0", 0, 3, 1, 1, 1, 0, {}},
      {"slot 0", 3, 0, 1, 1, 1, 0, {}},
      {"story 0", 3, 3, 0, 1, 1, 0, {}},
      {"system 0, the step after", 0, 3, 1, 0, 1, 0, {}},
      {"slot 0, the step after", 3, 0, 1, 0, 1, 0, {}},
      {"story 0, the step after", 3, 3, 0, 0, 1, 0, {}},
      {"step 0 expected", 3, 3, 1, 0, 0, 0, {}},
      {"step 0 after", 3, 3, 1, -1, 0, -1, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Story(c.s, c.l, c.story, c.next, c.step, c.to);
    EXPECT_EQ(PlayExploreStories(4, 6), !c.played.empty()) << c.what;
    EXPECT_EQ(Played(), c.played) << c.what;
    Played().clear();
    EXPECT_FALSE(PlayExploreStories(4, 5)) << c.what << ", another place";
    EXPECT_TRUE(Played().empty()) << c.what << ", another place";
  }
  // An expected step found: the steps after are not looked for.
  SetUp();
  Story(2, 2, 1, 1, 1, 0);
  Story(3, 3, 1, 1, 2, 1);
  EXPECT_TRUE(PlayExploreStories(4, 6));
  EXPECT_EQ(Played(), std::vector<std::string>{"2/2 1.1"});
}

}  // namespace
