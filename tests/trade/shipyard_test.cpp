// The shipyard's rules: the offers by owner, the detail panel's figures and
// the purchase with trade-in, its refusals and what the new ship brings.

#include <gtest/gtest.h>

#include <functional>

#include "career/career_rule_calls.h"
#include "state/cargo_hold.h"
#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/ship_types.h"
#include "tests/trade/trade_fixture.h"
#include "trade/equipment_offers.h"
#include "trade/shipyard.h"

namespace {

using namespace trade_test;

constexpr int kStarwolf = 1, kShadowcat = 6, kIkazuchi = 22, kShark = 10, kAvalanche = 27;
constexpr int kSyndicateWorld = 6;                // a Syndicate industrial world in the home system
constexpr std::int32_t kStarwolfValue = 12'083;   // 10,000 div 3 and the six halved defaults
constexpr std::int32_t kShadowcatValue = 76'666;  // 125,000 div 3 and its defaults, four times dearer

int refreshes = 0;

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    class Shipyard : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    Rules() = RuleCalls{};
    InstallCareerRuleCalls();
    refreshes = 0;
    // The mission boards as a stand-in: each run numbers the offers it draws.
    Rules().RefreshMissionOffers = [] {
      ++refreshes;
      for (int s = 1; s <= kSystemCount; ++s)
        for (int k = 1; k <= kOfferCount; ++k) {
          auto& offer = MissionOffers[s][k];
          if (offer[TMissionRecord::Active] != 0) continue;
          offer[TMissionRecord::Active] = 1;
          offer[TMissionRecord::Reward] = refreshes;
        }
    };
    Place(kSyndicateWorld, lkIndustrial, faSyndicate);
    Screens().ShowMessage4 = [](const std::string& topic, const std::string& text) {
      Screen().dialogs.push_back({"YesNoQuestion", topic, text, ""});
      YesNoQuestionResult = answer4;
    };
    answer4 = 1;
    Board(kStarwolf);
    PlayerShip[TShipRecord::Crewmen] = 2;
    PlayerShip[TShipRecord::Officers] = 1;
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    TradeTest::TearDown();
  }
  // The player's ship of a type, fitted as a new one.
  static void Board(int type) {
    PlayerShip[TShipRecord::ShipType] = type;
    for (int c = ecGuns; c <= ecEcm; ++c) PlayerShip[EquipmentField(c)] = 0;
    FitDefaultEquipment();
  }
  static ShipPurchase Buy(int type) {
    return BuyShip(type, [] { Screen().calls.push_back("shipyard redrawn"); });
  }
  static inline int answer4 = 1;
};
KV_STRING_COPY_WARNINGS_ON

