/*
 * Turns a faction number into a picture file name, checking the number before it indexes the texts
 * and the built-in table.
 */
#include "state/faction_logo.h"

#include <array>
#include <string_view>

#include "state/game_state.h"

namespace {

// Indexed by faction number; an entry left out would still compile and give just ".jpg".
constexpr std::array<std::string_view, kFactionCount> kBuiltInLogos{
    "CivilianLogo", "FederationLogo", "OuterRimLogo", "CoalitionLogo", "SyndicateLogo", "PirateEmpireLogo"};

// Two dots are refused anywhere, so "my..logo" falls back as well.
bool IsBareName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace

std::string FactionLogoPicture(int faction) {
  if (!IsFaction(faction)) return std::string(kBuiltInLogos[0]) + ".jpg";
  const std::string& logo = FactionTexts[faction][5];
  if (IsBareName(logo)) return logo + ".jpg";
  return std::string(kBuiltInLogos[faction]) + ".jpg";
}
