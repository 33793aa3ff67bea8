// The governor talk with its draws scripted: the seven bands one point either
// side of each bound, the conditions that turn an outcome into small talk,
// the two marriages, the player's own empire, a system changing sides and the
// invasion that a change of owner calls off.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "tests/trade/trade_fixture.h"
#include "trade/governor_talk.h"
#include "trade/governor_talk_texts.h"

namespace {

using namespace trade_test;

// Runs the governor talk against scripted random numbers and canned dialog answers, then checks
// the outcome, the texts and pictures shown, the draws asked for and the changes to the game
// tables. The fixture replaces the screen calls with fakes that log what they are given in the
// lists below and take their answers from queues a test fills beforehand. ScriptedDraws hands out
// the numbers in order, and its Ranges() tells how large a pool each draw came from. Popularity
// decides which draws come before the one that picks the outcome, so a test sets popularity first
// and builds its script afterwards. Game state and lists are global, so a test with several cases
// calls SetUp again before reusing them.
struct Picture {
  std::string picture, heading, text, choice1, choice2;
};
// Holds the picture dialogs alone. Plain messages and two-answer questions land in Dialogs(), so a
// count of one list says nothing about the other: a wedding leaves the proposal here and the
// wedding message there.
std::vector<Picture> pictures;
std::vector<int> storyAnswers;  // the answers of the picture dialogs, in order (then 2)
std::vector<int> answers2;      // the answers of the two-answer dialog, in order (then 2)
std::vector<std::string> captions2;
// A single value rather than a queue: each proposal dialog of a test gets the same answer until
// the test changes it. With daNone the fake leaves the earlier result standing, as a dialog closed
// without an answer does.
int answer10 = 2;
std::vector<std::string> proposals;  // pictures of the proposal dialog

// Takes the answer off the front of the queue, so the list given by the test is used up as the
// dialogs appear. An empty queue answers 2, the second choice, which is the refusing one for
// offers such as "Yes/No"; a test that queues nothing thus declines everything.
int Next(std::vector<int>& list) {
  if (list.empty()) return 2;
  const int answer = list.front();
  list.erase(list.begin());
  return answer;
}

// Places a player of good standing in a governor's office of the home system, with the conditions
// of the treasure fleet, marriage, droid and plot outcomes all met. A test then breaks or shifts
// one condition and sees what changes.
class GovernorTalk : public TradeTest {
 protected:
  // Besides running before each test, this is called by hand between the cases of a table. State
  // that a case changes must therefore be restored here or in TradeTest::SetUp, or it leaks into
  // the next case. Fakes that a test installed for itself in the slots below are replaced too.
  void SetUp() override {
    TradeTest::SetUp();
    pictures.clear();
    storyAnswers.clear();
    answers2.clear();
    captions2.clear();
    proposals.clear();
    answer10 = 2;
    auto& s = Screens();
    s.ShowPictureDialog = [](const std::string& picture, const std::string& heading, const std::string& text,
                             const std::string& c1, const std::string& c2) {
      pictures.push_back({picture, heading, text, c1, c2});
      StoryChoice = Next(storyAnswers);
    };
    // Logs the question in the same list as the plain messages, under the form "PictureQuestion",
    // so that their order stays visible and a test can tell a question from a closing message. The
    // button captions go to captions2, because the dialog record has no place for them here.
    s.ShowMessage2 = [](const std::string& topic, const std::string& text, const std::string& picture,
                        const std::string& a1, const std::string& a2) {
      Screen().dialogs.push_back({"PictureQuestion", topic, text, picture});
      captions2.push_back(a1 + "/" + a2);
      PictureQuestionResult = Next(answers2);
    };
    s.ShowMessage10 = [](const std::string& picture, const std::string&, const std::string&, const std::string&,
                         const std::string&) {
      proposals.push_back(picture);
      // Leaving the result alone for daNone lets a test plant an old answer in
      // MarriageProposalResult and prove that the talk does not mistake it for a new one.
      if (answer10 != daNone) MarriageProposalResult = answer10;
    };
    const char* names[] = {"Pirates", "Federation", "Outer Rim", "Coalition", "Syndicate", ""};
    for (int f = 0; f <= 4; ++f) FactionTexts[f][1] = FactionTexts[f][2] = names[f];
    SystemTexts[kHome][1] = "Sol";
    SystemTexts[7][1] = "Carse";
    // Level 4 lies below the capital's level 6, at which a plot turns into small talk. It is also
    // the level from which the founding test expects a fleet of size 2.
    StarSystems[kHome][TStarSystemRecord::SecurityLevel] = 4;
    PlayerName = "Mara";
    Player[TPlayerRecord::Gender] = 1;
    Player[TPlayerRecord::Rank] = 3;
    Player[TPlayerRecord::TreasureFleetSystem] = 7;
    // High enough for the popularity bounds tested below: 60 for the treasure fleet and the
    // droids, 71 for marriage and 90 for the plot. Being above 70 it also adds the draw of the
    // staff's opening, which is why the expected ranges so often begin with 20, 10, 4.
    Popularity() = 95;
    // A round starting day, so that the days an outcome costs can be read straight off: 1021 after
    // a wedding means that 21 days passed.
    GameDay = 1000;
  }
  // Returns a reference into the table, so tests use the same call to set the value and to check
  // it. It is tied to the farm's slot at home and does not follow the ship when a test moves it
  // with At().
  static std::int32_t& Popularity() { return Locations[kHome][kFarm][TLocationRecord::GovernorPopularity]; }
  static std::int32_t& Cooldown() { return Locations[kHome][kFarm][TLocationRecord::GovernorTalkCooldown]; }
  // The draws up to the band for the popularity now: the opening, the staff's
  // opening above 70, the cool-down, the popularity's chance below 60, the band.
  static std::vector<std::int32_t> Draws(std::int32_t w, std::vector<std::int32_t> then = {0, 0, 0, 0}) {
    // Must be built after popularity has its final value. At 95 a band draw of 50 gives 0, 0, 0,
    // 50 and then the rest; from 60 to 70 it gives 0, 0, 50; at 59 it gives 0, 0, 0, 50 again, but
    // there the third number is the popularity's chance and not the cool-down. The zeros pick the
    // first text, the shortest cool-down of 3 days and no gain in popularity.
    std::vector<std::int32_t> draws{0};
    if (Popularity() > 70) draws.push_back(0);
    draws.push_back(0);
    if (Popularity() < 60) draws.push_back(0);
    draws.push_back(w);
    draws.insert(draws.end(), then.begin(), then.end());
    return draws;
  }
  // Gives an empty text when no picture dialog was shown, which lets the table of bands expect ""
  // for the outcome that shows nothing, without a special case or a read of an empty list.
  static std::string FirstHeading() { return pictures.empty() ? "" : pictures.front().heading; }
  // Looks for the first active row of the type and returns a pointer into the news table itself,
  // or null when there is none, so a caller asserts on null before reading. The fields seen are
  // those of the moment of reading, after any days that have passed.
  static const TDataRow* NewsOfType(std::int32_t type) {
    for (int n = 1; n <= kNewsCount; ++n)
      if (NewsItems[n][TNewsRecord::Active] > 0 && NewsItems[n][TNewsRecord::NewsType] == type) return &NewsItems[n];
    return nullptr;
  }
  // Searches the active rows only, so the headline of an expired item does not count. The text has
  // to match in full.
  static bool AnyHeadline(const std::string& headline) {
    for (int n = 1; n <= kNewsCount; ++n)
      if (NewsItems[n][TNewsRecord::Active] > 0 && NewsHeadlines[n] == headline) return true;
    return false;
  }
};

// Each pair of rows sits on the two sides of a bound: 30 still gives the treasure fleet and 31
// gives nothing, 120 is still a plot and 121 is small talk. Moving a bound by one point therefore
// fails exactly the row beside it.
TEST_F(GovernorTalk, EachBandOnePointEitherSideOfItsBounds) {
  struct Case {
    std::int32_t w;
    std::int32_t faction;
    TalkBand outcome;
    const char* heading;
  };
  // The rows for joining use a player of the Outer Rim because an offer to join the player's own
  // faction becomes small talk. The other rows keep the Federation, whose member can be offered a
  // marriage in this system.
  const Case cases[] = {
      {0, faFederation, TalkBand::TreasureFleet, "Treasure fleet"},
      {30, faFederation, TalkBand::TreasureFleet, "Treasure fleet"},
      {31, faFederation, TalkBand::Nothing, ""},
      {40, faFederation, TalkBand::Nothing, ""},
      {41, faFederation, TalkBand::Marriage, "Introducing..."},
      {60, faFederation, TalkBand::Marriage, "Introducing..."},
      {61, faFederation, TalkBand::BattleDroids, "Battle droids"},
      {80, faFederation, TalkBand::BattleDroids, "Battle droids"},
      {81, faOuterRim, TalkBand::JoinFaction, "Join faction?"},
      {100, faOuterRim, TalkBand::JoinFaction, "Join faction?"},
      {101, faFederation, TalkBand::Plot, "Treason"},
      {120, faFederation, TalkBand::Plot, "Treason"},
      {121, faFederation, TalkBand::SmallTalk, "Conversations..."},
      {139, faFederation, TalkBand::SmallTalk, "Conversations..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("w " + std::to_string(c.w));
    SetUp();
    Player[TPlayerRecord::Faction] = c.faction;
    // A copy of the whole row, so a change to credits, rank, spouse or faction made by a declined
    // offer would show up, not just the field that the offer is about.
    const TDataRow before = Player;
    ScriptedDraws draws(Draws(c.w));
    const TalkResult result = TalkToGovernor();
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(FirstHeading(), c.heading);
    EXPECT_FALSE(result.closeOffice);
    EXPECT_EQ(Cooldown(), 3) << "set to 3..6 whatever the outcome";
    EXPECT_EQ(Player, before) << "every offer was declined";
    if (c.outcome == TalkBand::Nothing) {
      EXPECT_TRUE(Dialogs().empty());
    }
  }
}

// Each row scripts a draw well inside its band, so only the condition can change the outcome. The
// bounds come in pairs again: popularity 60 still names the treasure fleet and 59 does not, 71
// allows a marriage and 70 does not, 90 allows a plot and 89 does not.
TEST_F(GovernorTalk, AnOutcomeWhoseConditionFailsIsSmallTalk) {
  struct Case {
    const char* name;
    std::int32_t w;
    void (*setup)();
    TalkBand outcome;
  };
  const Case cases[] = {
      {"treasure fleet at 60", 10, [] { Popularity() = 60; }, TalkBand::TreasureFleet},
      {"treasure fleet at 59", 10, [] { Popularity() = 59; }, TalkBand::SmallTalk},
      {"no treasure fleet", 10, [] { Player[TPlayerRecord::TreasureFleetSystem] = 0; }, TalkBand::SmallTalk},
      {"treasure fleet in the first system", 10, [] { Player[TPlayerRecord::TreasureFleetSystem] = 1; },
       TalkBand::TreasureFleet},
      {"marriage at 71", 50, [] { Popularity() = 71; }, TalkBand::Marriage},
      {"marriage at 70", 50, [] { Popularity() = 70; }, TalkBand::SmallTalk},
      {"married already", 50, [] { Player[TPlayerRecord::SpouseSystem] = 9; }, TalkBand::SmallTalk},
      {"marriage abroad", 50, [] { Player[TPlayerRecord::Faction] = faCoalition; }, TalkBand::SmallTalk},
      {"droids at 60", 70, [] { Popularity() = 60; }, TalkBand::BattleDroids},
      {"droids at 59", 70, [] { Popularity() = 59; }, TalkBand::SmallTalk},
      {"join the own faction", 90, [] {}, TalkBand::SmallTalk},
      {"civilian joins", 90, [] { Player[TPlayerRecord::Faction] = 0; }, TalkBand::JoinFaction},
      // The leader of the player's empire is not asked to serve another faction.
      {"empire leader", 90, [] { Player[TPlayerRecord::Faction] = faOwnEmpire; }, TalkBand::SmallTalk},
      {"plot at 90", 110, [] { Popularity() = 90; }, TalkBand::Plot},
      {"plot at 89", 110, [] { Popularity() = 89; }, TalkBand::SmallTalk},
      {"plot in the empire", 110, [] { Locations[kHome][kFarm][TLocationRecord::Owner] = faOwnEmpire; },
       TalkBand::SmallTalk},
      {"plot at a capital", 110, [] { StarSystems[kHome][TStarSystemRecord::SecurityLevel] = 6; }, TalkBand::SmallTalk},
      {"plot at a local capital", 110, [] { StarSystems[kHome][TStarSystemRecord::SecurityLevel] = 5; },
       TalkBand::Plot},
      {"plot after the civil war", 110, [] { Player[TPlayerRecord::CivilWarWon] = 1; }, TalkBand::SmallTalk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Has to run before the script is built on the next line, because several rows change
    // popularity and with it the number of draws ahead of the band. At 59 the script needs one
    // number more than at 60; built too early, the band would be read from the wrong place.
    c.setup();
    ScriptedDraws draws(Draws(c.w));
    EXPECT_EQ(TalkToGovernor().outcome, c.outcome);
    if (c.outcome == TalkBand::SmallTalk) {
      ASSERT_EQ(pictures.size(), 1U);
      EXPECT_EQ(pictures[0].heading, "Conversations...");
    }
  }
}

// A refusal is reported in the same way for a running cool-down and for the lack of an office,
// through the flag refused. What tells them apart is the dialog: the cool-down shows "Again?",
// while a missing or damaged office shows nothing.
TEST_F(GovernorTalk, TheCoolDownRefusesFromOneDayAndChangesNothing) {
  Cooldown() = 1;
  {
    // The opening and the staff's opening are drawn before the refusal, and the third number picks
    // text 4 of the ten refusals. No range of 4 follows, so a refused visit does not draw a new
    // cool-down and cannot lengthen the wait.
    ScriptedDraws draws{0, 0, 4};
    const TalkResult result = TalkToGovernor();
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{20, 10, 10}));
  }
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].topic, "Again?");
  EXPECT_EQ(Dialogs()[0].text, AgainText(4));
  EXPECT_EQ(Dialogs()[0].picture, "fedgov.jpg");
  EXPECT_EQ(Cooldown(), 1);
  EXPECT_EQ(Popularity(), 95);

  Cooldown() = 0;
  Popularity() = 40;
  // At popularity 40 there is no staff draw, but there is a chance of a point. The draw 3 makes
  // the cool-down 3 + 3 = 6, the draw 1 lifts popularity from 40 to 41, and 35 falls between 31
  // and 40, where nothing happens.
  ScriptedDraws draws{0, 3, 1, 35};  // cool-down 6, popularity +1, nothing
  EXPECT_EQ(TalkToGovernor().outcome, TalkBand::Nothing);
  EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{20, 4, 2, kTalkDraw})) << "a point of popularity, or none";
  EXPECT_EQ(Cooldown(), 6);
  EXPECT_EQ(Popularity(), 41);

  // Away from a place there is no office to talk in.
  for (int slot : {-2, 0, kSlotCount + 1}) {
    // The slots tried are a space object (negative), no place at all (0) and one past the last
    // slot. The dialogs are cleared on each pass so that the check for silence is about this slot
    // alone.
    At(slot);
    Screen().dialogs.clear();
    EXPECT_TRUE(TalkToGovernor().refused) << slot;
    EXPECT_TRUE(Dialogs().empty()) << slot;
  }
  // The first and the last slot hold offices like any other.
  for (int slot : {1, kSlotCount}) {
    Locations[kHome][slot][TLocationRecord::Owner] = faFederation;
    Locations[kHome][slot][TLocationRecord::GovernorTalkCooldown] = 1;
    At(slot);
    Screen().dialogs.clear();
    ScriptedDraws again{0, 0, 0};
    EXPECT_TRUE(TalkToGovernor().refused) << slot;
    ASSERT_EQ(Dialogs().size(), 1U) << slot;
    EXPECT_EQ(Dialogs()[0].topic, "Again?") << slot;
  }
  // An office or a system of no faction (a damaged record) holds no talk.
  for (int record : {0, 1}) {
    SetUp();
    // With the cool-down at 1, an office that passed the faction check would answer with the
    // "Again?" dialog. The empty dialog list therefore shows that the damaged owner is noticed
    // before anything is said.
    Cooldown() = 1;
    (record == 0 ? Locations[kHome][kFarm][TLocationRecord::Owner] : StarSystems[kHome][TStarSystemRecord::Owner]) =
        kFactionCount;
    EXPECT_TRUE(TalkToGovernor().refused) << record;
    EXPECT_TRUE(Dialogs().empty()) << record;
  }
}

