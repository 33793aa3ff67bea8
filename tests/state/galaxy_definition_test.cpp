/*
 * Checks the galaxy tables that BuildGalaxy fills, from broad rules down to single numbers. The
 * tables are globals: the fixture clears and rebuilds them before each test, and the tests then
 * read them by system and slot, both counted from 1. Counts, wormhole routes, owners and
 * descriptions are checked as rules over the whole galaxy, while chosen rows and a weighted sum
 * for each system pin the exact values. The lookup functions are checked against the same places,
 * including systems and slots that do not exist.
 */
#include "state/galaxy_definition.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "state/game_state.h"

namespace {

// Since the tables outlive a test, each one starts from a cleared and freshly built galaxy. That
// lets a test overwrite the tables, as the space object test does, without upsetting the one after
// it.
class GalaxyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    BuildGalaxy();
  }
  // Reads the table directly, without checking the range or whether the slot is in use. Callers
  // keep s and l in bounds and test Visible themselves where hidden slots matter.
  static int Field(int s, int l, int field) { return Locations[s][l][field]; }
  // Returns a reference into the live table, so it shows whatever a later BuildGalaxy writes
  // there. Text 1 of a location is its name and text 2 its description.
  static const std::string& Name(int s, int l) { return LocationTexts[s][l][1]; }
};

TEST_F(GalaxyTest, CountsEveryKindOfLocation) {
  std::map<int, int> kinds;
  int total = 0;
  for (int s = 1; s <= kSystemCount; ++s) {
    int inSystem = 0;
    // Runs to slot 11 on purpose: the check below expects that slot to be hidden in each system,
    // and no system shows more than ten places.
    for (int l = 1; l <= 11; ++l) {
      if (Field(s, l, TLocationRecord::Visible) == 0) continue;
      // A kind met for the first time starts at 0, so an unexpected kind becomes an extra entry
      // and fails the comparison of the whole map.
      ++kinds[Field(s, l, TLocationRecord::Kind)];
      ++inSystem;
    }
    EXPECT_GE(inSystem, 7) << s;
    EXPECT_LE(inSystem, 10) << s;
    EXPECT_EQ(Field(s, 11, TLocationRecord::Visible), 0) << s;
    total += inSystem;
  }
  EXPECT_EQ(total, 207);
  // These counts add up to the 207 above. Without the 24 hideouts, 24 suns and 63 wormholes, 96
  // places remain, the number the description test relies on.
  const std::map<int, int> expected = {{lkPirateHideout, 24}, {lkSun, 24},    {lkWormhole, 63}, {lkUnclassified, 1},
                                       {lkAgricultural, 20},  {lkMining, 39}, {lkLuxury, 3},    {lkIndustrial, 19},
                                       {lkLocalCapital, 9},   {lkCapital, 5}};
  EXPECT_EQ(kinds, expected);
}

TEST_F(GalaxyTest, EverySystemHasItsSunInSlotOneAndAPlanetInSlotTwo) {
  for (int s = 1; s <= kSystemCount; ++s) {
    EXPECT_EQ(StarSystems[s][TStarSystemRecord::Exists], 1) << s;
    EXPECT_EQ(Field(s, 1, TLocationRecord::Kind), lkSun) << s;
    EXPECT_EQ(Name(s, 1), "Sun") << s;
    EXPECT_GT(Field(s, 2, TLocationRecord::Kind), 0) << s;
  }
  // The capital planets of the four powers, where new careers start.
  const std::pair<int, const char*> capitals[] = {{1, "Earth"}, {12, "Hyraxan"}, {13, "Moscow Prime"}, {16, "Paris"}};
  // The kind count finds five capitals, so one more exists besides these four. Level 6 is the
  // highest security in the digest table, and these four systems are the ones that have it.
  for (const auto& [s, name] : capitals) {
    EXPECT_EQ(Name(s, 2), name);
    EXPECT_EQ(Field(s, 2, TLocationRecord::Kind), lkCapital) << name;
    EXPECT_EQ(StarSystems[s][TStarSystemRecord::SecurityLevel], 6) << name;
  }
}

