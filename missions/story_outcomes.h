#pragma once
// The outcomes of a story answer: money, experience, cargo, a fight, crew,
// death, hideouts, skills, abilities, perks, the governor, the way back to
// space and battle droids. The lasting price and restock kinds act through the
// day tick while their step is the one answered last, not here.

#include <cstdint>
#include <string>

#include "missions/story_steps.h"

// One outcome slot: kind (TStoryOutcome), amount and parameter.
struct StoryOutcomeSlot {
  std::int32_t kind = 0;
  std::int32_t amount = 0;
  std::int32_t parameter = 0;
};

// What the outcomes show and where they act: the step's home and picture.
struct StoryScene {
  StoryPlace place;
  std::string picture;  // the step's picture, empty when it has none
};

// Applies the outcomes of the two slots of an answer, each kind once (with the
// second slot's numbers when both hold it), in the game's order of kinds.
// Stops as soon as the game has ended.
void ApplyStoryOutcomes(const StoryScene& scene, const StoryOutcomeSlot& a, const StoryOutcomeSlot& b);

// Starts the story of the home location again from step 1 (after a lost or
// fled story fight and on death).
void ResetStory(const StoryPlace& place);
