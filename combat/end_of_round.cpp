// The end of a round of the ship fight: effects and missiles counted down, the
// specials, reinforcements and the combat situation, the player's action points
// refilled, and the win and loss test.

#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/ship_specials.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"

namespace {

// Adds to the points the player already has, with no upper limit, so it must run after
// EndCombatRound has set the refill, which would otherwise overwrite the gift.
void GivePlayerActionPoints(std::int32_t points) {
  PlayerShip[TShipRecord::ActionPoints] += points;
  PlayerShip[TShipRecord::WideApGauge] = 1;
  UpdateActionPointGauge();
}

// Damage to one ship: its shields, their bar, the hit flash and the sound.
void Strike(Side struck, std::int32_t damage, void (*ScreenCalls::*sound)()) {
  // The shields are not stopped at zero: a hit of 50 on 30 leaves -20. The end of the fight is not
  // tested here; EndCombatRound does that once, after the last source of damage. A damage of 0
  // still brings the flash and the sound.
  ShipOf(struck)[TShipRecord::Shields] -= damage;
  UpdateShieldPictures();
  ShowHitFlash(struck);
  PlayCombatSound(sound);
}

// Slots are numbered from 1, which leaves 0 free to mean that no slot was found. An effect loses a
// turn first and acts afterwards, so double speed with 3 turns left gives points at 2 and at 1,
// then ends at 0 without giving more.
void CountDownPlayerEffects() {
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    TDataRow& effect = PlayerEffects[slot];
    if (effect[TEffectSlot::Active] == 0) continue;
    effect[TEffectSlot::TurnsLeft] -= 1;
    const std::int32_t ability = effect[TEffectSlot::Ability];
    if (effect[TEffectSlot::TurnsLeft] <= 0) {
      // The slot is cleared before the modifiers and the ability bar are updated, so that neither
      // still counts the ended effect.
      effect[TEffectSlot::Active] = 0;
      UpdateActiveModifiers();
      UpdateAbilityBar();
      if (ability == abTractorBeam) {
        AddCombatLogPlayerLine(
            "Tractor beam offline - Your tractor beam generator has automatically turned off due to overheating.");
        CallScreen(Screens().ShowMessage3, std::string("Attention"),
                   std::string("Your tractor beam generator has automatically turned off due to overheating. You can "
                               "re-activate it anytime to prevent the enemy of escaping!"));
      } else {
        AddCombatLogPlayerLine("Special ability effect: \"" + GetAbilityName(ability) + "\" has timed out.");
      }
    } else if (ability == abDoubleSpeed) {
      AddCombatLogPlayerLine("Double speed - You receive additional action points (AP).");
      GivePlayerActionPoints(2);
    }
  }
}

// The enemy's double speed gives no points in this loop, unlike the player's.
void CountDownEnemyEffects() {
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    TDataRow& effect = EnemyEffects[slot];
    if (effect[TEffectSlot::Active] == 0) continue;
    effect[TEffectSlot::TurnsLeft] -= 1;
    if (effect[TEffectSlot::TurnsLeft] > 0) continue;
    effect[TEffectSlot::Active] = 0;
    UpdateActiveModifiers();
    // An EMP in the enemy's slots is the one that jams the player, so its end also concerns the
    // player's ability bar.
    if (effect[TEffectSlot::Ability] == abEmp) UpdateAbilityBar();
    AddCombatLogEnemyLine("Enemy special ability effect: \"" + GetAbilityName(effect[TEffectSlot::Ability]) +
                          "\" has timed out.");
  }
}

void CountDownReloads() {
  for (TDataRow* ship : {&PlayerShip, &EnemyShip}) {
    std::int32_t& reload = (*ship)[TShipRecord::MissileReload];
    // Counts already at zero are left alone, so the bar is updated once, in the round the count
    // runs out.
    if (reload <= 0) continue;
    reload -= 1;
    if (reload <= 0) UpdateAbilityBar();
  }
}

