#pragma once
// A ship in Brak (system 5, a Coalition system) at the farm world of slot 2,
// with the galaxy recorder in place of the screens, plus a stand-in flight
// screen: showing it runs the countdown's ticks as its timer would, and every
// step a flight takes is noted in order.

#include <string>
#include <vector>

#include "combat/combat_services.h"
#include "galaxy_sim_fixture.h"
#include "navigation/flight.h"
#include "state/rule_calls.h"

namespace flight_test {

inline std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}
inline std::vector<ShipFightRequest>& Fights() {
  static std::vector<ShipFightRequest> fights;
  return fights;
}
// What a day of the flight does besides being noted (the default: nothing).
inline void (*&DayEvent())() {
  static void (*event)() = nullptr;
  return event;
}

constexpr int kSystem = 5;
constexpr int kShadowcat = 6;  // corvette: crew of 6 to 16, speed 200, 125,000 credits

class FlightTest : public galaxy_test::GalaxySimTest {
 protected:
  void SetUp() override {
    GalaxySimTest::SetUp();
    Steps().clear();
    Fights().clear();
    DayEvent() = nullptr;
    Rules() = RuleCalls{};
    Flight() = FlightCountdown{};
    FlightCloseAllowed = 0;
    MakeSystem(kSystem, faCoalition, 3, "Brak");
    ViewedSystem = kSystem;
    Place(2, lkAgricultural, 100, 100);
    Place(3, lkIndustrial, 150, 100);  // 50 map units east: two days at speed 200
    PlayerShip[TShipRecord::System] = kSystem;
    PlayerShip[TShipRecord::Location] = 2;
    PlayerShip[TShipRecord::ShipType] = kShadowcat;
    PlayerShip[TShipRecord::EngineModel] = 0;
    PlayerShip[TShipRecord::Crewmen] = 6;

    auto& s = Screens();
    s.ShowFlightScreen = [] {
      Steps().push_back("show");
      galaxy_test::Record().flightShown = true;
      for (int tick = 0; tick < 1000 && galaxy_test::Record().flightShown && Flight().timerEnabled; ++tick)
        FlightTick();
      galaxy_test::Record().flightShown = false;
    };
    s.HideFlightScreen = [] { Steps().push_back("hide"); };
    s.CloseFlightScreen = [] {
      Steps().push_back("close");
      galaxy_test::Record().flightShown = false;
    };
    s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t) {
      Steps().push_back("travel " + std::to_string(redraw));
    };
    s.UpdateTradePanel = [] { Steps().push_back("trade"); };
    s.PlayFlySound = [] { Steps().push_back("fly"); };
    Rules().AdvanceDay = [] {
      Steps().push_back("day");
      if (DayEvent() != nullptr) DayEvent()();
    };
    Rules().CheckMissionProgress = [] { Steps().push_back("mission"); };
    Rules().RunShipFight = [](const ShipFightRequest& fight) {
      Steps().push_back("fight");
      Fights().push_back(fight);
    };
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    GalaxySimTest::TearDown();
  }

  static void Place(int slot, int kind, int x, int y) {
    MakeLocation(kSystem, slot, kind, faCoalition);
    Locations[kSystem][slot][TLocationRecord::MapX] = x;
    Locations[kSystem][slot][TLocationRecord::MapY] = y;
  }
};

}  // namespace flight_test
