/*
 * Checks how a fight is set up and opened. SetupShipCombat builds the enemy from the ship tables,
 * its expertise, its level and a series of random draws, readies the player's ship and bar, and
 * may roll a situation. The tests script the draws in the order of use: usually droids, gun, a
 * mine or missile roll for some ships, the situation roll and its kind. A roll added or dropped in
 * between shifts the later ones, so many tests also check how many were used. UpdateCombatScreen
 * then applies a situation's opening effects; the remaining tests cover dialogs, bar moves and the
 * log's date.
 */
#include <functional>
#include <string>
#include <utility>

#include "combat/combat_log.h"
#include "combat/combat_screen_controls.h"
#include "combat/combat_situations.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"
#include "state/random.h"

namespace {

using FightSetup = FightTest;

TEST_F(FightSetup, BuildsTheEnemyFromTheTablesWithCrewLevelEquipmentAndAbilities) {
  Player[TPlayerRecord::ExperienceLevel] = 10;              // level 2
  StarSystems[1][TStarSystemRecord::Owner] = faFederation;  // the player's own space
  Perks[pkCargoManager] = 1;                                // must not grow the enemy's hold
  // Slot 12 of the player's bar and slot 15 of the enemy's list play leftovers of an earlier
  // fight; both are expected to be empty after the set-up.
  AbilityBar[12] = abRetreat;
  EnemyAbilityList[15] = abCloak;
  ScriptedDraws draws{3, 60, 10, 14};  // droids, gun, situation, its kind
  SetupShipCombat(kPatton, faOuterRim, 2, 0);
  EXPECT_EQ(draws.Remaining(), 0u);
  // The ranges are checked as well as the values, because a scripted number would hide a wrong
  // range. The 5 comes from the crew: 24 places above the least crew give 24 div 6 + 1 = 5. Gun
  // and situation are rolled out of 100, the kind out of 20.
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
  EXPECT_EQ(EnemyShip[TShipRecord::GunModel], 7);  // class 3, r 51..80
  EXPECT_EQ(EnemyShip[TShipRecord::MissileModel], 5);
  EXPECT_EQ(EnemyShip[TShipRecord::EcmModel], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::TargetingModel], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::CargoCapacity], GetShipCargoCapacity(kPatton, 0));
  // GetCargoCapacity counts the player's cargo perk and so comes out larger. This comparison shows
  // that the perk was in effect and still did not reach the enemy's hold.
  EXPECT_LT(EnemyShip[TShipRecord::CargoCapacity], GetCargoCapacity(kPatton, 0));
  // The enemy is outside its own faction's space and its crew are soldiers, not traders, so no
  // squadron is on its way; -1 stands for none.
  EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], -1);
  // The twenty values are slots 1 to 20; index 0 of the list is skipped because slots count from
  // 1. The zeros at the end also show that the planted cloak is gone.
  const std::vector<std::int32_t> soldier2{1, 2, 3, 10, 4, 7, 6, 12, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<std::int32_t>(EnemyAbilityList.begin() + 1, EnemyAbilityList.end()), soldier2);

  EXPECT_EQ(CombatSituation[TCombatSituation::Active], 1);
  // The situation roll of 10 is below 30, so there is one. The kind draw of 14 counts as 15 on a
  // scale from 1 to 20, which falls on the shield codes.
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

// A fight starts clean whatever the last one left: no cooldowns, effects,
// volleys, combo points, situation or enemy fields of its own, on the bar's
// first page and in round 0.
TEST_F(FightSetup, ANewFightLeavesNothingOfTheLastOne) {
  // The fill runs from slot 0 to one past the last slot of the bar, while only slots 1 to
  // kBarSlotCount are checked below.
  for (int slot = 0; slot <= kBarSlotCount + 1; ++slot) {
    AbilityCooldowns[static_cast<std::size_t>(slot)] = 3;
    EnemyAbilityCooldowns[static_cast<std::size_t>(slot)] = 3;
  }
  AbilityBarPage = 1;
  // Any of the fields checked below that the set-up misses keeps its 77 and fails a comparison
  // with 0.
  for (int field = 1; field <= 100; ++field) EnemyShip[field] = 77;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    PlayerEffects[slot][TEffectSlot::Active] = 1;
    EnemyEffects[slot][TEffectSlot::Active] = 1;
  }
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerShip[TShipRecord::ComboPoints] = 4;
  CombatTurn = 6;
  AbilityBar[12] = abRetreat;
  CombatSituation[TCombatSituation::Active] = 1;
  CombatSituation[TCombatSituation::Kind] = csAmbush;
  EnemyFled = 1;
  ShipCombatOver = 1;
  SituationOpened = 1;
  // A roll of 99 is not below 30, so the new fight rolls no situation of its own. The zeros
  // expected further down for the situation and for slot 12 on both sides can then only come from
  // clearing.
  ScriptedDraws draws{0, 0, 99};  // droids, gun, no situation
  SetupShipCombat(kStarwolf, faSyndicate, 2, 1);
  EXPECT_EQ(draws.Remaining(), 0u);
  for (int slot = 1; slot <= kBarSlotCount; ++slot) {
    EXPECT_EQ(AbilityCooldowns[static_cast<std::size_t>(slot)], 0) << slot;
    EXPECT_EQ(EnemyAbilityCooldowns[static_cast<std::size_t>(slot)], 0) << slot;
  }
  EXPECT_EQ(AbilityBarPage, 0);
  // The enemy's fields the set-up gives no value of their own are 0.
  for (int field : {TShipRecord::Officers, TShipRecord::Pirates, TShipRecord::AreaDefenders, TShipRecord::BoardingArea,
                    TShipRecord::EngineModel, TShipRecord::CargoSystemModel})
    EXPECT_EQ(EnemyShip[field], 0) << field;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    EXPECT_EQ(PlayerEffects[slot][TEffectSlot::Active], 0) << slot;
    EXPECT_EQ(EnemyEffects[slot][TEffectSlot::Active], 0) << slot;
  }
  EXPECT_EQ(PlayerMissileVolley[TMissileVolley::InFlight], 0);
  EXPECT_EQ(EnemyMissileVolley[TMissileVolley::InFlight], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::ComboPoints], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::ComboPoints], 0);
  EXPECT_EQ(CombatTurn, 0);
  EXPECT_EQ(AbilityBar[12], 0);
  EXPECT_EQ(EnemyAbilityList[12], 0);
  EXPECT_EQ(CombatSituation[TCombatSituation::Active], 0);
  EXPECT_EQ(CombatSituation[TCombatSituation::Kind], 0);
  EXPECT_EQ(EnemyFled, 0);
  EXPECT_EQ(ShipCombatOver, 0);
  EXPECT_EQ(SituationOpened, 0);
  EXPECT_EQ(PlayerShip[TShipRecord::WideApGauge], 0);
}