// A nuclear mine's radiation kills part of the struck ship's crew; returns the dead.
std::int32_t RadiationDeaths(TDataRow& ship) {
  constexpr int kKinds[4] = {TShipRecord::Crewmen, TShipRecord::Officers, TShipRecord::Marines, TShipRecord::Pirates};
  // Summed in 64 bits because four 32-bit counts can exceed the range of one; the total is capped
  // at INT32_MAX before it is narrowed.
  std::int64_t crew = 0;
  for (int field : kKinds) crew += ship[field];
  const std::int32_t c = static_cast<std::int32_t>(crew > INT32_MAX ? INT32_MAX : crew);
  // A tenth of the crew plus a random part below a quarter: with 100 aboard, 0 to 24 is added to
  // 10, so the target is 10 to 34 dead.
  const std::int32_t k = Random(c / 4) + c / 10;
  std::int32_t killed = 0;
  // Each draw picks one of the four kinds with equal chance, whatever its size, and a draw on an
  // empty kind kills nobody. The limit on draws bounds the loop, so fewer than k may die; the
  // return value is the number really taken off.
  for (int draw = 0; draw < 1001 && killed < k; ++draw) {
    std::int32_t& kind = ship[kKinds[Random(4)]];
    if (kind > 0) {
      kind -= 1;
      ++killed;
    }
  }
  return killed;
}

// The defender's shield effects against a missile: reflection, focus. The
// defender tells each in its own panel.
void MissileShieldEffects(Side defender, std::int32_t& d) {
  // The damage is lowered in place and the steps build on each other. With 240 points and the
  // first reflection shield, 20 go back and 220 remain; the first focused shield then halves that
  // to 110.
  const Side attacker = Opponent(defender);
  const bool enemyDefends = defender == Side::Enemy;
  const std::string reflectText = enemyDefends ? "The enemy shields reflect some of the damage back to you."
                                               : "Your shields reflect some of the damage back to the enemy ship.";
  const std::string focusText = enemyDefends ? "The enemies focused shields are able to reduce the damage of your fire."
                                             : "Your focused shields are able to reduce the damage of the enemy fire.";
  for (const auto& [ability, divisor] : {std::pair{abReflectionShield, 12}, std::pair{abReflectionShieldII, 8}}) {
    if (!EffectActive(defender, ability)) continue;
    std::int32_t r = d / divisor;
    d -= r;
    ConsumeEffect(defender, ability);
    ShowSideMessage(defender, "Reflection shield !!", reflectText, "Reflection shield - ");
    // The attacker's special 12 cancels only the reflected hit. The damage was lowered before this
    // test, so the defender keeps that benefit.
    if (SpecialActive(attacker, 12)) r = 0;
    ShipOf(attacker)[TShipRecord::Shields] -= r;
    UpdateShieldPictures();
  }
  if (EffectActive(defender, abFocusedShield)) {
    d /= 2;
    ConsumeEffect(defender, abFocusedShield);
    ShowSideMessage(defender, "Focused shield !!", focusText, "Focused shield - ");
  }
  if (EffectActive(defender, abFocusedShieldII)) {
    d /= 3;
    ShowSideMessage(defender, "Focused shield !!", focusText, "Focused shield - ");
    ConsumeEffect(defender, abFocusedShield);
  }
  UpdateActiveModifiers();
}

// The Python may go off on its way; true when it did.
bool PythonDetonatesEarly(Side side, const char* line) {
  TDataRow& volley = VolleyOf(side);
  // The missile goes off on a draw of 0 to 5, six chances in a hundred each round. The callers
  // count the turn down first, so a missile that has just arrived is past this test and strikes.
  if (ShipOf(side)[TShipRecord::MissileModel] != 1 || volley[TMissileVolley::TurnsToImpact] <= 0 || Random(100) > 5)
    return false;
  AddCombatLogPlayerLine(line);
  volley[TMissileVolley::InFlight] = 0;
  UpdateMissileVolleys();
  return true;
}

