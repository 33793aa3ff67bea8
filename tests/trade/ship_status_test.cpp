/*
 * Checks how a ship's data row becomes the texts of the status screen: crew mix effect, equipment
 * lines, class word, value and picture. Rows are built by hand with CrewOf or Ship and passed to
 * the Describe functions, whose results are compared as strings. Where an expectation calls the
 * same table getters as the rules, it checks that the right type and model reach the right line,
 * while the literals fix wording and number format. The fixture clears the game state and puts in
 * a simple value rule. The crew mix tests do without it, as they depend on the row alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "state/compiler_quirks.h"
#include "state/crew_mix.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/ship_types.h"
#include "trade/equipment_models.h"
#include "trade/ship_status.h"

namespace {

// Starts from a zeroed row, so fields not named here are 0, the ship type included. A test that
// needs a type sets it afterwards.
TDataRow CrewOf(int crewmen, int officers, int marines, int pirates = 0, int droids = 0) {
  TDataRow ship{};
  ship[TShipRecord::Crewmen] = crewmen;
  ship[TShipRecord::Officers] = officers;
  ship[TShipRecord::Marines] = marines;
  ship[TShipRecord::Pirates] = pirates;
  ship[TShipRecord::Droids] = droids;
  return ship;
}

struct MixCase {
  const char* what;
  TDataRow ship;
  const char* name;
  const char* figure;  // damage and hit chance alike
  const char* travel;
};

// The figures are what the fight applies to the player's gun damage and hit
// chance (each rule that holds in turn), the name the last rule that holds.
TEST(CrewMixEffect, NameAndFiguresByShares) {
  // Most crews add up to ten hands, so one hand is 10 %: seven marines of ten are exactly the 70 %
  // that the last case misses with 69 of 100. The case of eight and one needs its pirate to reach
  // ten.
  const MixCase cases[] = {
      {"no crew", CrewOf(0, 0, 0), "(No effect)", "-", "-"},
      {"no rule holds", CrewOf(5, 2, 3), "(No effect)", "-", "-"},
      {"four, four and two marines", CrewOf(4, 4, 2), "\"Sharp minds\"", "+10%", "+25%"},
      {"eight and one, of ten", CrewOf(8, 1, 0, 1), "\"Crewmen && Officers\"", "+20%", "+10%"},
      {"nine and one", CrewOf(9, 1, 0), "\"Pirates Ho!\"", "+32%", "+10%"},
      {"seven marines of ten", CrewOf(2, 1, 7), "\"Marines Can\u00b4t Fly\"", "-10%", "-10%"},
      // 69 % in whole percent is not enough; droids count in the total.
      {"marines short of 70 %", CrewOf(0, 0, 69, 0, 31), "(No effect)", "-", "-"},
  };
  for (const MixCase& c : cases) {
    const CrewMixEffectText effect = DescribeCrewMix(c.ship);
    EXPECT_EQ(effect.name, c.name) << c.what;
    EXPECT_EQ(effect.damage, c.figure) << c.what;
    EXPECT_EQ(effect.hitChance, c.figure) << c.what;
    EXPECT_EQ(effect.travel, c.travel) << c.what;
  }
}

TEST(CrewMixEffect, IsTheRuleTheFightApplies) {
  // The same crew that the table above shows as +32%: 50 plus 32 % of it, 16, makes 66. This ties
  // the displayed figure to the one used in a fight.
  EXPECT_EQ(ApplyCrewMix(GetCrewMix(CrewOf(9, 1, 0)), 50), 66);  // 50 + 5, + 11, + 6
  // With no crew there is no total to take shares of, and the value must come back unchanged.
  EXPECT_EQ(ApplyCrewMix(GetCrewMix(CrewOf(0, 0, 0)), 50), 50);
  // Counts that add past the 32-bit range are no fault.
  EXPECT_EQ(ApplyCrewMix(GetCrewMix(CrewOf(2'000'000'000, 2'000'000'000, 0)), 100), 110);
}

class ShipStatus : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    // A value that gives away which ship was valued: type 6 yields 6,007 and type 13 yields
    // 13,007. Being above 999, it also shows the thousands separator.
    Rules().GetShipValue = [](const TDataRow& ship) { return ship[TShipRecord::ShipType] * 1000 + 7; };
  }
  // Empties the rule table, so the lambda does not stay installed for tests outside this fixture.
  void TearDown() override { Rules() = RuleCalls{}; }
  // Eight plain ints, so a swapped pair still compiles; note that targeting comes before ECM. The
  // crew fields stay 0 until a test sets them.
  static TDataRow Ship(int type, int faction, int gun, int missile, int engine, int cargo, int targeting, int ecm) {
    TDataRow ship{};
    ship[TShipRecord::ShipType] = type;
    ship[TShipRecord::Faction] = faction;
    ship[TShipRecord::GunModel] = gun;
    ship[TShipRecord::MissileModel] = missile;
    ship[TShipRecord::EngineModel] = engine;
    ship[TShipRecord::CargoSystemModel] = cargo;
    ship[TShipRecord::TargetingModel] = targeting;
    ship[TShipRecord::EcmModel] = ecm;
    return ship;
  }
};

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
TEST_F(ShipStatus, ThePlayersShipFigures) {
  // The models mostly differ from each other, so a line that reads the wrong field shows a wrong
  // name or number. Missile and targeting share model 1.
  PlayerShip = Ship(6, faFederation, 9, 1, 2, 5, 1, 3);
  PlayerShip[TShipRecord::CargoCapacity] = 144;
  PlayerShip[TShipRecord::Crewmen] = 9;
  PlayerShip[TShipRecord::Officers] = 1;
  const ShipStatusText s = DescribeShipStatus(PlayerShip);
  EXPECT_EQ(s.shipName, "Shadowcat");
  EXPECT_EQ(s.shipClass, "Corvette");
  EXPECT_EQ(s.picture, "Federation_Shadowcat_scene.jpg");
  EXPECT_EQ(s.gun.name, GetGunName(6, 9));
  EXPECT_EQ(s.gun.model, 9);
  EXPECT_EQ(s.gunDamage, std::to_string(GetGunDamage(6, 9)) + " pts.");
  EXPECT_EQ(s.gunHitChance, std::to_string(GetGunHitChance(6, 9)) + " %");
  EXPECT_EQ(s.gunLongRange, "Yes");
  EXPECT_EQ(s.missileLongRange, "Yes");  // model 1
  EXPECT_EQ(s.missileResistance, std::to_string(GetMissileEcmResistance(6, 1)) + "%");
  EXPECT_EQ(s.targetingHitBonus, "+" + std::to_string(GetTargetingHitBonus(6, 1)) + "%");
  EXPECT_EQ(s.engineSpeed, std::to_string(GetEngineSpeed(6, 2)) + " %");
  // Depends on two models, engine 2 and cargo system 5, so a change of either one can alter this
  // line.
  EXPECT_EQ(s.maxShields, std::to_string(GetMaxShields(6, 2, 5)));
  EXPECT_EQ(s.cargoSystem.model, 5);
  // Taken from the capacity field set above, not worked out from the cargo system model.
  EXPECT_EQ(s.cargoSpace, "144 U");
  EXPECT_EQ(s.actionPoints, "5 AP");
  EXPECT_EQ(s.value, "$ 6,007");
  EXPECT_EQ(s.crewLimits, "6 / 16");  // the type's figures, whatever the cargo system
  EXPECT_EQ(s.crewTotal, "10");
  EXPECT_EQ(s.effect.name, "\"Pirates Ho!\"");
  // Every other line of the screen, each from its own model.
  const int special = GetShipProperty(6, spSpecial);
  // The table's icon name carries neither state nor extension; the status text adds "_on.jpg" to
  // it.
  EXPECT_EQ(s.specialIcon, GetShipSpecialIcon(special) + "_on.jpg");
  EXPECT_EQ(s.specialName, GetShipSpecialName(special));
  EXPECT_EQ(s.specialDescription, GetShipSpecialDescription(special));
  EXPECT_EQ(s.description, GetShipDescription(6));
  EXPECT_EQ(s.gunApCost, std::to_string(GetGunApCost(6, 9)) + " AP");
  EXPECT_EQ(s.missile.name, GetMissileName(6, 1));
  EXPECT_EQ(s.missile.model, 1);
  EXPECT_EQ(s.missileDamage, std::to_string(GetMissileDamage(6, 1)) + " pts.");
  EXPECT_EQ(s.missileTurns, std::to_string(GetMissileImpactTime(6, 1)));
  EXPECT_EQ(s.missileApCost, std::to_string(GetMissileApCost(6, 1)) + " AP");
  EXPECT_EQ(s.ecm.name, GetEcmName(6, 3));
  EXPECT_EQ(s.ecm.model, 3);
  EXPECT_EQ(s.ecmProtection, std::to_string(GetEcmProtection(6, 3)) + " %");
  // A bare number, unlike the gun and missile costs, which carry " AP".
  EXPECT_EQ(s.ecmApCost, std::to_string(GetEcmApCost(6, 3)));
  EXPECT_EQ(s.ecmSpeciality, GetEcmSpeciality(6, 3));
  EXPECT_EQ(s.targeting.name, GetTargetingName(6, 1));
  EXPECT_EQ(s.targeting.model, 1);
  EXPECT_EQ(s.targetingSpeciality, GetTargetingSpeciality(6, 1));
  EXPECT_EQ(s.engine.name, GetEngineName(6, 2));
  EXPECT_EQ(s.engine.model, 2);
  EXPECT_EQ(s.engineEvasion, std::to_string(GetEngineEvasion(6, 2)));
  EXPECT_EQ(s.cargoSystem.name, GetCargoSystemName(6, 5));
  // Joined into one string so that a single comparison covers the five counts and shows them
  // together when it fails.
  EXPECT_EQ(s.crewmen + " " + s.officers + " " + s.marines + " " + s.pirates + " " + s.droids, "9 1 0 0 0");
}
KV_STRING_COPY_WARNINGS_ON

TEST_F(ShipStatus, TheEnemyIsValuedAndDescribedByItsOwnShip) {
  // The player's ship differs in type and models, so reading it by mistake would show: its value
  // would be 6,007 and its missile model 1 would answer "Yes" for long range.
  PlayerShip = Ship(6, faFederation, 1, 1, 1, 1, 1, 1);
  EnemyShip = Ship(13, faPirates, 3, 0, 1, 0, 0, 0);
  EnemyShip[TShipRecord::Marines] = 7;
  EnemyShip[TShipRecord::Crewmen] = 3;
  const ShipStatusText s = DescribeShipStatus(EnemyShip);
  EXPECT_EQ(s.shipName, "Neptun");
  EXPECT_EQ(s.shipClass, "Cruiser");
  EXPECT_EQ(s.picture, "Pirate_Neptun_scene.jpg");
  EXPECT_EQ(s.value, "$ 13,007");
  EXPECT_EQ(s.gunLongRange, "No");
  EXPECT_EQ(s.missileLongRange, "No");
  // Seven marines of ten hands are exactly 70 %, the lowest share at which this effect holds.
  EXPECT_EQ(s.effect.name, "\"Marines Can\u00b4t Fly\"");
  EXPECT_EQ(s.crewmen + " " + s.officers + " " + s.marines + " " + s.pirates + " " + s.droids, "3 0 7 0 0");
  EXPECT_EQ(s.crewTotal, "10");
}

TEST_F(ShipStatus, ClassWordsByRole) {
  struct Case {
    int type;
    const char* word;
  };
  // Types 0 and 99 name no ship and must give an empty word rather than fail.
  for (const Case c : {Case{1, "Fighter"}, Case{6, "Corvette"}, Case{12, "Corvette"}, Case{9, "Destroyer"},
                       Case{11, "Transporter"}, Case{13, "Cruiser"}, Case{14, "Freighter"}, Case{16, "Battleship"},
                       Case{29, "Battleship"}, Case{0, ""}, Case{99, ""}})
    EXPECT_EQ(ShipClassText(c.type), c.word) << c.type;
}

// Only the long-range gun (model 9) and the two long-range missiles (models
// 1 and 6) say so.
TEST_F(ShipStatus, TheLongRangeModelsByNumber) {
  // The gun loop keeps missile 0 and the missile loop keeps gun 1. Neither is long-range, so the
  // two answers cannot be mixed up unnoticed.
  for (int gun = 0; gun <= 10; ++gun) {
    EXPECT_EQ(DescribeShipStatus(Ship(6, faFederation, gun, 0, 1, 1, 1, 1)).gunLongRange, gun == 9 ? "Yes" : "No")
        << gun;
  }
  for (int missile = 0; missile <= 10; ++missile) {
    EXPECT_EQ(DescribeShipStatus(Ship(6, faFederation, 1, missile, 1, 1, 1, 1)).missileLongRange,
              missile == 1 || missile == 6 ? "Yes" : "No")
        << missile;
  }
}

// Each of the five kinds of hand counts once in the total.
TEST_F(ShipStatus, TheCrewTotalCountsEveryKindOfHand) {
  // Powers of two give each combination of kinds its own sum. Leaving out the marines, for
  // instance, would give 27 instead of 31.
  TDataRow ship = CrewOf(1, 2, 4, 8, 16);
  ship[TShipRecord::ShipType] = 6;
  const ShipStatusText s = DescribeShipStatus(ship);
  EXPECT_EQ(s.crewmen + " " + s.officers + " " + s.marines + " " + s.pirates + " " + s.droids, "1 2 4 8 16");
  EXPECT_EQ(s.crewTotal, "31");
}

TEST_F(ShipStatus, AShipFromABadSaveIsShownWithoutFault) {
  // Type, faction and several models lie far outside their tables, some of them negative. The main
  // demand is that the call returns at all; unknown entries then read as empty text.
  TDataRow ship = Ship(250, 77, -4, 99, 1234, -1, 8, 6);
  // The only crew entry, so the total is negative too and has to count as no effect.
  ship[TShipRecord::Crewmen] = -5;
  const ShipStatusText s = DescribeShipStatus(ship);
  EXPECT_EQ(s.shipName, "");
  EXPECT_EQ(s.effect.name, "(No effect)");
  EXPECT_EQ(DescribeEquipment(ecGuns, 250, -4).topic, "");
  // Type 6 and model 1 are valid here, so the empty topic is due to class 0 alone.
  EXPECT_EQ(DescribeEquipment(0, 6, 1).topic, "");
}

TEST_F(ShipStatus, EquipmentInfoNamesTheModelShown) {
  const EquipmentInfo info = DescribeEquipment(ecCargoSystem, 6, 5);
  EXPECT_EQ(info.topic, GetCargoSystemName(6, 5));
  EXPECT_EQ(info.text, GetCargoSystemDescription(6, 5));
  EXPECT_EQ(info.picture, GetCargoSystemIcon(6, 5) + ".jpg");
  EXPECT_EQ(DescribeEquipment(ecEcm, 6, 2).topic, GetEcmName(6, 2));
  // Every class shows its own model's name, text and icon.
  for (int c = ecGuns; c <= ecEcm; ++c) {
    // Goes through the classes by number and compares with the lookups by class, where the checks
    // above name the getters of two classes directly. Model 1 is used throughout.
    const EquipmentInfo shown = DescribeEquipment(c, 6, 1);
    EXPECT_EQ(shown.topic, EquipmentName(c, 6, 1)) << c;
    EXPECT_EQ(shown.text, EquipmentDescription(c, 6, 1)) << c;
    EXPECT_EQ(shown.picture, EquipmentIcon(c, 6, 1) + ".jpg") << c;
  }
}

TEST_F(ShipStatus, WithoutTheValueRuleTheValueIsZero) {
  // Undoes the rule SetUp installed. The description must then do without the call and show "$ 0".
  Rules().GetShipValue = nullptr;
  EXPECT_EQ(DescribeShipStatus(PlayerShip).value, "$ 0");
}

}  // namespace
