// The level-up, the two medals and the kill tally, with a recorder in place
// of the screens: what the player is shown, in order, and what the record becomes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/campaign_ribbons.h"
#include "career/career_rule_calls.h"
#include "career/destroyed_ships.h"
#include "career/level_up.h"
#include "career/medals.h"
#include "career/promotion_award.h"
#include "career/skill_trees.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

namespace {

// The static local is built on first use and lives for the whole program, so what one test records
// is still there for the next until SetUp clears it. It is handed out by reference: tests clear it
// between steps, index it and compare it whole. The recorder lambdas capture nothing and reach it
// through this function.
std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}
// Takes the text by value so that the lambdas can pass a freshly joined string, which is then
// moved into the list without another copy.
void Note(std::string what) { Shown().push_back(std::move(what)); }

// The skill the fake skill tree takes, 0 none.
std::int32_t& SkillToTake() {
  // Outlives a test like the record above, so SetUp puts it back to 0. The value goes unchanged to
  // LearnSkill, sign included: one test stores a negative number here.
  static std::int32_t skill = 0;
  return skill;
}

// Every test here works on global state: the player record, the texts, the locations, the screen
// content and the call tables. The table-driven tests therefore call SetUp again by hand at the
// top of each case, while gtest itself runs it once per test. It must stay repeatable, with no
// step that relies on a TearDown in between.
class LevelUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come first, since the lines below write into the record it clears. Faction is not set
    // afterwards, so a test that doesn't choose one plays with faction 0, a civilian.
    ClearGameState();
    // A fixed seed makes whatever is drawn at random come out the same in each run and each case.
    RandSeed(7);
    Shown().clear();
    SkillToTake() = 0;
    // The screen content is a global that keeps the last award, so a leftover from the case before
    // could satisfy an expectation by accident.
    PromotionScreenContent = PromotionAward{};
    // The starting values the expected numbers build on: with 3 ribbons the first new one makes 4,
    // and with 2 life points a single level-up makes 3.
    Player[TPlayerRecord::Profession] = 3;
    Player[TPlayerRecord::ExperienceLevel] = 1;
    Player[TPlayerRecord::Rank] = 1;
    Player[TPlayerRecord::CampaignRibbons] = 3;
    Player[TPlayerRecord::LifePoints] = 2;
    // The names that turn up in the expected headings, as in "the Federation high command". Only
    // factions 1 and 5 get one here; a test that checks another power's name has to set it itself.
    FactionTexts[1][2] = "Federation";
    FactionTexts[5][2] = "Empire";
    FactionTexts[0][5] = "IndLogo";
    ScreenCalls& s = Screens();
    // Emptied before it is filled, so a call that one test added, such as UpdateTradePanel,
    // doesn't carry over into the next case.
    s = ScreenCalls{};
    // Each entry starts with a short mark for its screen, here "1 ", and then topic, picture and
    // text. Tests match on these beginnings, so changing a mark or the order of the parts breaks
    // the expected lists and the prefix checks.
    s.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
      Note("1 " + topic + " | " + picture + " | " + text);
    };
    s.ShowMessage3 = [](const std::string& topic, const std::string& text) { Note("3 " + topic + " | " + text); };
    // The topic is dropped from the entry, so a test can't tell from the record which one was
    // passed.
    s.ShowMessage6 = [](const std::string&, const std::string& text) { Note("6 " + text); };
    // The screen takes no arguments and reads the global content, so the entry is put together at
    // the moment of the call, before a later award overwrites it. A hidden picture is written as
    // "-" and a stretched background gets " stretched" after its name. The citation isn't
    // recorded; tests read it from PromotionScreenContent afterwards.
    s.ShowPromotionScreen = [] {
      const PromotionAward& a = PromotionScreenContent;
      Note("42 " + a.heading + " | " + a.award + " | " + a.awardLine2 + " | " + a.background +
           (a.backgroundStretched ? " stretched" : "") + " | " + (a.pictureShown ? a.picture : "-"));
    };
    // The skill is learned inside the call, as it would be by a player choosing on the open
    // screen. Whatever the level-up does after this call returns already sees the new skill.
    s.ShowSkillTreeScreen = [](bool viewOnly) {
      Note(viewOnly ? "17 view" : "17 choose");
      if (SkillToTake() != 0) LearnSkill(SkillToTake());
    };
    s.PlayAwardJingle = [] { Note("award jingle"); };
    s.PlayPromotionJingle = [] { Note("promotion jingle"); };
    // This leaves CheckLevelUp and the award calls unset as well, which is why most tests call
    // those functions directly. Only the two calls below are needed to follow the order of a
    // level-up.
    Rules() = RuleCalls{};
    Rules().UpdatePromotionUniformPictures = [] { Note("uniform"); };
    Rules().RefreshMissionOffers = [] { Note("mission offers"); };
  }
  // The recorders are taken out so that other tests in the same program don't run into them. The
  // game state and the recorded list stay as they are until the next SetUp or ClearGameState.
  void TearDown() override {
    Screens() = ScreenCalls{};
    Rules() = RuleCalls{};
  }
  // Puts the player at the given level with exactly the points that end it, but doesn't run the
  // check: after ReachNextLevel(3), CheckLevelUp makes level 4. Rank and ribbons are left alone,
  // so a test that needs a certain rank at that level must set it.
  static void ReachNextLevel(int level) {
    Player[TPlayerRecord::ExperienceLevel] = level;
    Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(level);
  }
  // True if an entry begins with the given text. The search with rfind from position 0 can match
  // only at the very start, so a "42 " in the middle of a message doesn't count.
  static bool Saw(const std::string& start) {
    for (const std::string& s : Shown())
      if (s.rfind(start, 0) == 0) return true;
    return false;
  }
};