TEST_F(Shipyard, EachOwnerOffersItsOwnShipsAndThePiratesNone) {
  EXPECT_EQ(ShipyardOffer(faSyndicate, 6), kIkazuchi);
  EXPECT_EQ(ShipyardOffer(faSyndicate, 7), kShark);
  EXPECT_EQ(ShipyardOffer(faFederation, 10), kAvalanche);
  EXPECT_EQ(ShipyardOffer(faFederation, 12), 0);
  EXPECT_EQ(ShipyardOffer(faOuterRim, 5), 20);
  for (int owner = faFederation; owner <= faOwnEmpire; ++owner) EXPECT_EQ(ShipyardOffer(owner, 4), 6) << owner;
  EXPECT_EQ(ShipyardOffer(faOwnEmpire, 12), 15);
  for (int slot : {0, 13}) EXPECT_EQ(ShipyardOffer(faFederation, slot), 0);
  for (int owner = faFederation; owner <= faOwnEmpire; ++owner) EXPECT_EQ(ShipyardOffer(owner, 9), 0);
  // Every slot of every owner's yard: Federation, Outer Rim, Coalition,
  // Syndicate and the player's empire.
  const int yards[kShipyardSlotCount][5] = {
      {21, 1, 1, 1, 1},  {3, 2, 2, 4, 2},      {5, 5, 5, 5, 5},      {6, 6, 6, 6, 6},
      {7, 20, 8, 8, 20}, {0, 0, 0, 22, 0},     {9, 9, 9, 10, 9},     {11, 11, 11, 11, 11},
      {0, 0, 0, 0, 0},   {27, 13, 13, 13, 13}, {14, 14, 14, 14, 14}, {0, 15, 15, 15, 15},
  };
  for (int slot = 1; slot <= kShipyardSlotCount; ++slot) {
    for (int owner = faFederation; owner <= faOwnEmpire; ++owner)
      EXPECT_EQ(ShipyardOffer(owner, slot), yards[slot - 1][owner - 1]) << owner << ": " << slot;
    for (int owner : {faPirates, faOwnEmpire + 1, -1}) EXPECT_EQ(ShipyardOffer(owner, slot), 0) << owner;
  }
  // No owner offers one ship in two slots.
  for (int owner = faFederation; owner <= faOwnEmpire; ++owner)
    for (int slot = 1; slot <= kShipyardSlotCount; ++slot)
      for (int other = slot + 1; other <= kShipyardSlotCount; ++other)
        if (ShipyardOffer(owner, slot) != 0) {
          EXPECT_NE(ShipyardOffer(owner, slot), ShipyardOffer(owner, other)) << owner << ": " << slot << ", " << other;
        }

  // A place of each owner fills all twelve slots with that owner's ships.
  At(kSyndicateWorld);
  for (int owner = faFederation; owner <= faOwnEmpire; ++owner) {
    Place(kSyndicateWorld, lkIndustrial, owner);
    const ShipyardSlots filled = FillShipyardSlots();
    EXPECT_TRUE(filled.filled) << owner;
    for (int slot = 1; slot <= kShipyardSlotCount; ++slot)
      EXPECT_EQ(filled.types[slot], yards[slot - 1][owner - 1]) << owner << ": " << slot;
  }

  At(kFarm);
  ShipyardSlots slots = FillShipyardSlots();
  EXPECT_TRUE(slots.filled);
  EXPECT_EQ(slots.credits, "$ 10,000");
  EXPECT_EQ(slots.types[1], 21);
  EXPECT_EQ(ShipyardSlotPicture(slots.types[1]), "dart_topwire.jpg");
  EXPECT_EQ(ShipyardSlotPicture(0), "NotAvailable_topwire.jpg");
  EXPECT_EQ(ShipyardSlotReaderName(21), "Dart fighter");
  EXPECT_EQ(ShipyardSlotReaderName(14), "Galaxy cruiser");
  EXPECT_EQ(ShipyardSlotReaderName(0), "Not available");

  At(kHideout);  // the pirates build nothing: the screen keeps its last slots
  EXPECT_FALSE(FillShipyardSlots().filled);
  PlayerShip[TShipRecord::Location] = -2;  // at a space object: no owner, no list
  EXPECT_FALSE(FillShipyardSlots().filled);
}

// The yard belongs to the owner of the ship's place, the first and the last
// slot alike; off the slots or outside the systems there is no owner. Each
// size class reads as its own word.
TEST_F(Shipyard, TheYardIsTheShipsPlacesAndEachClassHasItsWord) {
  Place(1, lkIndustrial, faCoalition);
  Place(kSlotCount, lkIndustrial, faOuterRim);
  Place(0, lkIndustrial, faSyndicate);  // a row before the first slot, as a damaged save may hold
  struct Case {
    std::int32_t system, location, owner;
  };
  for (const Case& c : {Case{kHome, 1, faCoalition}, Case{kHome, kSlotCount, faOuterRim}, Case{kHome, 0, 0},
                        Case{kHome, kSlotCount + 1, 0}, Case{0, 1, 0}, Case{kSystemCount + 1, 1, 0}}) {
    PlayerShip[TShipRecord::System] = c.system;
    PlayerShip[TShipRecord::Location] = c.location;
    EXPECT_EQ(ShipyardOwner(), c.owner) << c.system << "/" << c.location;
  }
  const std::pair<int, const char*> names[] = {
      {kStarwolf, "Starwolf fighter"}, {kShadowcat, "Shadowcat corvette"}, {9, "Patton destroyer"},
      {14, "Galaxy cruiser"},          {16, "Marauder battleship"},        {kStarbaseType, "Not available"},
      {99, "Not available"},
  };
  for (const auto& [type, name] : names) EXPECT_EQ(ShipyardSlotReaderName(type), name) << type;
}

TEST_F(Shipyard, TheDetailPanelShowsTheShipBesideTheTradeIn) {
  At(kSyndicateWorld);
  const ShipForSale ship = ShowShipForSale(kIkazuchi);
  EXPECT_EQ(ship.picture, "Syndicate_Scorvette_scene_sm.jpg");
  EXPECT_EQ(ship.name, "Ikazuchi");
  EXPECT_EQ(ship.kind, "Corvette");
  EXPECT_EQ(ship.damage, "30 pts.");
  EXPECT_EQ(ship.shields, "200 pts.");
  EXPECT_EQ(ship.cargo, "100 U");
  EXPECT_EQ(ship.price, "$ 200,000");
  EXPECT_EQ(ship.oldShip, "$ 12,083");
  EXPECT_EQ(ship.balance, "$ 187,917");
  EXPECT_EQ(ship.description, GetShipDescription(kIkazuchi));
  EXPECT_EQ(ship.special, GetShipSpecialName(GetShipProperty(kIkazuchi, spSpecial)));
  EXPECT_FALSE(ship.special.empty());
  // A trade-in worth more than the new ship: the balance stops at 0.
  Board(kShadowcat);
  EXPECT_EQ(ShowShipForSale(kStarwolf).balance, "$ 0");
  EXPECT_EQ(ShowShipForSale(kStarwolf).oldShip, "$ 76,666");
}

