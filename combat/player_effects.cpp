// The player's effects and utilities in the ship fight.

#include "combat/player_effects.h"

#include <algorithm>
#include <string>

#include "combat/ability_rows.h"
#include "combat/action_costs.h"
#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_sides.h"
#include "combat/combat_state.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"

namespace {

// A timed effect: a message with its log line, or a log line alone when the
// topic is empty.
struct TimedEffect {
  std::int32_t ability;
  // Must be an empty string, not a null pointer, for a log-only effect: StartTimedEffect reads its
  // first character.
  const char* topic;
  const char* text;
  // Put in front of the text in the log and also used when the effect is refused as already
  // active.
  const char* prefix;
};

constexpr const char* kTauntText =
    "You taunt the enemy pilot, which makes him attack you blindly reducing his accuracy.";
constexpr const char* kFocusedShieldText =
    "You focus the shield power to the parts of the ship most likely hit during the next attack.";
constexpr const char* kReflectionText = "You canalise reflective photonic particles from your engine to your shields.";

// Whatever stands in this table needs no function of its own: StartTimedEffect checks, charges,
// announces and activates it. What the effect then does is decided where EffectActive is asked for
// it, as in the hit chance and the damage pipeline.
constexpr TimedEffect kTimedEffects[] = {
    {abTargetLock, "", "You activate your \"target lock\" ability.", "Target lock - "},
    {abDiscipline, "", "You activate your \"discipline\" ability.", "Discipline - "},
    {abManouvers, "", "You activate your \"maneuver\" ability.", "Maneuvers - "},
    {abDoubleSpeed, "", "You activate your \"double speed\" ability.", "Double speed - "},
    {abTaunt, "Taunt !!", kTauntText, "Taunt - "},
    {abTractorBeam, "Tractor beam !!", "You focus the enemy ship with a tractor beam. He cannot escape anymore.",
     "Tractor beam - "},
    {abEvilTaunt, "Evil Taunt !!", kTauntText, "Evil Taunt - "},
    {abMark, "Mark !!", "You put a target mark on the enemy ship making it impossible to cloak!", "Mark - "},
    {abEmpResistance, "EMP resistance !!", "You manipulate your energy shields to resist an EMP attack!",
     "EMP resistance - "},
    {abFocusedShield, "Focused shield !!", kFocusedShieldText, "Focused shield - "},
    {abFocusedShieldII, "Focused shield II !!", kFocusedShieldText, "Focused shield II - "},
    {abReflectionShield, "Reflection shield !!", kReflectionText, "Reflection shield - "},
    {abReflectionShieldII, "Reflection shield II !!", kReflectionText, "Reflection shield II - "},
    {abEvading, "Evasion maneuvers !!", "You start evasive maneuvers making it more difficult to hit and to be hit.",
     "Evading - "},
    {abSosBuoy, "Firing SOS buoy !!", "You fire a SOS-buoy speeding up reinforcements.", "SOS-buoy - "},
    {abRadioJammer, "Radio jammer !!", "Enemy reinforcements are slowed down.", "Jammer - "},
};

const TimedEffect* FindTimedEffect(std::int32_t ability) { return FindAbilityRow(kTimedEffects, ability); }

void PlayAbilitySound() { CallScreen(Screens().PlayAbilitySound); }
void PlayEcmSound() { CallScreen(Screens().PlayEcmSound); }

void ShowUnavailable(const std::string& text, const std::string& prefix) { ShowCombatNotice("N/A", text, prefix); }

// The turn-off question of Tractor beam and Mark; nothing is paid either way.
void OfferTurnOff(std::int32_t ability) {
  const std::string question = "Do you wish to turn off this ability?";
  if (ability == abMark) AddCombatLogPlayerLine(question);
  // Cleared before asking, so that an answer left from an earlier question cannot count as a yes.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Turn off?"), question);
  // Anything but a clear yes keeps the effect running.
  if (YesNoQuestionResult != daYes) return;
  ConsumeEffect(Side::Player, ability);
  UpdateActiveModifiers();
  AddCombatLogPlayerLine(ability == abTractorBeam ? "Tractor beam - You turn the tractor beam OFF."
                                                  : "Mark - You deactivate your target mark on the enemy ship.");
}

void StartTimedEffect(const TimedEffect& effect) {
  // The tests go from already active, through a free slot and the other shield grade, to payment.
  // Payment comes last because it changes the ship: whatever stops the effect earlier leaves the
  // points untouched.
  if (EffectActive(Side::Player, effect.ability)) {
    ShowUnavailable(
        "This ability is already active and cannot be activated twice. You can see the active abilities at the top "
        "left corner of your screen.",
        effect.prefix);
    if (effect.ability == abTractorBeam || effect.ability == abMark) OfferTurnOff(effect.ability);
    return;
  }
  // Without a free slot the request ends silently, before anything is charged.
  if (FreePlayerEffectSlot() == 0) return;
  // A nonzero result names an effect that may not run beside this one, so the two grades of a
  // shield cannot be stacked.
  const std::int32_t other = OtherShieldGrade(effect.ability);
  if (other != 0 && EffectActive(Side::Player, other)) return;
  if (!PayPlayerActionPoints(PlayerActionCost(effect.ability))) return;
  PlayAbilitySound();
  // The tutorial moves on only once the taunt has been paid for; a refused attempt leaves it at
  // its step.
  if (effect.ability == abTaunt && TutorialActive == 1 && TutorialStep == tsTaunt) {
    CallScreen(Screens().TutorialLeaveStep, tsTaunt);
    CallScreen(Screens().TutorialEnterStep, tsEndFirstTurn);
  }
  // Log-only effects put prefix and text together themselves, while the others hand both to
  // ShowSideMessage.
  if (effect.topic[0] == '\0') {
    UpdateAbilityBar();
    AddCombatLogPlayerLine(std::string(effect.prefix) + effect.text);
  } else {
    ShowSideMessage(Side::Player, effect.topic, effect.text, effect.prefix);
    UpdateAbilityBar();
  }
  // The effect becomes active only now, so the modifiers are refreshed after it and not together
  // with the ability bar above.
  ActivatePlayerEffect(effect.ability);
  UpdateActiveModifiers();
}

std::int32_t PlayerMaxShields() {
  return GetMaxShields(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::EngineModel],
                       PlayerShip[TShipRecord::CargoSystemModel]);
}

