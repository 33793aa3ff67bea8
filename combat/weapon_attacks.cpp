/*
 * Carries out missile shots, ECM, EMP and ramming for either side, with the acting side as a
 * parameter. Each attack first settles whether it can go ahead, then pays through PayActionPoints,
 * and only then rolls or changes anything, so an attempt that stops early costs no points. Results
 * go into the shared ship records, the missile volleys and the effect slots, after which the
 * matching pictures are refreshed. TellAction reports the outcome and, for the enemy, sets
 * ScriptWaiting, which pauses the turn script until the message timer resumes it.
 */
#include "combat/weapon_attacks.h"

#include "combat/action_costs.h"
#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/hit_and_damage.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"

// For the enemy a cost equal to its points is still paid, 3 out of 3 leaving 0; a higher cost
// leaves the points untouched.
bool PayActionPoints(Side side, std::int32_t cost) {
  if (side == Side::Player) return PayPlayerActionPoints(cost);
  std::int32_t& ap = EnemyShip[TShipRecord::ActionPoints];
  if (cost > ap) return false;
  ap -= cost;
  return true;
}

void EnemyWaits() {
  // Without a timer to resume it, the script must not wait.
  if (!Screens().StartCombatMessageTimer) return;
  // Set before the timer starts, because ResumeEnemyTurn ignores an event that finds no wait
  // pending.
  EnemyShip[TShipRecord::ScriptWaiting] = 1;
  CallScreen(Screens().StartCombatMessageTimer, static_cast<std::int32_t>(Side::Enemy));
}

void TellAction(Side actor, const std::string& topic, const std::string& text, const std::string& prefix) {
  ShowSideMessage(actor, topic, text, prefix);
  // The enemy's message panel starts its timer, which resumes the script.
  if (actor == Side::Enemy) EnemyShip[TShipRecord::ScriptWaiting] = 1;
}

namespace {

constexpr bool IsPlayer(Side side) { return side == Side::Player; }

std::int32_t Type(Side side) { return ShipOf(side)[TShipRecord::ShipType]; }
std::int32_t MissileModel(Side side) { return ShipOf(side)[TShipRecord::MissileModel]; }

// A refusal: the player is told, the enemy gives up silently. Always true.
bool Refuse(Side side, const char* topic, const char* text, const char* prefix = "") {
  if (IsPlayer(side)) ShowCombatNotice(topic, text, prefix);
  return true;
}

// True means the shot must not go ahead. A ship without shields or with a volley still in flight
// is refused without a notice, even for the player; the later reasons are explained to the player.
bool MissileRefused(Side side) {
  const Side target = Opponent(side);
  if (ShipOf(side)[TShipRecord::Shields] <= 0 || VolleyInFlight(side)) return true;
  const std::int32_t reload = ShipOf(side)[TShipRecord::MissileReload];
  if (IsPlayer(side) ? reload > 0 : reload != 0)
    return Refuse(side, "Reloading", "Missile launchers need a couple of turns after being fired to reload...",
                  "Firing missile - ");
  if (MissileModel(side) == 5 && SizeClass(target) == 1)
    return Refuse(side, "N/A", "Torpedos can only be used against capital ships and not against fighters.",
                  "Firing missile - ");
  if (GetShipProperty(Type(side), spMissileDamage) == 0)
    return Refuse(side, "N/A", "Your ship does not have any missiles.");
  return false;
}

// Turns until the volley strikes. The enemy's volley is counted at the end of
// its own round, so its long range adds one turn less.
std::int32_t TurnsToImpact(Side side) {
  // Example with an impact time of 2, so t starts at 3. At long range an ordinary missile needs 6
  // turns from the player and 2 * 2 + 1 = 5 from the enemy, while the fast models 2 and 6 stay at
  // 3. Without long range the fast ones need 2.
  const std::int32_t model = MissileModel(side);
  const bool fast = model == 2 || model == 6;
  std::int32_t t = GetMissileImpactTime(Type(side), model) + 1;
  if (SituationActive(csLongRange)) {
    if (!fast) t = IsPlayer(side) ? 2 * t : 2 * (t - 1) + 1;
  } else if (fast) {
    t -= 1;
  }
  // Comes last because close quarters override everything above, the missile model included.
  if (SituationActive(csCloseQuarters)) t = IsPlayer(side) ? 1 : 2;
  return t;
}

std::int32_t Reload(Side side) {
  const std::int32_t model = MissileModel(side);
  std::int32_t reload = IsPlayer(side) ? 4 : 5;
  if (model == 2) reload = 2;
  if (model == 6) reload = IsPlayer(side) ? 8 : 10;
  if (model == 10) reload = 100000;  // one shot a fight
  // Taken off after the model's own figure and then held at 2 or more: the player's usual 4
  // becomes 2, the enemy's 5 becomes 3, and model 2 stays at 2 instead of falling to 0.
  if (SpecialActive(side, 9)) reload -= 2;
  return reload < 2 ? 2 : reload;
}

}  // namespace