// One row of the level test. A requested level of 0 leaves the choice to the player's experience.
// The draws must match the rolls exactly, because the test expects none to remain.
struct LevelCase {
  // This becomes the last part of the test's name, so it must be unique in the suite and hold only
  // letters, digits and underscores.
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
  // Copies as many slots as the case lists, starting at slot 1. A case with more entries than the
  // enemy's list has slots would read past its end.
  std::vector<std::int32_t> list(EnemyAbilityList.begin() + 1, EnemyAbilityList.begin() + 1 + c.list.size());
  EXPECT_EQ(list, c.list);
}

// The closing 0 in these lists checks that the enemy got nothing more than the abilities named.
// Levels 3 and 4 share the third list.
const std::vector<std::int32_t> kSoldier1{1, 2, 3, 10, 4, 7, 6, 0};
const std::vector<std::int32_t> kSoldier2{1, 2, 3, 10, 4, 7, 6, 12, 16, 0};
const std::vector<std::int32_t> kSoldier34{1, 2, 3, 4, 7, 6, 12, 5, 20, 9, 16, 31, 0};

// The higher of the requested level and the player's own counts: a request of 1 at experience 10
// becomes 2, a request of 3 at experience 1 stays 3. The level changes between experience 6 and 7
// and between 14 and 15. Profession 3 meets level 2 whatever else is set, and profession 4 meets
// at least level 2.
INSTANTIATE_TEST_SUITE_P(Cases, SetupLevel,
                         testing::Values(
                             // A veteran at experience level 19 meets level 4, not 5 (which has no list).
                             LevelCase{"VeteranCappedAtFour", 19, 1, 1, 0, kPatton, {0, 0, 99}, kSoldier34},
                             LevelCase{"FleetOfficerAlwaysTwo", 19, 3, 0, 0, kPatton, {0, 0, 99}, kSoldier2},
                             LevelCase{"BigShipsAtLeastTwo", 1, 1, 0, 1, kNeptun, {0, 0, 99}, kSoldier2},
                             LevelCase{"RequestBelowPlayerLevelRaised", 10, 1, 0, 1, kPatton, {0, 0, 99}, kSoldier2},
                             LevelCase{"RequestAbovePlayerLevelKept", 1, 1, 0, 3, kPatton, {0, 0, 99}, kSoldier34},
                             LevelCase{"LevelAboveFourHasNoList", 1, 1, 0, 5, kPatton, {0, 99}, {0}},
                             LevelCase{"LevelOneFighter", 1, 1, 0, 0, kStarwolf, {0, 0, 99}, kSoldier1},
                             LevelCase{"ExperienceSixIsLevelOne", 6, 1, 0, 0, kPatton, {0, 0, 99}, kSoldier1},
                             LevelCase{"ExperienceSevenIsLevelTwo", 7, 1, 0, 0, kPatton, {0, 0, 99}, kSoldier2},
                             LevelCase{"ExperienceFourteenIsLevelTwo", 14, 1, 0, 0, kPatton, {0, 0, 99}, kSoldier2},
                             LevelCase{"ExperienceFifteenIsLevelThree", 15, 1, 0, 0, kPatton, {0, 0, 99}, kSoldier34},
                             LevelCase{"AVeteranMeetsTheNextLevel", 1, 1, 1, 0, kPatton, {0, 0, 99}, kSoldier2},
                             LevelCase{"BountyHunterAtLeastTwo", 1, 4, 0, 1, kPatton, {0, 0, 99}, kSoldier2},
                             LevelCase{"BountyHunterKeepsAHigherLevel", 1, 4, 0, 3, kPatton, {0, 0, 99}, kSoldier34},
                             LevelCase{"FleetOfficerEvenBelowTwo", 1, 3, 0, 1, kPatton, {0, 0, 99}, kSoldier2},
                             LevelCase{"FleetOfficerEvenAboveTwo", 1, 3, 0, 4, kPatton, {0, 0, 99}, kSoldier2}),
                         [](const testing::TestParamInfo<LevelCase>& p) { return p.param.name; });