TEST_F(GalaxyTest, BoronIsTheOnlyUnclassifiedLocationAndWarfieldSkipsSlotSeven) {
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l)
      if (Field(s, l, TLocationRecord::Visible) == 1 && Field(s, l, TLocationRecord::Kind) == lkUnclassified) {
        // This only says where an unclassified place may be; that there is exactly one comes from
        // the kind count.
        EXPECT_TRUE(s == 9 && l == 4) << s << "/" << l;
      }
  EXPECT_EQ(Name(9, 4), "Boron");
  // Slots in use need not be consecutive: slot 7 is empty while slot 8 is taken. A loop over a
  // system must therefore skip hidden slots and not stop at the first one.
  EXPECT_EQ(Field(9, 7, TLocationRecord::Visible), 0);
  EXPECT_EQ(Name(9, 7), "");
  EXPECT_EQ(Name(9, 8), "Wormhole to Finis");
}

TEST_F(GalaxyTest, WormholesComeInPairsExceptWhereTheNetworkIsUneven) {
  // Each direction is an entry of its own, so the way there and the way back can take different
  // times.
  std::map<std::pair<int, int>, int> distance;  // (from, to) -> days
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      if (Field(s, l, TLocationRecord::Kind) != lkWormhole) continue;
      const int target = Field(s, l, TLocationRecord::WormholeTargetSystem);
      // These stop the test, because the target is used as an index into SystemTexts just below.
      ASSERT_GE(target, 1);
      ASSERT_LE(target, kSystemCount);
      // emplace refuses a key that is already there, so a second wormhole between the same systems
      // in the same direction is reported here and not silently dropped.
      EXPECT_TRUE(distance.emplace(std::pair{s, target}, Field(s, l, TLocationRecord::WormholeDistance)).second)
          << "two wormholes from " << s << " to " << target;
      // A wormhole carries its target's name, with two old spellings.
      std::string expected = "Wormhole to " + SystemTexts[target][1];
      if (s == 8 && target == 10) expected = "Wormhole to N. Ireland";
      if (s == 15 && target == 24) expected = "Wormhole to New Glenshire";
      EXPECT_EQ(Name(s, l), expected);
    }
  // 63 is odd: 31 pairs there and back, plus the single one-way route from 19 to 21.
  ASSERT_EQ(distance.size(), 63u);

  // Both directions are listed because the lookup goes by directed route. From 4 to 8 takes 6 days
  // and from 8 to 4 takes 2; with one of them left out, its days would be compared with the
  // other's and fail.
  const std::map<std::pair<int, int>, int> uneven = {{{4, 8}, 6},  {{8, 4}, 2},   {{6, 15}, 8},
                                                     {{15, 6}, 9}, {{13, 19}, 4}, {{19, 13}, 5}};
  for (const auto& [route, days] : distance) {
    const auto back = distance.find({route.second, route.first});
    if (route == std::pair{19, 21}) {  // New Cuba to Barbados has no way back
      EXPECT_EQ(back, distance.end());
      continue;
    }
    ASSERT_NE(back, distance.end()) << route.first << " to " << route.second;
    if (uneven.contains(route))
      EXPECT_EQ(days, uneven.at(route)) << route.first << " to " << route.second;
    else
      EXPECT_EQ(days, back->second) << route.first << " to " << route.second;
  }
}

