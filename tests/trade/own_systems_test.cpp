// The systems of the player's own faction without widgets: the day and week
// of each system with its draws in order, public debt, rebellion and the
// faction's collapse, the switches, paying the debts and what the screen shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "trade/own_system_view.h"
#include "trade/own_systems.h"

namespace {

using namespace TStarSystemRecord;
using Ranges = std::vector<std::int32_t>;

// One recorded screen call. Calls with a single topic leave topic2 empty, and a sound fills in
// only the form.
struct Shown {
  std::string form, topic, topic2, text;
};

// What the screen calls recorded, together with the answer the next question will get. In the debt
// test 1 agrees and 2 declines, so a question is declined unless a test says otherwise.
struct EmpireScreens {
  std::vector<Shown> shown;  // dialogs and sounds, in order
  int answer4 = 2;
};

// A function-local static gives the lambdas in SetUp, which capture nothing, a place to write to.
// It outlives each test, which is why SetUp assigns a fresh record.
EmpireScreens& Record() {
  static EmpireScreens record;
  return record;
}

constexpr int kHope = 1, kCarse = 2, kSirius = 3;
constexpr std::int32_t kNormal = 1'000'000;  // the normal population of a farm system

// Sets up a small galaxy of three systems owned by the player's faction, with Hope as its capital.
// Tests change single fields of a row, run the daily update and compare the row, the draws it
// asked for and the recorded dialogs.
class OwnSystemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    Record() = EmpireScreens{};
    ScreenCalls& calls = Screens();
    // The reference names the global table, so this assignment drops every call set before, and
    // the lines below install only the ones these tests look at.
    calls = ScreenCalls{};
    calls.ShowMessage3 = [](const std::string& topic, const std::string& text) {
      Record().shown.push_back({"NoticeDialog", topic, "", text});
    };
    calls.ShowMessage4 = [](const std::string& topic, const std::string& text) {
      Record().shown.push_back({"YesNoQuestion", topic, "", text});
      // Read when the question is asked, so a test can change the answer after SetUp has run.
      YesNoQuestionResult = Record().answer4;
    };
    calls.ShowMessage8 = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                            const std::string& text) {
      // The picture's name is put at the end of the text, so a test can check both through one
      // field.
      Record().shown.push_back({"EventNotice", topic, topic2, text + " " + picture});
    };
    // Recorded in the same list as the dialogs, so a test can see which came first.
    calls.PlayEncounterSound = [] { Record().shown.push_back({"encounter sound", "", "", ""}); };
    const char* factions[] = {"Pirates", "Federation", "Outer Rim", "Coalition", "Syndicate", "Free Worlds"};
    for (int f = 0; f < kFactionCount; ++f) {
      FactionTexts[f][1] = factions[f];
      // All factions start active, so a system that breaks away can go to any of the four others.
      FactionRelations[f][TFactionRecord::Active] = 1;
    }
    FactionRelations[faOwnEmpire][TFactionRecord::CapitalSystem] = kHope;
    Player[TPlayerRecord::Faction] = faOwnEmpire;
    const char* systems[] = {"", "Hope", "Carse", "Sirius"};
    for (int s = kHope; s <= kSirius; ++s) {
      SystemTexts[s][1] = systems[s];
      Own(s);
    }
  }
  // The table is global, so the recorders are removed again and cannot be called by a test of
  // another fixture.
  void TearDown() override { Screens() = ScreenCalls{}; }

  // A farm system of the player's faction at its normal population, every
  // level normal, the defence in effect, and its next day the week's.
  static void Own(int s) {
    // Besides setting up a new system, this puts a used one back to its start between the cases of
    // a loop. It resets only the fields named here, and a test that touches others sets them
    // itself.
    TDataRow& row = StarSystems[s];
    row[Exists] = 1;
    row[Owner] = faOwnEmpire;
    // This value feeds the cost and income functions and also chooses the class word on the
    // screen, so changing it changes a system's whole budget.
    row[SecurityLevel] = 1;
    row[Population] = kNormal;
    // Far enough above 30 that no rebellion is drawn, and below 80, so low taxes can still win
    // loyalty.
    row[Loyalty] = 60;
    row[InfrastructureLevel] = row[ProductionLevel] = row[TaxRate] = 2;
    row[DefenceOrdered] = row[DefenceLevel] = 1;
    row[DefenceUpgradeDays] = 0;
    row[Treasury] = 1'000'000;
    // At 6 the next update completes the week. At any lower value it only counts the day.
    row[TreasuryDayCounter] = 6;
    for (int l = 1; l <= 3; ++l) {
      Locations[s][l][TLocationRecord::Visible] = 1;
      Locations[s][l][TLocationRecord::Owner] = faOwnEmpire;
    }
  }
  static TDataRow& Row(int s) { return StarSystems[s]; }
  // Only system s is the week's today.
  static void OnlyWeekOf(int s) {
    // The other systems get 0, so they count a day without drawing; otherwise their draws would
    // mix with those a test has scripted.
    for (int other = kHope; other <= kSirius; ++other) Row(other)[TreasuryDayCounter] = other == s ? 6 : 0;
  }
  // What one week costs at the row's present levels. The defence is paid by what is ordered, not
  // by what is in effect.
  static std::int64_t Spending(int s) {
    const TDataRow& row = Row(s);
    // Casting the first cost makes the whole sum run in 64 bits.
    return static_cast<std::int64_t>(GetInfrastructureCost(row[SecurityLevel], row[InfrastructureLevel])) +
           GetProductionCost(row[SecurityLevel], row[ProductionLevel]) +
           GetDefenseCost(row[SecurityLevel], row[DefenceOrdered]);
  }
  // Works from the population in the row at the time of the call, so tests that call it after an
  // update use the people as the week left them.
  static std::int32_t Income(int s) {
    const TDataRow& row = Row(s);
    return GetTaxIncome(row[SecurityLevel], row[TaxRate], row[Population]);
  }
};

