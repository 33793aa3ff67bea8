#include "missions/mission_briefings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "mission_test_support.h"
#include "state/character_tables.h"
#include "state/random.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BriefingTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    SystemTexts[7][1] = "Moor";
    LocationTexts[7][3][1] = "Blue Harbour";
    SystemTexts[9][1] = "Finis";
    LocationTexts[9][4][1] = "Ash Fields";
    LocationTexts[9][5][1] = "Red Dunes";
    LocationTexts[9][6][1] = "Old Docks";
    PlayerName = "Mara Kell";
    Player[TPlayerRecord::Faction] = 1;
    Player[TPlayerRecord::Rank] = 3;
  }

  // A record of the type holding a fact in every field a briefing reads.
  static TDataRow RecordOf(int type) {
    TDataRow r{};
    r[Active] = 1;
    r[MissionType] = type;
    r[Reward] = 123456;
    r[TargetSystem] = 7;
    r[TargetLocation] = 3;
    const bool goods = type == mtTransport || type == mtSupply || type == mtCombatTransport;
    const bool ship = type == mtSearchAndDestroy || type == mtAmbush || type == mtBounty || type == mtStrike ||
                      type == mtAssault || type == mtAbduction;
    r[Objective] = goods ? 2 : ship ? WarshipOfClass(3) : type == mtAnalysis ? 50 : 1;
    r[FactionOrUnits] = goods ? 1234 : ship ? 2 : 0;
    if (type == mtBounty || type == mtAbduction) {
      r[NavLocation1] = 2;
    } else {
      r[NavSystem1] = 9, r[NavLocation1] = 4;
      r[NavSystem2] = 9, r[NavLocation2] = 5;
      r[NavSystem3] = 9, r[NavLocation3] = 6;
    }
    return r;
  }

  std::string Describe(int type, int variant) {
    MissionOffers[7][2] = RecordOf(type);
    MissionOffers[7][2][BriefingVariant] = variant;
    return MissionBriefingText(type, 0, 7, 2);
  }
};

TEST_F(BriefingTest, EveryTextOfEveryTypeIsFilledInAndDistinct) {
  for (int type = 1; type <= 27; ++type) {
    const int n = MissionBriefingCount(type);
    ASSERT_GE(n, 10) << type;
    std::set<std::string> seen;
    for (int v = 1; v <= n; ++v) {
      const std::string text = Describe(type, v);
      EXPECT_GT(text.size(), 60u) << type << "/" << v;
      EXPECT_EQ(text.find('{'), std::string::npos) << type << "/" << v << ": " << text;
      EXPECT_TRUE(seen.insert(text).second) << "repeated text " << type << "/" << v;
    }
  }
  EXPECT_EQ(MissionBriefingCount(0), 0);
  EXPECT_EQ(MissionBriefingCount(28), 0);
  EXPECT_EQ(MissionBriefingText(28, 0, 7, 2), "");
}

TEST_F(BriefingTest, SetSizesByType) {
  const std::vector<int> twenty = {mtSearchAndDestroy, mtFlanking, mtSuppression, mtBombingRun,
                                   mtBattle,           mtSiege,    mtRaiding};
  for (int type = 1; type <= 27; ++type) {
    int expected = 10;
    if (std::find(twenty.begin(), twenty.end(), type) != twenty.end()) expected = 20;
    if (type == mtSupply) expected = 30;
    EXPECT_EQ(MissionBriefingCount(type), expected) << type;
  }
}

