/*
 * Runs the simulator's duel, which moves in ticks. SetupSimulatorDuel turns the ship types and the
 * enemy's expertise chosen beforehand into a fresh duel; SimulatorCombatTick then lets the enemy
 * choose, runs down effects, cooldowns and messages, lands the strikes and tests for the end.
 * State lies in the global ship, effect, cooldown and volley tables, plus the two message sets
 * kept here. The screen is reached only through the routines in SimulatorScreen, and a routine
 * that is not set is skipped.
 */
#include "combat/simulator_duel.h"

#include <utility>

#include "combat/combat_state.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

// Shared with the set-up screen, which reads 1 as the player's pass and 2 as the enemy's and steps
// it up or down. At the starting 0 a tile click there writes no record.
std::int32_t SimulatorSetupPass = 0;

namespace {

SimulatorMessages playerMessages;
SimulatorMessages enemyMessages;

// RunDownMessages takes one off per tick, so the count reaches 0 on the fourth run after the
// message was set.
constexpr int kMessageTicks = 4;
// Ability lists and their cooldowns are used from position 1; index 0 stays out of the search, so
// that 0 can mean not found.
constexpr int kListPositions = 19;
// A number of ticks meant to outlast any duel, for an effect that should not run out.
constexpr int kWholeDuel = 10000;
// The duel ships' fields that the set-up of the enemy writes without a name
// of their own elsewhere.
constexpr int kEnemyField41 = 41;
constexpr int kEnemyField50 = 50;

// Skips a null routine, so the duel's rules also run with no screen attached. The types are
// deduced from the routine and from the values, so both must match exactly; nothing is converted.
template <class... Args>
void Redraw(void (*routine)(Args...), Args... values) {
  if (routine) routine(values...);
}

bool Holds(Side side, int ability) { return EffectActive(side, ability); }

std::int32_t& ShieldsOf(Side side) { return ShipOf(side)[TShipRecord::Shields]; }

// The mark below which the enemy looks for help, rounded down: a base of 400 gives 133.
std::int32_t ThirdOfBaseShields(Side side) { return GetShipBaseShields(ShipOf(side)[TShipRecord::ShipType]) / 3; }

// --- The enemy's choice -----------------------------------------------------

// The first position 1..19 of the enemy's list that holds the ability, 0 none.
int ListPosition(int ability) {
  for (int p = 1; p <= kListPositions; ++p)
    if (EnemyAbilityList[static_cast<std::size_t>(p)] == ability) return p;
  return 0;
}

// Takes a position in the enemy's list, not an ability number, because the cooldowns are stored by
// position.
bool CoolingDown(int position) { return EnemyAbilityCooldowns[static_cast<std::size_t>(position)] >= 1; }

bool Usable(int ability) {
  const int p = ListPosition(ability);
  return p > 0 && !CoolingDown(p);
}

// An ability that is not in the list or still cools down is passed over silently, so the choosers
// can offer without asking first.
void Offer(int ability) {
  if (Usable(ability)) SimulatorEnemyAbilityHook(ability);
}

bool PlayerVolleyInFlight() { return VolleyInFlight(Side::Player); }

// Neither cloak nor EMP may be active on the enemy itself; each caller tests this before it offers
// the guns.
bool EnemyMayFireGuns() { return !Holds(Side::Enemy, abCloak) && !Holds(Side::Enemy, abEmp); }

// Every offer has a draw of its own and none ends the function, so one tick can bring several
// offers or none.
void ChooseAsTrader() {
  if (SimulatorNinePercentDraw()) Offer(abTaunt);
  if (SimulatorNinePercentDraw()) Offer(abFlee);
  if (SimulatorNinePercentDraw()) Offer(abEvading);
  if (SimulatorNinePercentDraw()) Offer(abSosBuoy);
  for (int shield : {abFocusedShield, abFocusedShieldII, abReflectionShield, abReflectionShieldII}) {
    // Looked up once and used again for the cooldown test. A shield missing from the list is left
    // out before the draw, so it uses up no random number.
    const int p = ListPosition(shield);
    if (p == 0) continue;
    // A volley's own fields say nothing more here: one in flight is reason enough.
    const bool cloaked = Holds(Side::Player, abCloak);
    const bool volley = PlayerVolleyInFlight();
    const bool drawn = Random(100) < 20;  // drawn whatever the others say
    const bool wanted = cloaked || volley || drawn;
    if (wanted && !CoolingDown(p)) SimulatorEnemyAbilityHook(shield);
  }
  // The draw stands last and is made only with at least 3 combo points and shields below a third
  // of the base.
  if (EnemyShip[TShipRecord::ComboPoints] > 2 && ShieldsOf(Side::Enemy) < ThirdOfBaseShields(Side::Enemy) &&
      SimulatorNinePercentDraw())
    Offer(abChanneling);
}

// Besides its plain draws the soldier answers what the player does: ECM against a volley, tractor
// beam and scattergun against flight, Mark against a cloak, calmness against a taunt.
void ChooseAsSoldier() {
  if (SimulatorNinePercentDraw()) Offer(abTaunt);
  if (SimulatorNinePercentDraw()) Offer(abTargetLock);
  if (SimulatorNinePercentDraw()) Offer(abDiscipline);
  if (SimulatorNinePercentDraw()) Offer(abManouvers);
  // A second chance for the same ability once at least 3 combo points are there.
  if (EnemyShip[TShipRecord::ComboPoints] > 2 && SimulatorNinePercentDraw()) Offer(abDiscipline);
  if (Usable(abEcm) && PlayerVolleyInFlight()) SimulatorEnemyAbilityHook(abEcm);
  // The draw stands first, so it uses a random number even when the player is not fleeing.
  // Swapping the operands would change the sequence of later draws.
  if (SimulatorNinePercentDraw() && Holds(Side::Player, abFlee)) Offer(abTractorBeam);
  if (SimulatorNinePercentDraw() && Holds(Side::Player, abCloak)) Offer(abMark);
  if (SimulatorNinePercentDraw() && Usable(abCalmness) &&
      (Holds(Side::Player, abTaunt) || Holds(Side::Player, abEvilTaunt)))
    SimulatorEnemyAbilityHook(abCalmness);
  Offer(abFireMissiles);
  if (Holds(Side::Player, abFlee)) Offer(abScattergun);
  // Drawn only when the beam is usable; 0 to 39 pass, 40 in 100.
  if (Usable(abFocusBeam) && Random(100) < 40) SimulatorEnemyAbilityHook(abFocusBeam);
  if (EnemyMayFireGuns()) Offer(abFireGuns);
}

void ChooseAsRogue() {
  Offer(abEvilTaunt);
  if (SimulatorNinePercentDraw()) Offer(abTargetLock);
  if (Usable(abEcm) && PlayerVolleyInFlight()) SimulatorEnemyAbilityHook(abEcm);
  if (Usable(abCloak) && PlayerVolleyInFlight()) SimulatorEnemyAbilityHook(abCloak);
  if (SimulatorNinePercentDraw() && Holds(Side::Player, abMark)) Offer(abEmpResistance);
  if (SimulatorNinePercentDraw() && Holds(Side::Player, abSosBuoy)) Offer(abRadioJammer);
  if (SimulatorNinePercentDraw() && Holds(Side::Player, abEmpII)) Offer(abFocusBeamII);
  if (SimulatorNinePercentDraw() && Holds(Side::Player, abFlee)) Offer(abTractorBeam);
  Offer(abFireMissiles);
  if (EnemyMayFireGuns()) Offer(abFireGuns);
  // A ready cloak is offered at once. If it cools down but still hides the ship, the combo points
  // decide: up to 2 call for abExploit, 3 or more for abEmp.
  const int cloak = ListPosition(abCloak);
  if (cloak > 0) {
    if (!CoolingDown(cloak)) {
      SimulatorEnemyAbilityHook(abCloak);
    } else if (Holds(Side::Enemy, abCloak)) {
      if (EnemyShip[TShipRecord::ComboPoints] < 3) Offer(abExploit);
      if (EnemyShip[TShipRecord::ComboPoints] > 2) Offer(abEmp);
    }
  }
  // Asked apart from the cloak, so this follow-up is open as long as the enemy's abEmp effect
  // lasts.
  if (Holds(Side::Enemy, abEmp)) Offer(abExploitII);
}

// --- Strikes ----------------------------------------------------------------

enum class Strike { Missile, Drones, Reinforcements };

// Uses up the shield, takes c / divisor from the attacker and lowers c by the same amount for the
// steps that follow. With 120 damage and divisor 12 the attacker loses 10 and 110 go on; divisor 8
// then returns 13 and leaves 97. Damage smaller than the divisor returns 0, yet the shield is
// still spent.
void ReflectDamage(Side attacker, Side defender, int shield, int divisor, const char* topic, std::int32_t& c) {
  if (!Holds(defender, shield)) return;
  ConsumeEffect(defender, shield);
  ShowSimulatorMessage(defender, 3, topic, "Damage reflected!");
  ShieldsOf(attacker) -= c / divisor;
  Redraw(SimulatorScreen().UpdateShields);
  Redraw(SimulatorScreen().FlashShield, attacker);
  c -= c / divisor;
}

// Carries one hit through in a fixed order: target lock raises the damage, reflection sends part
// back, focused shields cut the rest, and a draw sets the shield loss. The order matters, as each
// step works on what the one before has left. Shields may fall below 0 here; DuelEnded deals with
// that at the end of the tick.
void StrikeOn(Side attacker, Strike kind, std::int32_t c) {
  const Side defender = Opponent(attacker);
  const bool byPlayer = attacker == Side::Player;
  // The lock is an effect on the ship being hit. It helps the player more: 100 become 150 for the
  // player's strike and 125 for the enemy's.
  if (Holds(defender, abTargetLock)) c += byPlayer ? c / 2 : c / 4;
  ReflectDamage(attacker, defender, abReflectionShield, 12, "Reflection shield", c);
  ReflectDamage(attacker, defender, abReflectionShieldII, 8, "Reflection shield II", c);
  if (Holds(defender, abFocusedShield)) {
    ConsumeEffect(defender, abFocusedShield);
    ShowSimulatorMessage(defender, 4, "Focused shield", "Damage reduced!");
    c /= 2;
  }
  // Not an alternative to the first grade: with both active, 100 go to 50 and then to 16.
  if (Holds(defender, abFocusedShieldII)) {
    // Either side gives up the grade that protected it.
    ConsumeEffect(defender, abFocusedShieldII);
    ShowSimulatorMessage(defender, 4, "Focused shield II", "Damage reduced!");
    c /= 3;
  }
  // The loss is half the damage plus a draw below that half: 75 give 37 plus 0 to 36, so 37 to 73.
  const std::int32_t half = c / 2;
  ShieldsOf(defender) -= half + Random(half);
  Redraw(SimulatorScreen().UpdateShields);

  Redraw(SimulatorScreen().FlashShield, defender);
  const std::string damage = std::to_string(c) + " damage caused!";
  if (kind == Strike::Missile) {
    CallScreen(Screens().PlayMissileExplosionSound);
    ShowSimulatorMessage(attacker, 2, byPlayer ? "Your missile hits!" : "Enemy missile hits!", damage);
  } else {
    CallScreen(Screens().PlayGunSound);
    const bool drones = kind == Strike::Drones;
    std::string topic = drones ? "Drones" : "Reinforcements";
    if (!byPlayer) topic += "!";
    ShowSimulatorMessage(attacker, 3, std::move(topic), damage);
  }
  if (Holds(defender, abFlee)) {
    // Draws of 21 to 99 fail, so a hit stops the escape in 21 of 100 cases. Each kind of strike
    // gets this chance.
    if (Random(100) > 20) {
      ShowSimulatorMessage(attacker, 4, "Interrupting escape", "Failed!");
    } else {
      ConsumeEffect(defender, abFlee);
      ShowSimulatorMessage(attacker, 4, "Interrupting escape", "Successful!");
    }
  }
}

// --- The tick's steps -------------------------------------------------------

void RunDownEffects(Side side) {
  // Slots count from 1. An effect with one turn left ends in this run, as the count is lowered
  // before it is tested.
  EffectRows& effects = EffectsOf(side);
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    TDataRow& effect = effects[static_cast<std::size_t>(slot)];
    if (effect[TEffectSlot::Active] == 0) continue;
    if (--effect[TEffectSlot::TurnsLeft] >= 1) continue;
    // Called while the slot is still marked active; the line after it frees the slot.
    if (effect[TEffectSlot::Ability] == abFlee) side == Side::Player ? PlayerFleeExpiredHook() : EnemyFleeExpiredHook();
    effect[TEffectSlot::Active] = 0;
    Redraw(SimulatorScreen().UpdateActiveModifiers);
  }
}

