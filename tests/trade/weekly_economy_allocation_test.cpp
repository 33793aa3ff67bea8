// Days of the full galaxy with the player's six own systems and four
// companies: the days their weeks fall on make no heap allocation either
// (operator new of this test program counts them).

#include <gtest/gtest.h>

#include "navigation/navigation_rule_calls.h"
#include "state/rule_calls.h"
#include "tests/navigation/counted_days.h"
#include "tests/trade/weekly_holdings.h"
#include "trade/trade_rule_calls.h"

namespace {

using namespace galaxy_test;

class WeeklyEconomyDays : public GalaxySimTest {
 protected:
  void SetUp() override {
    GalaxySimTest::SetUp();
    Rules() = RuleCalls{};
    InstallNavigationRuleCalls();
    InstallTradeRuleCalls();
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    GalaxySimTest::TearDown();
  }
};

TEST_F(WeeklyEconomyDays, TheWeeksOfSixSystemsAndFourCompaniesMakeNoHeapAllocation) {
  WarmUpGalaxyForCountedDays();
  weekly_holdings::GiveThePlayerHoldings();
  const int capital = weekly_holdings::kOwnSystems[0];
  const int farm = weekly_holdings::kCompanySystems[0];
  TDataRow& company = Locations[farm][weekly_holdings::CompanySite(farm)];
  int weeksCounted = 0;
  for (int day = 0; day < 140; ++day) {
    const bool weekDay = day % 7 == 0;
    if (weekDay) weekly_holdings::StartTheirWeeks();
    const std::int32_t treasury = StarSystems[capital][TStarSystemRecord::Treasury];
    const std::int32_t balance = company[TLocationRecord::Balance];
    const CountedDay counted = AdvanceCountedDay();
    if (weekDay) {
      // Both weeks ran: the capital's treasury and the farm's account moved.
      EXPECT_NE(StarSystems[capital][TStarSystemRecord::Treasury], treasury) << "day " << day;
      EXPECT_NE(company[TLocationRecord::Balance], balance) << "day " << day;
    }
    if (!counted.ordinary) continue;
    weeksCounted += weekDay;
    EXPECT_EQ(counted.allocations, 0) << "day " << day << (weekDay ? ", a week's day" : "");
  }
  EXPECT_GT(weeksCounted, 15);
  EXPECT_EQ(StarSystems[capital][TStarSystemRecord::Owner], faOwnEmpire);
}

}  // namespace