// Only the Suppression and Bombing run texts name places, both the location and
// the system in every text; one Flagship text addresses the player. No text
// names the hostile ship, its side, the goods, the units, the pay, the nav
// points or the wanted man.
TEST_F(BriefingTest, BriefingsNameOnlyWhatTheirTypeAllows) {
  const std::vector<std::string> facts = {GetShipName(WarshipOfClass(3)), "Outer Rim", "123,456", "Medicals",
                                          "1,234", "Ash Fields", "Red Dunes", "Old Docks", "Razorteeth", "Angel",
                                          "Mara Kell"};
  for (int type = 1; type <= 27; ++type) {
    const bool places = type == mtSuppression || type == mtBombingRun;
    for (int v = 1; v <= MissionBriefingCount(type); ++v) {
      const std::string text = Describe(type, v);
      EXPECT_EQ(Has(text, "Blue Harbour"), places) << type << "/" << v << ": " << text;
      EXPECT_EQ(Has(text, "Moor"), places) << type << "/" << v << ": " << text;
      for (const std::string& fact : facts) {
        if (type == mtFlagship && v == 2 && fact == "Mara Kell") continue;
        EXPECT_FALSE(Has(text, fact)) << type << "/" << v << " names " << fact << ": " << text;
      }
    }
  }
}

TEST_F(BriefingTest, TheFlagshipBriefingAddressesThePlayerByRankAndName) {
  ASSERT_FALSE(GetRankAbbreviation(1, 3).empty());
  EXPECT_EQ(Describe(mtFlagship, 2).rfind(GetRankAbbreviation(1, 3) + " Mara Kell, ", 0), 0u);
}

TEST_F(BriefingTest, ThePlaceNamesOfTheBombingRunAndSuppressionAreSetIn) {
  EXPECT_EQ(Describe(mtSuppression, 20),
            "Since the latest citizen revolt on Blue Harbour, High Command have had enough. You are to head for the "
            "Moor system and quell all resistance. Use force if necessary.");
  EXPECT_EQ(Describe(mtBombingRun, 1),
            "High Command wants you to conduct a planetary bombardment of Blue Harbour in the Moor system. You will "
            "have to break through many waves of enemy defenses. You will be escorted by a small battlegroup.");
}

// Every draw gives a text: the variant is drawn as 1..N, never 0.
TEST_F(BriefingTest, TheFirstCallDrawsAVariantThatIsNeverEmpty) {
  MissionOffers[7][2] = RecordOf(mtSuppression);
  std::string first;
  {
    ScriptedDraws script{0};
    first = MissionSuppressionText(0, 7, 2);
    EXPECT_EQ(script.Ranges(), std::vector<int>{20});
  }
  EXPECT_EQ(MissionOffers[7][2][BriefingVariant], 1);
  EXPECT_EQ(first.rfind("We’ve heard reports of an uprising at Blue Harbour in the Moor system.", 0), 0u);

  MissionOffers[7][2][BriefingVariant] = 0;
  {
    ScriptedDraws script{19};
    MissionSuppressionText(0, 7, 2);
  }
  EXPECT_EQ(MissionOffers[7][2][BriefingVariant], 20);
}

TEST_F(BriefingTest, ACallForTheSameRecordGivesTheSameTextWithoutDrawing) {
  MissionOffers[7][2] = RecordOf(mtSearchAndDestroy);
  const std::string first = MissionSearchAndDestroyText(0, 7, 2);
  ResetRandomDrawCount();
  EXPECT_EQ(MissionSearchAndDestroyText(0, 7, 2), first);
  EXPECT_EQ(RandomDrawCount(), 0u);
}

TEST_F(BriefingTest, ModeOneDescribesTheRunningMissionWhateverSlotIsPassed) {
  CurrentMission = RecordOf(mtSuppression);  // Blue Harbour in Moor
  CurrentMission[BriefingVariant] = 2;
  MissionOffers[3][1] = RecordOf(mtSuppression);
  MissionOffers[3][1][TargetSystem] = 9;  // Ash Fields in Finis
  MissionOffers[3][1][TargetLocation] = 4;
  MissionOffers[3][1][BriefingVariant] = 3;
  const std::string text = MissionSuppressionText(1, 3, 1);
  EXPECT_EQ(text.rfind("The citizens of Blue Harbour in the Moor system have been causing some trouble", 0), 0u)
      << text;
  EXPECT_EQ(text, MissionSuppressionText(1, 0, 0));
  EXPECT_TRUE(Has(MissionSuppressionText(0, 3, 1), "Ash Fields"));
}

