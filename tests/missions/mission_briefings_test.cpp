/*
 * Checks the wording and variant handling of mission briefings, and the nicknames of wanted
 * targets, against records written straight into the MissionOffers boards and CurrentMission. A
 * fixture names the places a record can point to, and its Describe helper builds a record, fixes
 * the variant and asks for the text, so wording tests need no random draw. Tests about drawing
 * script the drawn value or count the draws. A drawn variant or nickname number is written back
 * into the record, so later calls reuse it, and a test that wants a new draw must set that field
 * to 0 first.
 */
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

// An empty part is found in every text, so a place or rank name that came out empty would count as
// present.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BriefingTest : public MissionTest {
 protected:
  // The base set-up runs first, so the names and player fields written here are the ones the tests
  // see.
  void SetUp() override {
    MissionTest::SetUp();
    // System 7 with location 3 is the target RecordOf writes; system 9 with locations 4 to 6
    // serves its three nav points. A record pointing elsewhere gets no name from this set-up.
    SystemTexts[7][1] = "Moor";
    LocationTexts[7][3][1] = "Blue Harbour";
    SystemTexts[9][1] = "Finis";
    LocationTexts[9][4][1] = "Ash Fields";
    LocationTexts[9][5][1] = "Red Dunes";
    LocationTexts[9][6][1] = "Old Docks";
    PlayerName = "Mara Kell";
    // Faction 1 and rank 3 must match the arguments given to GetRankAbbreviation in the flagship
    // test, which builds its expected greeting from them.
    Player[TPlayerRecord::Faction] = 1;
    Player[TPlayerRecord::Rank] = 3;
  }

  // A record of the type holding a fact in every field a briefing reads.
  static TDataRow RecordOf(int type) {
    // Value-initialising leaves BriefingVariant at 0, which the text functions take as not drawn
    // yet. A caller that wants a fixed text has to set the variant itself.
    TDataRow r{};
    r[Active] = 1;
    r[MissionType] = type;
    // The reward and the 1234 units below are large enough to be written with a thousands
    // separator, and the naming test searches for them as "123,456" and "1,234".
    r[Reward] = 123456;
    r[TargetSystem] = 7;
    r[TargetLocation] = 3;
    // What Objective and FactionOrUnits hold depends on the mission type, so the types are sorted
    // into goods and ship groups before those fields are filled.
    const bool goods = type == mtTransport || type == mtSupply || type == mtCombatTransport;
    const bool ship = type == mtSearchAndDestroy || type == mtAmbush || type == mtBounty || type == mtStrike ||
                      type == mtAssault || type == mtAbduction;
    // The first matching case wins. A transport gets goods 2 and 1234 units, a strike gets a class
    // 3 warship and 2, an analysis gets 50 and 0, and a patrol falls through to 1 and 0.
    r[Objective] = goods ? 2 : ship ? WarshipOfClass(3) : type == mtAnalysis ? 50 : 1;
    r[FactionOrUnits] = goods ? 1234 : ship ? 2 : 0;
    // For these two types NavLocation1 holds the nickname number, not a place. Number 2 is
    // "Razorteeth" for a bounty and "Angel" for an abduction, the two nicknames the naming test
    // looks for, and being non-zero it prevents a draw.
    if (type == mtBounty || type == mtAbduction) {
      r[NavLocation1] = 2;
    } else {
      // These resolve to Ash Fields, Red Dunes and Old Docks, so a briefing that gave away a nav
      // point would contain one of those names.
      r[NavSystem1] = 9, r[NavLocation1] = 4;
      r[NavSystem2] = 9, r[NavLocation2] = 5;
      r[NavSystem3] = 9, r[NavLocation3] = 6;
    }
    return r;
  }

  // The slot is overwritten on each call, so nothing carries over from an earlier type or variant.
  // Mode 0 makes the text come from the offer in system 7, slot 2, and a non-zero variant is used
  // as it stands.
  std::string Describe(int type, int variant) {
    MissionOffers[7][2] = RecordOf(type);
    MissionOffers[7][2][BriefingVariant] = variant;
    return MissionBriefingText(type, 0, 7, 2);
  }
};