// The openings are drawn in layers, and the last one drawn is the one shown. A wanted player of
// popularity 95 draws from the ordinary pool, then from the staff's and then from the wanted
// texts, hence three numbers of which only the third picks the text.
TEST_F(GovernorTalk, TheOpeningsByStanding) {
  struct Case {
    const char* name;
    void (*setup)();
    std::vector<std::int32_t> openingDraws;
    std::string opening;
  };
  const Case cases[] = {
      {"ordinary",
       [] { Popularity() = 70; },
       {5},
       "Aware of the military situation faced by the Federation, you are surprised the governor has time to see you."},
      {"staff", [] {}, {0, 0}, StaffOpening(0)},
      {"wanted",
       [] { FactionRelations[faFederation][TFactionRecord::CriminalDays] = 30; },
       {0, 0, 2},
       WantedOpening(2)},
      {"wanted for a last day",
       [] { FactionRelations[faFederation][TFactionRecord::CriminalDays] = 1; },
       {0, 0, 4},
       WantedOpening(4)},
      {"in-law", [] { Player[TPlayerRecord::SpouseSystem] = kHome; }, {0, 0, 3}, InLawOpening(3)},
      {"husband",
       [] {
         Player[TPlayerRecord::SpouseSystem] = kHome;
         Player[TPlayerRecord::Gender] = 2;
         // The first letter of this name takes two bytes in UTF-8. The expected greeting holds
         // both, so cutting the name after its first byte would fail here.
         PlayerName = "\xC3\x84ngla";
       },
       {0, 0, 2},
       "\"Welcome back, my dear \xC3\x84.\", your husband says."},
      // An empty name has no first letter.
      {"husband of no name",
       [] {
         Player[TPlayerRecord::SpouseSystem] = kHome;
         Player[TPlayerRecord::Gender] = 2;
         PlayerName.clear();
       },
       {0, 0, 2},
       "\"Welcome back, my dear.\", your husband says."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.setup();
    std::vector<std::int32_t> draws = c.openingDraws;
    // The value 130 lies in the small talk band (121 and up), which needs no condition, so the
    // opening can be compared without an offer getting in the way. No popularity chance is
    // scripted because the rows have a popularity of 70 or 95.
    for (std::int32_t v : {0, 130, 0, 0}) draws.push_back(v);  // cool-down, small talk, subject, ending
    ScriptedDraws scripted(draws);
    EXPECT_EQ(TalkToGovernor().outcome, TalkBand::SmallTalk);
    // The openings' pools: 20 ordinary, 10 of the staff, then 5 wanted, in-law or husband.
    const std::vector<std::int32_t> pools{20, 10, 5};
    // As many pools are expected as the case has opening draws: one number means only the pool of
    // 20, two add the staff's 10 and three add the last pool of 5. The ranges of the cool-down,
    // the band, the subject and the ending follow in each case.
    std::vector<std::int32_t> ranges(pools.begin(), pools.begin() + static_cast<std::ptrdiff_t>(c.openingDraws.size()));
    ranges.insert(ranges.end(), {4, kTalkDraw, 10, 10});
    EXPECT_EQ(scripted.Ranges(), ranges);
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0].text, c.opening + " " + SmallTalkSubject(0) + " " + SmallTalkEnding(0));
  }
}