TEST_F(GalaxyTest, OwnersOfSystemsAndLocationsAreSeparate) {
  EXPECT_EQ(StarSystems[7][TStarSystemRecord::Owner], 1);
  EXPECT_EQ(StarSystems[22][TStarSystemRecord::Owner], 1);
  // Moor's places belong to 4 although the system belongs to 1, so a location's owner cannot be
  // derived from its system. No hideout can be among these seven slots, as the rule below gives
  // hideouts owner 1 outside system 24.
  for (int l = 1; l <= 7; ++l) EXPECT_EQ(Field(7, l, TLocationRecord::Owner), 4) << "Moor " << l;
  for (int l = 1; l <= 7; ++l) EXPECT_EQ(Field(22, l, TLocationRecord::Owner), 2) << "Westwind " << l;

  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      const int kind = Field(s, l, TLocationRecord::Kind);
      if (Field(s, l, TLocationRecord::Visible) == 0) continue;
      // Hideouts come first because they do not follow their system's owner: in system 13, owned
      // by 4, a hideout still belongs to 1.
      if (kind == lkPirateHideout) {
        EXPECT_EQ(Field(s, l, TLocationRecord::Owner), s == 24 ? 2 : 1) << s;
        EXPECT_EQ(Field(s, l, TLocationRecord::Picture), 25) << s;
        EXPECT_EQ(Name(s, l), "Pirate hideout");
      } else if (s != 7 && s != 22) {
        EXPECT_EQ(Field(s, l, TLocationRecord::Owner), StarSystems[s][TStarSystemRecord::Owner]) << s << "/" << l;
      }
      if (kind == lkWormhole) {
        EXPECT_EQ(Field(s, l, TLocationRecord::Picture), 7);
      }
      if (kind == lkSun) {
        EXPECT_EQ(Field(s, l, TLocationRecord::Picture), 1);
      }
      // Asteroid bases, and only they, are storage sites.
      if (kind > 0) {
        // The right side is a comparison and yields 0 or 1, so the field must be exactly 1 with
        // picture 24 and exactly 0 with any other.
        EXPECT_EQ(Field(s, l, TLocationRecord::StorageSite), Field(s, l, TLocationRecord::Picture) == 24)
            << s << "/" << l;
      }
    }
}

// The spellings are data and are compared as they stand, with an acute accent in Land´s End where
// an apostrophe might be expected. Tidying a name in the tables fails here.
TEST_F(GalaxyTest, KeepsTheNamesAsTheyAreSpelt) {
  EXPECT_EQ(SystemTexts[15][1], "Land\u00b4s End");
  EXPECT_EQ(Name(10, 5), "Asteriods C");
  EXPECT_EQ(Name(23, 3), "Kim II (\"Sin\")");
  EXPECT_EQ(Name(8, 9), "Wormhole to N. Ireland");
  EXPECT_EQ(Name(12, 8), "Wormhole to Land\u00b4s End");
  EXPECT_EQ(SystemTexts[5][1], "N. Manchester");
}

TEST_F(GalaxyTest, SpotValuesOfPositionsPicturesAndSpaceObjects) {
  struct Row {
    int s, l, x, y, picture, city;
  };
  // Each field is compared separately, so a failure shows which number is wrong, where the digest
  // test can only name the system.
  const Row rows[] = {{1, 2, 441, 362, 2, 0},   {3, 2, 120, 150, 11, 11},  {8, 3, 672, 290, 12, 17},
                      {13, 2, 404, 321, 9, 14}, {20, 2, 406, 286, 40, 14}, {24, 9, 362, 168, 25, 0},
                      {6, 10, 171, 400, 7, 0},  {23, 5, 497, 213, 48, 0}};
  for (const auto& r : rows) {
    EXPECT_EQ(Field(r.s, r.l, TLocationRecord::MapX), r.x) << r.s << "/" << r.l;
    EXPECT_EQ(Field(r.s, r.l, TLocationRecord::MapY), r.y) << r.s << "/" << r.l;
    EXPECT_EQ(Field(r.s, r.l, TLocationRecord::Picture), r.picture) << r.s << "/" << r.l;
    EXPECT_EQ(Field(r.s, r.l, TLocationRecord::CityPicture), r.city) << r.s << "/" << r.l;
  }
  EXPECT_EQ(SpaceObjects[1][1][TSpaceObjectRecord::MapX], 160);
  EXPECT_EQ(SpaceObjects[1][1][TSpaceObjectRecord::MapY], 369);
  EXPECT_EQ(SpaceObjects[24][4][TSpaceObjectRecord::MapX], 173);
  EXPECT_EQ(SpaceObjects[24][4][TSpaceObjectRecord::MapY], 222);
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kSpaceObjectCount; ++k) {
      EXPECT_GT(SpaceObjects[s][k][TSpaceObjectRecord::MapX], 0) << s << "/" << k;
      EXPECT_EQ(SpaceObjects[s][k][TSpaceObjectRecord::Active], 0);
    }
  // Built again over a galaxy in play, every space object starts out idle.
  for (auto& system : SpaceObjects)
    for (auto& object : system) object[TSpaceObjectRecord::Active] = 1;
  // ClearGameState is not called first, so the zeros expected below must come from BuildGalaxy
  // itself.
  BuildGalaxy();
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kSpaceObjectCount; ++k)
      EXPECT_EQ(SpaceObjects[s][k][TSpaceObjectRecord::Active], 0) << s << "/" << k;
}