void FireMissiles(Side side) {
  if (MissileRefused(side)) return;
  if (!PayActionPoints(side, IsPlayer(side) ? PlayerActionCost(abFireMissiles) : EnemyActionCost(abFireMissiles)))
    return;
  // Placed after the payment, so a shot that is refused or cannot be paid leaves the tutorial at
  // its step.
  if (IsPlayer(side) && TutorialActive == 1 && TutorialStep == tsFireMissiles) {
    CallScreen(Screens().TutorialLeaveStep, tsFireMissiles);
    CallScreen(Screens().TutorialEnterStep, tsTaunt);
  }
  PlayCombatSound(&ScreenCalls::PlayMissileSound);
  TellAction(side, "Firing missile !!",
             IsPlayer(side) ? "You fire a missile at the enemy ship." : "Enemy fires a missile at your ship.",
             "Firing missile - ");
  // One volley row per side: MissileRefused has made sure that none is in flight, so no running
  // countdown is overwritten here.
  TDataRow& volley = VolleyOf(side);
  volley[TMissileVolley::InFlight] = 1;
  volley[TMissileVolley::TurnsToImpact] = TurnsToImpact(side);
  ShipOf(side)[TShipRecord::MissileReload] = Reload(side);
  UpdateMissileVolleys();
  if (IsPlayer(side)) UpdateAbilityBar();
}

namespace {

// The chance of the side's ECM against the opponent's volley.
std::int32_t EcmChance(Side side) {
  // The order of the changes matters, since some are shares and others fixed amounts. For an enemy
  // with a protection of 40: 40 - 13 = 27, a missile value of 10 makes 37, and special 7 on the
  // firing ship leaves 37 - 18 = 19. The halves and thirds round down before they are subtracted.
  const Side target = Opponent(side);
  const std::int32_t model = ShipOf(side)[TShipRecord::EcmModel];
  std::int32_t p = GetEcmProtection(Type(side), model);
  if (!IsPlayer(side)) p -= p / 3;
  p += GetMissileEcmResistance(Type(target), MissileModel(target));
  if (SpecialActive(target, 7)) p -= p / 2;
  if (model == 4 && (MissileModel(target) == 7 || MissileModel(target) == 9)) p *= 2;  // mines
  // Model 5 has 15 draws in 100 of costing its own ship a tenth of its maximum shields, 20 out of
  // 200. This happens whether or not the interception then succeeds, and does not alter p.
  if (model == 5 && Random(100) < 15) {
    // The plasma net drains its own ship's shields.
    TDataRow& ship = ShipOf(side);
    ship[TShipRecord::Shields] -=
        GetMaxShields(Type(side), ship[TShipRecord::EngineModel], ship[TShipRecord::CargoSystemModel]) / 10;
    UpdateShieldPictures();
    const std::string text =
        IsPlayer(side) ? "Your Plasma Net ECM requires so much energy that your shield energy is lowered!"
                       : "The enemies plasma net ECM requires so much energy that the enemy shield energy is lowered!";
    AddSideLogLine(side, "ECM - " + text);
    CallScreen(Screens().ShowMessage3, std::string("Shields lowered!"), text);
  }
  if (IsPlayer(side) && Player[TPlayerRecord::Rank] == 8) p += 5;
  // Stands after all the bonuses, so that neither the doubling nor the 5 points for rank 8 can
  // bring back a chance.
  if (EffectActive(target, abEcmProtection)) p = 0;
  return CapChance(p);
}

}  // namespace