// Each pool of texts is read by its draw; a draw outside the pool reads its
// first text rather than past its end.
TEST_F(GovernorTalk, EachTextPoolHoldsItsDrawsAndFallsBackToItsFirst) {
  // The size is the range of the draw that reads the pool, so it has to change together with the
  // pool. The text function wraps the different signatures, some of which also take a name, in one
  // that needs only the number.
  struct Pool {
    const char* name;
    std::int32_t size;
    std::function<std::string(std::int32_t)> text;
  };
  const Pool pools[] = {
      {"ordinary", 20, [](std::int32_t n) { return OrdinaryOpening(n, "Federation", "Mara"); }},
      {"staff", 10, [](std::int32_t n) { return std::string(StaffOpening(n)); }},
      {"wanted", 5, [](std::int32_t n) { return std::string(WantedOpening(n)); }},
      {"in-law", 5, [](std::int32_t n) { return std::string(InLawOpening(n)); }},
      {"again", 10, [](std::int32_t n) { return std::string(AgainText(n)); }},
      {"treasure fleet", 7, [](std::int32_t n) { return TreasureFleetText(n, "Carse"); }},
      {"proposal", 5, [](std::int32_t n) { return std::string(ProposalText(n)); }},
      {"wedding", 5, [](std::int32_t n) { return std::string(WeddingText(n)); }},
      {"dinner", 5, [](std::int32_t n) { return std::string(DinnerText(n)); }},
      {"interrupted", 5, [](std::int32_t n) { return std::string(FlirtInterruptedText(n)); }},
      {"wish", 5, [](std::int32_t n) { return std::string(MarriageWishText(n)); }},
      {"droids", 5, [](std::int32_t n) { return std::string(DroidOfferText(n)); }},
      {"subject", 10, [](std::int32_t n) { return std::string(SmallTalkSubject(n)); }},
      {"ending", 10, [](std::int32_t n) { return std::string(SmallTalkEnding(n)); }},
  };
  for (const Pool& pool : pools) {
    SCOPED_TRACE(pool.name);
    std::set<std::string> texts;
    for (std::int32_t n = 0; n < pool.size; ++n) {
      const std::string text = pool.text(n);
      EXPECT_FALSE(text.empty()) << n;
      texts.insert(text);
    }
    // The set drops duplicates, so its size equals the pool's only if no two draws give the same
    // text.
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(pool.size)) << "each draw has a text of its own";
    // The size itself is the first number past the end, and -1 the last one before the start. Both
    // have to come back to text 0.
    EXPECT_EQ(pool.text(pool.size), pool.text(0));
    EXPECT_EQ(pool.text(-1), pool.text(0));
  }
  // The texts that name someone.
  EXPECT_EQ(OrdinaryOpening(7, "Federation", "Mara"), "\"I have little time today, Mara. Please be quick.\"");
  EXPECT_EQ(OrdinaryOpening(9, "Federation", "Mara"), "\"It is a pleasure to see you, Mara.\"");
  EXPECT_EQ(OrdinaryOpening(13, "Coalition", "Mara"),
            "After a short introduction the governor turns the discussion to the military situation currently faced "
            "by the Coalition.");
  EXPECT_EQ(HusbandOpening(1, "Mara"), "Your husband greets you with a kiss: \"Mara, my love!\"");
  EXPECT_EQ(HusbandOpening(2, "Mara"), "\"Welcome back, my dear M.\", your husband says.");
  // The last 13 characters are exactly the length of "Carse system.", so this checks that the text
  // ends with the system's name.
  EXPECT_EQ(TreasureFleetText(6, "Carse").substr(TreasureFleetText(6, "Carse").size() - 13), "Carse system.");
  std::set<std::string> husband;
  // Six draws give five texts, because 0 and 5 share the one for any other number. This pool is
  // counted separately, since its own texts begin at draw 1 and not at 0.
  for (std::int32_t n = 0; n <= 5; ++n) husband.insert(HusbandOpening(n, "Mara"));
  EXPECT_EQ(husband.size(), 5U) << "draws 1 to 4 and the rest";
  EXPECT_EQ(HusbandOpening(0, "Mara"), HusbandOpening(5, "Mara"));
  std::set<std::string> plots;
  for (std::int32_t n = 0; n <= 4; ++n) {
    plots.insert(PlotText(n, "Coalition"));
    // The first four plot texts name the faction and the fifth does not; the comparison with n < 4
    // checks both halves in one line.
    EXPECT_EQ(PlotText(n, "Coalition").find("Coalition") != std::string::npos, n < 4) << n;
  }
  EXPECT_EQ(plots.size(), 5U);
}