// Without a rule to value the old ship it is worth nothing: the full price is due.
TEST_F(Shipyard, WithoutAValuationTheOldShipIsWorthNothing) {
  Rules().GetShipValue = nullptr;
  At(kSyndicateWorld);
  const ShipForSale ship = ShowShipForSale(kIkazuchi);
  EXPECT_EQ(ship.oldShip, "$ 0");
  EXPECT_EQ(ship.balance, "$ 200,000");
  Player[TPlayerRecord::Credits] = 200'000;
  ASSERT_EQ(Buy(kIkazuchi), ShipPurchase::Bought);
  EXPECT_EQ(Credits(), 0);
}

// A Federation yard: a Starwolf traded for a Shadowcat, which needs six hands.
TEST_F(Shipyard, AFederationPurchaseTradesInFitsTopsUpTheCrewAndRedrawsEveryOffer) {
  At(kFarm);
  Player[TPlayerRecord::Credits] = 150'000;
  PlayerShip[TShipRecord::Marines] = 4;
  PlayerShip[TShipRecord::TowedShipType] = 9;
  CargoHold[kMedicals] = 30;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kOfferCount; ++k) MissionOffers[s][k][TMissionRecord::Active] = 1;

  ASSERT_EQ(Buy(kShadowcat), ShipPurchase::Bought);

  EXPECT_EQ(Credits(), 150'000 - (125'000 - kStarwolfValue));
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], kShadowcat);
  EXPECT_EQ(PlayerShip[TShipRecord::Faction], faFederation);
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipFaction], faFederation);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 250);
  EXPECT_EQ(PlayerShip[TShipRecord::MissileModel], 4);  // a corvette's first missile offer
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::CargoCapacity], 120);
  EXPECT_EQ(CargoHold[kMedicals], 30);
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipType], 9);
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 4);
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 5);  // 2 + 1 officer + 3 volunteers = 6
  EXPECT_EQ(PlayerShip[TShipRecord::Officers], 1);

  // Every offer of every system was put aside and drawn again, one by one in order.
  EXPECT_EQ(refreshes, kSystemCount * kOfferCount);
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kOfferCount; ++k)
      EXPECT_EQ(MissionOffers[s][k][TMissionRecord::Reward], (s - 1) * kOfferCount + k) << s << " " << k;

  ASSERT_EQ(Dialogs().size(), 3u);
  EXPECT_EQ(Dialogs()[0].topic, "Purchase ship?");
  EXPECT_EQ(Dialogs()[0].text, "Do you really wish to buy this ship (Shadowcat) ?");
  EXPECT_EQ(Dialogs()[1].form, "PictureMessage");
  EXPECT_EQ(Dialogs()[1].topic, "Congratulations!");
  EXPECT_EQ(Dialogs()[1].picture, "Federation_Shadowcat_scene.jpg");
  EXPECT_EQ(Dialogs()[2].topic, "New crewmen!");
  ASSERT_EQ(Calls().size(), 1u);  // the screen redraws before the congratulations
  EXPECT_EQ(Calls()[0], "shipyard redrawn");
}

// The money and the shields of the new ship show before the yard redraws.
TEST_F(Shipyard, APurchaseRefreshesTheMoneyAndShieldsBeforeTheRedraw) {
  Screens().UpdateMoneyAndShields = [] {
    Screen().calls.push_back("money " + std::to_string(Credits()) + " " +
                             std::to_string(PlayerShip[TShipRecord::Shields]));
  };
  At(kFarm);
  Player[TPlayerRecord::Credits] = 150'000;
  ASSERT_EQ(Buy(kShadowcat), ShipPurchase::Bought);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"money " + std::to_string(150'000 - (125'000 - kStarwolfValue)) + " 250",
                                               "shipyard redrawn"}));
}

