#pragma once
// Pirate outposts: the services of a pirate hideout for any visitor (explore,
// hide until a criminal flag wears off, the raid), its purchase with the
// "Pirate hideout" ability, and the owner's debts and four paid, timed actions
// against the system (piracy, blackmailing, smuggling, suppressing), each run
// as a news item. Everything works on the hideout at the ship's place; the
// outpost lives in that location's row (OwnedByPlayer, Balance) and its name
// in text 3. The weekly fee is charged by the day tick.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The hideout the ship is at: false when the ship is at no hideout (a space
// object, another kind of place, a damaged record).
bool HideoutPlace(std::int32_t& system, std::int32_t& location);

// The four paid actions, by column 1..4.
inline constexpr std::int32_t kHideoutActionCount = 4;
inline constexpr std::int32_t haPiracy = 1, haBlackmailing = 2, haSmuggling = 3, haSuppressing = 4;
// The news type an action runs as (0 for another number).
std::int32_t HideoutActionNewsType(std::int32_t action);
// The action's price in the system of that security level.
std::int32_t HideoutActionPrice(std::int32_t action, std::int32_t securityLevel);
// The news row (1..20) of the action running in the system, 0 when none runs.
std::int32_t RunningHideoutAction(std::int32_t action, std::int32_t system);

// What the hideout screen shows, from the hideout at the ship's place.
struct HideoutScreenView {
  bool valid = false;
  bool owned = false;
  std::string name;   // the heading and the codename box
  std::string site;   // the system's name
  std::string costs;  // the weekly fee
  std::string debts;  // the balance
  std::string offerHeading;
  std::array<std::string, 4> offerLines;  // the owner's text, or the offer with its price
  // By column 1..4 (0 unused): the picture (a running action in colour) and
  // the price line, or the days the running action has left.
  std::array<std::string, 5> actionPicture;
  std::array<std::string, 5> actionPrice;
};
HideoutScreenView GetHideoutScreenView();
// The caption under an action's column.
std::string HideoutActionCaption(std::int32_t action);
std::string HideoutActionName(std::int32_t action);

// The screen's actions. Refusals are told as notices; where the screen
// changes it is redrawn through UpdatePirateHideoutScreen.
// Orders action 1..4: its price is taken and its news item created and shown.
void OrderHideoutAction(std::int32_t action);
void BuyHideout();
// Pays the outpost's debts, or offers to abandon it when the credits fall short.
void PayHideoutDebts();
// Waits out the criminal flag of the system's owner, when the player agrees.
void HideAtHideout();
// The explore search of the place; the notice when nothing was found.
void ExploreHideout();
// Attack & Plunder: true when the raid was fought (the screen then closes).
bool AttackPirateOutpost();
// Leaving the outpost takes a day.
void LeaveHideout();
// Stores the typed codename of an owned outpost as the game's files keep it
// (at most 255 Windows-1252 characters). Returns the name stored; nothing
// changes for an outpost of someone else.
std::string RenameHideout(std::string_view typed);
