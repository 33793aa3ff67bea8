/*
 * Carries out one action of the enemy ship, given by its ability number. ResolveEnemyCombatAction
 * looks for the number first in the table of gun attacks, then in the table of timed effects, and
 * last in a switch that leads to the special handlers. A handler typically checks its conditions,
 * pays the action points, plays a sound, changes the shared combat state and tells the player.
 * Conditions come before payment, so an action they refuse costs nothing. Several handlers also
 * make the enemy's script wait after the message, while others let it go on at once.
 */
#include "combat/enemy_actions.h"

#include <string>

#include "combat/ability_rows.h"
#include "combat/action_costs.h"
#include "combat/combat_display.h"
#include "combat/combat_services.h"
#include "combat/combat_situations.h"
#include "combat/combat_state.h"
#include "combat/gun_attacks.h"
#include "combat/hit_and_damage.h"
#include "combat/weapon_attacks.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

constexpr Side kEnemy = Side::Enemy;

// False means the action must not happen. Callers put this last in their chain of conditions,
// because the short circuit then keeps the points untouched when an earlier condition fails.
bool Pay(std::int32_t ability) { return PayActionPoints(kEnemy, EnemyActionCost(ability)); }

// ---- Gun attacks ----------------------------------------------------------

constexpr const char* kMissed = "The enemy fires his guns, but misses you.";
// The hit texts end in a space because FireGunAttack appends the damage and the closing words to
// them.
constexpr const char* kFocusHit = "The enemy focuses the energy beams and causes ";
constexpr const char* kExploitHit = "The enemy exploits you being stunned by an EMP and causes ";

// A row holds only the wording. The ability number in it also selects the requirement, the damage
// and the hit adjustment, so a new row needs a look at GunRequirementMet and GunHitDamage, whose
// defaults are no requirement and plain damage.
constexpr GunAttack kGunAttacks[] = {
    {abFireGuns, "Firing guns !!", "Enemy fires his guns and causes ", "Enemy fires his guns, but misses you.",
     "Firing guns - "},
    {abFocusBeam, "Focused fire !!", kFocusHit, kMissed, "Focused fire - "},
    {abFocusBeamII, "Focus fire II !!", kFocusHit, kMissed, "Focus fire II - "},
    {abScattergun, "Scattergun !!", "The enemy reconfigures his guns and fires a sprayed volley causing ", kMissed,
     "Scattergun - "},
    {abExploit, "Exploit !!", kExploitHit, kMissed, "Exploit - "},
    {abExploitII, "Exploit II!!", kExploitHit, kMissed, "Exploit II - "},
};

bool GunRequirementMet(std::int32_t ability) {
  // Guns are out of use altogether while special 5 is active, or when the ship type has no gun
  // damage.
  if (SpecialActive(kEnemy, 5) || GetShipProperty(EnemyShip[TShipRecord::ShipType], spGunDamage) == 0) return false;
  switch (ability) {
    case abFocusBeam:
    // The focused beams need the enemy's own target lock, which FireGunAttack uses up afterwards;
    // the exploits need the player to be stunned.
    case abFocusBeamII: return EffectActive(kEnemy, abTargetLock);
    case abExploit:
    case abExploitII: return Stunned(Side::Player);
    default: return true;
  }
}

std::int32_t GunHitDamage(std::int32_t ability) {
  // With a base of 50, the focused beam does 75, its second grade and the second exploit 150, the
  // first exploit 100 and the scattergun 25. Odd values are rounded down. The modifier and the
  // damage pipeline are applied later by the caller.
  const std::int32_t g = GetGunDamage(EnemyShip[TShipRecord::ShipType], EnemyShip[TShipRecord::GunModel]);
  switch (ability) {
    case abFocusBeam: return g + g / 2;
    case abFocusBeamII:
    case abExploitII: return g * 3;
    case abScattergun: return g / 2;
    case abExploit: return g * 2;
    default: return g;
  }
}

