// Years of day ticks with every routine installed as in the game (the weekly
// economy of the player's holdings, the mission boards, the wars and
// invasions, the stories due where the ship arrives): the game's tables stay
// in range year after year. Two years by default; KV_SOAK_YEARS (scripts/soak)
// runs as many as asked.

#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "navigation/due_stories.h"
#include "navigation/war.h"
#include "state/ship_types.h"
#include "tests/missions/every_rule_call_days.h"
#include "tests/trade/weekly_holdings.h"

namespace {

using namespace galaxy_test;

bool InRange(long value, long low, long high) { return value >= low && value <= high; }

// Money that has wrapped round lands far below any debt the game allows.
constexpr long kNoWrap = -1'000'000'000;

// The game state's invariants: what a year of days must never leave behind.
void CheckTheGameState(int year) {
  const std::string when = "after year " + std::to_string(year);
  ASSERT_TRUE(InRange(Player[TPlayerRecord::Credits], kNoWrap, std::numeric_limits<std::int32_t>::max() - 1)) << when;
  ASSERT_TRUE(InRange(PlayerShip[TShipRecord::System], 1, kSystemCount)) << when;
  ASSERT_TRUE(InRange(PlayerShip[TShipRecord::ShipType], 1, kShipTypeCount)) << when;
  int hold = 0;
  for (int g = 1; g <= kGoodCount; ++g) {
    ASSERT_GE(CargoHold[g], 0) << when << ", good " << g;
    hold += CargoHold[g];
  }
  ASSERT_LE(hold, std::max<int>(PlayerShip[TShipRecord::CargoCapacity], 0)) << when;
  for (int s = 1; s <= kSystemCount; ++s) {
    const TDataRow& system = StarSystems[s];
    ASSERT_TRUE(IsFaction(system[TStarSystemRecord::Owner])) << when << ", system " << s;
    ASSERT_GT(system[TStarSystemRecord::Treasury], kNoWrap) << when << ", system " << s;
    if (system[TStarSystemRecord::InvasionActive] > 0) {
      ASSERT_TRUE(InRange(system[TStarSystemRecord::InvasionAttacker], 1, 4)) << when << ", system " << s;
    }
    for (int l = 1; l <= kSlotCount; ++l) {
      ASSERT_GT(Locations[s][l][TLocationRecord::Balance], kNoWrap) << when << ", system " << s << " slot " << l;
      for (int g = 1; g <= kGoodCount; ++g) {
        ASSERT_GE(GoodStock[s][l][g], 0) << when << ", system " << s << " slot " << l << " good " << g;
        ASSERT_GE(GoodPrices[s][l][g], 0) << when << ", system " << s << " slot " << l << " good " << g;
      }
    }
    for (int k = 1; k <= kOfferCount; ++k) {
      const TDataRow& offer = MissionOffers[s][k];
      if (offer[TMissionRecord::Active] == 0) continue;
      ASSERT_TRUE(InRange(offer[TMissionRecord::TargetSystem], 0, kSystemCount)) << when << ", offer " << s << "/" << k;
      ASSERT_TRUE(InRange(offer[TMissionRecord::TargetLocation], 0, kSlotCount)) << when << ", offer " << s << "/" << k;
    }
    for (int k = 1; k <= kSpaceObjectCount; ++k)
      if (SpaceObjects[s][k][TSpaceObjectRecord::Active] > 0) {
        ASSERT_TRUE(InRange(SpaceObjects[s][k][TSpaceObjectRecord::DaysLeft], 1, 300)) << when;
      }
  }
  for (int a = 0; a < kFactionCount; ++a)
    for (int b = 1; b < kFactionCount; ++b)
      ASSERT_TRUE(InRange(FactionRelations[a][TFactionRecord::AtWarWith(b)], 0, 1)) << when;
  for (int c = 1; c <= kRadarContactCount; ++c) {
    const TDataRow& contact = RadarContacts[c];
    if (contact[TRadarContact::Active] == 0) continue;
    ASSERT_TRUE(InRange(contact[TRadarContact::ShipType], 1, kShipTypeCount)) << when;
    ASSERT_TRUE(IsFaction(contact[TRadarContact::Faction]))
        << when << ", contact " << c << " of faction " << contact[TRadarContact::Faction];
  }
  for (int n = 1; n <= kNewsCount; ++n)
    if (NewsItems[n][TNewsRecord::Active] > 0) {
      ASSERT_TRUE(InRange(NewsItems[n][TNewsRecord::NewsType], 1, 20)) << when;
    }
}

int SoakYears() {
  const char* years = std::getenv("KV_SOAK_YEARS");
  return years && *years ? std::atoi(years) : 2;
}

class DayTickSoak : public EveryRuleCallDays {};

TEST_F(DayTickSoak, YearsOfDaysLeaveEveryTableInRange) {
  WarmUpGalaxyForCountedDays();
  weekly_holdings::GiveThePlayerHoldings();
  SetWar(1, 3, 1);
  const int years = SoakYears();
  int news = 0, weeks = 0;
  for (int year = 1; year <= years; ++year) {
    for (int day = 0; day < 365; ++day) {
      if (day % 7 == 0) {
        weekly_holdings::StartTheirWeeks();
        ++weeks;
      }
      // The ship travels: a new system every few days, in flight every other,
      // the stories due at its arrival played, and the boards refilled as the
      // player takes offers.
      if (day % 5 == 0) {
        PlayerShip[TShipRecord::System] = 1 + (year * 7 + day) % kSystemCount;
        PlayerShip[TShipRecord::Location] = 1 + day % 3;
        PlayDueStories(stArrival, PlayerShip[TShipRecord::System], PlayerShip[TShipRecord::Location]);
      }
      Record().flightShown = day % 2 == 0;
      for (int s = 1; s <= kSystemCount; ++s) ClearRows(MissionOffers[s][(day + s) % kOfferCount + 1]);
      const int newest = NewsItems[1][TNewsRecord::DayCreated];
      AdvanceDay();
      news += NewsItems[1][TNewsRecord::DayCreated] != newest;
      // The dialogs of the day are recorded, not kept.
      Record().dialogs.clear();
    }
    CheckTheGameState(year);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(news, years * 10);
  EXPECT_GE(weeks, years * 52);
}

}  // namespace
