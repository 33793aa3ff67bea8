// The table of the five best retirements: where a score enters, what each
// place shows, and that the table outlives the program.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "state/character_tables.h"
#include "state/compiler_quirks.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/high_scores.h"
#include "state/ship_types.h"

namespace {

namespace fs = std::filesystem;

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    class HighScoreTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    SetGeneralDataDefaults();
    // Scores 500, 400, 300, 200, 100 held by "P1" .. "P5".
    for (int p = 1; p <= kHighScoreCount; ++p) {
      HighScores[p].fill(0);
      HighScores[p][THighScoreRecord::Used] = 1;
      HighScores[p][THighScoreRecord::Score] = 600 - 100 * p;
      HighScores[p][THighScoreRecord::Faction] = 1;
      HighScoreNames[p] = "P" + std::to_string(p);
    }
    PlayerName = "New";
    Player[TPlayerRecord::Faction] = 3;
    Player[TPlayerRecord::Rank] = 5;
    PlayerShip[TShipRecord::ShipType] = 9;
    PlayerShip[TShipRecord::Faction] = 2;
  }
  void TearDown() override { SetGeneralDataDefaults(); }

  static std::string Names() {
    std::string names;
    for (int p = 1; p <= kHighScoreCount; ++p) names += (p > 1 ? " " : "") + HighScoreNames[p];
    return names;
  }
};
KV_STRING_COPY_WARNINGS_ON

TEST_F(HighScoreTable, AScoreEntersBelowEveryScoreItDoesNotBeat) {
  struct Case {
    std::int32_t score, place;
    const char* names;
  };
  const Case cases[] = {
      {501, 1, "New P1 P2 P3 P4"}, {500, 2, "P1 New P2 P3 P4"}, {401, 2, "P1 New P2 P3 P4"},
      {300, 4, "P1 P2 P3 New P4"}, {101, 5, "P1 P2 P3 P4 New"}, {100, 0, "P1 P2 P3 P4 P5"},
      {-5, 0, "P1 P2 P3 P4 P5"},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(InsertHighscore(c.score), c.place) << c.score;
    EXPECT_EQ(Names(), c.names) << c.score;
    if (c.place == 0) continue;
    const TDataRow& row = HighScores[static_cast<std::size_t>(c.place)];
    EXPECT_EQ(row[THighScoreRecord::Score], c.score);
    EXPECT_EQ(row[THighScoreRecord::Used], 1);
    EXPECT_EQ(row[THighScoreRecord::Faction], 3);
    EXPECT_EQ(row[THighScoreRecord::Rank], 5);
    EXPECT_EQ(row[THighScoreRecord::ShipType], 9);
    EXPECT_EQ(row[THighScoreRecord::ShipFaction], 2);
    // The places below moved down as whole rows.
    if (c.place < kHighScoreCount) {
      EXPECT_EQ(HighScores[static_cast<std::size_t>(c.place) + 1][THighScoreRecord::Score], 600 - 100 * c.place);
    }
  }
}

TEST_F(HighScoreTable, AnEmptyTableTakesAnyPositiveScore) {
  for (auto& row : HighScores) row.fill(0);
  EXPECT_EQ(InsertHighscore(0), 0);
  EXPECT_EQ(InsertHighscore(1), 1);
}

