/*
 * Gives the names, icons, texts, prices and figures of ship equipment. Each class has one table
 * whose row number is the model number; a row holds fixed figures and, for some classes, formulas
 * applied to a property of the ship type from GetShipProperty. The getters look the model up and
 * fall back to an empty text or a small neutral number when it is unknown. Price scales a row's
 * base price by the ship's size class. GetCargoCapacity and HasSpySensors also read the player's
 * ship, the other figures depend on the arguments.
 */
#include "state/equipment_tables.h"

#include <algorithm>
#include <array>

#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// The formulas by which a model turns a ship property x into its own figure.
using Formula = std::int32_t (*)(std::int32_t);
// Stands for an unchanged property, so a row never needs an empty function pointer and the getters
// can call it unchecked.
constexpr std::int32_t Same(std::int32_t x) { return x; }
// The formulas with fractions divide in whole numbers and drop the remainder: 5 becomes 5 + 2 = 7.
constexpr std::int32_t PlusHalf(std::int32_t x) { return x + x / 2; }
constexpr std::int32_t PlusThird(std::int32_t x) { return x + x / 3; }
// Only the part taken away is rounded down, so the result rounds up: 10 becomes 10 - 2 = 8, where
// 10 * 3 / 4 would give 7.
constexpr std::int32_t MinusQuarter(std::int32_t x) { return x - x / 4; }
constexpr std::int32_t MinusThird(std::int32_t x) { return x - x / 3; }
constexpr std::int32_t Third(std::int32_t x) { return x / 3; }
constexpr std::int32_t Quarter(std::int32_t x) { return x / 4; }
constexpr std::int32_t Fifth(std::int32_t x) { return x / 5; }
constexpr std::int32_t Twice(std::int32_t x) { return 2 * x; }
constexpr std::int32_t Thrice(std::int32_t x) { return 3 * x; }
constexpr std::int32_t TenTimes(std::int32_t x) { return 10 * x; }
constexpr std::int32_t PlusOne(std::int32_t x) { return x + 1; }
constexpr std::int32_t MinusOne(std::int32_t x) { return x - 1; }
// Can reach 0 or less for small values; its one user, the action points of the Arrow Dummy, is
// clamped to at least 1 later.
constexpr std::int32_t MinusThree(std::int32_t x) { return x - 3; }
constexpr std::int32_t Plus250(std::int32_t x) { return x + 250; }
// Ignores the ship type; as an action point formula it ends at 1 after the clamp in
// GetMissileApCost.
constexpr std::int32_t Zero(std::int32_t) { return 0; }
constexpr std::int32_t One(std::int32_t) { return 1; }

// A gun model is kept as changes to the ship type's own gun figures, so one row serves ships of
// all sizes.
struct GunRow {
  const char* name;
  const char* icon;
  const char* speciality;
  std::int32_t hitChanceChange;  // added to the type's gun hit chance
  Formula damage;                // of the type's gun damage
  std::int32_t apCost;           // for the standard 2 of every type
  std::int32_t basePrice;
};

// Damage and action points scale with the ship type, while impact time and ECM modifier are the
// same on every ship.
struct MissileRow {
  const char* name;
  const char* icon;
  const char* speciality;
  Formula damage;  // of the type's missile damage, before the final step
  Formula apCost;  // of the type's missile action points, before clamping
  std::int32_t impactTime;
  std::int32_t ecmModifier;
  std::int32_t basePrice;
};

// Speed follows the ship type; the evasion is a flat figure, which just one model has.
struct EngineRow {
  const char* name;
  const char* icon;
  const char* speciality;
  Formula speed;  // of the type's speed
  std::int32_t evasion;
  std::int32_t basePrice;
};

struct TargetingRow {
  const char* name;
  const char* icon;
  const char* speciality;
  std::int32_t hitBonus;
  std::int32_t basePrice;
};

struct EcmRow {
  const char* name;
  const char* icon;
  const char* speciality;
  std::int32_t protection;
  std::int32_t apCost;
  std::int32_t basePrice;
};

