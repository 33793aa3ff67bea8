#pragma once
// A game in the middle of a career for the screens' pictures: a new world
// with its warm-up, then the ship two years on with money, damage, a mission,
// a space object nearby and news of its own.

void SetUpMidGame();