TEST_F(FightSetup, AFamousPirateOnTheSensorScreenIsALevelHigher) {
  struct Case {
    int slot, kind, subKind, active;
    std::vector<std::int32_t> list;
    int contact;  // the contact the fight keeps
  };
  // An active pirate contact of sub-kind 2 lifts the level from 1 to 2, visible as kSoldier2. The
  // trader in slot 4 does not, but the fight still remembers its contact. An inactive row gives
  // neither a higher level nor a remembered contact.
  const Case cases[] = {
      {4, ckPirate, 2, 1, kSoldier2, 4}, {4, ckPirate, 1, 1, kSoldier1, 4},
      {4, ckTrader, 2, 1, kSoldier1, 4}, {4, ckPirate, 2, 0, kSoldier1, 0},
      {1, ckPirate, 2, 1, kSoldier2, 1}, {kRadarContactCount, ckPirate, 2, 1, kSoldier2, kRadarContactCount},
      {0, ckPirate, 2, 1, kSoldier1, 0}};  // row 0 is no contact
  for (const Case& c : cases) {
    SCOPED_TRACE("contact " + std::to_string(c.slot));
    // The row is filled in even for slot 0, so that case passes only if the set-up refuses the
    // number itself; an empty row would prove nothing.
    RadarContacts[static_cast<std::size_t>(c.slot)].fill(0);
    RadarContacts[static_cast<std::size_t>(c.slot)][TRadarContact::Active] = c.active;
    RadarContacts[static_cast<std::size_t>(c.slot)][TRadarContact::ContactKind] = c.kind;
    RadarContacts[static_cast<std::size_t>(c.slot)][TRadarContact::SubKind] = c.subKind;
    ScriptedDraws draws{0, 0, 99};
    SetupShipCombat(kPatton, faOuterRim, 2, 0, c.slot);
    EXPECT_EQ(FightContact, c.contact);
    EXPECT_EQ(std::vector<std::int32_t>(EnemyAbilityList.begin() + 1, EnemyAbilityList.begin() + 1 + c.list.size()),
              c.list)
        << c.kind << " " << c.subKind << " " << c.active;
    RadarContacts[static_cast<std::size_t>(c.slot)].fill(0);
  }
  ScriptedDraws draws{0, 0, 99};
  // One past the last contact has no row in the list, so the set-up must turn the number into 0.
  SetupShipCombat(kPatton, faOuterRim, 2, 0, kRadarContactCount + 1);
  EXPECT_EQ(FightContact, 0);
}

// The player's reinforcements come in the own faction's space, in a neutral
// system with Combat patrol and anywhere with Deep space patrol, never where
// the player is wanted.
TEST_F(FightSetup, ThePlayersReinforcementsByTheSystemsOwner) {
  struct Case {
    const char* name;
    int owner;
    bool war, wanted, combatPatrol, deepSpace;
    std::int32_t reinforcements;
  };
  // Being wanted outweighs everything, even in the player's own space and with both perks. War
  // rules out the combat patrol but not the deep space patrol. The 8 is the countdown until the
  // squadron arrives, -1 means none comes.
  const Case cases[] = {
      {"own space", faFederation, false, false, false, false, 8},
      {"own space, wanted", faFederation, false, true, false, true, -1},
      {"neutral space", faOuterRim, false, false, false, false, -1},
      {"neutral space, combat patrol", faOuterRim, false, false, true, false, 8},
      {"enemy space, combat patrol", faOuterRim, true, false, true, false, -1},
      {"enemy space, deep space patrol", faOuterRim, true, false, false, true, 8},
      {"neutral space, wanted, deep space patrol", faOuterRim, false, true, true, true, -1},
  };
  // Wanted for a single day is wanted.
  FactionRelations[faFederation][TFactionRecord::CriminalDays] = 1;
  StarSystems[1][TStarSystemRecord::Owner] = faFederation;
  {
    ScriptedDraws draws{0, 0, 99};
    SetupShipCombat(kStarwolf, faSyndicate, 2, 1);
    // In the player's own space the countdown would be 8, as the first case shows, so the -1 comes
    // from the single criminal day alone.
    EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], -1);
  }
  FactionRelations[faFederation].fill(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarSystems[1][TStarSystemRecord::Owner] = c.owner;
    // The two conditions live in different rows: war in the row of the player's faction, criminal
    // days in the row of the system's owner. In own space these are the same row.
    FactionRelations[faFederation][TFactionRecord::AtWarWith(c.owner)] = c.war;
    FactionRelations[c.owner][TFactionRecord::CriminalDays] = c.wanted ? 5 : 0;
    Perks[pkCombatPatrol] = c.combatPatrol;
    Perks[pkDeepSpacePatrol] = c.deepSpace;
    ScriptedDraws draws{0, 0, 99};
    SetupShipCombat(kStarwolf, faSyndicate, 2, 1);
    EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], c.reinforcements);
    // Both rows are emptied because the owner changes from case to case, and a war or criminal
    // days left behind would change the next result.
    FactionRelations[c.owner].fill(0);
    FactionRelations[faFederation].fill(0);
  }
  // Outside every system the space is nobody's: no patrol comes, for either side.
  PlayerShip[TShipRecord::System] = 0;
  Perks[pkDeepSpacePatrol] = 1;
  ScriptedDraws draws{0, 0, 99};
  SetupShipCombat(kStarwolf, faPirates, 2, 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], -1);
  EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], -1);
}