TEST_F(HighScoreTable, EachPlaceShowsItsFactionRankAndShip) {
  EXPECT_EQ(HighscoreFactionPicture(0), "CivilianLogo.jpg");
  EXPECT_EQ(HighscoreFactionPicture(5), "PirateEmpireLogo.jpg");
  // An unknown faction shows an empty tile, not the logo of the row drawn before.
  EXPECT_EQ(HighscoreFactionPicture(6), "Blank.jpg");
  EXPECT_EQ(HighscoreFactionPicture(-1), "Blank.jpg");
  // A reader hears what the logo shows: a civilian is no pirate, and an
  // unknown faction is none.
  EXPECT_EQ(HighscoreFactionName(0), "Civilian");
  EXPECT_EQ(HighscoreFactionName(3), "Trading Coalition");
  EXPECT_EQ(HighscoreFactionName(5), "Pirate Empire");
  EXPECT_EQ(HighscoreFactionName(6), "");
  EXPECT_EQ(HighscoreRankPicture(0, 5), "Blank.jpg");
  EXPECT_EQ(HighscoreRankPicture(5, 5), "Blank.jpg");
  EXPECT_EQ(HighscoreRankPicture(1, 1), "Fed_Rank0.jpg");
  EXPECT_EQ(HighscoreRankPicture(4, 8), "Synd_Rank7.jpg");
  EXPECT_EQ(HighscoreRankPicture(2, 0), "OR_Rank8.jpg");
  EXPECT_EQ(HighscoreRankPicture(3, 9), "Coal_Rank8.jpg");

  HighScores[2][THighScoreRecord::ShipType] = 0;
  EXPECT_EQ(HighscoreShipPicture(2), "Blank.jpg");
  HighScores[3][THighScoreRecord::ShipType] = 6;
  HighScores[3][THighScoreRecord::Faction] = 4;
  HighScores[3][THighScoreRecord::ShipFaction] = 0;
  HighScores[1][THighScoreRecord::ShipFaction] = 0;  // the first and the last place too
  HighScores[5][THighScoreRecord::Faction] = 2;
  HighScores[5][THighScoreRecord::ShipFaction] = 0;
  HighScores[4][THighScoreRecord::ShipFaction] = 3;  // a livery of its own stays
  RepairHighscoreLiveries();
  EXPECT_EQ(HighScores[3][THighScoreRecord::ShipFaction], 4);  // kept in the table from now on
  EXPECT_EQ(HighScores[1][THighScoreRecord::ShipFaction], 1);
  EXPECT_EQ(HighScores[5][THighScoreRecord::ShipFaction], 2);
  EXPECT_EQ(HighScores[4][THighScoreRecord::ShipFaction], 3);
  EXPECT_EQ(HighscoreShipPicture(3), GetShipPictureName(6, 4) + "_scene.jpg");
  HighScores[1][THighScoreRecord::ShipType] = 2;
  HighScores[5][THighScoreRecord::ShipType] = 4;
  EXPECT_EQ(HighscoreShipPicture(1), GetShipPictureName(2, 1) + "_scene.jpg");
  EXPECT_EQ(HighscoreShipPicture(5), GetShipPictureName(4, 2) + "_scene.jpg");
  EXPECT_EQ(HighscoreShipPicture(0), "");
  EXPECT_EQ(HighscoreShipPicture(6), "");
}

// The delivered rows are named as a retired career enters its own (the
// character's name alone), so no row carries a rank the others lack.
TEST_F(HighScoreTable, TheDeliveredRowsAreNamedAsAnEnteredCareerIs) {
  SetGeneralDataDefaults();
  for (int p = 1; p <= kHighScoreCount; ++p) {
    const std::int32_t faction = HighScores[p][THighScoreRecord::Faction];
    const std::string title = GetRankTitle(faction, HighScores[p][THighScoreRecord::Rank]);
    ASSERT_FALSE(title.empty()) << p;
    EXPECT_NE(HighScoreNames[p].rfind(title, 0), 0u) << HighScoreNames[p];
  }
}

TEST_F(HighScoreTable, TheTableSurvivesARestart) {
  const fs::path root = fs::temp_directory_path() / ("kv_high_scores_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "docs");
  fs::create_directories(root / "game");
  SetMyDocumentsFolder(root / "docs");
  SetDataFolder(root / "game");

  PlayerName = "Ossian Drey";
  ASSERT_EQ(InsertHighscore(450), 2);
  const auto scores = HighScores;
  const auto names = HighScoreNames;
  ASSERT_FALSE(SaveGeneralData().has_value());

  SetGeneralDataDefaults();  // the next start begins from nothing
  ASSERT_NE(HighScoreNames[2], "Ossian Drey");
  LoadGeneralData();
  for (int p = 1; p <= kHighScoreCount; ++p) {
    EXPECT_EQ(HighScoreNames[p], names[p]) << p;
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(HighScores[p][f], scores[p][f]) << p << " field " << f;
  }
  fs::remove_all(root);
}

}  // namespace
