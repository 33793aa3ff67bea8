/*
 * Builds the texts of the personal status screen from the player record, the faction texts and the
 * faction relations. Nothing here changes the game state; the texts are put together anew on every
 * call. The career paragraph reuses the name text, so rank title and name read the same in both
 * places.
 */
#include "career/personal_status.h"

#include <cstddef>
#include <vector>

#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"

namespace {

std::int32_t P(int field) { return Player[static_cast<std::size_t>(field)]; }
std::string N(int field) { return std::to_string(P(field)); }

int PlayerFaction() { return P(TPlayerRecord::Faction); }

const std::string& FactionText(int faction, int entry) {
  // The empty string is static because the function returns a reference, which must outlive the
  // call.
  static const std::string kNone;
  if (!IsFaction(faction)) return kNone;
  return FactionTexts[static_cast<std::size_t>(faction)][static_cast<std::size_t>(entry)];
}

}  // namespace

std::string StatusNameText() { return GetRankTitle(PlayerFaction(), P(TPlayerRecord::Rank)) + " " + PlayerName; }

std::string CareerSummaryText() {
  using namespace TPlayerRecord;
  std::string text = "During your career you were known as \"" + StatusNameText() + "\". You successfully completed " +
                     N(MissionsCompleted) + " missions.";
  text += " You´ve been able to destroy " + N(KillsFighter) + " fighter(s), " + N(KillsCorvette) + " corvette(s), " +
          N(KillsDestroyer) + " destroyer(s), " + N(KillsCruiser) + " cruiser(s), " + N(KillsBattleship) +
          " battleship(s), " + N(KillsFreighter) + " freighter (s).";
  // Exactly 100,000,000 units are still written out; the general wording starts one unit later.
  if (P(CargoUnitsTraded) < 100'000'001)
    text += " Within all this time you´ve traded " + N(CargoUnitsTraded) + " unit(s) of cargo.";
  else
    text += " Within all this time you´ve traded more than 100 million units of cargo.";
  // Faction 0 alone gets the civilian sentence; faction 5 is told of its invasions like the four
  // powers.
  if (PlayerFaction() != 0)
    text += " Due to your help the " + FactionText(PlayerFaction(), 2) + " could successfully complete " +
            N(InvasionsWon) + " invasion operation(s) and fight back " + N(InvasionsRepelled) + " invasion(s).";
  else
    text +=
        " You are a civilian and not part of any of the warring factions. You are free to join the fleet of "
        "a faction at any governors office.";
  return text;
}

std::string StatusFactionText() {
  return PlayerFaction() >= 1 && IsFaction(PlayerFaction()) ? FactionText(PlayerFaction(), 1) : "Independent";
}

std::string StatusLivesText() { return N(TPlayerRecord::LifePoints) + " \"lives\" left"; }

std::string StatusAgeText() { return std::to_string(GetCharacterAge()) + " years"; }

std::string CriminalFlagsText() {
  std::vector<std::string> names;
  for (int f = 1; f <= 5; ++f) {
    const TDataRow& row = FactionRelations[static_cast<std::size_t>(f)];
    // Both conditions count: a faction that is not active is left out even while criminal days
    // remain on its row.
    if (row[TFactionRecord::Active] > 0 && row[TFactionRecord::CriminalDays] > 0) names.push_back(FactionText(f, 2));
  }
  if (names.empty()) return "No criminal flag";
  // Tested before the joining, so a written list holds at most three names, in faction order.
  if (names.size() >= 4) return "Everywhere";
  std::string text = names.front();
  for (std::size_t i = 1; i < names.size(); ++i) text += ", " + names[i];
  return text;
}
