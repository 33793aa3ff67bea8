#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "navigation/flight.h"
#include "navigation/screens/flight_screen.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "ui/testing/modal_script.h"

namespace {

using ui::testing::ExpectModal;

constexpr int kSystem = 5;

int& Days() {
  static int days = 0;
  return days;
}

// The flight screen on its own timer: the countdown runs to the arrival and
// the screen closes itself; the player cannot close it meanwhile.
class FlightScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    ClearGameState();
    Days() = 0;
    saved_ = Rules();
    Rules().AdvanceDay = [] { ++Days(); };
    StarSystems[kSystem][TStarSystemRecord::Exists] = 1;
    for (int slot : {2, 3}) {
      Locations[kSystem][slot][TLocationRecord::Visible] = 1;
      Locations[kSystem][slot][TLocationRecord::Kind] = lkAgricultural;
      Locations[kSystem][slot][TLocationRecord::MapY] = 100;
    }
    Locations[kSystem][2][TLocationRecord::MapX] = 100;
    Locations[kSystem][3][TLocationRecord::MapX] = 175;  // three days
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::System] = kSystem;
    PlayerShip[TShipRecord::Location] = 2;
    PlayerShip[TShipRecord::ShipType] = 6;
    PlayerShip[TShipRecord::Faction] = 1;
    PlayerShip[TShipRecord::Crewmen] = 6;
  }
  void TearDown() override { Rules() = saved_; }

 private:
  RuleCalls saved_;
};

TEST_F(FlightScreenTest, CountsDownOnItsTimerAndClosesOnArrival) {
  bool refused = false;
  ExpectModal("FlightScreen", [&](ui::Form&) {
    EXPECT_EQ(flightScreen->DaysValue.Text(), " 3");
    EXPECT_EQ(flightScreen->ScenePicture.PictureName(), "Federation_Shadowcat_scene.jpg");
    EXPECT_FALSE(flightScreen->ScenePicture.PictureMissing());
    EXPECT_TRUE(flightScreen->FlightTimer.Enabled());
    flightScreen->Close();  // the player's close is refused while flying
    refused = flightScreen->Visible();
  });
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(StartFlight(3, kSystem));
  const auto took = std::chrono::steady_clock::now() - start;

  EXPECT_TRUE(refused);
  EXPECT_EQ(ui::testing::ModalLog(), std::vector<std::string>{"FlightScreen"});
  EXPECT_EQ(Days(), 3);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 3);
  EXPECT_FALSE(flightScreen->Visible());
  EXPECT_FALSE(flightScreen->InModalLoop());
  EXPECT_FALSE(flightScreen->FlightTimer.Enabled());
  EXPECT_EQ(flightScreen->DaysValue.Text(), " 0");
  EXPECT_EQ(FlightCloseAllowed, 0);                 // cleared by the close
  EXPECT_GE(took, std::chrono::milliseconds(100));  // three ticks of 50 ms, the first after 50 ms

  // Closing it again, or stopping a flight that has ended, changes nothing.
  flightScreen->Close();
  StopFlight();
  EXPECT_FALSE(flightScreen->Visible());
  EXPECT_EQ(FlightCloseAllowed, 0);
}

// A new chance given in the middle of a flight closes the screen at once.
TEST_F(FlightScreenTest, AStoppedFlightClosesTheScreenWithoutArriving) {
  Rules().AdvanceDay = [] {
    if (++Days() == 2) StopFlight();
  };
  ExpectModal("FlightScreen", [](ui::Form&) {});
  ASSERT_TRUE(StartFlight(3, kSystem));
  EXPECT_EQ(Days(), 2);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
  EXPECT_FALSE(flightScreen->InModalLoop());
  EXPECT_FALSE(flightScreen->FlightTimer.Enabled());
}

}  // namespace
