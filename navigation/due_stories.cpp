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

namespace {

bool ExploredHere(const TDataRow& step, std::int32_t system, std::int32_t location) {
  return step[TStoryStep::Trigger] == stExplore && step[TStoryStep::TriggerSystem] == system &&
         step[TStoryStep::TriggerLocation] == location;
}

}  // namespace

bool PlayExploreStories(std::int32_t system, std::int32_t location) {
  // The first search: each location's current step, when it is an explore
  // step of this place; a played step ends the search of its story.
  bool played = false;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l)
      for (int story = 1; story <= kStoryCount; ++story)
        for (int step = 1; step <= kStoryStepCount; ++step) {
          const TDataRow& state = StoryState[s][l];
          if (state[TStoryStateRecord::StoryLine] != story || state[TStoryStateRecord::NextStep] != step) continue;
          if (!ExploredHere(StoryNumbers[s][l][story][step], system, location)) continue;
          CallRule(Rules().PlayStoryStep, s, l, story, step);
          played = true;
          break;  // on with the next story
        }
  if (played) return true;
  // The second search: the step after each location's current one, when it is
  // an explore step of this place that the current step leads to. The state
  // is read anew at every step, as in the first search.
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l)
      for (int story = 1; story <= kStoryCount; ++story)
        for (int step = 1; step <= kStoryStepCount; ++step) {
          const TDataRow& state = StoryState[s][l];
          const std::int32_t current = state[TStoryStateRecord::NextStep];
          if (state[TStoryStateRecord::StoryLine] != story || step != current + 1) continue;
          const TDataRow& due = StoryNumbers[s][l][story][step];
          if (!ExploredHere(due, system, location) || due[TStoryStep::NextStep1] != current) continue;
          CallRule(Rules().PlayStoryStep, s, l, story, step);
          played = true;
        }
  return played;
}
