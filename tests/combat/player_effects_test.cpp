#include "combat/action_costs.h"
#include "combat/combat_display.h"
#include "fight_fixture.h"

namespace {

// Answers the yes/no question with `answer` and records that it was asked.
void AnswerQuestions(std::int32_t answer) {
  static std::int32_t given;
  given = answer;
  Screens().ShowMessage4 = [](const std::string& topic, const std::string&) {
    Record().calls.push_back("Message4 " + topic);
    FMessage4Result = given;
  };
}

int ActiveCount(const EffectRows& effects) {
  int n = 0;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) n += effects[slot][TEffectSlot::Active] > 0;
  return n;
}

class PlayerEffects_ : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    StartFight(kShadowcat);
    PlayerShip[TShipRecord::ActionPoints] = 5;
  }
  std::int32_t Ap() const { return PlayerShip[TShipRecord::ActionPoints]; }
};

struct TimedCase {
  std::int32_t ability;
  std::int32_t cost, duration;
  const char* logLine;
};

class TimedEffects : public PlayerEffects_, public testing::WithParamInterface<TimedCase> {};

TEST_P(TimedEffects, PayStartAndTell) {
  const TimedCase& c = GetParam();
  PlayerCombatAction(c.ability);
  EXPECT_EQ(Ap(), 5 - c.cost);
  const int slot = PlayerEffectSlot(c.ability);
  ASSERT_GT(slot, 0);
  EXPECT_EQ(PlayerEffects[slot][TEffectSlot::TurnsLeft], c.duration);
  EXPECT_TRUE(Record().Logged(c.logLine)) << c.logLine;

  // A second use is refused with the notice and costs nothing.
  Record().notices.clear();
  AnswerQuestions(2);
  PlayerCombatAction(c.ability);
  EXPECT_EQ(Ap(), 5 - c.cost);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "N/A");
  EXPECT_TRUE(EffectActive(Side::Player, c.ability));
}

INSTANTIATE_TEST_SUITE_P(
    Abilities, TimedEffects,
    testing::Values(TimedCase{abTargetLock, 1, 4, "Target lock - You activate your \"target lock\" ability."},
                    TimedCase{abDiscipline, 1, 4, "Discipline - You activate your \"discipline\" ability."},
                    TimedCase{abManouvers, 1, 4, "Manouvers - You activate your \"manouver\" ability."},
                    TimedCase{abDoubleSpeed, 1, 4, "Double speed - You activate your \"double speed\" ability."},
                    TimedCase{abTaunt, 1, 4,
                              "Taunt - You taunt the enemy pilot, which makes him attack you blindly reducing his "
                              "accuracy."},
                    TimedCase{abTractorBeam, 2, 3,
                              "Tractor beam - You focus the enemy ship with a tractor beam. He cannot escape anymore."},
                    TimedCase{abEvilTaunt, 1, 4,
                              "Evil Taunt - You taunt the enemy pilot, which makes him attack you blindly reducing "
                              "his accuracy."},
                    TimedCase{abMark, 1, 15,
                              "Mark - You put a target mark on the enemy ship making it impossible to cloak!"},
                    TimedCase{abEmpResistance, 2, 2,
                              "EMP resistance - You manipulate your energy shields to resist an EMP attack!"},
                    TimedCase{abFocusedShield, 2, 4,
                              "Focused shield - You focus the shield power to the parts of the ship most likely hit "
                              "during the next attack."},
                    TimedCase{abFocusedShieldII, 2, 4,
                              "Focused shield II - You focus the shield power to the parts of the ship most likely "
                              "hit during the next attack."},
                    TimedCase{abReflectionShield, 2, 4,
                              "Reflection shield - You canalise reflective photonic particles from your engine to "
                              "your shields."},
                    TimedCase{abReflectionShieldII, 2, 4,
                              "Reflection shield II - You canalise reflective photonic particles from your engine to "
                              "your shields."},
                    TimedCase{abEvading, 2, 4,
                              "Evading - You start evasive manouvers making it more difficult to hit and to be hit."},
                    TimedCase{abSosBuoy, 2, 20, "SOS-buoy - You fire a SOS-buoy speeding up reinforcements."},
                    TimedCase{abRadioJammer, 2, 2, "Jammer - Enemy reinforcements are slowed down."}));

