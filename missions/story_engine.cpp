// Playing a step of a planet story: the step admitted by the hold, the story
// screen with its answers and price, the answer taken, its outcomes, the
// chained steps that follow at once, and the day that passes afterwards.

#include <array>
#include <cstdint>
#include <string>

#include "missions/mission_services.h"
#include "missions/story_outcomes.h"
#include "missions/story_steps.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"

namespace {

// How one shown step ended.
enum class StepEnd {
  Skipped,     // not admitted: nothing shown, nothing changed
  Unanswered,  // the screen closed without an answer (the game was quit)
  Refused,     // the first answer's price could not be paid
  Taken,
};

StoryOutcomeSlot Slot(const TDataRow& row, int first) { return {row[first], row[first + 1], row[first + 2]}; }

StepEnd PlayOneStep(const StoryPlace& place, std::int32_t due) {
  const std::int32_t step = AdmittedStoryStep(place, due);
  if (step == 0) return StepEnd::Skipped;
  const TDataRow& row = StoryStepRow(place, step);

  StoryScene scene{place, StoryStepPicture(place, step)};
  std::string answer1 = StoryAnswerCaption(StoryStepText(place, step, 2));
  const std::string answer2 = StoryAnswerCaption(StoryStepText(place, step, 3));
  // A step without answers would never let the player go.
  if (answer1 == "N/A" && answer2 == "N/A") answer1 = "Continue";
  const bool paid = row[TStoryStep::Paid] == 1;
  const std::int32_t price = paid ? StoryStepPrice(row) : 0;
  if (paid && answer1 != "N/A") answer1 += " ($ " + FormatThousands(price) + ")";

  StoryChoice = 0;
  CallScreen(Screens().ShowPictureDialog, scene.picture, StoryTitle(place), StoryStepText(place, step, 1), answer1,
             answer2);
  const std::int32_t answer = StoryChoice;
  if (answer != 1 && answer != 2) return StepEnd::Unanswered;

  if (answer == 1 && paid) {
    if (Player[TPlayerRecord::Credits] < price) {
      CallScreen(Screens().ShowMessage3, std::string("Not enough credits"),
                 std::string("You do not have enough credits for this purchase."));
      return StepEnd::Refused;
    }
    AddSaturated(Player[TPlayerRecord::Credits], -static_cast<std::int64_t>(price));
  }

  TDataRow& state = StoryState[place.system][place.location];
  state[TStoryStateRecord::LastChoice] = answer;
  state[TStoryStateRecord::LastStep] = step;
  const std::int32_t next = row[answer == 1 ? TStoryStep::NextStep1 : TStoryStep::NextStep2];
  // A next step outside the story's steps leaves the story where it is.
  if (next >= 1 && next <= kStoryStepCount) state[TStoryStateRecord::NextStep] = next;

  if (answer == 1)
    ApplyStoryOutcomes(scene, Slot(row, TStoryStep::Outcome1A), Slot(row, TStoryStep::Outcome1B));
  else
    ApplyStoryOutcomes(scene, Slot(row, TStoryStep::Outcome2A), Slot(row, TStoryStep::Outcome2B));
  return StepEnd::Taken;
}

}  // namespace

void PlayStoryStep(std::int32_t system, std::int32_t location, std::int32_t story, std::int32_t step) {
  const StoryPlace place{system, location, story};
  if (GameEnded || !IsStoryStep(place, step)) return;
  // The steps of one call: the first and the chained ones after it. A chain
  // from the scenario file that comes back to a step it has played, or runs
  // longer than a story has steps, ends there.
  std::array<bool, kStoryStepCount + 1> played{};
  std::int32_t due = step;
  for (int length = 0;; ++length) {
    const StepEnd end = PlayOneStep(place, due);
    if (end == StepEnd::Skipped || end == StepEnd::Unanswered) return;
    // Nothing goes on in a game that has ended.
    if (GameEnded) return;
    played[static_cast<std::size_t>(due)] = true;
    const std::int32_t next = StoryState[system][location][TStoryStateRecord::NextStep];
    // A refused payment is not offered again at once: the chain ends with it.
    const bool chained = end == StepEnd::Taken && IsStoryStep(place, next) &&
                         StoryStepRow(place, next)[TStoryStep::Trigger] == stChained;
    if (!chained || played[static_cast<std::size_t>(next)] || length + 1 >= kStoryStepCount) break;
    due = next;
  }
  CallRule(Rules().AdvanceDay);
  UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
}
