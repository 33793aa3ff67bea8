#pragma once
// The briefing texts of every mission type, as templates. A name in braces
// stands for a fact of the described mission:
//   {location} {system}   the target location and its system
//   {reward}              the pay, "$" and the amount with thousands separators
//   {ship} {faction}      the hostile or wanted ship's type and its side's short name
//   {good} {units}        the good to deliver and the units still to deliver
//   {nav1} {nav2} {nav3}  the nav points' locations; {navsystem1} {navsystem2} their systems
//   {target}              the wanted person's nickname
//   {planets}             planets left to analyse
//   {rank} {name}         the player's rank abbreviation and name

#include <span>

// The texts of a mission type 1..27 in order (text 1 first); empty for any other number.
std::span<const char* const> MissionBriefingTemplates(int type);

// Follows every Combat Transport briefing whose good is the stolen data.
inline constexpr const char* kBlackOpsNotice =
    " This is an illegal black ops mission. If you get caught, we will have to prosecute you.";
