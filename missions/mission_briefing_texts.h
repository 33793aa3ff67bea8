#pragma once
// The briefing texts of every mission type, as templates. Most name nothing;
// a name in braces stands for a fact of the described mission:
//   {location} {system}   the target location and its system (Suppression and
//                         Bombing run, in every text)
//   {rank} {name}         the player's rank abbreviation and name (text 2 of
//                         the Flagship)

#include <span>

// The texts of a mission type 1..27 in order (text 1 first); empty for any other number.
std::span<const char* const> MissionBriefingTemplates(int type);

// Follows every Combat Transport briefing whose good is the stolen data.
inline constexpr const char* kBlackOpsNotice =
    " This is an illegal black ops mission. If you get caught, we will have to prosecute you.";