TEST_F(LevelUp, EachKindOfLevelShowsItsRewardsInOrder) {
  // The faction, the level before the check and a perk (0 for none) go in; the rest is what must
  // come out. Ribbons and rank are totals after the level-up, counted from the 3 and 1 that SetUp
  // gives, so a 3 or a 1 here means unchanged.
  struct Case {
    const char* name;
    int faction, from, perk;
    std::vector<std::string> shown;
    std::int32_t credits, ribbons, rank;
  } cases[] = {
      {"civilian cash level",
       0,
       2,
       0,
       {"award jingle",
        "3 Congratulations! | You have gathered enough experience to advance to a new experience level and get a cash "
        "reward.",
        "6 You receive a reward of $ 15,000 for gaining a new experience level. Not long now until you move up to a "
        "higher civilian standing.",
        "mission offers"},
       15000,
       3,
       1},
      {"civilian standing with advanced rewards",
       0,
       3,
       pkAdvancedRewards,
       {"award jingle",
        "3 Congratulations! | You have gathered enough experience to advance to a higher civilian standing.",
        "6 You receive a reward of $ 50,000 for gaining a new experience level. Well done!", "promotion jingle",
        "uniform",
        "42 You are now known as: | " + GetRankTitle(0, 2) + " | (" + GetRankAbbreviation(0, 2) +
            ") | anomaly1r.jpg stretched | -",
        "3 New ability | For every new rank you receive you may choose one new ability.", "17 choose",
        "mission offers"},
       50000,
       3,
       2},
      {"own empire as a civilian",
       5,
       1,
       0,
       {"award jingle",
        "3 Congratulations! | You have gathered enough experience to advance to a new experience level and get a cash "
        "reward.",
        "6 You receive a reward of $ 10,000 for gaining a new experience level. Not long now until you move up to a "
        "higher civilian standing.",
        "mission offers"},
       10000,
       3,
       1},
      {"civilian top level",
       0,
       19,
       0,
       {"award jingle",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text over several lines
        "3 Congratulations! | You have reached the peak of your career. Everyone in the galaxy knows you and your name "
        "will be known forever.",
        "6 You receive a reward of $ 4,000,000 for gaining a new experience level. Well done!",
        "3 New ability | For every new rank you receive you may choose one new ability.", "17 choose",
        "mission offers"},
       4000000,
       3,
       1},
      {"member ribbon level",
       1,
       1,
       0,
       {"3 Congratulations! | You have been promoted!", "award jingle", "uniform",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text over several lines
        "42 For your great efforts the Federation high command awards you: | \"Operation Spearhead\" | campaign "
        "ribbon | FedAwardBackgr.jpg | Fed-Ribbon2.jpg",
        "mission offers"},
       0,
       4,
       1},
      {"member rank level",
       1,
       3,
       0,
       {"3 Congratulations! | You have been promoted!", "promotion jingle", "uniform",
        "42 For your honorable service the Federation high command promotes you to: | " + GetRankTitle(1, 2) + " | (" +
            GetRankAbbreviation(1, 2) + ") | FedAwardBackgr.jpg | uni-fed-2ndLt-shoulder.jpg",
        "3 New ability | For every new rank you receive you may choose one new ability.", "17 choose",
        "mission offers"},
       0,
       3,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the faction, perk and level are set, as it clears the record and would wipe
    // them.
    SetUp();
    Player[TPlayerRecord::Faction] = c.faction;
    if (c.perk) Perks[c.perk] = 1;
    ReachNextLevel(c.from);
    CheckLevelUp();
    // Compares the whole list, so a screen too many, one missing or two swapped fails the case.
    // The order differs by side: a civilian hears the jingle before the congratulation, a member
    // after it.
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], c.from + 1);
    EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], 0);
    EXPECT_EQ(Player[TPlayerRecord::LifePoints], 3);
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.credits);
    EXPECT_EQ(Player[TPlayerRecord::CampaignRibbons], c.ribbons);
    EXPECT_EQ(Player[TPlayerRecord::Rank], c.rank);
  }
}

