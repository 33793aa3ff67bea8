#include "combat/action_costs.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"

namespace {

using EnemyTurn = FightTest;

TEST_F(EnemyTurn, PausesOnItsMessageAndGoesOnFromTheTimer) {
  StartFight(kShadowcat);  // soldier level 1: 1, 2, 3, 10, 4, 7, 6
  Record().pauseOn = abFireMissiles;
  StartEnemyTurn();
  EXPECT_TRUE(IsEnemyTurn());
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abShipSpecial, abFireMissiles}));
  EXPECT_EQ(CombatTurn, 0);
  EXPECT_TRUE(Record().Called("end turn off"));

  // A second pass while still waiting does nothing.
  EXPECT_EQ(RunEnemyTurnScript(), EnemyScriptResult::Waiting);
  EXPECT_EQ(Record().enemyActions.size(), 2u);

  EXPECT_EQ(ResumeEnemyTurn(), EnemyScriptResult::Finished);
  const std::vector<std::int32_t> rest{abShipSpecial, abFireMissiles, abFocusBeam, abTargetLock, abTaunt,
                                       abFireGuns,    abFireGuns,     abFireGuns,  abFireGuns,   abFireGuns,
                                       abFireGuns};
  EXPECT_EQ(Record().enemyActions, rest);
  EXPECT_EQ(CombatTurn, 1);
  EXPECT_FALSE(IsEnemyTurn());
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5);
  EXPECT_EQ(Record().calls.back(), "end turn on");
  // The timer firing again after the round changes nothing.
  EXPECT_EQ(ResumeEnemyTurn(), EnemyScriptResult::Idle);
  EXPECT_EQ(CombatTurn, 1);
}

TEST_F(EnemyTurn, NeverRunsOnceTheFightIsOver) {
  StartFight(kShadowcat);
  Record().pauseOn = abShipSpecial;
  StartEnemyTurn();
  ASSERT_EQ(Record().enemyActions.size(), 1u);
  // The enemy escapes (or is destroyed) while its message is shown.
  ShipCombatOver = 1;
  EXPECT_EQ(ResumeEnemyTurn(), EnemyScriptResult::Idle);
  EXPECT_EQ(Record().enemyActions.size(), 1u);
  EXPECT_EQ(CombatTurn, 0);
  ShipCombatOver = 0;

  // A gun attack that destroys the enemy with the last action point starts no
  // enemy turn, though the turn would end by itself.
  StartFight(kShadowcat);
  Record().enemyActions.clear();
  AutoNextTurn = 1;
  EnemyShip[TShipRecord::Shields] = 1;
  PlayerShip[TShipRecord::ActionPoints] = PlayerActionCost(abFireGuns);
  ScriptedDraws hit{0};  // the roll
  UsePlayerAbility(1);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_TRUE(Record().enemyActions.empty());
  EXPECT_EQ(CombatTurn, 0);
  StartEnemyTurn();
  EXPECT_TRUE(Record().enemyActions.empty());
}

TEST_F(EnemyTurn, TheTurnEndsByItselfWhenThePointsAreSpent) {
  StartFight(kShadowcat);
  AutoNextTurn = 1;
  PlayerShip[TShipRecord::ActionPoints] = PlayerActionCost(abFireGuns);
  ScriptedDraws miss{99};
  UsePlayerAbility(1);
  EXPECT_EQ(CombatTurn, 1);
  EXPECT_FALSE(Record().enemyActions.empty());
}

TEST_F(EnemyTurn, StunnedEnemyRechargesButDoesNothingAfterStepTen) {
  StartFight(kShadowcat);
  EnemyAbilityList[5] = abRecharge;
  ActivatePlayerEffect(abEmp);
  StartEnemyTurn();
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abRecharge}));
  EXPECT_EQ(CombatTurn, 1);
}

TEST_F(EnemyTurn, EcmOnlyAgainstAVolleyInFlight) {
  StartFight(kShadowcat);
  EnemyAbilityList.fill(0);
  EnemyAbilityList[1] = abEcm;
  EnemyShip[TShipRecord::ShipType] = kStarwolf;  // no ship special
  // First turn: no volley. The two ECM rolls are made all the same.
  {
    ScriptedDraws draws{0, 0, 99, 99};
    StartEnemyTurn();
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  // Second turn: a volley one turn from impact is always targeted.
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerMissileVolley[TMissileVolley::TurnsToImpact] = 1;
  Record().pauseOn = abEcm;
  {
    ScriptedDraws draws{99};
    StartEnemyTurn();
  }
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abShipSpecial, abEcm}));
}

TEST_F(EnemyTurn, ShieldPlusRestoresTheEnemysShieldsUpToTheBase) {
  StartFight(5);  // Orion: ShieldPlus device, 80 base shields
  ActivateEnemyEffect(abShipSpecial);
  EnemyEffects[1][TEffectSlot::TurnsLeft] = 10;
  EnemyShip[TShipRecord::Shields] = 50;
  StartEnemyTurn();
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 54);
  EXPECT_TRUE(Record().Logged("Special ship ability: ShieldPlus device - Enemy receives 4 pts. additional shield "
                              "strength."));
  EnemyShip[TShipRecord::Shields] = 79;
  StartEnemyTurn();
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 80);
}

