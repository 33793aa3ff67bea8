#pragma once
// What the fleet-battle screen shows, worked out from the fleets without
// widgets: which symbol shows which slot, the symbol pictures, the panels'
// texts, the shield and experience bars and their spoken texts.

#include <array>
#include <cstdint>
#include <string>

#include "state/data_row.h"

inline constexpr int kEnemyLargeSymbols = 3, kEnemySmallSymbols = 7;
// The flagship takes the first large symbol; three more show battleship escorts.
inline constexpr int kPlayerLargeSymbols = 4, kPlayerSmallSymbols = 5;

// The fleet slot each symbol shows (index 1 first; 0 the symbol stays hidden).
struct FleetSymbolSlots {
  std::array<std::int32_t, 8> small{};
  std::array<std::int32_t, 5> large{};
};
// Categories 3 and 4 fill the small symbols in slot order, 0 to 2 the large
// ones; a slot beyond the symbols is not shown.
FleetSymbolSlots AssignFleetSymbols(const std::array<TDataRow, 12>& fleet, int largeCount, int smallCount);

// "ship_red_med_right_on.bmp" and the like.
std::string FleetSymbolPicture(bool playerSide, std::int32_t category, bool selected);
// "Your flagship", "Space station", "Battleship", "Cruiser", "Destroyer".
std::string FleetCategoryText(std::int32_t category);

// The info panel's class and category lines for a slot.
struct FleetPanelTexts {
  std::string picture;
  std::string shipClass;
  std::string category;
};
FleetPanelTexts FleetPanelTextsFor(const TDataRow& slot, bool playerSide);

// The shields a panel shows: the flagship's are the player's ship's own, as
// they are now; any other slot's are its own.
std::int32_t FleetSlotShields(const TDataRow& slot, bool playerSide);
// Step 0..25 of a shield bar: at least 1 while there are shields, 25 from the
// base value up; a base of 0 or less counts as 1.
std::int32_t FleetShieldStep(std::int32_t shields, std::int32_t base);
// The shields in percent of the base (divisor at least 1).
std::int32_t FleetShieldPercent(std::int32_t shields, std::int32_t base);
// The panels' spoken shields: "Enemy ships shields: 40%", "Friendly ships shields: 100%".
std::string FleetPanelShieldsText(const TDataRow& slot, bool playerSide);
std::int32_t FleetPanelShieldStep(const TDataRow& slot, bool playerSide);

// The bottom strip: the player's shields and experience (the navigation
// screen's bars, navigation/travel_screen_rules.h).
std::string PlayerShieldBarPicture();
std::string PlayerShieldsSpokenText();
std::string PlayerExperienceBarPicture();
std::string ExperienceSpokenText();
// The names the screen reader reads over the ship picture and the portrait.
std::string PlayerShipSpokenText();
std::string PlayerNameSpokenText();
