// The screenshot tool's samples of the navigation screen, the galaxy map and its windows, the sensor, the target window
// and the flight.

#include "navigation/flight.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/galaxy_prices_window.h"
#include "navigation/screens/galaxy_system_window.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "navigation/screens/target_window.h"
#include "state/tutorial_step.h"
#include "tools/screenshot/mid_game.h"
#include "tools/screenshot/sample_kit.h"

namespace {

// Six ships in the ship's system two years into a career: traders, a
// patrol, a war-relevant warship and two pirates, one of them famous. A world
// of its own, whichever samples were drawn before.
void SensorContactsSample() {
  NewSampleWorld(20261220);
  GameDay = 725;
  struct Ship {
    int type, kind, faction, subKind;
  };
  const Ship ships[] = {{4, ckTrader, 1, 1},  {9, ckMilitary, 1, 1},  {5, ckTrader, 2, 3},
                        {12, ckPirate, 0, 1}, {14, ckMilitary, 2, 3}, {10, ckPirate, 0, 2}};
  for (TDataRow& contact : RadarContacts) contact.fill(0);
  Player[TPlayerRecord::Faction] = 1;  // a Federation officer, at war with the Outer Rim
  FactionRelations[1][TFactionRecord::AtWarWith(2)] = 1;
  int c = 0;
  for (const Ship& ship : ships) {
    TDataRow& contact = RadarContacts[static_cast<std::size_t>(++c)];
    contact[TRadarContact::Active] = 1;
    contact[TRadarContact::ShipType] = ship.type;
    contact[TRadarContact::ContactKind] = ship.kind;
    contact[TRadarContact::Faction] = ship.faction;
    contact[TRadarContact::SubKind] = ship.subKind;
    contact[TRadarContact::DaysLeft] = 4;
  }
}

void ShowSensorContacts(SensorScreen& f) {
  f.ScannedObjectValue.Tag = 0;
  for (int n = 1; n <= kRadarContactCount; ++n)
    if (RadarContacts[static_cast<std::size_t>(n)][TRadarContact::Active] > 0) f.SelectRadarBlip(n);
  f.UpdateRadarBlips();
}

// The galaxy two years into a career of a trader who has since joined the
// Federation: the Outer Rim at war with it, the Syndicate invading New
// Germany, the prices of half the systems known and the medicals chosen.
void FillGalaxyAtWar() {
  SetUpMidGame();
  Player[TPlayerRecord::Faction] = faFederation;
  FactionRelations[faOuterRim][TFactionRecord::AtWarWith(faFederation)] = 1;
  FactionRelations[faFederation][TFactionRecord::AtWarWith(faOuterRim)] = 1;
  StarSystems[6][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[6][TStarSystemRecord::InvasionAttacker] = faSyndicate;
  for (int s = 1; s <= kSystemCount; ++s) SystemPricesKnown[static_cast<std::size_t>(s)] = s % 2 == 1 || s == 20;
  CargoHold[2] = 8;
  CargoHold[9] = 2;
  CargoHold[14] = 4;
  SelectedGood = 2;
}

// The galaxy map with its two windows, as the player leaves it after a look
// around: opened from the navigation screen, Tortuga chosen, Prices and Info
// opened. The windows are moved beside the map when the sample shows the
// whole main window.
class SampleGalaxyMap : public GalaxyMap {
 public:
  explicit SampleGalaxyMap(bool overNavigation = false) {
    galaxyMap = this;
    galaxyPricesWindow = &prices;
    galaxySystemWindow = &system;
    targetWindow = &target;
    if (overNavigation) {
      navigationScreen = &navigation;
      navigation.MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
    }
    InstallGalaxyMapScreenCalls();
    FillGalaxyAtWar();
    if (overNavigation) {
      navigation.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
      navigation.Show();
    }
    OpenOn(PlayerShip[TShipRecord::System], true);
    SystemClick(20);
    PricesClick();
    InfoClick();
    if (overNavigation) {
      prices.SetPosition(4, 150);
      system.SetPosition(770, 120);
    }
  }
  ~SampleGalaxyMap() override {
    galaxyMap = nullptr;
    galaxyPricesWindow = nullptr;
    galaxySystemWindow = nullptr;
    targetWindow = nullptr;
    navigationScreen = nullptr;
  }
  NavigationScreen navigation;
  TargetWindow target;
  GalaxyPricesWindow prices;
  GalaxySystemWindow system;
};

// One of the map's windows on its own, filled as the map fills it.
template <class Window, Window*& Instance>
class SampleGalaxyWindow : public Window {
 public:
  SampleGalaxyWindow() {
    Instance = this;
    FillGalaxyAtWar();
    ViewedSystem = 12;
    GalaxyPricesWindowTag() = 13;
    UpdateGalaxySystemInfo();
    UpdateGalaxyPrices();
  }
  ~SampleGalaxyWindow() override { Instance = nullptr; }

 private:
  int& GalaxyPricesWindowTag() {
    static int none = 0;
    return galaxyPricesWindow ? galaxyPricesWindow->Tag : none;
  }
};

}  // namespace

std::vector<ScreenSample> NavigationSamples() {
  return {
      Sample<NavigationScreen>("NavigationScreen_Tutorial",
                               [](NavigationScreen& f) {
                                 f.MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsFlyToPlanet);
                               }),
      Sample<NavigationScreen>("NavigationScreen_Tutorial_Sensor",
                               [](NavigationScreen& f) {
                                 f.MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsOpenGalaxyMap);
                               }),
      // The second arrow, pointing right at the options icon and at the panel's "Cancel tutorial".
      Sample<NavigationScreen>("NavigationScreen_Tutorial_Options",
                               [](NavigationScreen& f) {
                                 f.MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsOpenOptions);
                               }),
      Sample<NavigationScreen>("NavigationScreen_Tutorial_Portrait",
                               [](NavigationScreen& f) {
                                 f.MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsOpenPersonalStatus);
                               }),
      Sample<NavigationScreen>("NavigationScreen_Tutorial_End",
                               [](NavigationScreen& f) {
                                 f.MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsCancelTutorial);
                               }),
      // A corvette of the Federation on its way, fourteen days out, then nine.
      Sample<FlightScreen>("FlightScreen",
                           [](FlightScreen& f) {
                             Flight().scenePicture = "Federation_Shadowcat_scene.jpg";
                             Flight().countCaption = FlightCountText(14);
                             f.ShowCountdown();
                           }),
      Sample<FlightScreen>("FlightScreen_NineDays",
                           [](FlightScreen& f) {
                             Flight().scenePicture = "Federation_Shadowcat_scene.jpg";
                             Flight().countCaption = FlightCountText(9);
                             f.ShowCountdown();
                           }),
      // The hub in the middle of a career: a new world two years on.
      SampleAs<NavigationScreen>("NavigationScreen", navigationScreen,
                                 [](NavigationScreen& f) {
                                   f.MapBackground.LoadPicture(
                                       "TravelScreen_Interface1.jpg");  // as the launch sequence does
                                   SetUpMidGame();
                                   f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 }),
      // A system with places at the foot of the map (Hyraxan: Tempest, Megan).
      SampleAs<NavigationScreen>("NavigationScreen_FootOfMap", navigationScreen,
                                 [](NavigationScreen& f) {
                                   f.MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
                                   SetUpMidGame();
                                   f.UpdateTravelScreen(1, 12);
                                 }),
      // The same screen in the compatibility mode for the visually impaired.
      SampleAs<NavigationScreen>("NavigationScreen_blind", navigationScreen,
                                 [](NavigationScreen& f) {
                                   f.MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
                                   SetUpMidGame();
                                   BlindCompatibilityMode = 1;
                                   f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                   BlindCompatibilityMode = 0;  // the labels stay shown; later samples see the mode off
                                 }),
      SampleAs<TargetWindow>("TargetWindow", targetWindow,
                             [](TargetWindow& f) {
                               SetUpMidGame();
                               SelectedLocation = 2;
                               NavigationScreen navigation;
                               navigationScreen = &navigation;
                               navigation.ShowTargetDescription();
                               f.TargetDescriptionPanel.Show();
                               navigationScreen = nullptr;
                             }),
      Sample<SampleGalaxyMap>("GalaxyMap", [](SampleGalaxyMap&) {}),
      Sample<SampleGalaxyMap>("GalaxyMap_Tutorial",
                              [](SampleGalaxyMap& f) { AtTutorialStep<GalaxyMap>(f, galaxyMap, tsCloseGalaxyMap); }),
      ScreenSample{"GalaxyMap_over_navigation",
                   [] { return std::unique_ptr<ui::Form>(std::make_unique<SampleGalaxyMap>(true)); }, true},
      Sample<SampleGalaxyWindow<GalaxyPricesWindow, galaxyPricesWindow>>(
          "GalaxyPricesWindow", [](GalaxyPricesWindow& f) { f.PricesPanel.Show(); }),
      Sample<SampleGalaxyWindow<GalaxySystemWindow, galaxySystemWindow>>(
          "GalaxySystemWindow", [](GalaxySystemWindow& f) { f.TargetDescriptionPanel.Show(); }),
      SampleAs<SensorScreen>("SensorScreen", sensorScreen,
                             [](SensorScreen& f) {
                               SensorContactsSample();
                               ShowSensorContacts(f);
                             }),
      SampleAs<SensorScreen>("SensorScreen_Tutorial", sensorScreen,
                             [](SensorScreen& f) {
                               SensorContactsSample();
                               ShowSensorContacts(f);
                               AtTutorialStep(f, sensorScreen, tsCloseSensors);
                             }),
      SampleAs<SensorScreen>("SensorScreen_blind", sensorScreen,
                             [](SensorScreen& f) {
                               SensorContactsSample();
                               BlindCompatibilityMode = 1;
                               ShowSensorContacts(f);
                               BlindCompatibilityMode = 0;
                             }),
  };
}