// The week's draws, each difference with its subtracted draw first: the
// infrastructure's people and loyalty, the weekly jiggle, then the taxes,
// where lower taxes win loyalty (until about 80) and higher ones cost it.
TEST_F(OwnSystemsTest, AWeeksDrawsComeInTheirOrder) {
  struct Case {
    const char* what;
    std::int32_t infrastructure, tax, population, loyalty;
    // The values the random function will return, one for each call, in the order the update asks
    // for them.
    std::vector<std::int32_t> script;
    // The upper limits the update must ask for. Comparing them shows which branches ran: a 5 after
    // the two 50,000s, for example, belongs to low taxes only.
    Ranges ranges;
    std::int32_t populationAfter, loyaltyAfter;
  };
  // In the first case 900,000 people lose 40,000, then 7,000, and gain 9,000, which leaves
  // 862,000. Loyalty goes from 60 to 59 by the infrastructure (-2 +1). The tax draw of 3 puts the
  // limit at 83, so low taxes still count and add 2 (-0 +2), giving 61. In the cases with loyalty
  // 83, a draw of 4 wins because 83 is below 84, while a draw of 3 does not.
  const Case cases[] = {
      {"low infrastructure shrinks the people, low taxes raise loyalty",
       1,
       1,
       900'000,
       60,
       {40'000, 2, 1, 7'000, 9'000, 3, 0, 2},
       {100'000, 3, 2, 50'000, 50'000, 5, 2, 3},
       862'000,
       61},
      {"high infrastructure grows them, high taxes lower loyalty",
       3,
       3,
       1'500'000,
       60,
       {25'000, 1, 2, 0, 0, 2, 0},
       {100'000, 2, 3, 50'000, 50'000, 3, 2},
       1'525'000,
       59},
      {"high infrastructure grows them up to twice the normal people",
       3,
       3,
       2 * kNormal,
       60,
       {25'000, 1, 2, 0, 0, 2, 0},
       {100'000, 2, 3, 50'000, 50'000, 3, 2},
       2 * kNormal + 25'000,
       59},
      {"and no more beyond",
       3,
       3,
       2 * kNormal + 1,
       60,
       {1, 2, 0, 0, 2, 0},
       {2, 3, 50'000, 50'000, 3, 2},
       2 * kNormal + 1,
       59},
      {"normal infrastructure at the normal population, normal taxes",
       2,
       2,
       kNormal,
       60,
       {0, 2, 100, 0, 1, 1},
       {3, 3, 50'000, 50'000, 3, 3},
       kNormal - 100,
       62},
      {"normal infrastructure grows the people below the normal population",
       2,
       2,
       kNormal - 100'000,
       60,
       {30'000, 0, 2, 100, 0, 1, 1},
       {100'000, 3, 3, 50'000, 50'000, 3, 3},
       kNormal - 70'100,
       62},
      {"loyalty stops at 100",
       2,
       2,
       kNormal,
       99,
       {0, 2, 100, 0, 1, 1},
       {3, 3, 50'000, 50'000, 3, 3},
       kNormal - 100,
       100},
      {"low taxes win no more loyalty once it reaches 80 and the draw",
       2,
       1,
       kNormal,
       85,
       {1, 1, 0, 0, 4},
       {3, 3, 50'000, 50'000, 5},
       kNormal,
       85},
      {"low taxes still win loyalty just below 80",
       2,
       1,
       kNormal,
       79,
       {1, 1, 0, 0, 0, 0, 2},
       {3, 3, 50'000, 50'000, 5, 2, 3},
       kNormal,
       81},
      {"low taxes win loyalty below 80 and the draw",
       2,
       1,
       kNormal,
       83,
       {1, 1, 0, 0, 4, 0, 1},
       {3, 3, 50'000, 50'000, 5, 2, 3},
       kNormal,
       84},
      {"and none at 80 and the draw", 2, 1, kNormal, 83, {1, 1, 0, 0, 3}, {3, 3, 50'000, 50'000, 5}, kNormal, 83},
      {"low infrastructure leaves half the normal people alone",
       1,
       2,
       kNormal / 2,
       60,
       {0, 0, 0, 0, 0, 0},
       {3, 2, 50'000, 50'000, 3, 3},
       kNormal / 2,
       60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the row back to its start, since each case leaves another population, loyalty and
    // treasury behind.
    Own(kHope);
    OnlyWeekOf(kHope);
    Row(kHope)[InfrastructureLevel] = c.infrastructure;
    Row(kHope)[TaxRate] = c.tax;
    Row(kHope)[Population] = c.population;
    Row(kHope)[Loyalty] = c.loyalty;
    ScriptedDraws draws(c.script);
    RunWeeklyOwnedSystemsUpdate();
    EXPECT_EQ(draws.Ranges(), c.ranges);
    // Together with the ranges this shows that the update took exactly the scripted draws and
    // ended without a rebellion roll.
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(Row(kHope)[Population], c.populationAfter);
    EXPECT_EQ(Row(kHope)[Loyalty], c.loyaltyAfter);
  }
}

// Averages many weeks instead of scripting the draws. Low taxes add a draw of 3 less a draw of 2,
// on average 1 - 0.5 = +0.5 a week, high taxes the reverse, and normal taxes cancel out. The
// limits of 0.3 and 0.2 leave room for chance.
TEST_F(OwnSystemsTest, LowerTaxesRaiseLoyaltyAndHigherTaxesLowerIt) {
  // A fixed seed makes the run repeat exactly, so the test cannot fail now and then by luck.
  RandSeed(31);
  const auto averageDrift = [](std::int32_t tax) {
    std::int64_t drift = 0;
    constexpr int kWeeks = 2000;
    for (int week = 0; week < kWeeks; ++week) {
      Own(kHope);
      OnlyWeekOf(kHope);
      Row(kHope)[TaxRate] = tax;
      // Set anew each week, so every sample starts from the same point, away from the limit near
      // 80, the cap of 100 and the rebellions below 30.
      Row(kHope)[Loyalty] = 50;
      RunWeeklyOwnedSystemsUpdate();
      drift += Row(kHope)[Loyalty] - 50;
    }
    return static_cast<double>(drift) / kWeeks;
  };
  EXPECT_GT(averageDrift(1), 0.3);
  EXPECT_NEAR(averageDrift(2), 0.0, 0.2);
  EXPECT_LT(averageDrift(3), -0.3);
}

// Farm systems with normal levels have 2,000,000 of income a week: the debt
// line is at -20,000,000.
TEST_F(OwnSystemsTest, PublicDebtStartsOneCreditBelowTenWeeksOfIncome) {
  OnlyWeekOf(kHope);
  Row(kHope)[Treasury] = -20'000'000;
  {
    // Each pair of draws cancels out (-1 +1, -0 +0, -1 +1), so loyalty must stay at 60 unless the
    // debt takes something.
    ScriptedDraws draws{1, 1, 0, 0, 1, 1};
    RunWeeklyOwnedSystemsUpdate();
    EXPECT_EQ(draws.Ranges(), (Ranges{3, 3, 50'000, 50'000, 3, 3}));
  }
  EXPECT_EQ(Row(kHope)[Loyalty], 60);
  EXPECT_EQ(Row(kHope)[TreasuryBankrupt], 0);
  // The debt is judged on the treasury before the week's income and spending are booked, because
  // the case below draws its news before the week's other numbers.
  EXPECT_EQ(Row(kHope)[Treasury], -20'000'000 + 2'000'000 - Spending(kHope));
  EXPECT_TRUE(Record().shown.empty());

  OnlyWeekOf(kHope);
  Row(kHope)[Treasury] = -20'000'001;
  // Gives the news item a creation day that can be told from an unset field.
  GameDay = 90;
  {
    // The item's days and its article's variant, the week's draws, and the
    // loyalty the debts cost once more after the drift.
    ScriptedDraws draws{3, 0, 1, 1, 0, 0, 1, 1, 4};
    RunWeeklyOwnedSystemsUpdate();
    EXPECT_EQ(draws.Ranges(), (Ranges{30, 3, 3, 3, 50'000, 50'000, 3, 3, 5}));
  }
  // The week's own draws cancel out, so the loss of 5 comes from the debt alone: 1 plus the draw
  // of 4.
  EXPECT_EQ(Row(kHope)[Loyalty], 60 - 1 - 4);
  // The flag remembers that the debt has been announced, which keeps the news from coming again
  // next week.
  EXPECT_EQ(Row(kHope)[TreasuryBankrupt], 1);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntPublicDebt);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Subject], kHope);
  EXPECT_EQ(NewsItems[1][TNewsRecord::System], kHope);
  EXPECT_EQ(NewsItems[1][TNewsRecord::DayCreated], 90);
  // The item lasts 20 days plus the first scripted draw, 3.
  EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], 23);
  EXPECT_EQ(NewsHeadlines[1], "Hope bankrupt.");
  ASSERT_EQ(Record().shown.size(), 1u);
  EXPECT_EQ(Record().shown[0].topic, "News!");
  EXPECT_EQ(Record().shown[0].topic2, "Hope bankrupt.");
  EXPECT_NE(Record().shown[0].text.find("Breaking news: The public debt of the Hope system"), std::string::npos);

  // The update has set the day counter back to 0, so it is moved to the week's end again. The
  // treasury stays as the last week left it, still beyond the line.
  OnlyWeekOf(kHope);
  {
    // There are no draws for a news item this time. The last draw of 0 costs the minimum of 1,
    // which takes loyalty from 55 to 54.
    ScriptedDraws draws{1, 1, 0, 0, 1, 1, 0};
    RunWeeklyOwnedSystemsUpdate();
    EXPECT_EQ(draws.Ranges(), (Ranges{3, 3, 50'000, 50'000, 3, 3, 5}));
  }
  EXPECT_EQ(Record().shown.size(), 1u) << "the news comes once";
  EXPECT_EQ(Row(kHope)[Loyalty], 54) << "every week in debt costs loyalty";
}

// Loyalty is held at its value through the week (every drift scripted to 0),
// so the rebellion draw meets the loyalty set.
TEST_F(OwnSystemsTest, RebellionRollsBelowThirtyAndBreaksAwayBelowTen) {
  struct Case {
    std::int32_t loyalty;
    // The rarer the rebellion, the larger the range: 2000 for loyalty 21 to 29, 800 for 11 to 20,
    // 400 for 1 to 10 and 100 at 0.
    std::int32_t range;  // 0: no draw
    std::int32_t draw;
    bool breaksAway;
  };
  // A system breaks away when its draw is below 10, so 9 and 10 are the two sides of the edge.
  // That is 10 in 2000, or 0.5%, at loyalty 29, and 10 in 100, or 10%, at loyalty 0.
  const Case cases[] = {{30, 0, 0, false},  {29, 2000, 9, true},  {29, 2000, 10, false}, {21, 2000, 0, true},
                        {20, 800, 9, true}, {11, 800, 10, false}, {10, 400, 9, true},    {1, 400, 399, false},
                        {0, 100, 9, true},  {0, 100, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("loyalty " + std::to_string(c.loyalty) + " draw " + std::to_string(c.draw));
    // All three are restored, because a breakaway in the case before gave Carse away. With the
    // other two still owned, the faction does not collapse.
    for (int s = kHope; s <= kSirius; ++s) Own(s);
    OnlyWeekOf(kCarse);
    Row(kCarse)[Loyalty] = c.loyalty;
    // The six draws of a normal week, chosen to cancel out. The rebellion's draw comes after them.
    std::vector<std::int32_t> script = {1, 1, 0, 0, 1, 1};
    if (c.range > 0) script.push_back(c.draw);
    // The new owner is 1 plus the draw, so 2 gives faction 3, the Coalition.
    if (c.breaksAway) script.insert(script.end(), {2, 0, 1});  // the new owner 3, the item's days, the article
    ScriptedDraws draws(script);
    RunWeeklyOwnedSystemsUpdate();
    Ranges ranges = {3, 3, 50'000, 50'000, 3, 3};
    if (c.range > 0) ranges.push_back(c.range);
    if (c.breaksAway) ranges.insert(ranges.end(), {4, 30, 2});
    EXPECT_EQ(draws.Ranges(), ranges);
    EXPECT_EQ(Row(kCarse)[Owner], c.breaksAway ? faCoalition : faOwnEmpire);
    EXPECT_EQ(Row(kCarse)[Loyalty], c.loyalty);
  }
}

TEST_F(OwnSystemsTest, ABreakawayGoesToAnActiveFactionWithTheSystemsPlaces) {
  // The draw names a faction from 1 to 4. If that one is inactive, the search begins again at 1
  // and takes the first active one: with only 3 inactive, a draw of 2 leads to faction 1, not 4.
  struct Case {
    std::int32_t draw;
    std::vector<int> inactive;
    std::int32_t owner;  // 5: stays
  };
  const Case cases[] = {{0, {}, 1},  {1, {}, 2},     {2, {}, 3},        {3, {}, 4},
                        {2, {3}, 1}, {2, {1, 3}, 2}, {0, {1, 2, 3}, 4}, {1, {1, 2, 3, 4}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("draw " + std::to_string(c.draw) + " owner " + std::to_string(c.owner));
    Record().shown.clear();
    for (int f = 1; f <= 4; ++f) FactionRelations[f][TFactionRecord::Active] = 1;
    // All four were made active just before, so a faction switched off in one case does not stay
    // off in the next.
    for (int f : c.inactive) FactionRelations[f][TFactionRecord::Active] = 0;
    for (int s = kHope; s <= kSirius; ++s) Own(s);
    OnlyWeekOf(kSirius);
    // At loyalty 0 the rebellion's range is 100, and the scripted 0 makes the system break away.
    Row(kSirius)[Loyalty] = 0;
    Locations[kSirius][3][TLocationRecord::Visible] = 0;
    Locations[kSirius][0][TLocationRecord::Visible] = 1;  // no place: it keeps what it holds
    Locations[kSirius][0][TLocationRecord::Owner] = faOwnEmpire;
    // Place 10 is the last one, which a loop ending one too early would miss. The last space
    // object below checks the same for the fleets.
    Locations[kSirius][10][TLocationRecord::Visible] = 1;
    Locations[kSirius][10][TLocationRecord::Owner] = faOwnEmpire;
    // Any value but 20 would do: the test must see the popularity set back to 20 under the new
    // regime.
    Locations[kSirius][2][TLocationRecord::GovernorPopularity] = 75;
    SpaceObjects[kSirius][1][TSpaceObjectRecord::Active] = 1;
    SpaceObjects[kSirius][1][TSpaceObjectRecord::Kind] = sokOwnFleet;
    // Slot 0 is no object: it keeps what it holds.
    SpaceObjects[kSirius][0][TSpaceObjectRecord::Active] = 1;
    SpaceObjects[kSirius][0][TSpaceObjectRecord::Kind] = sokOwnFleet;
    SpaceObjects[kSirius][kSpaceObjectCount][TSpaceObjectRecord::Active] = 1;
    SpaceObjects[kSirius][kSpaceObjectCount][TSpaceObjectRecord::Kind] = sokOwnFleet;
    // Only the own fleets are removed, so an object of another kind in the same system has to
    // survive.
    SpaceObjects[kSirius][2][TSpaceObjectRecord::Active] = 1;
    SpaceObjects[kSirius][2][TSpaceObjectRecord::Kind] = sokLifepod;
    // Kept from before the update, so the expected balance below can be worked out from it.
    const std::int32_t treasury = Row(kSirius)[Treasury];
    ScriptedDraws draws{1, 1, 0, 0, 1, 1, 0, c.draw};
    RunWeeklyOwnedSystemsUpdate();

    // The checks down to the treasury also hold in the last case, where no faction can take the
    // system: its owner stays, while the governor's popularity is still set to 20 and the own
    // fleets still leave.
    EXPECT_EQ(Row(kSirius)[Owner], c.owner);
    EXPECT_EQ(Locations[kSirius][1][TLocationRecord::Owner], c.owner);
    EXPECT_EQ(Locations[kSirius][10][TLocationRecord::Owner], c.owner) << "the last place too";
    EXPECT_EQ(Locations[kSirius][3][TLocationRecord::Owner], faOwnEmpire) << "a place not found yet keeps its owner";
    EXPECT_EQ(Locations[kSirius][0][TLocationRecord::Owner], faOwnEmpire);
    EXPECT_EQ(Locations[kSirius][2][TLocationRecord::GovernorPopularity], 20);
    EXPECT_EQ(SpaceObjects[kSirius][1][TSpaceObjectRecord::Active], 0) << "the own fleet leaves";
    EXPECT_EQ(SpaceObjects[kSirius][kSpaceObjectCount][TSpaceObjectRecord::Active], 0) << "the last one too";
    EXPECT_EQ(SpaceObjects[kSirius][0][TSpaceObjectRecord::Active], 1);
    EXPECT_EQ(SpaceObjects[kSirius][2][TSpaceObjectRecord::Active], 1);
    EXPECT_EQ(Row(kSirius)[Treasury], treasury + Income(kSirius) - Spending(kSirius))
        << "the week's treasury still runs";
    // With no faction to go to there is no news, so nothing may have been shown.
    if (c.owner == faOwnEmpire) {
      EXPECT_TRUE(Record().shown.empty());
      continue;
    }
    ASSERT_EQ(Record().shown.size(), 1u);
    EXPECT_EQ(Record().shown[0].topic2, "Rebellion in Sirius");
    EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntBreakaway);
    EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::Active], 1);
  }
}

// A breakaway that leaves the faction one system is a rebellion like any
// other: the faction goes on.
TEST_F(OwnSystemsTest, ABreakawayLeavingOneSystemKeepsTheFaction) {
  // With Hope gone the faction holds Carse and Sirius, so losing Sirius leaves exactly one, the
  // smallest number that keeps it alive. The capital's loss does not matter.
  Row(kHope)[Owner] = faFederation;
  OnlyWeekOf(kSirius);
  Row(kSirius)[Loyalty] = 0;
  {
    // After the six cancelling draws: 0 for the rebellion, 3 for owner 4, 0 for the item's days
    // and 1 for the article.
    ScriptedDraws draws{1, 1, 0, 0, 1, 1, 0, 3, 0, 1};
    RunWeeklyOwnedSystemsUpdate();
  }
  EXPECT_EQ(Row(kSirius)[Owner], faSyndicate);
  EXPECT_EQ(Row(kCarse)[Owner], faOwnEmpire);
  EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::Active], 1);
  EXPECT_EQ(Player[TPlayerRecord::Faction], faOwnEmpire);
  // An ordinary breakaway leaves the player's standing with the new owner alone; only the collapse
  // in the next test sets the flag.
  EXPECT_EQ(FactionRelations[faSyndicate][TFactionRecord::CriminalDays], 0);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntBreakaway);
  ASSERT_EQ(Record().shown.size(), 1u);
  EXPECT_EQ(Record().shown[0].topic2, "Rebellion in Sirius");
}

