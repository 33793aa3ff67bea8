#pragma once
// What the personal status screen tells of the character: the career
// paragraph (its kill counts are tallied by CountDestroyedShip), the faction
// and the criminal flags.

#include <cstdint>
#include <string>

// "During your career you were known as ..." with the missions, the kills by
// class, the cargo traded and the invasions (or the civilian's sentence).
std::string CareerSummaryText();
// The rank title and the name ("Captain Mara Voss").
std::string StatusNameText();
// The faction's name; "Independent" for a civilian.
std::string StatusFactionText();
// "<n> "lives" left".
std::string StatusLivesText();
// "<age> years".
std::string StatusAgeText();
// The short names of the active factions that flag the player as a criminal,
// joined with ", "; "No criminal flag" for none, "Everywhere" for four or more.
std::string CriminalFlagsText();