TEST_F(PlayerEffects_, TimedEffectRefusalsCostNothing) {
  // The other grade of a shield blocks it silently.
  ActivatePlayerEffect(abFocusedShieldII);
  ActivatePlayerEffect(abReflectionShield);
  PlayerCombatAction(abFocusedShield);
  PlayerCombatAction(abReflectionShieldII);
  EXPECT_EQ(Ap(), 5);
  EXPECT_FALSE(EffectActive(Side::Player, abFocusedShield));
  EXPECT_FALSE(EffectActive(Side::Player, abReflectionShieldII));
  // All eight slots in use: nothing happens.
  for (int ability : {abTaunt, abManouvers, abEvading, abMark, abSosBuoy, abRadioJammer}) ActivatePlayerEffect(ability);
  PlayerCombatAction(abTargetLock);
  EXPECT_EQ(Ap(), 5);
  EXPECT_FALSE(EffectActive(Side::Player, abTargetLock));
  EXPECT_TRUE(Record().notices.empty());
  // Too few points: the not-enough notice, no effect.
  for (TDataRow& row : PlayerEffects) row.fill(0);
  PlayerShip[TShipRecord::ActionPoints] = 1;
  PlayerCombatAction(abEvading);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Not enough AP!");
  EXPECT_FALSE(EffectActive(Side::Player, abEvading));
}

TEST_F(PlayerEffects_, TractorBeamAndMarkTurnOffOnYesOnly) {
  ActivatePlayerEffect(abTractorBeam);
  ActivatePlayerEffect(abMark);
  AnswerQuestions(2);
  PlayerCombatAction(abTractorBeam);
  EXPECT_TRUE(Record().Called("Message4 Turn off?"));
  EXPECT_TRUE(EffectActive(Side::Player, abTractorBeam));
  AnswerQuestions(1);
  PlayerCombatAction(abTractorBeam);
  PlayerCombatAction(abMark);
  EXPECT_FALSE(EffectActive(Side::Player, abTractorBeam));
  EXPECT_FALSE(EffectActive(Side::Player, abMark));
  EXPECT_TRUE(Record().Logged("Tractor beam - You turn the tractor beam OFF."));
  EXPECT_TRUE(Record().Logged("Mark - You deactivate your target mark on the enemy ship."));
  EXPECT_TRUE(Record().Logged("Do you wish to turn off this ability?"));
  EXPECT_EQ(Ap(), 5);
}

TEST_F(PlayerEffects_, RechargeNeverLowersThePoints) {
  PlayerShip[TShipRecord::ActionPoints] = 0;
  PlayerCombatAction(abRecharge);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Not enough AP!");
  EXPECT_EQ(Ap(), 0);

  PlayerShip[TShipRecord::ActionPoints] = 1;
  ActivatePlayerEffect(abDoubleSpeed);
  PlayerCombatAction(abRecharge);
  EXPECT_EQ(Ap(), 7);
  EXPECT_TRUE(Record().Logged("Recharge - Your action points are fully recharged."));
  PlayerCombatAction(abRecharge);  // once per fight
  EXPECT_EQ(Record().notices.back().text, "You can only recharge your action points once in every combat.");

  // A wide gauge's eight points stay eight.
  PlayerShip[TShipRecord::RechargeUsed] = 0;
  PlayerShip[TShipRecord::ActionPoints] = 8;
  PlayerCombatAction(abRecharge);
  EXPECT_EQ(Ap(), 8);
}

TEST_F(PlayerEffects_, ShieldBoostAndChannelingFillUpToTheMaximum) {
  PlayerShip[TShipRecord::ShipType] = kStarwolf;  // 100 shields at most
  PlayerShip[TShipRecord::Shields] = 90;
  PlayerCombatAction(abShieldBoost);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100);
  EXPECT_EQ(Ap(), 2);
  PlayerCombatAction(abShieldBoost);
  EXPECT_EQ(Record().notices.back().text, "You can only recalibrate your shield once in every combat.");
  EXPECT_EQ(Ap(), 2);

  PlayerShip[TShipRecord::ActionPoints] = 5;
  PlayerShip[TShipRecord::Shields] = 10;
  PlayerCombatAction(abChanneling);
  EXPECT_EQ(Record().notices.back().topic, "N/A");
  EXPECT_EQ(Ap(), 5);
  ActivatePlayerEffect(abReflectionShield);
  PlayerCombatAction(abChanneling);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100);
  EXPECT_EQ(Ap(), 0);
  EXPECT_FALSE(EffectActive(Side::Player, abReflectionShield));
  EXPECT_TRUE(Record().Logged("Channeling - Your shields are recharged completely."));
}