// A civilian's cash by the band of the new level, a standing's higher.
// Each civilian standing is told by its own words; the trader's top two
// standings by a merchant's.
TEST_F(LevelUp, EachCivilianStandingHasItsOwnCitation) {
  // The levels listed are those at which the rank goes up. Levels 17 and 19 appear twice because
  // there the words depend on the profession too.
  const struct {
    int level, profession;
    const char* citation;
  } cases[] = {
      {4, 1, "\"You have made the first step in gaining a better reputation as an adventurer.\""},
      {7, 1, "\"Your reputation has increased a lot during your adventuring.\""},
      {10, 1, "\"Your reputation has reached a considerable amount.\""},
      {13, 1, "\"You are quiet known for your adventures and deeds.\""},
      {15, 1, "\"You earned the respect and reputation of a known freelance captain.\""},
      {17, 1, "\"You are known and feared in the whole galaxy.\""},
      {17, 2, "\"You are a known investor and businessman in the whole galaxy.\""},
      {19, 2, "\"The history books will remember you as a legendary patrician and financial genius\""},
      {19, 1,
       "\"You are a legendary crime overlord and history books will mention you as the scourge of the galaxy for the "
       "next thousand years.\""},
  };
  for (const auto& c : cases) {
    SetUp();
    Player[TPlayerRecord::Faction] = 0;
    Player[TPlayerRecord::Profession] = c.profession;
    ReachNextLevel(c.level - 1);
    CheckLevelUp();
    // An assertion rather than an expectation: at the wrong level the citation would belong to
    // another standing, and comparing it would only mislead. It ends the whole test, not just this
    // case.
    ASSERT_EQ(Player[TPlayerRecord::ExperienceLevel], c.level);
    EXPECT_EQ(PromotionScreenContent.citation, c.citation) << "level " << c.level << ", profession " << c.profession;
  }
}

// A member's promotion shows the shoulder insignia of the new rank on the
// power's own background: a second, a first and a lieutenant's of their own
// words, a commander's from rank 5 up.
TEST_F(LevelUp, AMembersPromotionShowsTheShoulderInsigniaOfTheNewRank) {
  const struct {
    int faction, rank;
    const char* picture;
    const char* background;
  } cases[] = {
      {1, 2, "uni-fed-2ndLt-shoulder.jpg", "FedAwardBackgr.jpg"},
      {2, 3, "uni-outerrim-1stLt-shoulder.jpg", "ORAwardBackgr.jpg"},
      {3, 4, "uni-coal-Lt-shoulder.jpg", "CoalAwardBackgr.jpg"},
      {4, 4, "uni-synd-Lt-shoulder.jpg", "SyndAwardBackgr.jpg"},
      {1, 5, "Uni-Fed-Comm-shoulder.jpg", "FedAwardBackgr.jpg"},
      {2, 6, "Uni-outerrim-Comm-shoulder.jpg", "ORAwardBackgr.jpg"},
      {3, 7, "Uni-Coal-Comm-shoulder.jpg", "CoalAwardBackgr.jpg"},
      {4, 8, "Uni-synd-Comm-shoulder.jpg", "SyndAwardBackgr.jpg"},
  };
  for (const auto& c : cases) {
    SetUp();
    Player[TPlayerRecord::Faction] = c.faction;
    // The rank is set one below the wanted one, and the same level-up from 3 to 4 is used for all
    // cases, because level 4 brings a rank. So rank 8 is tested by going up from rank 7 at level
    // 4, without playing to level 19.
    Player[TPlayerRecord::Rank] = c.rank - 1;
    ReachNextLevel(3);
    CheckLevelUp();
    ASSERT_EQ(Player[TPlayerRecord::Rank], c.rank) << "faction " << c.faction;
    EXPECT_EQ(PromotionScreenContent.picture, c.picture) << "faction " << c.faction << ", rank " << c.rank;
    EXPECT_EQ(PromotionScreenContent.background, c.background) << "faction " << c.faction;
    EXPECT_TRUE(PromotionScreenContent.pictureShown);
    EXPECT_FALSE(PromotionScreenContent.backgroundStretched);
  }
}

TEST_F(LevelUp, ACivilianEarnsTheCashOfTheBandOfTheLevel) {
  // Pairs of the new level and its cash. The amounts don't simply rise with the level: 13, which
  // brings a new standing, pays 325,000, but 14, a plain cash level, pays 140,000.
  const std::pair<int, std::int32_t> cases[] = {{10, 100'000},   {11, 110'000}, {13, 325'000}, {14, 140'000},
                                                {15, 1'500'000}, {16, 800'000}, {18, 900'000}, {19, 3'800'000}};
  for (const auto& [level, cash] : cases) {
    SetUp();
    Player[TPlayerRecord::Faction] = 0;
    ReachNextLevel(level - 1);
    CheckLevelUp();
    EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], level);
    // The credits equal the reward only because SetUp has cleared them for each case; without that
    // the sums would add up.
    EXPECT_EQ(Player[TPlayerRecord::Credits], cash) << "level " << level;
  }
}