TEST_F(GovernorTalk, TheTreasureFleetIsNamedOnlyInAFederationOffice) {
  {
    ScriptedDraws draws(Draws(5, {6}));  // the last of the seven texts
    TalkToGovernor();
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{20, 10, 4, kTalkDraw, 7}));
  }
  ASSERT_EQ(pictures.size(), 1U);
  EXPECT_EQ(pictures[0].text, StaffOpening(0) + std::string(" ") + TreasureFleetText(6, "Carse"));
  EXPECT_NE(pictures[0].text.find("Carse system."), std::string::npos);

  SetUp();
  // Only the owner of the office changes here, while the system stays as it was. The rumour in
  // place of the named system therefore depends on whose office it is and not on whose system it
  // stands in.
  Locations[kHome][kFarm][TLocationRecord::Owner] = faOuterRim;
  Player[TPlayerRecord::Faction] = 0;
  ScriptedDraws draws(Draws(5));
  TalkToGovernor();
  ASSERT_EQ(pictures.size(), 1U);
  EXPECT_EQ(pictures[0].text, StaffOpening(0) + std::string(" ") + kTreasureFleetRumour);
}

// Here the governor is the one who proposes, through an ordinary picture dialog answered from
// storyAnswers. The path through dinner and the proposal dialog belongs to the male player's test.
TEST_F(GovernorTalk, AFemalePlayerMarriesTheGovernor) {
  Player[TPlayerRecord::Gender] = 2;
  storyAnswers = {1};
  // Static because the lambda below has no capture and can only reach variables that are not local
  // to the call. A static keeps its contents between runs, so it is cleared right after.
  static std::vector<std::int32_t> shownPopularity;
  shownPopularity.clear();
  Screens().UpdateGovernorScreen = [] { shownPopularity.push_back(Popularity()); };
  TalkResult result;
  {
    // The draw 49 is the highest of 100 that still brings the proposal; the loop further down
    // shows that 50 leads to small talk. The last two numbers pick the proposal and the wedding
    // text.
    ScriptedDraws draws(Draws(50, {49, 2, 3}));  // proposes, proposal 2, wedding text 3
    result = TalkToGovernor();
    // Each draw over its whole pool: the proposal's chance, then the five
    // proposals and the five wedding texts.
    ASSERT_GE(draws.Ranges().size(), 7U);
    // Only the first seven ranges are compared, since the 21 days that pass with the wedding may
    // ask for further draws. The size check before it keeps the iterators inside the list.
    EXPECT_EQ(std::vector<std::int32_t>(draws.Ranges().begin(), draws.Ranges().begin() + 7),
              (std::vector<std::int32_t>{20, 10, 4, kTalkDraw, 100, 5, 5}));
  }
  EXPECT_EQ(result.outcome, TalkBand::Marriage);
  EXPECT_TRUE(result.closeOffice);
  ASSERT_EQ(pictures.size(), 1U);
  EXPECT_EQ(pictures[0].heading, "A proposal...");
  EXPECT_EQ(pictures[0].picture, "fedgov.jpg");
  EXPECT_EQ(pictures[0].choice1 + "/" + pictures[0].choice2, "Yes/No");
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].topic, "Wedding");
  EXPECT_EQ(Dialogs()[0].picture, "Federation_Wedding.jpg");
  EXPECT_EQ(Dialogs()[0].text, WeddingText(3));
  EXPECT_EQ(Player[TPlayerRecord::SpouseSystem], kHome);
  EXPECT_EQ(Player[TPlayerRecord::SpouseFaction], faFederation);
  // A married governor is recorded with the office. The marriage to the daughter leaves this field
  // at 0, as the male player's test checks.
  EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::GovernorFaction], faFederation);
  EXPECT_EQ(Popularity(), 100);
  EXPECT_EQ(GameDay, 1021);
  // The office is shown after the cool-down's draw and again after the wedding.
  EXPECT_EQ(shownPopularity, (std::vector<std::int32_t>{95, 100}));

  // The other half of the draw is small talk; a refusal costs a day.
  for (auto [draw, answer, outcome, days] :
       {std::tuple{50, 1, TalkBand::SmallTalk, 0}, std::tuple{49, 2, TalkBand::Marriage, 1}}) {
    SetUp();
    Player[TPlayerRecord::Gender] = 2;
    storyAnswers = {answer};
    // When the draw is 50, two of the zeros pick the subject and the ending of the small talk, and
    // the queued answer 1 only closes that dialog. When it is 49, the answer 2 turns the proposal
    // down, which still costs one day.
    ScriptedDraws draws(Draws(50, {draw, 0, 0, 0}));
    EXPECT_EQ(TalkToGovernor().outcome, outcome);
    EXPECT_EQ(Player[TPlayerRecord::SpouseSystem], 0);
    EXPECT_EQ(GameDay, 1000 + days);
  }
}

// The governor's wedding shows the owner's picture; a civilian marrying in a
// pirate system and the empire's leader marrying their own governor see none.
TEST_F(GovernorTalk, TheGovernorsWeddingPictureByTheSystemsOwner) {
  struct Case {
    std::int32_t faction;
    const char* wedding;
  };
  for (const Case& c : {Case{faPirates, ""}, Case{faSyndicate, "Syndicate_Wedding.jpg"}, Case{faOwnEmpire, ""}}) {
    SCOPED_TRACE(c.faction);
    SetUp();
    // The system's owner and the player's faction are set together, because a marriage where they
    // differ turns into small talk. The owner of the office is left alone, so the picture is shown
    // to follow the system.
    StarSystems[kHome][TStarSystemRecord::Owner] = c.faction;
    Player[TPlayerRecord::Faction] = c.faction;
    Player[TPlayerRecord::Gender] = 2;
    storyAnswers = {1};
    ScriptedDraws draws(Draws(50, {0, 0, 0}));
    EXPECT_TRUE(TalkToGovernor().closeOffice);
    ASSERT_EQ(Dialogs().size(), 1U);
    EXPECT_EQ(Dialogs()[0].topic, "Wedding");
    EXPECT_EQ(Dialogs()[0].picture, c.wedding);
    EXPECT_EQ(Player[TPlayerRecord::SpouseFaction], c.faction);
  }
}