void FireGunAttack(const GunAttack& attack) {
  if (!GunRequirementMet(attack.ability) || !Pay(attack.ability)) return;
  PlayCombatSound(&ScreenCalls::PlayGunSound);
  ShowGunFire(kEnemy);
  if (RollHit(GunAttackChance(kEnemy, GunAttackAdjustment(attack.ability)))) {
    // The pipeline returns the damage that is told to the player, so the message shows its result
    // and not the base value.
    const std::int32_t d = RunDamagePipeline(kEnemy, EnemyGunDamageModifier(GunHitDamage(attack.ability)), HitKind::Gun,
                                             /*twoBlankTopic=*/attack.ability == abFireGuns);
    TellAction(kEnemy, attack.topic, attack.hitText + std::to_string(d) + " pts. of damage.", attack.prefix);
    // The sprayed volley may also strike the player's missile.
    if (attack.ability == abScattergun && Random(100) + 1 < 20 && VolleyInFlight(Side::Player)) {
      PlayerMissileVolley[TMissileVolley::InFlight] = 0;
      ShowSideMessage(Side::Player, "Missile hit !!",
                      "The enemies sprayed scattergun volley hits your missile and destroys it.", "Scattergun - ");
      UpdateMissileVolleys();
    }
  } else {
    TellAction(kEnemy, attack.topic, attack.missText, attack.prefix);
  }
  // The lock is spent once the beam has been fired, on a hit and on a miss alike.
  if (attack.ability == abFocusBeam || attack.ability == abFocusBeamII) {
    ConsumeEffect(kEnemy, abTargetLock);
    UpdateActiveModifiers();
    UpdateAbilityBar();
  }
}

// ---- Timed effects --------------------------------------------------------

using Sound = void (*ScreenCalls::*)();

// One row for an effect that needs just a free slot and its price to start. With a topic, the text
// is a message and the prefix opens its log line; without one, the text is the whole log line,
// with its own topic before the dash.
struct EnemyTimedEffect {
  std::int32_t ability;
  Sound sound;
  const char* topic;  // nullptr: told by the log line alone
  const char* text;
  const char* prefix;
};

constexpr const char* kTauntText =
    "The enemy pilot taunts you and you feel the anger rising and reducing your accuracy.";
constexpr const char* kFocusedShieldText =
    "The enemy focuses the shield to the ship parts most likely hit during the next attack.";
constexpr const char* kReflectionText =
    "The enemy canalises reflective photonic particles from his engine to his shields.";
constexpr Sound kEcm = &ScreenCalls::PlayEcmSound;

// Rows without a topic must keep " - " in their text, since TellByLogLine splits the line there to
// get a title and a body.
constexpr EnemyTimedEffect kTimedEffects[] = {
    {abTargetLock, kEcm, nullptr, "Target lock - Enemy activates a target lock on you.", ""},
    {abDiscipline, kEcm, nullptr, "Discipline - Enemy activates it\u00B4s \"discipline\" ability.", ""},
    {abManouvers, kEcm, nullptr, "Maneuvers - Enemy activates it\u00B4s \"maneuver\" ability.", ""},
    {abDoubleSpeed, &ScreenCalls::PlayAbilitySound, nullptr,
     "Double speed - Enemy activates it\u00B4s \"double speed\" ability.", ""},
    {abTaunt, kEcm, "Taunt !!", kTauntText, "Taunt - "},
    {abTractorBeam, kEcm, "Tractor beam !!",
     "The enemy pilot has focused you with a tractor beam! You cannot escape anymore!", "Tractor beam - "},
    {abEvilTaunt, kEcm, "Evil Taunt !!", kTauntText, "Evil taunt - "},
    {abMark, kEcm, "Mark !!", "The enemy pilot puts a target mark on you making it impossible to cloak!", "Mark - "},
    {abEmpResistance, kEcm, "EMP resistance!!", "The enemy pilot manipulates his shields to resist an EMP attack.",
     "EMP resistance - "},
    {abFocusedShield, kEcm, "Focused shield !!", kFocusedShieldText, "Focused shield - "},
    {abFocusedShieldII, kEcm, "Focused shield II !!", kFocusedShieldText, "Focused shield II - "},
    {abReflectionShield, kEcm, "Reflection shield !!", kReflectionText, "Reflection shield - "},
    {abReflectionShieldII, kEcm, "Reflection shield II !!", kReflectionText, "Reflection shield II - "},
    {abEvading, kEcm, "Evasion maneuvers !!", "The enemy ships starts evasive maneuvers.", "Evasion maneuvers - "},
    {abSosBuoy, kEcm, "Firing SOS buoy !!", "The enemy fires a SOS-buoy speeding up reinforcements.", "SOS buoy - "},
    {abRadioJammer, kEcm, "Radio jammer !!", "Your reinforcements are slowed down!", "Radio jammer - "},
};