TEST_F(LevelUp, OneLevelPerCheckAndOnlyAtTheThreshold) {
  // One point short of the threshold. The check must then do nothing at all, not even refresh the
  // mission offers, so the record stays empty.
  Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(1) - 1;
  CheckLevelUp();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], 1);

  // Far above the threshold, yet it brings one level only. The points go to 0 and the surplus is
  // lost rather than carried over, so the second check finds nothing to do.
  Player[TPlayerRecord::ExperiencePoints] = 10'000'000;
  CheckLevelUp();
  EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], 2);
  EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], 0);
  CheckLevelUp();
  EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], 2);

  Shown().clear();
  // Used here for the level alone; the next line replaces the points it sets. Level 20 is the
  // last, so even two billion points, which still fit a signed 32-bit number, must change nothing.
  ReachNextLevel(20);
  Player[TPlayerRecord::ExperiencePoints] = 2'000'000'000;
  CheckLevelUp();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], 20);
}

TEST_F(LevelUp, RanksRibbonsAndAbilitiesComeAtTheirLevels) {
  // After reaching each level 2..20: the rank, the ribbons worn, and whether a new ability was offered.
  struct Step {
    // Rank and ability hold for both factions of the loop below. The ribbon column is for the
    // member only and counts from the 3 of SetUp, so it is two above the number of the latest
    // ribbon: ribbon 12 at level 18 makes 14.
    int level, rank, ribbons;
    bool ability;
  } steps[] = {{2, 1, 4, false},   {3, 1, 5, false},   {4, 2, 5, true},    {5, 2, 6, false},  {6, 2, 7, false},
               {7, 3, 7, true},    {8, 3, 8, false},   {9, 3, 9, false},   {10, 4, 9, true},  {11, 4, 10, false},
               {12, 4, 11, false}, {13, 5, 11, true},  {14, 5, 12, false}, {15, 6, 12, true}, {16, 6, 13, false},
               {17, 7, 13, true},  {18, 7, 14, false}, {19, 8, 14, true},  {20, 8, 14, true}};
  for (const int faction : {1, 0}) {
    SCOPED_TRACE(faction);
    // Called once per faction and not per level, so rank and ribbons build up over one unbroken
    // career from level 1 to 20. A wrong step early on shows up in the later ones too.
    SetUp();
    Player[TPlayerRecord::Faction] = faction;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.level);
      // Only the record is cleared between levels, so that Saw answers for this level and not for
      // an earlier one.
      Shown().clear();
      ReachNextLevel(step.level - 1);
      CheckLevelUp();
      EXPECT_EQ(Player[TPlayerRecord::Rank], step.rank);
      EXPECT_EQ(Player[TPlayerRecord::CampaignRibbons], faction == 0 ? 3 : step.ribbons);
      EXPECT_EQ(Saw("17 choose"), step.ability);
      // A member's screen shows the level's ribbon, quoted, or the new rank.
      const CampaignRibbon ribbon = GetCampaignRibbon(1, step.level);
      // Level 20 is left out because it shows no promotion screen: the content would still be that
      // of level 19. The ribbon number decides what to expect, with 0 meaning that the level
      // brings a rank instead.
      if (faction == 1 && step.level < 20) {
        EXPECT_EQ(PromotionScreenContent.award, ribbon.number > 0 ? ribbon.name : GetRankTitle(1, step.rank));
        EXPECT_EQ(PromotionScreenContent.citation, ribbon.number > 0 ? ribbon.quotation : "Congratulations!");
        if (ribbon.number > 0) {
          EXPECT_EQ(PromotionScreenContent.picture, "Fed-Ribbon" + std::to_string(ribbon.number) + ".jpg");
        }
      }
    }
  }
}

TEST_F(LevelUp, EachPowerPromisesItsOwnPlanet) {
  struct Case {
    int faction, system, slot;
  } cases[] = {{1, 8, 4}, {2, 14, 5}, {3, 6, 3}, {4, 20, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faction);
    SetUp();
    FactionTexts[c.faction][2] = "Power";
    LocationTexts[c.system][c.slot][1] = "Prize";
    SystemTexts[c.system][1] = "Home";
    // The player's own faction holds the planet, which selects the "granted" wording over the
    // "promised" one. Each power has its own place: system 8, slot 4 for faction 1, for instance.
    Locations[c.system][c.slot][TLocationRecord::Owner] = c.faction;
    Player[TPlayerRecord::Faction] = c.faction;
    Player[TPlayerRecord::Rank] = 8;
    ReachNextLevel(19);
    CheckLevelUp();
    // Guards the access to the third entry. The planet message comes there, after the
    // congratulation and the jingle.
    ASSERT_GE(Shown().size(), 3u);
    EXPECT_NE(Shown()[2].find("granted the private ownership of the planet Prize in the Home system."),
              std::string::npos)
        << Shown()[2];
  }
}