TEST_F(BriefingTest, EveryTextOfEveryTypeIsFilledInAndDistinct) {
  for (int type = 1; type <= 27; ++type) {
    const int n = MissionBriefingCount(type);
    // A fatal assertion, so a type with too few texts ends the test here instead of adding
    // failures from the loop below.
    ASSERT_GE(n, 10) << type;
    // The set starts empty for each type, so texts must differ within a type, while two types may
    // share one.
    std::set<std::string> seen;
    for (int v = 1; v <= n; ++v) {
      const std::string text = Describe(type, v);
      EXPECT_GT(text.size(), 60u) << type << "/" << v;
      // An opening brace left in the text means that a placeholder was not replaced.
      EXPECT_EQ(text.find('{'), std::string::npos) << type << "/" << v << ": " << text;
      EXPECT_TRUE(seen.insert(text).second) << "repeated text " << type << "/" << v;
    }
  }
  // Types 0 and 28 sit just outside the valid range 1 to 27: they have no texts, and asking for
  // one gives an empty string.
  EXPECT_EQ(MissionBriefingCount(0), 0);
  EXPECT_EQ(MissionBriefingCount(28), 0);
  EXPECT_EQ(MissionBriefingText(28, 0, 7, 2), "");
}

TEST_F(BriefingTest, SetSizesByType) {
  const std::vector<int> twenty = {mtSearchAndDestroy, mtFlanking, mtSuppression, mtBombingRun,
                                   mtBattle,           mtSiege,    mtRaiding};
  for (int type = 1; type <= 27; ++type) {
    // Ten is the default. Membership of the list raises it to 20, and supply is set to 30
    // afterwards, so a type that is added with a larger set must be entered here too.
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
  // Each entry is the readable form of a value that RecordOf or SetUp stores. If those values
  // change, this list must follow, or the absence checks below pass without testing anything.
  const std::vector<std::string> facts = {GetShipName(WarshipOfClass(3)),
                                          "Outer Rim",
                                          "123,456",
                                          "Medicals",
                                          "1,234",
                                          "Ash Fields",
                                          "Red Dunes",
                                          "Old Docks",
                                          "Razorteeth",
                                          "Angel",
                                          "Mara Kell"};
  for (int type = 1; type <= 27; ++type) {
    const bool places = type == mtSuppression || type == mtBombingRun;
    for (int v = 1; v <= MissionBriefingCount(type); ++v) {
      const std::string text = Describe(type, v);
      // Comparing with the flag checks both directions: the two place-naming types must contain
      // the name, and for the other types its presence is a failure.
      EXPECT_EQ(Has(text, "Blue Harbour"), places) << type << "/" << v << ": " << text;
      EXPECT_EQ(Has(text, "Moor"), places) << type << "/" << v << ": " << text;
      for (const std::string& fact : facts) {
        // Only the player's name in flagship text 2 is exempt. That text is still checked for the
        // other facts, and the other flagship texts must not name the player.
        if (type == mtFlagship && v == 2 && fact == "Mara Kell") continue;
        EXPECT_FALSE(Has(text, fact)) << type << "/" << v << " names " << fact << ": " << text;
      }
    }
  }
}

TEST_F(BriefingTest, TheFlagshipBriefingAddressesThePlayerByRankAndName) {
  // With an empty abbreviation the expected opening would shrink to " Mara Kell, ", and a greeting
  // without a rank could still match it, so the test stops here first.
  ASSERT_FALSE(GetRankAbbreviation(1, 3).empty());
  // Searching backwards from position 0 can match only at the very start, so the result is 0 for a
  // text with this opening and npos otherwise.
  EXPECT_EQ(Describe(mtFlagship, 2).rfind(GetRankAbbreviation(1, 3) + " Mara Kell, ", 0), 0u);
}

TEST_F(BriefingTest, ThePlaceNamesOfTheBombingRunAndSuppressionAreSetIn) {
  // Comparing whole texts also catches a swap of the two names: location 3 must land where Blue
  // Harbour stands and system 7 where Moor stands.
  EXPECT_EQ(Describe(mtSuppression, 20),
            "Since the latest citizen revolt on Blue Harbour, High Command have had enough. You are to head for the "
            "Moor system and quell all resistance. Use force if necessary.");
  EXPECT_EQ(Describe(mtBombingRun, 1),
            "High Command wants you to conduct a planetary bombardment of Blue Harbour in the Moor system. You will "
            "have to break through many waves of enemy defenses. You will be escorted by a small battlegroup.");
}

// Briefings as the player reads them, word for word.
TEST_F(BriefingTest, BriefingsReadWordForWord) {
  // Describe returns a std::string, so the comparison is by content and byte for byte. The curly
  // apostrophes in these texts are multi-byte characters; retyping them as plain ones makes the
  // cases fail.
  struct Case {
    int type, variant;
    const char* text;
  } cases[] = {
      {mtSuppression, 1,
       "We’ve heard reports of an uprising at Blue Harbour in the Moor system. We cannot allow the "
       "citizens to turn their world over to the enemy, so it will be your mission to get there and "
       "restore peace and order. Most likely, the appearance of your battleship alone will suppress "
       "the revolution."},
      {mtSuppression, 2,
       "The citizens of Blue Harbour in the Moor system have been causing some trouble lately. If this "
       "continues, they might turn their world over to the enemy. Your task is to head to Moor "
       "immediately and restore order. Be prepared for combat if necessary."},
      {mtSuppression, 3,
       "Yesterday, guerrilla insurgents on Blue Harbour in Moor managed to take over the capitol. We "
       "cannot let this happen. Head there immediately and do whatever is necessary to suppress this "
       "rebellion."},
      {mtSuppression, 4,
       "As you might have already heard, our government is having some trouble with the citizens of "
       "Blue Harbour in Moor. Your battleship has become a symbol for us; set a course for Moor "
       "immediately and show them the might of the High Command."},
      {mtSuppression, 5,
       "You might be curious to know that the citizens of Blue Harbour in the Moor system are "
       "rebelling against us. Your task is to suppress this rebellion and bring peace and order again. "
       "Be prepared to use force if necessary."},
      {mtSuppression, 6,
       "Ten hours ago, there was a mass uprising on Blue Harbour in the Moor system. The government "
       "and military there cannot hold them all back. They need our help. Head to Moor immediately and "
       "help the government restore peace."},
      {mtSuppression, 7,
       "We’ve tried negotiations; we’ve tried compromise. Nothing would suffice for the citizens of "
       "Blue Harbour. They’ve stated that they are going to succeed. You understand that we cannot "
       "allow this. Set a course for the Moor system, and see to it that this rebellion is crushed."},
      {mtSuppression, 8,
       "The people on Blue Harbour in the Moor system crossed the line today when they declared that "
       "they’re going to secede from the faction. This is treason! Head there now with your "
       "battleship and show them the consequences of their actions."},
      {mtSuppression, 9,
       "Insurgent forces at Blue Harbour in the Moor system have recently begun armed attacks and "
       "bombing runs on the military there. Apparently, they fail to realize that their world belongs "
       "to the High Command. Take your battleship and suppress this uprising."},
      {mtSuppression, 10,
       "You already know that the people on Blue Harbour in the Moor system are not on stable grounds "
       "with us. Well, our patience has run out. They’ve pushed this thing too far, and we have a war "
       "to fight. Head to Moor immediately and quench the rebel actions."},
      {mtSuppression, 11,
       "After a series of problems, the people on Blue Harbour in the Moor system have taken up arms "
       "against their government. We need to put a stop to this before it escalates any further. Take "
       "your battleship to Moor - we hope you will not need to use force."},
      {mtSuppression, 12,
       "The citizens of Blue Harbour in the Moor system are in revolt! High Command suspects enemy "
       "insurgents are involved, but our first priority is to stop the rebellion. Head to Blue Harbour "
       "in your battleship and take whatever steps are necessary."},
      {mtSuppression, 13,
       "We have always tolerated peaceful protests on Blue Harbour in the Moor system, but recently "
       "these have turned violent. The Blue Harbour government has requested military assistance - the "
       "presence of your battleship should help restore order."},
      {mtSuppression, 14,
       "We have lost contact with the government of Blue Harbour in the Moor system. Their last "
       "message said something about an armed uprising. Head for Blue Harbour with your battleship and "
       "crush any resistance. Order must be restored."},
      {mtSuppression, 15,
       "A series of miners’ strikes on Blue Harbour in the Moor system have escalated into violence. "
       "The military forces of Blue Harbour are struggling to hold them back - we believe your "
       "battleship will be sufficient to restore order."},
      {mtSuppression, 16,
       "Harsh conditions and recent food shortages have led the citizens of Blue Harbour in the Moor "
       "system to revolt. The Blue Harbour government is doing all it can but the presence of your "
       "battleship is requested. You may be required to use force."},
      {mtSuppression, 17,
       "We are receiving worrying reports from the Moor system - insurgents on Blue Harbour have "
       "occupied a number of government buildings. High Command have requested we send a battleship to "
       "deal with the situation. Head for Blue Harbour immediately and offer any needed support."},
      {mtSuppression, 18,
       "Enemy sympathisers have been gathering support on Blue Harbour in the Moor system and "
       "yesterday began a revolt against the government. Head there immediately and do whatever "
       "necessary to restore the control of our government."},
      {mtSuppression, 19,
       "Twelve hours ago, anti-government protestors on Blue Harbour in the Moor system took up arms "
       "and now the government is under siege. We cannot allow this colony to leave the faction - take "
       "your battleship to Blue Harbour and end this uprising."},
      {mtSuppression, 20,
       "Since the latest citizen revolt on Blue Harbour, High Command have had enough. You are to head "
       "for the Moor system and quell all resistance. Use force if necessary."},
      {mtFlagship, 7,
       "It’s time for a decisive blow against the enemy. We have located their Admiral’s flagship - "
       "take him alive if you can, destroy him if you cannot. Use all available forces to assist you."},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(c.type, c.variant), c.text) << c.type << "/" << c.variant;
}

TEST_F(BriefingTest, EveryNicknameByItsNumber) {
  // Number n is stored at index n - 1, so number 4 is "Nightmare" for a bounty and "Fang" for an
  // abduction. The nullptr skips the wording check for bounty number 1, though the fallback test
  // further down still requires that name to be distinct.
  const char* bounty[] = {nullptr,          "Razorteeth",   "Black Joe",   "Nightmare", "Iceman",
                          "Ray The Killer", "Dark Messiah", "Dark Morgan", "Jester",    "Hellkid"};
  // Jester and Iceman occur in both lists under different numbers: Iceman is 5 for a bounty and 7
  // for an abduction. A number therefore means nothing without its mission type.
  const char* abduction[] = {"Starkiller", "Angel",  "Hunter", "Fang",     "Jester",
                             "Torpedo",    "Iceman", "Maniac", "Kamikaze", "Lady"};
  for (int number = 1; number <= 10; ++number) {
    SCOPED_TRACE(number);
    if (bounty[number - 1] != nullptr) {
      // The quotation marks are part of the returned name, so callers do not add their own.
      EXPECT_EQ(BountyNickname(number), std::string("\"") + bounty[number - 1] + "\"");
    }
    EXPECT_EQ(AbductionNickname(number), std::string("\"") + abduction[number - 1] + "\"");
  }
}

// Every draw gives a text: the variant is drawn as 1..N, never 0.
TEST_F(BriefingTest, TheFirstCallDrawsAVariantThatIsNeverEmpty) {
  MissionOffers[7][2] = RecordOf(mtSuppression);
  std::string first;
  {
    // The draw counts from 0 while variants count from 1, so a drawn 0 is stored as variant 1.
    ScriptedDraws script{0};
    first = MissionSuppressionText(0, 7, 2);
    // Exactly one draw is made, and its range equals the size of the suppression set.
    EXPECT_EQ(script.Ranges(), std::vector<int>{20});
  }
  EXPECT_EQ(MissionOffers[7][2][BriefingVariant], 1);
  EXPECT_EQ(first.rfind("We’ve heard reports of an uprising at Blue Harbour in the Moor system.", 0), 0u);

  // Without this reset the stored variant 1 would be reused and the second script never consulted.
  MissionOffers[7][2][BriefingVariant] = 0;
  {
    // The top of the range: a drawn 19 becomes variant 20, the last text, so 0 to 19 covers the
    // set without reaching past it.
    ScriptedDraws script{19};
    MissionSuppressionText(0, 7, 2);
  }
  EXPECT_EQ(MissionOffers[7][2][BriefingVariant], 20);
}

TEST_F(BriefingTest, ACallForTheSameRecordGivesTheSameTextWithoutDrawing) {
  MissionOffers[7][2] = RecordOf(mtSearchAndDestroy);
  const std::string first = MissionSearchAndDestroyText(0, 7, 2);
  // The first call draws the variant, so the counter is cleared after it and covers only the
  // repeated call.
  ResetRandomDrawCount();
  EXPECT_EQ(MissionSearchAndDestroyText(0, 7, 2), first);
  EXPECT_EQ(RandomDrawCount(), 0u);
}

TEST_F(BriefingTest, ModeOneDescribesTheRunningMissionWhateverSlotIsPassed) {
  CurrentMission = RecordOf(mtSuppression);  // Blue Harbour in Moor
  CurrentMission[BriefingVariant] = 2;
  // The offer differs from the running mission in both place and variant, so the text shows which
  // of the two records was read.
  MissionOffers[3][1] = RecordOf(mtSuppression);
  MissionOffers[3][1][TargetSystem] = 9;  // Ash Fields in Finis
  MissionOffers[3][1][TargetLocation] = 4;
  MissionOffers[3][1][BriefingVariant] = 3;
  const std::string text = MissionSuppressionText(1, 3, 1);
  EXPECT_EQ(text.rfind("The citizens of Blue Harbour in the Moor system have been causing some trouble", 0), 0u)
      << text;
  // In mode 1 the system and slot arguments have no effect, so a different pair must give the same
  // text.
  EXPECT_EQ(text, MissionSuppressionText(1, 0, 0));
  // Mode 0 with the same slot does read the offer, which confirms that the slot held a different
  // briefing all along.
  EXPECT_TRUE(Has(MissionSuppressionText(0, 3, 1), "Ash Fields"));
}

TEST_F(BriefingTest, AVariantNumberOutsideTheSetShowsNoTextAndIsKept) {
  MissionOffers[7][2] = RecordOf(mtPatrol);
  // Patrol has ten texts, so 11 is the first number past the end; 37 and -4 lie further out on
  // either side. Zero is left out because it asks for a draw.
  for (const int number : {11, 37, -4}) {
    MissionOffers[7][2][BriefingVariant] = number;
    ResetRandomDrawCount();
    EXPECT_EQ(MissionPatrolText(0, 7, 2), "") << number;
    EXPECT_EQ(RandomDrawCount(), 0u);
    // An invalid number is neither redrawn nor corrected, so the record stays as it was found.
    EXPECT_EQ(MissionOffers[7][2][BriefingVariant], number);
  }
  // Ten is the last valid number, which pins the upper limit from the inside.
  MissionOffers[7][2][BriefingVariant] = 10;
  EXPECT_FALSE(MissionPatrolText(0, 7, 2).empty());
}

TEST_F(BriefingTest, NumbersOutsideTheTablesGiveNoNameAndNoFault) {
  TDataRow r = RecordOf(mtStrike);
  r[TargetSystem] = 999;
  r[TargetLocation] = -3;
  r[Objective] = 4000;
  r[FactionOrUnits] = 77;
  // The variant stays valid while the other numbers point outside their tables, so a text must
  // still be produced, with no placeholder left in it.
  r[BriefingVariant] = 2;
  MissionOffers[7][2] = r;
  const std::string text = MissionStrikeText(0, 7, 2);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find('{'), std::string::npos);
  // A bad board position, unlike bad values inside a record, gives an empty text: first a system
  // out of range, then a slot.
  EXPECT_EQ(MissionStrikeText(0, 30, 2), "");
  EXPECT_EQ(MissionStrikeText(0, 7, 9), "");
  // The first system and the first slot past the boards' rows.
  const int pastSystems = static_cast<int>(MissionOffers.size());
  // Taking the limits from the boards themselves tests the exact edge: an index equal to the size
  // is the first invalid one, even if the boards are resized.
  const int pastSlots = static_cast<int>(MissionOffers[0].size());
  EXPECT_EQ(MissionStrikeText(0, pastSystems, 2), "");
  EXPECT_EQ(MissionStrikeText(0, 7, pastSlots), "");
  EXPECT_EQ(MissionStrikeText(0, -1, 2), "");
  EXPECT_EQ(MissionStrikeText(0, 7, -1), "");
  // A slot outside the boards has no wanted man to name and draws none.
  ResetRandomDrawCount();
  EXPECT_EQ(GetBountyTargetName(0, 30, 2), "\"Troublemaker\"");
  EXPECT_EQ(GetAbductionTargetName(0, 7, 9), "\"Troublemaker\"");
  EXPECT_EQ(GetBountyTargetName(0, pastSystems, 2), "\"Troublemaker\"");
  EXPECT_EQ(GetAbductionTargetName(0, 7, pastSlots), "\"Troublemaker\"");
  // This call's effect is judged by the draw counter alone, which must still be zero after the
  // four lookups above as well.
  ChooseBountyTargetName(0, -1, 2);
  EXPECT_EQ(RandomDrawCount(), 0u);
}

