#pragma once
// What each profession starts its career with: its combat abilities, in the
// order they fill the ability bar, and its passive skills, each with the text
// the profession screen shows for it. The new world hands the kit out from
// here and the profession screen lists it from here, so what the screen
// promises is what the character gets.

#include <array>
#include <cstdint>

struct StartingSkill {
  std::int32_t number = 0;  // an ability (ab...) or a passive skill (pk...); 0 ends the list
  const char* label = "";   // its text on the profession screen, commas as shown
};

struct StartingKit {
  std::array<StartingSkill, 4> abilities;  // bar slots 5 to 8, in order
  std::array<StartingSkill, 3> perks;
};

// The kit of profession 1..6; nullptr for any other number.
const StartingKit* GetStartingKit(int profession);
