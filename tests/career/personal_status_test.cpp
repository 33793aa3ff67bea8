// What the personal status screen says of the character.

#include <gtest/gtest.h>

#include <string>

#include "career/personal_status.h"
#include "state/game_state.h"
#include "state/records.h"

namespace {

using namespace TPlayerRecord;

// Each test starts from a cleared game with a named player and five active factions. A faction has
// two names, the full one at index 1 and the short one at index 2, and the tests tell them apart:
// the status line shows the full name, the summary and the criminal flags the short one.
class PersonalStatus : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    PlayerName = "Ossian Drey";
    FactionTexts[1][1] = "Galactic Federation";
    FactionTexts[1][2] = "Federation";
    FactionTexts[2][1] = "Outer Rim Alliance";
    FactionTexts[2][2] = "Outer Rim";
    FactionTexts[3][1] = "Trading Coalition";
    FactionTexts[3][2] = "Coalition";
    FactionTexts[4][1] = "Syndicate Of Arms";
    FactionTexts[4][2] = "Syndicate";
    FactionTexts[5][1] = "Drey Dominion";
    FactionTexts[5][2] = "Dominion";
    for (int f = 1; f <= 5; ++f) FactionRelations[f][TFactionRecord::Active] = 1;
  }
};

// Rank 0 gives no title, yet the space that would follow it stays, so the expected name has a
// blank after the opening quote. Counts of zero are written out, not skipped.
TEST_F(PersonalStatus, ABlankCareerStillNamesEveryCount) {
  EXPECT_EQ(CareerSummaryText(),
            "During your career you were known as \" Ossian Drey\". You successfully completed 0 missions. "
            "You´ve been able to destroy 0 fighter(s), 0 corvette(s), 0 destroyer(s), 0 cruiser(s), 0 "
            "battleship(s), 0 freighter (s). Within all this time you´ve traded 0 unit(s) of cargo. You are a "
            "civilian and not part of any of the warring factions. You are free to join the fleet of a faction at "
            "any governors office.");
  EXPECT_EQ(StatusFactionText(), "Independent");
}

// The limit itself still counts as a number: exactly 100,000,000 units is printed in digits, and
// one unit more switches the phrase to words.
TEST_F(PersonalStatus, CargoBeyondAHundredMillionIsToldInWords) {
  Player[CargoUnitsTraded] = 100'000'000;
  EXPECT_NE(CareerSummaryText().find(" you´ve traded 100000000 unit(s) of cargo."), std::string::npos);
  Player[CargoUnitsTraded] = 100'000'001;
  EXPECT_NE(CareerSummaryText().find(" you´ve traded more than 100 million units of cargo."), std::string::npos);
}

TEST_F(PersonalStatus, AFactionMemberHearsOfTheInvasions) {
  Player[Faction] = 5;
  Player[Rank] = 3;
  Player[InvasionsWon] = 4;
  Player[InvasionsRepelled] = 2;
  Player[KillsCruiser] = 7;
  const std::string text = CareerSummaryText();
  EXPECT_NE(text.find(" 7 cruiser(s),"), std::string::npos) << text;
  EXPECT_NE(text.find(" Due to your help the Dominion could successfully complete 4 invasion operation(s) and "
                      "fight back 2 invasion(s)."),
            std::string::npos)
      << text;
  EXPECT_EQ(StatusFactionText(), "Drey Dominion");
}