TEST_F(BriefingTest, StolenDataMakesACombatTransportABlackOpsMission) {
  // The leading space belongs to the notice because it follows directly on the last sentence of
  // the briefing.
  const std::string notice = " This is an illegal black ops mission. If you get caught, we will have to prosecute you.";
  MissionOffers[7][2] = RecordOf(mtCombatTransport);
  // Goods number 18 in Objective is what triggers the notice; the mission type alone does not.
  MissionOffers[7][2][Objective] = 18;
  MissionOffers[7][2][BriefingVariant] = 1;
  std::string text = MissionCombatTransportText(0, 7, 2);
  // The subtraction below is unsigned: for a text shorter than the notice it would wrap to a huge
  // position and substr would throw, so the test stops here instead.
  ASSERT_GT(text.size(), notice.size());
  EXPECT_EQ(text.substr(text.size() - notice.size()), notice);
  MissionOffers[7][2][BriefingVariant] = 4;
  text = MissionCombatTransportText(0, 7, 2);
  EXPECT_EQ(text.substr(text.size() - notice.size()), notice);
  // Only the goods number changes and variant 4 stays, so the missing notice can be put down to
  // the goods and not to the text chosen.
  MissionOffers[7][2][Objective] = 12;
  EXPECT_EQ(MissionCombatTransportText(0, 7, 2).find("black ops"), std::string::npos);
}

