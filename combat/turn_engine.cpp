/*
 * Carries a ship fight through the player's use of the ability bar and the enemy's scripted turn.
 * StartEnemyTurn marks the turn as the enemy's, refills its action points and runs a numbered
 * script over EnemyAbilityList. Actions go out through EnemyCombatAction; one that sets
 * ScriptWaiting makes the rest of the pass fall through, until ResumeEnemyTurn clears the flag and
 * starts a new pass from the top. ScriptStep in the enemy's ship record carries the progress
 * between passes. EndCombatRound is called when a pass ends with the fight still on and nothing to
 * wait for.
 */
#include "combat/turn_engine.h"

#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/enemy_actions.h"
#include "combat/ship_specials.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"

// Act skips a null pointer, so the script would then count through its steps without acting.
void (*EnemyCombatAction)(std::int32_t ability) = &ResolveEnemyCombatAction;

namespace {

// Stored in the player's ActionPoints as the mark of the enemy's turn. The test is for exactly
// -100, so changing the player's points during that turn would make IsEnemyTurn false and stop the
// script from resuming.
constexpr std::int32_t kEnemysTurn = -100;

bool FightRuns() {
  return ShipCombatOver == 0 && PlayerShip[TShipRecord::Alive] > 0 && EnemyShip[TShipRecord::Alive] > 0;
}

void TutorialLeave(std::int32_t step) { CallScreen(Screens().TutorialLeaveStep, step); }
void TutorialEnter(std::int32_t step) { CallScreen(Screens().TutorialEnterStep, step); }

// The cap applies to the total, not to the bonus: 7 points plus 2 give 8.
void AddEnemyActionPoints(std::int32_t points) {
  std::int32_t& ap = EnemyShip[TShipRecord::ActionPoints];
  ap += points;
  if (ap > 8) ap = 8;
}

}  // namespace

bool IsEnemyTurn() { return PlayerShip[TShipRecord::ActionPoints] == kEnemysTurn; }

void UsePlayerAbility(std::int32_t slot) {
  if (!FightRuns() || IsEnemyTurn() || slot < 1 || slot > kBarSlotCount) return;
  if (Stunned(Side::Player)) {
    CallScreen(Screens().ShowMessage3, std::string("EMP!"),
               std::string("The electronic of your ship has been jammed due to an enemy EMP-pulse. For this turn you "
                           "are stunned (Hint: Get the ability: EMP resistance)."));
    return;
  }
  // Values outside 1 to kLastAbility are dropped before they can index OwnedAbilities.
  const std::int32_t a = AbilityBar[slot];
  if (a < 1 || a > kLastAbility) return;
  // Engine model 2 brings Flee and model 5 Shield Boost, so these two work from the bar without
  // being owned.
  const std::int32_t engine = PlayerShip[TShipRecord::EngineModel];
  if (OwnedAbilities[a] == 1 || (a == abFlee && engine == 2) || (a == abShieldBoost && engine == 5))
    PlayerCombatAction(a);
}

void StartEnemyTurn() {
  // The turn test keeps a second call during the enemy's turn from refilling its points and
  // restarting the script at step 1.
  if (!FightRuns() || IsEnemyTurn()) return;
  if (TutorialActive == 1) {
    if (TutorialStep == tsTaunt || TutorialStep == tsEndFirstTurn) {
      TutorialLeave(tsTaunt);
      TutorialLeave(tsEndFirstTurn);
    } else if (TutorialStep == tsEndSecondTurn) {
      TutorialLeave(tsEndSecondTurn);
      TutorialEnter(tsWinFight);
    }
  }
  PlayerShip[TShipRecord::GunHitsThisTurn] = 0;
  // Points the player has not spent are lost here, as the mark overwrites them.
  PlayerShip[TShipRecord::ActionPoints] = kEnemysTurn;
  CallScreen(Screens().SetCombatEndTurnEnabled, false);

  TDataRow& enemy = EnemyShip;
  enemy[TShipRecord::ActionPoints] = GetShipProperty(enemy[TShipRecord::ShipType], spActionPoints);
  // Both fields must be 0 before the script runs: a counter left at 50 from the last turn would
  // leave no step due.
  enemy[TShipRecord::ScriptStep] = 0;
  enemy[TShipRecord::ScriptWaiting] = 0;

  ApplyTurnSpecial(Side::Enemy);
  if (EffectActive(Side::Enemy, abDoubleSpeed)) {
    AddCombatLogPlayerLine("Double speed - Enemy receives additional action points (AP).");
    AddEnemyActionPoints(2);
  }
  if (SituationActive(csSpaceTimeDisturbance)) {
    AddCombatLogEnemyLine("Space/Time disturbance - Enemy receives additional action points (AP).");
    AddEnemyActionPoints(2);
  }
  RunEnemyTurnScript();
}

// ---- The enemy's script -------------------------------------------------

namespace {

// One pass over the script. Every step N is done at most once a turn: when the
// enemy's step counter is below N and it is not waiting for its message to go.
class ScriptPass {
 public:
  ScriptPass() : enemy_(EnemyShip) {}

  void Run();