TEST_F(FightSetup, ThePlayersShipAndBarAreMadeReady) {
  // Static storage lets the lambda below reach the list without a capture. The hook only records
  // what the set-up asks for and leaves the bar as it is, so a boost found on the bar afterwards
  // is one the test put there.
  static std::vector<std::int32_t> added;
  Rules().AddAbilityToBar = [](std::int32_t ability) {
    added.push_back(ability);
    return std::int32_t{1};
  };
  struct Case {
    int type, engine, ownsBoost;
    int wideGauge;
    bool special, boostOnBar;
    std::vector<std::int32_t> added;
  };
  // The boost stays on the bar if it is owned, as in the second case, or if the engine supplies
  // it, as with engine 5 in the third; with neither it is removed. Only the engine case asks for
  // the ability to be added. Type 17 has 6 action points, more than the narrow gauge's 5, and so
  // gets the wide one.
  const Case cases[] = {
      {kStarwolf, 1, 0, 0, false, false, {}},
      {17, 1, 1, 1, true, true, {}},  // 6 action points, special 8
      {kStarwolf, 5, 0, 0, false, true, {abShieldBoost}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    added.clear();
    PlayerShip[TShipRecord::ShipType] = c.type;
    PlayerShip[TShipRecord::EngineModel] = c.engine;
    OwnedAbilities[abShipSpecial] = 0;
    OwnedAbilities[abShieldBoost] = c.ownsBoost;
    AbilityBar.fill(0);
    // Three copies, one of them in the last movable slot, show that the removal goes through the
    // whole bar and does not stop at the first find.
    AbilityBar[5] = AbilityBar[7] = AbilityBar[19] = abShieldBoost;
    // Each field starts at 1, so the zeros below come from the set-up and not from a fresh record.
    // The wide gauge flag is stale too and must be worked out anew from the ship type.
    for (int field : {TShipRecord::ShieldBoostUsed, TShipRecord::ChannelingUsed, TShipRecord::RechargeUsed,
                      TShipRecord::MissileReload, TShipRecord::SpecialCooldown, TShipRecord::GunHitsThisTurn,
                      TShipRecord::WideApGauge})
      PlayerShip[field] = 1;
    ScriptedDraws draws{0, 0, 99};
    SetupShipCombat(kStarwolf, faOuterRim, 2, 1);
    for (int field : {TShipRecord::ShieldBoostUsed, TShipRecord::ChannelingUsed, TShipRecord::RechargeUsed,
                      TShipRecord::MissileReload, TShipRecord::SpecialCooldown, TShipRecord::GunHitsThisTurn})
      EXPECT_EQ(PlayerShip[field], 0) << "field " << field;
    EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], GetShipProperty(c.type, spActionPoints));
    EXPECT_EQ(PlayerShip[TShipRecord::WideApGauge], c.wideGauge);
    EXPECT_EQ(OwnedAbilities[abShipSpecial], c.special ? 1 : 0);
    EXPECT_EQ(AbilityBar[4], c.special ? abShipSpecial : 0);
    for (int slot : {5, 7, 19})
      EXPECT_EQ(AbilityBar[static_cast<std::size_t>(slot)] == abShieldBoost, c.boostOnBar) << slot;
    EXPECT_EQ(added, c.added);
  }
}

