/*
 * Answers questions about ship types and their special abilities from two constant tables. A type
 * number is first resolved to its row by FindShipType, and a special's number by FindShipSpecial;
 * both return null for a number they don't know, which the public functions turn into 0 or an
 * empty string. The two tables are linked by the value of spSpecial: type 2 has special 2, whose
 * name is "Energy transmitter". Nothing here needs setting up or a fixed order of calls, except
 * that GetShipPictureName reads the player's empire livery from the shared FactionRelations.
 */
#include "state/ship_types.h"

#include <array>

#include "state/game_state.h"

namespace {

// Every type fires its guns for 2 action points; the rows leave the column out.
constexpr std::int32_t kGunApCost = 2;

// Rows are filled by position, so the members must stay in the order of the table's columns. Two
// swapped numbers would still compile, as all 17 properties share one type. The type member is
// written for the reader: the lookup goes by position and never compares it.
struct ShipTypeRow {
  int type;
  // The name shown for the type, independent of its picture files.
  const char* name;
  // Stem of the picture names, which can differ from the ship's name: the Sabre uses "Killerbee"
  // and the Gettysburg "Skybreaker". Renaming a ship therefore must not touch this column.
  const char* pictureBase;
  // Properties 1, 2, 3 and 5 to 18, in that order.
  std::int32_t sizeClass, gunHitChance, gunDamage, baseShields, missileDamage, missileApCost, speed, cargoSpace,
      bountyUnit, price, minCrew, maxCrew, factionAvailability, role, fixedUnit, special, actionPoints;
};

// clang-format off
constexpr std::array<ShipTypeRow, 32> kShipTypes{{
  // type  name               picture base              1   2    3      5    6  7    8      9     10          11   12   13  14 15 16 17 18
  {  1, "Starwolf",         "Starwolf",               1, 45,  12,   100,  40, 4, 200,    40,    100,     10'000,   0,   0,  7, 1, 0,  0, 5},
  {  2, "Stargun",          "Stargun",                1, 45,  14,   120,  60, 4, 200,    20,    150,     17'500,   0,   0,  3, 1, 0,  2, 5},
  {  3, "Avenger",          "Avenger",                1, 45,  16,   160,  80, 4, 200,    20,    200,     25'000,   0,   0, -1, 1, 0,  3, 5},
  {  4, "Sabre",            "Killerbee",              1, 45,  20,   110,  40, 4, 200,    20,    200,     27'500,   0,   0, -4, 1, 0,  4, 5},
  {  5, "Orion",            "Orion",                  1, 45,   8,    80,  30, 4, 200,    80,    160,     10'000,   0,   0,  4, 2, 0,  5, 5},
  {  6, "Shadowcat",        "Shadowcat",              2, 45,  28,   250,  80, 4, 200,   120,    800,    125'000,   6,  16,  1, 1, 0,  7, 5},
  {  7, "Paladin",          "Paladin",                2, 45,  35,   350, 100, 4, 200,    60,  1'200,    200'000,   6,  20, -1, 1, 0, 17, 5},
  {  8, "Hellcat",          "Hellcat",                2, 45,  30,   300, 100, 4, 200,    60,  1'000,    160'000,   6,  20,  7, 1, 0,  8, 5},
  {  9, "Patton",           "Patton",                 3, 45,  60,   650, 140, 4, 200,   100,  3'000,  1'200'000,  16,  40,  1, 1, 0,  9, 5},
  { 10, "Shark",            "Shark",                  3, 45,  50,   550,  45, 4, 200,   250,  2'200,  1'000'000,  12,  36,  6, 1, 0, 10, 5},
  { 11, "Ferendar",         "Ferendar",               3, 45,  30,   400,  80, 4, 200,   500,  2'000,    600'000,  12,  32,  4, 2, 0, 11, 5},
  { 12, "Orion Squadron",   "OrionSquad",             2, 45,  18,   300,  60, 4, 200,   240,  1'000,     30'000,   0,   0,  4, 2, 1,  5, 5},
  { 13, "Neptun",           "Neptun",                 4, 45, 100, 1'200, 200, 4, 200,   200,  6'000,  6'000'000,  25,  70,  2, 1, 0, 12, 5},
  { 14, "Galaxy",           "Galaxy",                 4, 45,  50,   700, 140, 4, 200, 1'000,  4'500,  4'000'000,  30,  80,  4, 2, 0, 11, 5},
  { 15, "Corsair",          "Corsair",                4, 45,  80, 1'000, 200, 4, 200,   350,  6'000,  5'000'000,  30,  80,  5, 1, 0, 13, 5},
  { 16, "Marauder",         "Marauder",               5, 45, 130, 2'000, 400, 4, 200,   350, 10'000, 10'000'000,  40, 100,  4, 1, 0, 14, 5},
  { 17, "Gettysburg",       "Skybreaker",             5, 45, 150, 2'500, 400, 4, 200,   400, 12'500, 12'000'000,  50, 125, -1, 1, 0,  8, 6},
  { 18, "Stonewall",        "Blackjack",              5, 45, 150, 1'800, 500, 4, 200,   400, 12'500, 12'000'000,  40, 110,  2, 1, 0,  3, 6},
  { 19, "Battlegroup",      "squadron",               5, 45, 200, 3'000, 600, 4, 200,   800, 18'000, 20'000'000,  80, 200,  4, 1, 1,  0, 6},
  { 20, "Thug",             "thug",                   2, 45,  25,   400, 120, 4, 200,    80,  1'000,    175'000,   6,  20, -2, 1, 0, 13, 5},
  { 21, "Dart",             "dart",                   1, 45,  14,    80,  40, 4, 300,    30,    100,     15'000,   0,   0, -1, 1, 0,  1, 5},
  { 22, "Ikazuchi",         "Scorvette",              2, 45,  30,   200, 100, 4, 300,   100,  1'000,    200'000,   8,  25, -4, 2, 0, 11, 5},
  { 23, "Treasure ship",    "treasureship",           4, 45,  50, 2'500, 140, 4,  50, 2'000, 40'000,  8'000'000,  60, 160, -1, 2, 0, 11, 5},
  { 24, "Black widow",      "repeater",               1, 40,  18,   120,  40, 4, 150,    30,    150,     15'000,   0,   0,  8, 1, 0,  3, 5},
  { 25, "Merchantman",      "missilefreighter",       2, 45,  15,   300,   0, 4, 200,   200,  1'000,    125'000,   8,  24, -3, 2, 0, 11, 5},
  { 26, "Orca",             "orca",                   2, 45,   0,   300, 300, 2, 250,   120,  1'000,    175'000,   8,  24,  8, 1, 0,  7, 5},
  { 27, "Avalanche",        "Avalanche",              4, 45, 160, 1'200,   0, 4, 300,   200,  6'000,  7'000'000,  30,  75, -1, 1, 0,  1, 5},
  { 28, "Cruise missile",   "interplanetarymissile",  5, 45,   0,   300,   0, 2, 250,     0, 10'000,    350'000,   0,   0,  4, 1, 1,  0, 5},
  { 29, "Asteroid base",    "asteroid_base",          5, 45, 120, 2'000, 400, 4,   0, 2'000, 10'000,  5'000'000, 100, 200,  4, 1, 1,  0, 5},
  { 30, "Pirate base",      "base",                   5, 45, 180, 3'500, 600, 4,   0, 2'000, 20'000,  5'000'000, 100, 200,  8, 1, 1,  0, 5},
  { 31, "Orbital turrets",  "spaceturret",            5, 60, 100, 1'000,   0, 4, 100, 2'000, 20'000,  1'000'000,   0,   0,  4, 1, 1,  3, 5},
  { -1, "Starbase",         "Spacestation",           5, 45, 180, 3'500, 600, 4,   0, 2'000, 20'000,  5'000'000, 100, 200,  4, 1, 1,  0, 5},
}};
// clang-format on

struct ShipSpecialRow {
  // Empty for the unused number 6, while 0 has a real text, "No special ability".
  const char* name;
  const char* icon;
  // Empty for 0 as well as for 6, so an empty description doesn't mean that the number is unknown.
  const char* description;
};

// Special 6 does not exist.
constexpr std::array<ShipSpecialRow, kLastShipSpecial + 1> kShipSpecials{{
    {"No special ability", "Skill_shipspecial", ""},
    {"Engine boosters", "Skill_Engineboosters",
     "Engine boosters give you a higher maneuverability during combat. While activated this ability will "
     "decrease the enemies accuracy by 75%."},
    {"Energy transmitter", "Skill_Energytransmitter",
     "These high-grade and state-of-the-art energy transmitters increase your gun damage by 100% while activated."},
    {"Minigun", "Skill_Minigun",
     "This ship is equipped with a minigun. While activated this ability reduces your action point costs for firing "
     "your gun to 1 AP."},
    {"Missile drop", "Skill_Missiledrop",
     "In emergencies this ship can drop all it´s missiles to increase it´s maneuverability and get an additional "
     "action point (AP) each turn."},
    {"ShieldPlus device", "Skill_ShieldPlusdevice",
     "By transferring all gun energy to the powerful ShieldPlus device, the ship regenerates 5% of max. shield each "
     "turn."},
    {"", "", ""},
    {"AECM missiles", "Skill_AECMmissiles",
     "This special computer is able to safely guide missiles. While activated the chance to ECM your missiles is "
     "reduced."},
    {"Gun volley", "Skill_Gunvolley",
     "While activated you will need +1 AP for firing guns, but the gun damage is increased by 100%."},
    {"Fast missile racks", "Skill_Fastmissileracks",
     "Fast missile racks reduce reloading time and the action point cost for firing a missile by 1. Recharge time "
     "and ability duration is doubled."},
    {"Battle droids", "Skill_Battledroids", "A full compartment of battle droids stands ready for boarding attempts."},
    {"Extended sensors", "Skill_Extendedsensors",
     "The extended sensors of this ship will decrease the chance of hostile encounters during travelling by 25%."},
    {"Anti-phase emitter", "Skill_Antiphaseemitter",
     "The anti-phase emitter allows you to remove your ship for one turn from this dimensional realm avoiding any "
     "damage."},
    {"Hidden cargo bay", "Skill_Hiddencargobay",
     "With hidden cargo bays the chance of being caught smuggling contraband is reduced by 25%."},
    {"Energy shifting", "Skill_Energyshifting",
     "While activated the special wiring in this ship allow easier energy shifting giving you +2 action points (AP) "
     "every turn."},
    {"Energy boost", "Skill_Energyboost",
     "While activated this ability decreases your action points (AP) by -2, but regenerates 10% of your shields "
     "every turn."},
    {"Targeting algorithms", "Skill_Targetinalgorithms",
     "While activated your computer uses advanced targeting algorithms to double your gun accuracy."},
    {"Fast ECM", "Skill_FastECM",
     "While activated this special ship ability reduces the action point cost for using the ECM ability to 1."},
}};

// Types from 1 upwards sit one place before their number, so type 1 is at index 0 and type 31 at
// index 30. The starbase is found as the last row, whatever its position, so a new type must be
// inserted before it and kShipTypeCount raised with it. The returned pointer refers to constant
// static data and stays valid for the whole run.
const ShipTypeRow* FindShipType(int type) {
  if (type >= 1 && type <= kShipTypeCount) return &kShipTypes[static_cast<std::size_t>(type - 1)];
  if (type == kStarbaseType) return &kShipTypes.back();
  return nullptr;
}

// Unlike the ship types, specials start at 0 and are indexed without an offset. That is why the
// blank row 6 has to stay: without it, 7 would return "Gun volley" instead of "AECM missiles".
// Asking for 6 returns a valid row of empty strings, not null.
const ShipSpecialRow* FindShipSpecial(int special) {
  if (special < 0 || special > kLastShipSpecial) return nullptr;
  return &kShipSpecials[static_cast<std::size_t>(special)];
}

// Indexed directly by faction number, so the order must match the faction constants, and a new
// livery needs both an entry here and a wider range check in GetShipPictureName.
const char* const kLiveryPrefixes[] = {"Pirate_", "Federation_", "Outerrim_", "Coalition_", "Syndicate_"};

}  // namespace

// A result of 0 is ambiguous: it stands for an unknown type or property, but it is also a real
// value, such as the gun damage of the Orca or the crew of a Starwolf. Some values are negative,
// as in the faction availability of the Avenger, -1.
std::int32_t GetShipProperty(int type, int property) {
  const ShipTypeRow* row = FindShipType(type);
  if (row == nullptr) return 0;
  switch (property) {
    case spSizeClass: return row->sizeClass;
    case spGunHitChance: return row->gunHitChance;
    case spGunDamage: return row->gunDamage;
    // Comes from the constant because the rows have no such column; an unknown type has already
    // returned 0 above.
    case spGunApCost: return kGunApCost;
    case spBaseShields: return row->baseShields;
    case spMissileDamage: return row->missileDamage;
    case spMissileApCost: return row->missileApCost;
    case spSpeed: return row->speed;
    case spCargoSpace: return row->cargoSpace;
    case spBountyUnit: return row->bountyUnit;
    case spPrice: return row->price;
    case spMinCrew: return row->minCrew;
    case spMaxCrew: return row->maxCrew;
    case spFactionAvailability: return row->factionAvailability;
    case spRole: return row->role;
    case spFixedUnit: return row->fixedUnit;
    case spSpecial: return row->special;
    case spActionPoints: return row->actionPoints;
    default: return 0;
  }
}

std::int32_t GetShipClass(int type) { return GetShipProperty(type, spSizeClass); }

// The second argument has no effect on the result.
std::int32_t GetShipBaseShields(int type, int /*ignored*/) { return GetShipProperty(type, spBaseShields); }

// The table stores a twentieth of the bounty: a Starwolf's 100 gives 2,000, a Treasure ship's
// 40,000 gives 800,000. An unknown type gives 0.
std::int32_t GetShipBounty(int type) { return GetShipProperty(type, spBountyUnit) * 20; }

std::string GetShipName(int type) {
  const ShipTypeRow* row = FindShipType(type);
  return row != nullptr ? row->name : "";
}

std::string GetShipPictureBase(int type, int /*ignored*/) {
  // Type 0 gets a placeholder name, whereas other unknown types give an empty string.
  if (type == 0) return "NotAvailable";
  const ShipTypeRow* row = FindShipType(type);
  return row != nullptr ? row->pictureBase : "";
}

// Builds livery prefix plus picture stem: type 4 with faSyndicate gives "Syndicate_Killerbee".
std::string GetShipPictureName(int type, int faction) {
  if (type == 0) return "NotAvailable";
  const ShipTypeRow* row = FindShipType(type);
  if (row == nullptr) return "";
  // The player's own empire has no prefix of its own and borrows the livery chosen in
  // FactionRelations. This must happen before the range check, which then also covers the stored
  // value. It is read on each call, so a changed livery shows in the next name.
  if (faction == faOwnEmpire) faction = FactionRelations[faOwnEmpire][TFactionRecord::EmpireLivery];
  // Factions outside the range get no prefix, leaving the bare stem; the check also keeps the
  // index inside the prefix table.
  std::string name = faction >= faPirates && faction <= faSyndicate ? kLiveryPrefixes[faction] : "";
  return name + row->pictureBase;
}

std::string GetShipSpecialName(int special) {
  const ShipSpecialRow* row = FindShipSpecial(special);
  return row != nullptr ? row->name : "";
}

// Number 0 has an icon of its own, "Skill_shipspecial", so a ship without a special still gets a
// picture name.
std::string GetShipSpecialIcon(int special) {
  const ShipSpecialRow* row = FindShipSpecial(special);
  return row != nullptr ? row->icon : "";
}

std::string GetShipSpecialDescription(int special) {
  const ShipSpecialRow* row = FindShipSpecial(special);
  return row != nullptr ? row->description : "";
}
