/*
 * Checks the news list as items are pushed, aged and replaced: slot 1 holds the newest item, slot
 * kNewsCount the oldest, and the fields in NewsItems shift together with the texts in
 * NewsHeadlines. DailyMarketEvent runs mostly on scripted random draws, so a test can fix the
 * outcome and also check which ranges were asked for, in order. Items already listed take their
 * draws first, then comes the day's roll for a new event, and the event's own draws follow only if
 * it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market_fixture.h"
#include "navigation/news_list.h"
#include "navigation/prices.h"

namespace {

using namespace market_test;

class NewsListTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    LayOutGalaxy();
  }
};

TEST_F(NewsListTest, PushingMovesEveryItemBackAndDropsTheOldest) {
  for (int i = 1; i <= 21; ++i) {
    const int slot = PushNewsItem();
    ASSERT_EQ(slot, 1);
    EXPECT_EQ(NewsItems[1], NewsItems[0]) << "a pushed item starts blank";
    NewsItems[1][TNewsRecord::Active] = 1;
    NewsItems[1][TNewsRecord::DayCreated] = i;
    NewsItems[1][TNewsRecord::TextVariant] = i;
    NewsHeadlines[1] = "item " + std::to_string(i);
  }
  // Item 1 fell off the end; slot 1 holds the newest, slot 20 the oldest kept.
  for (int slot = 1; slot <= kNewsCount; ++slot) {
    // Item i is followed by 21 - i more pushes, so it ends in slot 22 - i: item 21 in slot 1, item
    // 2 in slot 20.
    EXPECT_EQ(NewsItems[slot][TNewsRecord::DayCreated], 22 - slot);
    EXPECT_EQ(NewsItems[slot][TNewsRecord::TextVariant], 22 - slot);
    EXPECT_EQ(NewsHeadlines[slot], "item " + std::to_string(22 - slot));
  }
  EXPECT_EQ(NewsItems[0][TNewsRecord::Active], 0);
  EXPECT_TRUE(NewsHeadlines[0].empty());
  EXPECT_FALSE(RowHoldsAny(NewsItems[kNewsCount + 1])) << "the dropped item is kept nowhere";
  PushNewsItem();
  // Slot 1 held variant 21 before this push. A variant carried over would pass for one already
  // drawn when the new item's article is written.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(NewsItems[1][TNewsRecord::TextVariant + k], 0);
  EXPECT_TRUE(NewsHeadlines[1].empty());
  // Every stored field moves with its item, the last one too.
  for (int f = 1; f <= kLastStoredField; ++f) NewsItems[1][f] = 1000 + f;
  // A copy, since the push below blanks slot 1.
  const TDataRow before = NewsItems[1];
  PushNewsItem();
  for (int f = 1; f <= kLastStoredField; ++f) EXPECT_EQ(NewsItems[2][f], before[f]) << f;
}

TEST_F(NewsListTest, AMarketEventArrivesActsOnPricesAndEnds) {
  GameDay = 40;
  {
    // Event on 5; type 1 + 0: a need; goods 50 (counts as 0) then 3; 180 + 10 days; system 1 + 8.
    ScriptedDraws script{5, 0, 50, 3, 10, 8};
    DailyMarketEvent();
    EXPECT_EQ(script.Ranges(), (std::vector<int>{100, 130, 101, 101, 90, 24}));
  }
  const auto& item = NewsItems[1];
  EXPECT_EQ(item[TNewsRecord::Active], 1);
  EXPECT_EQ(item[TNewsRecord::NewsType], ntNeed);
  EXPECT_EQ(item[TNewsRecord::Subject], 3);
  EXPECT_EQ(item[TNewsRecord::DayCreated], 40);
  EXPECT_EQ(item[TNewsRecord::DaysLeft], 190);
  EXPECT_EQ(item[TNewsRecord::System], 9);
  EXPECT_EQ(item[TNewsRecord::System2], 9);
  EXPECT_EQ(NewsHeadlines[1], SystemTexts[9][1] + " : Need for Weapons");
  // The need adds 80 % to the price of good 3 in system 9.
  EXPECT_EQ(ApplyMarketEvents(1000, 3, 9), 1800);

  // With one day left, the next ageing ends the event. The roll of 5 above started an event and
  // the 6 below starts none, so the limit lies between them.
  NewsItems[1][TNewsRecord::DaysLeft] = 1;
  {
    ScriptedDraws script{6};  // ageing, then no new event
    DailyMarketEvent();
    EXPECT_EQ(script.Remaining(), 0u);
  }
  EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], 0);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Active], 1);  // still listed
  EXPECT_EQ(ApplyMarketEvents(1000, 3, 9), 1000);
  {
    ScriptedDraws script{99};
    DailyMarketEvent();
  }
  // Ageing stops at 0 and does not run on to -1.
  EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], 0);
}

TEST_F(NewsListTest, EachDrawOfTheTypeGivesItsEventAndHeadline) {
  struct Case {
    int draw;  // t = 1 + draw
    int type;
    const char* headline;
  };
  // Both ends of the bands are tried: draws up to 29 give a need, up to 59 a surplus, up to 79 an
  // attack, up to 99 patrols, up to 119 smuggling, up to 129 plunder.
  const Case cases[] = {
      {30, ntSurplus, " : Surplus of Super Ore"},   {60, ntPirateAttack, " : Pirates attack"},
      {79, ntPirateAttack, " : Pirates attack"},    {80, ntPatrols, " : Increased patrols"},
      {100, ntSmuggling, " : Increased smuggling"}, {120, ntPlunder, " : Pirates plunder"},
      {129, ntPlunder, " : Pirates plunder"},       {59, ntSurplus, " : Surplus of Super Ore"},
      {99, ntPatrols, " : Increased patrols"},      {119, ntSmuggling, " : Increased smuggling"},
      {29, ntNeed, " : Need for Super Ore"},
  };
  for (const Case& c : cases) {
    std::vector<int> draws{0, c.draw};
    // Only a need or a surplus draws a good; for the other types this extra value would be taken
    // as the lifetime and shift the rest.
    if (c.type == ntSurplus || c.type == ntNeed) draws.push_back(10);
    draws.insert(draws.end(), {0, 23});
    ScriptedDraws script(draws);
    DailyMarketEvent();
    EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], c.type) << c.draw;
    EXPECT_EQ(NewsHeadlines[1], SystemTexts[24][1] + c.headline) << c.draw;
    EXPECT_EQ(script.Remaining(), 0u) << c.draw;
  }
}

TEST_F(NewsListTest, RumoursRaiseTheGovernorsPopularityWhileListedBelowEighty) {
  AddNews(ntRumour, 4, 0, 0);  // lifetime over: it still works
  // The rumour was added for system 4, but the governor it helps is the one of System2.
  NewsItems[1][TNewsRecord::System2] = 6;
  auto& popularity = Locations[6][2][TLocationRecord::GovernorPopularity];
  struct Case {
    int before;
    int draw;
    int after;
  };
  // A draw below 30 adds one point, and only to a popularity below 80. At 80 and 95 the draw is
  // still made but changes nothing.
  const Case cases[] = {{50, 29, 51}, {50, 30, 50}, {79, 0, 80}, {80, 0, 80}, {95, 0, 95}};
  for (const Case& c : cases) {
    popularity = c.before;
    ScriptedDraws script{c.draw, 99};
    DailyMarketEvent();
    EXPECT_EQ(popularity, c.after) << c.before << " with " << c.draw;
    EXPECT_EQ(script.Ranges(), (std::vector<int>{100, 100})) << "the rumour's draw, then the day's event draw";
  }
}

TEST_F(NewsListTest, MarketEventsNeverNeedOrFloodGoodsElevenToEighteen) {
  RandSeed(99);
  std::vector<int> seen(kGoodCount + 1, 0);
  for (int day = 0; day < 20000; ++day) {
    DailyMarketEvent();
    const int type = NewsItems[1][TNewsRecord::NewsType];
    // An item stays in slot 1 until the next push, so only the day it was created may count it.
    if (NewsItems[1][TNewsRecord::DayCreated] == day && (type == ntNeed || type == ntSurplus))
      ++seen[NewsItems[1][TNewsRecord::Subject]];
    GameDay = day + 1;
  }
  // About 6 % of 20000 days start an event and 60 of 130 type draws name a good: some 550 events,
  // or 55 for each of ten goods, well above 20.
  for (int g = 1; g <= 10; ++g) EXPECT_GT(seen[g], 20) << g;
  for (int g = 11; g <= kGoodCount; ++g) EXPECT_EQ(seen[g], 0) << g;
  EXPECT_EQ(seen[0], 0);
}

}  // namespace