TEST_F(GalaxyTest, PlacesAreFoundBySystemAndSlot) {
  struct Case {
    int system, slot;
    const char* name;  // nullptr: no such place
  };
  // Besides real places, the cases cover the gap at 9/7, a slot below and one above the range in
  // use, and systems 0, 25 and -1 outside it.
  const Case cases[] = {
      {1, 1, "Sun"},   {1, 2, "Earth"},  {24, 1, "Sun"},  {9, 8, "Wormhole to Finis"}, {9, 7, nullptr},
      {0, 1, nullptr}, {25, 1, nullptr}, {1, 0, nullptr}, {10, 10, "Pirate hideout"},  {10, 11, nullptr},
      {-1, 2, nullptr}};
  for (const Case& c : cases) {
    const GalaxyLocation* place = FindGalaxyLocation(c.system, c.slot);
    if (c.name == nullptr) {
      EXPECT_EQ(place, nullptr) << c.system << "/" << c.slot;
    } else {
      ASSERT_NE(place, nullptr) << c.system << "/" << c.slot;
      // As slots can have gaps, a place's slot does not follow from its position among the
      // system's places, so the result has to carry the right one.
      EXPECT_EQ(place->slot, c.slot);
      EXPECT_STREQ(place->name, c.name) << c.system << "/" << c.slot;
    }
    // The name the screens show for the place: empty where there is none.
    EXPECT_EQ(LocationName(c.system, c.slot), c.name ? c.name : "") << c.system << "/" << c.slot;
  }
  for (const auto& [system, name] : {std::pair{1, "Sol"}, {24, "Glenshire"}, {0, ""}, {25, ""}, {-1, ""}})
    EXPECT_EQ(SystemName(system), name) << system;
}

