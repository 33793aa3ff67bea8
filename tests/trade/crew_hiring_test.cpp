/*
 * Exercises hiring and dismissing crew by screen row, along with the titles, prices and notices
 * that go with the rows. The tests write the global PlayerShip, Player and Locations records, call
 * HireCrewMember, DismissCrewMember or CrewHireRefusal, and read the records back. Refusals are
 * observed through the dialogs the fixture collects and through CrewHireStopped. Since this state
 * is global, SetUp has to reset it before a test relies on it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "trade/crew_hiring.h"
#include "trade_fixture.h"

namespace {

using namespace trade_test;

constexpr int kShadowcatMaxCrew = 16;  // type 6, the fixture's corvette
int moneyUpdates = 0;

class CrewHiring : public TradeTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so the resets and the hook below are laid over whatever it
    // prepares.
    TradeTest::SetUp();
    // A refused hire leaves this at 1, which would otherwise carry over into the next test.
    CrewHireStopped = 0;
    moneyUpdates = 0;
    Screens().UpdateMoneyAndShields = [] { ++moneyUpdates; };
  }
  // Overwrites all five kinds, so the number aboard is exactly the sum of the arguments.
  static void Crew(int crewmen, int officers, int pirates, int marines, int droids) {
    PlayerShip[TShipRecord::Crewmen] = crewmen;
    PlayerShip[TShipRecord::Officers] = officers;
    PlayerShip[TShipRecord::Pirates] = pirates;
    PlayerShip[TShipRecord::Marines] = marines;
    PlayerShip[TShipRecord::Droids] = droids;
  }
  // Gives an empty string when nothing was said, because back() on an empty list is undefined.
  static std::string LastText() { return Dialogs().empty() ? "" : Dialogs().back().text; }
};

// The screen's five rows: each one's title, crew field and price caption,
// and the notice its info button shows under that title.
TEST_F(CrewHiring, EachRowHasItsTitleFieldPriceAndInfo) {
  struct Row {
    int row;
    const char* title;
    int field;
    const char* price;
  };
  // Rows 0 and 6 lie just outside the screen and pin the fallback: no title, field 0 and a price
  // of 0.
  const Row rows[] = {
      {0, "", 0, "$C 0"},
      {1, "Crewmen", TShipRecord::Crewmen, "$C 1000"},
      {2, "Officers", TShipRecord::Officers, "$C 5000"},
      {3, "Pirates", TShipRecord::Pirates, "$C 2000"},
      {4, "Space marines", TShipRecord::Marines, "$C 5000"},
      {5, "Battle droids", TShipRecord::Droids, "N/A"},
      {6, "", 0, "$C 0"},
  };
  for (const Row& r : rows) {
    EXPECT_STREQ(CrewRowTitle(r.row), r.title) << r.row;
    EXPECT_EQ(CrewRowField(r.row), r.field) << r.row;
    EXPECT_EQ(CrewRowPriceText(r.row), r.price) << r.row;
  }
  // The order of these calls fixes the order of the topics compared below.
  for (void (*info)() :
       {ShowCrewmenInfo, ShowOfficersInfo, ShowPiratesInfo, ShowMarinesInfo, ShowDroidsInfo, ShowDroidsNotForSale})
    info();
  std::vector<std::string> topics;
  for (const Shown& d : Dialogs()) {
    topics.push_back(d.topic);
    EXPECT_FALSE(d.text.empty()) << d.topic;
  }
  EXPECT_EQ(topics,
            (std::vector<std::string>{"Crewmen", "Officers", "Pirates", "Space marines", "Battle droids", "N/A"}));
}

TEST_F(CrewHiring, AHireTakesThePriceAndAddsOneToItsRow) {
  struct Case {
    int row, field, price;
  };
  for (const Case c : {Case{1, TShipRecord::Crewmen, 1000}, Case{2, TShipRecord::Officers, 5000},
                       Case{3, TShipRecord::Pirates, 2000}, Case{4, TShipRecord::Marines, 5000}}) {
    // Starting from nobody aboard keeps capacity out of play and makes 1 the expected count for
    // each row.
    Crew(0, 0, 0, 0, 0);
    Player[TPlayerRecord::Credits] = 10'000;
    EXPECT_TRUE(HireCrewMember(c.row)) << c.row;
    EXPECT_EQ(PlayerShip[c.field], 1) << c.row;
    EXPECT_EQ(Credits(), 10'000 - c.price) << c.row;
  }
  // One refresh per successful hire, four hires in all.
  EXPECT_EQ(moneyUpdates, 4);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(CrewHireStopped, 0);
}

TEST_F(CrewHiring, ExactlyThePriceHiresAndTheNextHireIsRefusedForMoney) {
  // Having exactly the price is enough: 1000 - 1000 leaves 0, and the second hire then fails.
  Player[TPlayerRecord::Credits] = 1000;
  EXPECT_TRUE(HireCrewMember(1));
  EXPECT_EQ(Credits(), 0);
  EXPECT_FALSE(HireCrewMember(1));
  EXPECT_EQ(Dialogs().back().topic, "Not enough money!");
  EXPECT_EQ(LastText(), "Unfortunately you do not have enough money.");
  EXPECT_EQ(CrewHireStopped, 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 1);
}

TEST_F(CrewHiring, TheCapacityStopsHiringAndCountsEveryKind) {
  // Plenty of money, so a refusal here can come only from capacity.
  Player[TPlayerRecord::Credits] = 1'000'000;
  Crew(10, 2, 1, 1, 1);  // 15 of 16
  EXPECT_TRUE(HireCrewMember(1));
  EXPECT_FALSE(HireCrewMember(1));
  EXPECT_EQ(Dialogs().back().topic, "No crew space!");
  EXPECT_EQ(LastText(), "Your ship cannot carry more crew members!");
  EXPECT_EQ(CurrentCrew(), kShadowcatMaxCrew);
  // Droids from a governor above the limit: refused until enough are dismissed.
  Crew(0, 0, 0, 0, kShadowcatMaxCrew + 2);
  // 18 droids are aboard against a limit of 16. Two dismissals leave 16, which is still full; the
  // third leaves 15 and opens one place.
  EXPECT_FALSE(HireCrewMember(2));
  EXPECT_TRUE(DismissCrewMember(5));
  EXPECT_TRUE(DismissCrewMember(5));
  EXPECT_FALSE(HireCrewMember(2));
  EXPECT_TRUE(DismissCrewMember(5));
  EXPECT_TRUE(HireCrewMember(2));
  // The fifth cargo system makes room for a fifth more.
  Crew(kShadowcatMaxCrew, 0, 0, 0, 0);
  // With 16 aboard the plain limit would refuse, so this hire succeeds only if the cargo system
  // raises it.
  PlayerShip[TShipRecord::CargoSystemModel] = 5;
  EXPECT_TRUE(HireCrewMember(4));
}

TEST_F(CrewHiring, AShipWithoutCrewSpaceCannotHire) {
  PlayerShip[TShipRecord::ShipType] = 3;  // a fighter
  EXPECT_FALSE(HireCrewMember(1));
  EXPECT_EQ(LastText(), "This kind of ship cannot carry a crew. Buy a bigger one!");
  EXPECT_EQ(Credits(), 10'000);
}

TEST_F(CrewHiring, OnlyPiratesAtAHideoutAndNoPiratesAtAPlanet) {
  const std::string planetsOnly = " at normal planets. Only pirates are available at pirate hideouts.";
  At(kFarm);
  // An empty refusal means that the row may be hired here.
  EXPECT_EQ(CrewHireRefusal(1), "");
  EXPECT_EQ(CrewHireRefusal(2), "");
  EXPECT_EQ(CrewHireRefusal(4), "");
  EXPECT_EQ(CrewHireRefusal(3), "You can only hire pirates at pirate hideouts - not at common planets.");
  At(kHideout);
  EXPECT_EQ(CrewHireRefusal(3), "");
  EXPECT_EQ(CrewHireRefusal(1), "You can only hire crewmen" + planetsOnly);
  EXPECT_EQ(CrewHireRefusal(2), "You can only hire officers" + planetsOnly);
  EXPECT_EQ(CrewHireRefusal(4), "You can only hire marines" + planetsOnly);
  // A space object or a place outside the tables has nothing for hire,
  // whatever the table's unused row 0 holds.
  Locations[kHome][0][TLocationRecord::Kind] = lkIndustrial;
  for (int slot : {-2, 0, 11, 500}) {
    At(slot);
    EXPECT_NE(CrewHireRefusal(1), "") << slot;
    EXPECT_NE(CrewHireRefusal(3), "") << slot;
  }
  // The slot is a good one this time, so the refusal must come from the system number.
  PlayerShip[TShipRecord::System] = 99;
  PlayerShip[TShipRecord::Location] = kFarm;
  EXPECT_NE(CrewHireRefusal(1), "");
  // The first and the last slot are places like any other.
  for (int slot : {1, kSlotCount}) {
    // The same slot is rewritten from planet to hideout without another At, so the refusal has to
    // follow the table's current contents.
    Place(slot, lkIndustrial, faFederation);
    At(slot);
    EXPECT_EQ(CrewHireRefusal(1), "") << slot;
    Place(slot, lkPirateHideout, faPirates);
    EXPECT_EQ(CrewHireRefusal(3), "") << slot;
  }
}

TEST_F(CrewHiring, DismissingTheLastIsAllowedAndAnEmptyRowSaysSo) {
  Crew(1, 0, 0, 0, 0);
  EXPECT_TRUE(DismissCrewMember(1));
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
  EXPECT_EQ(Credits(), 10'000);  // not paid back
  // The count stops at 0 instead of going to -1.
  EXPECT_FALSE(DismissCrewMember(1));
  EXPECT_EQ(Dialogs().back().topic, "No crew!");
  EXPECT_EQ(LastText(), "There is nobody to dismiss!");
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
}

TEST_F(CrewHiring, RowsOutsideTheScreenChangeNothing) {
  // Copying the whole record catches a change to any field, not just the crew counts.
  const TDataRow before = PlayerShip;
  for (int row : {0, 6, -1}) {
    EXPECT_FALSE(HireCrewMember(row));
    EXPECT_FALSE(DismissCrewMember(row));
  }
  EXPECT_FALSE(HireCrewMember(5));  // the droids are never for sale
  EXPECT_EQ(PlayerShip, before);
  EXPECT_EQ(Credits(), 10'000);
  EXPECT_TRUE(Dialogs().empty()) << "nor is anything said";
}

}  // namespace