// The formula is one step of several: GetShipCargoCapacity applies it alone, while
// GetCargoCapacity may replace it by the engine's bonus and then adds the perks.
struct CargoSystemRow {
  const char* name;
  const char* icon;
  const char* speciality;
  Formula capacity;  // of the type's cargo space, before the engine and perk rules
  std::int32_t basePrice;
};

// clang-format off
constexpr std::array<GunRow, kLastGunModel + 1> kGuns{{
  {"Laser",            "Equipment_Laser",       "No speciality",        0, Same,         2,  3'500},
  {"Turbo-Laser",      "Equipment_TurboLaser",  "Rapid fire",          -5, MinusQuarter, 1,  5'500},
  {"Fusion",           "Equipment_Fusion",      "2x damage chance",    -5, PlusHalf,     2, 10'000},
  {"Particle",         "Equipment_Particle",    "No speciality",        5, PlusThird,    2, 16'000},
  {"Quantum",          "Equipment_Quantum",     "High damage",          0, PlusHalf,     3, 30'000},
  {"SuperFusion",      "Equipment_SuperFusion", "Own shield decrease", -5, PlusHalf,     2, 10'000},
  {"Leech",            "Equipment_Leech",       "Energy leech",         0, Same,         2, 12'000},
  {"Disruptor",        "Equipment_Disruptor",   "EMP pulse",           -5, PlusThird,    2, 16'000},
  {"Gatling",          "Equipment_Gatling",     "Intercept torpedos",  -5, MinusQuarter, 1,  6'000},
  {"Long-range laser", "Equipment_Longrange",   "Long-range",           5, Same,         2,  7'000},
}};

// Calibre appended to a gun's name, by model and size class 1..5.
constexpr std::array<std::array<const char*, 5>, kLastGunModel + 1> kGunCalibres{{
  {" (8 cm)",  " (15 cm)", " (21 cm)", " (50 cm)", " (80 cm)"},
  {" (4 cm)",  " (8 cm)",  " (12 cm)", " (26 cm)", " (60 cm)"},
  {" (10 cm)", " (20 cm)", " (24 cm)", " (80 cm)", " (105 cm)"},
  {" (8 cm)",  " (15 cm)", " (21 cm)", " (50 cm)", " (80 cm)"},
  {" (10 cm)", " (20 cm)", " (80 cm)", " (38 cm)", " (120 cm)"},
  {" (10 cm)", " (20 cm)", " (24 cm)", " (80 cm)", " (105 cm)"},
  {" (8 cm)",  " (15 cm)", " (18 cm)", " (42 cm)", " (76 cm)"},
  {" (8 cm)",  " (15 cm)", " (18 cm)", " (38 cm)", " (80 cm)"},
  {" (4 cm)",  " (8 cm)",  " (12 cm)", " (26 cm)", " (60 cm)"},
  {" (8 cm)",  " (15 cm)", " (21 cm)", " (50 cm)", " (80 cm)"},
}};

// The row order is the model number and is shared with kMissileDescriptions, so both must change
// together. Models 0, 2 and 4 share one icon, and models 5 and 8 another.
constexpr std::array<MissileRow, kLastMissileModel + 1> kMissiles{{
  {"Arrow Mk. I",    "Equipment_ArrowMissile", "No speciality",       Same,     Same,       2,   0,  3'000},
  {"Python",         "Equipment_Python",       "Long-range",          PlusHalf, PlusOne,    2,   0, 10'000},
  {"Arrow Dummy",    "Equipment_ArrowMissile", "No damage",           Fifth,    MinusThree, 2,   0,  5'000},
  {"X-ASM",          "Equipment_XASMMissile",  "More ECM resistance", Same,     MinusOne,   1,  -5, 25'000},
  {"Arrow Mk. II",   "Equipment_ArrowMissile", "No speciality",       Same,     Same,       2,   0,  3'000},
  {"Zeus torpedo",   "Equipment_Zeus",         "No speciality",       Same,     Same,       3,   0,  5'000},
  {"Proton torpedo", "Equipment_Proton",       "Long-range",          Twice,    Twice,      2,   0, 15'000},
  {"Mine Mk. I",     "Equipment_Mine",         "Not self-propelled",  Thrice,   Same,       2,   0,  8'000},
  {"Zeus EMP",       "Equipment_Zeus",         "EMP pulse",           Third,    PlusOne,    2,   0, 15'000},
  {"Nuclear mine",   "Equipment_Mine2",        "Kills crewmen",       Same,     Zero,       2,   0, 10'000},
  {"Destroyer",      "Equipment_Destroyer",    "Extreme damage",      TenTimes, One,        3, -15, 30'000},
}};

// Other functions test for fixed rows: model 4 enlarges the bay in GetCargoCapacity and model 6
// the shields in GetMaxShields. Moving a row would hand these effects to another engine.
constexpr std::array<EngineRow, kLastEngineModel + 1> kEngines{{
  {"Traveller Mk. I",       "Equipment_Traveller",      "No speciality",    Same,     0,  5'000},
  {"Traveller Mk. II",      "Equipment_Traveller",      "Increased speed",  Plus250,  0, 15'000},
  {"Traveller Escape",      "Equipment_Traveller",      "Flee ability",     Same,     0, 15'000},
  {"MarsWorks Combat",      "Equipment_Hellfire",       "Combat evading",   Same,    10, 15'000},
  {"MarsWorks XL",          "Equipment_Hellfire",       "Cargo space",      Same,     0, 15'000},
  {"DefInc \"Conquest\"",   "Equipment_TachyonBooster", "Emergency shield", Quarter,  0, 15'000},
  {"DefInc \"Victory\"",    "Equipment_TachyonBooster", "Stronger shields", Same,     0, 20'000},
}};

// HasSpySensors tests for row 5. The last four models add no hit chance; their worth lies in the
// speciality named beside them.
constexpr std::array<TargetingRow, kLastTargetingModel + 1> kTargeting{{
  {"Quicklock Mk. I",  "Equipment_Quicklock", "No speciality",           0,  1'000},
  {"Takedown Mk. I",   "Equipment_Takedown",  "No speciality",           5,  5'000},
  {"Takedown Mk. II",  "Equipment_Takedown",  "Unstable",               10, 10'000},
  {"Price Algorithms", "Misc",                "\"Trader\" ability",      0, 10'000},
  {"Advanced sensors", "Misc",                "\"Tracking\" ability",    0, 10'000},
  {"Spy sensors",      "Misc",                "Spy sensors",             0,  2'500},
  {"Command HQ",       "Misc",                "Increases war efforts",   0, 15'000},
}};

// Row 4 has the same protection figure as row 0 and differs in its cost and speciality; row 5 is
// the one model that reaches 100.
constexpr std::array<EcmRow, kLastEcmModel + 1> kEcm{{
  {"Defender Mk. I",     "Equipment_Defender",  "No speciality",      40, 2,  3'000},
  {"Defender Mk. II",    "Equipment_Defender",  "No speciality",      50, 2,  5'000},
  {"Supersafe Mk. I",    "Equipment_Supersafe", "No speciality",      70, 5,  5'000},
  {"Supersafe Mk. II",   "Equipment_Supersafe", "No speciality",      80, 5, 10'000},
  {"Defender Anti-Mine", "Equipment_Defender",  "Anti mine",          40, 3, 10'000},
  {"Supersafe Plasma",   "Equipment_Supersafe", "100%; Shield leak", 100, 5, 20'000},
}};

// Rows 2 to 5 give up a third of the bay for their special effect. GetMaxShields tests for row 2
// and GetCrewCapacity for row 5, so the positions must hold.
constexpr std::array<CargoSystemRow, kLastCargoSystemModel + 1> kCargoSystems{{
  {"Cargo bay",             "Misc",                 "No speciality",    Same,       2'000},
  {"Cargo management",      "Misc",                 "Cargo space",      PlusHalf,   7'500},
  {"Auxiliary shield unit", "Equipment_ShieldUnit", "Stronger shields", MinusThird, 7'500},
  {"Cloaking device",       "Equipment_Cloaking",   "Cloaking",         MinusThird, 7'500},
  {"Ship hospital",         "Equipment_Hospital",   "Saves crew",       MinusThird, 7'500},
  {"Boarding shuttle",      "Equipment_Raiding",    "Allows boarding",  MinusThird, 7'500},
}};
// clang-format on

constexpr std::array<const char*, kLastGunModel + 1> kGunDescriptions{{
    "Laser guns are standard weapons, which fire a focused laser beam capable of cutting through even the thickest "
    "armor.",
    "Turbo-Lasers are automatic weapons firing rapid bursts of laser beams. They have lower accuracy and lower "
    "damage, but can be fired very fast. Ideal for close-quarter combat and against asteroids and mines.",
    "Fusion guns are derived from laser guns, but use a more raw type of energy. They cause more damage, while being "
    "less accurate and requiring more action-points (AP). There is a chance of it causing double damage.",
    "These high-end weapons are extremely expensive, but are the best guns you can get for a fighter or corvette. "
    "They combine the strength of a fusion gun with the accuracy of a laser weapon.",
    "Not much is known about these modern high-tech weapons. These beasts cause unbelievable damage, but there is a "
    "chance the own ship is stunned due to a sudden electro magnetic pulse (EMP).",
    "This is an experimental and unstable weapon. It causes great damage, but doing so it uses up so much energy "
    "that shields of the firing ship are decreased as well.",
    "Leech cannons are capable of drawing energy from the enemy shields on a sub-dimensional level. While most of "
    "the energy is dispersed, some of it can be used to strengthen your own shields.",
    "Disruptor cannons are feared weapons based on anti-matter technology and are able to disintegrate matter. When "
    "fired there is a chance that the enemy ship is stunned due to a sudden electro magnetic pulse (EMP).",
    "Laser gatlings are large automatic turrets firing rapid bursts of advanced laser beams. These guns are ideal for "
    "close-quarter combat. Additionally the bursts are coming so rapidly there is a chance of intercepting incoming "
    "torpedos, asteroids and mines.",
    "Long-range laser guns and cannons are firing focused laser beams over large distances. They are more accurate "
    "than standard laser guns and do not have long-range penalties.",
}};

// One text per missile row, in the same order. A text left out would put nullptr at the end, which
// Text cannot turn into a std::string.
constexpr std::array<const char*, kLastMissileModel + 1> kMissileDescriptions{{
    "Standard-issue missiles that use a combination of image recognition and heat-seeking technology to lead a "
    "nuclear warhead to its target.",
    "The Python long-range missiles are very fast and deliver a good punch. It is reported that the warheads are "
    "unstable and sometimes detonate too early.",
    "These dummy missiles carry only enough nuclear material to make enemy sensors believe it to be a real Arrow "
    "missile. Due to its much lower weight Dummy Arrows can be reloaded and fired very fast.",
    "X-ASM stands for Experimental Advanced Space Missile and, like the name suggests, is a greatly improved version "
    "of the Arrow technology. It is lightning fast using a quantum based engine and even has some ECM resistance.",
    "The need to equip corvettes with larger missiles lead to the construction of the Arrow Mk. II. It simply "
    "carries a larger warhead.",
    "The Zeus Mk. I is a large missile designed to be used only against capital ships. Setting its semi-active "
    "homing system requires the full attention of the crew.",
    "The Proton long-range torpedo takes twice as long to load due to its large warhead, but the missile itself is "
    "very fast.",
    "Mines have been developed to counter enemy tractor beams. When deployed they are pulled by the enemy tractor "
    "beam to it´s target. The enemy has the choice to turn off the tractor beam or risk great damage.",
    "The neutron warhead on this standard Zeus torpedo causes an electro magnetic pulse (EMP) to stun the enemy "
    "ship.",
    "Upon impact this self-propelled nuclear mine causes massive radiation that can kill enemy crewmen.",
    "This is the largest and slowest torpedo ever deployed, using the latest in quantum technology to cause "
    "unbelievable amounts of damage. A battleship can only fire one volley of these large torpedoes.",
}};

// The 50% more space promised for row 4 is what GetCargoCapacity grants, and the stronger shields
// of row 6 come from GetMaxShields, so a change to either figure concerns these texts too.
constexpr std::array<const char*, kLastEngineModel + 1> kEngineDescriptions{{
    "The Traveller Mk. I engine is a common sight and available for all ship classes – in different sizes of course.",
    "This improved version has an increased travel speed. There are no engines available that are faster in "
    "interstellar travel.",
    "This engine uses a sudden particle burst to enter an unstable sub-hyperspace for a couple of seconds making it "
    "possible to escape combat. It works similar to the “Flee” ability available in the skill tree.",
    "An experimental engine providing an extreme agility at the expense of travel speed. This engine increases the "
    "chance of evading enemy fire.",
    "These very compact engines are so small that 50% additional space in your cargo bay becomes available.",
    "This engine is slow, but it is able to bring up an emergency shield when your primary shields drop below a "
    "certain degree (you get the \"shield boost\" ability).",
    "This experimental technology increases your maximum shield strength. However due to it´s size your cargo space "
    "is limited.",
}};

constexpr std::array<const char*, kLastTargetingModel + 1> kTargetingDescriptions{{
    "This cheap targeting computer is far away from being the best of it´s class, but for most pilots it´s doing "
    "the job.",
    "The Takedown Mk. I was specifically designed for space fighters and offers several state-of-the-art targeting "
    "algorithms.",
    "This further development is available in different sizes for all ship classes and provides the best targeting "
    "available on the market. Due to it´s experimental nature there is a chance of a gun malfunction.",
    "This special computer browses the local news channels and calculates the current economic situation. You will "
    "know the prices of commodities on distant planets, similar to the \"trader\" ability available in the skill "
    "tree.",
    "This special computer increases the range and quality of your ship sensors. You will be able to detect more "
    "blips on your ship scanners. Works similar like the “tracking ability” available in the skill tree.",
    "Spy sensors allow you to receive and decrypt secret data on the system map (additionally requires the skills "
    "\"spy\" or \"traitor\").",
    "This costly equipment allows you to set up a complete command headquarters on your battleship tripling the "
    "effect of completed missions on the war effort of your faction.",
}};

// The doubled efficiency against mines in row 4's text is not part of GetEcmProtection, which
// answers the plain 40 for that model.
constexpr std::array<const char*, kLastEcmModel + 1> kEcmDescriptions{{
    "This standard ECM system by Mars Corporation is the most common ECM available for all ship classes.",
    "This is an improved version of the standard Mk. I ECM system.",
    "Just recently the Mars Corporation began to deploy a new premium product line of ECM systems. The Supersafe "
    "Mk. I uses a very complicated and time consuming algorithm to mislead enemy missiles.",
    "For the paranoid captain this ECM system provides the best protection available.",
    "This ECM is especially useful against space mines (efficiency is doubled).",
    "The plasma net ECM casts out a wide-spread net of plasma that physically destroys all missiles on it´s way. "
    "It´s a 100% success, but it costs shield energy.",
}};

constexpr std::array<const char*, kLastCargoSystemModel + 1> kCargoSystemDescriptions{{
    "Just a plain, big cargo bay filled with endless columns of containers. Several smoke and hazard detectors make "
    "sure that even dangerous freight can be shipped safely.",
    "This special cargo management system is run fully automated by robots, which are able to increase the "
    "effective cargo space through the use of highly advanced packing algorithms.",
    "This additional reactor is placed in the cargo bay and connected to your primary ship engines. It is able to "
    "increase the effective maximum amount of shields significantly, but at the cost of available cargo space.",
    "Nobody really understands how this technology works, however this device is able to move the ship from the "
    "current space/time continuum. The “cloaking” ability is needed to make use of this device!",
    "This useful equipment is a fully automated ship hospital run by materialized holographic projected medics. It "
    "is able to bring back 50% of crew members and droids having been put out of service during crew combat.",
    "The boarding shuttle upgrade makes it possible to board enemy ships and increases the amount of crew your ship "
    "can carry. You will still need to reduce the enemy shields before starting such an attempt though.",
}};

// The row of a model, or nullptr outside the class.
template <class Row, std::size_t N>
const Row* Model(const std::array<Row, N>& table, int model) {
  // Model 0 is a real row, unlike the size classes, which count from 1, so only negative numbers
  // and those from N on are refused.
  if (model < 0 || static_cast<std::size_t>(model) >= N) return nullptr;
  return &table[static_cast<std::size_t>(model)];
}

// A text column of a model's row; empty outside the class.
template <class Row, std::size_t N>
std::string Text(const std::array<Row, N>& table, int model, const char* Row::*column) {
  // The column is a pointer to a member, so one function serves the name, icon and speciality of
  // each row type.
  const Row* row = Model(table, model);
  return row != nullptr ? row->*column : "";
}

// The overload for plain description lists; the argument count tells the two apart.
template <std::size_t N>
std::string Text(const std::array<const char*, N>& texts, int model) {
  if (model < 0 || static_cast<std::size_t>(model) >= N) return "";
  return texts[static_cast<std::size_t>(model)];
}

template <class Row, std::size_t N>
std::int32_t Price(const std::array<Row, N>& table, int type, int model) {
  const Row* row = Model(table, model);
  // The Python at 10'000 costs 240'000 for size class 3. The dearest case, 30'000 * 160 =
  // 4'800'000, fits 32 bits. A ship class outside 1..5 has factor 0 and so price 0.
  return row != nullptr ? row->basePrice * EquipmentPriceFactor(GetShipClass(type)) : 0;
}

}  // namespace

std::int32_t EquipmentPriceFactor(int sizeClass) {
  // Entry 0 is a filler that lets the size class serve as index. The steps are uneven: from class
  // 2 to 3 prices rise sixfold, from 3 to 4 only by a third.
  constexpr std::array<std::int32_t, 6> kFactors{0, 1, 4, 24, 32, 160};
  if (sizeClass < 1 || sizeClass > 5) return 0;
  return kFactors[static_cast<std::size_t>(sizeClass)];
}

// Guns.

std::string GetGunName(int type, int model) {
  const GunRow* row = Model(kGuns, model);
  if (row == nullptr) return "";
  std::string name = row->name;
  const int sizeClass = GetShipClass(type);
  // A ship class without a calibre leaves the bare name. Model 1 on size class 3 gives Turbo-Laser
  // (12 cm); the blank is part of the calibre text.
  if (sizeClass >= 1 && sizeClass <= 5)
    name += kGunCalibres[static_cast<std::size_t>(model)][static_cast<std::size_t>(sizeClass - 1)];
  return name;
}

// The ship type is left unnamed because an icon does not change with it; the parameter keeps the
// call the same as GetGunName's.
std::string GetGunIcon(int, int model) { return Text(kGuns, model, &GunRow::icon); }
std::string GetGunDescription(int, int model) { return Text(kGunDescriptions, model); }
std::string GetGunSpeciality(int, int model) { return Text(kGuns, model, &GunRow::speciality); }

std::int32_t GetGunHitChance(int type, int model) {
  const GunRow* row = Model(kGuns, model);
  // The change is in points, not a share: a type with hit chance 60 gets 55 with the Fusion gun
  // and 65 with the Particle gun. The sum is not clamped here.
  return row != nullptr ? GetShipProperty(type, spGunHitChance) + row->hitChanceChange : 0;
}

std::int32_t GetGunDamage(int type, int model) {
  const GunRow* row = Model(kGuns, model);
  // The row's function is called with the type's damage: 40 gives 60 for Fusion, 53 for Particle
  // and 30 for Turbo-Laser.
  return row != nullptr ? row->damage(GetShipProperty(type, spGunDamage)) : 0;
}

std::int32_t GetGunApCost(int type, int model) {
  const GunRow* row = Model(kGuns, model);
  // Unlike the other getters this one answers 1 for an unknown model, the same floor a known gun
  // has.
  if (row == nullptr) return 1;
  // Table costs are written for a type whose own cost is 2, so the 2 is taken off again: a type
  // with 3 and a Quantum gun pays 3 + 3 - 2 = 4. The floor matters for rapid guns, as 1 + 1 - 2
  // would cost nothing.
  return std::max(1, GetShipProperty(type, spGunApCost) + row->apCost - 2);
}

std::int32_t GetGunPrice(int type, int model) { return Price(kGuns, type, model); }

// Missiles.

std::string GetMissileName(int, int model) { return Text(kMissiles, model, &MissileRow::name); }
std::string GetMissileIcon(int, int model) { return Text(kMissiles, model, &MissileRow::icon); }
std::string GetMissileDescription(int, int model) { return Text(kMissileDescriptions, model); }
std::string GetMissileSpeciality(int, int model) { return Text(kMissiles, model, &MissileRow::speciality); }

std::int32_t GetMissileDamage(int type, int model) {
  const MissileRow* row = Model(kMissiles, model);
  if (row == nullptr) return 0;
  const std::int32_t w = row->damage(GetShipProperty(type, spMissileDamage));
  // Raises the figure by about a third. The third is rounded down before it is doubled: w = 11
  // gives 22 - 6 = 16, while 2 * w - 2 * w / 3 would give 15. A Proton torpedo on a type with
  // damage 30 has w = 60 and ends at 80.
  return 2 * w - 2 * (w / 3);
}

std::int32_t GetMissileApCost(int type, int model) {
  const MissileRow* row = Model(kMissiles, model);
  // The clamp to 1..5 catches formulas that leave the range: 3 - 3 = 0 for the Arrow Dummy becomes
  // 1, and 2 * 3 = 6 for the Proton torpedo becomes 5. An unknown model skips it and gives 0.
  return row != nullptr ? std::clamp(row->apCost(GetShipProperty(type, spMissileApCost)), 1, 5) : 0;
}

std::int32_t GetMissileImpactTime(int, int model) {
  const MissileRow* row = Model(kMissiles, model);
  return row != nullptr ? row->impactTime : 0;
}

std::int32_t GetMissileEcmResistance(int, int model) {
  const MissileRow* row = Model(kMissiles, model);
  // The figure is a modifier that may be negative, as with -5 for the X-ASM, whose speciality is
  // more ECM resistance; 0 also answers an unknown model.
  return row != nullptr ? row->ecmModifier : 0;
}

std::int32_t GetMissilePrice(int type, int model) { return Price(kMissiles, type, model); }

// Engines.

std::string GetEngineName(int, int model) { return Text(kEngines, model, &EngineRow::name); }
std::string GetEngineIcon(int, int model) { return Text(kEngines, model, &EngineRow::icon); }
std::string GetEngineDescription(int, int model) { return Text(kEngineDescriptions, model); }
std::string GetEngineSpeciality(int, int model) { return Text(kEngines, model, &EngineRow::speciality); }

std::int32_t GetEngineSpeed(int type, int model) {
  const EngineRow* row = Model(kEngines, model);
  // Speed 800 gives 1'050 with model 1, as its 250 is a fixed amount and not a share, and 200 with
  // model 5.
  return row != nullptr ? row->speed(GetShipProperty(type, spSpeed)) : 0;
}

std::int32_t GetEngineEvasion(int, int model) {
  const EngineRow* row = Model(kEngines, model);
  return row != nullptr ? row->evasion : 0;
}

std::int32_t GetEnginePrice(int type, int model) { return Price(kEngines, type, model); }

// Targeting systems.

std::string GetTargetingName(int, int model) { return Text(kTargeting, model, &TargetingRow::name); }
std::string GetTargetingIcon(int, int model) { return Text(kTargeting, model, &TargetingRow::icon); }
std::string GetTargetingDescription(int, int model) { return Text(kTargetingDescriptions, model); }
std::string GetTargetingSpeciality(int, int model) { return Text(kTargeting, model, &TargetingRow::speciality); }

std::int32_t GetTargetingHitBonus(int, int model) {
  const TargetingRow* row = Model(kTargeting, model);
  return row != nullptr ? row->hitBonus : 0;
}

std::int32_t GetTargetingPrice(int type, int model) { return Price(kTargeting, type, model); }

// ECM.

std::string GetEcmName(int, int model) { return Text(kEcm, model, &EcmRow::name); }
std::string GetEcmIcon(int, int model) { return Text(kEcm, model, &EcmRow::icon); }
std::string GetEcmDescription(int, int model) { return Text(kEcmDescriptions, model); }
std::string GetEcmSpeciality(int, int model) { return Text(kEcm, model, &EcmRow::speciality); }

std::int32_t GetEcmProtection(int, int model) {
  const EcmRow* row = Model(kEcm, model);
  return row != nullptr ? row->protection : 0;
}

std::int32_t GetEcmApCost(int, int model) {
  const EcmRow* row = Model(kEcm, model);
  return row != nullptr ? row->apCost : 0;
}

std::int32_t GetEcmPrice(int type, int model) { return Price(kEcm, type, model); }

// Cargo systems.

std::string GetCargoSystemName(int, int model) { return Text(kCargoSystems, model, &CargoSystemRow::name); }
std::string GetCargoSystemIcon(int, int model) { return Text(kCargoSystems, model, &CargoSystemRow::icon); }
std::string GetCargoSystemDescription(int, int model) { return Text(kCargoSystemDescriptions, model); }
std::string GetCargoSystemSpeciality(int, int model) { return Text(kCargoSystems, model, &CargoSystemRow::speciality); }

// The capacity by cargo system alone, without engine or perks: a space of 100 gives 150 with model
// 1 and 67 with models 2 to 5.
std::int32_t GetShipCargoCapacity(int type, int model) {
  const CargoSystemRow* row = Model(kCargoSystems, model);
  return row == nullptr ? 0 : row->capacity(GetShipProperty(type, spCargoSpace));
}

// The capacity under the player's own conditions: type and model come from the caller, but engine
// and perks are read from the player's state. GetShipCargoCapacity gives the figure free of that
// state.
std::int32_t GetCargoCapacity(int type, int model) {
  const CargoSystemRow* row = Model(kCargoSystems, model);
  // Checked before the engine, so an unknown cargo system has no capacity even with the compact
  // engine.
  if (row == nullptr) return 0;
  // With space 100 the compact engine gives 150 for every known cargo system; it replaces their
  // formula, so cargo management does not add a second half and a hospital does not cost its
  // third.
  const std::int32_t space = GetShipProperty(type, spCargoSpace);
  // The compact engine frees half the bay again, whatever the cargo system.
  std::int32_t capacity = PlayerShip[TShipRecord::EngineModel] == 4 ? PlusHalf(space) : row->capacity(space);
  // The advanced perk is tested first and replaces the simple one, so holding both does not add
  // both. A capacity of 150 becomes 225 with the advanced perk and 187 with the simple one.
  if (Perks[pkAdvancedCargoManager] > 0)
    capacity += capacity / 2;
  else if (Perks[pkCargoManager] > 0)
    capacity += capacity / 4;
  return capacity;
}

std::int32_t GetCargoSystemPrice(int type, int model) { return Price(kCargoSystems, type, model); }

// Shields, crew and sensors.

std::int32_t GetMaxShields(int type, int engineModel, int cargoSystemModel) {
  std::int32_t shields = GetShipProperty(type, spBaseShields);
  // Row 6 of kEngines and row 2 of kCargoSystems each add a quarter, the second on top of the
  // first: 100 becomes 125 and then 156.
  if (engineModel == 6) shields += shields / 4;
  if (cargoSystemModel == 2) shields += shields / 4;
  return shields;
}

std::int32_t GetCrewCapacity(int type, int cargoSystemModel) {
  const std::int32_t crew = GetShipProperty(type, spMaxCrew);
  // Row 5 of kCargoSystems, the boarding shuttle, adds a fifth rounded down: a crew of 24 may grow
  // to 28.
  return cargoSystemModel == 5 ? crew + crew / 5 : crew;
}

// Row 5 of kTargeting. The answer concerns the player's ship alone and says nothing about the
// skills the item's text also asks for.
bool HasSpySensors() { return PlayerShip[TShipRecord::TargetingModel] == 5; }