TEST_F(OwnSystemsTest, TheLastSystemLostEndsTheFaction) {
  // Only Sirius is left to the faction, so its breakaway takes the last system.
  Row(kHope)[Owner] = faFederation;
  Row(kCarse)[Owner] = faFederation;
  OnlyWeekOf(kSirius);
  Row(kSirius)[Loyalty] = 0;
  // The ampersand shows where the name is treated specially: the stored headline keeps a single
  // one, and the dialog gets it doubled.
  FactionTexts[faOwnEmpire][1] = "Hope & Glory";  // as the player named the faction
  {
    ScriptedDraws draws{1, 1, 0, 0, 1, 1, 0, 3, 0, 1};  // ... owner 4, the item's days, the article
    RunWeeklyOwnedSystemsUpdate();
  }
  EXPECT_EQ(Row(kSirius)[Owner], faSyndicate);
  // The faction that takes the last system counts the player as a criminal for 360 days, and the
  // player then belongs to no faction.
  EXPECT_EQ(FactionRelations[faSyndicate][TFactionRecord::CriminalDays], 360);
  EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::Active], 0);
  EXPECT_EQ(Player[TPlayerRecord::Faction], 0);
  // The collapse takes the place of the breakaway's news in the first slot.
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntEmpireCollapse);
  EXPECT_EQ(NewsHeadlines[1], "Hope & Glory crushed!");
  ASSERT_EQ(Record().shown.size(), 2u);
  // The sound comes before the dialog, so it is heard when the notice opens and not after it is
  // closed.
  EXPECT_EQ(Record().shown[0].form, "encounter sound");
  EXPECT_EQ(Record().shown[1].form, "EventNotice");
  EXPECT_EQ(Record().shown[1].topic2, "Hope && Glory crushed!") << "the caption shows the name as typed";
  EXPECT_NE(Record().shown[1].text.find("The Hope && Glory"), std::string::npos) << Record().shown[1].text;
  EXPECT_NE(Record().shown[1].text.find("wanting"), std::string::npos) << Record().shown[1].text;
  // The recorder adds the picture's name at the end, so the last eight characters are the file
  // name.
  EXPECT_EQ(Record().shown[1].text.substr(Record().shown[1].text.size() - 8), "news.jpg");
}

