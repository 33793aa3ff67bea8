#pragma once
// The level-up check, run after every experience award and once a day.

// When the experience points have reached the threshold of the current level
// (and the level is below 20): raises the level by one, gives the level's
// rewards and refreshes the screens; otherwise does nothing.
void CheckLevelUp();