// A volley that has arrived strikes the other ship.
void VolleyImpact(Side attacker) {
  const Side defender = Opponent(attacker);
  const bool player = attacker == Side::Player;
  const std::int32_t model = ShipOf(attacker)[TShipRecord::MissileModel];
  std::int32_t d = GetMissileDamage(ShipOf(attacker)[TShipRecord::ShipType], model);
  MissileShieldEffects(defender, d);
  if (player && SituationActive(csShieldCodes)) {
    AddCombatLogPlayerLine(
        "Shield codes - Your missile is calibrated to the enemy shield codes multiplying your damage!");
    // The codes replace the damage worked out so far, whatever the shield effects took off: 400
    // enemy shields mean a hit of 1200. Those effects have still run, so a reflection has already
    // struck the player.
    d = 3 * EnemyShip[TShipRecord::Shields];
  }
  // This voids the damage, not the hit: the message still goes out with 0 points, and an EMP or
  // radiation still follows below.
  if (!player && SpecialActive(Side::Player, 12)) d = 0;
  Strike(defender, d, &ScreenCalls::PlayMissileExplosionSound);
  ShowSideMessage(attacker, "Missile hit !!",
                  (player ? "Your missile hits the enemy. " : "You are hit by a missile. ") + std::to_string(d) +
                      " pts. of damage caused.",
                  "Missile hit - ");
  // Without this the next round would find the same volley in flight with no turns left and strike
  // again.
  VolleyOf(attacker)[TMissileVolley::InFlight] = 0;
  UpdateMissileVolleys();
  // The EMP is stored in the slots of the side that caused it, so a hit on the player becomes an
  // enemy effect.
  if (model == 8) {
    if (player) {
      ActivatePlayerEffect(abEmp);
    } else {
      ActivateEnemyEffect(abEmp);
      UpdateActiveModifiers();
      UpdateAbilityBar();
    }
    AddCombatLogEnemyLine("The missile causes an EMP effect.");
    PlayCombatSound(&ScreenCalls::PlayEmpSound);
  } else if (model == 9) {
    const std::string k = std::to_string(RadiationDeaths(ShipOf(defender)));
    if (player)
      AddCombatLogPlayerLine("Nuclear radiation from your nuclear mine kills " + k + " enemy crewmen.");
    else
      AddCombatLogEnemyLine("Nuclear radiation from the enemies nuclear mine kills " + k + " of your crewmen.");
  }
}

void PlayerVolley() {
  TDataRow& volley = PlayerMissileVolley;
  if (volley[TMissileVolley::InFlight] == 0) return;
  if (PlayerShip[TShipRecord::MissileModel] == 7) {
    // A mine drifts closer only while the enemy's tractor beam pulls, and it
    // breaks that beam.
    if (EffectActive(Side::Enemy, abTractorBeam)) {
      // One beam buys one step: the beam is used up here, so a mine with 2 turns left needs two
      // beams to arrive.
      volley[TMissileVolley::TurnsToImpact] -= 1;
      ConsumeEffect(Side::Enemy, abTractorBeam);
      AddCombatLogEnemyLine("Mine - The enemy tractor beam has been deactivated.");
      CallScreen(Screens().ShowCombatMessage, static_cast<std::int32_t>(Side::Enemy),
                 std::string("Tractor beam off !!"), std::string("The tractor beam has been deactivated."));
    }
  } else {
    volley[TMissileVolley::TurnsToImpact] -= 1;
  }
  UpdateMissileVolleys();
  if (PythonDetonatesEarly(Side::Player, "Your Python missile detonates early. No damage caused.")) return;
  if (volley[TMissileVolley::TurnsToImpact] <= 0) VolleyImpact(Side::Player);
}