// ---- The end of a round ----

using RoundEnd = FightTest;

TEST_F(RoundEnd, EffectsRunOutAndTheEnemyMissileArrives) {
  StartFight(kShadowcat);
  Record().log.clear();
  ActivatePlayerEffect(abTaunt);
  PlayerEffects[1][TEffectSlot::TurnsLeft] = 1;
  ActivatePlayerEffect(abFocusedShield);
  PlayerEffects[2][TEffectSlot::TurnsLeft] = 5;
  ActivateEnemyEffect(abEvading);
  EnemyEffects[1][TEffectSlot::TurnsLeft] = 1;
  EnemyShip[TShipRecord::MissileModel] = 0;
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  EnemyMissileVolley[TMissileVolley::TurnsToImpact] = 1;
  const std::int32_t d = GetMissileDamage(kShadowcat, 0);
  PlayerShip[TShipRecord::ActionPoints] = -100;

  ScriptedDraws none{};
  EndCombatRound();
  EXPECT_TRUE(none.Ranges().empty());
  EXPECT_EQ(CombatTurn, 1);
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5);
  EXPECT_EQ(PlayerEffectSlot(abTaunt), 0);
  EXPECT_TRUE(Record().Logged("Special ability effect: \"Taunt\" has timed out."));
  EXPECT_EQ(EnemyEffectSlot(abEvading), 0);
  EXPECT_TRUE(Record().Logged("Enemy special ability effect: \"Evading\" has timed out."));
  // The focused shield halves the missile and is used up.
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100 - d / 2);
  EXPECT_EQ(PlayerEffectSlot(abFocusedShield), 0);
  EXPECT_FALSE(VolleyInFlight(Side::Enemy));
  EXPECT_EQ(Record().messages.back().text,
            "You are hit by a missile. " + std::to_string(d / 2) + " pts. of damage caused.");
  EXPECT_TRUE(Record().Logged("Turn No. 1"));
}

TEST_F(RoundEnd, MinesWaitForATractorBeamAndShieldCodesDestroy) {
  StartFight(kShadowcat);
  PlayerShip[TShipRecord::MissileModel] = 7;
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerMissileVolley[TMissileVolley::TurnsToImpact] = 1;
  EndCombatRound();
  EXPECT_EQ(PlayerMissileVolley[TMissileVolley::TurnsToImpact], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 250);

  PlayerShip[TShipRecord::MissileModel] = 0;
  SetSituation(csShieldCodes);
  EndCombatRound();
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(ShipCombatOver, 1);
}

TEST_F(RoundEnd, ReinforcementsArriveARoundLaterWhenAllSlotsAreFull) {
  StartFight(kShadowcat);
  PlayerShip[TShipRecord::Reinforcements] = 1;
  for (int i = 0; i < 8; ++i) ActivatePlayerEffect(abMark);
  for (int slot = 1; slot <= 8; ++slot) PlayerEffects[slot][TEffectSlot::TurnsLeft] = 50;
  EndCombatRound();
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], 1);
  PlayerEffects[8][TEffectSlot::Active] = 0;
  EndCombatRound();
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], 0);
  EXPECT_GT(PlayerEffectSlot(abReinforcements), 0);
  EXPECT_EQ(Record().messages.back().text, "A squadron of friendly fighters arrives to help you.");
}

TEST_F(RoundEnd, ReinforcementsGainHalfAgainPerPatrolSkill) {
  struct Case {
    int combatPatrol, deepSpacePatrol;
    std::int32_t damage;  // a class-1 ship's squadron: 10
  };
  for (const Case c : {Case{0, 0, 10}, Case{1, 0, 15}, Case{0, 1, 15}, Case{1, 1, 22}}) {
    StartFight(kShadowcat);
    Perks[pkCombatPatrol] = c.combatPatrol;
    Perks[pkDeepSpacePatrol] = c.deepSpacePatrol;
    ActivatePlayerEffect(abReinforcements);
    ScriptedDraws fire{59};
    EndCombatRound();
    EXPECT_EQ(EnemyShip[TShipRecord::Shields], 250 - c.damage) << c.combatPatrol << c.deepSpacePatrol;
  }
}

TEST_F(RoundEnd, EnergyShiftingGivesPointsAndLeavesTheShields) {
  PlayerShip[TShipRecord::ShipType] = 16;  // Marauder: Energy shifting
  StartFight(kShadowcat);
  PlayerShip[TShipRecord::Shields] = 1000;
  ActivatePlayerEffect(abShipSpecial);
  PlayerEffects[1][TEffectSlot::TurnsLeft] = 5;
  EndCombatRound();
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 7);
  EXPECT_EQ(PlayerShip[TShipRecord::WideApGauge], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 1000);
  EXPECT_TRUE(Record().Logged("Special ship ability: Energy shifting - You receive additional action points (AP)."));
}

}  // namespace
