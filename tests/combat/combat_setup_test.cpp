#include "combat/combat_log.h"
#include "combat/combat_situations.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"

namespace {

using FightSetup = FightTest;

TEST_F(FightSetup, BuildsTheEnemyFromTheTablesWithCrewLevelEquipmentAndAbilities) {
  Player[TPlayerRecord::ExperienceLevel] = 10;        // level 2
  StarSystems[1][TStarSystemRecord::Owner] = faFederation;  // the player's own space
  Perks[pkCargoManager] = 1;                          // must not grow the enemy's hold
  AbilityBar[12] = abRetreat;
  EnemyAbilityList[15] = abCloak;
  ScriptedDraws draws{3, 60, 10, 14};  // droids, gun, situation, its kind
  SetupShipCombat(kPatton, faOuterRim, 2, 0);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{5, 100, 100, 20}));

  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::ShipType], kPatton);
  EXPECT_EQ(EnemyShip[TShipRecord::Faction], faOuterRim);
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 650);
  EXPECT_EQ(EnemyShip[TShipRecord::ActionPoints], 5);
  // A soldier's crew: the least crew, then the rest unhalved as marines and droids.
  EXPECT_EQ(EnemyShip[TShipRecord::Crewmen], 16);
  EXPECT_EQ(EnemyShip[TShipRecord::Droids], 3);
  EXPECT_EQ(EnemyShip[TShipRecord::Marines], 21);
  EXPECT_EQ(EnemyShip[TShipRecord::GunModel], 7);      // class 3, r 51..80
  EXPECT_EQ(EnemyShip[TShipRecord::MissileModel], 5);
  EXPECT_EQ(EnemyShip[TShipRecord::EcmModel], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::TargetingModel], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::CargoCapacity], GetShipCargoCapacity(kPatton, 0));
  EXPECT_LT(EnemyShip[TShipRecord::CargoCapacity], GetCargoCapacity(kPatton, 0));
  EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], -1);
  const std::vector<std::int32_t> soldier2{1, 2, 3, 10, 4, 7, 6, 12, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<std::int32_t>(EnemyAbilityList.begin() + 1, EnemyAbilityList.end()), soldier2);

  EXPECT_EQ(CombatSituation[TCombatSituation::Active], 1);
  EXPECT_EQ(CombatSituation[TCombatSituation::Kind], csShieldCodes);
  // The player: reinforcements in the own faction's space, the standard bar.
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], 8);
  EXPECT_EQ(AbilityBar[1], abFireGuns);
  EXPECT_EQ(AbilityBar[2], abFireMissiles);
  EXPECT_EQ(AbilityBar[3], abEcm);
  EXPECT_EQ(AbilityBar[12], 0);
  EXPECT_EQ(CombatTurn, 0);
  // The log starts with the header and the first turn block.
  ASSERT_GE(Record().log.size(), 5u);
  EXPECT_EQ(Record().log[0].text, "**** Combat log ****");
  EXPECT_TRUE(Record().Logged("Turn No. 0"));
  EXPECT_TRUE(Record().Logged("Enemy shields shields: 100/100% (650 pts. /650 pts."));
}

struct LevelCase {
  const char* name;
  int experienceLevel, profession, veteran, requested, enemyType;
  std::vector<std::int32_t> draws;
  std::vector<std::int32_t> list;  // the first slots of the enemy's list
};

class SetupLevel : public FightTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(SetupLevel, PicksTheListOfTheLevel) {
  const LevelCase& c = GetParam();
  Player[TPlayerRecord::ExperienceLevel] = c.experienceLevel;
  Player[TPlayerRecord::Profession] = c.profession;
  VeteranMode = static_cast<std::uint8_t>(c.veteran);
  ScriptedDraws draws(c.draws);
  SetupShipCombat(c.enemyType, faOuterRim, 2, c.requested);
  EXPECT_EQ(draws.Remaining(), 0u);
  std::vector<std::int32_t> list(EnemyAbilityList.begin() + 1, EnemyAbilityList.begin() + 1 + c.list.size());
  EXPECT_EQ(list, c.list);
}

