// The player's companies without widgets: the weekly run of costs, supply,
// production and sale, bankruptcy, and the company screen's actions with
// their notices.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "state/awards.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/screen_calls.h"
#include "state/text_codec.h"
#include "tests/trade/trade_fixture.h"
#include "trade/companies.h"
#include "trade/company_view.h"

namespace {

using namespace trade_test;

// These index CargoHold and the market rows. For the farm used here Robotics is the supply,
// Delicacies the product at levels 3 and 4, and Rare pets the product at level 5.
constexpr int kRobotics = 5, kDelicacies = 7, kRarePets = 8;

// What the screen hooks saw during one test. Redraws and plain notices share the one list `calls`,
// so their order against each other can be checked. News goes to a list of its own, while the
// yes/no question and the refresh of the money bar leave no entry in `calls`.
struct CompanyScreens {
  std::vector<std::string> calls;  // "company screen", "planet screen", "travel screen", "NoticeDialog <topic>"...
  struct News {
    std::string picture, topic, topic2, text;
  };
  std::vector<News> news;
  // The reply the scripted question hands back: 1 is yes, 2 is no. The default is the refusal, so
  // a test that wants a company closed has to set 1 itself.
  int answer4 = 2;
  std::int32_t barCredits = -1;  // the credits the navigation bar shows since its last refresh
};

// The one record shared by the hooks and the tests. The hooks are lambdas without captures, so
// they reach it through this function. The reference stays good for the whole run, and SetUp
// resets the contents in place.
CompanyScreens& Record() {
  static CompanyScreens record;
  return record;
}

// Fixture for a player who owns one farm at the ship's place. SetUp puts recording hooks behind
// the screen calls and founds a level 1 company. A test then writes the company's fields through
// the reference helpers, runs a week or a screen action, and reads back the rows, the dialogs and
// the record of calls.
class CompanyTest : public TradeTest {
 protected:
  // The base set-up runs first, so that the hooks and the company laid down here stand on top of
  // what it prepares. One test calls this again for each of its cases to begin anew, so it must
  // stay repeatable within a single test.
  void SetUp() override {
    TradeTest::SetUp();
    Record() = CompanyScreens{};
    ScreenCalls& s = Screens();
    s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
      // The dialog list keeps the wording and `calls` keeps the moment. A test of the order, such
      // as a redraw before the notice, needs the second entry as well.
      Screen().dialogs.push_back({"NoticeDialog", topic, text, ""});
      Record().calls.push_back("notice " + topic);
    };
    s.ShowMessage4 = [](const std::string& topic, const std::string& text) {
      Screen().dialogs.push_back({"YesNoQuestion", topic, text, ""});
      // The answer comes back through the global YesNoQuestionResult and not as a return value, so
      // it has to be set before this hook returns to the code that asked.
      YesNoQuestionResult = Record().answer4;
    };
    s.ShowMessage8 = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                        const std::string& text) {
      Record().news.push_back({picture, topic, topic2, text});
    };
    s.UpdateCompanyScreen = [] { Record().calls.push_back("company screen"); };
    // Copies the credits as they stand at the moment of the refresh. If an action changed the
    // money after its refresh, or left the refresh out, the old number would remain here and the
    // comparison with the player's credits would fail.
    s.UpdateMoneyAndShields = [] { Record().barCredits = Player[TPlayerRecord::Credits]; };
    s.UpdatePlanetScreen = [] { Record().calls.push_back("planet screen"); };
    s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
      Record().calls.push_back("travel screen " + std::to_string(redraw) + " " + std::to_string(system));
    };
    Found(1);
  }

  // A farm of the player at the ship's place (the farm world, slot 2).
  static void Found(std::int32_t level) {
    // Writes the owner, level, balance and texts and nothing else. The stocks, order boxes,
    // bankruptcy flag, week counter and kind of the place keep their values, so a test that founds
    // again midway has to set those it depends on.
    TDataRow& row = Company();
    row[TLocationRecord::OwnedByPlayer] = 1;
    row[TLocationRecord::CompanyLevel] = level;
    row[TLocationRecord::Balance] = 25'000;
    // Text 1 of a place is its own name, text 3 the company's name and text 4 the word for its
    // product that the flavour text uses. The system's name is text 1 of its own row.
    LocationTexts[kHome][kFarm][1] = "Hope Prime";
    LocationTexts[kHome][kFarm][3] = "Voss Farms";
    LocationTexts[kHome][kFarm][4] = "crops";
    SystemTexts[kHome][1] = "Hope";
  }
  // This and the three helpers below return references into the row itself, so tests assign
  // through them as well as read.
  static TDataRow& Company() { return Locations[kHome][kFarm]; }
  static std::int32_t& Balance() { return Company()[TLocationRecord::Balance]; }
  static std::int32_t& SupplyStock() { return Company()[TLocationRecord::CompanySupplyStock]; }
  static std::int32_t& ProductStock() { return Company()[TLocationRecord::CompanyProductStock]; }
  // The company's seventh day.
  static void RunWeek() {
    // The counter goes up by one a day and falls back to 0 on the seventh, when the week is run.
    // Starting from 6, a single daily call is enough to reach that day.
    Company()[TLocationRecord::WeekDayCounter] = 6;
    RunWeeklyCompanyProduction();
  }
  // Flattens each dialog to "form topic / text", so that a whole run of dialogs can be compared in
  // one go, with its order and its number of entries. Questions appear here too, under their own
  // form name.
  static std::vector<std::string> Notices() {
    std::vector<std::string> shown;
    for (const Shown& d : Dialogs()) shown.push_back(d.form + " " + d.topic + " / " + d.text);
    return shown;
  }
};