TEST_F(PlayerEffects_, CalmnessRemovesBothTauntsOrCostsNothing) {
  int sounds = 0;
  static int* counter;
  counter = &sounds;
  Screens().PlayAbilitySound = [] { ++*counter; };
  PlayerCombatAction(abCalmness);
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(Record().notices.back().text, "The enemy has no taunt effect active.");
  EXPECT_EQ(Ap(), 5);

  ActivateEnemyEffect(abTaunt);
  ActivateEnemyEffect(abEvilTaunt);
  AbilityBar[7] = abCalmness;
  PlayerCombatAction(abCalmness);
  EXPECT_EQ(Ap(), 4);
  EXPECT_FALSE(EffectActive(Side::Enemy, abTaunt));
  EXPECT_FALSE(EffectActive(Side::Enemy, abEvilTaunt));
  EXPECT_EQ(AbilityCooldowns[7], 20);
  EXPECT_TRUE(Record().Logged("Calmness - Taunt effect removed!"));
}

TEST_F(PlayerEffects_, DisturbRemovesTheDrawnSlotOrTheHighest) {
  PlayerCombatAction(abDisturb);  // nothing to remove: paid, no message
  EXPECT_EQ(Ap(), 3);
  EXPECT_TRUE(Record().messages.empty());

  ActivateEnemyEffect(abTaunt);      // slot 1
  ActivateEnemyEffect(abTractorBeam);  // slot 2
  ActivateEnemyEffect(abMark);       // slot 3
  {
    ScriptedDraws draws{4, 1};  // slot 5 is empty, slot 2 is hit
    PlayerCombatAction(abDisturb);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_FALSE(EffectActive(Side::Enemy, abTractorBeam));
  EXPECT_TRUE(EffectActive(Side::Enemy, abTaunt));
  EXPECT_TRUE(Record().Logged("Disturb - One enemy bonus effect removed."));

  PlayerShip[TShipRecord::ActionPoints] = 5;
  {
    ScriptedDraws draws(std::vector<std::int32_t>(101, 7));  // never a hit: the highest goes
    PlayerCombatAction(abDisturb);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_FALSE(EffectActive(Side::Enemy, abMark));
  EXPECT_TRUE(EffectActive(Side::Enemy, abTaunt));

  ActivateEnemyEffect(abMark);
  PlayerCombatAction(abDisturbII);
  EXPECT_EQ(ActiveCount(EnemyEffects), 0);
  EXPECT_TRUE(Record().Logged("Disturb II - All enemy bonuses are removed."));
}

TEST_F(PlayerEffects_, AceTradesTheFirstQualifyingEffects) {
  ActivatePlayerEffect(abReinforcements);
  ActivatePlayerEffect(abTaunt);
  PlayerCombatAction(abAce);
  EXPECT_EQ(Record().notices.back().text, "This skill requires and uses up at least two activated abilities.");
  EXPECT_EQ(Ap(), 5);

  ActivatePlayerEffect(abEvading);
  ActivatePlayerEffect(abMark);
  PlayerCombatAction(abAce);
  EXPECT_EQ(Ap(), 4);
  EXPECT_TRUE(EffectActive(Side::Player, abReinforcements));
  EXPECT_FALSE(EffectActive(Side::Player, abTaunt));
  EXPECT_FALSE(EffectActive(Side::Player, abEvading));
  EXPECT_TRUE(EffectActive(Side::Player, abMark));
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abAce)][TEffectSlot::TurnsLeft], 2);
  EXPECT_TRUE(Record().Logged("Ace - Your hit chance is increased at the cost of two active skills."));

  // Ace of aces needs four; too few points end silently.
  PlayerCombatAction(abAceOfAces);
  EXPECT_EQ(Record().notices.back().text, "This skill requires and uses up at least four activated abilities.");
  PlayerShip[TShipRecord::ActionPoints] = 2;
  const std::size_t notices = Record().notices.size();
  PlayerCombatAction(abEcmProtection);
  EXPECT_EQ(Record().notices.size(), notices);
  EXPECT_FALSE(EffectActive(Side::Player, abEcmProtection));
}