TEST_F(OwnSystemsTest, ACapitalsTreasuryAtHighTaxStopsAtTheLimitOverAHundredWeeks) {
  // The other systems are given away, so every draw and all the news in this test belong to the
  // capital.
  for (int s = kCarse; s <= kSirius; ++s) Row(s)[Owner] = faFederation;
  TDataRow& capital = Row(kHope);
  capital[SecurityLevel] = 6;
  capital[Population] = 11'000'000;
  // High infrastructure gains on average as much loyalty as high taxes cost, so it has no steady
  // trend. Starting at 90 keeps it far from the rebellion line for the whole run.
  capital[Loyalty] = 90;
  capital[TaxRate] = 3;
  capital[InfrastructureLevel] = 3;
  capital[ProductionLevel] = 1;
  capital[Treasury] = 0;
  RandSeed(100);
  // The same balance added up in 64 bits without a limit, to compare with the 32-bit treasury,
  // which must stop at its largest value and not wrap round to a debt.
  std::int64_t unheld = 0;
  for (int week = 0; week < 100; ++week) {
    // Seven daily updates hold exactly one week's end; with the counter starting at 6 it falls on
    // the first of them.
    for (int day = 0; day < 7; ++day) RunWeeklyOwnedSystemsUpdate();
    unheld += Income(kHope) - Spending(kHope);
    // Cutting the running sum off at the limit matches the treasury only as long as no week after
    // that loses money, which these levels ensure.
    ASSERT_EQ(capital[Treasury], std::min<std::int64_t>(unheld, std::numeric_limits<std::int32_t>::max()))
        << "week " << week;
  }
  // Without this the test could pass with the limit never reached.
  EXPECT_GT(unheld, std::numeric_limits<std::int32_t>::max()) << "the sum did pass the limit";
  EXPECT_EQ(capital[Owner], faOwnEmpire);
  EXPECT_EQ(capital[TreasuryBankrupt], 0);
  EXPECT_TRUE(Record().shown.empty()) << "no public debt, no rebellion";
}