void RunDownCooldowns(Side side) {
  AbilityList& cooldowns = side == Side::Player ? AbilityCooldowns : EnemyAbilityCooldowns;
  // Effects run down before cooldowns in a tick, so a double speed that ends in this tick no
  // longer counts here.
  const int step = Holds(side, abDoubleSpeed) ? 2 : 1;
  for (int p = 1; p <= kListPositions; ++p) {
    std::int32_t& left = cooldowns[static_cast<std::size_t>(p)];
    // Stops at 0: with step 2, 5 becomes 3 and 1 becomes 0.
    left = left > step ? left - step : 0;
  }
}

void RunDownMessages() {
  // Collects the changes of both sides, so that the panels are redrawn once at most.
  bool changed = false;
  for (SimulatorMessages* messages : {&playerMessages, &enemyMessages})
    for (int panel = 1; panel <= kSimulatorMessagePanels; ++panel) {
      SimulatorMessage& message = (*messages)[static_cast<std::size_t>(panel)];
      if (message.ticks < 1) continue;
      --message.ticks;
      changed = true;
    }
  if (changed) Redraw(SimulatorScreen().UpdateMessages);
}

void LandVolley(Side side) {
  TDataRow& volley = VolleyOf(side);
  if (volley[TMissileVolley::InFlight] == 0) return;
  // A volley with 3 turns to impact hits on the third tick. InFlight is cleared before the strike,
  // so the volley hits once.
  if (--volley[TMissileVolley::TurnsToImpact] >= 1) return;
  volley[TMissileVolley::InFlight] = 0;
  StrikeOn(side, Strike::Missile, GetMissileDamage(ShipOf(side)[TShipRecord::ShipType], 0));
}