// The end of Shield boost and Channeling: the message, the bar and the shields.
void TellShieldsRecharged(const char* topic, const char* text, const char* prefix) {
  // Callers change the shields before calling this, because the pictures are redrawn at the end.
  PlayAbilitySound();
  ShowSideMessage(Side::Player, topic, text, prefix);
  UpdateAbilityBar();
  UpdateShieldPictures();
}

void Recharge() {
  const char* prefix = "Recharge - ";
  // The flag is tested here and set at the end, so an attempt refused for lack of points does not
  // use up the one recharge.
  if (PlayerShip[TShipRecord::RechargeUsed] == 1) {
    ShowUnavailable("You can only recharge your action points once in every combat.", prefix);
    return;
  }
  std::int32_t& ap = PlayerShip[TShipRecord::ActionPoints];
  // One point is enough and no cost is deducted; the value is raised instead. A ship with 2 points
  // gets 5, or 7 under Double speed, and one with 6 and no Double speed keeps its 6.
  if (ap < 1) {
    ShowNotEnoughAP();
    return;
  }
  // "Fully recharged" never takes points away from a ship that has more.
  ap = std::max(ap, EffectActive(Side::Player, abDoubleSpeed) ? 7 : 5);
  PlayAbilitySound();
  ShowSideMessage(Side::Player, "Recharge !!", "Your action points are fully recharged.", prefix);
  UpdateAbilityBar();
  UpdateShieldPictures();
  PlayerShip[TShipRecord::RechargeUsed] = 1;
}