// From a counter of c the first week ends on call 7 - c and the second on call 14 - c. Ten calls
// therefore reach the second only from c = 4 on: with 4 the weeks end on calls 3 and 10, with 3 on
// calls 4 and 11.
TEST_F(OwnSystemsTest, TenDaysAfterJoiningRunOneOrTwoWeeksAndShortenTheDefenceOrder) {
  for (std::int32_t counter = 0; counter <= 6; ++counter) {
    SCOPED_TRACE("day counter " + std::to_string(counter));
    Own(kHope);
    TDataRow& row = Row(kHope);
    row[TreasuryDayCounter] = counter;
    // Without income the treasury falls by a whole multiple of the spending, so dividing the fall
    // by one week's cost gives the number of weeks.
    row[TaxRate] = 0;  // no income: each week costs its spending alone
    row[DefenceOrdered] = 3;
    row[DefenceUpgradeDays] = kDefenceUpgradeDays;
    const std::int32_t before = row[Treasury];
    for (int call = 0; call < 10; ++call) RunWeeklyOwnedSystemsUpdate();
    const std::int64_t weeks = (before - row[Treasury]) / Spending(kHope);
    EXPECT_EQ(weeks, counter >= 4 ? 2 : 1);
    // The order counts down once per call, whatever the week's counter says: 60 less 10 is 50.
    EXPECT_EQ(row[DefenceUpgradeDays], 50);
    EXPECT_EQ(row[DefenceLevel], 1);
  }
}

