/*
 * Tests the figures and texts of ship equipment: guns, missiles, engines, targeting, ECM and cargo
 * systems, plus shields and crew room. Most lookups take a ship type and a model number, and the
 * figures combine a value of the ship or its size class with a change made by the model. Some
 * lookups also read the global PlayerShip and Perks, so the fixture clears both around every test.
 * The last tests go through models just outside each class and the texts of every model inside it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// These are ship type numbers as the lookups expect them, not size classes; types needed only once
// or twice appear below as plain numbers.
constexpr int kStarwolf = 1, kOrion = 5, kPatton = 9, kGalaxy = 14, kCorsair = 15, kMarauder = 16, kOrca = 26;
// Positions in the global Perks, where the tests switch a perk on with 1 and off with 0.
constexpr int kPerkCargoManager = 3, kPerkAdvancedCargoManager = 4;

// Each test starts from a player without cargo perks, engine or sensors.
class EquipmentTables : public ::testing::Test {
 protected:
  // PlayerShip and Perks are globals, so a value set by one test would otherwise change the cargo
  // figures of the next.
  void SetUp() override {
    PlayerShip.fill(0);
    Perks.fill(0);
  }
  // Clearing again afterwards keeps these values from reaching tests outside this fixture that
  // read the same globals.
  void TearDown() override { SetUp(); }
};

TEST_F(EquipmentTables, QuantumGunOnAMarauder) {
  EXPECT_EQ(GetGunDamage(kMarauder, 4), 195);
  EXPECT_EQ(GetGunApCost(kMarauder, 4), 3);
  // The model's own price of 30,000 times the factor 160 of the largest size class.
  EXPECT_EQ(GetGunPrice(kMarauder, 4), 4'800'000);
  EXPECT_EQ(GetGunName(kMarauder, 4), "Quantum (120 cm)");
}

TEST_F(EquipmentTables, GunFiguresOfEveryModel) {
  // A Patton: hit chance 45, gun damage 60.
  struct Case {
    int model, hitChance, damage, apCost;
  };
  // Model 0 leaves the ship's figures as they are and the others change them: model 1 gives up a
  // quarter of the damage, 60 - 15 = 45, and costs one action point less, while model 4 adds half,
  // 60 + 30 = 90, and costs one more.
  const Case cases[] = {
      {0, 45, 60, 2}, {1, 40, 45, 1}, {2, 40, 90, 2}, {3, 50, 80, 2}, {4, 45, 90, 3},
      {5, 40, 90, 2}, {6, 45, 60, 2}, {7, 40, 80, 2}, {8, 40, 45, 1}, {9, 50, 60, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(GetGunHitChance(kPatton, c.model), c.hitChance);
    EXPECT_EQ(GetGunDamage(kPatton, c.model), c.damage);
    EXPECT_EQ(GetGunApCost(kPatton, c.model), c.apCost);
  }
  EXPECT_EQ(GetGunDamage(kStarwolf, 1), 9);  // 12 - 12 div 4
  EXPECT_EQ(GetGunDamage(kOrca, 4), 0);      // no guns
  EXPECT_EQ(GetGunApCost(0, 1), 1);          // never below 1, even for no ship
}

TEST_F(EquipmentTables, GunNamesCarryTheCalibreOfTheSizeClass) {
  // The calibre depends on the model as well as on the class: on the same Marauder a Quantum gun
  // has 120 cm and a long-range laser 80 cm.
  EXPECT_EQ(GetGunName(kStarwolf, 0), "Laser (8 cm)");
  EXPECT_EQ(GetGunName(6, 1), "Turbo-Laser (8 cm)");
  EXPECT_EQ(GetGunName(kPatton, 4), "Quantum (80 cm)");
  EXPECT_EQ(GetGunName(13, 4), "Quantum (38 cm)");  // the cruiser's is smaller than the destroyer's
  // Type -1 still gets a calibre, so a negative type must not be treated like type 0, which gets
  // none.
  EXPECT_EQ(GetGunName(-1, 2), "Fusion (105 cm)");
  EXPECT_EQ(GetGunName(kCorsair, 6), "Leech (42 cm)");
  EXPECT_EQ(GetGunName(kMarauder, 9), "Long-range laser (80 cm)");
  EXPECT_EQ(GetGunName(0, 0), "Laser");  // no size class, no calibre
  // Icon and speciality come from the model alone, so type 0 is enough to ask for them.
  EXPECT_EQ(GetGunIcon(0, 9), "Equipment_Longrange");
  EXPECT_EQ(GetGunSpeciality(0, 8), "Intercept torpedos");
}

TEST_F(EquipmentTables, PricesScaleWithTheSizeClass) {
  // The position is the size class and the value a ship type belonging to it; slot 0 is only a
  // filler, as classes start at 1.
  const int typeOfClass[] = {0, kStarwolf, 6, kPatton, 13, kMarauder};
  const int factor[] = {0, 1, 4, 24, 32, 160};
  for (int sizeClass = 1; sizeClass <= 5; ++sizeClass) {
    const int type = typeOfClass[sizeClass];
    // If a type moved to another class, every price below would be compared with the wrong factor,
    // so the test stops here instead.
    ASSERT_EQ(GetShipClass(type), sizeClass);
    EXPECT_EQ(EquipmentPriceFactor(sizeClass), factor[sizeClass]);
    // One model of each kind is enough to show that its price follows the factor, for example
    // 3,500 x 24 = 84,000 for a Patton's gun 0. The models' own prices are checked separately
    // below.
    EXPECT_EQ(GetGunPrice(type, 0), 3'500 * factor[sizeClass]);
    EXPECT_EQ(GetMissilePrice(type, 10), 30'000 * factor[sizeClass]);
    EXPECT_EQ(GetEnginePrice(type, 6), 20'000 * factor[sizeClass]);
    EXPECT_EQ(GetTargetingPrice(type, 5), 2'500 * factor[sizeClass]);
    EXPECT_EQ(GetEcmPrice(type, 5), 20'000 * factor[sizeClass]);
    EXPECT_EQ(GetCargoSystemPrice(type, 0), 2'000 * factor[sizeClass]);
  }
  // Every model's own price, on a fighter (factor 1).
  struct Kind {
    // The price lookups share one signature, so a single loop can walk all six kinds.
    std::int32_t (*price)(int, int);
    std::vector<std::int32_t> prices;
  };
  const Kind kinds[] = {
      {GetGunPrice, {3'500, 5'500, 10'000, 16'000, 30'000, 10'000, 12'000, 16'000, 6'000, 7'000}},
      {GetMissilePrice, {3'000, 10'000, 5'000, 25'000, 3'000, 5'000, 15'000, 8'000, 15'000, 10'000, 30'000}},
      {GetEnginePrice, {5'000, 15'000, 15'000, 15'000, 15'000, 15'000, 20'000}},
      {GetTargetingPrice, {1'000, 5'000, 10'000, 10'000, 10'000, 2'500, 15'000}},
      {GetEcmPrice, {3'000, 5'000, 5'000, 10'000, 10'000, 20'000}},
      {GetCargoSystemPrice, {2'000, 7'500, 7'500, 7'500, 7'500, 7'500}},
  };
  for (const Kind& kind : kinds) {
    for (std::size_t model = 0; model < kind.prices.size(); ++model)
      EXPECT_EQ(kind.price(kStarwolf, static_cast<int>(model)), kind.prices[model]) << model;
    // The first model after the list must cost nothing. This also ties the length of each list to
    // its class: a model added to the game but not here would return a price and fail.
    EXPECT_EQ(kind.price(kStarwolf, static_cast<int>(kind.prices.size())), 0);
  }
  EXPECT_EQ(GetGunPrice(kMarauder, 0), 560'000);
  // Type 0 has no size class, so its factor is 0 and so is the price.
  EXPECT_EQ(GetGunPrice(0, 0), 0);
  EXPECT_EQ(EquipmentPriceFactor(0), 0);
  EXPECT_EQ(EquipmentPriceFactor(6), 0);
}

TEST_F(EquipmentTables, MissileFigures) {
  // Destroyer on a Starwolf: 10 x 40 = 400, then 800 - 2 x 133.
  EXPECT_EQ(GetMissileDamage(kStarwolf, 10), 534);
  EXPECT_EQ(GetMissileApCost(kStarwolf, 10), 1);
  EXPECT_EQ(GetMissileImpactTime(kStarwolf, 10), 3);
  // A ship with missile action points 4.
  EXPECT_EQ(GetMissileApCost(kStarwolf, 6), 5);  // 8 clamped to 5
  EXPECT_EQ(GetMissileApCost(kStarwolf, 9), 1);  // 0 raised to 1
  EXPECT_EQ(GetMissileApCost(kStarwolf, 1), 5);
  EXPECT_EQ(GetMissileApCost(kStarwolf, 2), 1);
  EXPECT_EQ(GetMissileApCost(kStarwolf, 3), 3);
  // Model 6 doubles the ship's missile action points: 2 x 2 = 4 stays below the limit of 5, unlike
  // the 8 above.
  EXPECT_EQ(GetMissileApCost(kOrca, 6), 4);  // missile action points 2
  // Model 3 costs one point less than the ship's own figure, 3 from 4 on a Starwolf and 1 from 2
  // here.
  EXPECT_EQ(GetMissileApCost(kOrca, 3), 1);

  struct Case {
    int model, damage, impactTime, ecmModifier;
  };
  // A Starwolf: missile damage 40.
  const Case cases[] = {
      {0, 54, 2, 0},  {1, 80, 2, 0},  {2, 12, 2, 0}, {3, 54, 1, -5}, {4, 54, 2, 0},     {5, 54, 3, 0},
      {6, 108, 2, 0}, {7, 160, 2, 0}, {8, 18, 2, 0}, {9, 54, 2, 0},  {10, 534, 3, -15},
  };
  // The damage column uses the same rounding as above. Model 0 starts from 40 and gives 80 - 2 x
  // 13 = 54; model 6 starts from twice that and gives 160 - 2 x 26 = 108. Only models 3 and 10
  // have an ECM modifier other than zero.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(GetMissileDamage(kStarwolf, c.model), c.damage);
    EXPECT_EQ(GetMissileImpactTime(kStarwolf, c.model), c.impactTime);
    EXPECT_EQ(GetMissileEcmResistance(kStarwolf, c.model), c.ecmModifier);
  }
  EXPECT_EQ(GetMissileDamage(25, 0), 0);  // no missiles
  EXPECT_EQ(GetMissileName(0, 3), "X-ASM");
  EXPECT_EQ(GetMissileIcon(0, 2), "Equipment_ArrowMissile");
  EXPECT_EQ(GetMissileIcon(0, 9), "Equipment_Mine2");
}

TEST_F(EquipmentTables, EngineFigures) {
  // The position is the engine model. Only models 1 and 5 change the speed: 1 raises it to 450 and
  // 5 leaves a quarter, 200 div 4 = 50.
  const int speeds[] = {200, 450, 200, 200, 200, 50, 200};  // a Starwolf, speed 200
  for (int model = 0; model <= kLastEngineModel; ++model) {
    EXPECT_EQ(GetEngineSpeed(kStarwolf, model), speeds[model]) << model;
    // Model 3 alone adds evasion; its speed stays at the ship's own 200.
    EXPECT_EQ(GetEngineEvasion(kStarwolf, model), model == 3 ? 10 : 0) << model;
  }
  EXPECT_EQ(GetEngineSpeed(23, 5), 12);  // 50 div 4
  EXPECT_EQ(GetEngineName(0, 5), "DefInc \"Conquest\"");
  EXPECT_EQ(GetEngineIcon(0, 3), "Equipment_Hellfire");
}

TEST_F(EquipmentTables, TargetingAndEcmComeFromTheModelAlone) {
  // Only models 1 and 2 improve the hit chance. The other models must give exactly 0, even the
  // largest ship asked about here.
  const int hitBonus[] = {0, 5, 10, 0, 0, 0, 0};
  for (int model = 0; model <= kLastTargetingModel; ++model)
    EXPECT_EQ(GetTargetingHitBonus(kMarauder, model), hitBonus[model]) << model;
  EXPECT_EQ(GetTargetingName(0, 5), "Spy sensors");
  EXPECT_EQ(GetTargetingSpeciality(0, 3), "\"Trader\" ability");
  EXPECT_EQ(GetTargetingIcon(0, 6), "Misc");

  // Protection and action points are listed by model, and no figure of the ship enters them. Model
  // 4 protects no better than model 0 but costs 3 points instead of 2.
  const int protection[] = {40, 50, 70, 80, 40, 100};
  const int apCost[] = {2, 2, 5, 5, 3, 5};
  for (int model = 0; model <= kLastEcmModel; ++model) {
    EXPECT_EQ(GetEcmProtection(kStarwolf, model), protection[model]) << model;
    EXPECT_EQ(GetEcmApCost(kStarwolf, model), apCost[model]) << model;
  }
  EXPECT_EQ(GetEcmSpeciality(0, 5), "100%; Shield leak");
}

TEST_F(EquipmentTables, MaxShieldsAndCrewCapacity) {
  // The figures below are worked out from 1,000 shield points, so a different base value ends the
  // test here.
  ASSERT_EQ(GetShipBaseShields(kCorsair), 1'000);
  EXPECT_EQ(GetMaxShields(kCorsair, 0, 0), 1'000);
  EXPECT_EQ(GetMaxShields(kCorsair, 6, 0), 1'250);
  EXPECT_EQ(GetMaxShields(kCorsair, 0, 2), 1'250);
  // The two bonuses build on each other: 1,000 becomes 1,250, and a quarter of that, 312 after
  // truncation, makes 1,562. Two quarters of the base would give 1,500.
  EXPECT_EQ(GetMaxShields(kCorsair, 6, 2), 1'562);
  EXPECT_EQ(GetMaxShields(0, 6, 2), 0);

  EXPECT_EQ(GetCrewCapacity(kPatton, 0), 40);
  // A second argument of 5 adds a fifth to the ship's own crew: 40 + 8 = 48.
  EXPECT_EQ(GetCrewCapacity(kPatton, 5), 48);
  EXPECT_EQ(GetCrewCapacity(17, 5), 150);
  // A bonus on no crew room is still none, so a Starwolf stays at 0.
  EXPECT_EQ(GetCrewCapacity(kStarwolf, 5), 0);
}

TEST_F(EquipmentTables, CargoCapacityByCargoSystem) {
  // Model 1 adds half. Models 2 to 5 take up a third, which is truncated before it is subtracted:
  // 1,000 - 333 = 667, not 666.
  const int capacity[] = {1'000, 1'500, 667, 667, 667, 667};  // a Galaxy, cargo space 1,000
  for (int model = 0; model <= kLastCargoSystemModel; ++model)
    EXPECT_EQ(GetCargoCapacity(kGalaxy, model), capacity[model]) << model;
  EXPECT_EQ(GetCargoCapacity(kOrion, 2), 54);  // 80 - 26

  // A ship's own bay, as an enemy's is set up: no engine and no perk of the player's counts.
  PlayerShip[TShipRecord::EngineModel] = 4;
  Perks[kPerkAdvancedCargoManager] = 1;
  // The table is the same as above although the player's engine and perk are now set;
  // GetCargoCapacity would count both.
  for (int model = 0; model <= kLastCargoSystemModel; ++model)
    EXPECT_EQ(GetShipCargoCapacity(kGalaxy, model), capacity[model]) << model;
  // A model outside the class leaves no bay at all, rather than the ship's plain cargo space.
  EXPECT_EQ(GetShipCargoCapacity(kGalaxy, kLastCargoSystemModel + 1), 0);
  EXPECT_EQ(GetShipCargoCapacity(kGalaxy, -1), 0);
}

TEST_F(EquipmentTables, CargoCapacityCountsThePlayersEngineAndPerks) {
  PlayerShip[TShipRecord::EngineModel] = 4;
  EXPECT_EQ(GetCargoCapacity(kGalaxy, 2), 1'500);  // plus a half, not minus a third
  // The engine's half is added once, whichever cargo system is fitted: model 0 gives the same
  // 1,500 as model 2.
  EXPECT_EQ(GetCargoCapacity(kGalaxy, 0), 1'500);
  EXPECT_EQ(GetCargoCapacity(kOrion, 5), 120);  // any type asked about

  // Back to engine 0, so that the perks are measured on their own.
  PlayerShip[TShipRecord::EngineModel] = 0;
  Perks[kPerkCargoManager] = 1;
  // The simple skill adds a quarter: 1,000 + 250.
  EXPECT_EQ(GetCargoCapacity(kGalaxy, 0), 1'250);
  // The cargo system is counted first and the skill second, as a truncated quarter of what is
  // left: 667 div 4 = 166.
  EXPECT_EQ(GetCargoCapacity(kGalaxy, 2), 833);  // 667 + 166
  Perks[kPerkAdvancedCargoManager] = 1;          // the advanced skill replaces the simple one
  EXPECT_EQ(GetCargoCapacity(kGalaxy, 0), 1'500);
  // The advanced skill must work without the simple one. Its half comes on top of the cargo
  // system's: 1,000, then 1,500, then 2,250.
  Perks[kPerkCargoManager] = 0;
  EXPECT_EQ(GetCargoCapacity(kGalaxy, 1), 2'250);

  PlayerShip[TShipRecord::EngineModel] = 4;     // engine and skill together: a shipyard offer
  EXPECT_EQ(GetCargoCapacity(kOrion, 3), 180);  // 80 -> 120 -> 180
}

TEST_F(EquipmentTables, SpySensorsAreTargetingSystemFive) {
  // Every targeting model is tried, so a check such as five or higher would fail at model 6.
  for (int model = 0; model <= kLastTargetingModel; ++model) {
    PlayerShip[TShipRecord::TargetingModel] = model;
    EXPECT_EQ(HasSpySensors(), model == 5) << model;
  }
}

TEST_F(EquipmentTables, ModelsOutsideTheirClassGiveNothing) {
  // A small and a large ship are asked, so that a result of zero cannot come from one ship's own
  // figures.
  for (int type : {kStarwolf, kMarauder}) {
    // The two nearest wrong numbers, one below the first model and one above the last; a lookup
    // that forgets either limit would read outside its table.
    for (int model : {-1, kLastGunModel + 1}) {
      EXPECT_EQ(GetGunName(type, model), "");
      EXPECT_EQ(GetGunIcon(type, model), "");
      EXPECT_EQ(GetGunDescription(type, model), "");
      EXPECT_EQ(GetGunSpeciality(type, model), "");
      EXPECT_EQ(GetGunHitChance(type, model), 0);
      EXPECT_EQ(GetGunDamage(type, model), 0);
      // The one figure here that is not zero: a gun's action points are raised to at least 1, even
      // for a model that does not exist. Missiles and ECM give 0 instead.
      EXPECT_EQ(GetGunApCost(type, model), 1);
      EXPECT_EQ(GetGunPrice(type, model), 0);
    }
    for (int model : {-1, kLastMissileModel + 1}) {
      EXPECT_EQ(GetMissileName(type, model), "");
      EXPECT_EQ(GetMissileIcon(type, model), "");
      EXPECT_EQ(GetMissileDescription(type, model), "");
      EXPECT_EQ(GetMissileSpeciality(type, model), "");
      EXPECT_EQ(GetMissileDamage(type, model), 0);
      EXPECT_EQ(GetMissileApCost(type, model), 0);
      EXPECT_EQ(GetMissileImpactTime(type, model), 0);
      EXPECT_EQ(GetMissileEcmResistance(type, model), 0);
      EXPECT_EQ(GetMissilePrice(type, model), 0);
    }
    for (int model : {-1, kLastEngineModel + 1}) {
      EXPECT_EQ(GetEngineName(type, model), "");
      EXPECT_EQ(GetEngineIcon(type, model), "");
      EXPECT_EQ(GetEngineDescription(type, model), "");
      EXPECT_EQ(GetEngineSpeciality(type, model), "");
      EXPECT_EQ(GetEngineSpeed(type, model), 0);
      EXPECT_EQ(GetEngineEvasion(type, model), 0);
      EXPECT_EQ(GetEnginePrice(type, model), 0);
    }
    for (int model : {-1, kLastTargetingModel + 1}) {
      EXPECT_EQ(GetTargetingName(type, model), "");
      EXPECT_EQ(GetTargetingIcon(type, model), "");
      EXPECT_EQ(GetTargetingDescription(type, model), "");
      EXPECT_EQ(GetTargetingSpeciality(type, model), "");
      EXPECT_EQ(GetTargetingHitBonus(type, model), 0);
      EXPECT_EQ(GetTargetingPrice(type, model), 0);
    }
    for (int model : {-1, kLastEcmModel + 1}) {
      EXPECT_EQ(GetEcmName(type, model), "");
      EXPECT_EQ(GetEcmIcon(type, model), "");
      EXPECT_EQ(GetEcmDescription(type, model), "");
      EXPECT_EQ(GetEcmSpeciality(type, model), "");
      EXPECT_EQ(GetEcmProtection(type, model), 0);
      EXPECT_EQ(GetEcmApCost(type, model), 0);
      EXPECT_EQ(GetEcmPrice(type, model), 0);
    }
    PlayerShip[TShipRecord::EngineModel] = 4;  // not even the compact engine makes room
    for (int model : {-1, kLastCargoSystemModel + 1}) {
      EXPECT_EQ(GetCargoSystemName(type, model), "");
      EXPECT_EQ(GetCargoSystemIcon(type, model), "");
      EXPECT_EQ(GetCargoSystemDescription(type, model), "");
      EXPECT_EQ(GetCargoSystemSpeciality(type, model), "");
      EXPECT_EQ(GetCargoCapacity(type, model), 0);
      EXPECT_EQ(GetCargoSystemPrice(type, model), 0);
    }
  }
}

// Every model of every class has its texts: a slipped row would leave a gap.
TEST_F(EquipmentTables, EveryModelHasItsTexts) {
  // One row per equipment class, with its last model and its four text lookups, which all take the
  // ship type first and the model second.
  struct Class {
    int lastModel;
    std::string (*name)(int, int);
    std::string (*icon)(int, int);
    std::string (*speciality)(int, int);
    std::string (*description)(int, int);
  };
  const Class classes[] = {
      {kLastGunModel, GetGunName, GetGunIcon, GetGunSpeciality, GetGunDescription},
      {kLastMissileModel, GetMissileName, GetMissileIcon, GetMissileSpeciality, GetMissileDescription},
      {kLastEngineModel, GetEngineName, GetEngineIcon, GetEngineSpeciality, GetEngineDescription},
      {kLastTargetingModel, GetTargetingName, GetTargetingIcon, GetTargetingSpeciality, GetTargetingDescription},
      {kLastEcmModel, GetEcmName, GetEcmIcon, GetEcmSpeciality, GetEcmDescription},
      {kLastCargoSystemModel, GetCargoSystemName, GetCargoSystemIcon, GetCargoSystemSpeciality,
       GetCargoSystemDescription},
  };
  // Type 0 is used throughout because the texts must be there without any ship.
  for (const auto& c : classes)
    for (int model = 0; model <= c.lastModel; ++model) {
      EXPECT_FALSE(c.name(0, model).empty());
      EXPECT_FALSE(c.icon(0, model).empty());
      EXPECT_FALSE(c.speciality(0, model).empty());
      // More than 40 characters are required so that a name or speciality that slipped into the
      // description's place is likely to be noticed.
      EXPECT_GT(c.description(0, model).size(), 40u) << c.name(0, model);
    }
  // The loop above only shows that some text is there. These lines pin single texts to their
  // models, so rows that changed places are found as well.
  EXPECT_EQ(GetCargoSystemDescription(0, 3).substr(0, 27), "Nobody really understands h");
  // Curly quotes and the dash take several bytes in UTF-8, so the search fails if they were
  // replaced by plain ones or damaged by a wrong encoding.
  EXPECT_NE(GetEngineDescription(0, 2).find("\u201cFlee\u201d"), std::string::npos);
  EXPECT_NE(GetEngineDescription(0, 0).find("classes \u2013 in"), std::string::npos);
  EXPECT_EQ(GetEcmDescription(0, 1), "This is an improved version of the standard Mk. I ECM system.");
  EXPECT_EQ(GetGunDescription(0, 9).substr(0, 20), "Long-range laser gun");
  EXPECT_EQ(GetMissileDescription(0, 10).substr(0, 19), "This is the largest");
  EXPECT_EQ(GetTargetingDescription(0, 6).substr(0, 26), "This costly equipment allo");
}

}  // namespace