TEST_F(LevelUp, TheMembersLastLevelsPromoteUpgradeAndPromiseAPlanet) {
  Player[TPlayerRecord::Faction] = 1;
  // Set by hand since the test starts near the end of a career: rank 8 comes with level 19, so the
  // player must hold 7 before it.
  Player[TPlayerRecord::Rank] = 7;
  ReachNextLevel(18);
  CheckLevelUp();
  EXPECT_EQ(Player[TPlayerRecord::Rank], 8);
  ASSERT_GE(Shown().size(), 2u);
  // The last entry is the refresh of the mission offers, so the upgrade message is the one before
  // it. The 17 characters are just the mark and topic with the space that follows, which leaves
  // the message's own text open.
  EXPECT_EQ(Shown()[Shown().size() - 2].substr(0, 17), "1 Skill upgrade! ");  // after the skill choice
  EXPECT_TRUE(Saw("17 choose"));

  Shown().clear();
  LocationTexts[8][4][1] = "Haven";
  SystemTexts[8][1] = "Orwin";
  // Another faction holds the planet, so the player is only promised it.
  Locations[8][4][TLocationRecord::Owner] = 2;
  ReachNextLevel(19);
  CheckLevelUp();
  EXPECT_EQ(Player[TPlayerRecord::PlanetPromised], 1);
  EXPECT_FALSE(Saw("42 "));  // no promotion screen at the top level
  EXPECT_FALSE(Saw("uniform"));
  ASSERT_GE(Shown().size(), 3u);
  EXPECT_EQ(Shown()[0], "3 Congratulations! | You have been promoted!");
  EXPECT_EQ(Shown()[1], "promotion jingle");
  EXPECT_EQ(Shown()[2].substr(0, 19), "1 Your own planet! ");
  EXPECT_NE(Shown()[2].find("You have been promised the private ownership of the planet Haven in the Orwin system."),
            std::string::npos);
  EXPECT_TRUE(Saw("17 choose"));

  // Held by the player's faction, the planet is granted.
  Shown().clear();
  Locations[8][4][TLocationRecord::Owner] = 1;
  // The player is put back to level 19 to take the last level a second time. Nothing in the test
  // resets PlanetPromised, and only the owner has been changed, so the new wording has to come
  // from the owner.
  ReachNextLevel(19);
  CheckLevelUp();
  EXPECT_NE(Shown()[2].find("you have been granted the private ownership of the planet Haven"), std::string::npos);
}

TEST_F(LevelUp, AChosenSyndicateSkillRevealsEveryHideoutBeforeTheLevelUpReturns) {
  // The hideouts, of kind -3, sit at both ends of the map as well as in the middle, so a search
  // that starts one too late or stops one too early is caught. The place next to one of them has
  // another kind and must stay hidden.
  Locations[1][1][TLocationRecord::Kind] = -3;  // the first place of the first system
  Locations[3][2][TLocationRecord::Kind] = -3;
  Locations[9][7][TLocationRecord::Kind] = -3;
  Locations[9][8][TLocationRecord::Kind] = 2;
  Locations[24][10][TLocationRecord::Kind] = -3;  // the last place of the last system
  // Without the skill a level-up leaves them hidden.
  ReachNextLevel(1);
  // Reaches level 2, which offers no skill, and shows that the level-up by itself reveals nothing.
  CheckLevelUp();
  EXPECT_EQ(Locations[3][2][TLocationRecord::Visible], 0);
  EXPECT_EQ(Locations[3][2][TLocationRecord::HideoutRevealed], 0);
  // The fake skill screen takes this during the next level-up. That one goes from 3 to 4 because
  // level 4 offers a choice; at a ribbon level the screen wouldn't open and the skill wouldn't be
  // learned.
  SkillToTake() = -pkSyndicate;
  ReachNextLevel(3);
  CheckLevelUp();
  EXPECT_EQ(Locations[1][1][TLocationRecord::HideoutRevealed], 1);
  EXPECT_EQ(Locations[3][2][TLocationRecord::Visible], 1);
  EXPECT_EQ(Locations[3][2][TLocationRecord::HideoutRevealed], 1);
  EXPECT_EQ(Locations[9][7][TLocationRecord::HideoutRevealed], 1);
  EXPECT_EQ(Locations[24][10][TLocationRecord::HideoutRevealed], 1);
  // The place of another kind is untouched, so the skill doesn't simply uncover the whole map.
  EXPECT_EQ(Locations[9][8][TLocationRecord::Visible], 0);
  EXPECT_EQ(Shown().back(), "mission offers");
}

// A chosen skill acts at once: the open trade window is drawn again.
TEST_F(LevelUp, ALevelUpRedrawsTheTradeWindowBeforeTheOffers) {
  // Recorded only in this test: in SetUp it would add an entry to the exact lists the other tests
  // compare. Level 2 offers no skill, so the redraw is seen to come without a choice having been
  // made.
  Screens().UpdateTradePanel = [] { Note("trade panel"); };
  ReachNextLevel(1);
  CheckLevelUp();
  ASSERT_GE(Shown().size(), 2u);
  EXPECT_EQ(Shown()[Shown().size() - 2], "trade panel");
  EXPECT_EQ(Shown().back(), "mission offers");
}