TEST_F(OwnSystemsTest, TheDefenceOrderTakesItsDaysAndTheScreenCountsThem) {
  struct Case {
    std::int32_t inEffect, orderedBefore;
    std::int32_t ordered, days;
  };
  // An order steps 1, 2, 3 and back to 1, and its days follow from the defence in effect: 60 when
  // the order is higher, 0 when it is the same and 1 when it is lower. With 3 in effect, stepping
  // from 1 to 2 is a downgrade and takes 1 day.
  const Case switches[] = {{1, 1, 2, 60}, {1, 2, 3, 60}, {1, 3, 1, 0}, {3, 1, 2, 1}, {2, 3, 1, 1}};
  for (const Case& c : switches) {
    Row(kHope)[DefenceLevel] = c.inEffect;
    Row(kHope)[DefenceOrdered] = c.orderedBefore;
    SwitchDefence(kHope);
    EXPECT_EQ(Row(kHope)[DefenceOrdered], c.ordered);
    EXPECT_EQ(Row(kHope)[DefenceUpgradeDays], c.days);
  }

  Own(kHope);
  // Two steps lead from drones to the full defence. The second sets the countdown anew, so it
  // stands at 60 and not at twice that.
  SwitchDefence(kHope);
  SwitchDefence(kHope);
  EXPECT_EQ(GetOwnSystemView(kHope).defence, "Drones (60 turns until drones, missiles, fighters)");
  // Sixty days only bring the countdown to 0. The order takes effect on the next update, which
  // finds it there already, so the old defence holds for the whole of the sixtieth day.
  for (int day = 1; day <= 60; ++day) RunWeeklyOwnedSystemsUpdate();
  EXPECT_EQ(Row(kHope)[DefenceLevel], 1);
  EXPECT_EQ(GetOwnSystemView(kHope).defence, "Drones (0 turns until drones, missiles, fighters)");
  RunWeeklyOwnedSystemsUpdate();
  EXPECT_EQ(Row(kHope)[DefenceLevel], 3);
  EXPECT_EQ(Row(kHope)[DefenceUpgradeDays], 0) << "the countdown rests at 0";
  RunWeeklyOwnedSystemsUpdate();
  EXPECT_EQ(Row(kHope)[DefenceUpgradeDays], 0);
  EXPECT_EQ(GetOwnSystemView(kHope).defence, "Drones, missiles, fighters");
  // A downgrade takes effect on the second day.
  SwitchDefence(kHope);
  // The countdown of 1 falls to 0 on this day and the old defence stays. As with an upgrade, the
  // change follows on the next update.
  RunWeeklyOwnedSystemsUpdate();
  EXPECT_EQ(Row(kHope)[DefenceLevel], 3);
  EXPECT_EQ(GetOwnSystemView(kHope).defence, "Drones, missiles, fighters (0 turns until just drones)");
  RunWeeklyOwnedSystemsUpdate();
  EXPECT_EQ(Row(kHope)[DefenceLevel], 1);
}

TEST_F(OwnSystemsTest, TheSwitchesStepRound) {
  // The three levels start at different points, so one round of calls checks the step from high
  // back to low, a plain step up and the repair of an invalid level.
  Row(kHope)[TaxRate] = 3;
  Row(kHope)[InfrastructureLevel] = 1;
  Row(kHope)[ProductionLevel] = 0;  // a damaged value starts again at low
  SwitchTaxRate(kHope);
  SwitchInfrastructure(kHope);
  SwitchProduction(kHope);
  EXPECT_EQ(Row(kHope)[TaxRate], 1);
  EXPECT_EQ(Row(kHope)[InfrastructureLevel], 2);
  EXPECT_EQ(Row(kHope)[ProductionLevel], 1);
  SwitchInfrastructure(kHope);
  EXPECT_EQ(Row(kHope)[InfrastructureLevel], 3);
  // No system: nothing changes and nothing is said.
  for (std::int32_t s : {0, kSystemCount + 1}) {
    SwitchTaxRate(s);
    SwitchInfrastructure(s);
    SwitchProduction(s);
    SwitchDefence(s);
    PayPublicDebts(s);
  }
  EXPECT_TRUE(Record().shown.empty());
  // The screen shows the ship's system; none outside the galaxy.
  for (std::int32_t s : {0, kHope, kSystemCount, kSystemCount + 1}) {
    PlayerShip[TShipRecord::System] = s;
    EXPECT_EQ(OwnSystemOnScreen(), s >= 1 && s <= kSystemCount ? s : 0) << s;
  }
}

