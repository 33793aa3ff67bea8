#include "navigation/due_stories.h"

#include "state/game_state.h"
#include "state/rule_calls.h"

void PlayDueStories(TStoryTrigger trigger, std::int32_t system, std::int32_t location) {
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      const TDataRow& state = StoryState[s][l];
      for (int story = 1; story <= kStoryCount; ++story)
        for (int step = 1; step <= kStoryStepCount; ++step) {
          const TDataRow& due = StoryNumbers[s][l][story][step];
          if (due[TStoryStep::Trigger] != trigger || due[TStoryStep::TriggerSystem] != system ||
              due[TStoryStep::TriggerLocation] != location)
            continue;
          if (state[TStoryStateRecord::StoryLine] != story || state[TStoryStateRecord::NextStep] != step) continue;
          CallRule(Rules().PlayStoryStep, s, l, story, step);
        }
    }
}
