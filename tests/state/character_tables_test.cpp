/*
 * Checks the figures derived from a character's state: age, portrait file, experience needed per
 * level, and rank titles. Age is computed from the profession, GameDay and the drug doses, and the
 * portrait then follows from that age, so an error in the age also shows in the picture. The
 * inputs are globals, which the fixture sets to the same starting values before and after each
 * test. Level figures are tested by argument alone, while rank titles also depend on the
 * profession.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "state/character_tables.h"
#include "state/game_state.h"

namespace {

constexpr int kFleetTrader = 1, kFreeTrader = 2, kFleetOfficer = 3, kSmuggler = 5, kPirate = 6;

class CharacterTables : public ::testing::Test {
 protected:
  void SetUp() override {
    Player.fill(0);
    GameDay = 1;
    NoAgingCheat = false;
  }
  void TearDown() override { SetUp(); }

  // The game day on which the age from the day alone is the given one.
  static int DayOfAge(int age) { return (age - 21) * 360; }
};

// A character starts at 35 or 21 depending on the profession and gains a year per 360 full days.
// Day 359 still adds nothing, day 360 adds one, and day 3,600 adds ten, turning 35 into 45.
TEST_F(CharacterTables, AgeByDayAndProfession) {
  struct Case {
    int profession, day, age;
  };
  const Case cases[] = {
      {kFleetOfficer, 1, 35}, {kPirate, 1, 21},     {kFleetOfficer, 3'600, 45}, {kPirate, 3'600, 31},
      {kFleetTrader, 1, 35},  {kFreeTrader, 1, 21}, {kPirate, 359, 21},         {kPirate, 360, 22},
  };
  for (const auto& c : cases) {
    Player[TPlayerRecord::Profession] = c.profession;
    GameDay = c.day;
    EXPECT_EQ(GetCharacterAge(), c.age) << "profession " << c.profession << " day " << c.day;
  }
}

// The total taken off is irregular for the first doses: 10, 15, 20, 22 and 24 years. From the
// sixth on it is the number of doses plus 21, so 6 doses take off 27 and 9,998 take off 10,019.
// Neither 9,999 nor a negative count has any effect.
TEST_F(CharacterTables, AntiAgeingDrugTakesYearsOff) {
  Player[TPlayerRecord::Profession] = kPirate;
  GameDay = DayOfAge(70);
  struct Case {
    int doses, age;
  };
  const Case cases[] = {{0, 70},     {1, 60}, {2, 55}, {3, 50}, {4, 48}, {5, 46}, {6, 43}, {9'998, 70 - 10'019},
                        {9'999, 70}, {-1, 70}};
  for (const auto& c : cases) {
    Player[TPlayerRecord::AgeDrugDoses] = c.doses;
    EXPECT_EQ(GetCharacterAge(), c.age) << c.doses << " doses";
  }
}

// The cheat overrides both influences at once: neither the late day nor the three doses move the
// age from the profession's starting value.
TEST_F(CharacterTables, NoAgingCheatKeepsTheStartAge) {
  NoAgingCheat = true;
  GameDay = DayOfAge(90);
  Player[TPlayerRecord::AgeDrugDoses] = 3;
  Player[TPlayerRecord::Profession] = kPirate;
  EXPECT_EQ(GetCharacterAge(), 21);
  Player[TPlayerRecord::Profession] = kFleetOfficer;
  EXPECT_EQ(GetCharacterAge(), 35);
}

// The portrait number picks the face, counted from 1 in the file name, and the age picks the
// suffix. Both edges of the bands are tested: 34 and 35, 49 and 50, 69 and 70, 119 and 120.
TEST_F(CharacterTables, PortraitByAgeBand) {
  // DayOfAge assumes a start at 21, so the profession has to be one that begins at that age; with
  // a start at 35 each age would come out 14 years too high.
  Player[TPlayerRecord::Profession] = kPirate;
  struct Case {
    int portrait, age;
    const char* file;
  };
  const Case cases[] = {
      {0, 21, "hero1_20y.jpg"},
      {0, 34, "hero1_20y.jpg"},
      {2, 35, "hero3_35y.jpg"},
      {2, 49, "hero3_35y.jpg"},
      {3, 50, "hero4_50y.jpg"},
      {3, 69, "hero4_50y.jpg"},
      {4, 70, "hero5_70y.jpg"},
      {4, 119, "hero5_70y.jpg"},
      {6, 120, "hero7_150y.jpg"},
      {6, 500, "hero7_150y.jpg"},
      {7, 30, ""},
      {-1, 30, ""},
  };
  for (const auto& c : cases) {
    Player[TPlayerRecord::Portrait] = c.portrait;
    GameDay = DayOfAge(c.age);
    EXPECT_EQ(GetPortraitFile(), c.file) << "portrait " << c.portrait << " age " << c.age;
  }
  // Young enough to be younger than nothing: no portrait.
  Player[TPlayerRecord::Portrait] = 0;
  // Day 1 gives age 21. One dose makes that 11, which still falls into the youngest band; six
  // doses make it 21 - 27 = -6, for which there is no file.
  GameDay = 1;
  Player[TPlayerRecord::AgeDrugDoses] = 1;
  ASSERT_EQ(GetCharacterAge(), 11);
  EXPECT_EQ(GetPortraitFile(), "hero1_20y.jpg");
  Player[TPlayerRecord::AgeDrugDoses] = 6;
  ASSERT_LT(GetCharacterAge(), 0);
  EXPECT_EQ(GetPortraitFile(), "");
}

TEST_F(CharacterTables, ExperienceForEveryLevel) {
  // The leading 0 makes the index equal to the level, so level 1 is points[1] = 4,000.
  const int points[] = {0,       4'000,     7'500,     12'500,    17'500,    27'500,    37'500,
                        55'000,  75'000,    225'000,   375'000,   525'000,   675'000,   825'000,
                        975'000, 1'125'000, 2'550'000, 4'275'000, 6'300'000, 8'625'000, 11'250'000};
  for (int level = 1; level <= 20; ++level) {
    EXPECT_EQ(GetExperienceForLevel(level), points[level]) << level;
    // Strictly rising thresholds matter apart from the exact values, since two equal ones would
    // let a single point total reach two levels at once.
    EXPECT_GT(GetExperienceForLevel(level), GetExperienceForLevel(level - 1)) << level;
  }
  EXPECT_EQ(GetExperienceForLevel(0), 0);
  // Zero and negative levels need no experience, and INT_MIN checks that the guard comes before
  // any arithmetic that could overflow.
  EXPECT_EQ(GetExperienceForLevel(-1), 0);
  EXPECT_EQ(GetExperienceForLevel(INT_MIN), 0);
  // Far beyond the last level the figure is the largest there is, not a wrapped one.
  EXPECT_EQ(GetExperienceForLevel(1'000), INT32_MAX);
  EXPECT_EQ(GetExperienceForLevel(INT_MAX), INT32_MAX);
}

// Factions 1 and 2 share the fleet ladder, and 3 and 4 have their own. For 0 and 5 the profession
// decides, with smugglers and pirates on a different ladder from traders, so the profession is
// written before each lookup.
TEST_F(CharacterTables, RankLadders) {
  struct Case {
    int profession, faction, rank;
    const char* title;
    const char* abbreviation;
  };
  const Case cases[] = {
      {kFreeTrader, 0, 1, "Trader", "Trd."},
      {kFreeTrader, 5, 7, "Great Tycoon", "Gr.Tyc."},
      {kFreeTrader, 5, 8, "Trade Admiral", "Adm."},
      {kSmuggler, 5, 1, "Adventurer", "Adv."},
      {kSmuggler, 5, 4, "Evil pirate", "Evl.P."},
      {kPirate, 0, 3, "Capo", "Capo"},
      {kPirate, 0, 6, "Pirate captain", "Cpt."},
      {kFleetOfficer, 1, 1, "Ensign", "Ens."},
      {kFleetOfficer, 2, 2, "2nd Lieutenant", "2nd Lt."},
      {kFleetOfficer, 1, 4, "Lieutenant Commander", "Lt. Com."},
      {kFreeTrader, 2, 7, "Commodore", "Cmd."},  // the fleet ladder whatever the profession
      {kFleetOfficer, 3, 1, "F\u00e4hnrich", "Fhnr."},
      {kFleetOfficer, 3, 5, "Fregattenkapit\u00e4n", "FKpt."},
      {kFleetOfficer, 3, 7, "Konteradmiral", "KAdm."},
      {kFleetOfficer, 3, 8, "Admiral", "Adm."},
      {kFleetOfficer, 4, 1, "Sho-i", "Sho-i"},
      {kFleetOfficer, 4, 6, "Tai-sa", "Tai-sa"},
      {kFleetOfficer, 4, 8, "Gensu-i", "Gensu-i"},
  };
  for (const auto& c : cases) {
    Player[TPlayerRecord::Profession] = c.profession;
    EXPECT_EQ(GetRankTitle(c.faction, c.rank), c.title) << c.faction << "/" << c.rank;
    EXPECT_EQ(GetRankAbbreviation(c.faction, c.rank), c.abbreviation) << c.faction << "/" << c.rank;
  }
  // "Kapitänleutnant": the umlaut is two bytes.
  EXPECT_EQ(GetRankTitle(3, 4), "Kapit\xc3\xa4nleutnant");
}

// A trader and a pirate are enough to reach both of the ladders that depend on the profession; for
// factions 1 to 4 they lead to the same titles.
TEST_F(CharacterTables, EveryLadderHasEightRanks) {
  for (int profession : {kFreeTrader, kPirate})
    for (int faction = 0; faction <= 5; ++faction)
      for (int rank = 1; rank <= kLastRank; ++rank) {
        Player[TPlayerRecord::Profession] = profession;
        EXPECT_FALSE(GetRankTitle(faction, rank).empty()) << faction << "/" << rank;
        EXPECT_FALSE(GetRankAbbreviation(faction, rank).empty()) << faction << "/" << rank;
      }
}

// The third argument is what comes back when the faction or rank has no entry, and it defaults to
// an empty text. Ranks are tested just outside both ends, 0 and 9, and factions at -1 and 6.
TEST_F(CharacterTables, OtherRanksAndFactionsLeaveTheTextAlone) {
  for (auto [faction, rank] : {std::pair{1, 0}, {1, 9}, {3, -1}, {6, 1}, {-1, 4}}) {
    EXPECT_EQ(GetRankTitle(faction, rank, "Captain"), "Captain") << faction << "/" << rank;
    EXPECT_EQ(GetRankTitle(faction, rank), "") << faction << "/" << rank;
    EXPECT_EQ(GetRankAbbreviation(faction, rank, "Cpt."), "Cpt.") << faction << "/" << rank;
  }
  // With a valid rank the fallback is ignored. A different word is passed here because "Captain"
  // is itself the title of rank 6 and would prove nothing.
  EXPECT_EQ(GetRankTitle(1, 6, "whatever"), "Captain");
}

}  // namespace
