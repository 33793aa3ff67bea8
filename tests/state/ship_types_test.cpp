/*
 * Pins the table of ship types and the look-ups over it: numeric properties, bounty, shields,
 * names, picture names, descriptions and special abilities. Expected values are written out by
 * hand, so a deliberate change to the table has to be repeated here. Three tests guard the numbers
 * in different ways: picked cells, a weighted sum per row, and ranges per column. The others pin
 * strings and what each look-up answers for a type or special that does not exist. Most of the
 * tests just read; the livery test writes a cell of the global FactionRelations before it asks for
 * picture names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// Lists the types that have a row. The starbase sits apart at -1, so a plain loop from 1 to
// kShipTypeCount would miss it, and 0 is left out because it has no properties.
std::vector<int> AllShipTypes() {
  std::vector<int> types{kStarbaseType};
  for (int t = 1; t <= kShipTypeCount; ++t) types.push_back(t);
  return types;
}

TEST(ShipTypes, UnknownTypesAndPropertiesGiveZero) {
  // Properties run from 1 to 18, so 0 and 19 step just past both ends. The types do the same: 0
  // lies in the gap between the starbase at -1 and type 1, while -2 and 32 are the nearest
  // neighbours outside.
  for (int p = 0; p <= 19; ++p)
    for (int type : {0, 32, -2, 1000}) EXPECT_EQ(GetShipProperty(type, p), 0) << "type " << type << " p " << p;
  for (int type : AllShipTypes())
    for (int p : {0, 19, -1}) EXPECT_EQ(GetShipProperty(type, p), 0) << "type " << type << " p " << p;
  EXPECT_EQ(GetShipBounty(0), 0);
  EXPECT_EQ(GetShipClass(32), 0);
}

struct PropertyCase {
  int type, property, value;
};

TEST(ShipTypes, SpotChecksAgainstTheTable) {
  const PropertyCase cases[] = {
      // The first row, whole.
      {1, spSizeClass, 1},
      {1, spGunHitChance, 45},
      {1, spGunDamage, 12},
      {1, spGunApCost, 2},
      {1, spBaseShields, 100},
      {1, spMissileDamage, 40},
      {1, spMissileApCost, 4},
      {1, spSpeed, 200},
      {1, spCargoSpace, 40},
      {1, spBountyUnit, 100},
      {1, spPrice, 10'000},
      {1, spMinCrew, 0},
      {1, spMaxCrew, 0},
      {1, spFactionAvailability, 7},
      {1, spRole, 1},
      {1, spFixedUnit, 0},
      {1, spSpecial, 0},
      {1, spActionPoints, 5},
      // The starbase, whole.
      {-1, spSizeClass, 5},
      {-1, spGunHitChance, 45},
      {-1, spGunDamage, 180},
      {-1, spGunApCost, 2},
      {-1, spBaseShields, 3'500},
      {-1, spMissileDamage, 600},
      {-1, spMissileApCost, 4},
      {-1, spSpeed, 0},
      {-1, spCargoSpace, 2'000},
      {-1, spBountyUnit, 20'000},
      {-1, spPrice, 5'000'000},
      {-1, spMinCrew, 100},
      {-1, spMaxCrew, 200},
      {-1, spFactionAvailability, 4},
      {-1, spRole, 1},
      {-1, spFixedUnit, 1},
      {-1, spSpecial, 0},
      {-1, spActionPoints, 5},
      // Odd ones.
      {31, spGunHitChance, 60},
      {31, spSpecial, 3},
      {31, spCargoSpace, 2'000},
      {29, spCargoSpace, 2'000},
      {24, spGunHitChance, 40},
      {24, spSpeed, 150},
      {24, spFactionAvailability, 8},
      {26, spGunDamage, 0},
      {26, spMissileApCost, 2},
      {26, spMissileDamage, 300},
      {25, spMissileDamage, 0},
      {25, spFactionAvailability, -3},
      {23, spSpeed, 50},
      {23, spBountyUnit, 40'000},
      {23, spBaseShields, 2'500},
      {17, spActionPoints, 6},
      {18, spActionPoints, 6},
      {19, spActionPoints, 6},
      {16, spActionPoints, 5},
      {19, spPrice, 20'000'000},
      {19, spMaxCrew, 200},
      {4, spFactionAvailability, -4},
      {20, spFactionAvailability, -2},
      {7, spSpecial, 17},
      {12, spFixedUnit, 1},
      {12, spRole, 2},
      {28, spMissileApCost, 2},
      {28, spCargoSpace, 0},
      {29, spSpeed, 0},
      {30, spGunDamage, 180},
      {22, spSpeed, 300},
      {10, spMissileDamage, 45},
      {13, spMinCrew, 25},
      {9, spPrice, 1'200'000},
      {9, spCargoSpace, 100},
      {18, spSpeed, 200},
      {18, spPrice, 12'000'000},
  };
  // The message carries type and property, since the loop reports the same source line for each
  // case.
  for (const auto& c : cases)
    EXPECT_EQ(GetShipProperty(c.type, c.property), c.value) << "type " << c.type << " property " << c.property;
}

// Every number of every row: a sum of properties 1..18, each weighted by its
// property number, so one number off in any column or row changes its type's sum.
TEST(ShipTypes, EveryNumberOfEveryRow) {
  // Type 1 as an example: the price gives 11 * 10'000 = 110'000, the speed 8 * 200 = 1'600, the
  // bounty unit 10 * 100 = 1'000, and with the other fifteen terms the sum is 114'066. Swapping
  // two unequal values in a row shows too: with gun damage 12 (property 3) and missile damage 40
  // (property 6) exchanged, the sum falls by 84.
  const std::pair<int, long long> expected[] = {
      {1, 114066},     {2, 197090},     {3, 280377},     {4, 307374},
      {5, 114912},     {6, 1388140},    {7, 2217435},    {8, 1775129},
      {9, 13237883},   {10, 11030120},  {11, 6629722},   {12, 346079},
      {13, 66072577},  {14, 44061983},  {15, 55073116},  {16, 110119850},
      {17, 132148151}, {18, 132144893}, {19, 220211886}, {20, 1940873},
      {21, 169587},    {22, 2215790},   {23, 88435113},  {24, 169249},
      {25, 1390746},   {26, 1942238},   {27, 77072253},  {28, 3953794},
      {29, 55134868},  {30, 55243804},  {31, 11224489},  {kStarbaseType, 55243748},
  };
  for (const auto& [type, sum] : expected) {
    long long weighted = 0;
    // A wrong sum does not tell which column is off, so the row is gathered as text and printed
    // for comparison.
    std::string row;
    // Relies on the property constants being consecutive from spSizeClass to spActionPoints; a
    // renumbering changes the weights and with them the expected sums.
    for (int p = spSizeClass; p <= spActionPoints; ++p) {
      weighted += static_cast<long long>(p) * GetShipProperty(type, p);
      row += " " + std::to_string(GetShipProperty(type, p));
    }
    EXPECT_EQ(weighted, sum) << "type " << type << ":" << row;
  }
}

// Catches a value slipped into the wrong column or row.
TEST(ShipTypes, EveryRowIsWithinItsColumnsRanges) {
  std::set<std::string> names;
  for (int type : AllShipTypes()) {
    SCOPED_TRACE(type);
    EXPECT_GE(GetShipClass(type), 1);
    EXPECT_LE(GetShipClass(type), 5);
    EXPECT_EQ(GetShipProperty(type, spGunApCost), 2);
    EXPECT_TRUE(GetShipProperty(type, spActionPoints) == 5 || GetShipProperty(type, spActionPoints) == 6);
    EXPECT_TRUE(GetShipProperty(type, spRole) == 1 || GetShipProperty(type, spRole) == 2);
    EXPECT_TRUE(GetShipProperty(type, spFixedUnit) == 0 || GetShipProperty(type, spFixedUnit) == 1);
    const int availability = GetShipProperty(type, spFactionAvailability);
    // Negative values are valid here, such as -4 for type 4 and -3 for type 25; zero is not.
    EXPECT_TRUE(availability >= -4 && availability <= 8 && availability != 0);
    EXPECT_LE(GetShipProperty(type, spMinCrew), GetShipProperty(type, spMaxCrew));
    EXPECT_GE(GetShipProperty(type, spBaseShields), 80);
    EXPECT_GE(GetShipProperty(type, spPrice), 10'000);
    const int special = GetShipProperty(type, spSpecial);
    // An icon exists just for known specials, so this also rejects a row holding 6, -1 or 18, for
    // which the look-up gives an empty string.
    EXPECT_FALSE(GetShipSpecialIcon(special).empty()) << "special " << special;
    // insert reports false in second when the name is already in the set, so two types sharing a
    // name fail at the later one.
    EXPECT_TRUE(names.insert(GetShipName(type)).second) << GetShipName(type);
  }
  EXPECT_EQ(names.size(), 32u);
}

TEST(ShipTypes, BountyClassAndShields) {
  EXPECT_EQ(GetShipBounty(16), 200'000);
  // The bounty is twenty times the bounty unit in the rows pinned above: 100 * 20 for type 1 and
  // 20'000 * 20 for the starbase.
  EXPECT_EQ(GetShipBounty(1), 2'000);
  EXPECT_EQ(GetShipBounty(-1), 400'000);
  EXPECT_EQ(GetShipClass(9), 3);
  EXPECT_EQ(GetShipBaseShields(15, 0), 1'000);
  EXPECT_EQ(GetShipBaseShields(15, 9'999), 1'000);  // the second argument has no effect
  // An unknown type gives 0; the 300 is not used as a fallback.
  EXPECT_EQ(GetShipBaseShields(0, 300), 0);
}

TEST(ShipTypes, NamesAndPictureBases) {
  EXPECT_EQ(GetShipName(1), "Starwolf");
  EXPECT_EQ(GetShipName(4), "Sabre");
  EXPECT_EQ(GetShipName(28), "Cruise missile");
  EXPECT_EQ(GetShipName(30), "Pirate base");
  EXPECT_EQ(GetShipName(31), "Orbital turrets");
  EXPECT_EQ(GetShipName(-1), "Starbase");
  EXPECT_EQ(GetShipName(0), "");
  EXPECT_EQ(GetShipName(32), "");

  // The picture base is separate from the name: type 4 is called Sabre but drawn as Killerbee, so
  // one can't be derived from the other.
  EXPECT_EQ(GetShipPictureBase(4), "Killerbee");
  EXPECT_EQ(GetShipPictureBase(17, 3), "Skybreaker");
  EXPECT_EQ(GetShipPictureBase(28), "interplanetarymissile");
  EXPECT_EQ(GetShipPictureBase(-1), "Spacestation");
  // Type 0 has a placeholder picture, although its name is empty; types further out get an empty
  // base.
  EXPECT_EQ(GetShipPictureBase(0), "NotAvailable");
  EXPECT_EQ(GetShipPictureBase(32), "");
  EXPECT_EQ(GetShipPictureBase(-2), "");
}

TEST(ShipTypes, PictureNamesWearTheLivery) {
  // Faction 5 takes its prefix from this cell, so 2 gives the same Outerrim_ as faction 2 does.
  // Factions 0 to 4 have fixed prefixes, and 6 or -1 give the bare base.
  FactionRelations[faOwnEmpire][TFactionRecord::EmpireLivery] = 2;
  EXPECT_EQ(GetShipPictureName(1, 5), "Outerrim_Starwolf");
  EXPECT_EQ(GetShipPictureName(1, 6), "Starwolf");
  EXPECT_EQ(GetShipPictureName(1, -1), "Starwolf");
  EXPECT_EQ(GetShipPictureName(-1, 0), "Pirate_Spacestation");
  EXPECT_EQ(GetShipPictureName(2, 1), "Federation_Stargun");
  EXPECT_EQ(GetShipPictureName(2, 2), "Outerrim_Stargun");
  EXPECT_EQ(GetShipPictureName(2, 3), "Coalition_Stargun");
  EXPECT_EQ(GetShipPictureName(31, 4), "Syndicate_spaceturret");
  // The placeholder and the empty base get no prefix, even for a faction that has one.
  EXPECT_EQ(GetShipPictureName(0, 3), "NotAvailable");
  EXPECT_EQ(GetShipPictureName(32, 1), "");

  FactionRelations[faOwnEmpire][TFactionRecord::EmpireLivery] = 4;
  EXPECT_EQ(GetShipPictureName(4, 5), "Syndicate_Killerbee");
  FactionRelations[faOwnEmpire][TFactionRecord::EmpireLivery] = 5;  // no livery of its own
  EXPECT_EQ(GetShipPictureName(4, 5), "Killerbee");
  // The table is global and outlives the test, so the cell is put to 0 for whatever runs next in
  // the process. The checks above are EXPECT, which carry on after a failure, so this line is
  // still reached.
  FactionRelations[faOwnEmpire][TFactionRecord::EmpireLivery] = 0;
}

TEST(ShipTypes, DescriptionsAreQuotedSentences) {
  EXPECT_EQ(GetShipDescription(1),
            "\"This is the standard spaceship for all freelance pilots. It is a cheap and sturdy fighter, with a "
            "relatively large cargo bay.\"");
  // Starts at 0, not at -1: descriptions keep the starbase's text under 0, unlike the properties
  // and names.
  for (int type = 0; type <= kShipTypeCount; ++type) {
    SCOPED_TRACE(type);
    const std::string text = GetShipDescription(type);
    // ASSERT, because front() and back() on an empty string are undefined; a failure ends the test
    // here.
    ASSERT_GE(text.size(), 10u);
    EXPECT_EQ(text.front(), '"');
    EXPECT_EQ(text.back(), '"');
    int sentences = 0;
    // Runs between the outer quotes, so a quote found inside is an error.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      EXPECT_NE(text[i], '"');
      // Counts marks, not sentences: an ellipsis of three dots would count as three. Type 1's text
      // has two full stops and gives 2.
      if (text[i] == '.' || text[i] == '!' || text[i] == '?') ++sentences;
    }
    EXPECT_GE(sentences, 1);
    EXPECT_LE(sentences, 3);
  }
  EXPECT_NE(GetShipDescription(0).find("Starbase"), std::string::npos);
  EXPECT_EQ(GetShipDescription(-1), "");
  EXPECT_EQ(GetShipDescription(32), "");
}

TEST(ShipTypes, ShipSpecials) {
  struct Case {
    int special;
    const char* name;
    const char* icon;
  };
  // Icon names are pinned as literals because they don't follow from the display names: special 0
  // uses Skill_shipspecial, and 12 loses its hyphen.
  const Case cases[] = {
      {0, "No special ability", "Skill_shipspecial"},
      {1, "Engine boosters", "Skill_Engineboosters"},
      {5, "ShieldPlus device", "Skill_ShieldPlusdevice"},
      {7, "AECM missiles", "Skill_AECMmissiles"},
      {12, "Anti-phase emitter", "Skill_Antiphaseemitter"},
      {16, "Targeting algorithms", "Skill_Targetinalgorithms"},
      {17, "Fast ECM", "Skill_FastECM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetShipSpecialName(c.special), c.name);
    EXPECT_EQ(GetShipSpecialIcon(c.special), c.icon);
  }
  // Special 0 has a name and an icon but no description, which is why the loop below starts at 1.
  EXPECT_EQ(GetShipSpecialDescription(0), "");
  EXPECT_EQ(GetShipSpecialDescription(4),
            "In emergencies this ship can drop all it\u00b4s missiles to increase it\u00b4s maneuverability and get "
            "an additional action point (AP) each turn.");
  EXPECT_EQ(GetShipSpecialDescription(17),
            "While activated this special ship ability reduces the action point cost for using the ECM ability to 1.");
  for (int special = 1; special <= kLastShipSpecial; ++special) {
    // Number 6 is a gap in the specials; the last loop checks that it answers like a number out of
    // range.
    if (special == 6) continue;
    EXPECT_FALSE(GetShipSpecialName(special).empty()) << special;
    // Searching backwards from position 0 can match just at the start, so a result of 0 means the
    // icon begins with Skill_.
    EXPECT_EQ(GetShipSpecialIcon(special).rfind("Skill_", 0), 0u) << special;
    EXPECT_FALSE(GetShipSpecialDescription(special).empty()) << special;
  }
  for (int special : {6, -1, 18}) {
    EXPECT_EQ(GetShipSpecialName(special), "") << special;
    EXPECT_EQ(GetShipSpecialIcon(special), "") << special;
    EXPECT_EQ(GetShipSpecialDescription(special), "") << special;
  }
}

}  // namespace