// Three dialogs have to go well in a row: "Continue" at the introduction, "Flirt" at dinner and
// yes to the proposal. The first two come from storyAnswers and the last from answer10, because
// the proposal has a dialog of its own and does not appear in pictures.
TEST_F(GovernorTalk, AMalePlayerMarriesTheDaughterAfterDinner) {
  storyAnswers = {1, 1};  // "Continue", "Flirt"
  answer10 = 1;
  TalkResult result;
  {
    ScriptedDraws draws(Draws(45, {1, 49, 2, 4}));  // dinner 1, flirt succeeds, wish 2, wedding 4
    result = TalkToGovernor();
    ASSERT_GE(draws.Ranges().size(), 8U);
    EXPECT_EQ(std::vector<std::int32_t>(draws.Ranges().begin(), draws.Ranges().begin() + 8),
              (std::vector<std::int32_t>{20, 10, 4, kTalkDraw, 5, 100, 5, 5}));
  }
  EXPECT_TRUE(result.closeOffice);
  ASSERT_EQ(pictures.size(), 2U);
  EXPECT_EQ(pictures[0].heading, "Introducing...");
  EXPECT_EQ(pictures[1].heading, "At dinner");
  EXPECT_EQ(pictures[1].picture, "FedGirl.jpg");
  EXPECT_EQ(pictures[1].choice1 + "/" + pictures[1].choice2, "Flirt/Leave");
  EXPECT_EQ(proposals, std::vector<std::string>{"FedGirl_big.jpg"});
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].picture, "Federation_Wedding.jpg");
  EXPECT_EQ(Dialogs()[0].text, WeddingText(4));
  EXPECT_EQ(Player[TPlayerRecord::SpouseSystem], kHome);
  EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::GovernorFaction], 0);
  EXPECT_EQ(GameDay, 1021);

  // "Not yet" lets four days pass, and so does a proposal closed without an
  // answer (0), whatever was answered before; an interrupted flirt and leaving, none.
  struct Case {
    std::vector<int> answers;
    std::int32_t flirtDraw;
    int proposal;
    std::int32_t days;
    const char* lastHeading;
  };
  // The flirt succeeds at a draw of 49 and is interrupted at 50. The first two cases reach the
  // proposal and lose four days, whether it is refused (2) or closed (0). The last heading stays
  // "At dinner" for them because the proposal is logged in its own list.
  for (const Case& c : {Case{{1, 1}, 49, 2, 4, "At dinner"}, Case{{1, 1}, 49, 0, 4, "At dinner"},
                        Case{{1, 1}, 50, 2, 0, "Flirting"}, Case{{1, 2}, 0, 2, 0, "At dinner"}}) {
    SetUp();
    storyAnswers = c.answers;
    answer10 = c.proposal;
    // An old yes is planted before the talk. In the case that closes the proposal the fake writes
    // nothing, so a talk that did not reset the result would end in a wedding here.
    MarriageProposalResult = daYes;
    ScriptedDraws draws(Draws(45, {0, c.flirtDraw, 0, 0}));
    EXPECT_FALSE(TalkToGovernor().closeOffice);
    // A player who leaves does not flirt, so the ranges are checked only for the cases that do.
    // The seventh is 5 on both roads, since the interruptions and the wishes are pools of the same
    // size.
    if (c.answers[1] == 1) {
      // The flirt's chance, then one of the five interruptions or wishes.
      ASSERT_GE(draws.Ranges().size(), 7U);
      EXPECT_EQ(std::vector<std::int32_t>(draws.Ranges().begin(), draws.Ranges().begin() + 7),
                (std::vector<std::int32_t>{20, 10, 4, kTalkDraw, 5, 100, 5}));
    }
    EXPECT_EQ(pictures.back().heading, c.lastHeading);
    EXPECT_EQ(pictures.back().picture, "FedGirl.jpg");
    EXPECT_EQ(Player[TPlayerRecord::SpouseSystem], 0);
    EXPECT_EQ(GameDay, 1000 + c.days);
  }
}

// The big picture of the proposal is the dinner picture's name with "_big" before the extension,
// so one name per power serves for both checks.
TEST_F(GovernorTalk, EachPowersDaughterAndWeddingHaveTheirPictures) {
  struct Case {
    std::int32_t faction;
    const char* girl;
    const char* wedding;
  };
  for (const Case& c : {Case{faOuterRim, "OuterrimGirl", "Outerrim_Wedding.jpg"},
                        Case{faCoalition, "Coalgirl", "Coalition_Wedding.jpg"},
                        Case{faSyndicate, "SyndGirl", "Syndicate_Wedding.jpg"}}) {
    SCOPED_TRACE(c.faction);
    SetUp();
    StarSystems[kHome][TStarSystemRecord::Owner] = c.faction;
    Player[TPlayerRecord::Faction] = c.faction;
    storyAnswers = {1, 1};
    answer10 = 1;
    ScriptedDraws draws(Draws(45, {0, 0, 0, 0}));
    TalkToGovernor();
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_EQ(pictures[1].picture, std::string(c.girl) + ".jpg");
    EXPECT_EQ(proposals, std::vector<std::string>{std::string(c.girl) + "_big.jpg"});
    ASSERT_EQ(Dialogs().size(), 1U);
    EXPECT_EQ(Dialogs()[0].picture, c.wedding);
    EXPECT_EQ(Player[TPlayerRecord::SpouseFaction], c.faction);
  }
}

// The daughter is introduced by the governor of the office's own faction
// where one was set, the Federation's too, else by the office's owner.
TEST_F(GovernorTalk, TheDaughterIsIntroducedByTheGovernorsOwnFaction) {
  struct Case {
    std::int32_t governorFaction;
    const char* portrait;
  };
  for (const Case& c : {Case{faFederation, "fedgov.jpg"}, Case{faSyndicate, "syndgov.jpg"}, Case{0, "coalgov.jpg"}}) {
    SCOPED_TRACE(c.governorFaction);
    SetUp();
    // The office is the Coalition's while the player and the system keep the fixture's faction.
    // The introduction still takes place, so marriage depends on the system's owner, while the
    // portrait comes from the office. With a governor's faction of 0 it falls back to the office's
    // owner, which gives coalgov.jpg.
    Locations[kHome][kFarm][TLocationRecord::Owner] = faCoalition;
    Locations[kHome][kFarm][TLocationRecord::GovernorFaction] = c.governorFaction;
    storyAnswers = {1, 2};  // "Continue", "Leave"
    ScriptedDraws draws(Draws(45, {0}));
    TalkToGovernor();
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(pictures[0].heading, "Introducing...");
    EXPECT_EQ(pictures[0].picture, c.portrait);
  }
}

// In the empire's own system this wedding does show a picture, the Syndicate's. It differs there
// from the wedding with the governor, which shows none for the same owner.
TEST_F(GovernorTalk, TheDaughterOfTheEmpiresGovernorWearsSyndicatePictures) {
  StarSystems[kHome][TStarSystemRecord::Owner] = faOwnEmpire;
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  storyAnswers = {1, 1};
  answer10 = 1;
  ScriptedDraws draws(Draws(45, {0, 0, 0, 0}));
  TalkToGovernor();
  ASSERT_EQ(pictures.size(), 2U);
  EXPECT_EQ(pictures[1].picture, "SyndGirl.jpg");
  EXPECT_EQ(proposals, std::vector<std::string>{"SyndGirl_big.jpg"});
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].picture, "Syndicate_Wedding.jpg");
}

TEST_F(GovernorTalk, BattleDroidsWithExactlyThePrice) {
  Player[TPlayerRecord::Credits] = 60'000;
  PlayerShip[TShipRecord::Droids] = 3;
  storyAnswers = {1};
  {
    // The draw 4 out of 5 is added to a least number of 2, giving 6 droids. At 10,000 credits each
    // they cost 60,000, exactly what the player holds, so the money ends at 0 and the 3 droids on
    // board become 9.
    ScriptedDraws draws(Draws(70, {4, 4}));  // six droids, the last of the offer's texts
    TalkToGovernor();
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{20, 10, 4, kTalkDraw, 5, 5})) << "two to six droids";
  }
  ASSERT_EQ(pictures.size(), 1U);
  EXPECT_EQ(pictures[0].text,
            StaffOpening(0) + std::string(" ") + DroidOfferText(4) + " (Buy 6 battle droids for 60,000 credits?).");
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 9);
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].text, "You add 6 battle droids to you crew.");

  SetUp();
  // One credit short of the same offer. The answer is still yes, so the refusal comes from the
  // price check and has to leave the money untouched.
  Player[TPlayerRecord::Credits] = 59'999;
  storyAnswers = {1};
  {
    ScriptedDraws draws(Draws(70, {4, 0}));
    TalkToGovernor();
  }
  EXPECT_EQ(Credits(), 59'999);
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].topic, "Not enough money!");

  // An offer closed without an answer buys nothing, whatever was answered before.
  SetUp();
  Player[TPlayerRecord::Credits] = 60'000;
  // Plants an old yes before the fake that answers nothing is installed. The money is enough for
  // the offer, so only a talk that clears the choice before asking will buy nothing.
  StoryChoice = 1;
  Screens().ShowPictureDialog = [](const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {};
  ScriptedDraws draws(Draws(70, {4, 0}));
  TalkToGovernor();
  EXPECT_EQ(Credits(), 60'000);
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 0);
}