 private:
  // With the counter at 19, steps up to 19 are closed for this turn and 20 is open. While the
  // enemy waits no step is due, so the remaining lines of Run have no action to take.
  bool Due(std::int32_t step) const {
    return enemy_[TShipRecord::ScriptStep] < step && enemy_[TShipRecord::ScriptWaiting] == 0 && ShipCombatOver == 0;
  }
  static bool InList(std::int32_t ability) {
    for (int slot = 1; slot <= kBarSlotCount; ++slot)
      if (EnemyAbilityList[slot] == ability) return true;
    return false;
  }
  static void Act(std::int32_t ability) {
    if (EnemyCombatAction) EnemyCombatAction(ability);
  }
  // Marks the step done; the ability is used when it is in the list and the
  // action condition holds.
  void Step(std::int32_t step, std::int32_t ability, bool condition = true) {
    // Marked before the action, and even when nothing is done, so that a resumed pass goes on
    // behind this step instead of repeating it. A test written beside Due, by contrast, leaves the
    // counter as it was.
    enemy_[TShipRecord::ScriptStep] = step;
    if (InList(ability) && condition) Act(ability);
  }
  // A step whose action needs no place in the list (the ship special).
  void StepUnsearched(std::int32_t step, std::int32_t ability) {
    enemy_[TShipRecord::ScriptStep] = step;
    Act(ability);
  }
  bool Waiting() const { return enemy_[TShipRecord::ScriptWaiting] != 0; }