void ShieldBoost() {
  const char* prefix = "Shield boost - ";
  // Tested before the payment, so a second attempt costs no points.
  if (PlayerShip[TShipRecord::ShieldBoostUsed] == 1) {
    ShowUnavailable("You can only recalibrate your shield once in every combat.", prefix);
    return;
  }
  if (!PayPlayerActionPoints(PlayerActionCost(abShieldBoost))) return;
  const std::int32_t max = PlayerMaxShields();
  // A reference, so the new value lands in the ship's row. With a maximum of 200, shields of 170
  // would reach 220 and stop at 200, while 210 stays 210.
  std::int32_t& shields = PlayerShip[TShipRecord::Shields];
  // Capped at the maximum, but a ship already above it keeps what it has.
  if (shields < max) shields = std::min(shields + max / 4, max);
  TellShieldsRecharged("Shield Boost !!", "Your shields are recharged by 25%.", prefix);
  // Set even when the shields were full, so the boost counts as used whatever it gained.
  PlayerShip[TShipRecord::ShieldBoostUsed] = 1;
}

// Channeling uses this list twice, to find out whether a shield effect is running and to remove
// them; a new shield effect added here takes part in both.
constexpr std::int32_t kShieldEffects[] = {abFocusedShield, abFocusedShieldII, abReflectionShield,
                                           abReflectionShieldII};

void Channeling() {
  const char* prefix = "Channeling - ";
  const bool anyShield = std::any_of(std::begin(kShieldEffects), std::end(kShieldEffects),
                                     [](std::int32_t ability) { return EffectActive(Side::Player, ability); });
  // Both refusals stand before the payment: first that no shield effect is active, then that the
  // single use is gone.
  if (!anyShield) {
    ShowUnavailable("You either need the skills \"Focused shield\" or \"Reflective shield\" activated.", prefix);
    return;
  }
  if (PlayerShip[TShipRecord::ChannelingUsed] == 1) {
    ShowUnavailable("You can only use energy channeling once in every combat.", prefix);
    return;
  }
  if (!PayPlayerActionPoints(PlayerActionCost(abChanneling))) return;
  // Uses up all the shield effects that are active, not just the one that met the requirement.
  for (std::int32_t ability : kShieldEffects) ConsumeEffect(Side::Player, ability);
  // Taking the larger value fills the shields to the maximum without lowering a ship that already
  // has more.
  PlayerShip[TShipRecord::Shields] = std::max(PlayerShip[TShipRecord::Shields], PlayerMaxShields());
  TellShieldsRecharged("Energy channelling !!", "Your shields are recharged completely.", prefix);
  UpdateActiveModifiers();
  PlayerShip[TShipRecord::ChannelingUsed] = 1;
}

void Calmness() {
  // The sound comes before the checks, so it is heard even when the action is refused.
  PlayAbilitySound();
  const std::int32_t cost = PlayerActionCost(abCalmness);
  // Compared here and paid further down, so that finding no enemy taunt does not cost points. That
  // is also why the result of the later payment is not tested.
  if (cost > PlayerShip[TShipRecord::ActionPoints]) {
    ShowNotEnoughAP();
    return;
  }
  if (!EffectActive(Side::Enemy, abTaunt) && !EffectActive(Side::Enemy, abEvilTaunt)) {
    ShowUnavailable("The enemy has no taunt effect active.", "Calmness - ");
    return;
  }
  PayPlayerActionPoints(cost);
  // Both kinds of taunt are removed in one go, though either alone is enough to allow the action.
  ConsumeEffect(Side::Enemy, abTaunt);
  ConsumeEffect(Side::Enemy, abEvilTaunt);
  UpdateActiveModifiers();
  // Searches the bar because the cooldown is stored by slot, not by ability.
  for (int slot = 1; slot <= 19; ++slot)
    if (AbilityBar[slot] == abCalmness) AbilityCooldowns[slot] = 20;
  ShowSideMessage(Side::Player, "Calmness", "Taunt effect removed!", "Calmness - ");
  UpdateAbilityBar();
}

bool EnemySlotActive(int slot) { return EnemyEffects[slot][TEffectSlot::Active] > 0; }

