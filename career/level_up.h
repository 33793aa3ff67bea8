#pragma once
// The level-up check, run after every experience award and once a day.

#include <string>

// When the experience points have reached the threshold of the current level
// (and the level is below 20): raises the level by one, gives the level's
// rewards and refreshes the screens; otherwise does nothing.
void CheckLevelUp();

// The notice that a new skill may be chosen, then the skill tree in choose
// mode until the player has chosen (or nothing is left to choose).
void ChooseNewSkill(const std::string& notice);