void FireEcm(Side side) {
  const bool player = IsPlayer(side);
  const bool tutorial = player && TutorialActive == 1 && TutorialStep == tsInterceptMissile;
  // Without a volley nothing is paid, but the tutorial still moves on, so the player cannot get
  // stuck waiting for a missile that is not there.
  if (!VolleyInFlight(Opponent(side))) {
    if (player) {
      ShowCombatNotice("No enemy missile!",
                       "The enemy has fired no missiles! There is nothing you could try to intercept with your "
                       "anti-missile ECM!",
                       "ECM - ");
      if (tutorial) {
        CallScreen(Screens().TutorialLeaveStep, tsInterceptMissile);
        CallScreen(Screens().TutorialEnterStep, tsFireGuns);
      }
    }
    return;
  }
  // An enemy of ship type 31 gives up its ECM here, before paying and without a message.
  if (!player && Type(side) == 31) return;
  if (!PayActionPoints(side, player ? PlayerActionCost(abEcm) : EnemyActionCost(abEcm))) return;
  UpdateAbilityBar();
  // Called once and only after the payment, because working out the chance can itself drain the
  // ship's shields.
  std::int32_t p = EcmChance(side);
  if (tutorial) {
    CallScreen(Screens().TutorialLeaveStep, tsInterceptMissile);
    CallScreen(Screens().TutorialEnterStep, tsFireGuns);
    // The roll below reaches 100 at most, so 101 lies above every result. It is set after
    // EcmChance so that the cap cannot lower it.
    p = 101;  // the tutorial's interception cannot fail
  }
  // The roll runs from 1 to 100 and must stay below p, so a p of 40 succeeds on 1 to 39.
  if (Random(100) + 1 < p) {
    PlayCombatSound(&ScreenCalls::PlayEcmSuccessSound);
    VolleyOf(Opponent(side))[TMissileVolley::InFlight] = 0;
    TellAction(side, "Firing ECM !!",
               player ? "Your ECM is able to mislead the enemy missile." : "Enemy ECM is able to mislead your missile.",
               "ECM - ");
  } else {
    PlayCombatSound(&ScreenCalls::PlayEcmSound);
    TellAction(side, "Firing ECM !!",
               player ? "ECM fails and the enemy missile is still on track."
                      : "Enemy ECM fails and your missile is still on track.",
               "ECM - ");
  }
  UpdateMissileVolleys();
}

void FireEmp(Side side, std::int32_t ability) {
  const bool player = IsPlayer(side);
  const char* prefix = ability == abEmp ? "EMP - " : "EMP II - ";
  // An effect is kept with the side that fired it, so this asks about the attacker's own slots;
  // the resistance further down is looked up on the opponent.
  if (EffectActive(side, ability)) {
    Refuse(side, "N/A",
           "This ability is already active and cannot be activated twice. You can see the active abilities at the "
           "top left corner of your screen.",
           prefix);
    return;
  }
  // A hit needs a slot for its effect, and 0 means that none is free. The attack then ends before
  // any points are taken, without a notice for either side.
  const int freeSlot = player ? FreePlayerEffectSlot() : FreeEnemyEffectSlot();
  if (freeSlot == 0) return;
  if (!PayActionPoints(side, player ? PlayerActionCost(ability) : EnemyActionCost(ability))) return;
  // EMP resistance cuts the plain EMP's chance to a quarter; EMP II ignores it.
  const std::int32_t limit = ability == abEmp && EffectActive(Opponent(side), abEmpResistance) ? 12 : 50;
  const char* topic = ability == abEmp ? "Firing EMP !!" : "Firing EMP II !!";
  // Draws of 0 to 49 hit, or 0 to 11 against a resistant target when the plain EMP is used.
  if (Random(100) < limit) {
    PlayCombatSound(&ScreenCalls::PlayEmpSound);
    std::string text;
    if (!player)
      text = "You are hit by enemy EMP fire! Your ship systems are jammed!";
    else if (ability == abEmp)
      text = "The enemy is hit by your EMP fire! His ship systems are jammed!";
    else
      text = "The enemy is hit by your  EMP fire! His ship systems are jammed!";
    TellAction(side, topic, text, prefix);
    if (player) {
      UpdateAbilityBar();
      ActivatePlayerEffect(ability);
    } else {
      // The effect is switched on before the bar is refreshed, since it is the player who is now
      // stunned.
      ActivateEnemyEffect(ability);
      UpdateAbilityBar();
    }
    UpdateActiveModifiers();
  } else {
    PlayCombatSound(&ScreenCalls::PlayEmpMissedSound);
    TellAction(side, topic, player ? "You miss the enemy ship." : "The enemy EMP fire misses you!", prefix);
  }
}