// Every number of every system: the owner and security level, and a digest
// of each location's position, picture, kind, owner, city picture, wormhole
// or storage site (the two share a field), weighted by its slot, and of the four space-object
// positions. The digests were taken from the galaxy's own tables, so a single
// wrong number anywhere names its system.
TEST_F(GalaxyTest, EveryNumberOfEverySystem) {
  struct Digest {
    int system, owner, security, locations;
    long long placed, objects;
  };
  // The locations column adds up to 207, as in the kind count. Changing a place or space object on
  // purpose means working out its system's row again.
  const Digest expected[] = {
      {1, 1, 6, 8, 85942, 26081},    {2, 1, 3, 9, 112157, 25806},   {3, 1, 1, 7, 73519, 27392},
      {4, 1, 4, 7, 71309, 27050},    {5, 3, 4, 7, 70798, 23816},    {6, 3, 4, 10, 163901, 18083},
      {7, 1, 2, 8, 100175, 27947},   {8, 1, 5, 10, 153554, 22396},  {9, 1, 1, 8, 103167, 23510},
      {10, 1, 1, 10, 144506, 27932}, {11, 1, 1, 9, 119752, 26567},  {12, 2, 6, 10, 174305, 24020},
      {13, 4, 6, 9, 118910, 27775},  {14, 2, 1, 7, 79041, 24999},   {15, 2, 2, 9, 115372, 23481},
      {16, 3, 6, 7, 87862, 26545},   {17, 4, 2, 10, 162446, 19281}, {18, 3, 2, 7, 83990, 28312},
      {19, 4, 2, 10, 175854, 23829}, {20, 4, 2, 10, 171920, 19818}, {21, 4, 2, 9, 157917, 23696},
      {22, 1, 1, 8, 102208, 28287},  {23, 1, 1, 9, 119121, 21384},  {24, 2, 1, 9, 132932, 24380},
  };
  for (const Digest& d : expected) {
    const int s = d.system;
    EXPECT_EQ(StarSystems[s][TStarSystemRecord::Owner], d.owner) << s;
    EXPECT_EQ(StarSystems[s][TStarSystemRecord::SecurityLevel], d.security) << s;
    int locations = 0;
    long long placed = 0;
    for (int l = 1; l <= kSlotCount; ++l) {
      if (Field(s, l, TLocationRecord::Visible) == 0) continue;
      ++locations;
      using namespace TLocationRecord;
      // The slot weight makes two places that swap slots change the sum. Earth, in slot 2 at 441,
      // 362 with picture 2, adds 2 * (441 + 2534 + 26) = 6002 before its kind, owner and remaining
      // fields.
      placed += l * (Field(s, l, MapX) + 7LL * Field(s, l, MapY) + 13LL * Field(s, l, Picture) +
                     17LL * (Field(s, l, Kind) + 3) + 19LL * Field(s, l, Owner) + 23LL * Field(s, l, CityPicture) +
                     (Field(s, l, Kind) == lkWormhole
                          ? 29LL * Field(s, l, WormholeTargetSystem) + 31LL * Field(s, l, WormholeDistance)
                          : 37LL * Field(s, l, TLocationRecord::StorageSite)));
    }
    long long objects = 0;
    for (int k = 1; k <= kSpaceObjectCount; ++k) {
      const TDataRow& object = SpaceObjects[s][k];
      // Object 4 of system 24, at 173, 222, adds 4 * (173 + 1554) = 6908 to that system's 24380.
      objects += k * (object[TSpaceObjectRecord::MapX] + 7LL * object[TSpaceObjectRecord::MapY]);
    }
    EXPECT_EQ(locations, d.locations) << s;
    EXPECT_EQ(placed, d.placed) << "system " << s;
    EXPECT_EQ(objects, d.objects) << "system " << s;
  }
}

TEST_F(GalaxyTest, EveryPlaceHasADescription) {
  std::set<std::string> own;
  for (int s = 1; s <= kSystemCount; ++s) {
    EXPECT_FALSE(SystemTexts[s][2].empty()) << s;
    // A repeat is not reported at this point, but it leaves the set too small for the size check
    // at the end.
    own.insert(SystemTexts[s][2]);
    for (int l = 1; l <= kSlotCount; ++l) {
      if (Field(s, l, TLocationRecord::Visible) == 0) continue;
      const std::string& text = LocationTexts[s][l][2];
      const int kind = Field(s, l, TLocationRecord::Kind);
      // Suns share one text and wormholes another, so both stay out of the set, which would
      // otherwise report them as repeats.
      if (kind == lkSun)
        EXPECT_EQ(text, "A common sun, spreading warmth and life throughout the solar system.");
      else if (kind == lkWormhole)
        EXPECT_EQ(text, "Wormholes (\"Jumppoints\") allow interstellar travel between different star systems.");
      else
        EXPECT_TRUE(!text.empty() && own.insert(text).second) << "missing or repeated description at " << s << "/" << l;
    }
  }
  // One text for each of the 24 systems, the 96 places that are neither sun, wormhole nor hideout,
  // and the 24 hideouts, with no two alike.
  EXPECT_EQ(own.size(), 24u + 96u + 24u);
  EXPECT_EQ(LocationTexts[2][9][2],
            "When visiting this secret hideout, your criminal flag will automatically wear off.");
}

}  // namespace
