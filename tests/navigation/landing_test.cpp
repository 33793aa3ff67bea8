// Landing where the ship is: the jump through a wormhole and its refusal, and
// the places where landing does nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight_fixture.h"
#include "navigation/landing.h"
#include "state/game_state.h"

namespace {

using namespace flight_test;
using galaxy_test::Record;

// The ship's slot before the jump. It differs from the slots of the wormholes made in the target
// system, so a kept number and a found one can be told apart.
constexpr int kWormholeSlot = 4;
constexpr int kTarget = 7;
constexpr int kFighter = 1;

// The Shadowcat of the flight fixture at a wormhole of Brak that leads to
// system 7, one unit of wormhole distance away (four days at speed 200).
class LandingTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    MakeWormhole(kSystem, kWormholeSlot, kTarget, 0);
    Locations[kSystem][kWormholeSlot][TLocationRecord::WormholeDistance] = 1;
    MakeSystem(kTarget, faCoalition, 3, "Tarsis");
    PlayerShip[TShipRecord::Location] = kWormholeSlot;
    SelectedLocation = kWormholeSlot;
    // Starts at 1 so that both outcomes show: a jump resets it to 0, while a refused or empty
    // landing leaves it alone.
    Player[TPlayerRecord::TreasureFleetAnnounced] = 1;
    // The redraws with the system they show.
    Screens().UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
      // Keeps both arguments, as in "travel 0 of 7", so the redraw on arrival differs from the
      // final one with 1.
      Steps().push_back("travel " + std::to_string(redraw) + " of " + std::to_string(system));
    };
  }
};

TEST_F(LandingTest, ACorvetteJumpsAndComesOutAtTheLastWormholeBack) {
  MakeWormhole(kTarget, 3, kSystem, 0);
  MakeWormhole(kTarget, 6, 9, 0);  // leads elsewhere
  // Slots 3 and 8 both lead back, and the ship must come out at the later one. Slot 6 leads to
  // system 9, and slot 9 has the right target but is no wormhole.
  MakeWormhole(kTarget, 8, kSystem, 0);
  MakeLocation(kTarget, 9, lkIndustrial, faCoalition);
  Locations[kTarget][9][TLocationRecord::WormholeTargetSystem] = kSystem;  // no wormhole, whatever it holds

  LandAtSelectedLocation();

  // The four "day" entries are the four days of the flight, and they all pass before the first
  // redraw shows system 7.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"fly", "show", "day", "day", "day", "day", "travel 0 of 7", "trade",
                                               "hide", "mission", "close", "travel 1 of 7"}));
  EXPECT_EQ(PlayerShip[TShipRecord::System], kTarget);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 8);
  EXPECT_EQ(SelectedLocation, 8);
  EXPECT_EQ(ViewedSystem, kTarget);
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetAnnounced], 0);
  EXPECT_EQ(SystemPricesKnown[kTarget], 1);
  EXPECT_TRUE(Record().dialogs.empty());
}

TEST_F(LandingTest, WithNoWormholeBackTheShipKeepsItsSlotNumber) {
  // The only wormhole made here leads to system 9, so the search for a way back finds none and
  // slot 4 stays for ship and selection.
  MakeWormhole(kTarget, 2, 9, 0);
  LandAtSelectedLocation();
  EXPECT_EQ(PlayerShip[TShipRecord::System], kTarget);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], kWormholeSlot);
  EXPECT_EQ(SelectedLocation, kWormholeSlot);
  EXPECT_EQ(Steps().back(), "travel 1 of 7");
}

TEST_F(LandingTest, AFighterHasNoJumpEnginesAndStays) {
  PlayerShip[TShipRecord::ShipType] = kFighter;
  LandAtSelectedLocation();
  ASSERT_EQ(Record().dialogs.size(), 1u);
  EXPECT_EQ(Record().dialogs[0].form, "NoticeDialog");
  EXPECT_EQ(Record().dialogs[0].topic, "No jump engines!");
  EXPECT_EQ(Record().dialogs[0].text,
            "Fighter-class spaceships do not have the required jump engines to use wormholes. You need to buy a "
            "bigger ship (at least a corvette) to leave this star system.");
  // Just a redraw of the system the ship is still in: no flight starts and no day passes.
  EXPECT_EQ(Steps(), std::vector<std::string>{"travel 1 of 5"});
  EXPECT_EQ(PlayerShip[TShipRecord::System], kSystem);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], kWormholeSlot);
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetAnnounced], 1);
}

TEST_F(LandingTest, PlacesWhereLandingDoesNothing) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*place)();
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"a sun", [] { MakeLocation(kSystem, kWormholeSlot, lkSun, 0); }, {}},
      {"an unclassified slot", [] { MakeLocation(kSystem, kWormholeSlot, lkUnclassified, 0); }, {}},
      {"a wormhole leading nowhere",
       [] { Locations[kSystem][kWormholeSlot][TLocationRecord::WormholeTargetSystem] = 0; },
       {"travel 1 of 5"}},
      {"a selection outside the slots", [] { SelectedLocation = 11; }, {}},
      {"a ship outside the systems", [] { PlayerShip[TShipRecord::System] = 25; }, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.place();
    // Read after the case has changed the state, because one case puts the ship in system 25 and
    // the check asks only that landing leaves it there.
    const std::int32_t system = PlayerShip[TShipRecord::System];
    LandAtSelectedLocation();
    // The wormhole without a target still redraws the current system; the other cases log nothing
    // at all.
    EXPECT_EQ(Steps(), c.steps) << c.what;
    EXPECT_TRUE(Record().dialogs.empty()) << c.what;
    EXPECT_EQ(PlayerShip[TShipRecord::System], system) << c.what;
    EXPECT_EQ(PlayerShip[TShipRecord::Location], kWormholeSlot) << c.what;
    EXPECT_EQ(Player[TPlayerRecord::TreasureFleetAnnounced], 1) << c.what;
  }
}

}  // namespace
