#pragma once
// What the personal status screen tells of the character: the career
// paragraph, the faction and the criminal flags, and the kill tally behind
// the paragraph.

#include <cstdint>
#include <string>

// "During your career you were known as ..." with the missions, the kills by
// class, the cargo traded and the invasions (or the civilian's sentence).
std::string CareerSummaryText();
// The rank title and the name ("Captain Mara Voss").
std::string StatusNameText();
// The faction's name; "Independend" for a civilian.
std::string StatusFactionText();
// "<n> "lives" left".
std::string StatusLivesText();
// "<age> years".
std::string StatusAgeText();
// The short names of the active factions that flag the player as a criminal,
// joined with ", "; "No criminal flag" for none, "Everywhere" for four or more.
std::string CriminalFlagsText();

// One ship of this type destroyed or captured by the player: a freighter or
// transport above the fighter class counts as a freighter, any other ship by
// its size class (fighter to battleship); other classes count nothing.
void CountDestroyedShip(std::int32_t shipType);
