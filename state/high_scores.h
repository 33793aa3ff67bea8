#pragma once
// The table of the five best retirement scores: entering a finished career,
// and the pictures each place shows.

#include <cstdint>
#include <string>

// Enters the player's career with this score at the first place whose score
// is below it (an equal score goes below); the places under it move down one
// and the old fifth place drops out. Returns the place taken, 0 for none.
std::int32_t InsertHighscore(std::int32_t score);

// A place whose ship livery is 0 takes the livery of its own faction (this is
// written into the table, so it is kept from then on).
void RepairHighscoreLiveries();

// The faction logo of a place: "CivilianLogo.jpg" .. "PirateEmpireLogo.jpg"
// for factions 0..5, "Blank.jpg" for any other value.
std::string HighscoreFactionPicture(std::int32_t faction);
// What that logo shows, in words: "Civilian", a power's name, "Pirate
// Empire"; empty for an unknown faction.
std::string HighscoreFactionName(std::int32_t faction);
// The rank insignia of a place: "Fed_Rank0.jpg" .. for factions 1..4 and
// ranks 1..8 ("<prefix>Rank8.jpg" for any other rank), "Blank.jpg" for the
// other factions.
std::string HighscoreRankPicture(std::int32_t faction, std::int32_t rank);
// The ship of a place: its scene picture in its livery; "Blank.jpg" for none.
std::string HighscoreShipPicture(std::int32_t place);