// Crew: the least crew (at least 1) of regulars; the rest up to the most, halved
// for traders and rogues, are Random(m div 6 + 1) droids and marines.
TEST_F(FightSetup, TheEnemysCrewByExpertise) {
  struct Case {
    const char* name;
    int type, expertise;
    std::vector<std::int32_t> draws;
    std::int32_t crewmen, droids, marines;
    std::int32_t droidRange;  // 0: no droid draw
  };
  // For the rogue the 24 places above the least crew are halved to 12, the droid range is 12 div 6
  // + 1 = 3, and a draw of 2 leaves 10 marines. The fighter has no places left, so its range is 1
  // and its draw can only be 0. Type 10 gets 24 - 4 = 20 marines from a draw of 4, but has 10
  // droids, more than the draw.
  const Case cases[] = {
      {"a rogue's half", kPatton, 3, {2, 0, 99}, 16, 2, 10, 3},
      {"a trader's half", kPatton, 1, {0, 0, 99}, 16, 0, 12, 3},
      {"a fighter has one", kStarwolf, 2, {0, 0, 99}, 1, 0, 0, 1},
      {"battle droids", 10, 2, {4, 0, 99}, 12, 10, 20, 5},
      {"no expertise, no crew", kPatton, 4, {0, 99}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDraws draws(c.draws);
    SetupShipCombat(c.type, faOuterRim, c.expertise, 1);
    EXPECT_EQ(draws.Remaining(), 0u);
    if (c.droidRange > 0) {
      // The droid draw is the first roll, so its range stands at the front. Without a crew that
      // roll is left out and only gun and situation remain.
      EXPECT_EQ(draws.Ranges().front(), c.droidRange);
    } else {
      EXPECT_EQ(draws.Ranges().size(), 2u);
    }
    EXPECT_EQ(EnemyShip[TShipRecord::Crewmen], c.crewmen);
    EXPECT_EQ(EnemyShip[TShipRecord::Droids], c.droids);
    EXPECT_EQ(EnemyShip[TShipRecord::Marines], c.marines);
  }
}

// The gun and missile by the draw r and the size class, then the adjustments.
TEST_F(FightSetup, TheEnemysGunAndMissileByTheDraw) {
  struct Case {
    const char* name;
    int type, expertise, level;
    // After droids and gun, a trader's cruiser rolls for a mine, and the battleship and the
    // starbase roll for their missile. The closing 99 is the situation roll and opens none.
    std::vector<std::int32_t> draws;
    std::int32_t gun, missile;
    // The default does nothing, so only the tutorial case has to name a function.
    std::function<void()> setUp = [] {};
  };
  // The gun draw falls into bands. Fighters take gun 0 up to 60, gun 1 up to 80 and gun 9 above.
  // Destroyers change at 31, 51 and 81 through guns 0, 1, 7 and 9; cruisers do the same with gun 6
  // in place of 1. The battleship has gun 8 from 31 to 50 and gun 4 elsewhere, and its missile
  // changes from 5 to 10 at a roll of 71. In the tutorial a draw of 81 gives gun 1, not the
  // fighter's usual 9.
  const Case cases[] = {
      {"fighter, r 60", kStarwolf, 2, 1, {0, 60, 99}, 0, 0},
      {"fighter, r 61", kStarwolf, 2, 1, {0, 61, 99}, 1, 0},
      {"fighter, r 80", kStarwolf, 2, 1, {0, 80, 99}, 1, 0},
      {"fighter, r 81", kStarwolf, 2, 1, {0, 81, 99}, 9, 0},
      {"corvette, r 81", kShadowcat, 2, 1, {0, 81, 99}, 9, 4},
      {"destroyer, r 30", kPatton, 2, 1, {0, 30, 99}, 0, 5},
      {"destroyer, r 31", kPatton, 2, 1, {0, 31, 99}, 1, 5},
      {"destroyer, r 50", kPatton, 2, 1, {0, 50, 99}, 1, 5},
      {"destroyer, r 51", kPatton, 2, 1, {0, 51, 99}, 7, 5},
      {"destroyer, r 80", kPatton, 2, 1, {0, 80, 99}, 7, 5},
      {"destroyer, r 81", kPatton, 2, 1, {0, 81, 99}, 9, 5},
      {"cruiser, r 30", kNeptun, 2, 2, {0, 30, 99}, 0, 5},
      {"cruiser, r 31", kNeptun, 2, 2, {0, 31, 99}, 6, 5},
      {"cruiser, r 50", kNeptun, 2, 2, {0, 50, 99}, 6, 5},
      {"cruiser, r 51", kNeptun, 2, 2, {0, 51, 99}, 7, 5},
      {"cruiser, r 80", kNeptun, 2, 2, {0, 80, 99}, 7, 5},
      {"cruiser, r 81", kNeptun, 2, 2, {0, 81, 99}, 9, 5},
      {"a trader's cruiser, mine on 30", kNeptun, 1, 2, {0, 0, 30, 99}, 0, 7},
      {"a trader's cruiser, no mine on 31", kNeptun, 1, 2, {0, 0, 31, 99}, 0, 5},
      {"battleship, r 31 keeps gun 8", 16, 2, 2, {0, 31, 70, 99}, 8, 5},
      {"battleship, r 51 takes gun 4", 16, 2, 2, {0, 51, 71, 99}, 4, 10},
      {"battleship, r 0", 16, 2, 2, {0, 0, 0, 99}, 4, 5},
      {"battleship, r 30", 16, 2, 2, {0, 30, 0, 99}, 4, 5},
      {"battleship, r 50 keeps gun 8", 16, 2, 2, {0, 50, 0, 99}, 8, 5},
      {"battleship, r 80 takes gun 4", 16, 2, 2, {0, 80, 0, 99}, 4, 5},
      {"battleship, r 81 takes gun 4", 16, 2, 2, {0, 81, 0, 99}, 4, 5},
      {"a fixed unit has no gun", 12, 2, 1, {0, 81, 99}, 0, 4},
      {"the starbase: no gun, its missile by the draw", kStarbaseType, 2, 2, {0, 81, 71, 99}, 0, 10},
      {"a type the tables do not know: unarmed", 0, 2, 2, {0, 81, 99}, 0, 0},
      {"the Avalanche, no fixed unit, keeps its gun", 27, 2, 2, {0, 51, 99}, 7, 5},
      {"the tutorial's first fight",
       kStarwolf,
       2,
       1,
       {0, 81, 99},
       1,
       0,
       [] {
         TutorialActive = 1;
         TutorialStep = 13;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    ScriptedDraws draws(c.draws);
    SetupShipCombat(c.type, faOuterRim, c.expertise, c.level);
    // The set-up reads the tutorial flag, so it must be off again before another case runs.
    TutorialActive = 0;
    EXPECT_EQ(draws.Ranges().size(), c.draws.size());
    // Every roll after the first is out of a hundred: the percentages above are the odds.
    for (std::size_t k = 1; k < draws.Ranges().size(); ++k) EXPECT_EQ(draws.Ranges()[k], 100) << k;
    EXPECT_EQ(EnemyShip[TShipRecord::GunModel], c.gun);
    EXPECT_EQ(EnemyShip[TShipRecord::MissileModel], c.missile);
  }
}

// The enemy's whole ability list for every level and expertise, and the
// squadron a trader calls.
TEST_F(FightSetup, EnemyListsOfEveryLevelAndExpertiseAndTheirReinforcements) {
  struct Case {
    int level, expertise;
    std::vector<std::int32_t> list;  // slots 1 to 20
    std::int32_t reinforcements;
  };
  // Fills a short list with zeros up to the length of slots 1 to 20, so the whole enemy list is
  // compared and an extra ability in a late slot is noticed.
  const auto slots = [](std::vector<std::int32_t> list) {
    list.resize(EnemyAbilityList.size() - 1, 0);
    return list;
  };
  // The traders of levels 1 to 3 have a squadron 8 turns away although the system is not their
  // own. At level 5 even a trader has none, and neither do the expertises 0 and 4, for which there
  // is no list.
  const Case cases[] = {
      {1, 1, slots({1, 2, 3, 10, 11, 22, 5}), 8},
      {1, 2, slots(kSoldier1), -1},
      {1, 3, slots({1, 2, 3, 13, 12, 7}), -1},
      {2, 1, slots({1, 2, 3, 10, 11, 23, 24, 31, 46}), 8},
      {2, 2, slots(kSoldier2), -1},
      {2, 3, slots({1, 2, 3, 13, 12, 7, 16, 15, 12}), -1},
      {3, 1, slots({1, 2, 3, 10, 11, 23, 25, 26, 31, 18, 5, 47}), 8},
      {3, 2, slots(kSoldier34), -1},
      {3, 3, slots({1, 2, 3, 13, 12, 7, 16, 15, 12, 14, 32}), -1},
      {4, 3, slots({1, 2, 3, 13, 12, 7, 16, 15, 12, 14, 32}), -1},
      // Beyond the lists: no abilities, and no squadron on its way.
      {5, 1, slots({}), -1},
      {2, 4, slots({}), -1},
      {2, 0, slots({}), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.expertise));
    // Whichever draw ends up as the situation roll is a 99. No situation arises, and slot 12 keeps
    // the ability of the list instead of one that a situation would put there.
    ScriptedDraws draws{0, 99, 99};  // droids or gun, gun or no situation
    SetupShipCombat(kPatton, faSyndicate, c.expertise, c.level);
    EXPECT_EQ(std::vector<std::int32_t>(EnemyAbilityList.begin() + 1, EnemyAbilityList.end()), c.list);
    EXPECT_EQ(EnemyAbilityList[0], 0);
    EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], c.reinforcements);
  }
  // At home, the enemy's squadron comes whatever its expertise.
  ScriptedDraws draws{0, 0, 99};
  // Soldiers of level 3 had no squadron above. Here only the faction differs, and that alone
  // brings the countdown of 8.
  SetupShipCombat(kPatton, faOuterRim, 2, 3);
  EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], 8);
}

