#pragma once
// The pirate hideouts of a system that the player does not know yet (hidden
// and never revealed), and how they become known.

#include <cstdint>

bool HasUnknownHideout(std::int32_t system);
// Every unknown hideout of the system becomes visible and revealed.
void RevealUnknownHideouts(std::int32_t system);
// The hint of a first criminal flag in a career: the unknown hideouts of the
// system revealed, the map redrawn and the player told where to hide.
void GiveFirstHideoutHint(std::int32_t system);
