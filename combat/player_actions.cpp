// The player's combat actions: the entry routine, the six gun attacks and the
// steps that follow every action.

#include "combat/action_costs.h"
#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/gun_attacks.h"
#include "combat/hit_and_damage.h"
#include "combat/player_effects.h"
#include "combat/player_escapes.h"
#include "combat/weapon_attacks.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"

namespace {

constexpr const char* kMissed = "You fire your guns, but miss the enemy ship.";
// The hit texts end in a space because the damage figure is appended directly.
constexpr const char* kFocusHit = "While firing you focus the energy beams and cause ";
constexpr const char* kExploitHit = "You exploit the enemy being stunned by an EMP and cause ";

// A row here is what makes PlayerCombatAction treat an ability as a gun attack. It also needs a
// case in GunHitDamage, whose default deals 0, and its own requirement, if it has one, in
// GunRequirementMet.
constexpr GunAttack kGunAttacks[] = {
    {abFireGuns, "Firing guns !!", "You fire your guns and cause ", kMissed, "Firing guns - "},
    {abFocusBeam, "Focused fire !!", kFocusHit, kMissed, "Focused fire - "},
    {abFocusBeamII, "Focus fire II !!", kFocusHit, kMissed, "Focus fire II - "},
    {abScattergun, "Scattergun !!", "You reconfigure your guns and fire a sprayed volley causing ",
     "You reconfigure your guns, but miss the enemy ship.", "Scattergun - "},
    {abExploit, "Exploit !!", kExploitHit, kMissed, "Exploit - "},
    {abExploitII, "Exploit II !!", kExploitHit, kMissed, "Exploit II - "},
};

// The refusals every gun attack checks first; true when one applied.
bool GunsRefused() {
  // All these tests run before any action points are paid, so a refused shot costs nothing.
  if (SpecialActive(Side::Player, 5)) {
    ShowCombatNotice("N/A",
                     "As long as you have the ShieldPlus device activated (ship\u00B4s special ability) you cannot "
                     "fire your guns.",
                     "Firing guns - ");
    return true;
  }
  if (EffectActive(Side::Player, abOverheated)) {
    const std::string text = GetAbilityDescription(abOverheated);
    AddCombatLogPlayerLine(text);
    CallScreen(Screens().ShowMessage3, std::string("N/A"), text);
    return true;
  }
  if (GetShipProperty(PlayerShip[TShipRecord::ShipType], spGunDamage) == 0) {
    ShowCombatNotice("N/A", "Your ship does not have any guns.");
    return true;
  }
  return false;
}

// The attack's own requirement; true when it is met (else its notice was shown).
bool GunRequirementMet(std::int32_t ability) {
  switch (ability) {
    case abFocusBeam:
    case abFocusBeamII:
      // Only tested here; FireGunAttack takes the lock away after the shot.
      if (EffectActive(Side::Player, abTargetLock)) return true;
      ShowCombatNotice("N/A", "This ability requires you to have the ability \"target lock\" activated.",
                       "Focus beam - ");
      return false;
    case abExploit:
    case abExploitII:
      if (Stunned(Side::Enemy)) return true;
      ShowCombatNotice("Problem", "The enemy needs to be stunned by an EMP attack.",
                       ability == abExploit ? "Exploit - " : "Exploit II - ");
      return false;
    default: return true;
  }
}

// The damage of a hit before the pipeline, in the attack's order.
std::int32_t GunHitDamage(std::int32_t ability) {
  // The place of the factor matters, since ApplyGunSpecial works on what it is given. With g = 50
  // unchanged by the modifiers, a Leech gun restores 10 points for Focus beam II, tripled
  // afterwards, but 30 for Exploit II, tripled beforehand.
  const std::int32_t g = GetGunDamage(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::GunModel]);
  std::int32_t d = g;
  switch (ability) {
    case abFireGuns:
      // The rank bonus belongs to plain Fire guns alone: g = 40 becomes 50.
      if (Player[TPlayerRecord::Rank] == 8) d += g / 4;
      return ApplyGunSpecial(PlayerGunDamageModifier(d));
    case abFocusBeam: d = ApplyGunSpecial(PlayerGunDamageModifier(d)); return d + d / 2;
    case abFocusBeamII: return ApplyGunSpecial(PlayerGunDamageModifier(d)) * 3;
    case abScattergun: return ApplyGunSpecial(PlayerGunDamageModifier(d)) / 2;
    case abExploit: return ApplyGunSpecial(PlayerGunDamageModifier(d)) * 2;
    case abExploitII: return ApplyGunSpecial(PlayerGunDamageModifier(g * 3));
    default: return 0;
  }
}