class ShipSpecial_ : public PlayerEffects_ {
 protected:
  void Fly(int type) { PlayerShip[TShipRecord::ShipType] = type; }
};

TEST_F(ShipSpecial_, MissileDropAsksBeforePaying) {
  Fly(4);
  AnswerQuestions(2);
  PlayerCombatAction(abShipSpecial);
  EXPECT_TRUE(Record().Called("Message4 Really?"));
  EXPECT_EQ(Ap(), 5);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 0);
  EXPECT_FALSE(EffectActive(Side::Player, abShipSpecial));

  AnswerQuestions(1);
  PlayerCombatAction(abShipSpecial);
  EXPECT_EQ(Ap(), 3);
  EXPECT_EQ(PlayerShip[TShipRecord::MissileReload], 10000);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 10000);
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft], 10000);
  EXPECT_TRUE(Record().Logged("Missile drop - You activate your ship\u00B4s special ability."));
}

TEST_F(ShipSpecial_, DurationsCooldownsAndRefusals) {
  Fly(9);  // Fast missile racks: doubled
  PlayerCombatAction(abShipSpecial);
  EXPECT_EQ(Ap(), 3);
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft], 6);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 12);
  EXPECT_EQ(Record().messages.back().topic, "Fast missile racks!!");

  for (TDataRow& row : PlayerEffects) row.fill(0);
  PlayerCombatAction(abShipSpecial);  // on cooldown: silent, free
  EXPECT_EQ(Ap(), 3);
  EXPECT_FALSE(EffectActive(Side::Player, abShipSpecial));

  PlayerShip[TShipRecord::SpecialCooldown] = 0;
  Fly(13);  // Anti-phase emitter: two turns
  PlayerCombatAction(abShipSpecial);
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft], 2);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 6);

  for (TDataRow& row : PlayerEffects) row.fill(0);
  PlayerShip[TShipRecord::SpecialCooldown] = 0;
  PlayerShip[TShipRecord::ActionPoints] = 5;
  Fly(16);  // Energy shifting: the wide gauge
  PlayerCombatAction(abShipSpecial);
  EXPECT_EQ(PlayerShip[TShipRecord::WideApGauge], 1);

  for (TDataRow& row : PlayerEffects) row.fill(0);
  PlayerShip[TShipRecord::SpecialCooldown] = 0;
  Fly(11);  // Extended sensors: no combat skill
  PlayerCombatAction(abShipSpecial);
  EXPECT_EQ(Record().notices.back().text, "This skill is not a combat skill.");
  EXPECT_FALSE(EffectActive(Side::Player, abShipSpecial));
}

}  // namespace

namespace {

// What each utility, escape and special action charges; the screen shows the same figure.
TEST_F(PlayerEffects_, CostsOfTheOtherActions) {
  struct Case {
    std::int32_t ability, cost;
  };
  for (const Case& c : {Case{abShieldBoost, 3}, Case{abChanneling, 5}, Case{abCalmness, 1}, Case{abDisturb, 2},
                        Case{abDisturbII, 2}, Case{abAce, 1}, Case{abAceOfAces, 1}, Case{abEcmProtection, 3},
                        Case{abShipSpecial, 2}, Case{abFlee, 5}, Case{abCloak, 5}, Case{abHideInNebula, 5},
                        Case{abRetreat, 5}, Case{abHitAndRun, 5}, Case{abCargoDrop, 5}, Case{abRobbery, 5},
                        Case{abBoardingShip, 5}, Case{abCloseDistance, 2}, Case{abBreakOut, 2},
                        Case{abArithmetics, 2}, Case{abSecurity, 2}})
    EXPECT_EQ(PlayerActionCost(c.ability), c.cost) << c.ability;
}

}  // namespace