const std::vector<std::int32_t> kSoldier1{1, 2, 3, 10, 4, 7, 6, 0};
const std::vector<std::int32_t> kSoldier2{1, 2, 3, 10, 4, 7, 6, 12, 16, 0};
const std::vector<std::int32_t> kSoldier34{1, 2, 3, 4, 7, 6, 12, 5, 20, 9, 16, 31, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupLevel,
    testing::Values(
        // A veteran at experience level 19 meets level 4, not 5 (which has no list).
        LevelCase{"VeteranCappedAtFour", 19, 1, 1, 0, kPatton, {0, 0, 99}, kSoldier34},
        LevelCase{"FleetOfficerAlwaysTwo", 19, 3, 0, 0, kPatton, {0, 0, 99}, kSoldier2},
        LevelCase{"BigShipsAtLeastTwo", 1, 1, 0, 1, kNeptun, {0, 0, 99}, kSoldier2},
        LevelCase{"RequestBelowPlayerLevelRaised", 10, 1, 0, 1, kPatton, {0, 0, 99}, kSoldier2},
        LevelCase{"RequestAbovePlayerLevelKept", 1, 1, 0, 3, kPatton, {0, 0, 99}, kSoldier34},
        LevelCase{"LevelAboveFourHasNoList", 1, 1, 0, 5, kPatton, {0, 99}, {0}},
        LevelCase{"LevelOneFighter", 1, 1, 0, 0, kStarwolf, {0, 0, 99}, kSoldier1}),
    [](const testing::TestParamInfo<LevelCase>& p) { return p.param.name; });

TEST_F(FightSetup, CruiseMissileHasNoGunAndNoAbilities) {
  ScriptedDraws draws{0, 99, 0};  // gun band 81..99 would give the long-range laser
  SetupShipCombat(28, faOuterRim, 2, 3);
  EXPECT_EQ(EnemyShip[TShipRecord::GunModel], 0);
  for (int slot = 0; slot <= kBarSlotCount; ++slot) EXPECT_EQ(EnemyAbilityList[slot], 0) << slot;
  // Its fight never has a situation, though the roll was made.
  EXPECT_EQ(CombatSituation[TCombatSituation::Active], 0);
  EXPECT_EQ(draws.Remaining(), 0u);
}

TEST_F(FightSetup, TraderGetsHalvedCrewReinforcementsAndMaybeAMine) {
  // Neptun: crew 25..70; a trader halves the rest to 22, droids Random(4).
  ScriptedDraws draws{2, 0, 30, 99};
  SetupShipCombat(kNeptun, faOuterRim, 1, 2);
  EXPECT_EQ(EnemyShip[TShipRecord::Crewmen], 25);
  EXPECT_EQ(EnemyShip[TShipRecord::Droids], 2);
  EXPECT_EQ(EnemyShip[TShipRecord::Marines], 20);
  EXPECT_EQ(EnemyShip[TShipRecord::MissileModel], 7);  // Random(100) 30 < 31
  EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], 8);
  EXPECT_EQ(draws.Remaining(), 0u);
}

TEST_F(FightSetup, LongRangeRearmsTheEnemyAndKeepsAClassTwoMissile) {
  ScriptedDraws draws{0, 0, 29, 8};  // situation roll, r = 9: long range
  SetupShipCombat(kShadowcat, faOuterRim, 2, 1);
  EXPECT_EQ(CombatSituation[TCombatSituation::Kind], csLongRange);
  EXPECT_EQ(EnemyShip[TShipRecord::GunModel], 9);
  EXPECT_EQ(EnemyShip[TShipRecord::MissileModel], 4);
}

TEST_F(FightSetup, OpeningEffectsActOnceAndTheSituationTakesSlotTwelve) {
  StartFight(kPatton);
  SetSituation(csAdvantage);
  UpdateCombatScreen();
  UpdateCombatScreen();
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 325);  // halved once, not twice

  StartFight(kPatton);
  SetSituation(csSunEruptions);
  UpdateCombatScreen();
  EXPECT_EQ(AbilityBar[12], abArithmetics);
  EXPECT_EQ(EnemyAbilityList[12], abArithmetics);
  EXPECT_EQ(OwnedAbilities[abArithmetics], 1);
}

TEST_F(FightSetup, AnnouncementShowsTheSituationOnlyWhenOneIsActive) {
  static std::vector<std::string> shown;
  shown.clear();
  Screens().ShowPictureDialog = [](const std::string& picture, const std::string& heading, const std::string& text,
                                   const std::string&, const std::string& second) {
    shown.push_back(picture + "|" + heading + "|" + text + "|" + second);
  };
  StartFight(kPatton);
  AnnounceCombatSituation();
  EXPECT_TRUE(shown.empty());
  SetSituation(csTraitor);
  AnnounceCombatSituation();  // a fighter has a computer, not a traitor aboard
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "CombatEventIcon_ComputerVirus.jpg|Special event!|Computer virus|N/A");
}

TEST(CombatLog, StarDateOfTheHeader) {
  EXPECT_EQ(CombatLogStarDate(1), "2450.1");
  EXPECT_EQ(CombatLogStarDate(360), "2451.0");
  EXPECT_EQ(CombatLogStarDate(725), "2452.5");
}

}  // namespace