TEST_F(FightSetup, TheSituationIsRolledBelowThirtyAndNeverForTheBigUnits) {
  struct Case {
    int type;
    std::vector<std::int32_t> draws;
    int kind;  // 0: none
    std::int32_t missile;
  };
  // The situation roll must be below 30: 29 opens one, 30 does not and the kind is never drawn.
  // The kind draw plus 1 decides: up to 9 is long range, 10 close quarters, 11 kind 3 and 20 kind
  // 12. Long range also gives other missiles, for example 6 instead of the destroyer's 5.
  const Case cases[] = {
      {kPatton, {0, 0, 29, 10}, csAsteroids, 5},  // r = 11: kind 3
      {kPatton, {0, 0, 30}, 0, 5},
      {kPatton, {0, 0, 0, 0}, csLongRange, 6},
      {kPatton, {0, 0, 0, 9}, csCloseQuarters, 5},  // r = 10: the first draw past long range
      {kPatton, {0, 0, 0, 19}, 12, 5},              // r = 20: the last kind
      {kStarwolf, {0, 0, 0, 8}, csLongRange, 1},
      {kNeptun, {0, 0, 0, 0}, csLongRange, 6},
      {16, {0, 0, 0, 0, 0}, csLongRange, 6},  // its missile drawn too
      {27, {0, 0, 0, 0}, csLongRange, 6},
      {28, {0, 0, 0, 0}, 0, 5},
      {29, {0, 0, 0, 0}, 0, 5},
      {30, {0, 0, 0, 0}, 0, 5},
      {31, {0, 0, 0, 0}, 0, 5},  // no situation, and no draw of its kind
      {kStarbaseType, {0, 0, 0, 0}, 0, 5},
  };
  for (const Case& c : cases) {
    ScriptedDraws draws(c.draws);
    SetupShipCombat(c.type, faOuterRim, 2, 1);
    // The number of rolls matters here. The big units stop at four where type 16 makes five, so
    // their situation roll of 0, which would open a situation for another ship, is not followed by
    // a draw of the kind.
    EXPECT_EQ(draws.Ranges().size(), c.draws.size()) << c.type;
    EXPECT_EQ(CombatSituation[TCombatSituation::Active], c.kind > 0 ? 1 : 0) << c.type;
    EXPECT_EQ(CombatSituation[TCombatSituation::Kind], c.kind) << c.type;
    EXPECT_EQ(EnemyShip[TShipRecord::MissileModel], c.missile) << c.type;
  }
}

// The opening effects of a situation, at the first screen refresh of a fight
// in its first two rounds.
TEST_F(FightSetup, OpeningEffectsOfTheSituations) {
  struct Case {
    int kind, turn;
    std::int32_t enemyShields, enemyReinforcements, playerPoints, retreat;
  };
  // The same kind is tried in an early and in a late round: the shield drop takes 650 shields to
  // 10 in round 0 and leaves them alone in round 2. The ambush brings the enemy's squadron within
  // 1 turn and gives the player the retreat. The disturbance adds 2 points, 5 + 2 = 7.
  const Case cases[] = {
      {csShieldDrop, 0, 10, -1, 5, 0}, {csShieldDrop, 2, 650, -1, 5, 0},           {csAmbush, 1, 650, 1, 5, abRetreat},
      {csAmbush, 2, 650, -1, 5, 0},    {csSpaceTimeDisturbance, 0, 650, -1, 7, 0},
  };
  for (const Case& c : cases) {
    StartFight(kPatton);
    // The situation has to be set after the fight has started, because setting up a fight clears
    // it. Its effects wait for the screen refresh below.
    SetSituation(c.kind);
    CombatTurn = c.turn;
    UpdateCombatScreen();
    EXPECT_EQ(EnemyShip[TShipRecord::Shields], c.enemyShields) << c.kind << " " << c.turn;
    EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], c.enemyReinforcements) << c.kind << " " << c.turn;
    EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], c.playerPoints) << c.kind << " " << c.turn;
    EXPECT_EQ(Shown().points, c.playerPoints) << c.kind << " " << c.turn;  // the gauge shows them
    EXPECT_EQ(AbilityBar[12], c.retreat) << c.kind << " " << c.turn;
    // The disturbance's points need the wide gauge, and the log says why they came.
    const bool disturbed = c.playerPoints > 5;
    EXPECT_EQ(PlayerShip[TShipRecord::WideApGauge], disturbed ? 1 : 0) << c.kind << " " << c.turn;
    EXPECT_EQ(Record().Logged("Space/Time disturbance - You receive additional action points (AP)."), disturbed)
        << c.kind << " " << c.turn;
  }
  // The disturbance's points are held at the gauge's 8.
  StartFight(kPatton);
  SetSituation(csSpaceTimeDisturbance);
  // 7 + 2 would be 9, one more than the wide gauge can show.
  PlayerShip[TShipRecord::ActionPoints] = 7;
  UpdateCombatScreen();
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 8);
  EXPECT_EQ(Shown().points, 8);
  // A new fight opens its situation again.
  StartFight(kPatton);
  SetSituation(csShieldDrop);
  UpdateCombatScreen();
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 10);
}

