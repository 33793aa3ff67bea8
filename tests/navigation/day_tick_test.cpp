/*
 * Checks the day tick both step by step and as a whole through AdvanceDay. A test fills the global
 * game tables, runs a step or a day, then reads the tables back along with the dialogs that the
 * recorder took down. Steps that draw random numbers run under a ScriptedDraws, which supplies the
 * draws or lists the ranges asked for. The tables, the perks and the rule calls are shared by the
 * whole process, so the fixture resets the rule calls around each test, and loops over cases
 * restart the recorder where they count dialogs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "counted_days.h"
#include "galaxy_sim_fixture.h"
#include "navigation/day_tick.h"
#include "navigation/encounters.h"
#include "navigation/navigation_rule_calls.h"
#include "navigation/news_list.h"
#include "navigation/prices.h"
#include "navigation/space_objects.h"
#include "navigation/war.h"
#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/ship_types.h"
#include "tests/navigation/replay_support.h"

namespace {

using namespace galaxy_test;

// Days on which a character of a new career (21 at day 0) turns 70, 80 and 120.
constexpr int kDayTurning70 = 49 * 360;
// A year has 360 days here, so the age of 80 comes after (80 - 21) * 360 = 21'240 days.
constexpr int kDayTurning80 = 59 * 360;
constexpr int kDayTurning120 = 99 * 360;

// Steps reached through the rule calls and the trade panel join the dialogs
// in the one record, so the test reads the day's order from it.
void Note(const char* what) { Record().dialogs.push_back({what, "", "", "", ""}); }

class DayTickTest : public GalaxySimTest {
 protected:
  void SetUp() override {
    GalaxySimTest::SetUp();
    // Starts with no rule call installed, so a day reaches the other areas only where the test
    // puts in a call of its own.
    Rules() = RuleCalls{};
  }
  void TearDown() override {
    // Drops the calls this test installed before the base fixture goes, so none of them runs in a
    // later test.
    Rules() = RuleCalls{};
    GalaxySimTest::TearDown();
  }

  // "form topic" of every dialog and note, in order.
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    // A note has no topic and appears as its bare name, such as "companies"; a dialog appears as
    // "NoticeDialog Loan".
    for (const ShownDialog& d : Dialogs()) shown.push_back(d.topic.empty() ? d.form : d.form + " " + d.topic);
    return shown;
  }
};

// Brings many steps to the point of acting on the same day, so that each leaves an entry in one
// list. Moving a step in AdvanceDay moves its entry and fails the comparison.
TEST_F(DayTickTest, ADayRunsItsStepsInOrder) {
  WarPopupsOff = 1;
  GameDay = kDayTurning70 - 1;
  Player[TPlayerRecord::LoanOwed] = 1'000;
  // The warning belongs to the step from 31 to 30 days, so 31 makes it fall on this day.
  Player[TPlayerRecord::LoanDaysLeft] = 31;
  Player[TPlayerRecord::TreasureFleetSystem] = 4;
  Player[TPlayerRecord::TreasureFleetTimer] = 1;
  Perks[pkTycoon] = 1;
  // The bonus is paid when the count passes 200, which this day does.
  Player[TPlayerRecord::TycoonDayCounter] = 200;
  Player[TPlayerRecord::Credits] = 1'000;
  FactionRelations[faOuterRim][TFactionRecord::CriminalDays] = 1;
  // No computed capacity equals -1, so the cargo step sees a change and refreshes the trade panel.
  PlayerShip[TShipRecord::CargoCapacity] = -1;
  PlayerShip[TShipRecord::Shields] = 0;
  SystemPricesKnown.fill(1);
  Rules().RunWeeklyCompanyProduction = [] { Note("companies"); };
  Rules().RunWeeklyOwnedSystemsUpdate = [] { Note("owned systems"); };
  Rules().RefreshMissionOffers = [] { Note("mission boards"); };
  Rules().CheckLevelUp = [] { Note("level-up"); };
  // Put in as a note so that the refresh takes its place among the dialogs, where its order can be
  // checked.
  Screens().UpdateTradePanel = [] { Note("trade panel"); };

  AdvanceDay();

  EXPECT_EQ(Shown(), (std::vector<std::string>{"StoryScreen Old age...", "NoticeDialog Warning", "NoticeDialog Loan",
                                               "companies", "owned systems", "mission boards", "trade panel",
                                               "RewardNotice", "NoticeDialog Escaped!", "level-up"}));
  EXPECT_EQ(GameDay, kDayTurning70);
  // The treasure fleet moved on from system 4.
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetSystem], 2);
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetTimer], 60);
  // Shields are back at half their maximum, and yesterday's known prices are forgotten.
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(market_test::kCorvette) / 2);
  EXPECT_GT(PlayerShip[TShipRecord::Shields], 0);
  EXPECT_EQ(SystemPricesKnown[1], 1);
  int known = 0;
  for (int s = 1; s <= kSystemCount; ++s) known += SystemPricesKnown[s];
  // The sum began at kSystemCount, with each system known; one forgotten system is enough to bring
  // it below.
  EXPECT_LT(known, kSystemCount);
  EXPECT_NE(PlayerShip[TShipRecord::CargoCapacity], -1);
}

// The steps of a day one by one, in the order the day runs them (the rule
// calls of the other areas are not installed here).
void StepsOfADay() {
  // The reference that AdvanceDay is compared with. The list has to follow AdvanceDay step for
  // step: a step added there, or moved past another that draws, makes the two traces differ.
  CountDownLocationTimers();
  AdvanceCalendarAndAge();
  DailyDiplomacy();
  DailyMarketEvent();
  DailyCampaignResolution();
  DailyLoan();
  DailyTreasureFleet();
  DailyWarBonds();
  ChargePirateOutposts();
  RechargeShields();
  RecomputePrices();
  RecomputeStock();
  UpdateCargoSpace();
  RollKnownPrices();
  DailyTycoonBonus();
  DailyRadarContacts();
  CountDownCriminalFlags();
  // The condition stands here because AgeAndSpawnSpaceObjects does not test it itself; without it
  // objects would age on days outside a flight.
  if (FlightScreenShown() && SelectedLocation > 0) AgeAndSpawnSpaceObjects();
  CheckCivilWarWon();
}

// Every draw of a day and what the day leaves behind, day by day.
struct DayTrace {
  // One list for each day, holding the ranges of its draws in the order they were asked for.
  std::vector<std::vector<std::int32_t>> ranges;
  // One checksum for each day, taken over the tables after the day has run.
  std::vector<std::uint64_t> states;
  std::int32_t hideoutBalance = 0;
};

// Runs the same forty days twice from the same seed, once as separate steps and once through
// AdvanceDay. Comparing after each day, and not just at the end, shows on which day the two part.
TEST_F(DayTickTest, ADayDrawsAsItsStepsInTheirOrderDo) {
  const auto run = [this](void (*day)()) {
    // The fixture is set up again for each run, since the second would otherwise begin with the
    // tables the first left behind.
    SetUp();
    BuildGalaxy();
    WarPopupsOff = 1;
    Player[TPlayerRecord::WarBonds] = 100'000;
    // One day above -180, where the timer stops counting down, so the run gets there on its first
    // day.
    Player[TPlayerRecord::TreasureFleetTimer] = -179;
    StarSystems[5][TStarSystemRecord::InvasionActive] = 1;
    StarSystems[5][TStarSystemRecord::InvasionAttacker] = faSyndicate;
    Perks[pkTrader] = 1;
    // A hideout of the player's, which pays its fee every seventh day.
    TDataRow* hideout = nullptr;
    // Both loops also test the pointer, so the search ends at the first hideout found.
    for (int s = 1; s <= kSystemCount && hideout == nullptr; ++s)
      for (int l = 1; l <= kSlotCount && hideout == nullptr; ++l)
        if (Locations[s][l][TLocationRecord::Kind] == lkPirateHideout) hideout = &Locations[s][l];
    // An ASSERT needs a function returning void, and this lambda returns a trace. A missing
    // hideout is therefore reported here and the null checks carry the run on.
    EXPECT_NE(hideout, nullptr);
    if (hideout != nullptr) {
      (*hideout)[TLocationRecord::Visible] = 1;
      (*hideout)[TLocationRecord::OwnedByPlayer] = 1;
    }
    // A flight with a location above 0 selected lets the space objects age and spawn in both runs.
    Record().flightShown = true;
    SelectedLocation = 2;
    RandSeed(4242);
    DayTrace trace;
    for (int d = 0; d < 40; ++d) {
      // Made anew for each day and given no values: it lists the ranges drawn while it is in
      // scope, so one day's draws do not mix with the next.
      const ScriptedDraws recorded{};
      day();
      trace.ranges.push_back(recorded.Ranges());
      // A difference between the runs shows only in the tables added here; one that is left out
      // goes unchecked.
      replay_test::Checksum sum;
      sum.Add(GoodPrices), sum.Add(GoodStock), sum.Add(LocationPriceDrift), sum.Add(SystemGoodPrices);
      sum.Add(SystemPriceDrift), sum.Add(SystemPricesKnown), sum.Add(LocationPricesKnown), sum.Add(Player);
      sum.Add(StarSystems), sum.Add(FactionRelations), sum.Add(RadarContacts), sum.Add(NewsItems);
      sum.Add(SpaceObjects), sum.Add(PlayerShip), sum.Add(Locations);
      trace.states.push_back(sum.Value());
    }
    if (hideout != nullptr) trace.hideoutBalance = (*hideout)[TLocationRecord::Balance];
    return trace;
  };
  const DayTrace steps = run(&StepsOfADay);
  const DayTrace days = run(&AdvanceDay);
  // The two balances would also be equal if neither run charged the hideout, so the test first
  // makes sure that fees were taken.
  EXPECT_LT(days.hideoutBalance, 0);  // the fees of the weeks were paid
  EXPECT_EQ(days.hideoutBalance, steps.hideoutBalance);
  // The loop below indexes both traces by the same day, so unequal lengths end the test here.
  ASSERT_EQ(days.ranges.size(), steps.ranges.size());
  for (std::size_t d = 0; d < days.ranges.size(); ++d) {
    // Compared inside EXPECT_TRUE, a failure names the day without printing both lists of draws.
    EXPECT_TRUE(days.ranges[d] == steps.ranges[d]) << "the draws of day " << d;
    EXPECT_EQ(days.states[d], steps.states[d]) << "the state after day " << d;
  }
}

// Each row sets the day before, runs the calendar step once and looks at the dialogs. Reaching 70,
// 80 or 120 gives two of them: the age dialog, then a warning about travel.
TEST_F(DayTickTest, TheCharacterIsToldOfOldAgeOnTheDaysTheAgeIsReached) {
  const std::string take = "The older your hero gets, the longer you will take to travel";
  const std::string need = "The older your hero gets, the longer you will need to travel";
  struct Case {
    int dayBefore;
    const char* message;  // start of the age dialog's text; none: no dialog
    std::string warning;
  };
  // The first row goes from day 17'639 to 17'640; divided by 360 that is 49 years, and with the 21
  // at the start the age is 70.
  const Case cases[] = {
      {kDayTurning70 - 1, "You have reached the age of 70 years. By all accounts", take},
      {kDayTurning80 - 1, "You have reached the age of 80 years. People keep telling you", need},
      {kDayTurning120 - 1, "You have reached the age of 120 years. You are old and senile.", need},
      {kDayTurning70, nullptr, ""},         // 70 already: the age does not change today
      {kDayTurning120 + 359, nullptr, ""},  // turning 121
  };
  for (const Case& c : cases) {
    // Starts an empty record for this row; the dialogs of the row before would otherwise be
    // counted again.
    InstallRecorder();
    GameDay = c.dayBefore;
    // A choice left over from before: the check for 0 below shows that the age dialog clears it.
    StoryChoice = 2;
    AdvanceCalendarAndAge();
    EXPECT_EQ(GameDay, c.dayBefore + 1);
    if (c.message == nullptr) {
      EXPECT_TRUE(Dialogs().empty()) << c.dayBefore;
      continue;
    }
    // The lines below read entries 0 and 1, so another count ends the test before they are
    // indexed.
    ASSERT_EQ(Dialogs().size(), 2u) << c.dayBefore;
    const ShownDialog& age = Dialogs()[0];
    EXPECT_EQ(age.form, "StoryScreen");
    EXPECT_EQ(age.topic, "Old age...");
    EXPECT_EQ(age.topic2, "Continue/N/A");
    // rfind from position 0 can match only at the start, so this compares the beginning of the
    // text and leaves the rest open.
    EXPECT_EQ(age.text.rfind(c.message, 0), 0u) << age.text;
    EXPECT_NE(age.text.find("do you really want to take that route?"), std::string::npos);
    EXPECT_EQ(age.picture, GetPortraitFile());
    EXPECT_EQ(StoryChoice, 0);
    EXPECT_EQ(Dialogs()[1].form, "NoticeDialog");
    EXPECT_EQ(Dialogs()[1].topic, "Warning");
    EXPECT_EQ(Dialogs()[1].text.rfind(c.warning, 0), 0u) << Dialogs()[1].text;
  }
}

TEST_F(DayTickTest, TheLoanWarnsThirtyDaysAheadAndDoublesWhenDue) {
  const std::string warning =
      "You have less than 30 days left to repay your loan or the loan will automatically renewed with a doubled "
      "interest rate!";
  const std::string renewed =
      "You have not paid back your debt in time. The loan is automatically renewed with a doubled interest rate!";
  struct Case {
    int owed, days, early;
    int owedAfter, daysAfter, earlyAfter;
    std::string notice;
  };
  // The warning is given once, on the step from 31 to 30, and the step from 30 to 29 is silent.
  // Counting down from 1 makes the loan due: 10'000 becomes 20'000 and a new term of 500 days
  // begins. The early-repayment days drop by one in either case.
  const Case cases[] = {
      {10'000, 31, 5, 10'000, 30, 4, warning},
      {10'000, 30, 4, 10'000, 29, 3, ""},
      {10'000, 1, -7, 20'000, 500, -8, renewed},       // the early-repayment days go on below 0
      {10'000, -3, 0, 20'000, 500, -1, renewed},       // overdue from a save
      {INT_MAX - 5, 1, 0, INT_MAX, 500, -1, renewed},  // doubling stops at the limit
      {0, 31, 5, 0, 31, 5, ""},                        // no loan: nothing counts
  };
  for (const Case& c : cases) {
    InstallRecorder();
    Player[TPlayerRecord::LoanOwed] = c.owed;
    Player[TPlayerRecord::LoanDaysLeft] = c.days;
    Player[TPlayerRecord::LoanEarlyDaysLeft] = c.early;
    DailyLoan();
    EXPECT_EQ(Player[TPlayerRecord::LoanOwed], c.owedAfter) << c.owed << "/" << c.days;
    EXPECT_EQ(Player[TPlayerRecord::LoanDaysLeft], c.daysAfter) << c.owed << "/" << c.days;
    EXPECT_EQ(Player[TPlayerRecord::LoanEarlyDaysLeft], c.earlyAfter) << c.owed << "/" << c.days;
    if (c.notice.empty()) {
      EXPECT_TRUE(Dialogs().empty());
    } else {
      ASSERT_EQ(Dialogs().size(), 1u);
      EXPECT_EQ(Dialogs()[0].topic, "Loan");
      EXPECT_EQ(Dialogs()[0].text, c.notice);
    }
  }
}

// Covers the rate first, then a day without a loss, a day with one, the largest holding and no
// holding at all.
TEST_F(DayTickTest, WarBondsLoseByTheirEffectOnOneDayInSevenAndAHalf) {
  // The rate in percent is the effect plus one, held between 1 and 5: an effect of -5 gives 1, 3
  // gives 4 and 100 gives 5.
  const struct {
    int effect, rate;
  } rates[] = {{-5, 1}, {-1, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {100, 5}, {101, 5}};
  for (const auto& r : rates) EXPECT_EQ(GetWarBondLossRate(r.effect), r.rate) << r.effect;

  Player[TPlayerRecord::WarBonds] = 10'000;
  Player[TPlayerRecord::WarBondsEffect] = 2;
  Player[TPlayerRecord::WarBondsLockDays] = 1;
  {
    // A draw of 15 is the first that costs nothing. The lock days count down all the same, from 1
    // to 0.
    ScriptedDraws script{15};
    DailyWarBonds();
  }
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], 10'000);
  EXPECT_EQ(Player[TPlayerRecord::WarBondsLockDays], 0);
  {
    // A draw of 14 still brings a loss. The effect of 2 means 3 percent, so 10'000 loses 300 and
    // 9'700 remain.
    ScriptedDraws script{14};
    DailyWarBonds();
  }
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], 9'700);
  EXPECT_EQ(Player[TPlayerRecord::WarBondsLockDays], 0);  // not below 0
  EXPECT_EQ(Player[TPlayerRecord::WarBondsEffect], 2);

  // Huge bonds lose their share without overflowing.
  Player[TPlayerRecord::WarBonds] = INT_MAX;
  Player[TPlayerRecord::WarBondsEffect] = 4;
  {
    ScriptedDraws script{0};
    DailyWarBonds();
  }
  // Five percent of INT_MAX is 107'374'182. The product before the division does not fit in 32
  // bits, so it is worked out in 64 and cast back afterwards.
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], INT_MAX - static_cast<int>(INT_MAX * 5LL / 100));

  // Without bonds there is no draw, and the effect is gone.
  Player[TPlayerRecord::WarBonds] = 0;
  {
    ScriptedDraws none{};
    DailyWarBonds();
    // No range was asked for, so holding no bonds leaves the random sequence where it was for the
    // steps that follow.
    EXPECT_TRUE(none.Ranges().empty());
  }
  EXPECT_EQ(Player[TPlayerRecord::WarBondsEffect], 0);
}

TEST_F(DayTickTest, LocationTimersCountDownToTheirFloors) {
  struct Case {
    int field, before, after;
  };
  // The floors differ by field. The governor talk, DayCounter33 and bar counters run on to -100,
  // while the raid and family visit counters stop at 0. A value already under its floor is lifted
  // to it, so -150 becomes -100 and -4 becomes 0. BoughtToday does not count at all: 7 goes
  // straight to 0.
  const Case cases[] = {
      {TLocationRecord::BoughtToday, 7, 0},
      {TLocationRecord::GovernorTalkCooldown, 5, 4},
      {TLocationRecord::GovernorTalkCooldown, -100, -100},
      {TLocationRecord::DayCounter33, -99, -100},
      {TLocationRecord::BarCooldown, 0, -1},
      {TLocationRecord::BarCooldown, -150, -100},
      {TLocationRecord::RaidCooldown, 360, 359},
      {TLocationRecord::RaidCooldown, 0, 0},
      {TLocationRecord::FamilyVisitCooldown, 1, 0},
      {TLocationRecord::FamilyVisitCooldown, -4, 0},
  };
  for (const Case& c : cases) {
    // Every slot counts, the unused ones too.
    for (const auto& [s, l] : {std::pair{1, 1}, std::pair{24, 10}}) Locations[s][l][c.field] = c.before;
    CountDownLocationTimers();
    for (const auto& [s, l] : {std::pair{1, 1}, std::pair{24, 10}})
      EXPECT_EQ(Locations[s][l][c.field], c.after) << "field " << c.field << " from " << c.before;
  }
}

TEST_F(DayTickTest, OwnedVisibleOutpostsPayTheirFeeOnTheSeventhDay) {
  MakeSystem(3, faCoalition, 4, "Vesta");
  // Builds an outpost on its sixth day, so that one more day makes the fee due. It returns a
  // reference into the table, through which the checks below see what the step changed.
  auto outpost = [](int slot, int visible, int kind, int owned) -> TDataRow& {
    TDataRow& row = Locations[3][slot];
    row[TLocationRecord::Visible] = visible;
    row[TLocationRecord::Kind] = kind;
    row[TLocationRecord::OwnedByPlayer] = owned;
    row[TLocationRecord::WeekDayCounter] = 6;
    row[TLocationRecord::Balance] = 1'000;
    return row;
  };
  TDataRow& paying = outpost(1, 1, lkPirateHideout, 1);
  // This row and the next two each break one condition for paying: visible, owned by the player,
  // and being a pirate hideout.
  TDataRow& hidden = outpost(2, 0, lkPirateHideout, 1);
  TDataRow& notOwned = outpost(3, 1, lkPirateHideout, 0);
  TDataRow& company = outpost(4, 1, lkIndustrial, 1);
  TDataRow& midWeek = outpost(5, 1, lkPirateHideout, 1);
  midWeek[TLocationRecord::WeekDayCounter] = 2;

  ChargePirateOutposts();
  // The count goes from 6 to 7, the fee of 5'000 is taken and the count begins again at 0.
  EXPECT_EQ(paying[TLocationRecord::WeekDayCounter], 0);
  EXPECT_EQ(paying[TLocationRecord::Balance], 1'000 - 5'000);  // may go negative
  EXPECT_EQ(midWeek[TLocationRecord::WeekDayCounter], 3);
  EXPECT_EQ(midWeek[TLocationRecord::Balance], 1'000);
  // An outpost that does not pay does not count its days either, so its counter waits at 6.
  for (const TDataRow* other : {&hidden, &notOwned, &company}) {
    EXPECT_EQ((*other)[TLocationRecord::WeekDayCounter], 6);
    EXPECT_EQ((*other)[TLocationRecord::Balance], 1'000);
  }
}

TEST_F(DayTickTest, ShieldsRechargeAndNeverStayBelowHalf) {
  PlayerShip[TShipRecord::ShipType] = 1;
  // The figures below are worked out for a maximum of 100; another value in the ship table ends
  // the test here.
  ASSERT_EQ(GetShipBaseShields(1), 100);
  struct Case {
    int shields;
    bool fast;
    int after;
  };
  // A day adds 10, or 20 with the perk, and only then lifts the result to half the maximum: 0 + 10
  // is raised to 50, while 49 + 10 stays 59. Lifting first would give 60 for both. The cap of 100
  // comes on top, so 95 gains 5 and 130 falls back.
  const Case cases[] = {
      {0, false, 50},   {49, false, 59},  {60, false, 70},   {60, true, 80},
      {95, false, 100}, {100, true, 100}, {130, false, 100},
  };
  for (const Case& c : cases) {
    PlayerShip[TShipRecord::Shields] = c.shields;
    Perks[pkFastRecharge] = c.fast ? 1 : 0;
    RechargeShields();
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], c.after) << c.shields << (c.fast ? " fast" : "");
  }
  // A ship type without shields keeps none.
  PlayerShip[TShipRecord::ShipType] = 0;
  // Shields left over from another ship: with a maximum of 0 the cap takes them away.
  PlayerShip[TShipRecord::Shields] = 40;
  RechargeShields();
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 0);
}

TEST_F(DayTickTest, TheTradePanelIsRefreshedOnlyWhenTheCargoSpaceChanged) {
  PlayerShip[TShipRecord::CargoSystemModel] = 1;
  // Differs from what the cargo system gives, so the first call counts as a change.
  PlayerShip[TShipRecord::CargoCapacity] = 0;
  UpdateCargoSpace();
  const int capacity = PlayerShip[TShipRecord::CargoCapacity];
  EXPECT_GT(capacity, 0);
  EXPECT_EQ(Record().tradePanelRefreshes, 1);
  // The same capacity comes out again, so the panel is left alone and the count stays at 1.
  UpdateCargoSpace();
  EXPECT_EQ(Record().tradePanelRefreshes, 1);
  Perks[pkAdvancedCargoManager] = 1;
  UpdateCargoSpace();
  // The perk adds half of the capacity, with the fraction dropped.
  EXPECT_EQ(PlayerShip[TShipRecord::CargoCapacity], capacity + capacity / 2);
  EXPECT_EQ(Record().tradePanelRefreshes, 2);
}

TEST_F(DayTickTest, TheTycoonBonusIsPaidAfter201DaysOnCreditsOnly) {
  const std::string tycoon =
      "Your different investments (\"Tycoon ability\") increase your wealth by 5%. You receive $ ";
  const std::string advanced =
      "Your different investments (\"Advanced Tycoon ability\") increase your wealth by 10%. You receive $ ";
  struct Case {
    bool tycoon, advanced;
    int counter, credits;
    int counterAfter, creditsAfter;
    std::string text;
  };
  // A count of 200 becomes 201, pays and returns to 0, while 150 just becomes 151; without either
  // perk it stands still. Five percent of 123'456 is 6'172.8, cut to 6'172, and ten percent is cut
  // to 12'345. In the last row the text names the whole bonus, but the credits stop at INT_MAX.
  const Case cases[] = {
      {true, false, 200, 123'456, 0, 129'628, tycoon + "6,172."},
      {true, true, 200, 123'456, 0, 135'801, advanced + "12,345."},  // both: the 10 percent only
      {false, true, 200, 1'000, 0, 1'100, advanced + "100."},
      {true, false, 150, 1'000, 151, 1'000, ""},
      {false, false, 200, 1'000, 200, 1'000, ""},
      {true, false, 200, 0, 0, 0, ""},             // nothing to invest
      {true, true, 200, -50'000, 0, -50'000, ""},  // debts do not shrink
      {false, true, 200, INT_MAX, 0, INT_MAX, advanced + "214,748,364."},
  };
  for (const Case& c : cases) {
    InstallRecorder();
    Perks[pkTycoon] = c.tycoon;
    Perks[pkAdvancedTycoon] = c.advanced;
    Player[TPlayerRecord::TycoonDayCounter] = c.counter;
    Player[TPlayerRecord::Credits] = c.credits;
    DailyTycoonBonus();
    EXPECT_EQ(Player[TPlayerRecord::TycoonDayCounter], c.counterAfter) << c.credits;
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.creditsAfter) << c.credits;
    // An empty text means no payment: no dialog and no refresh of the money shown, even where the
    // counter went back to 0.
    if (c.text.empty()) {
      EXPECT_TRUE(Dialogs().empty()) << c.credits;
      EXPECT_EQ(Record().moneyRefreshes, 0);
    } else {
      ASSERT_EQ(Dialogs().size(), 1u);
      EXPECT_EQ(Dialogs()[0].form, "RewardNotice");
      EXPECT_EQ(Dialogs()[0].picture, "treasurer.jpg");
      EXPECT_EQ(Dialogs()[0].text, c.text);
      EXPECT_EQ(Record().moneyRefreshes, 1);
    }
  }
}

TEST_F(DayTickTest, CriminalFlagsOfActiveFactionsWearOff) {
  FactionRelations[faFederation][TFactionRecord::CriminalDays] = 1;
  FactionRelations[faCoalition][TFactionRecord::CriminalDays] = 5;
  FactionRelations[faSyndicate][TFactionRecord::CriminalDays] = 1;
  // An inactive faction is passed over, so its flag stays at 1 and no dialog appears for it.
  FactionRelations[faSyndicate][TFactionRecord::Active] = 0;
  FactionRelations[faOwnEmpire][TFactionRecord::CriminalDays] = 1;
  FactionRelations[faOwnEmpire][TFactionRecord::Active] = 1;
  // The player's own empire takes its name from this table, and the dialog below quotes it.
  FactionTexts[faOwnEmpire][1] = "Empire of Halloway";
  CountDownCriminalFlags();
  EXPECT_EQ(FactionRelations[faFederation][TFactionRecord::CriminalDays], 0);
  EXPECT_EQ(FactionRelations[faCoalition][TFactionRecord::CriminalDays], 4);
  EXPECT_EQ(FactionRelations[faSyndicate][TFactionRecord::CriminalDays], 1);
  EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::CriminalDays], 0);
  // Two flags reach 0 and each gives a dialog, in the order of the factions; the Coalition's drops
  // from 5 to 4 without one.
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[0].topic, "Escaped!");
  EXPECT_EQ(Dialogs()[0].text,
            "You have escaped the investigations of the Federation and your criminal flag has worn off.");
  EXPECT_EQ(Dialogs()[1].text,
            "You have escaped the investigations of the Empire of Halloway and your criminal flag has worn off.");
}

TEST_F(DayTickTest, ShipsMetInAnotherSystemAreGoneAfterTheShipChangedSystem) {
  LayOutGalaxy();
  PlayerShip[TShipRecord::System] = 3;
  // Ten days in system 3 give the daily step time to bring in contacts.
  for (int day = 0; day < 10; ++day) DailyRadarContacts();
  int present = 0;
  for (int c = 1; c <= kRadarContactCount; ++c)
    if (RadarContacts[c][TRadarContact::Active] > 0) {
      ++present;
      EXPECT_EQ(RadarContacts[c][TRadarContact::System], 3);
      RadarContacts[c][TRadarContact::DaysLeft] = 50;  // would stay for weeks
    }
  // With no contact present, the checks inside the loop above would have passed without testing
  // anything.
  ASSERT_GT(present, 0);
  // The first and the last contact too; the second is of a game saved
  // before contacts kept their system: it stays.
  for (const int c : {1, 2, kRadarContactCount}) {
    // Clears the whole record first, so nothing of the contact that had this slot remains in the
    // fields not set below.
    RadarContacts[c] = TDataRow{};
    RadarContacts[c][TRadarContact::Active] = 1;
    RadarContacts[c][TRadarContact::ShipType] = 1;
    RadarContacts[c][TRadarContact::ContactKind] = ckTrader;
    RadarContacts[c][TRadarContact::SubKind] = 1;
    RadarContacts[c][TRadarContact::DaysLeft] = c == 2 ? 5 : 50;
    // System 0 means that no system was kept with the contact. The day then gives it the ship's
    // present system, 8, and counts its days from 5 to 4.
    RadarContacts[c][TRadarContact::System] = c == 2 ? 0 : 3;
  }

  PlayerShip[TShipRecord::System] = 8;
  DailyRadarContacts();
  EXPECT_EQ(RadarContacts[2][TRadarContact::Active], 1);
  EXPECT_EQ(RadarContacts[2][TRadarContact::DaysLeft], 4);
  EXPECT_EQ(RadarContacts[2][TRadarContact::System], 8);
  // A slot may have been refilled on the same day, so being active does not mean that the old
  // contact stayed. A filled slot has to carry the new system, an empty one 0.
  for (int c = 1; c <= kRadarContactCount; ++c) {
    const TDataRow& contact = RadarContacts[c];
    if (contact[TRadarContact::Active] > 0) {
      EXPECT_EQ(contact[TRadarContact::System], 8) << c;
      // An old contact kept by mistake would have gone from 50 days to 49, so fewer than 49 tells
      // it from a new one.
      EXPECT_LT(contact[TRadarContact::DaysLeft], 49) << c;
    } else
      EXPECT_EQ(contact[TRadarContact::System], 0) << c;
  }
}

TEST_F(DayTickTest, SpaceObjectsAgeOnlyDuringAFlightToALocation) {
  struct Case {
    bool flight;
    int selected;
    int daysLeft;
  };
  // Ageing needs the flight screen and a selected location above 0. The first row has both and
  // goes from 10 to 9; each of the others lacks one.
  const Case cases[] = {{true, 3, 9}, {false, 3, 10}, {true, -2, 10}, {true, 0, 10}};
  for (const Case& c : cases) {
    TDataRow& object = SpaceObjects[5][1];
    object[TSpaceObjectRecord::Active] = 1;
    object[TSpaceObjectRecord::Kind] = sokLifepod;
    // The rows share this one slot, so the days are set back to 10 before each.
    object[TSpaceObjectRecord::DaysLeft] = 10;
    Record().flightShown = c.flight;
    SelectedLocation = c.selected;
    AdvanceDay();
    EXPECT_EQ(object[TSpaceObjectRecord::DaysLeft], c.daysLeft) << c.flight << " " << c.selected;
  }
}

// A damaged save can hold any 32-bit value: the day's counters stop at the
// limits instead of wrapping round, and what they count ends as it would.
TEST_F(DayTickTest, CountersAtThe32BitLimitsStopThere) {
  MakeSystem(2, faOuterRim, 4, "Carse");
  // Leaves one pair of factions, so the scripted draws of the diplomacy rows have just that pair
  // to serve.
  OnlyFactions({faFederation, faOuterRim});
  PlayerShip[TShipRecord::System] = 0;  // no new radar contacts
  GameDay = 1;                          // no cease-fire yet
  const auto contact = [](int c) -> TDataRow& {
    TDataRow& row = RadarContacts[c];
    row[TRadarContact::Active] = 1;
    row[TRadarContact::ShipType] = 1;
    row[TRadarContact::ContactKind] = ckTrader;
    row[TRadarContact::SubKind] = 1;
    return row;
  };
  // One counter at its limit: setUp lays out what it belongs to, the loop writes the starting
  // value, and day runs the step once.
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::function<void()> day;
    // Points into the global tables, so it sees what setUp and day do to the row.
    std::int32_t* counter;
    std::int32_t before, after;
    const std::int32_t* ended = nullptr;  // 0 once what the counter counts is over
  };
  // The treasure fleet's timer is lifted from INT_MIN to its floor of -180; the other counters
  // stay at the limit they start from.
  const Case cases[] = {
      {"the treasure fleet's timer", [] { Player[TPlayerRecord::TreasureFleetSystem] = 0; },
       [] {
         ScriptedDraws noNewFleet{99};
         DailyTreasureFleet();
       },
       &Player[TPlayerRecord::TreasureFleetTimer], INT_MIN, -180},
      {"a radar contact's days", [&] { contact(4); }, [] { AgeAndRefillRadarContacts(); },
       &RadarContacts[4][TRadarContact::DaysLeft], INT_MIN, INT_MIN, &RadarContacts[4][TRadarContact::Active]},
      {"a space object's days",
       [] {
         SpaceObjects[5][1][TSpaceObjectRecord::Active] = 1;
         SpaceObjects[5][1][TSpaceObjectRecord::Kind] = sokLifepod;
       },
       [] {
         // With this draw repeated nothing new appears, so the slot is still empty when the test
         // looks whether the lifepod has gone.
         ScriptedDraws nothingNew(std::vector<std::int32_t>(200, 199));
         AgeAndSpawnSpaceObjects();
       },
       &SpaceObjects[5][1][TSpaceObjectRecord::DaysLeft], INT_MIN, INT_MIN,
       &SpaceObjects[5][1][TSpaceObjectRecord::Active]},
      {"the days at war",
       [] {
         SetWar(faFederation, faOuterRim, 1);
         // Relation days are kept in the rows of both factions. This sets one side, and the loop
         // sets the other through the counter.
         FactionRelations[faOuterRim][TFactionRecord::RelationDays(faFederation)] = INT_MAX;
       },
       [] {
         ScriptedDraws noCeaseFireNorInvasion{999, 99, 999, 99};
         DailyDiplomacy();
       },
       &FactionRelations[faFederation][TFactionRecord::RelationDays(faOuterRim)], INT_MAX, INT_MAX},
      {"the days at peace",
       [] {
         SetWar(faFederation, faOuterRim, 0);
         FactionRelations[faOuterRim][TFactionRecord::RelationDays(faFederation)] = INT_MIN;
       },
       [] {
         ScriptedDraws noWar{999, 999};
         DailyDiplomacy();
       },
       &FactionRelations[faFederation][TFactionRecord::RelationDays(faOuterRim)], INT_MIN, INT_MIN},
      {"an invasion's days",
       [] {
         TDataRow& carse = StarSystems[2];
         carse[TStarSystemRecord::InvasionActive] = 1;
         carse[TStarSystemRecord::InvasionAttacker] = faFederation;
         // A day count of INT_MAX is far beyond this length, so the invasion ends today; wrapped
         // round to a negative day it would seem not to have begun.
         carse[TStarSystemRecord::InvasionLength] = 300;
         carse[TStarSystemRecord::DefenderScore] = 1000;
       },
       [] { DailyCampaignResolution(); }, &StarSystems[2][TStarSystemRecord::InvasionDay], INT_MAX, INT_MAX,
       &StarSystems[2][TStarSystemRecord::InvasionActive]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs before the counter is written, so nothing in it can replace the starting value.
    c.setUp();
    *c.counter = c.before;
    c.day();
    EXPECT_EQ(*c.counter, c.after);
    // Null in the rows where the limit ends nothing, such as the days at war or at peace.
    if (c.ended) {
      EXPECT_EQ(*c.ended, 0);
    }
  }
}

TEST_F(DayTickTest, WarmUpDaysShowNoDialogAndLeaveTheDialogsInstalled) {
  GameDay = kDayTurning70 - 1;
  Player[TPlayerRecord::LoanOwed] = 1'000;
  Player[TPlayerRecord::LoanDaysLeft] = 31;
  NewWorldWarmUp = true;
  AdvanceDay();
  // The flag is global, and left on it would silence the second day below as well.
  NewWorldWarmUp = false;
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Player[TPlayerRecord::LoanDaysLeft], 30);  // the day itself did pass
  // The calls must still be in place after a silent day, since later days show their dialogs
  // through them.
  ASSERT_NE(Screens().ShowMessage3, nullptr);
  ASSERT_NE(Screens().ShowPictureDialog, nullptr);

  // Back to 31, so that this day crosses 30 again and the loan warning is due a second time.
  Player[TPlayerRecord::LoanDaysLeft] = 31;
  GameDay = kDayTurning80 - 1;
  AdvanceDay();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"StoryScreen Old age...", "NoticeDialog Warning", "NoticeDialog Loan"}));
}

TEST_F(DayTickTest, TheNewWorldReachesTheDayTickThroughTheRuleCalls) {
  // SetUp cleared the rule calls, so AdvanceDay can be reached through them only after this.
  InstallNavigationRuleCalls();
  const int day = GameDay;
  CallRule(Rules().AdvanceDay);
  EXPECT_EQ(GameDay, day + 1);
}

// Ordinary days, with no dialog and no news of their own, run on the stack
// and in the tables alone.
TEST_F(DayTickTest, OrdinaryDaysOfAFullGalaxyMakeNoHeapAllocation) {
  WarmUpGalaxyForCountedDays();
  int ordinary = 0;
  for (int day = 0; day < 400; ++day) {
    const CountedDay counted = AdvanceCountedDay();
    // A day with a dialog is left out, as recording one stores strings and may itself allocate.
    if (!counted.ordinary) continue;
    ++ordinary;
    EXPECT_EQ(counted.allocations, 0) << "day " << GameDay;
  }
  // Makes sure that enough days were really checked: more than 300 of the 400 have to be ordinary.
  EXPECT_GT(ordinary, 300);
}

}  // namespace