TEST_F(LevelUp, EveryExperienceAwardRunsTheCheck) {
  // Fills in the calls that SetUp left unset. From here on AddExperience can reach the check
  // through Rules().
  InstallCareerRuleCalls();
  // Starting from level 1 with no points, this adds exactly the threshold. The test doesn't call
  // CheckLevelUp itself, so reaching level 2 proves that the award ran it.
  AddExperience(GetExperienceForLevel(1));
  EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], 2);
  // Comparing with a function's address works because these members are plain function pointers; a
  // std::function can't be compared that way.
  EXPECT_EQ(Rules().CheckLevelUp, &CheckLevelUp);
  EXPECT_EQ(Rules().AwardSilverStar, &AwardSilverStar);
  EXPECT_EQ(Rules().AwardGoldStar, &AwardGoldStar);
  EXPECT_EQ(Rules().CountDestroyedShip, &CountDestroyedShip);
}

TEST_F(LevelUp, EachMedalOnceWithItsFactionsContent) {
  Player[TPlayerRecord::Faction] = 1;
  // The award marks the medal in the record, and that mark makes the second call below show
  // nothing. Unlike a level-up, a medal doesn't end with a refresh of the mission offers.
  AwardSilverStar();
  EXPECT_EQ(Player[TPlayerRecord::SilverStar], 1);
  const std::vector<std::string> first = {
      "award jingle", "uniform",
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text over several lines
      "42 For exceptional bravery the Federation high command awards you: | \"Silver Star\" | medal | "
      "FedAwardBackgr.jpg | Fed-Medal-SilverStar.jpg",
      "3 New ability | For every new rank or medal you receive you may choose one new ability.", "17 choose"};
  EXPECT_EQ(Shown(), first);
  EXPECT_EQ(PromotionScreenContent.citation, "\"For exceptional bravery in influencing our war efforts.\"");
  Shown().clear();
  AwardSilverStar();
  EXPECT_TRUE(Shown().empty());

  // The player's own empire gets a medal of its own, never the last screen's.
  Player[TPlayerRecord::Faction] = 5;
  // The silver medal already held doesn't stand in the way, as each medal has its own mark in the
  // record.
  AwardGoldStar();
  // The third entry, after the jingle and the uniform. With at(), a list that is too short throws
  // and fails the test instead of being read past its end.
  EXPECT_EQ(Shown().at(2),
            "42 For uncommon valor the Empire high command awards you: | \"Golden Sun\" | medal | anomaly1r.jpg "
            "stretched | Ind-Medal-GoldStar.jpg");
  EXPECT_EQ(PromotionScreenContent.citation, "\"For uncommon valor in conquering a whole sector.\"");
}