// The result is a pointer so that the caller can test it: an ability without a row falls through
// to the switch.
const EnemyTimedEffect* FindTimedEffect(std::int32_t ability) { return FindAbilityRow(kTimedEffects, ability); }

// An effect told by its log line alone. In the mode for the blind the line is
// the enemy's message as well, so that its notice tells it as it tells every
// other action of the enemy's turn.
void TellByLogLine(const std::string& line) {
  AddSideLogLine(kEnemy, line);
  if (BlindCompatibilityMode == 1) {
    // "Target lock - Enemy activates..." gives the title "Target lock" and the rest as body; the 3
    // skips the separator. A line without a dash is shown whole under an empty title.
    const std::size_t dash = line.find(" - ");
    if (dash == std::string::npos)
      CallScreen(Screens().ShowCombatMessage, static_cast<std::int32_t>(kEnemy), std::string(), line);
    else
      CallScreen(Screens().ShowCombatMessage, static_cast<std::int32_t>(kEnemy), line.substr(0, dash),
                 line.substr(dash + 3));
  }
  EnemyWaits();
}

void StartTimedEffect(const EnemyTimedEffect& effect) {
  // A result above 0 names the other grade of the same shield. The two grades exclude each other,
  // so the second cannot be started while the first is active, nor the reverse.
  const std::int32_t other = OtherShieldGrade(effect.ability);
  if (EffectActive(kEnemy, effect.ability) || FreeEnemyEffectSlot() == 0 || (other > 0 && EffectActive(kEnemy, other)))
    return;
  // The focused shield makes the script wait even when it cannot be paid.
  if (effect.ability == abFocusedShield) EnemyWaits();
  if (!Pay(effect.ability)) return;
  PlayCombatSound(effect.sound);
  if (effect.topic) {
    TellAction(kEnemy, effect.topic, effect.text, effect.prefix);
    UpdateAbilityBar();
  } else {
    UpdateAbilityBar();
    TellByLogLine(effect.text);
  }
  // The effect takes its slot before the modifiers are updated, so that they include it.
  ActivateEnemyEffect(effect.ability);
  UpdateActiveModifiers();
}

// ---- Escapes --------------------------------------------------------------

constexpr const char* kLongEscape =
    "The enemy is able to escape from the battle! Maybe you should acquire and/or use the ability \"tractor beam\" "
    "to prevent this from happening in the future...";
constexpr const char* kEscapeFailed = "The enemies attempt to escape failed.";

// The player is told before the fight is ended. EnemyFled is set only when the caller asks for it:
// a cloaked escape ends the fight without the mark, and Flee later reads that mark.
void Escape(const char* topic, const std::string& text, const std::string& logLine, bool fled) {
  ShowSceneDialog(kEnemy, topic, text);
  AddSideLogLine(kEnemy, logLine);
  if (fled) EnemyFled = 1;
  EndShipFightByEscape();
}

