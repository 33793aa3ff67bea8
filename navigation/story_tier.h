#pragma once
// The developers' way into a story: the step whose tier text (text 9) is the
// text given, played where its story lives. Shared by the navigation screen's
// and the cheat screen's "Play planet story tier".

#include <string>

// Searches system 1..24, location 1..10, story 1..10, step 1..11 for steps
// whose text 9 equals `tier` exactly; for each story with one (its first such
// step) the ship is put at the story's place, the place's story state set to
// that step and the step played. Answers how many were played (0: none
// matched, or the text is empty).
int PlayStoryTier(const std::string& tier);