void Disturb() {
  // Paid before the enemy's effects are looked at: with none active, the points and the sound are
  // spent and nothing else happens.
  if (!PayPlayerActionPoints(PlayerActionCost(abDisturb))) return;
  PlayAbilitySound();
  // Keeps the last active slot as a fallback for the random search and, while still 0, shows that
  // there is nothing to remove.
  int highest = 0;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot)
    if (EnemySlotActive(slot)) highest = slot;
  if (highest == 0) return;
  int chosen = 0;
  // Draws slots until an active one comes up, which gives each active effect the same chance. The
  // limit of 101 tries ends the search when few slots are active.
  for (int tries = 0; tries < 101 && chosen == 0; ++tries) {
    const int slot = Random(kEffectSlotCount) + 1;
    if (EnemySlotActive(slot)) chosen = slot;
  }
  // After 101 empty draws the highest active slot is taken, so one effect is removed in every
  // case.
  if (chosen == 0) chosen = highest;
  EnemyEffects[chosen][TEffectSlot::Active] = 0;
  UpdateActiveModifiers();
  ShowSideMessage(Side::Player, "Disturb !!", "One enemy bonus effect removed.", "Disturb - ");
  UpdateAbilityBar();
}

void DisturbII() {
  // As with Disturb, the points are spent even if the enemy has no effect to lose.
  if (!PayPlayerActionPoints(PlayerActionCost(abDisturbII))) return;
  PlayAbilitySound();
  bool removed = false;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    if (!EnemySlotActive(slot)) continue;
    EnemyEffects[slot][TEffectSlot::Active] = 0;
    removed = true;
  }
  UpdateActiveModifiers();
  // The message would claim a removal, so it is left out when nothing was active.
  if (!removed) return;
  ShowSideMessage(Side::Player, "Disturb II !!", "All enemy bonuses are removed.", "Disturb II - ");
  UpdateAbilityBar();
}

// Ace, Ace of aces and ECM protection: the effects they use up and what they tell.
struct EffectTrade {
  std::int32_t ability;
  // Both the number of effects that must be active and the number used up.
  int needed;
  const char* refusal;
  const char* topic;
  const char* text;
  const char* prefix;
};

constexpr const char* kNeedsTwo = "This skill requires and uses up at least two activated abilities.";

constexpr EffectTrade kEffectTrades[] = {
    {abAce, 2, kNeedsTwo, "Ace !!", "Your hit chance is increased at the cost of two active skills.", "Ace - "},
    {abAceOfAces, 4, "This skill requires and uses up at least four activated abilities.", "Ace of aces !!",
     "Your hit chance and damage is increased at the cost of 4 active skills.", "Ace of aces - "},
    {abEcmProtection, 2, kNeedsTwo, "ECM protection !!",
     "You use advanced missile guiding technology to protect the missile against enemy ECM attempts.",
     "ECM protection - "},
};

// Reinforcements and the ship's special neither count towards the price nor get used up by it.
bool TradeableSlot(int slot) {
  const TDataRow& row = PlayerEffects[slot];
  return row[TEffectSlot::Active] > 0 && row[TEffectSlot::Ability] != abReinforcements &&
         row[TEffectSlot::Ability] != abShipSpecial;
}

void TradeEffects(const EffectTrade& trade) {
  // An effect already running or a lack of free slots ends the trade without a notice; too few
  // points do the same below.
  if (EffectActive(Side::Player, trade.ability) || FreePlayerEffectSlot() == 0) return;
  const std::int32_t cost = PlayerActionCost(trade.ability);
  if (cost > PlayerShip[TShipRecord::ActionPoints]) return;
  // Counts before touching anything, so a trade that cannot be met in full takes no effect at all.
  int qualifying = 0;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot)
    if (TradeableSlot(slot)) ++qualifying;
  if (qualifying < trade.needed) {
    ShowCombatNotice("N/A", trade.refusal);
    return;
  }
  // Clears from the lowest slot upwards and stops at the required number: Ace with tradeable
  // effects in slots 1, 3 and 5 uses up 1 and 3 and leaves 5.
  for (int slot = 1, used = 0; slot <= kEffectSlotCount && used < trade.needed; ++slot) {
    if (!TradeableSlot(slot)) continue;
    PlayerEffects[slot][TEffectSlot::Active] = 0;
    ++used;
  }
  // Deducted directly, since the cost was compared with the points above.
  PlayerShip[TShipRecord::ActionPoints] -= cost;
  PlayEcmSound();
  ShowSideMessage(Side::Player, trade.topic, trade.text, trade.prefix);
  UpdateAbilityBar();
  // Refreshed once for the effects just used up and again after the new one is active.
  UpdateActiveModifiers();
  ActivatePlayerEffect(trade.ability);
  UpdateActiveModifiers();
}