namespace {

// The collision's pulse stuns the rammed ship and breaks both tractor beams.
void RammingStun(Side side, std::int32_t ability) {
  // The roll of 1 to 100 must stay below the limit, so the stun follows 19 rams in 100 with
  // Ramming and 39 with Ramming II.
  if (Random(100) + 1 >= (ability == abRamming ? 20 : 40)) return;
  const bool player = IsPlayer(side);
  if (player) ActivatePlayerEffect(abEmp);
  PlayCombatSound(&ScreenCalls::PlayEmpSound);
  // Both sides' beams are dropped whoever did the ramming.
  ConsumeEffect(Side::Enemy, abTractorBeam);
  ConsumeEffect(Side::Player, abTractorBeam);
  if (!player) {
    ActivateEnemyEffect(abEmp);
    const int slot = EnemyEffectSlot(abEmp);
    // Only the enemy's plain Ramming sets its own length of 3; Ramming II keeps what
    // ActivateEnemyEffect gave. A slot of 0 means that the effect is not there, and no entry is
    // written.
    if (ability == abRamming && slot > 0) EnemyEffects[slot][TEffectSlot::TurnsLeft] = 3;
    UpdateAbilityBar();
  }
  UpdateActiveModifiers();
  const std::string text =
      player ? "The collision causes an electro-magnetic pulse that immobilizes the enemy ship and breaks the tractor "
               "beam."
             : "The collision causes an electro-magnetic pulse that immobilizes your ship and breaks the tractor beam.";
  CallScreen(Screens().ShowMessage3, std::string("Immobilized !!"), text);
  AddSideLogLine(side, "Immobilized - " + text);
}

}  // namespace

// Paying is the only condition tested here; whether ramming makes sense is up to the caller, as
// the enemy's script does with its shield test. The enemy hits with a chance of 60 for both
// abilities, the player with 30 or 40, before the cap.
void Ram(Side side, std::int32_t ability) {
  const bool player = IsPlayer(side);
  if (!PayActionPoints(side, player ? PlayerActionCost(ability) : EnemyActionCost(ability))) return;
  PlayCombatSound(&ScreenCalls::PlayGunSound);
  UpdateAbilityBar();
  const bool second = ability == abRammingII;
  const char* prefix = second ? "Ramming II - " : "Ramming - ";
  const std::int32_t chance = player ? (second ? 40 : 30) : 60;
  if (RollHit(CapChance(chance))) {
    // The rammed ship's shield effects soften the blow; the rammer takes as much.
    const std::int32_t d = RunDamagePipeline(side, BaseShields(side) / 5, HitKind::Ramming, /*twoBlankTopic=*/!player);
    // The rammer loses d, the figure that came back from the pipeline, and not the fifth of its
    // base shields that went in. With base shields of 100, 20 go in; if 14 come back, the rammer
    // loses 14.
    ShipOf(side)[TShipRecord::Shields] -= d;
    UpdateShieldPictures();
    const std::string amount = std::to_string(d);
    if (player)
      TellAction(side, second ? "Ramming II !!" : "Ramming !!",
                 "You ram the enemy ship causing " + amount + " pts. of damage to your and the enemy ship.", prefix);
    else
      TellAction(side, second ? "Ramming II!!" : "Ramming !!",
                 "The enemy rams your ship causing " + amount + " pts. of damage to his and your ship.", prefix);
    ShowHitFlash(side);
    // Tried only after a hit, and after the ramming message, so that the collision is reported
    // before the stun it causes.
    RammingStun(side, ability);
  } else {
    if (player) ApplyGunSpecial(0);
    TellAction(side, second ? "Ramming II !!" : "Ramming !!",
               player ? "The enemy ship can move out of the way and your ramming maneuver fails."
                      : "You are able to move your ship out of the way and the enemy ramming maneuver fails.",
               prefix);
  }
}