// The player starts without a faction and accepts. The rank of 3 from the fixture is expected to
// stay, although the message speaks of a rank being granted.
TEST_F(GovernorTalk, JoiningTheGovernorsFaction) {
  Player[TPlayerRecord::Faction] = 0;
  storyAnswers = {1};
  ScriptedDraws draws(Draws(90));
  TalkToGovernor();
  EXPECT_EQ(Player[TPlayerRecord::Faction], faFederation);
  EXPECT_EQ(Player[TPlayerRecord::Rank], 3);
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].topic, "Joined faction!");
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // beginning of the message and leaves the name of the rank open.
  EXPECT_EQ(Dialogs()[0].text.rfind("You have joined the Federation. You are granted the rank of ", 0), 0U);
}

// Follows the longest road through the talk: agreeing to the plot, choosing a new faction over
// joining one, confirming, and then all that a founding sets up, from relations and owners to news
// and the day that passes.
TEST_F(GovernorTalk, ACivilianFoundsTheEmpireAndCallsOffTheInvasion) {
  Player[TPlayerRecord::Faction] = 0;
  StarSystems[kHome][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[kHome][TStarSystemRecord::InvasionAttacker] = faOuterRim;
  // What an empire of an earlier game left: the new one starts active, at open war.
  FactionRelations[faOwnEmpire][TFactionRecord::Active] = 0;
  FactionRelations[faOwnEmpire][TFactionRecord::CriminalDays] = 9;
  // Old counters of 5 are planted in both directions between the empire and each power. A founding
  // that only switched the war on would carry them further, and the checks for 0 and 1 below would
  // fail.
  for (int g = 1; g <= 4; ++g) {
    FactionRelations[faOwnEmpire][TFactionRecord::RelationDays(g)] = 5;
    FactionRelations[g][TFactionRecord::RelationDays(faOwnEmpire)] = 5;
  }
  storyAnswers = {1};  // "Agree"
  answers2 = {2, 1};   // "Start new faction", then "Yes"
  TalkResult result;
  {
    // Plot text 0; the candidate is drawn as the Federation, owner here, so drawn again.
    const std::vector<std::int32_t> scripted = Draws(110, {0, 0, 2});
    ScriptedDraws draws(scripted);
    result = TalkToGovernor();
    // Both candidates are drawn among the four powers.
    ASSERT_GE(draws.Ranges().size(), scripted.size());
    // The positions are counted from the length of the script and not from the end of the ranges,
    // because the days that pass after the talk add draws of their own. The script is 0, 0, 0,
    // 110, 0, 0, 2, so these are places 4, 5 and 6.
    EXPECT_EQ(draws.Ranges()[scripted.size() - 3], 5) << "one of the five plot texts";
    EXPECT_EQ(draws.Ranges()[scripted.size() - 2], 4);
    EXPECT_EQ(draws.Ranges()[scripted.size() - 1], 4);
  }
  EXPECT_EQ(result.outcome, TalkBand::Plot);
  EXPECT_TRUE(result.closeOffice);
  ASSERT_EQ(captions2.size(), 2U);
  EXPECT_EQ(captions2[0], "Join Coalition/Start new faction");
  EXPECT_EQ(Player[TPlayerRecord::Faction], faOwnEmpire);
  EXPECT_EQ(FactionTexts[faOwnEmpire][1], "Maras empire");
  EXPECT_EQ(FactionTexts[faOwnEmpire][2], "Maras empire");
  EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::Active], 1);
  EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::CapitalSystem], kHome);
  EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::CriminalDays], 0);
  for (const Shown& shown : Dialogs()) EXPECT_NE(shown.topic, "Escaped!") << "no flag of the empire wore off";
  EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::EmpireLivery], faOuterRim);
  // The founded system is run as the empire's: its fleet by its security
  // level, the normal levels, high taxes and a governor of the player's.
  const TDataRow& home = StarSystems[kHome];
  EXPECT_EQ(home[TStarSystemRecord::OwnFleetSize], 2);
  EXPECT_EQ(home[TStarSystemRecord::TaxRate], 3);
  EXPECT_EQ(home[TStarSystemRecord::InfrastructureLevel], 2);
  EXPECT_EQ(home[TStarSystemRecord::ProductionLevel], 2);
  EXPECT_EQ(home[TStarSystemRecord::DefenceLevel], 1);
  EXPECT_EQ(Popularity(), 100);
  EXPECT_EQ(FactionTexts[faOwnEmpire][5], "PirateEmpireLogo");
  for (int g = 1; g <= 4; ++g) {
    EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::AtWarWith(g)], 1) << g;
    EXPECT_EQ(FactionRelations[g][TFactionRecord::AtWarWith(faOwnEmpire)], 1) << g;
    // Counted afresh from the founding: the day that follows counts the
    // powers' war days, never the empire's own.
    EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::RelationDays(g)], 0) << g;
    EXPECT_EQ(FactionRelations[g][TFactionRecord::RelationDays(faOwnEmpire)], 1) << g;
  }
  const TDataRow* founded = NewsOfType(ntSystemJoinsEmpire);
  ASSERT_NE(founded, nullptr);
  EXPECT_EQ((*founded)[TNewsRecord::System], kHome);
  EXPECT_EQ((*founded)[TNewsRecord::JoinedFaction], faOwnEmpire);
  EXPECT_EQ((*founded)[TNewsRecord::FormerOwner], faFederation);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::Owner], faOwnEmpire);
  // The owner is kept per place as well as per system, so a change of sides has to write both;
  // otherwise a place would go on belonging to the former owner.
  for (int l = 1; l <= kSlotCount; ++l) EXPECT_EQ(Locations[kHome][l][TLocationRecord::Owner], faOwnEmpire) << l;
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::InvasionActive], 0);
  EXPECT_TRUE(AnyHeadline("Mara: Founding a new empire!"));
  EXPECT_TRUE(AnyHeadline("Sol - Invasion failed!"));
  EXPECT_GT(StarSystems[kHome][TStarSystemRecord::Population], 0);
  EXPECT_EQ(GameDay, 1001);
  // Ten of the empire's days ran at once: one week (its treasury moved), and
  // three days towards the next.
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::TreasuryDayCounter], 3);
  EXPECT_NE(StarSystems[kHome][TStarSystemRecord::Treasury],
            3 * GetTaxIncome(StarSystems[kHome][TStarSystemRecord::SecurityLevel], 3, 1'000'000));
}

// Calls CallOffInvasion directly, without a talk, so the news lands in the first row and the draw
// for its days is the first one made.
TEST_F(GovernorTalk, ACalledOffInvasionIsNewsAndAWarPopupOnlyWhereOneIsShown) {
  static std::vector<std::string> popups;
  popups.clear();
  Screens().ShowMessage8 = [](const std::string&, const std::string& topic, const std::string& headline,
                              const std::string&) { popups.push_back(topic + " " + headline); };
  // The loop below does not call SetUp again, so the table has to be emptied by hand. Without that
  // the item of the previous case would still fill row 1, where each case looks for its own.
  const auto clearNews = [] {
    for (int row = 1; row <= kNewsCount; ++row) {
      NewsItems[row].fill(0);
      NewsHeadlines[row].clear();
    }
  };
  struct Case {
    bool navigationShown;
    std::uint8_t popupsOff;
    std::int32_t draw;
    bool popup;
  };
  // The popup needs both the navigation screen and popups that are not switched off. The second
  // case fails the one condition and the third the other, while the news item itself is expected
  // in all three.
  for (const Case& c : {Case{true, 0, 29, true}, Case{true, 1, 0, false}, Case{false, 0, 5, false}}) {
    SCOPED_TRACE(c.draw);
    clearNews();
    popups.clear();
    static bool shown;
    // Assigned apart from the declaration, since a static is initialised only once and would keep
    // the first case's value on later passes.
    shown = c.navigationShown;
    Screens().IsNavigationScreenShown = [] { return shown; };
    WarPopupsOff = c.popupsOff;
    StarSystems[kHome][TStarSystemRecord::InvasionActive] = 1;
    StarSystems[kHome][TStarSystemRecord::InvasionAttacker] = faOuterRim;
    {
      ScriptedDraws draws{c.draw};
      CallOffInvasion(kHome);
      EXPECT_EQ(draws.Ranges().front(), 30);
    }
    EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::InvasionActive], 0);
    const TDataRow& item = NewsItems[1];
    EXPECT_EQ(item[TNewsRecord::NewsType], ntInvasionRepelled);
    // The draw of 30 is added to 20, so the item lasts 20 to 49 days. The cases cover both ends:
    // 29 gives 49 and 0 gives 20, with 5 giving 25 in between.
    EXPECT_EQ(item[TNewsRecord::DaysLeft], c.draw + 20);
    EXPECT_EQ(item[TNewsRecord::Subject], faOuterRim);
    EXPECT_EQ(item[TNewsRecord::Subject2], faFederation);
    EXPECT_EQ(item[TNewsRecord::System], kHome);
    EXPECT_EQ(NewsHeadlines[1], "Sol - Invasion failed!");
    EXPECT_EQ(popups,
              c.popup ? std::vector<std::string>{"War news! Sol - Invasion failed!"} : std::vector<std::string>{});
  }
  WarPopupsOff = 0;
  // No invasion: nothing to call off, and no news.
  clearNews();
  ScriptedDraws none{};
  CallOffInvasion(kHome);
  EXPECT_TRUE(none.Ranges().empty());
  EXPECT_EQ(NewsItems[1][TNewsRecord::Active], 0);
}

