#pragma once
// The player's companies: a farm, a mine or a factory at a location, with its
// own account, stocks and order tick boxes, lives in the location's row
// (TLocationRecord fields 40..51, the name in text 3 and the product's flavour
// name in text 4). Here are the weekly production run of every company and
// the actions of the company screen, each on the company at the ship's place.
// Refusals and results are told through the general dialogs; the company
// screen is redrawn through the screen calls where the player sees it change.

#include <cstdint>
#include <string>
#include <string_view>

// The company's group by the location's kind: farms (agricultural and
// luxury worlds), mines, factories (industrial worlds and capitals).
enum class CompanyGroup { None, Farm, Mine, Factory };
CompanyGroup GetCompanyGroup(std::int32_t locationKind);

// Every company's day: its own day counter, and on the seventh day its week
// of costs, supply, production and sale. The day tick calls it once a day.
void RunWeeklyCompanyProduction();

// The company screen's place: the ship's system and location. False when the
// ship is nowhere a company could be (a space object, a damaged record).
bool CompanyPlace(std::int32_t& system, std::int32_t& location);

// The screen's actions on the company at the ship's place.
// Upgrade to `level` (2..5): offered only from level - 1 (a click on another
// level's upgrade does nothing); the price and the supply units are taken,
// and the product's flavour name follows the new level.
bool CompanyUpgradeOffered(std::int32_t level);
void UpgradeCompany(std::int32_t level);
// The supply good aboard goes to the company's stock.
void UnloadCompanySupply();
// The company's products go aboard, as many as the hold takes.
void LoadCompanyProducts();
void PayCompanyDebts();
// The company's revenue goes to the player's credits.
void WithdrawCompanyBalance();
// Asks first; true when the player closed the company.
bool EndCompanyBusiness();
// Flips tick box 1 (buy supply in the system), 2 (galaxy-wide) or 3 (sell);
// whether it is ticked.
void ToggleCompanyOrder(std::int32_t box);
bool CompanyOrdered(std::int32_t box);
// Stores the typed name: as the game's files keep it, at most 255
// Windows-1252 characters (a character the code page lacks becomes "?").
// Returns the name stored.
std::string RenameCompany(std::string_view typed);

// The three order tick boxes' fields, by box 1..3 (0 for another number).
int CompanyOrderField(std::int32_t box);