// Sets up places that must keep no week next to three that must, then runs seven days. For six
// days just the counter moves; the seventh sets it back to 0 and charges the costs.
TEST_F(CompanyTest, AWeekPassesOnEverySeventhDayOfEachCompany) {
  Locations[kHome][kHideout][TLocationRecord::OwnedByPlayer] = 1;  // an outpost: the day tick's own step
  Locations[kHome][kStation][TLocationRecord::OwnedByPlayer] = 1;
  Locations[kHome][kStation][TLocationRecord::Visible] = 0;  // not found yet
  Locations[kHome][kStation][TLocationRecord::CompanyLevel] = 1;
  // A place of no kind (a damaged save's) owned and found keeps no week.
  TDataRow& unclassified = Locations[kHome][6];
  unclassified[TLocationRecord::Kind] = lkUnclassified;
  unclassified[TLocationRecord::Visible] = 1;
  unclassified[TLocationRecord::OwnedByPlayer] = 1;
  unclassified[TLocationRecord::CompanyLevel] = 1;
  // A farm found but owned by nobody keeps no week and pays nothing.
  TDataRow& unowned = Locations[kHome][7];
  unowned[TLocationRecord::Kind] = Company()[TLocationRecord::Kind];
  unowned[TLocationRecord::Visible] = 1;
  unowned[TLocationRecord::OwnedByPlayer] = 0;
  unowned[TLocationRecord::CompanyLevel] = 1;
  unowned[TLocationRecord::Balance] = 25'000;
  // Nor do the tables' unused rows 0 of a system and of the systems, whatever they hold.
  TDataRow& unused = Locations[kHome][0];
  TDataRow& noSystem = Locations[0][kFarm];
  for (TDataRow* row : {&unused, &noSystem}) {
    (*row)[TLocationRecord::Kind] = Company()[TLocationRecord::Kind];
    (*row)[TLocationRecord::Visible] = 1;
    (*row)[TLocationRecord::OwnedByPlayer] = 1;
    (*row)[TLocationRecord::CompanyLevel] = 1;
    (*row)[TLocationRecord::Balance] = 25'000;
  }
  // The first and last places of the last system keep their weeks like any other.
  TDataRow& first = Locations[kSystemCount][1];
  TDataRow& last = Locations[kSystemCount][kSlotCount];
  Company()[TLocationRecord::WeekDayCounter] = 0;
  // Copies the farm's whole row to both end places, so all three start with the same kind, level,
  // balance and counter. The farm's counter is set to 0 first because the copies take it over.
  first = last = Company();
  for (int day = 1; day <= 6; ++day) {
    RunWeeklyCompanyProduction();
    EXPECT_EQ(Company()[TLocationRecord::WeekDayCounter], day);
    // Looked at on each of the six days, because a counter that did run would be back at 0 after
    // the seventh and could not be told from one that stood still.
    EXPECT_EQ(unclassified[TLocationRecord::WeekDayCounter], 0) << "day " << day;
    EXPECT_EQ(Balance(), 25'000) << "day " << day;
  }
  RunWeeklyCompanyProduction();
  EXPECT_EQ(Company()[TLocationRecord::WeekDayCounter], 0);
  EXPECT_EQ(Balance(), 25'000 - 200);  // level 1's weekly costs
  for (const TDataRow* row : {&first, &last}) {
    EXPECT_EQ((*row)[TLocationRecord::Balance], 25'000 - 200);
    EXPECT_EQ((*row)[TLocationRecord::WeekDayCounter], 0);
  }
  EXPECT_EQ(Locations[kHome][kHideout][TLocationRecord::WeekDayCounter], 0);
  EXPECT_EQ(Locations[kHome][kStation][TLocationRecord::WeekDayCounter], 0);
  EXPECT_EQ(Locations[kHome][kStation][TLocationRecord::Balance], 0);
  EXPECT_EQ(unowned[TLocationRecord::WeekDayCounter], 0);
  // The balance is the telling check here. A company that had its week would have lost its costs,
  // 25,000 - 200 = 24,800 at level 1, while its counter would read 0 either way.
  EXPECT_EQ(unowned[TLocationRecord::Balance], 25'000);
  for (const TDataRow* row : {&unused, &noSystem}) {
    EXPECT_EQ((*row)[TLocationRecord::WeekDayCounter], 0);
    EXPECT_EQ((*row)[TLocationRecord::Balance], 25'000);
  }
}

// The screen's company is the one at the ship's own place: the first and last
// places of its system like any other, never a row outside them, though a
// damaged save's rows there claim a company.
TEST_F(CompanyTest, TheCompanyIsTheOneAtTheShipsPlace) {
  struct Case {
    std::int32_t system, location;
    bool found;
  };
  // The tables have a row 0 and a row past the last used one, and the cases write an owned mine
  // into them. A lookup by the ship's place without a check of both ends, for system and for slot,
  // would take such a row for a real company.
  for (const Case& c :
       {Case{kHome, kFarm, true}, Case{kHome, 1, true}, Case{kHome, kSlotCount, true}, Case{kHome, 0, false},
        Case{kHome, kSlotCount + 1, false}, Case{0, kFarm, false}, Case{kSystemCount + 1, kFarm, false}}) {
    SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.location));
    // Starts each case from the same state. Without it the 7,000 withdrawn in one case would still
    // be in the credits of the next, and the sums of 17,000 and 10,000 below would not hold.
    SetUp();
    TDataRow& row = Locations[c.system][c.location];
    row[TLocationRecord::Kind] = lkMining;
    row[TLocationRecord::OwnedByPlayer] = 1;
    row[TLocationRecord::CompanyLevel] = 1;
    row[TLocationRecord::Balance] = 7'000;
    PlayerShip[TShipRecord::System] = c.system;
    PlayerShip[TShipRecord::Location] = c.location;
    EXPECT_EQ(GetCompanyScreenView().owned, c.found);
    if (!c.found) {
      // No action of the screen reaches the row, says anything or asks.
      const TDataRow before = row;
      ProductStock() = 5;
      // Gives the unload something it could move. The hold still showing 3 afterwards proves that
      // the action stopped before touching it.
      CargoHold[kRobotics] = 3;
      UpgradeCompany(2);
      UnloadCompanySupply();
      LoadCompanyProducts();
      PayCompanyDebts();
      ToggleCompanyOrder(1);
      EXPECT_FALSE(EndCompanyBusiness());
      // The name comes back as it was given even though no company takes it; the place's text
      // below stays empty.
      EXPECT_EQ(RenameCompany("Elsewhere"), "Elsewhere");
      EXPECT_EQ(row, before);
      EXPECT_EQ(LocationTexts[c.system][c.location][3], "");
      EXPECT_EQ(CargoHold[kRobotics], 3);
      EXPECT_TRUE(Dialogs().empty());
      EXPECT_FALSE(CompanyOrdered(1));
      EXPECT_TRUE(GetCompanyUpgradeInfo(2).heading.empty());
    }
    // The same call is made in both kinds of case. With a company found, 10,000 + 7,000 gives
    // 17,000 and leaves a balance of 0; otherwise neither side moves.
    WithdrawCompanyBalance();
    EXPECT_EQ(Credits(), c.found ? 17'000 : 10'000);
    EXPECT_EQ(row[TLocationRecord::Balance], c.found ? 0 : 7'000);
  }
}

// An upgrade is offered only to the next level, and only to the levels 2 to 5;
// a company of level 0 (a damaged save's) is offered none.
TEST_F(CompanyTest, AnUpgradeIsOfferedOnlyToTheNextLevel) {
  // The two ends need the range as well as the step. From level 0 the next level is 1 and from
  // level 5 it is 6; both equal current + 1, yet neither may be offered.
  for (std::int32_t current = 0; current <= 5; ++current) {
    Company()[TLocationRecord::CompanyLevel] = current;
    for (std::int32_t level = 0; level <= 6; ++level)
      EXPECT_EQ(CompanyUpgradeOffered(level), level == current + 1 && level >= 2 && level <= 5)
          << current << " to " << level;
  }
  Company()[TLocationRecord::CompanyLevel] = 1;
  Company()[TLocationRecord::OwnedByPlayer] = 0;
  EXPECT_FALSE(CompanyUpgradeOffered(2)) << "nobody's company";
}

// A farm at level 5 needs 30 Robotics a week, makes 250 Rare pets and costs
// 20,000 a week. Robotics cost 400 at the farm; the sun (slot 1) and the
// asteroid base (slot 3) may offer some.
TEST_F(CompanyTest, AWeeksSupplyProductionAndSale) {
  struct Case {
    const char* what;
    std::int32_t supply;
    bool local, galaxy, sell;
    std::int32_t atSun, atAsteroids;  // the markets' Robotics
    // The whole change from the opening 25,000: the week's costs with any surcharge, the units
    // bought and the sale.
    std::int64_t balanceChange;
    std::int32_t supplyAfter, productAfter, sunAfter, asteroidsAfter;
  };
  // The week needs 30 units. With 20 in stock 10 are missing, and just then does a ticked box
  // raise the costs: the local one by half to 30,000, the galaxy one to 80,000. Markets of 3 and 4
  // give 7 units, so the week costs 30,000 + 7 x 400 = 32,800. The 27 units now at hand are still
  // used up, but nothing is made. With 9 and 50 on offer the first market gives 9 and the second
  // 1, leaving 49.
  const Case cases[] = {
      {"the stock covers the week: no surcharge though both boxes are ticked", 40, true, true, false, 5, 10, -20'000,
       10, 250, 5, 10},
      {"the stock just covers the week: no surcharge for the ticked box", 30, true, false, false, 5, 10, -20'000, 0,
       250, 5, 10},
      {"short without a box: the stock is used up, nothing is made", 20, false, false, false, 5, 10, -20'000, 0, 0, 5,
       10},
      {"the local box buys in slot order at the farm's price and falls 3 short", 20, true, false, false, 3, 4,
       -30'000 - 7 * 400, 0, 0, 0, 0},
      {"the local box covers the week", 20, true, false, false, 5, 50, -30'000 - 10 * 400, 0, 250, 0, 45},
      {"the local box buys the one unit still missing at the second market", 20, true, false, false, 9, 50,
       -30'000 - 10 * 400, 0, 250, 0, 49},
      {"a damaged save's stock below 0 sells nothing and takes nothing", 20, true, false, false, -5, 50,
       -30'000 - 10 * 400, 0, 250, -5, 40},
      {"both boxes: the galaxy-wide purchase, four times the costs, the markets untouched", 20, true, true, false, 5,
       10, -80'000 - 10 * 400, 0, 250, 5, 10},
      {"the galaxy box alone", 0, false, true, false, 0, 0, -80'000 - 30 * 400, 0, 250, 0, 0},
      {"the galaxy box buys a single missing unit", 29, false, true, false, 0, 0, -80'000 - 400, 0, 250, 0, 0},
      {"the sale: half the farm's price for the whole stock, rounded down", 40, false, false, true, 0, 0,
       -20'000 + 601 * 261 / 2, 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the level and the 25,000 that the last case changed. The remaining fields are set
    // by hand below, since founding leaves them alone.
    Found(5);
    // The farm has a price for Robotics but none in stock. The sums use this 400 whichever market
    // the units come from, so the buyer's place sets the price.
    Market(kFarm, kRobotics, 400, 0);
    Market(kFarm, kRarePets, 601, 3);
    Stock(1, kRobotics) = c.atSun;
    Stock(kAsteroids, kRobotics) = c.atAsteroids;
    // A market not found yet sells the company nothing.
    Locations[kHome][kStation][TLocationRecord::Visible] = 0;
    Stock(kStation, kRobotics) = 50;
    SupplyStock() = c.supply;
    // In the sale case the 11 old units are joined by the week's 250 before the sale, so 261 are
    // sold. The halving comes after the multiplication: 601 x 261 = 156,861 gives 78,430, whereas
    // halving the price first to 300 would give 78,300.
    ProductStock() = c.sell ? 11 : 0;
    Company()[TLocationRecord::CompanyAutoBuyLocal] = c.local;
    Company()[TLocationRecord::CompanyAutoBuyGalaxy] = c.galaxy;
    Company()[TLocationRecord::CompanyAutoSell] = c.sell;
    RunWeek();
    EXPECT_EQ(Balance(), 25'000 + c.balanceChange);
    EXPECT_EQ(SupplyStock(), c.supplyAfter);
    EXPECT_EQ(ProductStock(), c.productAfter);
    EXPECT_EQ(Stock(1, kRobotics), c.sunAfter);
    EXPECT_EQ(Stock(kAsteroids, kRobotics), c.asteroidsAfter);
    EXPECT_EQ(Stock(kStation, kRobotics), 50);
    EXPECT_EQ(Stock(kFarm, kRarePets), 3) << "the sale leaves the market's own stock alone";
  }
  // Even the dearest case, 80,000 in costs and 30 units at 400, ends at 25,000 - 92,000 = -67,000.
  // That is far from the bankruptcy limit, so no case may bring news.
  EXPECT_TRUE(Record().news.empty());

  // The local box buys a market's last unit, and at the system's last slot too;
  // never from the table's unused row 0, whatever it holds.
  Found(5);
  Locations[kHome][0][TLocationRecord::Visible] = 1;
  Stock(0, kRobotics) = 50;
  Market(kFarm, kRobotics, 400, 0);
  // Empties the places between the first and the last slot, so that the missing units can come
  // from those two ends alone.
  Stock(kAsteroids, kRobotics) = Stock(kStation, kRobotics) = 0;
  Stock(1, kRobotics) = 1;
  Place(kSlotCount, lkMining, faFederation);
  Stock(kSlotCount, kRobotics) = 12;
  SupplyStock() = 20;
  ProductStock() = 0;
  Company()[TLocationRecord::CompanyAutoBuyLocal] = 1;
  Company()[TLocationRecord::CompanyAutoBuyGalaxy] = 0;
  Company()[TLocationRecord::CompanyAutoSell] = 0;
  RunWeek();
  EXPECT_EQ(Stock(1, kRobotics), 0);
  // Ten units are missing. Slot 1 gives its single one and the last slot the other nine, which
  // leaves 12 - 9 = 3 there.
  EXPECT_EQ(Stock(kSlotCount, kRobotics), 3);
  EXPECT_EQ(Stock(0, kRobotics), 50);
  EXPECT_EQ(ProductStock(), 250);
  EXPECT_EQ(Balance(), 25'000 - 30'000 - 10 * 400);
}

// The limit is tested against the balance as it stands before the week's costs, and it has to be
// passed, not just reached. A bankrupt company's week charges nothing, uses no supply and makes
// nothing.
TEST_F(CompanyTest, BankruptcyStopsTheWeekOneCreditPastTheLimitAndIsNewsOnce) {
  Found(5);  // the limit: 10 x 1,000,000
  SupplyStock() = 100;
  LocationTexts[kHome][kFarm][3] = "Voss & Sons";
  // At exactly the limit the week runs in full: 20,000 in costs, 30 of the 100 supplies used and
  // 250 products made. Those results are the 70 and 250 that must still stand after the next week.
  Balance() = -10'000'000;
  RunWeek();
  EXPECT_EQ(Balance(), -10'020'000) << "exactly at the limit the week still runs";
  EXPECT_EQ(ProductStock(), 250);
  EXPECT_TRUE(Record().news.empty());

  Balance() = -10'000'001;
  GameDay = 400;
  {
    // Fixes the random draw so that the length of the news item is known. The first draw asks for
    // a range of 30 and gets 5; with the base of 20 days that makes the 25 days left checked
    // below.
    ScriptedDraws draws{5};  // the item's days
    RunWeek();
    ASSERT_FALSE(draws.Ranges().empty());
    EXPECT_EQ(draws.Ranges().front(), 30) << "the item runs 20 to 49 days";
  }
  EXPECT_EQ(Balance(), -10'000'001);
  EXPECT_EQ(SupplyStock(), 70);
  EXPECT_EQ(ProductStock(), 250);
  EXPECT_EQ(Company()[TLocationRecord::CompanyBankrupt], 1);
  const TDataRow& item = NewsItems[1];
  EXPECT_EQ(item[TNewsRecord::Active], 1);
  EXPECT_EQ(item[TNewsRecord::NewsType], ntBankruptcy);
  EXPECT_EQ(item[TNewsRecord::Subject], kHome);
  EXPECT_EQ(item[TNewsRecord::Subject2], kFarm);
  EXPECT_EQ(item[TNewsRecord::System], kHome);
  EXPECT_EQ(item[TNewsRecord::DayCreated], 400);
  EXPECT_EQ(item[TNewsRecord::DaysLeft], 25);
  // The stored headline keeps the single & of the name. It is doubled just for the caption of the
  // news window, so the two texts must not be taken from one another unchanged.
  EXPECT_EQ(NewsHeadlines[1], "Voss & Sons bankrupt.");
  ASSERT_EQ(Record().news.size(), 1u);
  EXPECT_EQ(Record().news[0].picture, "news.jpg");
  EXPECT_EQ(Record().news[0].topic, "News!");
  EXPECT_EQ(Record().news[0].topic2, "Voss && Sons bankrupt.") << "the caption shows the name's & as typed";
  EXPECT_NE(Record().news[0].text.find("10,000,001"), std::string::npos) << Record().news[0].text;

  // The balance is still past the limit, so this week stops again. The flag set by the week before
  // is what keeps it from being told a second time.
  RunWeek();
  EXPECT_EQ(Record().news.size(), 1u) << "no second news while the flag stays";
  // More than enough for the whole debt. Paying in full clears the flag; a part payment leaves it
  // set.
  Player[TPlayerRecord::Credits] = 20'000'000;
  PayCompanyDebts();
  EXPECT_EQ(Company()[TLocationRecord::CompanyBankrupt], 0);
}

TEST_F(CompanyTest, MoneyAndStocksStopAtTheLimitsInsteadOfWrapping) {
  Found(5);
  SupplyStock() = 30;
  // The week's 250 units do not fit into the 100 that are left, so the stock has to stop at the
  // maximum. Half of 600 for each of those units is far more than 32 bits hold, so the sale must
  // be worked out in a wider type before the balance is capped.
  ProductStock() = std::numeric_limits<std::int32_t>::max() - 100;
  Balance() = std::numeric_limits<std::int32_t>::max() - 5'000;
  Company()[TLocationRecord::CompanyAutoSell] = 1;
  Market(kFarm, kRarePets, 600, 0);
  RunWeek();
  EXPECT_EQ(Balance(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ProductStock(), 0);

  // A withdrawal moves what the credits can hold and leaves the rest.
  Player[TPlayerRecord::Credits] = std::numeric_limits<std::int32_t>::max() - 1'000;
  // The credits have room for 1,000 more, so exactly that much leaves the balance.
  WithdrawCompanyBalance();
  EXPECT_EQ(Player[TPlayerRecord::Credits], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Balance(), std::numeric_limits<std::int32_t>::max() - 1'000);
}

// Walks from level 2 to level 4. A refused upgrade must leave money, stock and level as they were;
// one that goes through takes the price and the supplies, and draws a new product word where the
// product changes.
TEST_F(CompanyTest, UpgradesGoOneLevelAtATimeAndTheProductFollows) {
  Found(2);
  Player[TPlayerRecord::Credits] = 100'000;
  UpgradeCompany(4);
  EXPECT_TRUE(Dialogs().empty()) << "a level not next in line does nothing";
  EXPECT_EQ(Company()[TLocationRecord::CompanyLevel], 2);

  UpgradeCompany(3);
  // One unit short of the 500 needed, with exactly the price in hand on the next line. Money equal
  // to the price is therefore enough, and the refusal has to name the supply.
  SupplyStock() = 499;
  Player[TPlayerRecord::Credits] = 250'000;
  UpgradeCompany(3);
  EXPECT_EQ(Notices(), (std::vector<std::string>{
                           "NoticeDialog Upgrade / You do not have enough money.",
                           "NoticeDialog Upgrade / Your company needs to have 500 units of \"Robotics\" in stock."}));
  EXPECT_EQ(Player[TPlayerRecord::Credits], 250'000);
  EXPECT_EQ(Company()[TLocationRecord::CompanyLevel], 2);

  // More than is needed, to show that the upgrade takes its 500 and leaves 20 where it could have
  // emptied the stock.
  SupplyStock() = 520;
  Record().calls.clear();
  {
    ScriptedDraws draws{1};  // the product's flavour name: the second of its band
    UpgradeCompany(3);
  }
  EXPECT_EQ(Player[TPlayerRecord::Credits], 0);
  EXPECT_EQ(SupplyStock(), 20);
  EXPECT_EQ(Company()[TLocationRecord::CompanyLevel], 3);
  EXPECT_EQ(LocationTexts[kHome][kFarm][4], "chocolates");
  EXPECT_EQ(CompanyDescription(kHome, kFarm),
            "Voss Farms is an important producer of delicacies and it´s chocolates are known even beyond the Hope "
            "system. Good sorted chains supply your goods throughout the galaxy.");
  // The screen is redrawn before the notice opens, so the player reads the message over the new
  // level.
  EXPECT_EQ(Record().calls, (std::vector<std::string>{"company screen", "notice Upgrade"}));
  EXPECT_EQ(Dialogs().back().text, "You upgrade your company to level 3!");

  // Level 4 costs 500,000 and 1,000 units, so 100,000 and an empty stock remain. Its notice ends
  // in a full stop where that of level 3 has an exclamation mark, so one shared text would not do.
  Player[TPlayerRecord::Credits] = 600'000;
  SupplyStock() = 1'000;
  UpgradeCompany(4);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 100'000);
  EXPECT_EQ(SupplyStock(), 0);
  EXPECT_EQ(Dialogs().back().text, "You upgrade your company to level 4.");
}

// Follows loading through its refusals in order: debts, then nothing in stock, which is silent,
// then no room in the hold. Unloading is tried with an empty hold, with a full lot and with a
// single unit.
TEST_F(CompanyTest, LoadingAndUnloadingTheHold) {
  Found(3);  // makes Delicacies from Robotics
  PlayerShip[TShipRecord::CargoCapacity] = 100;
  // Leaves 100 - 93 = 7 free places, so of the 50 products 7 are loaded and 43 stay behind.
  CargoHold[kSupplies] = 93;
  ProductStock() = 50;
  // A single credit of debt blocks the load; a balance of 0 set before the next call does not.
  Balance() = -1;
  LoadCompanyProducts();
  Balance() = 0;
  LoadCompanyProducts();
  EXPECT_EQ(CargoHold[kDelicacies], 7);
  EXPECT_EQ(ProductStock(), 43);
  LoadCompanyProducts();
  ProductStock() = 0;
  LoadCompanyProducts();  // nothing to load: nothing happens
  ProductStock() = 1;
  LoadCompanyProducts();  // a single unit is something to load
  // Five loads give four notices. The one with an empty stock says nothing although the hold is
  // full, so the stock is looked at before the room.
  EXPECT_EQ(Notices(), (std::vector<std::string>{
                           "NoticeDialog Debts! / You first have to pay the debts before you can load up the goods!",
                           "NoticeDialog Delicacies / You load up \"7\" units of Delicacies.",
                           "NoticeDialog No cargospace / You do not have any cargospace left.",
                           "NoticeDialog No cargospace / You do not have any cargospace left."}));
  // A load shows the company's stock and the map's hold anew before it is told.
  EXPECT_EQ(Record().calls,
            (std::vector<std::string>{"notice Debts!", "company screen", "travel screen 0 1", "notice Delicacies",
                                      "notice No cargospace", "notice No cargospace"}));

  Screen().dialogs.clear();
  Record().calls.clear();
  UnloadCompanySupply();
  EXPECT_EQ(SupplyStock(), 0);
  CargoHold[kRobotics] = 12;
  SupplyStock() = 3;
  UnloadCompanySupply();
  EXPECT_EQ(CargoHold[kRobotics], 0);
  EXPECT_EQ(SupplyStock(), 15);
  EXPECT_EQ(Notices(), (std::vector<std::string>{
                           "NoticeDialog No \"Robotics\" / You do not have any \"Robotics\" in your cargobay.",
                           "NoticeDialog Robotics / You unload 12 units of \"Robotics\"."}));
  // The refused unload tells first and redraws after. The one that goes through redraws company
  // and map, tells, and redraws the company once more at the end, which is why "company screen"
  // stands twice in a row between the two.
  EXPECT_EQ(Record().calls, (std::vector<std::string>{"notice No \"Robotics\"", "company screen", "company screen",
                                                      "travel screen 0 1", "notice Robotics", "company screen"}));
  CargoHold[kRobotics] = 1;  // a single unit is something to unload
  UnloadCompanySupply();
  EXPECT_EQ(CargoHold[kRobotics], 0);
  EXPECT_EQ(SupplyStock(), 16);
  EXPECT_EQ(Dialogs().back().text, "You unload 1 units of \"Robotics\".");

  // A level with no product (a damaged save's) loads nothing.
  Company()[TLocationRecord::CompanyLevel] = 9;
  ProductStock() = 10;
  // Makes room in the hold, and the balance is still 0, so neither lack of space nor debts can be
  // what stops the load below.
  CargoHold[kSupplies] = 0;
  // The whole hold is compared afterwards, so a load into any row of it would show, not just one
  // into a row the test thought of.
  const TDataRow hold = CargoHold;
  LoadCompanyProducts();
  EXPECT_EQ(ProductStock(), 10);
  EXPECT_EQ(CargoHold, hold);
  // Nor does a place of no kind of company (a damaged save's) take any supply, or say so.
  Company()[TLocationRecord::Kind] = lkSun;
  Screen().dialogs.clear();
  // Something lies in row 0 of the hold, so that an unload which fell back to index 0 for want of
  // a supply good would be seen to move it.
  CargoHold[0] = 4;
  UnloadCompanySupply();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(CargoHold[0], 4);
  EXPECT_EQ(SupplyStock(), 16);
  CargoHold[0] = 0;
}

// A first-level farm makes Supplies, the first of the goods, and names them.
TEST_F(CompanyTest, AFirstLevelFarmLoadsItsSupplies) {
  // The rest is about the good Supplies, so the test stops here if the farm's first level makes
  // something else.
  ASSERT_EQ(GetCompanyProduct(lkAgricultural, 1), kSupplies);
  ProductStock() = 5;
  LoadCompanyProducts();
  EXPECT_EQ(CargoHold[kSupplies], 5);
  EXPECT_EQ(Notices(), std::vector<std::string>{"NoticeDialog Supplies / You load up \"5\" units of Supplies."});
}

// A payment is the smaller of credits and debt, and a withdrawal takes the whole balance. Each
// case checks both sides of the transfer, the bankruptcy flag, the bar, the wording and the
// closing redraw.
TEST_F(CompanyTest, PayingDebtsAndWithdrawing) {
  struct Case {
    std::int32_t credits, balance;
    bool pay;  // else withdraw
    std::int32_t creditsAfter, balanceAfter;
    const char* notice;  // empty: none
  };
  // With 1,500 against a debt of 2,000 everything is paid, 500 stays owed and the notice names the
  // sum. With 2,000 the debt is gone and the notice names none. Credits below 0 count as no money.
  // A withdrawal at a balance of 0 is refused aloud, but at -300 it says nothing.
  const Case cases[] = {
      {500, 0, true, 500, 0, "N/A / You do not have any debts."},
      {0, -800, true, 0, -800, "N/A / You do not have any money."},
      {1, -800, true, 0, -799, "Pay debts: / You pay 1$ of the company debts."},
      {-50, -800, true, -50, -800, "N/A / You do not have any money."},
      {1'500, -2'000, true, 0, -500, "Pay debts: / You pay 1,500$ of the company debts."},
      {2'000, -2'000, true, 0, 0, "Pay debts: / You pay the company debts."},
      {500, 0, false, 500, 0, "Deduct balance / You do not have any money."},
      {500, 12'345, false, 12'845, 0,
       "Deduct balance / You transfer the companies revenue of 12,345$ to your account."},
      {500, 1, false, 501, 0, "Deduct balance / You transfer the companies revenue of 1$ to your account."},
      {500, -300, false, 500, -300, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.credits) + " " + std::to_string(c.balance) + (c.pay ? " pay" : " withdraw"));
    Screen().dialogs.clear();
    Record().calls.clear();
    Player[TPlayerRecord::Credits] = c.credits;
    // The bar starts out right, so a refusal needs no refresh to pass. Once money moves, the bar
    // agrees again only if the action refreshed it after the change.
    Record().barCredits = c.credits;
    Balance() = c.balance;
    Company()[TLocationRecord::CompanyBankrupt] = 1;
    c.pay ? PayCompanyDebts() : WithdrawCompanyBalance();
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.creditsAfter);
    EXPECT_EQ(Record().barCredits, c.creditsAfter) << "the navigation bar's credits";
    EXPECT_EQ(Balance(), c.balanceAfter);
    // The flag is set before each case and goes down just where there was a debt and it was paid
    // in full. Asking to pay at a balance of 0 leaves it up, though the balance after is 0 as
    // well.
    EXPECT_EQ(Company()[TLocationRecord::CompanyBankrupt], c.pay && c.balanceAfter == 0 && c.balance < 0 ? 0 : 1);
    const std::string notice = Dialogs().empty() ? "" : Dialogs().back().topic + " / " + Dialogs().back().text;
    EXPECT_EQ(notice, c.notice);
    // The company screen shows the account anew once, after what was said.
    EXPECT_EQ(std::count(Record().calls.begin(), Record().calls.end(), "company screen"), 1);
    // This holds for the refusals too, and even for the withdrawal at -300, which shows no notice
    // at all.
    EXPECT_EQ(Record().calls.empty() ? "" : Record().calls.back(), "company screen");
  }
}

// A no changes nothing. A yes takes away owner and level but leaves the 4,000 in the account, and
// the planet screen is what the player sees last.
TEST_F(CompanyTest, EndingTheBusinessAsksAndKeepsTheAccount) {
  Balance() = 4'000;
  Record().answer4 = 2;
  EXPECT_FALSE(EndCompanyBusiness());
  EXPECT_EQ(Company()[TLocationRecord::OwnedByPlayer], 1);
  Record().answer4 = 1;
  EXPECT_TRUE(EndCompanyBusiness());
  EXPECT_EQ(Company()[TLocationRecord::OwnedByPlayer], 0);
  EXPECT_EQ(Company()[TLocationRecord::CompanyLevel], 0);
  EXPECT_EQ(Balance(), 4'000);
  EXPECT_EQ(Dialogs().back().topic, "End business?");
  EXPECT_EQ(Dialogs().back().text, "Do you really wish to end this business and close the company?");
  EXPECT_EQ(Record().calls.back(), "planet screen");

  // A question closed without an answer is a no, whatever an earlier one answered.
  Found(2);
  YesNoQuestionResult = daYes;
  // This question returns without setting an answer, so the result has to be reset before the
  // asking. Otherwise the yes left over from earlier would close the company.
  Screens().ShowMessage4 = [](const std::string&, const std::string&) {};
  EXPECT_FALSE(EndCompanyBusiness());
  EXPECT_EQ(Company()[TLocationRecord::OwnedByPlayer], 1);
  EXPECT_EQ(Company()[TLocationRecord::CompanyLevel], 2);
}

// Luxury places count as farms, and both kinds of capital as factories. The number one past
// lkCapital must come out as None, so an unknown kind cannot slip in with the factories.
TEST_F(CompanyTest, EachKindOfPlaceHasItsGroup) {
  const std::pair<int, CompanyGroup> kinds[] = {
      {lkPirateHideout, CompanyGroup::None},   {lkSun, CompanyGroup::None},
      {lkWormhole, CompanyGroup::None},        {lkUnclassified, CompanyGroup::None},
      {lkAgricultural, CompanyGroup::Farm},    {lkMining, CompanyGroup::Mine},
      {lkLuxury, CompanyGroup::Farm},          {lkIndustrial, CompanyGroup::Factory},
      {lkLocalCapital, CompanyGroup::Factory}, {lkCapital, CompanyGroup::Factory},
      {lkCapital + 1, CompanyGroup::None},
  };
  for (const auto& [kind, group] : kinds) EXPECT_EQ(GetCompanyGroup(kind), group) << kind;
}

// The company screen of each group, every line of it, with no money either way.
TEST_F(CompanyTest, TheCompanyScreenOfEachGroup) {
  // The group's word differs from use to use: a factory is "Industrial" in the type line,
  // "industrial" in the main picture and "Industry" in the upgrade pictures. That is why each case
  // spells out all three.
  struct Case {
    int kind, level;
    const char* type;
    const char* picture;
    const char* pictureWord;
  };
  for (const Case& c : {Case{lkLuxury, 1, "Agricultural (Level 1)", "company_agriculture.jpg", "Agriculture"},
                        Case{lkMining, 2, "Mining (Level 2)", "company_mining.jpg", "Mining"},
                        Case{lkLocalCapital, 4, "Industrial (Level 4)", "company_industrial.jpg", "Industry"}}) {
    SCOPED_TRACE(c.type);
    Found(c.level);
    Company()[TLocationRecord::Kind] = c.kind;
    Balance() = 0;
    ProductStock() = 12;
    SupplyStock() = 3;
    // The expected lines are built from the same rule functions the game uses. The test thus pins
    // the layout and the screen's agreement with those rules, while the amounts themselves are
    // checked in other tests.
    const std::string product = "\"" + GoodNames[GetCompanyProduct(c.kind, c.level)] + "\"";
    const std::string supply = "\"" + GoodNames[GetCompanySupplyGood(c.kind)] + "\"";
    const CompanyScreenView view = GetCompanyScreenView();
    EXPECT_TRUE(view.owned);
    EXPECT_EQ(view.name, "Voss Farms");
    EXPECT_EQ(view.picture, c.picture);
    EXPECT_EQ(view.site, "Hope Prime");
    EXPECT_EQ(view.type, c.type);
    EXPECT_EQ(view.production, std::to_string(GetCompanyOutput(c.kind, c.level)) + " U " + product);
    EXPECT_EQ(view.requirement, std::to_string(GetCompanySupplyNeed(c.kind, c.level)) + " U " + supply);
    EXPECT_EQ(view.productStock, "12 U " + product);
    EXPECT_EQ(view.supplyStock, "3 U " + supply);
    EXPECT_EQ(view.weeklyCosts, "$ " + FormatThousands(GetCompanyWeeklyCost(c.kind, c.level)));
    EXPECT_FALSE(view.debts);
    EXPECT_EQ(view.balanceCaption, "Balance:");
    EXPECT_EQ(view.balance, "$ 0");
    for (std::size_t n = 2; n <= 5; ++n) {
      // Levels already reached show the plain picture and those still ahead the one with a "g"
      // before the dot. For a level 2 mine that is Company_Mining_Level2.jpg, then
      // Company_Mining_Level3g.jpg and so on.
      EXPECT_EQ(view.upgradePicture[n], std::string("Company_") + c.pictureWord + "_Level" + std::to_string(n) +
                                            (static_cast<int>(n) <= c.level ? ".jpg" : "g.jpg"))
          << n;
      EXPECT_EQ(view.upgradePrice[n], "$ " + FormatThousands(GetCompanyUpgradeCost(c.kind, static_cast<int>(n)))) << n;
    }
    EXPECT_EQ(view.description, CompanyDescription(kHome, kFarm));
    EXPECT_FALSE(view.description.empty());
  }
  // A company on a place of no company group (a damaged save's) shows its
  // lines without a group's word or pictures.
  Found(1);
  Company()[TLocationRecord::Kind] = lkSun;
  const CompanyScreenView none = GetCompanyScreenView();
  EXPECT_TRUE(none.owned);
  EXPECT_EQ(none.group, CompanyGroup::None);
  EXPECT_EQ(none.picture, "");
  EXPECT_EQ(none.type, " (Level 1)");
  EXPECT_EQ(none.upgradePicture[2], "");
  EXPECT_EQ(none.description, "");
  Company()[TLocationRecord::OwnedByPlayer] = 0;
  EXPECT_FALSE(GetCompanyScreenView().owned);
}

TEST_F(CompanyTest, TheOrderBoxesFlipEachAlone) {
  // Boxes 1 and 2 are flipped once and end up ticked. Box 3 is flipped twice and is back at 0, and
  // number 4 belongs to no box.
  ToggleCompanyOrder(1);
  ToggleCompanyOrder(2);
  ToggleCompanyOrder(3);
  ToggleCompanyOrder(3);
  ToggleCompanyOrder(4);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyLocal], 1);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoBuyGalaxy], 1);
  EXPECT_EQ(Company()[TLocationRecord::CompanyAutoSell], 0);
  for (std::int32_t box = 0; box <= 4; ++box) EXPECT_EQ(CompanyOrdered(box), box == 1 || box == 2) << box;
  EXPECT_EQ(CompanyUpgradeCaption(3), "Level 3");
  // The galaxy box's caption names what the week charges: four times the costs.
  const char* const captions[] = {"", "Automate purchase of supply in this system (+ 50% weekly costs)",
                                  "Automate purchase of supply galaxy-wide (+ 300% weekly costs)",
                                  "Automate selling of produced goods (- 50% of sales price)", ""};
  for (int box = 0; box <= 4; ++box) EXPECT_EQ(std::string(CompanyOrderCaption(box)), captions[box]) << box;
}

// Each box flips its own order alone, on and off again.
TEST_F(CompanyTest, EachBoxFlipsItsOwnOrder) {
  const std::pair<std::int32_t, int> boxes[] = {{1, TLocationRecord::CompanyAutoBuyLocal},
                                                {2, TLocationRecord::CompanyAutoBuyGalaxy},
                                                {3, TLocationRecord::CompanyAutoSell}};
  for (const auto& [box, field] : boxes) {
    SCOPED_TRACE(box);
    const TDataRow before = Company();
    ToggleCompanyOrder(box);
    // The expected row is the old one with a single field changed, and the whole rows are
    // compared, so a flip that also wrote somewhere else in the row would fail.
    TDataRow expected = before;
    expected[field] = 1;
    EXPECT_EQ(Company(), expected);
    for (std::int32_t other = 1; other <= 3; ++other) EXPECT_EQ(CompanyOrdered(other), other == box) << other;
    ToggleCompanyOrder(box);
    EXPECT_EQ(Company(), before);
    EXPECT_FALSE(CompanyOrdered(box));
  }
}

// A box number outside 1..3 names no field: it reads as unticked and its flip
// leaves the whole company row as it was.
TEST_F(CompanyTest, ABoxOutsideOneToThreeReadsAndFlipsNothing) {
  Company()[0] = 1;  // the row's unused field, as a damaged save may hold it
  // With 1 in field 0, a number that fell back to that field would read as ticked, and its flip
  // would turn the 1 into 0. Either would fail the checks below.
  for (std::int32_t box : {0, 4, -1}) {
    SCOPED_TRACE(box);
    const TDataRow before = Company();
    EXPECT_FALSE(CompanyOrdered(box));
    ToggleCompanyOrder(box);
    EXPECT_EQ(Company(), before);
    EXPECT_FALSE(CompanyOrdered(box));
  }
}

// The name is kept in the code page of the game's files, at most 255 characters long, and the call
// returns what was really stored so that the caller can show it.
TEST_F(CompanyTest, ANameKeepsWhatTheGamesFilesHold) {
  EXPECT_EQ(RenameCompany("Voss & Sons \xE2\x82\xAC"), "Voss & Sons \xE2\x82\xAC");  // the euro is in the code page
  EXPECT_EQ(LocationTexts[kHome][kFarm][3], "Voss & Sons \xE2\x82\xAC");
  // One character outside the code page becomes one question mark, although it takes three bytes
  // in UTF-8.
  EXPECT_EQ(RenameCompany("Voss \xE6\x97\xA5"), "Voss ?");
  const std::string longName(300, 'a');
  EXPECT_EQ(RenameCompany(longName), std::string(255, 'a'));
  // The limit counts characters of the code page and not bytes of UTF-8: 254 letters and one é
  // make 255, although that é takes two bytes. Cutting by bytes would split it in half.
  EXPECT_EQ(RenameCompany(std::string(254, 'a') + "\xC3\xA9\xC3\xA9"), std::string(254, 'a') + "\xC3\xA9");
  EXPECT_EQ(Cp1252Length(LocationTexts[kHome][kFarm][3]), 255u);
}

TEST_F(CompanyTest, TheFlavourTextTellsOfGroupAndLevel) {
  struct Case {
    int kind, level;
    std::string text;
  };
  // The texts are compared whole, so spelling, the ´ sign and spacing have to match to the letter.
  // The cases set kind and level directly without an upgrade, so the product word remains the
  // "crops" of the founding, even for the mine.
  const Case cases[] = {
      {lkLuxury, 2,
       "On Hope Prime the Voss Farms is a quiet known employer and important tax payer. While there are some farms "
       "who produce a lot more crops, you bring in a good share of the planet´s overall production."},
      {lkMining, 3,
       "Since Voss Farms focused it´s operations on probing and digging nearby asteroids for diamonds, the so-called "
       "Voss Farms-crops have become quiet known even beyond the Hope system."},
      {lkCapital, 5,
       "The engines made by Voss Farms are known galaxy-wide to be extraordinary powerful and are used in spaceship "
       "construction."},
  };
  for (const Case& c : cases) {
    Company()[TLocationRecord::Kind] = c.kind;
    Company()[TLocationRecord::CompanyLevel] = c.level;
    EXPECT_EQ(CompanyDescription(kHome, kFarm), c.text);
  }
}

// Each group's five levels tell their own story; a level outside 1..5, a
// place of no company group or a place off the map tells none.
TEST_F(CompanyTest, EachGroupAndLevelHasItsOwnFlavourText) {
  struct Case {
    int kind;
    const char* phrases[5];
  };
  const Case cases[] = {
      {lkAgricultural,
       {"couple of hundred acres of farmland", "quiet known employer", "important producer of delicacies",
        "leading producer of delicacies", "breeds rare pets"}},
      {lkMining,
       {"local mining operation", "mining operations are a major producer", "probing and digging",
        "known throughout the galaxy for it", "antimatter extraction"}},
      {lkIndustrial,
       {"small local producer of synthetics", "extreme durability", "industrial robotics", "best robotics",
        "engines made by"}},
  };
  std::set<std::string> texts;
  for (const Case& c : cases) {
    Company()[TLocationRecord::Kind] = c.kind;
    // Runs one level past each end, so that 0 and 6 show the empty text beside the five real ones.
    for (int level = 0; level <= 6; ++level) {
      SCOPED_TRACE(std::to_string(c.kind) + " level " + std::to_string(level));
      Company()[TLocationRecord::CompanyLevel] = level;
      const std::string text = CompanyDescription(kHome, kFarm);
      if (level < 1 || level > 5) {
        EXPECT_EQ(text, "");
        continue;
      }
      EXPECT_NE(text.find(c.phrases[level - 1]), std::string::npos) << text;
      EXPECT_NE(text.find("Voss Farms"), std::string::npos) << text;
      texts.insert(text);
    }
  }
  // Three groups of five levels. A set drops equal texts, so two levels sharing one would make the
  // count fall below 15.
  EXPECT_EQ(texts.size(), 15U);

  // The loop leaves the level at 6, which has no text for any group. Back at 1, it is the kind of
  // place alone that makes the text empty.
  Company()[TLocationRecord::CompanyLevel] = 1;
  Company()[TLocationRecord::Kind] = lkPirateHideout;
  EXPECT_EQ(CompanyDescription(kHome, kFarm), "");
  // The first and last places tell theirs; no place outside them does.
  for (int l : {1, kSlotCount}) {
    Locations[kHome][l][TLocationRecord::Kind] = lkMining;
    Locations[kHome][l][TLocationRecord::CompanyLevel] = 4;
    LocationTexts[kHome][l][3] = "Deep Cut";
    LocationTexts[kHome][l][4] = "ore";
    EXPECT_EQ(CompanyDescription(kHome, l), "Deep Cut is known throughout the galaxy for it´s high grade ore.") << l;
  }
  // Though a damaged save's rows there claim a mine.
  for (const auto& [sys, l] :
       {std::pair{kHome, 0}, std::pair{kHome, kSlotCount + 1}, std::pair{0, 1}, std::pair{kSystemCount + 1, 1}}) {
    Locations[sys][l][TLocationRecord::Kind] = lkMining;
    Locations[sys][l][TLocationRecord::CompanyLevel] = 4;
    LocationTexts[sys][l][3] = "Deep Cut";
    EXPECT_EQ(CompanyDescription(sys, l), "") << sys << "/" << l;
  }
}

// The description is made from the level asked about: new output, new need and new weekly costs.
// The sentence on switching production goes in front of it just for an upgrade that brings a new
// product.
TEST_F(CompanyTest, TheUpgradeInfoTellsOfANewProductOnlyWhereItChanges) {
  Found(2);
  const CompanyUpgradeInfo three = GetCompanyUpgradeInfo(3);
  EXPECT_EQ(three.heading, "Upgrade to level 3");
  EXPECT_EQ(three.description,
            "Switches production to the more valuable goods \"Delicacies\". Increases the production output to 100 U "
            "and the required resources to 5 U per week. Weekly costs are at 5000$.");
  EXPECT_EQ(three.supply, "500 U of \"Robotics\" at stock.");
  EXPECT_EQ(three.price, "250,000$ costs");
  // The company is at level 2, yet level 4 is described. The information does not ask for the next
  // level in line, as UpgradeCompany does.
  EXPECT_EQ(GetCompanyUpgradeInfo(4).description,
            "Increases the production output to 200 U and the required resources to 20 U per week. Weekly costs are "
            "at 10000$.");
  // Only the levels 2 to 5 are upgrades.
  for (std::int32_t level : {1, 6}) EXPECT_TRUE(GetCompanyUpgradeInfo(level).heading.empty()) << level;
  EXPECT_EQ(GetCompanyUpgradeInfo(2).heading, "Upgrade to level 2");
  EXPECT_EQ(GetCompanyUpgradeInfo(5).heading, "Upgrade to level 5");
  Found(4);
  // rfind with position 0 can match just at the very start, so a result of 0 means the text begins
  // with these words.
  EXPECT_EQ(GetCompanyUpgradeInfo(5).description.rfind(
                "Switches production to the more valuable goods \"Rare pets\". Increases", 0),
            0u)
      << "the last upgrade from level 4";
  Found(5);
  EXPECT_EQ(GetCompanyUpgradeInfo(5).description.rfind("Increases", 0), 0u) << "nothing left to switch to at level 5";

  const CompanyScreenView view = GetCompanyScreenView();
  EXPECT_EQ(view.type, "Agricultural (Level 5)");
  EXPECT_EQ(view.production, "250 U \"Rare pets\"");
  EXPECT_EQ(view.requirement, "30 U \"Robotics\"");
  EXPECT_EQ(view.upgradePicture[5], "Company_Agriculture_Level5.jpg");
  Found(2);
  EXPECT_EQ(GetCompanyScreenView().upgradePicture[3], "Company_Agriculture_Level3g.jpg");
  // The amount is shown without its minus sign; the caption "Debts:" alone tells the player that
  // it is owed.
  Balance() = -1'250;
  EXPECT_EQ(GetCompanyScreenView().balanceCaption, "Debts:");
  EXPECT_EQ(GetCompanyScreenView().balance, "$ 1,250");
}

}  // namespace