void EnemyVolley() {
  TDataRow& volley = EnemyMissileVolley;
  if (volley[TMissileVolley::InFlight] == 0) return;
  const std::int32_t model = EnemyShip[TShipRecord::MissileModel];
  // Mines come closer only while the player pulls the enemy (or marks it, for the nuclear mine).
  const bool pulled = EffectActive(Side::Player, abTractorBeam);
  // Model 7 needs the pull, model 9 the pull or the mark, and other models count down each round.
  // The player's beam is not consumed, so one beam can draw a mine closer over several rounds.
  const bool counts = model == 7 ? pulled : model == 9 ? pulled || EffectActive(Side::Player, abMark) : true;
  if (counts) volley[TMissileVolley::TurnsToImpact] -= 1;
  UpdateMissileVolleys();
  if (PythonDetonatesEarly(Side::Enemy, "Enemy Python missile detonates early. No damage caused.")) return;
  if (volley[TMissileVolley::TurnsToImpact] <= 0) VolleyImpact(Side::Enemy);
}

// The interplanetary missile of ship type 28 strikes from the sixth round on.
void InterplanetaryMissile() {
  // EndCombatRound raises CombatTurn before this runs, so the first strike falls when the count
  // turns to 6, and another follows at each later round end while the fight lasts.
  if (EnemyShip[TShipRecord::ShipType] != 28 || CombatTurn < 6) return;
  constexpr std::int32_t kDamage = 100000;
  Strike(Side::Player, kDamage, &ScreenCalls::PlayMissileExplosionSound);
  ShowSideMessage(Side::Enemy, "Missile hit !!",
                  "You are hit by the missile. " + std::to_string(kDamage) + " pts. of damage caused.",
                  "Interplanetary missile hit - ");
  ShowHitFlash(Side::Player);
  PlayCombatSound(&ScreenCalls::PlayMissileExplosionSound);
}

void PlayerReinforcementsFire() {
  if (!EffectActive(Side::Player, abReinforcements) || Random(100) >= 60) return;
  // For size class 3 with the buoy, 30 becomes 90; one patrol skill makes it 135, and both make it
  // 202, since half of 135 is cut to 67.
  std::int32_t d = SizeClass(Side::Player) * 10;
  if (EffectActive(Side::Player, abSosBuoy)) d *= 3;
  // Half again for each patrol skill owned; the two combine.
  if (Perks[pkCombatPatrol] > 0) d += d / 2;
  if (Perks[pkDeepSpacePatrol] > 0) d += d / 2;
  Strike(Side::Enemy, d, &ScreenCalls::PlayGunSound);
  ShowSideMessage(Side::Player, "Reinforcements !!",
                  "Your reinforcements cause " + std::to_string(d) + " pts. of damage on the enemy ship.",
                  "Reinforcements - ");
}

void EnemyReinforcementsFire() {
  if (!EffectActive(Side::Enemy, abReinforcements) || Random(100) >= 60) return;
  std::int32_t d = SizeClass(Side::Enemy) * 10;
  if (EffectActive(Side::Enemy, abSosBuoy)) d *= 3;
  if (EnemyShip[TShipRecord::Expertise] == 1) d += d / 2;
  const std::int32_t system = PlayerShip[TShipRecord::System];
  // The system number is checked before it is used as an index. The bonus needs a level of 5 or 6
  // and an owner of the enemy's own faction. Class 2 with all bonuses goes 20, 60, 90, 135.
  if (IsSystem(system)) {
    const TDataRow& s = StarSystems[system];
    const std::int32_t security = s[TStarSystemRecord::SecurityLevel];
    if ((security == 5 || security == 6) && s[TStarSystemRecord::Owner] == EnemyShip[TShipRecord::Faction]) d += d / 2;
  }
  if (SpecialActive(Side::Player, 12)) d = 0;
  Strike(Side::Player, d, &ScreenCalls::PlayGunSound);
  ShowSideMessage(Side::Enemy, "Reinforcements !!",
                  "The enemy reinforcements cause " + std::to_string(d) + " pts. of damage on your ship.",
                  "Reinforcements - ");
}