void SupportStrikes(Side side) {
  // One chance in five per tick while the effect lasts. A strike of 5 costs an unprotected ship 2
  // or 3 shield points: half is 2, plus 0 or 1.
  if (Holds(side, abEmpII) && Random(100) < 20) StrikeOn(side, Strike::Drones, 5);
}

void ReinforcementStrikes(Side side) {
  // Hits in 60 of 100 ticks, with 5 to 9 shield points lost when no effect changes the 10.
  if (Holds(side, abReinforcements) && Random(100) < 60) StrikeOn(side, Strike::Reinforcements, 10);
}

void CountDownReinforcements(Side side) {
  std::int32_t& count = ShipOf(side)[TShipRecord::Reinforcements];
  // 0 and below mean that no reinforcements are on the way, which also keeps them from arriving
  // twice.
  if (count <= 0) return;
  --count;
  // An SOS buoy doubles the pace, so 100 take 50 ticks instead of 100. The test for more than 0
  // keeps the second step from passing 0, where the arrival below would be missed.
  if (count > 0 && Holds(side, abSosBuoy)) --count;
  if (count != 0) return;
  // Reinforcements live on as an effect of their side, so they need a free slot; 0 means none.
  const int free = side == Side::Player ? FreePlayerEffectSlot() : FreeEnemyEffectSlot();
  if (free == 0) {
    count = 1;  // tried again next tick
    return;
  }
  CallScreen(Screens().PlayEcmSound);
  ShowSimulatorMessage(side, 4, "Reinforcements", "arriving!");
  TDataRow& slot = EffectsOf(side)[static_cast<std::size_t>(free)];
  slot[TEffectSlot::Active] = 1;
  slot[TEffectSlot::Ability] = abReinforcements;
  slot[TEffectSlot::TurnsLeft] = kWholeDuel;
  Redraw(SimulatorScreen().UpdateActiveModifiers);
}