bool HeldByPlayer() { return EffectActive(Side::Player, abTractorBeam); }

// Flee and Hide in nebula: blocked by the player's tractor beam, no use once fled.
void Flee(std::int32_t ability, std::int32_t chance, const char* prefix) {
  if (HeldByPlayer() || !Pay(ability)) return;
  PlayCombatSound(kEcm);
  // The chance is a percentage: Flee passes 20 and Hide in nebula 80.
  const bool escaped = Random(100) < chance;
  // This test comes after the payment and the roll, so a ship already marked as fled gets neither
  // an escape nor a message.
  if (EnemyFled == 1) return;
  if (escaped)
    Escape("Enemy escapes!", kLongEscape, prefix + std::string(kLongEscape), true);
  else
    TellAction(kEnemy, "Escape failed !!", kEscapeFailed, prefix);
}

void Cloak() {
  // The enemy cloaks with a cloaking device of its own, never the player's.
  if (HeldByPlayer() || EffectActive(Side::Player, abMark) || EnemyShip[TShipRecord::CargoSystemModel] != 3 ||
      !Pay(abCloak))
    return;
  PlayCombatSound(kEcm);
  // Draws of 0 to 59 succeed, so cloaking works 60 times in a hundred.
  if (Random(100) < 60) {
    Escape("Enemy escapes!", "The enemy is able to escape from the battle!",
           "Flee - The enemy is able to escape from the battle.", false);
  } else {
    CallScreen(Screens().ShowCombatMessage, static_cast<std::int32_t>(kEnemy), std::string("Escape failed !!"),
               std::string("The enemy attempt to escape failed."));
    AddSideLogLine(kEnemy, std::string("Flee - ") + kEscapeFailed);
    EnemyShip[TShipRecord::ScriptWaiting] = 1;
  }
}

void HitAndRun() {
  // Open to the enemy only when the player's shields are at half their base or lower: with a base
  // of 200, it may be tried at 100 but not at 101.
  if (PlayerShip[TShipRecord::Shields] > BaseShields(Side::Player) / 2 || !Pay(abHitAndRun)) return;
  PlayCombatSound(&ScreenCalls::PlayFlySound);
  if (Random(100) < 40)
    Escape("Hit and run!", kLongEscape, std::string("Hit and run - ") + kLongEscape, true);
  else  // the script goes on at once
    ShowSideMessage(kEnemy, "Hit and run failed !!", kEscapeFailed, "Hit and run - ");
}

// ---- Utilities ------------------------------------------------------------

void Recharge() {
  // A reference, so raising it below writes straight into the ship record. The recharge has no
  // price, but needs at least 1 point left and can be used once until RechargeUsed is cleared.
  std::int32_t& ap = EnemyShip[TShipRecord::ActionPoints];
  if (EnemyShip[TShipRecord::RechargeUsed] != 0 || ap < 1) return;
  // A full recharge never takes points away.
  const std::int32_t full = EffectActive(kEnemy, abDoubleSpeed) ? 7 : 5;
  // With 3 points the enemy gets 5, or 7 under double speed; with 6 and no double speed it keeps
  // its 6.
  if (ap < full) ap = full;
  PlayCombatSound(kEcm);
  TellAction(kEnemy, "Recharge !!", "The enemy\u00B4s action points are fully recharged.", "Recharge - ");
  UpdateAbilityBar();
  UpdateShieldPictures();
  EnemyShip[TShipRecord::RechargeUsed] = 1;
}

void Disturb() {
  if (!Pay(abDisturb)) return;
  PlayCombatSound(kEcm);
  // The points are already paid when it turns out that the player has nothing to remove. The
  // script then waits without a message.
  if (!RemoveRandomEffect(Side::Player)) {
    EnemyWaits();
    return;
  }
  UpdateActiveModifiers();
  TellAction(kEnemy, "Disturb !!", "One of your bonus effects is removed.", "Disturb - ");
  UpdateAbilityBar();
}