  // Refers to the live record, so what an action changes shows in the next Due test.
  TDataRow& enemy_;
};

// Starts from the top on each resume, with the counter skipping what is done. The random draws are
// made anew, so a choice such as escaping can come out differently after a pause.
void ScriptPass::Run() {
  const bool trader = enemy_[TShipRecord::Expertise] == 1;
  const bool nebula = SituationActive(csSpaceNebula);
  const bool held = EffectActive(Side::Player, abTractorBeam);
  const std::int32_t base = BaseShields(Side::Enemy);
  const std::int32_t special = ShipSpecial(Side::Enemy);
  auto noVolley = [] { return !VolleyInFlight(Side::Player); };

  // The tutorial's enemy fires its missile first.
  if (TutorialActive == 1 && (TutorialStep == tsEndFirstTurn || TutorialStep == tsInterceptMissile) && Due(19))
    Step(19, abFireMissiles);

  if (trader && !Stunned(Side::Enemy)) {
    if (nebula) {
      if (Due(1)) Step(1, abHideInNebula, noVolley());
    } else {
      // Using the special takes up step 1, so the SOS buoy on the next line is then passed over
      // for this turn.
      if (Due(1) && (special == 5 || special == 1)) StepUnsearched(1, abShipSpecial);
      if (Due(1)) Step(1, abSosBuoy, enemy_[TShipRecord::Reinforcements] > 0);
      if (held) {
        if (Due(2)) {
          // Two abilities share step 2, so it is marked by hand. Plain ramming follows only if
          // Ramming II left no message to wait for, for example because it could not be paid.
          enemy_[TShipRecord::ScriptStep] = 2;
          DiscardDraw();
          const bool strong = enemy_[TShipRecord::Shields] > base / 2;
          if (InList(abRammingII) && noVolley() && strong) Act(abRammingII);
          if (!Waiting() && ShipCombatOver == 0 && InList(abRamming) && noVolley() &&
              enemy_[TShipRecord::Shields] > base / 2)
            Act(abRamming);
        }
      } else if (Due(2)) {
        DiscardDraw();
        Step(2, abFlee, noVolley());
      }
    }
    constexpr std::int32_t kShieldSkills[] = {abFocusedShield, abFocusedShieldII, abReflectionShield,
                                              abReflectionShieldII, abEvading};
    for (int i = 0; i < 5; ++i)
      if (Due(3 + i)) Step(3 + i, kShieldSkills[i], noVolley());
  }
  // Steps 8 and 9 come before the stun test below, so a stunned enemy can still take them.
  if (Due(8)) Step(8, abDisturbII, noVolley());
  if (Due(9)) Step(9, abRecharge);
  if (Due(10) && enemy_[TShipRecord::Expertise] > 1 && !Stunned(Side::Enemy) && OwnedAbilities[abFlee] == 1)
    Step(10, abTractorBeam, noVolley());
  // A stunned enemy does nothing more this turn.
  if (Stunned(Side::Enemy)) return;

  if (Due(11)) Step(11, abExploit);
  if (Due(12)) Step(12, abExploitII);

  // A weak enemy facing a strong player tries to get away; against a seasoned
  // player always, otherwise about half of the time.
  const bool seasoned = Player[TPlayerRecord::Rank] >= 3 || OwnedAbilities[abTractorBeam] == 1;
  // A 0 passes the test t <= 50 for certain; a draw of 0 to 99 passes with 51 of its 100 values.
  // With base shields of 90 the enemy must be down to 30 or less.
  const std::int32_t t = seasoned ? 0 : Random(100);
  const bool escape = enemy_[TShipRecord::Shields] <= base / 3 &&
                      PlayerShip[TShipRecord::Shields] > BaseShields(Side::Player) / 3 &&
                      !EffectActive(Side::Player, abTractorBeam) && t <= 50;
  if (Due(15) && escape) Step(15, abFlee, noVolley());
  if (Due(16) && escape) Step(16, abCloak, noVolley());

  if (!EffectActive(Side::Player, abEcmProtection)) {
    constexpr std::int32_t kEcmLimits[] = {70, 30};
    for (int i = 0; i < 2; ++i) {
      if (!Due(17 + i)) continue;
      // Steps 17 and 18 are two tries at ECM. A roll of 45 passes the limit of 70 but not that of
      // 30; a volley with fewer than 2 turns to go is answered whatever the roll.
      const std::int32_t roll = Random(100) + 1;
      Step(17 + i, abEcm,
           VolleyInFlight(Side::Player) &&
               (roll < kEcmLimits[i] || PlayerMissileVolley[TMissileVolley::TurnsToImpact] < 2));
    }
  }

  const std::int32_t x = Random(100);
  // Under sun eruptions 70 draws in 100 give step 19 to Arithmetics and leave out the missiles in
  // this pass. If that pauses the script and the effect is then active, the next pass takes the
  // other branch, where step 20 is still open.
  if (SituationActive(csSunEruptions) && !EffectActive(Side::Enemy, abArithmetics) && x < 70) {
    if (Due(19)) Step(19, abArithmetics);
  } else {
    if (Due(19)) StepUnsearched(19, abShipSpecial);
    if (Due(20)) Step(20, abFireMissiles);
  }
  const std::int32_t playerMissile = PlayerShip[TShipRecord::MissileModel];
  if (Due(21) && OwnedAbilities[abFlee] == 1) Step(21, abTractorBeam, playerMissile != 7 && playerMissile != 9);
  if (Due(22) && OwnedAbilities[abCloak] == 1) Step(22, abMark, playerMissile != 9);
  const bool minigun = SpecialActive(Side::Enemy, 3);
  if (Due(23) && !minigun) Step(23, abFocusBeamII);
  if (Due(24) && !minigun) Step(24, abFocusBeam);
  if (Due(30)) Step(30, abEmpResistance);
  if (Due(31)) Step(31, abTargetLock);
  if (Due(32)) Step(32, abDiscipline, VolleyInFlight(Side::Player));
  if (Due(33)) Step(33, abRadioJammer, PlayerShip[TShipRecord::Reinforcements] > 0);
  constexpr std::int32_t kBoosts[] = {abManouvers, abDoubleSpeed, abTaunt, abEvilTaunt};
  for (int i = 0; i < 4; ++i)
    if (Due(34 + i)) Step(34 + i, kBoosts[i]);
  // One draw decides both steps within a pass; if step 38 pauses the script, step 39 gets a new
  // draw.
  const bool pulse = Random(100) < 90;
  if (Due(38) && pulse) Step(38, abEmp);
  if (Due(39) && pulse) Step(39, abEmpII);
  if (Due(40)) Step(40, abRecharge);
  const std::int32_t gun = enemy_[TShipRecord::GunModel];
  // At most one of steps 41 to 43 is taken in a pass. The situation is read again after a pause,
  // so a different branch may follow.
  if (SituationActive(csLongRange) && gun != 9) {
    if (Due(41)) Step(41, abCloseDistance);
  } else if (SituationActive(csCloseQuarters) && gun != 1 && gun != 8) {
    if (Due(42)) Step(42, abBreakOut);
  } else if (Due(43)) {
    Step(43, abFireGuns);
  }
  // A step is done once a turn, so repeated shots need numbers of their own: two here for the
  // scattergun, five below for the guns.
  for (int step = 44; step <= 45; ++step)
    if (Due(step)) Step(step, abScattergun);
  for (int step = 46; step <= 50; ++step)
    if (Due(step)) Step(step, abFireGuns);
}

// Guards the script against being entered again from a timer while one of its
// actions shows a dialog.
bool scriptRunning = false;

}  // namespace

EnemyScriptResult RunEnemyTurnScript() {
  if (!FightRuns() || !IsEnemyTurn() || scriptRunning) return EnemyScriptResult::Idle;
  scriptRunning = true;
  ScriptPass().Run();
  scriptRunning = false;
  // An action may have ended the fight, and then the round must not be ended as well.
  if (!FightRuns()) return EnemyScriptResult::Idle;
  if (EnemyShip[TShipRecord::ScriptWaiting] != 0) return EnemyScriptResult::Waiting;
  EndCombatRound();
  return EnemyScriptResult::Finished;
}

EnemyScriptResult ResumeEnemyTurn() {
  // A timer event with no wait pending is ignored, so it cannot start a pass of its own.
  if (!FightRuns() || !IsEnemyTurn() || EnemyShip[TShipRecord::ScriptWaiting] != 1) return EnemyScriptResult::Idle;
  // Cleared before going on, because Due holds back the steps while it is set.
  EnemyShip[TShipRecord::ScriptWaiting] = 0;
  // Inside a pass (its action shows a dialog) the pass itself goes on.
  if (scriptRunning) return EnemyScriptResult::Waiting;
  return RunEnemyTurnScript();
}
