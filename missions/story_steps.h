#pragma once
// Reading a story step of the scenario tables: where it lives, whether it may
// play, what its first answer costs and what the story screen shows of it.
// Every number and text is taken from the scenario file or a save game, so
// each is checked before it is used.

#include <cstdint>
#include <string>

#include "state/data_row.h"

// A step of a story of its home location.
struct StoryPlace {
  std::int32_t system = 0;    // home system 1..24
  std::int32_t location = 0;  // home location slot 1..10
  std::int32_t story = 0;     // 1..10
};

// Whether the indices name a story step the engine plays (steps 1..11).
bool IsStoryStep(const StoryPlace& place, std::int32_t step);
const TDataRow& StoryStepRow(const StoryPlace& place, std::int32_t step);
// Text `index` of a step (1 the text, 2 and 3 the answers, 8 the picture).
const std::string& StoryStepText(const StoryPlace& place, std::int32_t step, int index);
// The story's title (text 1 of step 0).
const std::string& StoryTitle(const StoryPlace& place);
// The step's picture, text 8 + ".jpg"; empty when the text is not a bare file
// name of the asset folder (a path, "..") or is missing.
std::string StoryStepPicture(const StoryPlace& place, std::int32_t step);
// An answer's caption: "N/A" for an empty one or a single blank.
std::string StoryAnswerCaption(const std::string& text);

// The units of a good (1..100) in the hold; 0 for any other number.
std::int32_t CargoUnits(std::int32_t good);
// The hold's free space: capacity less every unit aboard (may be negative).
std::int32_t FreeHoldSpace();

// The step that plays when step `step` is due: the step itself, the
// alternative step after it, or 0 when the hold's condition admits neither.
std::int32_t AdmittedStoryStep(const StoryPlace& place, std::int32_t step);
// The price of the step's first answer, at least 1 (the step is paid).
std::int32_t StoryStepPrice(const TDataRow& row);