void EndDuel(const char* topic, const char* text) {
  CallScreen(Screens().PlayShipExplosionSound);
  // Stopped before the message, so that no further tick comes from the timer while it is shown;
  // the screen closes after it.
  Redraw(SimulatorScreen().StopTimer);
  CallScreen(Screens().ShowMessage1, std::string(topic), std::string(text), std::string("explosion.jpg"));
  Redraw(SimulatorScreen().CloseScreen);
}

// The enemy is tested first: when both ships fall in one tick, the enemy is
// the one destroyed.
bool DuelEnded() {
  // Below 1 instead of equal to 0, as strikes subtract without a floor.
  if (EnemyShip[TShipRecord::Shields] < 1) {
    EnemyShip[TShipRecord::Alive] = 0;
    EndDuel("The enemy ship explodes!", "The shields of the enemy ships collapse and the vessel explodes!");
    return true;
  }
  if (PlayerShip[TShipRecord::Shields] < 1) {
    PlayerShip[TShipRecord::Alive] = 0;
    EndDuel("Your ship explodes!", "The enemy fire has broken through your shields and your ship explodes.");
    return true;
  }
  return false;
}

// Positions 1 to 3 are common to all, and 4 to 12 come from the row of the expertise; later
// positions are not written. An expertise outside 1 to 3 gets only the common three.
void FillEnemyAbilityList(std::int32_t expertise) {
  static constexpr int kLists[3][9] = {
      {abTaunt, abFlee, abFocusedShield, abReflectionShield, abEvading, abShieldBoost, abChanneling, abMark, abSosBuoy},
      {abTaunt, abFocusBeam, abScattergun, abMark, abTargetLock, abDiscipline, abManouvers, abDoubleSpeed, abCalmness},
      {abEvilTaunt, abCloak, abExploit, abEmp, abExploitII, abEmpResistance, abTractorBeam, abRadioJammer,
       abTargetLock}};
  EnemyAbilityList[1] = abFireGuns;
  EnemyAbilityList[2] = abFireMissiles;
  EnemyAbilityList[3] = abEcm;
  if (expertise < 1 || expertise > 3) return;
  for (int k = 0; k < 9; ++k) EnemyAbilityList[4 + static_cast<std::size_t>(k)] = kLists[expertise - 1][k];
  // Starts the trader's countdown at 100, so the caller must have reset the field before this
  // call.
  if (expertise == 1) EnemyShip[TShipRecord::Reinforcements] = 100;
}

}  // namespace