TEST_F(LevelUp, EachPowerNamesItsOwnMedals) {
  struct Case {
    int faction;
    const char* silver;
    const char* silverPicture;
    const char* gold;
    const char* goldPicture;
  } cases[] = {
      {1, "\"Silver Star\"", "Fed-Medal-SilverStar.jpg", "\"Gold Star\"", "Fed-Medal-GoldStar.jpg"},
      {2, "\"Silver Eagle\"", "Outerrim-Medal-SilverStar.jpg", "\"Gold Eagle\"", "Outerrim-Medal-GoldStar.jpg"},
      {3, "Red Cross", "Coal-Medal-SilverStar.jpg", "Gold Cross", "Coal-Medal-GoldStar.jpg"},
      {4, "\"Silver Ying-Yang", "Synd-Medal-SilverStar.jpg", "\"Gold Ying-Yang", "Synd-Medal-GoldStar.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faction);
    SetUp();
    Player[TPlayerRecord::Faction] = c.faction;
    AwardSilverStar();
    EXPECT_EQ(PromotionScreenContent.award, c.silver);
    EXPECT_EQ(PromotionScreenContent.picture, c.silverPicture);
    EXPECT_EQ(PromotionScreenContent.awardLine2, "medal");
    EXPECT_FALSE(PromotionScreenContent.backgroundStretched) << "a power's own background, shown as it is";
    // Given without a new SetUp, so the silver medal's content is still in place and the gold one
    // has to replace both name and picture.
    AwardGoldStar();
    EXPECT_EQ(PromotionScreenContent.award, c.gold);
    EXPECT_EQ(PromotionScreenContent.picture, c.goldPicture);
  }
  // Civilians and the player's own empire wear the independents' medals, and
  // so does a faction number that is none (a save edited by hand).
  for (const int faction : {0, 5, 6, -1}) {
    // The lookups are asked directly, with no award made and no record needed. The values 6 and -1
    // lie just beyond either end of the faction numbers 0 to 5.
    SCOPED_TRACE(faction);
    EXPECT_EQ(SilverStarFor(faction).name, "\"Silver Sun\"");
    EXPECT_EQ(SilverStarFor(faction).picture, "Ind-Medal-SilverStar.jpg");
    EXPECT_EQ(GoldStarFor(faction).name, "\"Golden Sun\"");
    EXPECT_EQ(GoldStarFor(faction).picture, "Ind-Medal-GoldStar.jpg");
    EXPECT_EQ(SilverStarFor(faction).background, "anomaly1r.jpg");
    EXPECT_TRUE(SilverStarFor(faction).backgroundStretched);
    EXPECT_TRUE(GoldStarFor(faction).backgroundStretched);
  }
}

// A faction number that is none (a save edited by hand) is headed as the
// civilians are.
TEST_F(LevelUp, AMedalOfAFactionThatIsNoneIsHeadedAsTheCivilians) {
  for (const int faction : {6, -1}) {
    SCOPED_TRACE(faction);
    SetUp();
    FactionTexts[0][2] = "Pirate";
    // A telltale name: if the heading were read from row 6 it would say "Nobody", so the expected
    // "Pirate" shows that row 0 was used.
    FactionTexts[6][2] = "Nobody";
    Player[TPlayerRecord::Faction] = faction;
    AwardGoldStar();
    EXPECT_EQ(PromotionScreenContent.heading, "For uncommon valor the Pirate high command awards you:");
  }
}

// A civilian's promotion hides the award picture and stretches the
// background; the next award, a medal or a member's ribbon, shows its own.
TEST_F(LevelUp, TheNextAwardAfterACiviliansPromotionShowsItsOwnPicture) {
  Player[TPlayerRecord::Faction] = 0;
  // There is no SetUp between the steps of this test on purpose, since it is about what one award
  // leaves in the shared screen content for the next. Level 4 brings a civilian standing, which
  // hides the picture.
  ReachNextLevel(3);
  CheckLevelUp();
  // These two assertions make sure the starting point is real: had the picture not been hidden,
  // the checks after the medal would pass without proving anything.
  ASSERT_FALSE(PromotionScreenContent.pictureShown);
  ASSERT_TRUE(PromotionScreenContent.backgroundStretched);
  AwardSilverStar();
  EXPECT_TRUE(PromotionScreenContent.pictureShown);
  EXPECT_EQ(PromotionScreenContent.picture, "Ind-Medal-SilverStar.jpg");

  // Level 7 is again a civilian standing, so the picture is hidden once more before the member's
  // ribbon. The step after it, to level 8, brings ribbon 6.
  ReachNextLevel(6);
  CheckLevelUp();
  ASSERT_FALSE(PromotionScreenContent.pictureShown);
  Player[TPlayerRecord::Faction] = 1;  // joins the Federation
  ReachNextLevel(7);
  CheckLevelUp();
  EXPECT_EQ(PromotionScreenContent.picture, "Fed-Ribbon6.jpg");
  EXPECT_TRUE(PromotionScreenContent.pictureShown);
  EXPECT_EQ(PromotionScreenContent.background, "FedAwardBackgr.jpg");
  EXPECT_FALSE(PromotionScreenContent.backgroundStretched);
}

TEST(CampaignRibbons, ByLevelAndFaction) {
  // A number of 0 means no ribbon. A name or second line given as nullptr is not compared, so such
  // a row checks only the other values.
  struct Case {
    int faction, level, number;
    const char* name;
    const char* line2;
  } cases[] = {
      {1, 2, 2, "\"Operation Spearhead\"", "campaign ribbon"},
      {1, 8, 6, "\"Battle Hymn of", "the Republic\""},
      {1, 9, 7, "\"Men of Normandy\"", "campaign ribbon\""},
      // The Federation's later ribbons close the quotation on their second line.
      {1, 11, 8, nullptr, "campaign ribbon\""},
      {1, 12, 9, nullptr, "campaign ribbon\""},
      {1, 14, 10, nullptr, "campaign ribbon\""},
      {1, 16, 11, nullptr, "campaign ribbon\""},
      {1, 18, 12, nullptr, "campaign ribbon\""},
      {2, 8, 6, "Wearing of the Green", "campaign ribbon"},
      {4, 16, 11, "\"Berlin will fall\"", "campaign ribbon"},
      {3, 18, 12, nullptr, "campaign ribbon"},
      {1, 4, 0, nullptr, nullptr},  // a rank level
      {0, 2, 0, nullptr, nullptr},  // no faction
      {5, 2, 0, nullptr, nullptr},  // the player's own empire
      {1, 20, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.faction) + " " + std::to_string(c.level));
    const CampaignRibbon ribbon = GetCampaignRibbon(c.faction, c.level);
    EXPECT_EQ(ribbon.number, c.number);
    if (c.name) {
      EXPECT_EQ(ribbon.name, c.name);
    }
    if (c.line2) {
      EXPECT_EQ(ribbon.line2, c.line2);
    }
    if (c.number > 0) {
      EXPECT_FALSE(ribbon.quotation.empty());
    }
  }
}