// The name carries the rank title of the faction's ladder (civilians share the
// pirates'); every faction but the civilians' is named, in full on the status
// line and short in the summary.
TEST_F(PersonalStatus, EachFactionNamesItsRankAndItself) {
  struct Case {
    int faction;
    const char* name;
    const char* faction_line;
    const char* summary_name;  // nullptr: the civilian's closing words
  };
  const Case cases[] = {
      {0, "Capo Ossian Drey", "Independent", nullptr},
      {1, "1st Lieutenant Ossian Drey", "Galactic Federation", "Federation"},
      {2, "1st Lieutenant Ossian Drey", "Outer Rim Alliance", "Outer Rim"},
      {3, "Oberleutnant Ossian Drey", "Trading Coalition", "Coalition"},
      {4, "Tai-i Ossian Drey", "Syndicate Of Arms", "Syndicate"},
      {5, "Capo Ossian Drey", "Drey Dominion", "Dominion"},
  };
  // One rank serves all cases, so a change of title can come from the faction alone.
  Player[Rank] = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faction);
    Player[Faction] = c.faction;
    EXPECT_EQ(StatusNameText(), c.name);
    EXPECT_EQ(StatusFactionText(), c.faction_line);
    const std::string text = CareerSummaryText();
    EXPECT_TRUE(text.starts_with("During your career you were known as \"" + std::string(c.name) + "\".")) << text;
    // The ending turns on membership: faction 0 gets the invitation to join a fleet, 1 to 5 get
    // the invasion sentence with both counts at 0.
    const std::string ending =
        c.summary_name == nullptr
            ? std::string(
                  " You are a civilian and not part of any of the warring factions. You are free to join the "
                  "fleet of a faction at any governors office.")
            : " Due to your help the " + std::string(c.summary_name) +
                  " could successfully complete 0 invasion operation(s) and fight back 0 invasion(s).";
    EXPECT_TRUE(text.ends_with(ending)) << text;
  }
}

// A faction number that is none (a save edited by hand) names no faction.
TEST_F(PersonalStatus, AFactionThatIsNoneIsNamedByNoOne) {
  // Both numbers lie outside 0 to 5. The summary treats them as a membership with an empty name,
  // which leaves two blanks after "the", while the status line falls back to Independent.
  for (const int faction : {-1, 7}) {
    SCOPED_TRACE(faction);
    Player[Faction] = faction;
    EXPECT_TRUE(CareerSummaryText().ends_with(
        " Due to your help the  could successfully complete 0 invasion operation(s) and fight back 0 invasion(s)."));
    EXPECT_EQ(StatusFactionText(), "Independent");
  }
}

TEST_F(PersonalStatus, CriminalFlagsListUpToThreeFactions) {
  EXPECT_EQ(CriminalFlagsText(), "No criminal flag");
  // The flags are set in the order 4, 1, 3, but the list comes out by faction number. One
  // remaining day is enough to be listed.
  FactionRelations[4][TFactionRecord::CriminalDays] = 3;
  FactionRelations[1][TFactionRecord::CriminalDays] = 30;
  FactionRelations[3][TFactionRecord::CriminalDays] = 1;
  EXPECT_EQ(CriminalFlagsText(), "Federation, Coalition, Syndicate");
  FactionRelations[3][TFactionRecord::Active] = 0;  // a faction gone flags no one
  EXPECT_EQ(CriminalFlagsText(), "Federation, Syndicate");
  // The criminal day is still in the record, so faction 3 counts again as soon as it is active.
  FactionRelations[3][TFactionRecord::Active] = 1;
  // This is the fourth flagged faction (1, 2, 3 and 4), and from here one word replaces the list.
  FactionRelations[2][TFactionRecord::CriminalDays] = 9;
  EXPECT_EQ(CriminalFlagsText(), "Everywhere");
}

TEST_F(PersonalStatus, TheOwnEmpireCanFlagThePlayerToo) {
  FactionRelations[5][TFactionRecord::CriminalDays] = 12;
  EXPECT_EQ(CriminalFlagsText(), "Dominion");
  FactionRelations[2][TFactionRecord::CriminalDays] = 1;
  EXPECT_EQ(CriminalFlagsText(), "Outer Rim, Dominion");
}

TEST_F(PersonalStatus, LivesAndAge) {
  Player[LifePoints] = 2;
  EXPECT_EQ(StatusLivesText(), "2 \"lives\" left");
  // The number of years is left open and just the six characters of " years" are compared. A text
  // shorter than that would make substr throw.
  EXPECT_EQ(StatusAgeText().substr(StatusAgeText().size() - 6), " years");
}

}  // namespace
