/*
 * Runs the four trade operations, buy, buy all, sell and sell all, against the global game state
 * and checks what they change and show. Each test starts from the market of TradeTest::SetUp,
 * alters it, calls an operation without arguments and then reads credits, hold, stock, mission and
 * experience back from the globals, and the dialogs and redraws from the recorder. A table covers
 * the refusals and the limits on quantity; the tests after it cover side effects and the order of
 * screen calls. Tests that loop over cases call SetUp again for each one, because state and
 * recorder would otherwise carry over. The delivery tests also install the missions library's rule
 * calls, through which a transport is completed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "missions/missions_rule_calls.h"
#include "state/rule_calls.h"
#include "trade/trade_rules.h"
#include "trade_fixture.h"

namespace {

using namespace trade_test;

const std::string kEnemy = "This planet is controlled by an enemy faction. You cannot trade here.";
const std::string kCriminal =
    "You have been flagged criminal and cannot trade here as long as the flag has not worn off!";
const std::string kNoTrade = "You cannot trade goods at this location.";
const std::string kSelectGood = "Please first select a good to buy/transfer.";
const std::string kNoCredits = "You do not have enough credits for this purchase.";
const std::string kHideoutSale = "You cannot sell goods at a pirate hideout.";

const std::string kTutorialSupplies =
    "For the purpose of this tutorial please select the \"SUPPLIES\" and later buy at least one unit of this kind "
    "of good.";

// The tutorial waits for supplies while the player picks another good.
void MedicalsInTheTutorial() {
  TutorialActive = 1;
  TutorialStep = 5;
  SelectedGood = kMedicals;
}

// One row of the table. setUp runs after TradeTest::SetUp, so a row states just its differences
// from the default: at the farm with 10,000 credits, an empty hold of 100 units, a step of 10, and
// supplies selected at 100 credits with 50 in stock.
struct TradeCase {
  const char* name;
  void (*operation)();
  std::function<void()> setUp;
  std::string notice;  // text of the one notice shown; empty: none
  int goodAfter;       // SelectedGood's units in the hold afterwards
  int creditsAfter;
  bool redrawn;
};

class TradeRefusalTest : public TradeTest, public ::testing::WithParamInterface<TradeCase> {};

// Notice and redraw are checked separately because refusals differ: enemy territory, the criminal
// flag and the tutorial stop a trade before the redraw, while a missing market, good or credits
// still ends in one.
TEST_P(TradeRefusalTest, ShowsItsNoticeAndTradesOnlyWhatIsAllowed) {
  const TradeCase& c = GetParam();
  c.setUp();
  c.operation();
  if (c.notice.empty()) {
    // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(Dialogs().empty()) << Dialogs().front().text;
  } else {
    // ASSERT and not EXPECT, since the next line indexes the first dialog.
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].text, c.notice);
  }
  EXPECT_EQ(CargoHold[SelectedGood], c.goodAfter);
  EXPECT_EQ(Credits(), c.creditsAfter);
  // A recorded call of whatever kind counts as redrawn, tutorial steps and mission window calls
  // included.
  EXPECT_EQ(!Calls().empty(), c.redrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TradeRefusalTest,
    ::testing::Values(
        TradeCase{"BuyStepCutToStockAndSpace", BuyGoods,
                  [] {
                    // The step of 100 is cut to the 7 in stock and then to the 100 - 95 = 5 units
                    // of free space, so 5 * 100 = 500 credits are paid.
                    TradeQuantityStep = 100;
                    Stock(kFarm, kSupplies) = 7;
                    CargoHold[kMedicals] = 95;
                  },
                  "", 5, 9'500, true},
        TradeCase{"BuyWithFullHoldSaysNothing", BuyGoods, [] { CargoHold[kMedicals] = 100; }, "", 0, 10'000, true},
        TradeCase{"BuyWithEmptyStockSaysNothing", BuyGoods, [] { Stock(kFarm, kSupplies) = 0; }, "", 0, 10'000, true},
        TradeCase{"BuyWholeStepOrNothing", BuyGoods,
                  [] {
                    TradeQuantityStep = 25;
                    // A step of 25 costs 2,500. One credit short refuses the whole step; a single
                    // buy is cut to stock and space but not to the credits, as buying all is.
                    Player[TPlayerRecord::Credits] = 2'499;
                  },
                  kNoCredits, 0, 2'499, true},
        TradeCase{"BuyWithExactlyEnoughCredits", BuyGoods,
                  [] {
                    TradeQuantityStep = 25;
                    // The price may use up the last credit: 2,500 - 2,500 = 0.
                    Player[TPlayerRecord::Credits] = 2'500;
                  },
                  "", 25, 0, true},
        TradeCase{"BuyAllWithExactlyEnoughCredits", BuyAllGoods, [] { Player[TPlayerRecord::Credits] = 3'400; }, "", 34,
                  0, true},
        TradeCase{"BuyWithoutGood", BuyGoods, [] { SelectedGood = 0; }, kSelectGood, 0, 10'000, true},
        // Every field of a market's row up to the last one is a good a trade acts on.
        TradeCase{"BuyTheGoodOfTheRowsLastField", BuyGoods,
                  [] {
                    SelectedGood = kLastStoredField;
                    Market(kFarm, kLastStoredField, 100, 50);
                  },
                  "", 10, 9'000, true},
        TradeCase{"SellAllEmptiesTheRowsLastField", SellAllGoods,
                  [] {
                    SelectedGood = kLastStoredField;
                    // The stock starts at 0, as a sale depends on the price here and not on goods
                    // already lying in the market.
                    Market(kFarm, kLastStoredField, 100, 0);
                    CargoHold[kLastStoredField] = 4;
                    Player[TPlayerRecord::SaleInfoShown] = 1;
                  },
                  "", 0, 10'400, true},
        // Nothing of the good aboard: the sale ends unseen, not even a redraw.
        TradeCase{"SellWithNoneOfTheGoodAboard", SellGoods, [] {}, "", 0, 10'000, false},
        // A good the market has no price for is not sold, though stock of it lies there.
        TradeCase{"BuyAGoodWithoutAPriceHere", BuyGoods,
                  [] {
                    // SetUp gives the farm prices for supplies, medicals and rum, so good 3 has
                    // stock but no price and gets the same notice as no selection at all.
                    SelectedGood = 3;
                    Stock(kFarm, 3) = 20;
                  },
                  kSelectGood, 0, 10'000, true},
        TradeCase{"BuyWhereNoMarket", BuyGoods, [] { At(kAsteroids); }, kNoTrade, 0, 10'000, true},
        TradeCase{"BuyAtSpaceObject", BuyGoods, [] { At(-2); }, kNoTrade, 0, 10'000, true},
        TradeCase{"SellAtSpaceObjectSellsNothing", SellGoods,
                  [] {
                    // Buying at a space object shows a notice, but selling there is silent. The
                    // hold must stay at 10, and the redraw still comes.
                    At(-2);
                    CargoHold[kSupplies] = 10;
                  },
                  "", 10, 10'000, true},
        TradeCase{"SellAllAtSpaceObjectSellsNothing", SellAllGoods,
                  [] {
                    At(-2);
                    CargoHold[kSupplies] = 10;
                  },
                  "", 10, 10'000, true},
        TradeCase{"SellAllAtHideout", SellAllGoods,
                  [] {
                    // The hideout does have a price for rum, so it is the kind of place that
                    // refuses the sale and not a missing market.
                    At(kHideout);
                    SelectedGood = kRum;
                    CargoHold[kRum] = 10;
                  },
                  kHideoutSale, 10, 10'000, true},
        TradeCase{"BuyInEnemyTerritory", BuyGoods,
                  [] {
                    // The selected supplies have a price and stock at the station, so the war
                    // alone stops this buy.
                    At(kStation);
                    SetWar(faFederation, faOuterRim);
                  },
                  kEnemy, 0, 10'000, false},
        TradeCase{"SellAllInEnemyTerritory", SellAllGoods,
                  [] {
                    At(kStation);
                    SetWar(faFederation, faOuterRim);
                    CargoHold[kSupplies] = 10;
                  },
                  kEnemy, 10, 10'000, false},
        TradeCase{"SellAllForTheTransportMissionThere", SellAllGoods,
                  [] {
                    At(kStation);
                    SetWar(faFederation, faOuterRim);
                    CargoHold[kSupplies] = 10;
                    // The mission wants medicals, yet the supplies are sold: for selling all,
                    // enemy territory opens up when the transport's target is this place, whatever
                    // good it asks for. 10 units at the station's 200 make 2,000 credits.
                    TransportMission(kMedicals, 50, kStation);
                    Player[TPlayerRecord::SaleInfoShown] = 1;
                  },
                  "", 0, 12'000, true},
        TradeCase{"SellForTheTransportMissionStillRefused", SellGoods,
                  [] {
                    At(kStation);
                    SetWar(faFederation, faOuterRim);
                    CargoHold[kSupplies] = 10;
                    // Here the hold even carries the very good the mission asks for, and a single
                    // sale is still refused. The exception for the target place belongs to selling
                    // all.
                    TransportMission(kSupplies, 50, kStation);
                  },
                  kEnemy, 10, 10'000, false},
        TradeCase{"BuyFlaggedCriminal", BuyGoods,
                  [] { FactionRelations[faFederation][TFactionRecord::CriminalDays] = 3; }, kCriminal, 0, 10'000,
                  false},
        TradeCase{"BuyOnTheCriminalFlagsLastDay", BuyGoods,
                  [] { FactionRelations[faFederation][TFactionRecord::CriminalDays] = 1; }, kCriminal, 0, 10'000,
                  false},
        TradeCase{"BuyAllAtStorageFlaggedCriminal", BuyAllGoods,
                  [] {
                    // Taking goods out of the storage costs nothing, but the criminal flag of the
                    // owning faction still blocks it. The next case shows that putting goods in is
                    // allowed.
                    At(kAsteroids);
                    BuildStorage();
                    Stock(kAsteroids, kSupplies) = 80;
                    FactionRelations[faFederation][TFactionRecord::CriminalDays] = 3;
                  },
                  kCriminal, 0, 10'000, false},
        TradeCase{"SellAtStorageFlaggedCriminal", SellGoods,
                  [] {
                    At(kAsteroids);
                    BuildStorage();
                    // 10 of the 30 units go into the storage, so 20 stay aboard and the credits do
                    // not move.
                    CargoHold[kSupplies] = 30;
                    FactionRelations[faFederation][TFactionRecord::CriminalDays] = 3;
                  },
                  "", 20, 10'000, true},
        TradeCase{"SellAtAStorageSiteOfNoKindFlaggedCriminal", SellGoods,
                  [] {
                    At(kAsteroids);
                    // SetUp marks this slot as a storage site, but without a kind and without a
                    // built storage the flag refuses the sale, unlike in the case before.
                    Locations[kHome][kAsteroids][TLocationRecord::Kind] = lkUnclassified;
                    CargoHold[kSupplies] = 30;
                    FactionRelations[faFederation][TFactionRecord::CriminalDays] = 3;
                  },
                  kCriminal, 30, 10'000, false},
        TradeCase{"BuyAtHideoutOfEnemiesWhoFlagged", BuyGoods,
                  [] {
                    At(kHideout);
                    SelectedGood = kRum;
                    // War and criminal flag would each refuse a buy at an ordinary place; at a
                    // hideout neither counts. 10 rum at 400 cost 4,000, which leaves 6,000.
                    SetWar(faFederation, faPirates);
                    FactionRelations[faPirates][TFactionRecord::CriminalDays] = 9;
                  },
                  "", 10, 6'000, true},
        TradeCase{"SellAtHideout", SellGoods,
                  [] {
                    At(kHideout);
                    SelectedGood = kRum;
                    CargoHold[kRum] = 10;
                  },
                  kHideoutSale, 10, 10'000, true},
        TradeCase{"BuyOtherThanSuppliesInTutorial", BuyGoods,
                  MedicalsInTheTutorial, kTutorialSupplies, 0, 10'000, false},
        TradeCase{"BuyAllOtherThanSuppliesInTutorial", BuyAllGoods,
                  MedicalsInTheTutorial, kTutorialSupplies, 0, 10'000, false},
        TradeCase{"BuyTheLastUnitOfTheStock", BuyGoods, [] { Stock(kFarm, kSupplies) = 1; }, "", 1, 9'900, true},
        TradeCase{"BuyAllAtAPriceOfOne", BuyAllGoods, [] { Market(kFarm, kSupplies, 1, 7); }, "", 7, 9'993, true},
        // A good past the row's last field is no good, whatever the row beyond holds.
        TradeCase{"BuyAGoodPastTheRowsLastField", BuyGoods,
                  [] {
                    // Price and stock are filled in past the end on purpose, so that a bound one
                    // too high would show up as a purchase of 10 units.
                    SelectedGood = kLastStoredField + 1;
                    Market(kFarm, kLastStoredField + 1, 100, 50);
                  },
                  kSelectGood, 0, 10'000, true},
        // Without a price here, a place the player cannot see or of no kind has no market at all.
        TradeCase{"BuyWithoutAPriceAtAHiddenPlace", BuyGoods,
                  [] {
                    // Good 3 has no price at the farm. At a visible place that asks the player to
                    // select a good; once the place is hidden the answer becomes that there is no
                    // trade here.
                    SelectedGood = 3;
                    Locations[kHome][kFarm][TLocationRecord::Visible] = 0;
                  },
                  kNoTrade, 0, 10'000, true},
        TradeCase{"BuyWithoutAPriceAtAPlaceOfNoKind", BuyGoods,
                  [] {
                    SelectedGood = 3;
                    // Place keeps the slot visible and clears just its kind, so this tests the
                    // other half of the condition apart from the hidden place.
                    Place(kFarm, lkUnclassified, faFederation);
                  },
                  kNoTrade, 0, 10'000, true},
        TradeCase{"SellWithoutGood", SellGoods, [] { SelectedGood = 0; }, "", 0, 10'000, false},
        TradeCase{"SellASingleUnit", SellGoods,
                  [] {
                    CargoHold[kSupplies] = 1;
                    // With the flag unset a first sale of supplies shows its notices, and the
                    // empty text expected here would fail.
                    Player[TPlayerRecord::SaleInfoShown] = 1;
                  },
                  "", 0, 10'100, true},
        TradeCase{"SellAllOfASingleUnit", SellAllGoods,
                  [] {
                    CargoHold[kSupplies] = 1;
                    Player[TPlayerRecord::SaleInfoShown] = 1;
                  },
                  "", 0, 10'100, true},
        // Nothing aboard: no sale, so no first-sale notice either.
        TradeCase{"SellAllWithAnEmptyHold", SellAllGoods, [] {}, "", 0, 10'000, true},
        TradeCase{"BuyAllWithLessThanOneUnitSaysNothing", BuyAllGoods, [] { Player[TPlayerRecord::Credits] = 99; }, "",
                  0, 99, true},
        TradeCase{"BuyAllCutToCreditsStockAndSpace", BuyAllGoods, [] { Player[TPlayerRecord::Credits] = 3'450; }, "",
                  34, 50, true},
        TradeCase{"BuyAllAtStorageTakesWhatFits", BuyAllGoods,
                  [] {
                    At(kAsteroids);
                    BuildStorage();
                    Stock(kAsteroids, kSupplies) = 80;
                    // 100 - 70 = 30 units fit, so 30 of the 80 stored come aboard and 50 stay. The
                    // credits are unchanged, as goods from the storage are free.
                    CargoHold[kMedicals] = 70;
                  },
                  "", 30, 10'000, true},
        TradeCase{"BuyAllAtStorageTakesItsLastUnit", BuyAllGoods,
                  [] {
                    At(kAsteroids);
                    BuildStorage();
                    // One unit is the smallest stock worth taking, and it guards against a
                    // comparison that needs more than one.
                    Stock(kAsteroids, kSupplies) = 1;
                  },
                  "", 1, 10'000, true},
        TradeCase{"BuyAllAtStorageWithOverfullHold", BuyAllGoods,
                  [] {
                    At(kAsteroids);
                    BuildStorage();
                    Stock(kAsteroids, kSupplies) = 80;
                    // Free space is 100 - 130 = -30. It has to count as nothing; used as a
                    // quantity, it would push goods out of the hold into the storage.
                    CargoHold[kMedicals] = 130;  // kept from a bigger ship
                  },
                  "", 0, 10'000, true}),
    [](const ::testing::TestParamInfo<TradeCase>& tested) { return std::string(tested.param.name); });

TEST_F(TradeTest, ABuyPaysTakesFromTheStockAndMarksThePlace) {
  // The default step of 10 at 100 credits costs 1,000, so credits, stock and hold must all move by
  // the same ten units.
  BuyGoods();
  EXPECT_EQ(Credits(), 9'000);
  EXPECT_EQ(Stock(kFarm, kSupplies), 40);
  EXPECT_EQ(CargoHold[kSupplies], 10);
  EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::BoughtToday], 1);
  // The entry holds the two arguments of UpdateTravelScreen: redraw 0 and the ship's system 1. A
  // plain buy makes no other recorded call.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"redraw 0 1"}));
}

// Slots 1 to 10 of a system are places with a market; a ship at a slot past
// them (a damaged record) trades nothing, whatever that row holds.
TEST_F(TradeTest, TheFirstAndLastSlotsTradeAndNoSlotPastThem) {
  for (int slot : {0, 1, kSlotCount, kSlotCount + 1}) {
    SCOPED_TRACE(slot);
    // SetUp clears the trades and dialogs of the slot before, so each slot starts with full
    // credits and an empty hold.
    SetUp();
    // Slots 0 and kSlotCount + 1 get the same place, price and stock as the real ones, so just the
    // slot number can tell them apart.
    Place(slot, lkAgricultural, faFederation);
    Market(slot, kSupplies, 100, 50);
    At(slot);
    BuyGoods();
    const bool market = slot >= 1 && slot <= kSlotCount;
    EXPECT_EQ(Credits(), market ? 9'000 : 10'000);
    EXPECT_EQ(Stock(slot, kSupplies), market ? 40 : 50);
    EXPECT_EQ(CargoHold[kSupplies], market ? 10 : 0);
    if (market) {
      EXPECT_TRUE(Dialogs().empty());
    } else {
      ASSERT_EQ(Dialogs().size(), 1U);
      EXPECT_EQ(Dialogs()[0].text, kNoTrade);
    }
  }
}

TEST_F(TradeTest, TradesUseTheShipsOwnMarketWhateverSystemTheMapShows) {
  ViewedSystem = 7;
  // The same slot of the viewed system is far cheaper. If the trade read ViewedSystem, ten units
  // would cost 10 credits and not 1,000, and the checks below would catch it.
  GoodPrices[7][kFarm][kSupplies] = 1;
  GoodStock[7][kFarm][kSupplies] = 500;
  BuyGoods();
  EXPECT_EQ(Credits(), 9'000);
  EXPECT_EQ(Stock(kFarm, kSupplies), 40);
  EXPECT_EQ(GoodStock[7][kFarm][kSupplies], 500);
  EXPECT_EQ(Locations[7][kFarm][TLocationRecord::BoughtToday], 0);
}

TEST_F(TradeTest, TheTutorialMovesOnOnceSuppliesAreAboard) {
  TutorialActive = 1;
  TutorialStep = 5;
  // All 50 units in stock are affordable at 5,000 credits and fit the hold, so neither limit
  // interferes with the step change.
  BuyAllGoods();
  EXPECT_EQ(CargoHold[kSupplies], 50);
  // Buying all changes the step before it redraws the screen, while a single buy does it
  // afterwards. The exact list pins that order.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"leave 5", "enter 6", "redraw 0 1"}));

  // The calls of the purchase are dropped so that front() below is the first call of the sale.
  Screen().calls.clear();
  TutorialStep = 7;
  SellAllGoods();
  EXPECT_EQ(Calls().front(), "leave 7");
  EXPECT_EQ(Calls()[1], "enter 8");
}

// The tutorial moves on only while it runs, only from the step it waits at
// and only once a supply is aboard; a single buy moves it on after the redraw.
TEST_F(TradeTest, TheTutorialMovesOnlyFromItsStepOnceASupplyIsAboard) {
  struct Case {
    const char* name;
    void (*operation)();
    std::uint8_t active;
    std::int32_t step, stock;
    std::vector<std::string> calls;
  };
  // What is recorded when the tutorial stays put: the operation still redraws, even if nothing was
  // bought or sold.
  const std::vector<std::string> stays{"redraw 0 1"};
  const Case cases[] = {
      {"buy all, tutorial off", BuyAllGoods, 0, 5, 50, stays},
      {"buy all, next step", BuyAllGoods, 1, 6, 50, stays},
      {"buy all, empty stock", BuyAllGoods, 1, 5, 0, stays},
      {"buy all, one supply", BuyAllGoods, 1, 5, 1, {"leave 5", "enter 6", "redraw 0 1"}},
      {"buy", BuyGoods, 1, 5, 50, {"redraw 0 1", "leave 5", "enter 6"}},
      {"sell all, tutorial off", SellAllGoods, 0, 7, 50, stays},
      {"sell all, step before", SellAllGoods, 1, 6, 50, stays},
  };
  for (const Case& c : cases) {
    // The hold is empty again for each case, so the two sell all cases sell nothing and test just
    // the tutorial's switch and step.
    SetUp();
    TutorialActive = c.active;
    TutorialStep = c.step;
    Stock(kFarm, kSupplies) = c.stock;
    c.operation();
    EXPECT_EQ(Calls(), c.calls) << c.name;
  }
  // Ends with the tutorial off, so the state of the last case does not stay behind in the global.
  TutorialActive = 0;
}

// A buy that takes nothing leaves the place unmarked, so a sale there still earns.
TEST_F(TradeTest, ABuyOfNothingLeavesThePlaceUnmarked) {
  struct Case {
    const char* name;
    std::int32_t stock, cargo, credits;
  };
  for (const Case& c :
       {Case{"empty stock", 0, 0, 10'000}, Case{"full hold", 50, 100, 10'000}, Case{"too few credits", 50, 0, 999}}) {
    // Three ways to buy nothing: no stock, 100 units of medicals in a hold of 100, and 999 credits
    // against a step costing 1,000. None of them may set BoughtToday, because the mark takes away
    // the experience of selling all here that day.
    SetUp();
    Stock(kFarm, kSupplies) = c.stock;
    CargoHold[kMedicals] = c.cargo;
    Player[TPlayerRecord::Credits] = c.credits;
    BuyGoods();
    EXPECT_EQ(CargoHold[kSupplies], 0) << c.name;
    EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::BoughtToday], 0) << c.name;
  }
}

// Only an active transport of the good sold here takes the goods; the mission
// window is reopened only while it is shown.
TEST_F(TradeTest, OnlyAnActiveTransportOfTheGoodTakesTheSale) {
  struct Case {
    const char* name;
    std::int32_t active, objective, unitsAfter, stockAfter;
  };
  // A delivery lowers the open units from 50 to 40 and leaves the farm's stock of the good at 0,
  // where it was 50. An ordinary sale adds its ten units and makes it 60.
  for (const Case& c : {Case{"delivered", 1, kSupplies, 40, 0}, Case{"inactive", 0, kSupplies, 50, 60},
                        Case{"another good", 1, kMedicals, 50, 60}}) {
    SetUp();
    TransportMission(c.objective, 50, kFarm);
    // Must follow TransportMission, which sets Active to 1 itself.
    CurrentMission[TMissionRecord::Active] = c.active;
    Player[TPlayerRecord::SaleInfoShown] = 1;
    CargoHold[kSupplies] = 10;
    SellGoods();
    EXPECT_EQ(CurrentMission[TMissionRecord::FactionOrUnits], c.unitsAfter) << c.name;
    EXPECT_EQ(Stock(kFarm, kSupplies), c.stockAfter) << c.name;
    // The recorder reports the mission window as closed, so even the delivery makes no call to
    // open the mission screen.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"redraw 0 1"})) << c.name;
  }
}

// Only a place of one faction at war with the player's is enemy territory; a
// player or a place of no known faction (a damaged save) trades as usual, even
// where every row says war.
TEST_F(TradeTest, OnlyTwoFactionsAtWarMakeEnemyTerritory) {
  struct Case {
    std::int32_t own, owner;
    bool enemy;
  };
  // The first case is the one real war. The others pair a faction with itself or use numbers just
  // outside the list, -1 and kFactionCount, on either side or on both.
  for (const Case& c : {Case{faFederation, faSyndicate, true}, Case{faFederation, faFederation, false},
                        Case{faFederation, kFactionCount, false}, Case{faFederation, -1, false},
                        Case{kFactionCount, faFederation, false}, Case{kFactionCount, kFactionCount, false}}) {
    SCOPED_TRACE(std::to_string(c.own) + " at " + std::to_string(c.owner));
    SetUp();
    // Filling every row, fields for -1 and kFactionCount included, means a trade that looks up the
    // war flag without checking the faction numbers first would be refused.
    for (auto& row : FactionRelations)
      for (int f = -1; f <= kFactionCount; ++f) row[TFactionRecord::AtWarWith(f)] = 1;
    Player[TPlayerRecord::Faction] = c.own;
    Locations[kHome][kFarm][TLocationRecord::Owner] = c.owner;
    BuyGoods();
    EXPECT_EQ(CargoHold[kSupplies], c.enemy ? 0 : 10);
    if (c.enemy) {
      ASSERT_EQ(Dialogs().size(), 1u);
      EXPECT_EQ(Dialogs()[0].text, kEnemy);
    } else {
      EXPECT_TRUE(Dialogs().empty());
    }
  }
}

TEST_F(TradeTest, ASaleEarnsMoneyAndExperienceAndTellsOnceThatItDoes) {
  // 30 units aboard and a step of 10: the sale takes ten, earns 10 * 100 credits and leaves 20, so
  // the step limits it and not the hold.
  CargoHold[kSupplies] = 30;
  SellGoods();
  EXPECT_EQ(Credits(), 11'000);
  EXPECT_EQ(Stock(kFarm, kSupplies), 60);
  EXPECT_EQ(CargoHold[kSupplies], 20);
  EXPECT_EQ(Player[TPlayerRecord::CargoUnitsTraded], 10);
  // Legal goods give 20 experience points a unit: 10 * 20 = 200. The price has no part in it.
  EXPECT_EQ(Experience(), 200);
  // The order matters to the player: the experience notice comes first, then the information that
  // it is shown once.
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[0].form, "ExperienceNotice");
  EXPECT_EQ(Dialogs()[0].picture, "FederationLogo.jpg");
  EXPECT_EQ(Dialogs()[1].topic, "Information");
  EXPECT_EQ(Dialogs()[1].text,
            "When you sell goods in the future you will still receive experience points, but you only receive "
            "this information once per game.");

  // Contraband: three times the experience, and no notice a second time.
  SelectedGood = kRum;
  CargoHold[kRum] = 5;
  SellGoods();
  // Rum gives 60 points a unit, and the step of 10 is cut to the 5 aboard: 5 * 60 = 300 on top of
  // the earlier 200.
  EXPECT_EQ(Experience(), 200 + 300);
  // A single sale leaves contraband in the market, 20 + 5 = 25, unlike selling all on a day
  // without a purchase.
  EXPECT_EQ(Stock(kFarm, kRum), 25);
  EXPECT_EQ(Dialogs().size(), 2u);
}

TEST_F(TradeTest, AForgedLogoNameInTheFactionTextsShowsTheBuiltInLogo) {
  // The faction text normally names the picture. This one is a path and no plain name, so the
  // notice must fall back to the built-in logo and not add .jpg to the text.
  FactionTexts[1][5] = "../../home/someone/secret";
  CargoHold[kSupplies] = 10;
  SellGoods();
  ASSERT_FALSE(Dialogs().empty());
  EXPECT_EQ(Dialogs()[0].picture, "FederationLogo.jpg");
}

TEST_F(TradeTest, UnitsTradedStopAtTheirCap) {
  // 99,999,990 + 20 passes a hundred million, so the total is replaced by the cap. The step of 25
  // is itself cut to the 20 units aboard.
  Player[TPlayerRecord::CargoUnitsTraded] = 99'999'990;
  CargoHold[kSupplies] = 20;
  TradeQuantityStep = 25;
  SellGoods();
  EXPECT_EQ(Player[TPlayerRecord::CargoUnitsTraded], kCargoUnitsTradedCap);
  // Up to a hundred million the count is the count; one past it is the cap.
  for (const auto& [before, after] :
       {std::pair{99'999'990, 100'000'000}, std::pair{99'999'991, kCargoUnitsTradedCap}}) {
    // Adding ten to 99,999,990 gives exactly 100,000,000, which stands; adding ten to 99,999,991
    // is one too many and gives the cap.
    Player[TPlayerRecord::CargoUnitsTraded] = before;
    CargoHold[kSupplies] = 10;
    TradeQuantityStep = 10;
    SellGoods();
    EXPECT_EQ(Player[TPlayerRecord::CargoUnitsTraded], after) << before;
  }
}

// The first sale's notice speaks of illegal goods only for contraband sold
// alone; Sell all tells it for the legal goods and not for contraband.
TEST_F(TradeTest, TheFirstSalesNoticeByKindOfGoodAndSale) {
  const std::string legal =
      "When you sell goods in the future you will still receive experience points, but you only receive this "
      "information once per game.";
  const std::string illegal =
      "When you sell illegal goods in the future you will still receive experience points, but you only receive "
      "this information once per game.";
  struct Case {
    const char* name;
    void (*sale)();
    int good;
    std::string notice;
  };
  const Case cases[] = {
      {"sell supplies", SellGoods, kSupplies, legal},
      {"sell rum", SellGoods, kRum, illegal},
      {"sell all supplies", SellAllGoods, kSupplies, legal},
      {"sell all rum", SellAllGoods, kRum, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SelectedGood = c.good;
    CargoHold[c.good] = 10;
    c.sale();
    EXPECT_EQ(CargoHold[c.good], 0);
    // Other dialogs, such as the experience notice, are passed over. An empty string after the
    // loop means that no information was shown.
    std::string shown;
    for (const Shown& d : Dialogs())
      if (d.topic == "Information") shown = d.text;
    EXPECT_EQ(shown, c.notice);
    // The flag is set together with the notice. Selling all contraband shows none and leaves it at
    // 0, so a later legal sale can still bring the notice.
    EXPECT_EQ(Player[TPlayerRecord::SaleInfoShown], c.notice.empty() ? 0 : 1);
  }
}

TEST_F(TradeTest, SellAllOnTheDayOfAPurchaseHereEarnsNoExperienceAndLeavesContrabandInTheStock) {
  Player[TPlayerRecord::SaleInfoShown] = 1;
  CargoHold[kSupplies] = 10;
  CargoHold[kRum] = 4;
  Locations[kHome][kFarm][TLocationRecord::BoughtToday] = 1;
  // The selection is a good that is not aboard, to prove that selling all goes through the hold by
  // itself and gives the player's selection back unchanged.
  SelectedGood = kMedicals;
  SellAllGoods();
  // 10 supplies at 100 make 1,000 and 4 rum at 500 make 2,000. The purchase mark takes the
  // experience but not the money.
  EXPECT_EQ(Credits(), 10'000 + 1'000 + 2'000);
  EXPECT_EQ(Experience(), 0);
  EXPECT_EQ(Stock(kFarm, kRum), 24);
  EXPECT_EQ(Stock(kFarm, kSupplies), 60);
  EXPECT_EQ(CargoHold[kSupplies] + CargoHold[kRum], 0);
  EXPECT_EQ(SelectedGood, kMedicals);

  // Another day: experience, and the contraband goes off the market again.
  Locations[kHome][kFarm][TLocationRecord::BoughtToday] = 0;
  CargoHold[kSupplies] = 10;
  CargoHold[kRum] = 4;
  SellAllGoods();
  // 10 supplies at 20 points make 200, and 4 rum at 60 make 240.
  EXPECT_EQ(Experience(), 200 + 240);
  // The four units just sold do not add up to 28: the stock stays at the 24 of the first sale,
  // while the legal supplies rise from 60 to 70.
  EXPECT_EQ(Stock(kFarm, kRum), 24);
  EXPECT_EQ(Stock(kFarm, kSupplies), 70);
}

// A save holds the hold's field 0 too, but it is no good: selling all never reads it.
TEST_F(TradeTest, SellingAllLeavesTheHoldsFieldZeroAlone) {
  At(kFarm);
  // Field 0 is filled like a real good, so a loop starting one too low would change it or the
  // credits.
  CargoHold[0] = 4;
  CargoHold[kSupplies] = 10;

  SellAllGoods();
  EXPECT_EQ(CargoHold[0], 4);
  EXPECT_EQ(CargoHold[kSupplies], 0);
  EXPECT_EQ(Credits(), 11'000);
}

// A scenario may mark a place of any planet kind as a storage site, the first kind too.
TEST_F(TradeTest, AFarmWorldMarkedAStorageSiteOffersTheStorageToo) {
  // The mark alone brings the offer. The farm has a price for supplies, so without it the 30 units
  // would simply be sold.
  Locations[kHome][kFarm][TLocationRecord::StorageSite] = 1;
  At(kFarm);
  CargoHold[kSupplies] = 30;

  SellAllGoods();  // declined: nothing is sold
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].topic, "Build storage?");
  EXPECT_EQ(CargoHold[kSupplies], 30);
}

TEST_F(TradeTest, AnAsteroidBaseOffersTheStorageAtEverySaleUntilItIsBuilt) {
  At(kAsteroids);
  CargoHold[kSupplies] = 30;
  // More than the 50,000 the storage costs, so the first refusal comes from the answer and not
  // from a lack of money.
  Player[TPlayerRecord::Credits] = 60'000;

  SellAllGoods();  // declined: nothing is sold
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].topic, "Build storage?");
  EXPECT_EQ(Dialogs()[0].picture, "asteroidsr.jpg");
  EXPECT_EQ(CargoHold[kSupplies], 30);

  // The offer closed without an answer builds nothing, whatever was answered before.
  const auto asks = Screens().ShowMessage2;
  Screens().ShowMessage2 = [](const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&) {};
  // The silent dialog leaves this result as it is. A trade that did not reset it before asking
  // would take the old answer as a yes and build.
  PictureQuestionResult = daFirst;
  SellAllGoods();
  EXPECT_EQ(Locations[kHome][kAsteroids][TLocationRecord::StorageBuilt], 0);
  EXPECT_EQ(Credits(), 60'000);
  EXPECT_EQ(CargoHold[kSupplies], 30);
  Screens().ShowMessage2 = asks;

  // From here on the dialog is answered with its first choice, which accepts the offer.
  Screen().answer2 = 1;
  // One credit below the cost: the offer is accepted, but nothing is paid, built or sold.
  Player[TPlayerRecord::Credits] = 49'999;
  SellGoods();
  EXPECT_EQ(Dialogs().back().text, "You do not have enough money.");
  EXPECT_EQ(Locations[kHome][kAsteroids][TLocationRecord::StorageBuilt], 0);
  EXPECT_EQ(Credits(), 49'999);
  EXPECT_EQ(CargoHold[kSupplies], 30);

  // Built: the same click puts the goods into the storage, free and without experience.
  Player[TPlayerRecord::Credits] = 50'000;
  SellGoods();
  EXPECT_EQ(Locations[kHome][kAsteroids][TLocationRecord::StorageBuilt], 1);
  // The storage costs exactly 50,000, and having just that much is enough.
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(CargoHold[kSupplies], 20);
  EXPECT_EQ(Stock(kAsteroids, kSupplies), 10);
  EXPECT_EQ(Experience(), 0);
  // One declined offer, then an offer with its money notice, then the accepted offer make four.
  // The silent dialog was not recorded.
  EXPECT_EQ(Dialogs().size(), 4u);

  // From now on no offer, and taking goods out again marks nothing.
  SellGoods();
  BuyAllGoods();
  EXPECT_EQ(CargoHold[kSupplies], 30);
  EXPECT_EQ(Locations[kHome][kAsteroids][TLocationRecord::BoughtToday], 0);
  EXPECT_EQ(Dialogs().size(), 4u);
}

// Deliveries complete the mission through the missions library.
class TradeDeliveryTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    // The rule calls are emptied first, so the table holds just what the missions library installs
    // on the next line.
    Rules() = RuleCalls{};
    InstallMissionsRuleCalls();
  }
  // The table is global; left filled, it would let later tests complete missions through the
  // library.
  void TearDown() override { Rules() = RuleCalls{}; }
};

TEST_F(TradeDeliveryTest, DeliveringTheMissionGoodsCompletesTheTransport) {
  TransportMission(kSupplies, 20, kFarm, mtSupply);
  CurrentMission[TMissionRecord::CampaignSystem] = 0;
  Player[TPlayerRecord::SaleInfoShown] = 1;
  CargoHold[kSupplies] = 30;
  // A step above the 30 aboard sells them all in one call, ten more than the mission needs.
  TradeQuantityStep = 100;
  SellGoods();
  EXPECT_EQ(CurrentMission[TMissionRecord::Active], 0);
  // The surplus is not cut off: 20 - 30 = -10, and reaching zero or less completes the transport.
  EXPECT_EQ(CurrentMission[TMissionRecord::FactionOrUnits], -10);
  EXPECT_EQ(Stock(kFarm, kSupplies), 0);
  EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 1);
  EXPECT_EQ(Credits(), 10'000 + 3'000 + 12'000);  // all 30 at the market price, then the reward
  // 30 units at 20 points give 600, and completing a supply mission adds 9,000.
  EXPECT_EQ(Experience(), 30 * 20 + 9'000);
  // SaleInfoShown is already set, so the two dialogs are the completion and one experience notice.
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[0].topic, "Mission completed!");
  EXPECT_EQ(Dialogs()[0].picture, "GeneralMissionPic.jpg");
  EXPECT_EQ(Dialogs()[0].text,
            "You have delivered the required amount of goods and successfully completed the transport mission. "
            "You receive a reward of $ 12,000");
  EXPECT_EQ(Dialogs()[1].form, "ExperienceNotice");
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "hide mission window"), Calls().end());
}

// One unit still to deliver: the transport goes on.
TEST_F(TradeDeliveryTest, AUnitShortTheTransportGoesOn) {
  TransportMission(kSupplies, 11, kFarm);
  Player[TPlayerRecord::SaleInfoShown] = 1;
  // 11 - 10 = 1 unit stays open, the closest a delivery can come without completing the mission.
  CargoHold[kSupplies] = 10;
  SellGoods();
  EXPECT_EQ(CurrentMission[TMissionRecord::Active], 1);
  EXPECT_EQ(CurrentMission[TMissionRecord::FactionOrUnits], 1);
  EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 0);
}

// Each kind of transport pays its own experience; other missions take no goods.
TEST_F(TradeDeliveryTest, EachTransportKindPaysItsExperience) {
  struct Case {
    std::int32_t type;
    bool transport;
    std::int32_t experience;
  };
  for (const Case& c : {Case{mtTransport, true, 3'000}, Case{mtSupply, true, 9'000},
                        Case{mtCombatTransport, true, 6'000}, Case{mtBounty, false, 0}}) {
    SCOPED_TRACE(c.type);
    // Calls the SetUp of TradeDeliveryTest, which installs the rule calls again along with the
    // fresh market.
    SetUp();
    TransportMission(kSupplies, 20, kFarm, c.type);
    CurrentMission[TMissionRecord::CampaignSystem] = 0;
    Player[TPlayerRecord::SaleInfoShown] = 1;
    CargoHold[kSupplies] = 20;
    SellAllGoods();
    EXPECT_EQ(CurrentMission[TMissionRecord::Active], c.transport ? 0 : 1);
    EXPECT_EQ(CurrentMission[TMissionRecord::FactionOrUnits], c.transport ? 0 : 20);
    EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], c.transport ? 1 : 0);
    // The sale itself earns 20 * 20 = 400 in each case, the bounty included. A combat transport
    // therefore ends at 6,400, while the bounty stays at 400 with its units field untouched.
    EXPECT_EQ(Experience(), 20 * 20 + c.experience);
  }
}

// A completing Sell refreshes the money display once more, between the
// experience and its notice; Sell all does not.
TEST_F(TradeDeliveryTest, OnlyASingleSaleRefreshesTheMoneyBeforeTheCompletionsExperienceNotice) {
  struct Case {
    void (*operation)();
    std::vector<std::string> calls;
  };
  // The lists differ in one entry: a single sale records the money display twice after the
  // completion message, and selling all records it once.
  const Case cases[] = {
      {SellGoods, {"hide mission window", "Mission completed!", "money", "money", "experience notice"}},
      {SellAllGoods, {"hide mission window", "Mission completed!", "money", "experience notice"}},
  };
  for (const Case& c : cases) {
    SetUp();
    // These replacements must come after SetUp, which puts the standard recorder back. They write
    // dialogs into the calls list too, since the order between dialogs and refreshes is what
    // counts here.
    Screens().UpdateMoneyAndShields = [] { Screen().calls.push_back("money"); };
    Screens().ShowMessage1 = [](const std::string& topic, const std::string&, const std::string&) {
      Screen().calls.push_back(topic);
    };
    Screens().ShowMessage6 = [](const std::string&, const std::string&) {
      Screen().calls.push_back("experience notice");
    };
    TransportMission(kSupplies, 20, kFarm);
    Player[TPlayerRecord::SaleInfoShown] = 1;
    CargoHold[kSupplies] = 20;
    TradeQuantityStep = 100;
    c.operation();
    const auto from = std::find(Calls().begin(), Calls().end(), "hide mission window");
    const auto to = std::find(Calls().begin(), Calls().end(), "experience notice");
    // The range below ends at to + 1, which would run past the end of the list if the notice had
    // not been recorded.
    ASSERT_NE(to, Calls().end());
    // Comparing just the stretch from the hidden window to the notice keeps calls before and after
    // the completion out of the expected lists.
    EXPECT_EQ(std::vector<std::string>(from, to + 1), c.calls);
    EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 1);
  }
}

TEST_F(TradeTest, APartDeliveryRefreshesTheShownMissionWindow) {
  TransportMission(kSupplies, 50, kFarm);
  // The recorder now reports the window as open, which is what makes the delivery refresh it.
  Screen().missionWindowShown = true;
  CargoHold[kSupplies] = 10;
  SellGoods();
  EXPECT_EQ(CurrentMission[TMissionRecord::Active], 1);
  EXPECT_EQ(CurrentMission[TMissionRecord::FactionOrUnits], 40);
  // The screen is opened twice within one sale, and both times before the redraw.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"open mission screen", "open mission screen", "redraw 0 1"}));

  // The mission good sold elsewhere counts for nothing.
  At(kStation);
  CargoHold[kSupplies] = 10;
  SellGoods();
  EXPECT_EQ(CurrentMission[TMissionRecord::FactionOrUnits], 40);
  EXPECT_EQ(Stock(kStation, kSupplies), 20);
}

}  // namespace
