#include "navigation/story_tier.h"

#include "state/game_state.h"
#include "state/rule_calls.h"

int PlayStoryTier(const std::string& tier) {
  // Every step without a tier text would match an empty one.
  if (tier.empty()) return 0;
  int played = 0;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l)
      for (int story = 1; story <= kStoryCount; ++story)
        for (int step = 1; step <= kStoryStepCount; ++step) {
          if (StoryTexts.Text(s, l, story, step, 9) != tier) continue;
          PlayerShip[TShipRecord::System] = s;
          PlayerShip[TShipRecord::Location] = l;
          TDataRow& state = StoryState[s][l];
          state[TStoryStateRecord::StoryLine] = story;
          state[TStoryStateRecord::LastStep] = 0;
          state[TStoryStateRecord::NextStep] = step;
          state[TStoryStateRecord::LastChoice] = 0;
          CallRule(Rules().PlayStoryStep, s, l, story, step);
          ++played;
          break;  // the search goes on with the next story
        }
  return played;
}