TEST_F(FightSetup, CruiseMissileHasNoGunAndNoAbilities) {
  ScriptedDraws draws{0, 99, 0};  // gun band 81..99 would give the long-range laser
  // Level 3 would normally bring a list of abilities, so the empty list checked below is due to
  // the ship type.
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
  // The gun draw of 0 would give a corvette's weakest band, yet the enemy ends up with gun 9, so
  // the rearming comes after the draw. Its missile stays 4, while long range changes the
  // destroyer's and the fighter's.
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
  // A second halving would leave 162. The refresh runs many times in a fight, so the set-up's
  // SituationOpened flag has to keep the effects to the first one.
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 325);  // halved once, not twice

  StartFight(kPatton);
  SetSituation(csSunEruptions);
  UpdateCombatScreen();
  // A situation may give an ability to both sides. It goes into slot 12 of each list, and for the
  // player it must also be marked as owned.
  EXPECT_EQ(AbilityBar[12], abArithmetics);
  EXPECT_EQ(EnemyAbilityList[12], abArithmetics);
  EXPECT_EQ(OwnedAbilities[abArithmetics], 1);
}

TEST_F(FightSetup, AnnouncementShowsTheSituationOnlyWhenOneIsActive) {
  static std::vector<std::string> shown;
  // The list is static so that the hook can reach it without a capture, and it would keep its
  // entries if the test ran again in the same process.
  shown.clear();
  Screens().ShowPictureDialog = [](const std::string& picture, const std::string& heading, const std::string& text,
                                   const std::string&, const std::string& second) {
    shown.push_back(picture + "|" + heading + "|" + text + "|" + second);
  };
  StartFight(kPatton);
  AnnounceCombatSituation();
  EXPECT_TRUE(shown.empty());
  SetSituation(csTraitor);
  {
    // The announcement picks its wording with three draws, each counted from 0, so 4 is the fifth
    // opener and 6 the seventh sentence. Scripting them makes the full text predictable.
    const ScriptedDraws narration{0, 4, 6};  // speaker, opener 5, sentence 7
    AnnounceCombatSituation();               // a fighter has a computer, not a traitor aboard
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "CombatEventIcon_ComputerVirus.jpg|Special event!|Suddenly, the computer informs you of a problem. You "
            "are shocked and alarmed as your ship´s shields suddenly drop. Your computer´s security has been "
            "compromised! You quickly begin trying to trace the cause before your enemy can take advantage of your "
            "predicament.|N/A");
}

// The situation's dialog names a traitor aboard a ship of class 3 or more,
// a computer virus on a smaller one.
TEST_F(FightSetup, TheSituationsDialogFindsATraitorOnlyAboardALargerShip) {
  StartFight(kPatton);
  SetSituation(csTraitor);
  for (const auto& [type, cause] :
       {std::pair{kShadowcat, "computer virus"}, {kPatton, "traitor"}, {kNeptun, "traitor"}}) {
    SCOPED_TRACE(type);
    // The cause depends on the player's own ship, not on the enemy's: the traitor is aboard the
    // player's side.
    PlayerShip[TShipRecord::ShipType] = type;
    EXPECT_NE(CombatSituationDialogText().find(cause), std::string::npos) << CombatSituationDialogText();
  }
}

// Ending a turn asks first while 5 points are left, in the tutorial from 2;
// never while the enemy's EMP (not its EMP II) has the ship stunned.
TEST_F(FightSetup, EndingATurnWithPointsLeftAsksFirst) {
  const std::string question =
      "Do you really wish to end this turn? You still have some action-points (AP) left and you may be able use an "
      "ability (e.g. firing on the enemy ship).";
  const std::string tutorialQuestion =
      "Do you really wish to end this turn? You still have some action-points (AP) left and may be able to use an "
      "ability.";
  struct Case {
    std::int32_t points;
    bool tutorial;
    int enemyEffect;
    std::string asked;
  };
  // Outside the tutorial the limit lies between 4 and 5 points. In the tutorial 5 still gives the
  // general question, 4 down to 2 give the tutorial's own, and 1 asks nothing. Even 6 points ask
  // nothing under the enemy's EMP, while the EMP II does not hold the question back.
  const Case cases[] = {
      {5, false, 0, question},        {4, false, 0, ""}, {5, true, 0, question}, {4, true, 0, tutorialQuestion},
      {2, true, 0, tutorialQuestion}, {1, true, 0, ""},  {6, false, abEmp, ""},  {6, true, abEmp, ""},
      {5, false, abEmpII, question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + (c.tutorial ? " in the tutorial" : "") + ", enemy effect " +
                 std::to_string(c.enemyEffect));
    PlayerShip[TShipRecord::ActionPoints] = c.points;
    TutorialActive = c.tutorial ? 1 : 0;
    // The slot is written in every case, also with zeros, so the effect of one case does not carry
    // over into the next.
    EnemyEffects[2][TEffectSlot::Active] = c.enemyEffect > 0 ? 1 : 0;
    EnemyEffects[2][TEffectSlot::Ability] = c.enemyEffect;
    EXPECT_EQ(EndTurnQuestion(), c.asked);
  }
  TutorialActive = 0;
}

// Each active situation has its own dialog text; none is shown while no
// situation is active or for a kind no situation has.
TEST_F(FightSetup, EachSituationHasItsOwnDialogText) {
  StartFight(kPatton);
  std::vector<std::string> texts;
  for (int kind = csLongRange; kind <= csTraitor; ++kind) {
    SetSituation(kind);
    texts.push_back(CombatSituationDialogText());
    EXPECT_FALSE(texts.back().empty()) << kind;
    // The new text is compared with each one before it. The bound k + 1 leaves out the last entry,
    // which is the new text itself.
    for (std::size_t k = 0; k + 1 < texts.size(); ++k) EXPECT_NE(texts[k], texts.back()) << kind;
  }
  // The kinds just below the first and just above the last are marked active here, so the empty
  // text comes from the unknown kind.
  for (const int kind : {0, csTraitor + 1}) {
    SetSituation(kind);
    EXPECT_EQ(CombatSituationDialogText(), "") << kind;
  }
  SetSituation(csLongRange);
  // The kind stays valid and only the flag is cleared, which shows that the flag alone decides
  // whether a text appears.
  CombatSituation[TCombatSituation::Active] = 0;
  EXPECT_EQ(CombatSituationDialogText(), "");
}