TEST_F(GovernorTalk, AMemberOfTheOwnersFactionHasTheSystemJoinAnother) {
  StarSystems[kHome][TStarSystemRecord::Owner] = faCoalition;
  Locations[kHome][kFarm][TLocationRecord::Owner] = faCoalition;
  Player[TPlayerRecord::Faction] = faCoalition;
  StarSystems[kHome][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[kHome][TStarSystemRecord::InvasionAttacker] = faSyndicate;
  // The invasion has plenty of its length left and its attacker is at war with the new owner as
  // well. It can therefore end here only because the change of owner calls it off.
  StarSystems[kHome][TStarSystemRecord::InvasionLength] = 100;
  SetWar(faSyndicate, faFederation);  // the invasion would go on against the new owner too
  storyAnswers = {1};
  answers2 = {1, 1};  // "Join ...", "Yes"
  // A space object of the system, ten days from leaving.
  SpaceObjects[kHome][3][TSpaceObjectRecord::Active] = 1;
  SpaceObjects[kHome][3][TSpaceObjectRecord::DaysLeft] = 10;
  // On the navigation screen the news is told at once.
  static std::vector<std::string> told;
  told.clear();
  Screens().IsNavigationScreenShown = [] { return true; };
  Screens().ShowMessage8 = [](const std::string&, const std::string&, const std::string& headline, const std::string&) {
    told.push_back(headline);
  };
  {
    // The candidate is the player's faction, the owner's: drawn again as the
    // Coalition, so it falls to the Federation.
    ScriptedDraws draws(Draws(110, {2, 2}));
    EXPECT_TRUE(TalkToGovernor().closeOffice);
  }
  EXPECT_EQ(told, (std::vector<std::string>{"Sol: Joins the Federation", "Sol - Invasion failed!"}));
  EXPECT_EQ(SpaceObjects[kHome][3][TSpaceObjectRecord::DaysLeft], 9) << "the space objects aged with the change";
  ASSERT_EQ(captions2.size(), 2U);
  EXPECT_EQ(captions2[0], "Join Federation/Start new faction");
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::Owner], faFederation);
  for (int l = 1; l <= kSlotCount; ++l) EXPECT_EQ(Locations[kHome][l][TLocationRecord::Owner], faFederation) << l;
  EXPECT_EQ(Player[TPlayerRecord::Faction], faCoalition);
  // A system that joins another power gets a governor of modest goodwill, 40 instead of the
  // earlier 95. A founding sets it to 100 instead. The player's own faction does not change here,
  // as the line before shows.
  EXPECT_EQ(Popularity(), 40);
  EXPECT_TRUE(AnyHeadline("Sol: Joins the Federation"));
  EXPECT_TRUE(AnyHeadline("Sol - Invasion failed!"));
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::InvasionActive], 0);
  const TDataRow* defected = NewsOfType(ntSystemDefects);
  ASSERT_NE(defected, nullptr);
  EXPECT_EQ((*defected)[TNewsRecord::System], kHome);
  EXPECT_EQ((*defected)[TNewsRecord::JoinedFaction], faFederation);
  EXPECT_EQ((*defected)[TNewsRecord::FormerOwner], faCoalition);
}

// The faction a plot offers to join: the player's own, else a power drawn;
// never the system's owner, drawn again and then the Federation, or the
// Outer Rim where the Federation owns the system.
TEST_F(GovernorTalk, ThePlotsCandidateIsNeverTheOwner) {
  // Each row gives the numbers after the band, so their count tells how often a candidate was
  // drawn: not at all for the player's own faction, once for a member of the owner's and up to
  // twice for a civilian.
  struct Case {
    const char* name;
    std::int32_t faction;
    std::vector<std::int32_t> draws;  // the plot text's, then the candidate's
    const char* join;
  };
  // The captions show how a draw maps to a power: 0 is the Federation, 2 the Coalition and 3 the
  // Syndicate. With the Federation as owner, a draw of 0 is unusable, and after the second try the
  // fixed choice is the Outer Rim.
  const Case cases[] = {
      {"the player's own", faCoalition, {0}, "Join Coalition"},
      {"owner's member, drawn again", faFederation, {0, 3}, "Join Syndicate"},
      {"owner's member, drawn the owner again", faFederation, {0, 0}, "Join Outer Rim"},
      {"civilian", 0, {0, 2}, "Join Coalition"},
      {"civilian, drawn the owner twice", 0, {0, 0, 0}, "Join Outer Rim"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Player[TPlayerRecord::Faction] = c.faction;
    // Only the first dialog gets an answer. The two-answer queue stays empty, so both later
    // questions are answered with 2 and the offer can be read from the caption without any change
    // of sides.
    storyAnswers = {1};  // "Agree", then neither joining nor leading
    {
      ScriptedDraws draws(Draws(110, c.draws));
      EXPECT_FALSE(TalkToGovernor().closeOffice);
      // Nothing may be left over, which proves that the second draw really was made; the fallback
      // does not step in after the first one already.
      EXPECT_EQ(draws.Remaining(), 0U);
    }
    ASSERT_FALSE(captions2.empty());
    EXPECT_EQ(captions2[0], std::string(c.join) + "/Start new faction");
    EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::Owner], faFederation);
  }
}

// A change of sides to no faction, or of no system, changes nothing and tells nothing.
TEST_F(GovernorTalk, NoSystemOrNoFactionChangesNoSides) {
  // A copy of the whole table, so a stray write to another system would be noticed as well as one
  // to the system named.
  const auto owners = StarSystems;
  for (const auto& [system, faction] : {std::pair{kHome, -1}, std::pair{kHome, kFactionCount},
                                        std::pair{0, faCoalition}, std::pair{kSystemCount + 1, faCoalition}}) {
    SCOPED_TRACE(std::to_string(system) + " to " + std::to_string(faction));
    ChangeSystemSides(system, faction);
    // In the first two rows it is the faction that is out of range, while the home system is a
    // valid one where an empire could be founded. Those rows pass 0 in its place, so this call too
    // gets a system that does not exist.
    FoundPlayerEmpire(system == kHome ? 0 : system);
    EXPECT_EQ(StarSystems, owners);
    EXPECT_EQ(NewsItems[1][TNewsRecord::Active], 0);
    EXPECT_EQ(Player[TPlayerRecord::Faction], faFederation);
    EXPECT_EQ(GameDay, 1000);
  }
}