SimulatorMessages& SimulatorMessagesOf(Side side) { return side == Side::Player ? playerMessages : enemyMessages; }

void ShowSimulatorMessage(Side side, int panel, std::string topic, std::string text) {
  if (panel < 1 || panel > kSimulatorMessagePanels) return;
  // Each panel holds one message per side: a newer one replaces the older and starts its count
  // afresh.
  SimulatorMessage& message = SimulatorMessagesOf(side)[static_cast<std::size_t>(panel)];
  message.ticks = kMessageTicks;
  message.topic = std::move(topic);
  message.text = std::move(text);
  Redraw(SimulatorScreen().UpdateMessages);
}

SimulatorDisplay& SimulatorScreen() {
  // Created on the first call and then shared by all callers, who get a reference and can set its
  // routines.
  static SimulatorDisplay display;
  return display;
}

// Expects both ship types and the enemy's expertise to be chosen already, as the enemy's shields
// and ability list are derived from them.
void SetupSimulatorDuel() {
  AbilityCooldowns.fill(0);
  EnemyAbilityCooldowns.fill(0);
  for (EffectRows* effects : {&PlayerEffects, &EnemyEffects})
    for (TDataRow& slot : *effects) slot[TEffectSlot::Active] = 0;
  PlayerMissileVolley[TMissileVolley::InFlight] = 0;
  EnemyMissileVolley[TMissileVolley::InFlight] = 0;
  for (TDataRow* ship : {&PlayerShip, &EnemyShip}) {
    (*ship)[TShipRecord::ComboPoints] = 0;
    (*ship)[TShipRecord::Reinforcements] = -1;
  }
  for (SimulatorMessages* messages : {&playerMessages, &enemyMessages}) messages->fill({});
  Redraw(SimulatorScreen().ResetControls);

  // In a system owned by the player's faction help comes after 100 ticks, or sooner with a buoy.
  // The range test comes first because the number is used as an index.
  const std::int32_t system = PlayerShip[TShipRecord::System];
  if (system >= 0 && system <= kSystemCount &&
      StarSystems[static_cast<std::size_t>(system)][TStarSystemRecord::Owner] == Player[TPlayerRecord::Faction])
    PlayerShip[TShipRecord::Reinforcements] = 100;
  Redraw(SimulatorScreen().UpdateAbilityButtons);

  EnemyShip[TShipRecord::Alive] = 1;
  EnemyShip[TShipRecord::ComboPoints] = 0;
  EnemyShip[TShipRecord::Reinforcements] = -1;
  EnemyShip[TShipRecord::Location] = 2;
  EnemyShip[TShipRecord::System] = 2;
  EnemyShip[TShipRecord::CargoCapacity] = 50;
  EnemyShip[kEnemyField41] = 0;
  EnemyShip[TShipRecord::Shields] = GetShipBaseShields(EnemyShip[TShipRecord::ShipType]);
  EnemyShip[kEnemyField50] = 3;
  for (int field : {TShipRecord::MissileModel, TShipRecord::GunModel, TShipRecord::EcmModel,
                    TShipRecord::TargetingModel, TShipRecord::EngineModel, TShipRecord::CargoSystemModel})
    EnemyShip[field] = 0;
  // Comes after the reset of Reinforcements above, which would otherwise wipe out the trader's
  // 100.
  FillEnemyAbilityList(EnemyShip[TShipRecord::Expertise]);
  Redraw(SimulatorScreen().LoadShipPictures);
}

