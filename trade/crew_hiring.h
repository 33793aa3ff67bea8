#pragma once
// Hiring and dismissing crew for the player's ship. The hiring screen lists
// five rows in its own order: 1 crewmen, 2 officers, 3 pirates, 4 marines,
// 5 battle droids (never for sale).

#include <cstdint>
#include <string>

inline constexpr int kCrewRowCount = 5;
inline constexpr int kCrewRowDroids = 5;

// Set when a hire is refused, so that a held "+" stops repeating; cleared at
// each press.
extern std::uint8_t CrewHireStopped;

// The ship's crew field of a row (TShipRecord::Crewmen ...); 0 for no row.
int CrewRowField(int row);
// The hire price of a row in credits; 0 for the droids and no row.
std::int32_t CrewRowPrice(int row);
// The price as the screen shows it: "$C 1000", "N/A" for the droids.
std::string CrewRowPriceText(int row);
// The five crew fields of the player's ship together.
std::int64_t CurrentCrew();

// What a press on a row's "+" says before any hire: the row is not for hire
// at the ship's place (notice "N/A" with this text). Empty: the row may hire.
std::string CrewHireRefusal(int row);
// One hire of a row (1..4) with its checks; a refusal shows its notice, sets
// CrewHireStopped and returns false. A hire takes the price and refreshes the
// money display.
bool HireCrewMember(int row);
// One dismissal of a row (1..5); an empty row shows "No crew!" and returns false.
bool DismissCrewMember(int row);

// The info notices of the five crew kinds (also told in a boarding fight).
// The title of crew row 1..5 ("Crewmen", "Officers", "Pirates", "Space
// marines", "Battle droids"), as its info notice heads it; empty otherwise.
const char* CrewRowTitle(int row);
void ShowCrewmenInfo();
void ShowOfficersInfo();
void ShowPiratesInfo();
void ShowMarinesInfo();
void ShowDroidsInfo();
// The notice of a row's "+" for the droids.
void ShowDroidsNotForSale();