// The Shadowcat's six hands are made up of crewmen, officers and pirates;
// volunteers come only for the hands still missing.
TEST_F(Shipyard, VolunteersMakeUpTheMinimumCrewCountingThePirates) {
  struct Case {
    std::int32_t crewmen, officers, pirates, crewmenAfter;
  } cases[] = {{2, 1, 0, 5}, {2, 1, 1, 4}, {2, 1, 3, 2}, {0, 0, 6, 0}, {0, 0, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.crewmen) + " " + std::to_string(c.officers) + " " + std::to_string(c.pirates));
    TearDown();
    SetUp();
    At(kFarm);
    Player[TPlayerRecord::Credits] = 150'000;
    PlayerShip[TShipRecord::Crewmen] = c.crewmen;
    PlayerShip[TShipRecord::Officers] = c.officers;
    PlayerShip[TShipRecord::Pirates] = c.pirates;
    ASSERT_EQ(Buy(kShadowcat), ShipPurchase::Bought);
    EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], c.crewmenAfter);
    EXPECT_EQ(PlayerShip[TShipRecord::Pirates], c.pirates);
    EXPECT_EQ(Dialogs().back().topic, c.crewmenAfter > c.crewmen ? "New crewmen!" : "Congratulations!");
  }
}

// A Syndicate yard: a Shadowcat traded down for a Starwolf, worth more than
// the new ship; its cargo stays in a hold too small for it.
TEST_F(Shipyard, ASyndicatePurchaseWorthLessThanTheTradeInPaysTheDifferenceAndKeepsTheCargo) {
  At(kSyndicateWorld);
  Board(kShadowcat);
  Player[TPlayerRecord::Credits] = 0;
  PlayerShip[TShipRecord::Crewmen] = 6;
  CargoHold[kSupplies] = 100;

  ASSERT_EQ(Buy(kStarwolf), ShipPurchase::Bought);

  EXPECT_EQ(Credits(), kShadowcatValue - 10'000);
  EXPECT_EQ(PlayerShip[TShipRecord::Faction], faSyndicate);
  EXPECT_EQ(PlayerShip[TShipRecord::CargoCapacity], 40);
  EXPECT_EQ(CargoHold[kSupplies], 100);
  EXPECT_EQ(FreeCargoSpace(), 0);                  // never below nothing
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 6);  // already enough hands: no volunteers
  EXPECT_EQ(Dialogs().back().topic, "Congratulations!");
  EXPECT_EQ(Dialogs().back().picture, "Syndicate_Starwolf_scene.jpg");
}

TEST_F(Shipyard, RefusedPurchasesChangeNothing) {
  At(kFarm);
  Player[TPlayerRecord::Credits] = 100'000;
  const TDataRow ship = PlayerShip;
  struct Case {
    int type;
    std::int32_t credits;
    int answer;
    ShipPurchase result;
    const char* topic;  // the dialog shown last, "" none
  };
  const Case cases[] = {
      {0, 100'000, 1, ShipPurchase::EmptySlot, ""},
      {-1, 100'000, 1, ShipPurchase::EmptySlot, ""},
      {kStarwolf, 100'000, 1, ShipPurchase::AlreadyOwned, "N/A"},
      // 125,000 less the trade-in of 12,083: one credit short.
      {kShadowcat, 125'000 - kStarwolfValue - 1, 1, ShipPurchase::NotEnoughMoney, "Not enough money!"},
      {kShadowcat, 125'000 - kStarwolfValue, 2, ShipPurchase::Declined, "Purchase ship?"},
  };
  for (const Case& c : cases) {
    Screen().dialogs.clear();
    Player[TPlayerRecord::Credits] = c.credits;
    answer4 = c.answer;
    EXPECT_EQ(Buy(c.type), c.result) << c.type;
    EXPECT_EQ(PlayerShip, ship) << c.type;
    EXPECT_EQ(Credits(), c.credits) << c.type;
    EXPECT_EQ(refreshes, 0);
    if (*c.topic == '\0') {
      EXPECT_TRUE(Dialogs().empty()) << c.type;
    } else {
      ASSERT_FALSE(Dialogs().empty()) << c.type;
      EXPECT_EQ(Dialogs().back().topic, c.topic);
    }
  }
  // The question closed without an answer buys nothing, whatever was answered before.
  Screens().ShowMessage4 = [](const std::string&, const std::string&) {};
  YesNoQuestionResult = daYes;
  EXPECT_EQ(Buy(kShadowcat), ShipPurchase::Declined);
  EXPECT_EQ(PlayerShip, ship);
  EXPECT_EQ(Credits(), 125'000 - kStarwolfValue);
  SetUp();
  At(kFarm);
  Player[TPlayerRecord::Credits] = 125'000 - kStarwolfValue;
  // With exactly the cost the purchase goes through and leaves nothing.
  answer4 = 1;
  EXPECT_EQ(Buy(kShadowcat), ShipPurchase::Bought);
  EXPECT_EQ(Credits(), 0);
}

}  // namespace