// The case without debts comes first, then the player without money, then a part payment, declined
// and accepted, and last the full payment. Only the part payment asks a question.
TEST_F(OwnSystemsTest, PayingTheDebtsOfASystem) {
  struct Case {
    std::int32_t credits, treasury;
    int answer;
    std::int32_t creditsAfter, treasuryAfter;
    std::vector<std::string> shown;  // "form topic / text"
  };
  // When the player agrees, all the credits go into the treasury: 5,000 against 9,000 leaves 0
  // credits and a debt of 4,000. Negative credits count as no money. With exactly 9,000 the debt
  // is paid in full and nothing is asked, so the answer of 0 is not used.
  const Case cases[] = {
      {5'000, 0, 0, 5'000, 0, {"NoticeDialog N/A / This system has not any debts."}},
      {0, -9'000, 0, 0, -9'000, {"NoticeDialog N/A / You do not have any money."}},
      {-400, -9'000, 0, -400, -9'000, {"NoticeDialog N/A / You do not have any money."}},
      {5'000,
       -9'000,
       2,
       5'000,
       -9'000,
       {"YesNoQuestion Not enough money / You do not have enough money to pay everything. Do you want to pay as much "
        "as you can?"}},
      {5'000,
       -9'000,
       1,
       0,
       -4'000,
       {"YesNoQuestion Not enough money / You do not have enough money to pay everything. Do you want to pay as much "
        "as you can?",
        "NoticeDialog Debts / You pay as much of the system´s debts as you can."}},
      {1,
       -9'000,
       1,
       0,
       -8'999,
       {"YesNoQuestion Not enough money / You do not have enough money to pay everything. Do you want to pay as much "
        "as you can?",
        "NoticeDialog Debts / You pay as much of the system´s debts as you can."}},
      {9'000, -9'000, 0, 0, 0, {"NoticeDialog Debts / You pay the debts of the system´s treasury."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.credits) + " for " + std::to_string(c.treasury));
    Record() = EmpireScreens{};
    // Set after the record is renewed, because a fresh record brings back the default answer.
    Record().answer4 = c.answer;
    Player[TPlayerRecord::Credits] = c.credits;
    Row(kHope)[Treasury] = c.treasury;
    Row(kHope)[TreasuryBankrupt] = 1;
    PayPublicDebts(kHope);
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.creditsAfter);
    EXPECT_EQ(Row(kHope)[Treasury], c.treasuryAfter);
    // The flag goes only when a debt has been paid off completely. A part payment leaves it, and
    // so does a call for a system that had no debts.
    EXPECT_EQ(Row(kHope)[TreasuryBankrupt], c.treasury < 0 && c.treasuryAfter == 0 ? 0 : 1);
    std::vector<std::string> shown;
    for (const Shown& s : Record().shown) shown.push_back(s.form + " " + s.topic + " / " + s.text);
    EXPECT_EQ(shown, c.shown);
  }
  // The question closed without an answer pays nothing, whatever was answered before.
  Player[TPlayerRecord::Credits] = 5'000;
  Row(kHope)[Treasury] = -9'000;
  // This question leaves the answer as it is, and the next line puts a yes there. The payment has
  // to forget that yes before asking, or the money would be gone.
  Screens().ShowMessage4 = [](const std::string&, const std::string&) {};
  YesNoQuestionResult = daYes;
  PayPublicDebts(kHope);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 5'000);
  EXPECT_EQ(Row(kHope)[Treasury], -9'000);
}

TEST_F(OwnSystemsTest, OnlyTheEmpiresSystemsCountTheirDays) {
  Row(kCarse)[Owner] = faFederation;
  // Own has left this row with the empire as its owner, so ownership alone must not be enough: the
  // system must also exist.
  Row(kSirius)[Exists] = 0;  // an empty row left with the empire's owner
  // Only the galaxy's systems have days: row 0 keeps what it holds whatever
  // it reads, and the last system runs its week like the first.
  Own(0);
  Own(kSystemCount);
  // A copy of the whole row, so a change to any of its fields would show, not only one to the day
  // counter.
  const TDataRow zero = Row(0);
  RunWeeklyOwnedSystemsUpdate();
  EXPECT_EQ(Row(0), zero);
  EXPECT_EQ(Row(kSystemCount)[TreasuryDayCounter], 0);
  EXPECT_EQ(Row(kHope)[TreasuryDayCounter], 0) << "the empire's own system ran its week";
  for (int s : {kCarse, kSirius}) {
    // The 6 is the value Own gave them. Had the update counted these rows, a week would have run
    // and set the counter to 0.
    EXPECT_EQ(Row(s)[TreasuryDayCounter], 6) << s;
    EXPECT_EQ(Row(s)[Treasury], 1'000'000) << s;
  }
}