// A player who already leads the empire gets a single question, to accept the system's allegiance,
// in place of the choice between joining and founding. No candidate is drawn, so the number after
// the plot text is already the one for the news item.
TEST_F(GovernorTalk, TheEmpiresLeaderIsOfferedTheSystemsAllegiance) {
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  FactionTexts[faOwnEmpire][2] = "Maras empire";
  storyAnswers = {1};
  answers2 = {1};
  {
    // The plot text, then the news item's days: 180 and a draw of 90.
    ScriptedDraws draws(Draws(110, {0, 89}));
    EXPECT_TRUE(TalkToGovernor().closeOffice);
    ASSERT_GE(draws.Ranges().size(), 6U);
    // Place 5 follows the opening, the staff's opening, the cool-down, the band and the plot text.
    EXPECT_EQ(draws.Ranges()[5], 90);
  }
  const TDataRow* joined = NewsOfType(ntSystemDefects);
  ASSERT_NE(joined, nullptr);
  // The item starts with 180 + 89 = 269 days, the longest it can get, and the day that passes
  // takes one off, which leaves 268.
  EXPECT_EQ((*joined)[TNewsRecord::DaysLeft], 269 - 1) << "a day passed with the change";
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_NE(Dialogs()[0].text.find("\"Well, would you be willing to accept our allegiance?\""), std::string::npos);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::Owner], faOwnEmpire);
  EXPECT_TRUE(AnyHeadline("Sol: Joins the Maras empire"));
  EXPECT_EQ(Popularity(), 40);
}

// A question closed without an answer is not the same as a refusal: a refusal brings the
// disappointed closing message, while here the talk simply ends, without costing a day.
TEST_F(GovernorTalk, APlotQuestionClosedUnansweredChangesNothing) {
  Player[TPlayerRecord::Faction] = faCoalition;
  storyAnswers = {1};  // "Agree"
  // This fake does not log the question either, unlike the fixture's. The check for an empty
  // dialog list at the end is thus about messages that would follow the question.
  Screens().ShowMessage2 = [](const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&) {};
  PictureQuestionResult = 1;  // what an earlier question answered
  ScriptedDraws draws(Draws(110, {0}));
  EXPECT_FALSE(TalkToGovernor().closeOffice);
  EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::Owner], faFederation);
  EXPECT_EQ(Player[TPlayerRecord::Faction], faCoalition);
  EXPECT_EQ(Popularity(), 95);
  EXPECT_EQ(GameDay, 1000);
  EXPECT_TRUE(Dialogs().empty()) << "nothing more is said";
}

// Covers the three ways to back out: refusing the plot at once, choosing to join and then saying
// no, and choosing a new faction and then saying no. In the first the two zeros are never used,
// since no further question comes.
TEST_F(GovernorTalk, DecliningThePlotChangesNothing) {
  for (auto [story, second, third, said] : {std::tuple{2, 0, 0, kPlotDeclined}, std::tuple{1, 1, 2, kPlotDisappointed},
                                            std::tuple{1, 2, 2, kPlotDisappointed}}) {
    SetUp();
    Player[TPlayerRecord::Faction] = faCoalition;
    storyAnswers = {story};
    answers2 = {second, third};
    ScriptedDraws draws(Draws(110, {0}));
    EXPECT_FALSE(TalkToGovernor().closeOffice);
    EXPECT_EQ(StarSystems[kHome][TStarSystemRecord::Owner], faFederation);
    EXPECT_EQ(Player[TPlayerRecord::Faction], faCoalition);
    EXPECT_EQ(Dialogs().back().topic, "Treason");
    // The questions are logged in the same list as "PictureQuestion". The form makes sure that the
    // last entry is the closing message and not the question before it.
    EXPECT_EQ(Dialogs().back().form, "PictureMessage");
    EXPECT_EQ(Dialogs().back().text, said);
    EXPECT_EQ(GameDay, 1000);
  }
}

// What the screens are told along each outcome that changes the office: the
// redraws of the office, the planet, the map and its icons, the war buttons,
// and the two marriage sounds, in order.
TEST_F(GovernorTalk, TheScreensHearOfEachChangeInOrder) {
  // Both are static so that the captureless fakes can reach them. They outlive a pass of the loop,
  // so the list is cleared and the flag set anew for each case.
  static std::vector<std::string> heard;
  static bool navigationShown;
  struct Case {
    const char* name;
    void (*setup)();
    std::vector<std::int32_t> draws;
    std::vector<std::string> heard;
    bool navigationShown = true;
  };
  // A member of the Coalition has the invaded system join it.
  static void (*const changeSides)() = [] {
    Player[TPlayerRecord::Faction] = faCoalition;
    StarSystems[kHome][TStarSystemRecord::InvasionActive] = 1;
    StarSystems[kHome][TStarSystemRecord::InvasionAttacker] = faSyndicate;
    storyAnswers = {1};
    answers2 = {1, 1};
  };
  // The scripts in this table are built before the loop runs, with the popularity of 95 from the
  // fixture. A case whose setup changed popularity could not take its script from Draws here,
  // because the number of draws would no longer fit.
  const Case cases[] = {
      {"the governor proposes",
       [] {
         Player[TPlayerRecord::Gender] = 2;
         storyAnswers = {1};
       },
       Draws(50, {49, 2, 3}),
       {"office", "proposal sound", "wedding sound", "office"}},
      {"the daughter's hand",
       [] {
         storyAnswers = {1, 1};
         answer10 = 1;
       },
       Draws(45, {1, 49, 2, 4}),
       {"office", "proposal sound", "wedding sound", "office"}},
      {"joining",
       [] {
         Player[TPlayerRecord::Faction] = 0;
         storyAnswers = {1};
       },
       Draws(90),
       {"office", "office"}},
      {"changing sides",
       changeSides,
       Draws(110, {0}),
       {"office", "map 0", "news", "war buttons", "war news", "planet", "icons"}},
      {"founding the empire",
       [] {
         Player[TPlayerRecord::Faction] = 0;
         StarSystems[kHome][TStarSystemRecord::InvasionActive] = 1;
         StarSystems[kHome][TStarSystemRecord::InvasionAttacker] = faOuterRim;
         storyAnswers = {1};
         answers2 = {2, 1};
       },
       Draws(110, {0, 0, 2}),
       {"office", "map 0", "news", "war buttons", "war news", "planet", "icons"}},
      // Away from the navigation screen the news waits in the list, unshown.
      {"changing sides elsewhere",
       changeSides,
       Draws(110, {0}),
       {"office", "map 0", "war buttons", "planet", "icons"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    heard.clear();
    // The fakes are installed on each pass and after SetUp, and before the case's own setup and
    // the talk, so that nothing done by the fixture appears in the list.
    auto& s = Screens();
    s.UpdateGovernorScreen = [] { heard.push_back("office"); };
    s.PlayMarriageAvailableSound = [] { heard.push_back("proposal sound"); };
    s.PlayMarriageSound = [] { heard.push_back("wedding sound"); };
    s.UpdatePlanetScreen = [] { heard.push_back("planet"); };
    s.UpdateSpaceObjectIcons = [] { heard.push_back("icons"); };
    s.UpdateOptionButtons = [] { heard.push_back("war buttons"); };
    s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t) { heard.push_back("map " + std::to_string(redraw)); };
    navigationShown = c.navigationShown;
    s.IsNavigationScreenShown = [] { return navigationShown; };
    s.ShowMessage8 = [](const std::string&, const std::string&, const std::string&, const std::string&) {
      // The same dialog brings the news of the change and the news of the failed invasion, so the
      // entry before it tells them apart: the second comes right after the war buttons. This
      // relies on the list not being empty, which the redraw of the office at the start of the
      // talk ensures.
      heard.push_back(heard.back() == "war buttons" ? "war news" : "news");
    };
    // Every object slot of the galaxy taken for long: no object comes or goes with the days.
    for (int system = 1; system <= kSystemCount; ++system)
      for (int slot = 1; slot <= kSpaceObjectCount; ++slot) {
        SpaceObjects[system][slot][TSpaceObjectRecord::Active] = 1;
        SpaceObjects[system][slot][TSpaceObjectRecord::DaysLeft] = 1000;
      }
    // Runs after the object slots are filled and the fakes are in place, so a case can still
    // override what the loop prepared, and the talk starts from exactly that state.
    c.setup();
    RandSeed(62);  // the draws past the script: the days that pass
    ScriptedDraws draws(c.draws);
    TalkToGovernor();
    EXPECT_EQ(heard, c.heard);
  }
}

}  // namespace
