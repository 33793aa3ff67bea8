/*
 * Keeps the ranked scores in two parallel arrays, HighScores for the numbers and HighScoreNames
 * for the names, which have to move together or a place shows another career's name.
 * InsertHighscore copies the career straight from Player, PlayerShip and PlayerName, so it has to
 * run while they still hold it. The picture and name functions only turn stored numbers into text,
 * and the ship picture depends on the livery that the repair pass fills in.
 */
#include "state/high_scores.h"

#include <cstddef>

#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

TDataRow& Place(int place) { return HighScores[static_cast<std::size_t>(place)]; }
std::string& PlaceName(int place) { return HighScoreNames[static_cast<std::size_t>(place)]; }

}  // namespace

std::int32_t InsertHighscore(std::int32_t score) {
  int place = 0;
  // The first lower score ends the search: with 900, 700, 700, 300 and 0 in the table, 700 takes
  // place 4, and 0 takes none.
  for (int p = 1; p <= kHighScoreCount && place == 0; ++p)
    if (Place(p)[THighScoreRecord::Score] < score) place = p;
  if (place == 0) return 0;
  // Moves from the bottom up, since going down would overwrite each row before it was copied.
  for (int p = kHighScoreCount; p > place; --p) {
    PlaceName(p) = PlaceName(p - 1);
    Place(p) = Place(p - 1);
  }
  TDataRow& row = Place(place);
  PlaceName(place) = PlayerName;
  row[THighScoreRecord::Used] = 1;
  row[THighScoreRecord::Score] = score;
  row[THighScoreRecord::Faction] = Player[TPlayerRecord::Faction];
  row[THighScoreRecord::Rank] = Player[TPlayerRecord::Rank];
  row[THighScoreRecord::ShipType] = PlayerShip[TShipRecord::ShipType];
  row[THighScoreRecord::ShipFaction] = PlayerShip[TShipRecord::Faction];
  return place;
}

void RepairHighscoreLiveries() {
  for (int p = 1; p <= kHighScoreCount; ++p)
    if (Place(p)[THighScoreRecord::ShipFaction] == 0)
      Place(p)[THighScoreRecord::ShipFaction] = Place(p)[THighScoreRecord::Faction];
}

std::string HighscoreFactionPicture(std::int32_t faction) {
  static const char* const kLogos[] = {"CivilianLogo.jpg",  "FederationLogo.jpg", "OuterRimLogo.jpg",
                                       "CoalitionLogo.jpg", "SyndicateLogo.jpg",  "PirateEmpireLogo.jpg"};
  // An unknown faction shows an empty tile rather than the logo of another row.
  if (faction < 0 || faction > 5) return "Blank.jpg";
  return kLogos[faction];
}

std::string HighscoreFactionName(std::int32_t faction) {
  static const char* const kNames[] = {"Civilian",          "Federation",        "Outer Rim Alliance",
                                       "Trading Coalition", "Syndicate Of Arms", "Pirate Empire"};
  if (faction < 0 || faction > 5) return "";
  return kNames[faction];
}

std::string HighscoreRankPicture(std::int32_t faction, std::int32_t rank) {
  static const char* const kPrefixes[] = {"", "Fed_", "OR_", "Coal_", "Synd_"};
  if (faction < 1 || faction > 4) return "Blank.jpg";
  const std::string prefix = kPrefixes[faction];
  // Ranks count from 1 and the files from 0: faction 2 with rank 3 gives OR_Rank2.jpg.
  if (rank >= 1 && rank <= 8) return prefix + "Rank" + std::to_string(rank - 1) + ".jpg";
  return prefix + "Rank8.jpg";
}

std::string HighscoreShipPicture(std::int32_t place) {
  if (place < 1 || place > kHighScoreCount) return "";
  const TDataRow& row = Place(place);
  // A place that never held a career has no ship to show.
  if (row[THighScoreRecord::ShipType] == 0) return "Blank.jpg";
  return GetShipPictureName(row[THighScoreRecord::ShipType], row[THighScoreRecord::ShipFaction]) + "_scene.jpg";
}
