/*
 * SetUp lets the base fixture run first and then writes its rows straight into the global state
 * tables, so the widgets and rules under test read them as they would a loaded game.
 * PlaceLocation, PlaceSpaceObject and AddNews each fill one row, found by its slot number, and
 * overwrite only the fields they name. A derived fixture calls this SetUp before adding its own
 * rows. TearDown hides the two windows and clears the trade panel hook but leaves the tables as
 * they are.
 */
#pragma once
// A laid-out system for the navigation screen's tests: every screen created
// as at start, the ship in system 5 at slot 1, four visible locations and a
// pirate hideout still hidden, two space objects, news and an accepted mission.

#include <gtest/gtest.h>

#include <string>

#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/target_window.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "tests/frontend/program_screens_test.h"

namespace nav_test {

inline constexpr int kSystem = 5;
inline constexpr int kOtherSystem = 6;
inline constexpr int kShipType = 1;

struct MapPlace {
  int slot, x, y, picture, kind, owner;
  const char* name;
};
// The values follow the field order of MapPlace: slot, x, y, picture, kind, owner, name. Slots 1
// to 4 are taken here and 6 by the hideout, so slot 5 gets no place.
inline constexpr MapPlace kPlaces[] = {{1, 300, 200, 2, lkCapital, 1, "Aurora Prime"},
                                       {2, 120, 80, 1, lkSun, 0, "Helion"},
                                       {3, 520, 330, 24, lkMining, 1, "Cinder Belt"},
                                       {4, 60, 380, 7, lkWormhole, 0, "Wormhole to Tarsis"}};
inline constexpr int kHiddenSlot = 6;

class NavigationScreenTest : public ProgramScreensTest {
 protected:
  void SetUp() override {
    ProgramScreensTest::SetUp();
    TutorialStep = 0;
    UIScale = 100;
    GameDay = 725;
    for (const MapPlace& p : kPlaces) PlaceLocation(kSystem, p);
    PlaceLocation(kSystem, {kHiddenSlot, 400, 100, 25, lkPirateHideout, 0, "Black Reef"});
    // PlaceLocation marks what it places as visible, so the flag has to be cleared after the call;
    // the other way round the hideout would show on the map.
    Locations[kSystem][kHiddenSlot][TLocationRecord::Visible] = 0;
    PlaceLocation(kOtherSystem, {1, 200, 250, 5, lkIndustrial, 2, "Forge"});
    FactionTexts[0][2] = "Civilian";
    FactionTexts[1][2] = "Federation";
    FactionTexts[2][2] = "Outer Rim";
    PlaceSpaceObject(kSystem, 2, sokTreasure, 220, 150);
    PlaceSpaceObject(kSystem, 4, sokOwnFleet, 450, 60);

    Player[TPlayerRecord::Credits] = 48250;
    Player[TPlayerRecord::Faction] = 1;
    Player[TPlayerRecord::Rank] = 2;
    Player[TPlayerRecord::Portrait] = 2;
    Player[TPlayerRecord::ExperienceLevel] = 2;
    // Half of the points GetExperienceForLevel gives for level 2, rounded down by the integer
    // division.
    Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(2) / 2;
    PlayerName = "Mara Voss";
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::ShipType] = kShipType;
    PlayerShip[TShipRecord::Faction] = 1;
    PlayerShip[TShipRecord::Shields] = 1;
    PlayerShip[TShipRecord::System] = kSystem;
    PlayerShip[TShipRecord::Location] = 1;
    StarSystems[kSystem][TStarSystemRecord::Owner] = 1;

    AddNews(1, 725, "Famine on Aurora Prime");
    AddNews(2, 720, "Pirates raid the Cinder Belt");
    SelectedLocation = 0;
    // No trade panel is under test here, so the hook is empty at the start, and TearDown empties
    // it again in case a test has set one.
    Screens().UpdateTradePanel = nullptr;
  }

  void TearDown() override {
    Screens().UpdateTradePanel = nullptr;
    navigationScreen->Hide();
    targetWindow->Hide();
  }

  static void PlaceLocation(int system, const MapPlace& p) {
    TDataRow& l = Locations[system][p.slot];
    l[TLocationRecord::Visible] = 1;
    l[TLocationRecord::MapX] = p.x;
    l[TLocationRecord::MapY] = p.y;
    l[TLocationRecord::Picture] = p.picture;
    l[TLocationRecord::Kind] = p.kind;
    l[TLocationRecord::Owner] = p.owner;
    // Text column 1 holds the name and column 2 the description, so slot 1 of the other system
    // reads "Forge" and "About Forge."
    LocationTexts[system][p.slot][1] = p.name;
    LocationTexts[system][p.slot][2] = std::string("About ") + p.name + ".";
  }

  static void PlaceSpaceObject(int system, int slot, int kind, int x, int y) {
    TDataRow& o = SpaceObjects[system][slot];
    o[TSpaceObjectRecord::Active] = 1;
    o[TSpaceObjectRecord::Kind] = kind;
    o[TSpaceObjectRecord::MapX] = x;
    o[TSpaceObjectRecord::MapY] = y;
  }

  // Type, system and subject are the same for each item; only the day and the headline differ.
  // With GameDay at 725, the first item is from today and the second is five days old.
  static void AddNews(int slot, int day, const char* headline) {
    NewsItems[slot][TNewsRecord::Active] = 1;
    NewsItems[slot][TNewsRecord::NewsType] = 1;
    NewsItems[slot][TNewsRecord::DayCreated] = day;
    NewsItems[slot][TNewsRecord::System] = kSystem;
    NewsItems[slot][TNewsRecord::Subject] = 3;
    NewsHeadlines[slot] = headline;
  }
};

}  // namespace nav_test
