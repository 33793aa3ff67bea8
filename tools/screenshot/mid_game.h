#pragma once
// A game in the middle of a career for the screens' pictures: a new world
// with its warm-up, then the ship two years on with money, damage, a mission,
// a space object nearby and news of its own.

#include <cstdint>

void SetUpMidGame();
// The same laid out again every time it is called (a world that was played on).
void LayOutMidGame();

// A new world of a Federation fleet trader with its warm-up, every rule call
// installed, the generator seeded first: the start of each sample career.
void NewSampleWorld(std::uint32_t seed);