void FireGunAttack(const GunAttack& attack) {
  if (GunsRefused() || !GunRequirementMet(attack.ability)) return;
  // Payment is the last hurdle; from here on the shot takes place and the points are gone, hit or
  // miss.
  if (!PayPlayerActionPoints(PlayerActionCost(attack.ability))) return;
  if (attack.ability == abFireGuns && TutorialActive == 1 && TutorialStep == tsFireGuns) {
    CallScreen(Screens().TutorialLeaveStep, tsFireGuns);
    CallScreen(Screens().TutorialEnterStep, tsEndSecondTurn);
  }
  CallScreen(Screens().PlayGunSound);
  ShowGunFire(Side::Player);
  // Computing the chance spends Discipline and reads the target lock, so it must happen once and
  // before the lock is dropped below.
  const bool hit = RollHit(GunAttackChance(Side::Player, GunAttackAdjustment(attack.ability)));
  if (hit) {
    // GunHitDamage is evaluated first, so the gun's special has already acted when the enemy's
    // shields reduce the hit. The message reports what the pipeline returns, not the raw damage.
    const std::int32_t d = RunDamagePipeline(Side::Player, GunHitDamage(attack.ability), HitKind::Gun);
    ShowSideMessage(Side::Player, attack.topic, attack.hitText + std::to_string(d) + " pts. of damage.", attack.prefix);
    // The sprayed volley may also strike the enemy's missile.
    if (attack.ability == abScattergun && Random(100) + 1 < 20 && VolleyInFlight(Side::Enemy)) {
      EnemyMissileVolley[TMissileVolley::InFlight] = 0;
      ShowSideMessage(Side::Player, "Missile hit !!",
                      "Your sprayed scattergun volley hits the enemy missile and destroys it.", "Scattergun - ");
      UpdateMissileVolleys();
    }
  } else {
    // The result is ignored. The call still counts the shot and gives specials that need no damage
    // their chance.
    ApplyGunSpecial(0);
    ShowSideMessage(Side::Player, attack.topic, attack.missText, attack.prefix);
  }
  // The lock goes on a hit and on a miss alike, after GunAttackChance has added its 10.
  if (attack.ability == abFocusBeam || attack.ability == abFocusBeamII) {
    ConsumeEffect(Side::Player, abTargetLock);
    UpdateActiveModifiers();
    UpdateAbilityBar();
    AddCombatLogPlayerLine("Target lock - You lose your target lock on the enemy ship.");
  }
}

// The steps after every player action: the gauge, the win and loss test and
// the automatic end of the turn.
void AfterPlayerAction() {
  // Runs after refused actions too, because PlayerCombatAction calls it whatever came of the
  // request.
  UpdateActionPointGauge();
  // Must come before the test below, which relies on ShipCombatOver and both Alive fields being
  // current.
  CheckShipCombatEnd();
  // The enemy's turn starts by itself at 0 points or fewer, with -100 as the one exception, and
  // only when AutoNextTurn is set.
  const std::int32_t ap = PlayerShip[TShipRecord::ActionPoints];
  // Once the fight is over (an escape, a destroyed ship) the enemy never acts.
  if (ShipCombatOver == 0 && ap != -100 && ap <= 0 && PlayerShip[TShipRecord::Alive] > 0 &&
      EnemyShip[TShipRecord::Alive] > 0 && AutoNextTurn == 1)
    StartEnemyTurn();
}

}  // namespace

void PlayerCombatAction(std::int32_t ability) {
  // Leaves before AfterPlayerAction, so a late request cannot test for the end or start an enemy
  // turn again.
  if (ShipCombatOver == 1) return;
  if (const GunAttack* attack = FindGunAttack(kGunAttacks, ability)) {
    FireGunAttack(*attack);
  } else {
    switch (ability) {
      case abFireMissiles: FireMissiles(Side::Player); break;
      case abEcm: FireEcm(Side::Player); break;
      case abEmp:
      case abEmpII: FireEmp(Side::Player, ability); break;
      case abRamming:
      case abRammingII: Ram(Side::Player, ability); break;
      default:
        // RunPlayerEffectAction returns true for every ability it handles, even a refused one, so
        // the escape routine sees only what is left.
        if (!RunPlayerEffectAction(ability)) RunPlayerEscapeAction(ability);
        break;
    }
  }
  AfterPlayerAction();
}