// Every level of a career for each power: a ribbon on the ribbon levels, in
// order, none on the rank levels; each ribbon quotes one of its own power's
// people, and only the Federation's later names close on their second line.
TEST(CampaignRibbons, EachPowersRibbonsComeInOrderAndQuoteItsOwnPeople) {
  // The ribbon's number at levels 1 to 20 (0 at a rank level).
  constexpr int kNumbers[21] = {0, 0, 2, 3, 0, 4, 5, 0, 6, 7, 0, 8, 9, 0, 10, 0, 11, 0, 12, 0, 0};
  // Indexed by faction number, so the first list is empty and stands for faction 0, which the loop
  // skips. Entries are compared whole, title included.
  const std::vector<std::vector<std::string>> speakers = {
      {},
      {"Admiral Hale", "Sergeant Miro", "President Calloway", "President Abernathy", "Colonel Ashby", "General Pryce",
       "General Whitcombe", "President Langford"},
      {"General Brann", "Brann", "Commander Vale", "President Dunmore", "General MacRory", "Captain Doyle",
       "General Fallon"},
      {"Director Osei", "Chairman Ruske", "Chancellor Vey", "Harlan the Economist", "Statesman Corvin",
       "Statesman Achterberg"},
      {"Lord Kazen", "Master Ishar", "Admiral Tokuro", "Regent Shiomi", "Emperor Ryoden", "Statesman Morikawa"},
  };
  for (int faction = 1; faction <= 4; ++faction) {
    std::vector<std::string> names;
    for (int level = 1; level <= 20; ++level) {
      SCOPED_TRACE(std::to_string(faction) + " " + std::to_string(level));
      const CampaignRibbon ribbon = GetCampaignRibbon(faction, level);
      EXPECT_EQ(ribbon.number, kNumbers[level]);
      // At a rank level all the texts must be empty too, and the loop moves on, as there is no
      // speaker to split off.
      if (kNumbers[level] == 0) {
        EXPECT_TRUE(ribbon.name.empty() && ribbon.line2.empty() && ribbon.quotation.empty());
        continue;
      }
      // A quotation ends with a closing quote, " - " and the speaker. Searching from the back
      // finds the last such mark, so a similar one inside the quotation does no harm.
      const std::size_t by = ribbon.quotation.rfind("\" - ");
      // Without this stop a missing mark would give npos, and npos + 4 wraps round to 3, so the
      // speaker would be cut from the middle of the text.
      ASSERT_NE(by, std::string::npos) << ribbon.quotation;
      // The mark is four characters long: quote, space, dash, space.
      const std::string speaker = ribbon.quotation.substr(by + 4);
      const std::vector<std::string>& own = speakers[static_cast<std::size_t>(faction)];
      EXPECT_NE(std::find(own.begin(), own.end(), speaker), own.end()) << speaker;
      // Only faction 1 departs from the plain wording, and only from level 8 on: level 8 carries
      // the second half of the ribbon's name, and from level 9 the line ends in a quote.
      const char* line2 = faction != 1 || level < 8 ? "campaign ribbon"
                          : level == 8              ? "the Republic\""
                                                    : "campaign ribbon\"";
      EXPECT_EQ(ribbon.line2, line2);
      EXPECT_FALSE(ribbon.name.empty());
      // Looked up before the name is added, or each ribbon would find itself.
      EXPECT_EQ(std::find(names.begin(), names.end(), ribbon.name), names.end()) << "one name once";
      names.push_back(ribbon.name);
    }
    // The numbers run from 2 to 12, which makes eleven ribbons per power.
    EXPECT_EQ(names.size(), 11u);
  }
}

TEST(DestroyedShips, CountByClassWithFreightersApart) {
  struct Case {
    // The tally that must go up, or -1 if none may. The type number alone doesn't show its class:
    // 5 is a freighter but counts with the fighters because of its size, while 22 counts as a
    // freighter.
    int type, field;
  } cases[] = {{1, TPlayerRecord::KillsFighter},
               {6, TPlayerRecord::KillsCorvette},
               {5, TPlayerRecord::KillsFighter},  // a freighter of size class 1
               {11, TPlayerRecord::KillsFreighter},
               {22, TPlayerRecord::KillsFreighter},  // a freighter of size class 2
               {14, TPlayerRecord::KillsFreighter},
               {-1, TPlayerRecord::KillsBattleship},
               {0, -1},  // no type: nothing counted
               {9999, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Cleared for each case, so that a single 1 among zeros is the whole expected record.
    ClearGameState();
    CountDestroyedShip(c.type);
    // One tally goes up by one, and nothing else in the record moves.
    for (std::size_t field = 0; field < Player.size(); ++field)
      EXPECT_EQ(Player[field], static_cast<int>(field) == c.field ? 1 : 0) << field;
  }
}

}  // namespace
