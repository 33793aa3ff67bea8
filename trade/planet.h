#pragma once
// The planet the player has landed on: what its screen shows, exploring it,
// leaving it, the visit of its governor and buying a company there. Every
// action works on the ship's own place (PlayerShip's System and Location),
// whatever system a map shows meanwhile.

#include <cstdint>
#include <string>

// The planet screen closes only while this is 1: a rule sets it just before
// it closes the screen, and the screen clears it once closed.
extern std::uint8_t PlanetScreenCloseAllowed;

inline constexpr std::int32_t kGovernorSeat = 2;  // the governor and the local capital: slot 2
inline constexpr std::int32_t kCompanyPrice = 200'000;
inline constexpr std::int32_t kNewCompanyBalance = 25'000;
inline constexpr std::size_t kLongCompanyNameLength = 45;

// The header of the planet screen for a place.
struct PlanetHeader {
  std::string name, description, faction;
  std::string locationClass;  // empty: a kind without a class, the label keeps its text
  std::string picture;
  std::string companyCaption;  // "Manage your company" or "Buy a company"
};
PlanetHeader DescribePlanet(std::int32_t system, std::int32_t location);

// "Explore planet": the explore steps due at the ship's place, in the order
// of the scenario tables; when none is due, the step after each location's
// current one that follows it and triggers here; when none of those either,
// the notice that there is nothing more to see. True when a step played.
bool ExplorePlanet();

// "Back to space" before the screen closes: the leave steps due at the ship's
// place, a day, the navigation screen redrawn, the tutorial's step and the
// mission's progress. The caller closes the screen.
void LeavePlanet();

// "Visit governor": true when the governor of the ship's place receives the
// player; otherwise the notice says why.
bool GovernorReceives();

// The company command. Without the ability "Factory owner" or away from the
// local capital it tells why and answers None. An own company answers Open.
// Otherwise it offers the purchase; a paid purchase founds and names the
// company and answers Open, anything else answers None.
enum class CompanyCommand { None, Open };
CompanyCommand CompanyCommandAt(bool offersPurchase);

// The name of a new company at a place: the location's name with its kind's
// word, with the player's name before it while the whole stays within 45
// characters.
std::string NewCompanyName(std::int32_t system, std::int32_t location);
