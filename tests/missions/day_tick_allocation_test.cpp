// The day tick with the mission boards running makes no heap allocation:
// operator new of this test program counts the allocations of every day.

#include <gtest/gtest.h>

#include "state/ship_types.h"
#include "tests/missions/every_rule_call_days.h"
#include "tests/trade/weekly_holdings.h"

namespace {

using namespace galaxy_test;

int WarshipOfClass(int sizeClass) {
  for (int t = 1; t <= kShipTypeCount; ++t)
    if (GetShipClass(t) == sizeClass && GetShipProperty(t, spRole) == 1) return t;
  return 0;
}

int ActiveOffers() {
  int n = 0;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kOfferCount; ++k) n += MissionOffers[s][k][TMissionRecord::Active] == 1;
  return n;
}

class DayTickWithBoardsTest : public EveryRuleCallDays {};

// Every size class of ship, at peace and at war with invasions under way, in
// flight every other day, while the player keeps taking offers so that every
// board is refilled each day.
TEST_F(DayTickWithBoardsTest, OrdinaryDaysWithTheBoardsRefillingMakeNoHeapAllocation) {
  WarmUpGalaxyForCountedDays();
  SelectedLocation = 2;
  SetWar(1, 3, 1);
  StarSystems[5][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[5][TStarSystemRecord::InvasionAttacker] = 1;

  int ordinary = 0;
  int offersMade = 0;
  for (int day = 0; day < 500; ++day) {
    PlayerShip[TShipRecord::ShipType] = WarshipOfClass(day / 100 + 1);
    PlayerShip[TShipRecord::System] = day % kSystemCount + 1;
    Record().flightShown = day % 2 == 0;
    for (int s = 1; s <= kSystemCount; ++s) ClearRows(MissionOffers[s][(day + s) % kOfferCount + 1]);
    const int before = ActiveOffers();
    const CountedDay counted = AdvanceCountedDay();
    if (!counted.ordinary) continue;
    ++ordinary;
    offersMade += ActiveOffers() - before;
    EXPECT_EQ(counted.allocations, 0) << "day " << GameDay << ", ship class " << day / 100 + 1;
  }
  EXPECT_GT(ordinary, 350);
  // Nearly every board put a new offer up each day.
  EXPECT_GT(offersMade, ordinary * 20);
}

}  // namespace

namespace {

using namespace galaxy_test;

class EveryRoutineDays : public EveryRuleCallDays {};

// Every routine the game installs, with the player's own systems and
// companies: the weeks of the holdings and the boards' refills together on
// the same days still make no heap allocation.
TEST_F(EveryRoutineDays, TheHoldingsWeeksAndTheBoardsTogetherMakeNoHeapAllocation) {
  WarmUpGalaxyForCountedDays();
  weekly_holdings::GiveThePlayerHoldings();
  const int capital = weekly_holdings::kOwnSystems[0];
  int ordinary = 0, weeksCounted = 0;
  for (int day = 0; day < 140; ++day) {
    const bool weekDay = day % 7 == 0;
    if (weekDay) weekly_holdings::StartTheirWeeks();
    for (int s = 1; s <= kSystemCount; ++s) ClearRows(MissionOffers[s][(day + s) % kOfferCount + 1]);
    const std::int32_t treasury = StarSystems[capital][TStarSystemRecord::Treasury];
    const CountedDay counted = AdvanceCountedDay();
    if (weekDay) {
      EXPECT_NE(StarSystems[capital][TStarSystemRecord::Treasury], treasury) << "day " << day;
    }
    if (!counted.ordinary) continue;
    ++ordinary;
    weeksCounted += weekDay;
    EXPECT_EQ(counted.allocations, 0) << "day " << day << (weekDay ? ", a week's day" : "");
  }
  EXPECT_GT(ordinary, 100);
  EXPECT_GT(weeksCounted, 15);
}

}  // namespace