const EffectTrade* FindEffectTrade(std::int32_t ability) { return FindAbilityRow(kEffectTrades, ability); }

// Numbers compared with the result of ShipSpecial, each for a special that needs extra steps after
// activation.
constexpr int kMissileDrop = 4, kFastMissileRacks = 9, kAntiPhaseEmitter = 12, kWideGauge = 14;

void ShipSpecialAbility() {
  PlayAbilitySound();
  const std::int32_t special = ShipSpecial(Side::Player);
  if (special == 10 || special == 11 || special == 13) {
    ShowCombatNotice("N/A", "This skill is not a combat skill.");
    return;
  }
  // A running special, a full effect list, a cooldown or a ship without a special ends the action
  // silently.
  if (EffectActive(Side::Player, abShipSpecial) || FreePlayerEffectSlot() == 0 ||
      PlayerShip[TShipRecord::SpecialCooldown] > 0 || special == 0)
    return;
  const std::int32_t cost = PlayerActionCost(abShipSpecial);
  if (cost > PlayerShip[TShipRecord::ActionPoints]) {
    ShowNotEnoughAP();
    return;
  }
  // Dropping every missile is asked before anything is paid: a refusal costs nothing.
  if (special == kMissileDrop) {
    // Reset first so that only an answer to this question counts.
    YesNoQuestionResult = daNone;
    CallScreen(Screens().ShowMessage4, std::string("Really?"),
               std::string("Are you really sure you wish to drop all missiles for a +1 AP bonus each turn?"));
    if (YesNoQuestionResult != daYes) return;
  }
  PayPlayerActionPoints(cost);
  UpdateAbilityBar();
  // Must come before the slot lookup, which finds the row this call has filled; the turns are then
  // corrected in that row.
  ActivatePlayerEffect(abShipSpecial);
  // A reference, so the later changes reach the ship: 6 as a rule, 12 for the fast missile racks
  // and 10000 after dropping the missiles.
  std::int32_t& cooldown = PlayerShip[TShipRecord::SpecialCooldown];
  cooldown = 6;
  const int slot = PlayerEffectSlot(abShipSpecial);
  // Guards the index: without a slot the turns are left alone.
  if (slot > 0) {
    std::int32_t& turns = PlayerEffects[slot][TEffectSlot::TurnsLeft];
    if (special == kFastMissileRacks) {
      // Doubles the turns that activation has set, and the waiting time along with them.
      turns *= 2;
      cooldown *= 2;
    }
    if (special == kAntiPhaseEmitter) turns = 2;
  }
  if (special == kMissileDrop) {
    // Reload and cooldown both get the same huge value, which replaces the 6 set above.
    PlayerShip[TShipRecord::MissileReload] = 10000;
    cooldown = 10000;
  }
  if (special == kWideGauge) {
    PlayerShip[TShipRecord::WideApGauge] = 1;
    UpdateShieldPictures();
    UpdateActionPointGauge();
  }
  // Announced only if the effect is really active after the call.
  if (EffectActive(Side::Player, abShipSpecial)) {
    const std::string name = GetShipSpecialName(special);
    ShowSideMessage(Side::Player, name + "!!", "You activate your ship\u00B4s special ability.", name + " - ");
  }
  UpdateAbilityBar();
  UpdateActiveModifiers();
}

}  // namespace

// The result says whether the ability belongs here, not whether it worked: a refused effect also
// returns true. False sends PlayerCombatAction on to the escapes. An ability needs a row in one of
// the two tables or a case below, and the tables are searched first.
bool RunPlayerEffectAction(std::int32_t ability) {
  if (const TimedEffect* effect = FindTimedEffect(ability)) {
    StartTimedEffect(*effect);
    return true;
  }
  if (const EffectTrade* trade = FindEffectTrade(ability)) {
    TradeEffects(*trade);
    return true;
  }
  switch (ability) {
    case abRecharge: Recharge(); return true;
    case abShieldBoost: ShieldBoost(); return true;
    case abChanneling: Channeling(); return true;
    case abCalmness: Calmness(); return true;
    case abDisturb: Disturb(); return true;
    case abDisturbII: DisturbII(); return true;
    case abShipSpecial: ShipSpecialAbility(); return true;
    default: return false;
  }
}