void DisturbII() {
  if (!Pay(abDisturbII)) return;
  PlayCombatSound(kEcm);
  // The count is needed only to tell whether anything was removed; at zero the player gets no
  // message.
  const std::int32_t removed = RemoveAllEffects(Side::Player);
  UpdateActiveModifiers();
  if (removed == 0) {
    EnemyWaits();
    return;
  }
  TellAction(kEnemy, "Disturb II !!", "All your bonuses are removed.", "Disturb II - ");
  UpdateAbilityBar();
}

// Ace, Ace of aces and ECM protection trade active effects for a new one; the
// script goes on at once.
void TradeForEffect(std::int32_t ability, std::int32_t needed, const char* topic, const char* text,
                    const char* prefix) {
  if (EffectActive(kEnemy, ability) || FreeEnemyEffectSlot() == 0) return;
  // The price is compared by hand because the trade gives up active effects: everything has to be
  // certain before it is made. That is why the result of Pay is not tested below.
  if (EnemyActionCost(ability) > EnemyShip[TShipRecord::ActionPoints] || TradableEffects(kEnemy) < needed) return;
  TradeEffects(kEnemy, needed);
  Pay(ability);
  PlayCombatSound(kEcm);
  ShowSideMessage(kEnemy, topic, text, prefix);
  UpdateAbilityBar();
  // The modifiers are updated twice, once without the traded effects and once more with the new
  // one.
  UpdateActiveModifiers();
  ActivateEnemyEffect(ability);
  UpdateActiveModifiers();
}

void ShipSpecialAbility() {
  // This sound plays before the checks, so it is heard even when the special is then refused.
  PlayCombatSound(&ScreenCalls::PlayAbilitySound);
  const std::int32_t special = ShipSpecial(kEnemy);
  std::int32_t& cooldown = EnemyShip[TShipRecord::SpecialCooldown];
  // Specials 10, 11 and 13 cannot be switched on this way, and 0 means the ship has none. The
  // cooldown must have run out; EndCombatRound lowers it by one each round.
  if (EffectActive(kEnemy, abShipSpecial) || FreeEnemyEffectSlot() == 0 || cooldown > 0 || special == 0 ||
      special == 10 || special == 11 || special == 13 || !Pay(abShipSpecial))
    return;
  UpdateAbilityBar();
  PlayCombatSound(kEcm);
  const std::string name = GetShipSpecialName(special);
  TellAction(kEnemy, name + "!!", "The enemy activates his ship\u00B4s special ability.", name + " - ");
  ActivateEnemyEffect(abShipSpecial);
  cooldown = 6;
  // The slot can be looked up only after the activation above, which fills it. The changes below
  // then adjust the running effect itself.
  TDataRow& effect = EnemyEffects[EnemyEffectSlot(abShipSpecial)];
  if (special == 9) {  // fast missile racks
    // Both the duration and the wait are doubled, so the cooldown becomes 12 rounds.
    effect[TEffectSlot::TurnsLeft] *= 2;
    cooldown *= 2;
  } else if (special == 4) {  // the missiles are dropped for good
    // Both counts fall by one a round, so 10000 outlasts the fight in practice.
    EnemyShip[TShipRecord::MissileReload] = 10000;
    cooldown = 10000;
  } else if (special == 12) {
    // EndCombatRound counts effects down before the damage of the round. Two turns therefore leave
    // the effect active through the next round end, and it runs out at the start of the one after.
    effect[TEffectSlot::TurnsLeft] = 2;
  }
  UpdateAbilityBar();
  UpdateActiveModifiers();
}

// ---- Situation abilities --------------------------------------------------

void SituationSuccess(const char* topic, const char* text, const char* prefix) {
  // The same text serves the dialog and the log, where the prefix goes in front. The wait is asked
  // for here, so callers need not do it.
  ShowSceneDialog(kEnemy, topic, text);
  AddSideLogLine(kEnemy, prefix + std::string(text));
  EnemyWaits();
}