// Every situation's picture, title and the abilities it gives each side; the
// traitor is a computer virus aboard a ship below size class 3.
TEST(CombatSituations, EachKindHasItsPictureTitleAndAbilities) {
  struct Case {
    int kind, sizeClass;
    const char* icon;
    const char* title;
    std::int32_t player, enemy;
  };
  // Kinds 0 and 13 lie outside the range and give empty strings and no ability. Ambush and traitor
  // help the player alone, while long range, close quarters, nebula and sun eruptions give both
  // sides the same ability. The asteroids aboard class 1 show that a small ship changes nothing
  // for a kind other than the traitor.
  const Case cases[] = {
      {0, 3, "", "", 0, 0},
      {csLongRange, 3, "CombatEventIcon_Longrange.jpg", "Long range", abCloseDistance, abCloseDistance},
      {csCloseQuarters, 3, "CombatEventIcon_Closequarters.jpg", "Close quarters", abBreakOut, abBreakOut},
      {csAsteroids, 3, "CombatEventIcon_Asteroids.jpg", "Asteroids", 0, 0},
      {csMines, 3, "CombatEventIcon_Mines.jpg", "Mines", 0, 0},
      {csSpaceNebula, 3, "CombatEventIcon_SpaceNebula.jpg", "Space nebula", abHideInNebula, abHideInNebula},
      {csShieldDrop, 3, "CombatEventIcon_Shielddrop.jpg", "Shield drop", 0, 0},
      {csShieldCodes, 3, "CombatEventIcon_Shieldcodes.jpg", "Shield codes", 0, 0},
      {csSunEruptions, 3, "CombatEventIcon_Sunerruptions.jpg", "Sun eruptions", abArithmetics, abArithmetics},
      {csAdvantage, 3, "CombatEventIcon_Advantage.jpg", "Advantage", 0, 0},
      {csAmbush, 3, "CombatEventIcon_Ambush.jpg", "Ambush", abRetreat, 0},
      {csSpaceTimeDisturbance, 3, "CombatEventIcon_SpaceTimeDisturbance.jpg", "Space/Time disturbance", 0, 0},
      {csTraitor, 3, "CombatEventIcon_Traitor.jpg", "Traitor", abSecurity, 0},
      {csTraitor, 2, "CombatEventIcon_ComputerVirus.jpg", "Computer virus", abSecurity, 0},
      {csAsteroids, 1, "CombatEventIcon_Asteroids.jpg", "Asteroids", 0, 0},
      {13, 3, "", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " aboard class " + std::to_string(c.sizeClass));
    EXPECT_EQ(CombatSituationIcon(c.kind, c.sizeClass), c.icon);
    EXPECT_EQ(CombatSituationTitle(c.kind, c.sizeClass), c.title);
    EXPECT_EQ(SituationAbility(c.kind, Side::Player), c.player);
    EXPECT_EQ(SituationAbility(c.kind, Side::Enemy), c.enemy);
  }
}

// The player may move the abilities of slots 5 to 19 on the bar, each with its
// cooldown, except slot 12, which belongs to the situation.
TEST_F(FightSetup, AbilitiesMoveBetweenTheMovableSlotsOnly) {
  struct Case {
    std::int32_t source, target;
    bool moved;
  };
  // Slots 5 and 19 are the outermost ones that may move, and 4, 20 and 0 lie outside. Slot 12 is
  // refused as source and as target. A slot swapped with itself changes nothing.
  for (const Case& c : {Case{5, 7, true}, Case{19, 5, true}, Case{11, 13, true}, Case{4, 7, false}, Case{7, 4, false},
                        Case{12, 7, false}, Case{7, 12, false}, Case{6, 6, false}, Case{20, 5, false},
                        Case{5, 20, false}, Case{0, 5, false}}) {
    SCOPED_TRACE(std::to_string(c.source) + " to " + std::to_string(c.target));
    // The bar is refilled for each case because a swap stays in the globals. Each slot gets its
    // own ability and its own cooldown, so every entry can be traced to where it came from.
    for (int slot = 0; slot <= kBarSlotCount; ++slot) {
      AbilityBar[static_cast<std::size_t>(slot)] = 100 + slot;
      AbilityCooldowns[static_cast<std::size_t>(slot)] = slot;
    }
    SwapAbilityBarSlots(c.source, c.target);
    for (int slot = 0; slot <= kBarSlotCount; ++slot) {
      const bool swapped = c.moved && (slot == c.source || slot == c.target);
      // Names the slot whose content is now expected here. After moving 5 to 7, slot 5 holds
      // ability 107 with cooldown 7 and slot 7 holds 105 with cooldown 5. After a refused move
      // each slot still holds its own.
      const int from = !swapped ? slot : slot == c.source ? c.target : c.source;
      EXPECT_EQ(AbilityBar[static_cast<std::size_t>(slot)], 100 + from) << slot;
      EXPECT_EQ(AbilityCooldowns[static_cast<std::size_t>(slot)], from) << slot;
    }
  }
}

TEST(CombatLog, StarDateOfTheHeader) {
  EXPECT_EQ(CombatLogStarDate(1), "2450.1");
  // A year has 360 days and starts with day 0: 360 is one full year and 0 days, and 725 = 2 * 360
  // + 5 gives year 2452, day 5.
  EXPECT_EQ(CombatLogStarDate(360), "2451.0");
  EXPECT_EQ(CombatLogStarDate(725), "2452.5");
}

}  // namespace
