#pragma once
// The story steps of the galaxy that are due at the viewed place for one kind
// of trigger: arriving there, landing there, leaving it.

#include "state/records.h"

// Plays, in the order of the scenario tables, every story step whose trigger is
// `trigger` at ViewedSystem / SelectedLocation and whose story and step are the
// ones its own location's story state expects next.
void PlayDueStories(TStoryTrigger trigger);