TEST_F(BriefingTest, NicknamesAreDrawnOnceAndQuoted) {
  MissionOffers[4][6] = RecordOf(mtBounty);
  // RecordOf stores nickname 2 here; 0 marks the name as not chosen yet and makes the next lookup
  // draw one.
  MissionOffers[4][6][NavLocation1] = 0;
  {
    // As with variants, the draw is shifted by one: a drawn 2 is stored as number 3, which is
    // "Black Joe".
    ScriptedDraws script{2};
    EXPECT_EQ(GetBountyTargetName(0, 4, 6), "\"Black Joe\"");
    EXPECT_EQ(script.Ranges(), std::vector<int>{10});
  }
  EXPECT_EQ(MissionOffers[4][6][NavLocation1], 3);
  ResetRandomDrawCount();
  // The stored number is reused, so the wanted man keeps his name however often it is asked for.
  EXPECT_EQ(GetBountyTargetName(0, 4, 6), "\"Black Joe\"");
  EXPECT_EQ(RandomDrawCount(), 0u);

  CurrentMission = RecordOf(mtAbduction);
  // In mode 1 the number comes from CurrentMission. Ten and then one check both ends of the
  // abduction list, "Lady" and "Starkiller".
  CurrentMission[NavLocation1] = 10;
  EXPECT_EQ(GetAbductionTargetName(1, 0, 0), "\"Lady\"");
  CurrentMission[NavLocation1] = 1;
  EXPECT_EQ(GetAbductionTargetName(1, 0, 0), "\"Starkiller\"");
}

TEST_F(BriefingTest, ANicknameNumberOutsideTheListGivesTheFallback) {
  // Eleven is the first number past the ten names, while -1 and 500 lie well outside. Both lists
  // share one fallback, which is quoted like a real name.
  for (int number : {11, -1, 500}) {
    EXPECT_EQ(BountyNickname(number), "\"Troublemaker\"");
    EXPECT_EQ(AbductionNickname(number), "\"Troublemaker\"");
  }
  std::set<std::string> bounty;
  for (int number = 1; number <= 10; ++number) bounty.insert(BountyNickname(number));
  // Ten different strings for ten numbers, none of them the fallback, means that each valid number
  // has a name of its own.
  EXPECT_EQ(bounty.size(), 10u);
  EXPECT_EQ(bounty.count("\"Troublemaker\""), 0u);
}

}  // namespace