TEST_F(BriefingTest, AVariantNumberOutsideTheSetShowsNoTextAndIsKept) {
  MissionOffers[7][2] = RecordOf(mtPatrol);
  for (const int number : {11, 37, -4}) {
    MissionOffers[7][2][BriefingVariant] = number;
    ResetRandomDrawCount();
    EXPECT_EQ(MissionPatrolText(0, 7, 2), "") << number;
    EXPECT_EQ(RandomDrawCount(), 0u);
    EXPECT_EQ(MissionOffers[7][2][BriefingVariant], number);
  }
  MissionOffers[7][2][BriefingVariant] = 10;
  EXPECT_FALSE(MissionPatrolText(0, 7, 2).empty());
}

TEST_F(BriefingTest, NumbersOutsideTheTablesGiveNoNameAndNoFault) {
  TDataRow r = RecordOf(mtStrike);
  r[TargetSystem] = 999;
  r[TargetLocation] = -3;
  r[Objective] = 4000;
  r[FactionOrUnits] = 77;
  r[BriefingVariant] = 2;
  MissionOffers[7][2] = r;
  const std::string text = MissionStrikeText(0, 7, 2);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find('{'), std::string::npos);
  EXPECT_EQ(MissionStrikeText(0, 30, 2), "");
  EXPECT_EQ(MissionStrikeText(0, 7, 9), "");
}

TEST_F(BriefingTest, StolenDataMakesACombatTransportABlackOpsMission) {
  const std::string notice =
      " This is an illegal black ops mission. If you get caught, we will have to prosecute you.";
  MissionOffers[7][2] = RecordOf(mtCombatTransport);
  MissionOffers[7][2][Objective] = 18;
  MissionOffers[7][2][BriefingVariant] = 1;
  std::string text = MissionCombatTransportText(0, 7, 2);
  ASSERT_GT(text.size(), notice.size());
  EXPECT_EQ(text.substr(text.size() - notice.size()), notice);
  MissionOffers[7][2][BriefingVariant] = 4;
  text = MissionCombatTransportText(0, 7, 2);
  EXPECT_EQ(text.substr(text.size() - notice.size()), notice);
  MissionOffers[7][2][Objective] = 12;
  EXPECT_EQ(MissionCombatTransportText(0, 7, 2).find("black ops"), std::string::npos);
}

TEST_F(BriefingTest, NicknamesAreDrawnOnceAndQuoted) {
  MissionOffers[4][6] = RecordOf(mtBounty);
  MissionOffers[4][6][NavLocation1] = 0;
  {
    ScriptedDraws script{2};
    EXPECT_EQ(GetBountyTargetName(0, 4, 6), "\"Black Joe\"");
    EXPECT_EQ(script.Ranges(), std::vector<int>{10});
  }
  EXPECT_EQ(MissionOffers[4][6][NavLocation1], 3);
  ResetRandomDrawCount();
  EXPECT_EQ(GetBountyTargetName(0, 4, 6), "\"Black Joe\"");
  EXPECT_EQ(RandomDrawCount(), 0u);

  CurrentMission = RecordOf(mtAbduction);
  CurrentMission[NavLocation1] = 10;
  EXPECT_EQ(GetAbductionTargetName(1, 0, 0), "\"Lady\"");
  CurrentMission[NavLocation1] = 1;
  EXPECT_EQ(GetAbductionTargetName(1, 0, 0), "\"Starkiller\"");
}

TEST_F(BriefingTest, ANicknameNumberOutsideTheListGivesTheFallback) {
  for (int number : {11, -1, 500}) {
    EXPECT_EQ(BountyNickname(number), "\"Troublemaker\"");
    EXPECT_EQ(AbductionNickname(number), "\"Troublemaker\"");
  }
  std::set<std::string> bounty;
  for (int number = 1; number <= 10; ++number) bounty.insert(BountyNickname(number));
  EXPECT_EQ(bounty.size(), 10u);
  EXPECT_EQ(bounty.count("\"Troublemaker\""), 0u);
}

}  // namespace
