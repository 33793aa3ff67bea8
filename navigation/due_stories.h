#pragma once
// The story steps of the galaxy that are due at a place for one kind of
// trigger: arriving there, landing there, leaving it.

#include <cstdint>

#include "state/records.h"

// Plays, in the order of the scenario tables, every story step whose trigger is
// `trigger` at the place (system, location slot) and whose story and step are
// the ones its own location's story state expects next.
void PlayDueStories(TStoryTrigger trigger, std::int32_t system, std::int32_t location);

// The explore search of a place: first every story step triggered by
// exploring there that its location's story state expects next (one per
// story); only when none played, the step after the expected one whose first
// answer leads back to the expected step. True when a step was played.
bool PlayExploreStories(std::int32_t system, std::int32_t location);