void EndSituation(std::int32_t ability, const char* topic, const char* text, const char* failTopic,
                  const char* failText, const char* prefix) {
  if (!Pay(ability)) return;
  PlayCombatSound(kEcm);
  // Before round 3 the attempt fails whatever the roll, though the points are spent. From then on
  // it succeeds 60 times in a hundred.
  const bool done = Random(100) < 60 && CombatTurn > 2;
  if (done) {
    EndCombatSituation();
    SituationSuccess(topic, text, prefix);
  } else {
    TellAction(kEnemy, failTopic, failText, prefix);
  }
}

// No roll is made: once paid, it works. SunEruptions looks for this effect at the round end and
// then skips the enemy's EMP roll.
void Arithmetics() {
  if (!Pay(abArithmetics)) return;
  PlayCombatSound(kEcm);
  ActivateEnemyEffect(abArithmetics);
  UpdateActiveModifiers();
  SituationSuccess("Arithmetics!",
                   "The enemy is able to calculate the next sun eruption and it\u00B4s direction in order to avoid "
                   "it.",
                   "Arithmetics - ");
}

}  // namespace

// An ability found in one of the tables never reaches the switch, so a case added here for such a
// number would have no effect. An unknown number does nothing and costs nothing.
void ResolveEnemyCombatAction(std::int32_t ability) {
  if (ShipCombatOver == 1) return;
  if (const GunAttack* attack = FindGunAttack(kGunAttacks, ability)) return FireGunAttack(*attack);
  if (const EnemyTimedEffect* effect = FindTimedEffect(ability)) return StartTimedEffect(*effect);
  switch (ability) {
    case abFireMissiles: return FireMissiles(kEnemy);
    case abEcm: return FireEcm(kEnemy);
    // Both grades share one handler and pass the number on, so that it can tell them apart.
    case abEmp:
    case abEmpII: return FireEmp(kEnemy, ability);
    case abRamming:
    case abRammingII: return Ram(kEnemy, ability);
    case abFlee: return Flee(abFlee, 20, "Flee - ");
    case abHideInNebula: return Flee(abHideInNebula, 80, "Hide - ");
    case abCloak: return Cloak();
    case abHitAndRun: return HitAndRun();
    case abRecharge: return Recharge();
    case abDisturb: return Disturb();
    case abDisturbII: return DisturbII();
    // The second argument is the number of active effects given up: 2 for Ace and ECM protection,
    // 4 for Ace of aces.
    case abAce:
      return TradeForEffect(abAce, 2, "Ace !!", "The enemies hit chance is increased at the cost of two active skills.",
                            "Ace - ");
    case abAceOfAces:
      return TradeForEffect(abAceOfAces, 4, "Ace of aces!!",
                            "The enemies hit chance and damage is increased at the cost of 4 active skills.",
                            "Ace of aces - ");
    case abEcmProtection:
      return TradeForEffect(abEcmProtection, 2, "ECM protection !!",
                            "The enemy uses advanced missile guiding technology to protect the missile against ECM "
                            "attempts.",
                            "ECM protection - ");
    case abShipSpecial: return ShipSpecialAbility();
    case abCloseDistance:
      return EndSituation(abCloseDistance, "Closing in!",
                          "The enemy closes the distance and ends the long-range engagement.", "Closing in failed !!",
                          "The enemies attempt to close the distance has failed.", "Closing in - ");
    case abBreakOut:
      return EndSituation(abBreakOut, "Breaking out!",
                          "The enemy breaks out and get some distance between him and you.", "Breaking out!",
                          "The enemies attempt to break out and gain some distance has failed.", "Break out - ");
    case abArithmetics: return Arithmetics();
    default:  // no such action in the enemy's hands
      return;
  }
}