void CountDownReinforcements(Side side) {
  std::int32_t& count = ShipOf(side)[TShipRecord::Reinforcements];
  // Zero means no squadron is on its way, so there is nothing to count.
  if (count <= 0) return;
  count -= 1;
  // The buoy takes a second turn only if one is left. A count of -1 would miss the test for zero
  // below, and the squadron would not arrive.
  if (EffectActive(side, abSosBuoy) && count > 0) count -= 1;
  // The opponent's jammer gives one turn back. Alone it holds the count still (3, 2, 3); against a
  // buoy the count falls by one (3, 2, 1, 2).
  if (EffectActive(Opponent(side), abRadioJammer)) count += 1;
  if (count != 0) return;
  const bool player = side == Side::Player;
  // The slot is looked for before the sound and the message, so no arrival is announced that could
  // not take effect.
  if ((player ? FreePlayerEffectSlot() : FreeEnemyEffectSlot()) == 0) {
    count = 1;  // all eight slots in use: the squadron comes a round later
    return;
  }
  PlayCombatSound(&ScreenCalls::PlayEcmSound);
  ShowSideMessage(side, "Reinforcements !!",
                  player ? "A squadron of friendly fighters arrives to help you."
                         : "A squadron of enemy fighters arrives to help your opponent.",
                  "Reinforcements - ");
  if (player)
    ActivatePlayerEffect(abReinforcements);
  else
    ActivateEnemyEffect(abReinforcements);
  // The squadron's effect shows among the modifiers as it arrives.
  UpdateActiveModifiers();
}

// Asteroids and mines: each side may collide, the player first.
void Collisions(std::int32_t damagePerClass, const char* topic, const char* object, const char* prefix) {
  for (Side side : {Side::Player, Side::Enemy}) {
    // Each protection takes off 10, and the two focused shields count as one. Maneuvers with gun 1
    // leave 10; three protections leave none.
    std::int32_t chance = 30;
    if (EffectActive(side, abManouvers)) chance -= 10;
    if (EffectActive(side, abFocusedShield) || EffectActive(side, abFocusedShieldII)) chance -= 10;
    if (EffectActive(side, abEvading)) chance -= 10;
    const std::int32_t gun = ShipOf(side)[TShipRecord::GunModel];
    if (gun == 1 || gun == 8) chance -= 10;
    if (!(chance > Random(100) && chance > 0)) continue;
    // Damage grows with the ship: class 3 takes 90 from asteroids at 30 per class and 150 from
    // mines at 50.
    const std::int32_t d = SpecialActive(side, 12) ? 0 : SizeClass(side) * damagePerClass;
    Strike(side, d, &ScreenCalls::PlayEncounterSound);
    const bool player = side == Side::Player;
    // The message goes out in the opponent's name, as damage to a ship is told elsewhere in the
    // round.
    ShowSideMessage(Opponent(side), topic,
                    std::string("Collisions with ") + object + " cause " + std::to_string(d) + " pts. of damage on " +
                        (player ? "your ship." : "the enemy ship."),
                    prefix);
  }
}

void SunEruptions() {
  // The two sides are tested separately, so both can be jammed in the same round. A side with
  // arithmetics active makes no roll at all.
  if (EffectActive(Side::Player, abArithmetics)) {
    AddCombatLogEnemyLine("Sun eruptions - You calculate the next sun eruptions and avoid any EMP hit.");
  } else if (Random(100) < 30) {
    ActivateEnemyEffect(abEmp);
    PlayCombatSound(&ScreenCalls::PlayEmpSound);
    UpdateAbilityBar();
    UpdateActiveModifiers();
    ShowSideMessage(Side::Enemy, "EMP !!", "The sun eruptions hit you. Your systems are jammed!", "Sun eruptions - ");
  }
  if (EffectActive(Side::Enemy, abArithmetics)) {
    AddCombatLogPlayerLine("Sun eruptions - The enemy calculates the next sun eruptions and avoids any EMP hit.");
  } else if (Random(100) < 30) {
    ActivatePlayerEffect(abEmp);
    PlayCombatSound(&ScreenCalls::PlayEmpSound);
    ShowSideMessage(Side::Player, "EMP !!", "The sun eruptions hit the enemy. His systems are jammed!",
                    "Sun eruptions - ");
  }
}