TEST_F(OwnSystemsTest, TheScreensWordsForEachLevel) {
  // The words one level has on the screen. Levels 0 and 4 lie outside the range of spending and
  // defence and give empty words, but 4 is still a valid class.
  struct Row3 {
    std::int32_t level;
    const char* spending;
    const char* defence;
    const char* ordered;
    const char* systemClass;
  };
  const Row3 rows[] = {
      {0, "", "", "", ""},
      {1, "Low", "Drones", "just drones", "Agricultural"},
      {2, "Normal", "Drones, missiles", "drones, missiles", "Mining"},
      {3, "High", "Drones, missiles, fighters", "drones, missiles, fighters", "Luxury"},
      {4, "", "", "", "Industrial"},
  };
  for (const Row3& r : rows) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(std::string(SpendingLevelWord(r.level)), r.spending);
    EXPECT_EQ(std::string(SystemClassWord(r.level)), r.systemClass);
    // With the same level in effect and ordered, the text is the defence alone, without a
    // countdown.
    Row(kHope)[DefenceLevel] = r.level;
    Row(kHope)[DefenceOrdered] = r.level;
    EXPECT_EQ(GetOwnSystemView(kHope).defence, r.defence);
    // Level 9 has no word and differs from every order, so the text starts empty and shows only
    // the countdown. That isolates the wording of what is ordered.
    Row(kHope)[DefenceLevel] = 9;
    Row(kHope)[DefenceUpgradeDays] = 2;
    EXPECT_EQ(GetOwnSystemView(kHope).defence, std::string(" (2 turns until ") + r.ordered + ")");
  }
  EXPECT_EQ(std::string(SystemClassWord(5)), "Local capital");
  EXPECT_EQ(std::string(SystemClassWord(7)), "");
  Row(kHope)[Treasury] = 4'321;
  const OwnSystemView view = GetOwnSystemView(kHope);
  EXPECT_FALSE(view.debts);
  EXPECT_EQ(view.balanceCaption, "Balance:");
  EXPECT_EQ(view.balance, "$ 4,321");
  // An empty treasury is a balance; one credit short is a debt.
  struct Balance {
    std::int32_t treasury;
    bool debts;
    const char *caption, *balance;
  };
  // The debt is shown without its minus sign, since the caption already says it: -1 becomes "$ 1"
  // under "Debts:".
  for (const Balance& c : {Balance{0, false, "Balance:", "$ 0"}, Balance{-1, true, "Debts:", "$ 1"}}) {
    SCOPED_TRACE(c.treasury);
    Row(kHope)[Treasury] = c.treasury;
    const OwnSystemView shown = GetOwnSystemView(kHope);
    EXPECT_EQ(shown.debts, c.debts);
    EXPECT_EQ(shown.balanceCaption, c.caption);
    EXPECT_EQ(shown.balance, c.balance);
  }
}

// Outside the galaxy's systems the screen shows only the faction's lines; a
// player of no faction controls none.
TEST_F(OwnSystemsTest, TheScreenOfNoSystemShowsOnlyTheFaction) {
  // The two numbers just outside the galaxy. The number of controlled systems is still 3, because
  // it is counted over the galaxy and not taken from the system shown.
  for (int s : {0, kSystemCount + 1}) {
    SCOPED_TRACE(s);
    const OwnSystemView view = GetOwnSystemView(s);
    EXPECT_EQ(view.faction, "Free Worlds");
    EXPECT_EQ(view.capital, "Hope");
    EXPECT_EQ(view.controlledSystems, "3");
    // The joined text is empty only if every one of these fields is, so one comparison covers them
    // all.
    EXPECT_EQ(view.system + view.type + view.population + view.loyalty + view.defence + view.taxIncome + view.balance,
              "");
    EXPECT_FALSE(view.debts);
  }
  Player[TPlayerRecord::Faction] = -1;  // a damaged save's: no faction at all
  EXPECT_EQ(GetOwnSystemView(kHope).controlledSystems, "0");
}

TEST_F(OwnSystemsTest, TheScreenShowsTheSystemAndItsFinances) {
  // Leaves two systems to the faction, so the count expected below differs from the usual 3.
  Row(kSirius)[Owner] = faFederation;
  TDataRow& row = Row(kCarse);
  row[SecurityLevel] = 5;
  row[Population] = 7'654'321;
  row[Loyalty] = 42;
  row[InfrastructureLevel] = 3;
  row[ProductionLevel] = 1;
  row[TaxRate] = 3;
  // The order equals the defence in effect, so no countdown follows the words.
  row[DefenceLevel] = row[DefenceOrdered] = 2;
  row[Treasury] = -1'234'567;
  const OwnSystemView view = GetOwnSystemView(kCarse);
  EXPECT_EQ(view.faction, "Free Worlds");
  EXPECT_EQ(view.capital, "Hope");
  EXPECT_EQ(view.controlledSystems, "2");
  EXPECT_EQ(view.system, "Carse");
  EXPECT_EQ(view.type, "Local capital");
  EXPECT_EQ(view.population, "7,654,321");
  EXPECT_EQ(view.loyalty, "42%");
  EXPECT_EQ(view.infrastructure, "High");
  EXPECT_EQ(view.production, "Low");
  EXPECT_EQ(view.defence, "Drones, missiles");
  EXPECT_EQ(view.taxRate, "High");
  EXPECT_EQ(view.taxIncome, "$ 18,750,000");  // 5,000,000 x 1.25 above 1.5 times the normal people, x 3
  // At this class a level costs 2,500,000: level 3 of the infrastructure makes 7,500,000, level 1
  // of the production 2,500,000 and level 2 of the defence 5,000,000.
  EXPECT_EQ(view.infrastructureCost, "$ 7,500,000");
  EXPECT_EQ(view.productionCost, "$ 2,500,000");
  EXPECT_EQ(view.defenceCost, "$ 5,000,000");
  EXPECT_TRUE(view.debts);
  EXPECT_EQ(view.balanceCaption, "Debts:");
  EXPECT_EQ(view.balance, "$ 1,234,567");
  EXPECT_EQ(std::string(SystemClassWord(6)), "Capital");
}

}  // namespace