void SimulatorCombatTick() {
  // The enemy chooses before anything runs down, so effects in their last turn still count for it,
  // and a cooldown of 1 still blocks.
  ChooseSimulatorEnemyAbility();
  RunDownEffects(Side::Player);
  RunDownEffects(Side::Enemy);
  RunDownCooldowns(Side::Player);
  Redraw(SimulatorScreen().UpdateAbilityButtons);
  RunDownCooldowns(Side::Enemy);
  // Runs before the strikes, so a message they set keeps its full count until the next tick.
  RunDownMessages();
  LandVolley(Side::Player);
  LandVolley(Side::Enemy);
  SupportStrikes(Side::Player);
  SupportStrikes(Side::Enemy);
  ReinforcementStrikes(Side::Player);
  ReinforcementStrikes(Side::Enemy);
  CountDownReinforcements(Side::Player);
  CountDownReinforcements(Side::Enemy);
  // Turns the -1 of the set-up into 0 before the display is updated; for the countdown both mean
  // none.
  for (TDataRow* ship : {&PlayerShip, &EnemyShip})
    if ((*ship)[TShipRecord::Reinforcements] < 0) (*ship)[TShipRecord::Reinforcements] = 0;
  Redraw(SimulatorScreen().UpdateReinforcements);
  // Tested once all strikes of both sides are through, so both ships can fall in one tick. After
  // the end the screen is closed and the missiles need no update.
  if (DuelEnded()) return;
  Redraw(SimulatorScreen().UpdateMissiles);
}

// The trader's choices come before the common ones, the soldier's and the rogue's after them.
// Nothing returns early, so missiles and guns may be offered a second time by the expertise's own
// part.
void ChooseSimulatorEnemyAbility() {
  const std::int32_t expertise = EnemyShip[TShipRecord::Expertise];
  if (expertise == 1) ChooseAsTrader();
  // Shield boost and Mark are every expertise's; they come before the guns.
  if (ShieldsOf(Side::Enemy) < ThirdOfBaseShields(Side::Enemy) && SimulatorNinePercentDraw()) Offer(abShieldBoost);
  if (SimulatorNinePercentDraw() && Holds(Side::Player, abCloak)) Offer(abMark);
  Offer(abFireMissiles);
  if (EnemyMayFireGuns()) Offer(abFireGuns);
  if (expertise == 2) ChooseAsSoldier();
  if (expertise == 3) ChooseAsRogue();
}

// The enemy's abEmp effect blocks every button. The button must be 1 to 12 and the ability within
// its range before either is used as an index, and the player must own the ability.
void SimulatorAbilityClick(std::int32_t button) {
  if (Holds(Side::Enemy, abEmp)) return;
  if (button < 1 || button > 12) return;
  const std::int32_t ability = AbilityBar[static_cast<std::size_t>(button)];
  if (ability >= 1 && ability <= kLastAbility && OwnedAbilities[static_cast<std::size_t>(ability)] == 1)
    SimulatorPlayerAbilityHook();
}

// True for 91 to 99, nine of the hundred values. Each call makes a new draw, so two calls in one
// tick are independent.
bool SimulatorNinePercentDraw() { return Random(100) > 90; }

void SimulatorPlayerAbilityHook() {}
void SimulatorEnemyAbilityHook(std::int32_t) {}