void Traitor() {
  const std::int32_t r = Random(100);
  // Both numbers are drawn before the test, so each call uses up two draws whether or not anything
  // happens.
  const std::int32_t k = Random(3) + 1;
  if (r >= 30) return;
  // The size class changes only the wording, traitor or virus; the three outcomes are the same.
  const bool traitor = SizeClass(Side::Player) >= 3;
  const std::string who = traitor ? "The traitor has " : "The computer virus has ";
  std::string text;
  switch (k) {
    case 1:
      ActivateEnemyEffect(abEmp);
      UpdateAbilityBar();
      UpdateActiveModifiers();
      text = who + "jammed your systems with an electro magnetic pulse (EMP).";
      break;
    case 2:
      // A tenth, rounded down: 250 becomes 225, and shields below 10 lose nothing.
      PlayerShip[TShipRecord::Shields] -= PlayerShip[TShipRecord::Shields] / 10;
      UpdateShieldPictures();
      text = who + "lowered your shields!";
      break;
    default:
      // The refill has already been made, so the loss comes out of the points for the coming turn.
      PlayerShip[TShipRecord::ActionPoints] -= 2;
      UpdateActionPointGauge();
      text = who + "crashed your systems costing you action-points (AP).";
      break;
  }
  ShowSideMessage(Side::Enemy, traitor ? "Traitor !!" : "Virus !!", text, "Traitor - ");
}

}  // namespace

void EndCombatRound() {
  if (ShipCombatOver == 1) return;
  CombatTurn += 1;
  for (TDataRow* ship : {&PlayerShip, &EnemyShip}) {
    std::int32_t& cooldown = (*ship)[TShipRecord::SpecialCooldown];
    if (cooldown > 0) cooldown -= 1;
  }
  WriteRoundHeader();
  CallScreen(Screens().SetCombatEndTurnEnabled, true);
  // The points are set, not added, so unspent ones are lost. This must come before the countdown
  // of effects and the disturbance below, which add to it.
  PlayerShip[TShipRecord::ActionPoints] = GetShipProperty(PlayerShip[TShipRecord::ShipType], spActionPoints);
  UpdateActionPointGauge();

  // Effects are counted down before the volleys, so a shield effect that runs out now no longer
  // softens a missile landing in the same round.
  CountDownPlayerEffects();
  ApplyTurnSpecial(Side::Player);
  CountDownEnemyEffects();
  CountDownReloads();
  PlayerVolley();
  EnemyVolley();
  InterplanetaryMissile();
  PlayerReinforcementsFire();
  EnemyReinforcementsFire();
  CountDownReinforcements(Side::Player);
  CountDownReinforcements(Side::Enemy);
  UpdateReinforcementRadar();

  if (SituationActive(csSpaceTimeDisturbance)) {
    AddCombatLogPlayerLine("Space/Time disturbance - You receive additional action points (AP).");
    GivePlayerActionPoints(2);
  }
  if (SituationActive(csAsteroids)) Collisions(30, "Asteroids !!", "an asteroid", "Asteroids - ");
  if (SituationActive(csMines)) Collisions(50, "Mines !!", "a space mine", "Mines - ");
  if (SituationActive(csSunEruptions)) SunEruptions();
  if (SituationActive(csTraitor)) Traitor();

  // The test stands after the last source of damage, so everything above still runs for a ship
  // whose shields are already gone.
  CheckShipCombatEnd();
  // Both steps are left, whichever of them was current, before the missile step is entered.
  if (TutorialActive == 1 && (TutorialStep == tsTaunt || TutorialStep == tsEndFirstTurn)) {
    CallScreen(Screens().TutorialLeaveStep, tsTaunt);
    CallScreen(Screens().TutorialLeaveStep, tsEndFirstTurn);
    CallScreen(Screens().TutorialEnterStep, tsInterceptMissile);
  }
}
