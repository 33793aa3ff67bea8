// The enemy's combat actions: what each costs, what it does, how it is told,
// and how its turn is paced by its messages.

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

#include "combat/combat_log.h"
#include "combat/enemy_actions.h"
#include "fight_fixture.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"

namespace {

// Sets up one small duel for the tests below: an enemy with gun, missile and ECM models and action
// points to spend, a player with a missile and a known shield value, and a record of what the game
// shows and sounds. The screen's message timer is replaced, so no time passes by itself.
class EnemyActions : public FightTest {
 protected:
  // The order matters. StartFight comes first because the lines below overwrite fields of the
  // fight it begins, and the record is emptied last, so that a test counts only what its own
  // action causes. The table test calls this again for every row.
  void SetUp() override {
    FightTest::SetUp();
    StartFight(kShadowcat);
    Screens().StartCombatMessageTimer = [](std::int32_t side) {
      Record().calls.push_back("timer " + std::to_string(side));
    };
    // Model 1 has to agree with the second argument of GetGunDamage, GetGunApCost,
    // GetMissileApCost and GetEcmApCost in the table below. With another model here the expected
    // costs and damage would be those of a different weapon.
    EnemyShip[TShipRecord::GunModel] = 1;
    EnemyShip[TShipRecord::MissileModel] = 1;
    EnemyShip[TShipRecord::EcmModel] = 1;
    // Enough for the dearest fixed price in the table, which is 5. It is also more than the 5
    // points recharge fills up to, which the row where recharge takes nothing away relies on. Rows
    // that need an enemy short of points lower it in their prepare step.
    EnemyShip[TShipRecord::ActionPoints] = 8;
    PlayerShip[TShipRecord::MissileModel] = 1;
    // The baseline of the damage checks: a hit is read as 100 minus the damage, and ramming for 50
    // has to leave 50. It also counts as strong shields for hit and run, which is refused at 100
    // and tried at 50.
    PlayerShip[TShipRecord::Shields] = 100;
    // Clears whatever starting the fight has logged or shown. Several rows expect an entirely
    // empty log or an exact number of messages, and would fail on leftovers.
    Record() = FightRecord{};
    RecordSoundsAndFlashes();
  }
};

void PlayerVolley() { PlayerMissileVolley[TMissileVolley::InFlight] = 1; }

// One row of the table test. What is expected is held as functions because it is worked out after
// the action, from the fight as it then stands and from the game's own tables, so a changed weapon
// value does not break the rows.
struct EnemyCase {
  const char* name;
  std::int32_t ability;
  // Runs on a fresh fight, before the screen is shown and before the action points are read, so
  // points changed here do not count as paid.
  std::function<void()> prepare;
  // The random numbers handed out in order, and a row fails if one is left over. They mark the
  // edge of a chance: 49 lets the EMP stun the player, while 12 already misses once the player has
  // EMP resistance.
  std::vector<std::int32_t> draws;
  // Zero stands for a refused action in most rows, and a negative number is a gain: recharging
  // from 1 point to 5 is a cost of 1 - 5 = -4.
  std::function<std::int32_t()> cost;  // action points paid
  std::function<bool()> applied;       // the effect on the fight
  // An empty text is a strict demand: neither a log line nor a message may have appeared.
  std::function<std::string()> log;    // the enemy's log line, empty for none
  bool waits;                          // the script then waits for the message timer
  // Left empty, the ranges are not checked. A draw alone does not prove the odds: 19 succeeding
  // and 20 failing means a 20 percent chance only if both were drawn out of 100.
  std::vector<std::int32_t> ranges{};  // the n of each draw, where the odds are the point
};

// Shared by flee, hide and hit and run, which put their own topic in front of it. A cloaked escape
// is told by a different, shorter line.
const std::string kLongEscape =
    "The enemy is able to escape from the battle! Maybe you should acquire and/or use the ability \"tractor beam\" "
    "to prevent this from happening in the future...";

// Wraps a plain number for the cost field, which takes a function because weapon prices are looked
// up in the tables.
std::function<std::int32_t()> Fixed(std::int32_t n) {
  return [n] { return n; };
}
// The text is moved into the closure, which then owns it, and each call returns a copy, so the row
// does not depend on the argument's lifetime.
std::function<std::string()> Line(std::string text) {
  return [text = std::move(text)] { return text; };
}
// For refused actions with no state of their own to look at. Such rows still check the cost, the
// log, the draws and the wait.
bool Nothing() { return true; }

// What the player hears of an enemy action that goes ahead. The weapons that
// sound by their outcome (ECM, EMP, ramming) are heard in their own tests.
std::optional<std::vector<std::string>> SoundsOf(std::int32_t ability) {
  // These share one sound, and the table test uses the same answer to decide whether the gun
  // flashes should be checked. A new gun attack has to be listed here, or it falls to the default
  // and is expected to sound like ECM.
  constexpr std::int32_t kGunAttacks[] = {abFireGuns, abFocusBeam, abFocusBeamII, abScattergun, abExploit, abExploitII};
  if (std::ranges::find(kGunAttacks, ability) != std::end(kGunAttacks)) return {{"gun"}};
  switch (ability) {
    case abFireMissiles: return {{"missile"}};
    case abDoubleSpeed: return {{"ability"}};
    case abHitAndRun: return {{"fly"}};
    case abShipSpecial: return {{"ability", "ecm"}};
    // No value means the sound is left unchecked, which is different from an empty list, which
    // would demand silence.
    case abEcm:
    case abEmp:
    case abEmpII:
    case abRamming:
    case abRammingII: return std::nullopt;
    default: return {{"ecm"}};
  }
}
// A situation of the kind, in the fight's turn.
std::function<void()> InSituation(int kind, std::int32_t turn) {
  return [kind, turn] {
    SetSituation(kind);
    CombatTurn = turn;
  };
}
std::function<bool()> SituationActive(std::int32_t active) {
  // Read after the action: 1 expects the situation to have survived a failed attempt, 0 expects it
  // to be over.
  return [active] { return CombatSituation[TCombatSituation::Active] == active; };
}

// Every row is played in a fight of its own and judged by the same checks at the end of the loop:
// draws used, points paid, effect, screen, log line, wait, notices, sounds and, for guns, flashes.
// Where a row is refused, nothing may be paid or told, though the script may still be made to
// wait.
TEST_F(EnemyActions, EachActionPaysDoesAndTellsItsOwnWay) {
  // Looked up on each call, so the rows hold no damage figures of their own. The rows copy this
  // small closure, which captures nothing.
  const auto gun = [] { return GetGunDamage(kShadowcat, 1); };
  const auto gunCost = [] { return GetGunApCost(kShadowcat, 1); };
  // The damage is half the gun's, rounded down, so 15 would be told as 7. The line says nothing of
  // the player's missile, which is why the rows where the missile is spared and where it is
  // destroyed share it.
  const auto sprayed = [gun] {
    return "Scattergun - The enemy reconfigures his guns and fires a sprayed volley causing " +
           std::to_string(gun() / 2) + " pts. of damage.";
  };
  const std::vector<EnemyCase> cases = {
      {"guns hit",
       abFireGuns,
       [] {},
       {0},
       gunCost,
       [gun] { return PlayerShip[TShipRecord::Shields] == 100 - gun(); },
       [gun] { return "Firing guns - Enemy fires his guns and causes " + std::to_string(gun()) + " pts. of damage."; },
       true},
      {"focus beam needs its own target lock",
       abFocusBeam,
       [] { ActivatePlayerEffect(abTargetLock); },
       {},
       Fixed(0),
       Nothing,
       Line(""),
       false},
      {"focus beam misses and loses the lock",
       abFocusBeam,
       [] { ActivateEnemyEffect(abTargetLock); },
       {99},
       [gunCost] { return gunCost() + 3; },
       [] { return !EffectActive(Side::Enemy, abTargetLock); },
       Line("Focused fire - The enemy fires his guns, but misses you."),
       true},
      {"focus beam hits for half as much again",
       abFocusBeam,
       [] { ActivateEnemyEffect(abTargetLock); },
       {0},
       [gunCost] { return gunCost() + 3; },
       [gun] {
         // The extra half is rounded down by itself: damage of 15 gives 15 + 7 = 22 and leaves 78
         // shields. The lock is used up by a hit just as by the miss in the row before.
         return PlayerShip[TShipRecord::Shields] == 100 - (gun() + gun() / 2) &&
                !EffectActive(Side::Enemy, abTargetLock);
       },
       [gun] {
         // Has to be worked out the same way as the shields above, with the half rounded down, or
         // the told damage and the dealt damage would differ by a point for odd values.
         return "Focused fire - The enemy focuses the energy beams and causes " + std::to_string(gun() + gun() / 2) +
                " pts. of damage.";
       },
       true},
      {"guns held while the ShieldPlus device is on",
       abFireGuns,
       [] {
         // The type is changed before the special is switched on. The row then expects the running
         // special to hold back a plain gun attack before anything is drawn, paid or told.
         EnemyShip[TShipRecord::ShipType] = 5;  // Orion: ShieldPlus device, and guns
         ActivateEnemyEffect(abShipSpecial);
       },
       {},
       Fixed(0),
       [] { return PlayerShip[TShipRecord::Shields] == 100; },
       Line(""),
       false},
      {"exploit needs the player stunned", abExploit, [] {}, {}, Fixed(0), Nothing, Line(""), false},
      {"exploit doubles",
       abExploit,
       [] { ActivateEnemyEffect(abEmp); },
       {0},
       [gunCost] { return gunCost() + 2; },
       [gun] { return PlayerShip[TShipRecord::Shields] == 100 - 2 * gun(); },
       [gun] {
         // Damage of 15 is told as 30 and leaves 70 shields. The stun comes from an EMP effect on
         // the enemy's own side, set in the prepare step; without it the row before is refused at
         // no cost.
         return "Exploit - The enemy exploits you being stunned by an EMP and causes " + std::to_string(2 * gun()) +
                " pts. of damage.";
       },
       true},
      {"exploit II triples",
       abExploitII,
       [] { ActivateEnemyEffect(abEmp); },
       {0},
       [gunCost] { return gunCost() + 2; },
       [gun] { return PlayerShip[TShipRecord::Shields] == 100 - 3 * gun(); },
       [gun] {
         // Triple damage for the same price as the plain exploit: 15 becomes 45 and leaves 55
         // shields.
         return "Exploit II - The enemy exploits you being stunned by an EMP and causes " + std::to_string(3 * gun()) +
                " pts. of damage.";
       },
       true},
      {"scattergun's spray misses the player's missile on a draw of 19",
       abScattergun,
       PlayerVolley,
       {0, 19},
       gunCost,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 1; },
       sprayed,
       true,
       {100, 100}},
      {"scattergun's spray destroys the player's missile on a draw of 18",
       abScattergun,
       PlayerVolley,
       {0, 18},
       gunCost,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 0; },
       sprayed,
       true},
      {"scattergun hit destroys the player's missile",
       abScattergun,
       PlayerVolley,
       {0, 0},
       gunCost,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 0; },
       sprayed,
       true},
      {"missile",
       abFireMissiles,
       [] {},
       {},
       [] { return GetMissileApCost(kShadowcat, 1); },
       [] { return EnemyMissileVolley[TMissileVolley::InFlight] == 1 && EnemyShip[TShipRecord::MissileReload] == 5; },
       Line("Firing missile - Enemy fires a missile at your ship."),
       true},
      {"missile while reloading",
       abFireMissiles,
       [] { EnemyShip[TShipRecord::MissileReload] = 1; },
       {},
       Fixed(0),
       [] { return EnemyMissileVolley[TMissileVolley::InFlight] == 0; },
       Line(""),
       false},
      {"ECM without a player missile", abEcm, [] {}, {}, Fixed(0), Nothing, Line(""), false},
      {"ECM misleads the player's missile",
       abEcm,
       PlayerVolley,
       {0},
       [] { return GetEcmApCost(kShadowcat, 1); },
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 0; },
       Line("ECM - Enemy ECM is able to mislead your missile."),
       true},
      {"ECM against the player's ECM protection",
       abEcm,
       [] {
         // Both are needed: without a missile in flight ECM is refused at no cost. The draw of 0
         // misleads the missile in the row before and fails here, so the protection alone makes
         // the difference, and the ECM is still paid for.
         PlayerVolley();
         ActivatePlayerEffect(abEcmProtection);
       },
       {0},
       [] { return GetEcmApCost(kShadowcat, 1); },
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 1; },
       Line("ECM - Enemy ECM fails and your missile is still on track."),
       true},
      {"EMP stuns the player",
       abEmp,
       [] {},
       {49},
       Fixed(2),
       [] { return Stunned(Side::Player); },
       Line("EMP - You are hit by enemy EMP fire! Your ship systems are jammed!"),
       true},
      {"EMP against EMP resistance",
       abEmp,
       [] { ActivatePlayerEffect(abEmpResistance); },
       {12},
       Fixed(2),
       [] { return !Stunned(Side::Player); },
       Line("EMP - The enemy EMP fire misses you!"),
       true},
      {"EMP II ignores the resistance",
       abEmpII,
       [] { ActivatePlayerEffect(abEmpResistance); },
       {49},
       Fixed(2),
       [] { return Stunned(Side::Player); },
       Line("EMP II - You are hit by enemy EMP fire! Your ship systems are jammed!"),
       true},
      {"ramming hurts both ships",
       abRamming,
       [] {},
       {0, 99},
       Fixed(5),
       [] { return PlayerShip[TShipRecord::Shields] == 50 && EnemyShip[TShipRecord::Shields] == 200; },
       Line("Ramming - The enemy rams your ship causing 50 pts. of damage to his and your ship."),
       true},
      {"ramming II misses",
       abRammingII,
       [] {},
       {60},
       Fixed(3),
       [] { return PlayerShip[TShipRecord::Shields] == 100; },
       Line("Ramming II - You are able to move your ship out of the way and the enemy ramming maneuver fails."),
       true},
      {"target lock told in the log alone",
       abTargetLock,
       [] {},
       {},
       Fixed(1),
       [] { return EffectActive(Side::Enemy, abTargetLock); },
       Line("Target lock - Enemy activates a target lock on you."),
       true},
      {"tractor beam",
       abTractorBeam,
       [] {},
       {},
       Fixed(2),
       [] { return EffectActive(Side::Enemy, abTractorBeam); },
       Line("Tractor beam - The enemy pilot has focused you with a tractor beam! You cannot escape anymore!"),
       true},
      {"tractor beam twice",
       abTractorBeam,
       [] { ActivateEnemyEffect(abTractorBeam); },
       {},
       Fixed(0),
       Nothing,
       Line(""),
       false},
      {"focused shield that cannot be paid still makes the script wait",
       abFocusedShield,
       [] { EnemyShip[TShipRecord::ActionPoints] = 0; },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abFocusedShield); },
       Line(""),
       true},
      {"taunt that cannot be paid lets the script go on",
       abTaunt,
       [] { EnemyShip[TShipRecord::ActionPoints] = 0; },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abTaunt); },
       Line(""),
       false},
      {"focused shield beside focused shield II",
       abFocusedShield,
       [] { ActivateEnemyEffect(abFocusedShieldII); },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abFocusedShield); },
       Line(""),
       false},
      {"flee against the player's tractor beam",
       abFlee,
       [] { ActivatePlayerEffect(abTractorBeam); },
       {},
       Fixed(0),
       [] { return ShipCombatOver == 0; },
       Line(""),
       false},
      {"flee fails",
       abFlee,
       [] {},
       {20},
       Fixed(5),
       [] { return ShipCombatOver == 0 && EnemyFled == 0; },
       Line("Flee - The enemies attempt to escape failed."),
       true,
       {100}},
      {"flee",
       abFlee,
       [] {},
       {19},
       Fixed(5),
       [] { return ShipCombatOver == 1 && EnemyFled == 1 && Record().Called("Message1 Enemy escapes!"); },
       Line("Flee - " + kLongEscape),
       false,
       {100}},
      {"a flight after the enemy has fled goes no further",
       abFlee,
       [] { EnemyFled = 1; },
       {0},
       Fixed(5),
       [] { return ShipCombatOver == 0 && !Record().Called("Message1 Enemy escapes!"); },
       Line(""),
       false},
      {"hide in the nebula",
       abHideInNebula,
       [] {},
       {79},
       Fixed(2),
       [] { return ShipCombatOver == 1 && EnemyFled == 1; },
       Line("Hide - " + kLongEscape),
       false,
       {100}},
      {"cloak never uses the player's cloaking device",
       abCloak,
       [] { PlayerShip[TShipRecord::CargoSystemModel] = 3; },
       {},
       Fixed(0),
       [] { return ShipCombatOver == 0; },
       Line(""),
       false},
      {"hit and run against strong shields",
       abHitAndRun,
       [] {},
       {},
       Fixed(0),
       [] { return ShipCombatOver == 0; },
       Line(""),
       false},
      {"hit and run against a held, weak player",
       abHitAndRun,
       [] {
         // At the fixture's 100 shields the row before is refused, so the player has to be
         // weakened for the attempt to be made at all.
         PlayerShip[TShipRecord::Shields] = 50;
         // A tractor beam stops an ordinary flight, but not this one. The draw of 39 out of 100
         // still escapes, and 40 fails in the next row.
         ActivatePlayerEffect(abTractorBeam);
       },
       {39},
       Fixed(5),
       [] { return ShipCombatOver == 1 && EnemyFled == 1; },
       Line("Hit and run - " + kLongEscape),
       false,
       {100}},
      {"hit and run fails and the script goes on",
       abHitAndRun,
       [] { PlayerShip[TShipRecord::Shields] = 50; },
       {40},
       Fixed(5),
       [] { return ShipCombatOver == 0 && EnemyFled == 0; },
       Line("Hit and run - The enemies attempt to escape failed."),
       false,
       {100}},
      // No enemy is fitted with a cloaking device; one that were would cloak
      // away, and a later flight of its own would still be tried.
      {"cloak escapes",
       abCloak,
       [] { EnemyShip[TShipRecord::CargoSystemModel] = 3; },
       {59},
       Fixed(5),
       [] { return ShipCombatOver == 1 && EnemyFled == 0; },
       Line("Flee - The enemy is able to escape from the battle."),
       false,
       {100}},
      {"cloak fails",
       abCloak,
       [] { EnemyShip[TShipRecord::CargoSystemModel] = 3; },
       {60},
       Fixed(5),
       [] { return ShipCombatOver == 0 && EnemyFled == 0 && Record().messages.size() == 1; },
       Line("Flee - The enemies attempt to escape failed."),
       true,
       {100}},
      {"cloak against the player's mark",
       abCloak,
       [] {
         // The device has to be on the enemy's ship; an earlier row puts it on the player's and is
         // refused. With it fitted here, the mark is the one thing left to stop the cloak, before
         // any draw or payment.
         EnemyShip[TShipRecord::CargoSystemModel] = 3;
         ActivatePlayerEffect(abMark);
       },
       {},
       Fixed(0),
       [] { return ShipCombatOver == 0; },
       Line(""),
       false},
      {"recharge",
       abRecharge,
       [] { EnemyShip[TShipRecord::ActionPoints] = 1; },
       {},
       Fixed(1 - 5),
       [] { return EnemyShip[TShipRecord::RechargeUsed] == 1; },
       Line("Recharge - The enemy\u00B4s action points are fully recharged."),
       true},
      {"recharge never takes points away",
       abRecharge,
       [] {},
       {},
       Fixed(0),
       [] { return EnemyShip[TShipRecord::RechargeUsed] == 1; },
       Line("Recharge - The enemy\u00B4s action points are fully recharged."),
       true},
      {"recharge once a fight",
       abRecharge,
       [] { EnemyShip[TShipRecord::RechargeUsed] = 1; },
       {},
       Fixed(0),
       Nothing,
       Line(""),
       false},
      {"disturb removes one of the player's effects",
       abDisturb,
       [] {
         // The order of these two calls decides the outcome: the draw of 1 falls on the second
         // effect, so abTaunt goes and the target lock stays.
         ActivatePlayerEffect(abTargetLock);
         ActivatePlayerEffect(abTaunt);
       },
       {1},
       Fixed(2),
       [] { return !EffectActive(Side::Player, abTaunt) && EffectActive(Side::Player, abTargetLock); },
       Line("Disturb - One of your bonus effects is removed."),
       true},
      {"disturb finds the player's effect in the last slot when every draw misses", abDisturb,
       [] {
         // The slot is written by hand to place the only effect in the last one. Slots count from
         // 1, so kEffectSlotCount is itself a valid index. The 101 draws of 0 miss it and are used
         // up, and the effect must still be found and removed, so the search cannot rest on luck
         // alone.
         PlayerEffects[kEffectSlotCount][TEffectSlot::Active] = 1;
         PlayerEffects[kEffectSlotCount][TEffectSlot::Ability] = abTaunt;
         PlayerEffects[kEffectSlotCount][TEffectSlot::TurnsLeft] = 3;
       },
       std::vector<std::int32_t>(101, 0), Fixed(2),
       [] { return PlayerEffects[kEffectSlotCount][TEffectSlot::Active] == 0; },
       Line("Disturb - One of your bonus effects is removed."), true},
      {"disturb II removes all three",
       abDisturbII,
       [] {
         // Three effects with no draws scripted: this form clears them without choosing among
         // them.
         ActivatePlayerEffect(abTargetLock);
         ActivatePlayerEffect(abTaunt);
         ActivatePlayerEffect(abEvading);
       },
       {},
       Fixed(2),
       [] {
         // The single message matters as much as the removals: losing three effects is told once,
         // not once per effect.
         return !EffectActive(Side::Player, abTargetLock) && !EffectActive(Side::Player, abTaunt) &&
                !EffectActive(Side::Player, abEvading) && Record().messages.size() == 1;
       },
       Line("Disturb II - All your bonuses are removed."),
       true},
      {"disturb II with nothing to remove",
       abDisturbII,
       [] {},
       {},
       Fixed(2),
       [] { return Record().messages.empty(); },
       Line(""),
       true},
      {"ace needs two effects besides reinforcements",
       abAce,
       [] {
         // Two effects are active, but reinforcements do not count towards the price, so only one
         // can be traded. The action is refused and the target lock must not be lost.
         ActivateEnemyEffect(abTargetLock);
         ActivateEnemyEffect(abReinforcements);
       },
       {},
       Fixed(0),
       [] { return EffectActive(Side::Enemy, abTargetLock) && !EffectActive(Side::Enemy, abAce); },
       Line(""),
       false},
      {"ace trades two effects and lets the script go on",
       abAce,
       [] {
         // Reinforcements are put between the other two, so the trade has to step over them rather
         // than take the first two effects it meets.
         ActivateEnemyEffect(abTargetLock);
         ActivateEnemyEffect(abReinforcements);
         ActivateEnemyEffect(abTaunt);
       },
       {},
       Fixed(1),
       [] {
         // Two effects out, one in, and the reinforcements untouched. The old effects must be gone
         // as well as the new one present, or the ability would cost nothing but its point.
         return EffectActive(Side::Enemy, abAce) && EffectActive(Side::Enemy, abReinforcements) &&
                !EffectActive(Side::Enemy, abTargetLock) && !EffectActive(Side::Enemy, abTaunt);
       },
       Line("Ace - The enemies hit chance is increased at the cost of two active skills."),
       false},
      {"disturb with nothing to remove",
       abDisturb,
       [] {},
       {},
       Fixed(2),
       [] { return Record().messages.empty(); },
       Line(""),
       true},
      {"ace of aces needs four effects",
       abAceOfAces,
       [] {
         // One short of the four needed. The trade must be refused as a whole, without giving up
         // the three that are there.
         ActivateEnemyEffect(abTargetLock);
         ActivateEnemyEffect(abTaunt);
         ActivateEnemyEffect(abEvading);
       },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abAceOfAces) && EffectActive(Side::Enemy, abEvading); },
       Line(""),
       false},
      {"ace of aces trades four",
       abAceOfAces,
       [] {
         // Exactly the smallest number that allows the trade, so none of them may remain
         // afterwards.
         ActivateEnemyEffect(abTargetLock);
         ActivateEnemyEffect(abTaunt);
         ActivateEnemyEffect(abEvading);
         ActivateEnemyEffect(abDiscipline);
       },
       {},
       Fixed(1),
       [] {
         return EffectActive(Side::Enemy, abAceOfAces) && !EffectActive(Side::Enemy, abTargetLock) &&
                !EffectActive(Side::Enemy, abTaunt) && !EffectActive(Side::Enemy, abEvading) &&
                !EffectActive(Side::Enemy, abDiscipline);
       },
       Line("Ace of aces - The enemies hit chance and damage is increased at the cost of 4 active skills."),
       false},
      {"ECM protection trades two",
       abEcmProtection,
       [] {
         // The same kind of trade as ace, two effects for one, but its price is taken from the
         // ability table instead of being fixed at 1.
         ActivateEnemyEffect(abTargetLock);
         ActivateEnemyEffect(abTaunt);
       },
       {},
       [] { return GetAbilityApCost(abEcmProtection); },
       [] {
         return EffectActive(Side::Enemy, abEcmProtection) && !EffectActive(Side::Enemy, abTargetLock) &&
                !EffectActive(Side::Enemy, abTaunt);
       },
       Line("ECM protection - The enemy uses advanced missile guiding technology to protect the missile against ECM "
            "attempts."),
       false},
      {"ship special",
       abShipSpecial,
       [] {},
       {},
       Fixed(2),
       [] { return EffectActive(Side::Enemy, abShipSpecial) && EnemyShip[TShipRecord::SpecialCooldown] == 6; },
       [] { return GetShipSpecialName(7) + " - The enemy activates his ship\u00B4s special ability."; },
       true},
      {"ship special already on",
       abShipSpecial,
       [] {
         // The cooldown is cleared after the effect is switched on, so that the running effect is
         // the only reason left to refuse. A later row tests the cooldown by itself.
         ActivateEnemyEffect(abShipSpecial);
         EnemyShip[TShipRecord::SpecialCooldown] = 0;
       },
       {},
       Fixed(0),
       [] { return EnemyShip[TShipRecord::SpecialCooldown] == 0; },
       Line(""),
       false},
      {"ship special with every effect slot in use",
       abShipSpecial,
       [] {
         // Slots are numbered from 1, so the loop includes kEffectSlotCount. With no slot free the
         // special must be refused before it is paid for and before its cooldown starts, or the
         // enemy would lose both for nothing.
         for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
           EnemyEffects[slot][TEffectSlot::Active] = 1;
           EnemyEffects[slot][TEffectSlot::Ability] = abTaunt;
           EnemyEffects[slot][TEffectSlot::TurnsLeft] = 5;
         }
       },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abShipSpecial) && EnemyShip[TShipRecord::SpecialCooldown] == 0; },
       Line(""),
       false},
      {"a ship special that drops the missiles for good",
       abShipSpecial,
       [] { EnemyShip[TShipRecord::ShipType] = 4; },
       {},
       Fixed(2),
       [] {
         // Both counters get 10000 where an ordinary special sets a cooldown of 6 and a fired
         // missile a reload of 5, far beyond the length of a fight.
         return EnemyShip[TShipRecord::SpecialCooldown] == 10000 && EnemyShip[TShipRecord::MissileReload] == 10000;
       },
       [] { return GetShipSpecialName(4) + " - The enemy activates his ship\u00B4s special ability."; },
       true},
      {"fast missile racks last twice as long and cool down twice as long",
       abShipSpecial,
       [] { EnemyShip[TShipRecord::ShipType] = 9; },
       {},
       Fixed(2),
       [] {
         // Twice the usual cooldown of 6, and twice the duration in the ability table. The slot is
         // looked up after the action, since the effect may sit in whichever slot was free.
         return EnemyShip[TShipRecord::SpecialCooldown] == 12 &&
                EnemyEffects[EnemyEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft] ==
                    2 * GetAbilityDuration(abShipSpecial);
       },
       [] { return GetShipSpecialName(9) + " - The enemy activates his ship\u00B4s special ability."; },
       true},
      {"the anti-phase emitter lasts two rounds",
       abShipSpecial,
       [] { EnemyShip[TShipRecord::ShipType] = 13; },
       {},
       Fixed(2),
       [] {
         // Only the duration is special for this type; its cooldown stays at the ordinary 6.
         return EnemyShip[TShipRecord::SpecialCooldown] == 6 &&
                EnemyEffects[EnemyEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft] == 2;
       },
       [] { return GetShipSpecialName(12) + " - The enemy activates his ship\u00B4s special ability."; },
       true},
      {"no battle droids special in a fight",
       abShipSpecial,
       [] { EnemyShip[TShipRecord::ShipType] = 10; },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abShipSpecial); },
       Line(""),
       false},
      {"no extended sensors special in a fight",
       abShipSpecial,
       [] { EnemyShip[TShipRecord::ShipType] = 11; },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abShipSpecial); },
       Line(""),
       false},
      {"no hidden cargo bay special in a fight",
       abShipSpecial,
       [] { EnemyShip[TShipRecord::ShipType] = 15; },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abShipSpecial); },
       Line(""),
       false},
      {"ship special cooling down",
       abShipSpecial,
       [] { EnemyShip[TShipRecord::SpecialCooldown] = 1; },
       {},
       Fixed(0),
       [] { return !EffectActive(Side::Enemy, abShipSpecial); },
       Line(""),
       false},
      {"closing in fails in the first turns",
       abCloseDistance,
       [] { SetSituation(csLongRange); },
       {0},
       Fixed(2),
       SituationActive(1),
       Line("Closing in - The enemies attempt to close the distance has failed."),
       true},
      {"closing in fails in the second turn too",
       abCloseDistance,
       InSituation(csLongRange, 2),
       {0},
       Fixed(2),
       SituationActive(1),
       Line("Closing in - The enemies attempt to close the distance has failed."),
       true},
      {"breaking out fails in the second turn",
       abBreakOut,
       InSituation(csCloseQuarters, 2),
       {0},
       Fixed(2),
       SituationActive(1),
       Line("Break out - The enemies attempt to break out and gain some distance has failed."),
       true},
      {"breaking out from the third turn",
       abBreakOut,
       InSituation(csCloseQuarters, 3),
       {0},
       Fixed(2),
       SituationActive(0),
       Line("Break out - The enemy breaks out and get some distance between him and you."),
       true},
      {"closing in ends the long range",
       abCloseDistance,
       InSituation(csLongRange, 3),
       {59},
       Fixed(2),
       SituationActive(0),
       Line("Closing in - The enemy closes the distance and ends the long-range engagement."),
       true},
      {"arithmetics foresees the sun's eruptions",
       abArithmetics,
       [] { SetSituation(csSunEruptions); },
       {},
       Fixed(2),
       [] { return EffectActive(Side::Enemy, abArithmetics) && SituationActive(1)(); },
       Line("Arithmetics - The enemy is able to calculate the next sun eruption and it\u00B4s direction in order to "
            "avoid it."),
       true},
      {"no shield boost for the enemy",
       abShieldBoost,
       [] { EnemyShip[TShipRecord::Shields] = 10; },
       {},
       Fixed(0),
       [] { return EnemyShip[TShipRecord::Shields] == 10; },
       Line(""),
       false},
  };
  for (const EnemyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already set the fixture up once and will tear it down after the last
    // row, so tearing down first keeps the calls in pairs. Without a new fight, effects, cooldowns
    // and shields would carry over from row to row.
    TearDown();
    SetUp();
    // Comes before the screen is shown, so that the display starts out in step with the prepared
    // fight and any later difference is due to the action.
    c.prepare();
    ShowTheFight();
    // Read only after the prepare step, because some rows set the points there, such as recharge,
    // which starts from 1.
    const std::int32_t before = EnemyShip[TShipRecord::ActionPoints];
    {
      // The scripted numbers serve this block only, so the checks that follow do not run on them.
      ScriptedDraws draws(c.draws);
      ResolveEnemyCombatAction(c.ability);
      // A number left over means the action took a shorter path than the row describes, for
      // instance that it was refused before it tried its luck.
      EXPECT_EQ(draws.Remaining(), 0u);
      if (!c.ranges.empty()) {
        EXPECT_EQ(draws.Ranges(), c.ranges);
      }
    }
    EXPECT_EQ(before - EnemyShip[TShipRecord::ActionPoints], c.cost());
    EXPECT_TRUE(c.applied());
    // The screen shows the fight as the action left it.
    ExpectTheScreenShowsTheFight();
    const std::string log = c.log();
    // Looks through the whole log and accepts other lines beside the expected one, but the match
    // must be in the enemy's colour, so the same words logged as the player's would not pass. The
    // search is skipped when no line is expected.
    const bool enemyLine = !log.empty() && [&] {
      for (const FightRecord::LogLine& line : Record().log)
        if (line.text == log && line.colour == kCombatLogEnemy) return true;
      return false;
    }();
    // A silent row demands an empty log and no messages, while a told one needs its line somewhere
    // in the log. The expected text is printed when the check fails.
    EXPECT_TRUE(log.empty() ? Record().log.empty() && Record().messages.empty() : enemyLine) << log;
    EXPECT_EQ(EnemyShip[TShipRecord::ScriptWaiting], c.waits ? 1 : 0);
    EXPECT_TRUE(Record().notices.empty()) << "the enemy's refusals are silent";
    // An action that goes ahead sounds; a refused one is not heard, but for
    // the ship's special, whose button sounds before it is weighed.
    if (const auto sounds = SoundsOf(c.ability)) {
      // Neither sign is enough alone. Recharge at 8 points costs nothing but is told, and disturb
      // with nothing to remove costs 2 points but is not.
      const bool acted = c.cost() != 0 || !log.empty();
      const std::vector<std::string> refused =
          c.ability == abShipSpecial ? std::vector<std::string>{"ability"} : std::vector<std::string>{};
      EXPECT_EQ(Record().sounds, acted ? *sounds : refused);
    }
    // The enemy's guns are seen firing once paid for.
    if (SoundsOf(c.ability) == std::vector<std::string>{"gun"}) {
      // Payment is the test here rather than the log, since a miss is paid for and must flash too.
      // A refused attack costs 0 and must not begin with the firing flash.
      const bool fired = c.cost() != 0;
      EXPECT_EQ(!Record().flashes.empty() && Record().flashes[0] == "fire 1", fired);
      // No gun row changes the player's shields beforehand, so anything under the fixture's 100 is
      // this attack's damage. A hit must flash exactly once and a miss not at all, however much
      // damage was done.
      const bool hit = PlayerShip[TShipRecord::Shields] < 100;
      EXPECT_EQ(std::count(Record().flashes.begin(), Record().flashes.end(), "hit 0"), hit ? 1 : 0);
    }
  }
}

// The effects the log alone tells are the enemy's message too in the mode for
// the blind, so that its notice reads them as it reads every other action;
// the log keeps its one line, and without the mode no message is shown.
TEST_F(EnemyActions, EffectsToldInTheLogAloneAreToldInTheModeForTheBlind) {
  // Topic and text are kept apart because a message carries them in two fields, while the log
  // joins them with a dash.
  struct Case {
    std::int32_t ability;
    const char* topic;
    const char* text;
  } cases[] = {
      {abTargetLock, "Target lock", "Enemy activates a target lock on you."},
      {abDiscipline, "Discipline", "Enemy activates it\u00B4s \"discipline\" ability."},
      {abManouvers, "Maneuvers", "Enemy activates it\u00B4s \"maneuver\" ability."},
      {abDoubleSpeed, "Double speed", "Enemy activates it\u00B4s \"double speed\" ability."},
  };
  // Both modes run over the same abilities, so the log line is shown to be the same with the mode
  // on and off.
  for (const std::uint8_t mode : {0, 1})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.topic) + (mode ? " in the mode" : ""));
      TearDown();
      SetUp();
      // Set on the fresh fight before the action, which is when the choice between log alone and
      // log with message is made.
      BlindCompatibilityMode = mode;
      ResolveEnemyCombatAction(c.ability);
      // Stops the test at once on a wrong count, because the next line reads the first entry,
      // which would not exist in an empty log.
      ASSERT_EQ(Record().log.size(), 1u);
      EXPECT_EQ(Record().log[0].text, std::string(c.topic) + " - " + c.text);
      if (mode == 1) {
        ASSERT_EQ(Record().messages.size(), 1u);
        // Side 1 is the enemy, so the message is shown as his and not as the player's.
        EXPECT_EQ(Record().messages[0].side, 1);
        EXPECT_EQ(Record().messages[0].topic, c.topic);
        EXPECT_EQ(Record().messages[0].text, c.text);
      } else {
        EXPECT_TRUE(Record().messages.empty());
      }
      // Expected in both modes: the script pauses after these effects even when no message is on
      // the screen.
      EXPECT_EQ(EnemyShip[TShipRecord::ScriptWaiting], 1);
    }
  // The mode is a global that outlives the fixture's fight, so it is put back for the tests that
  // run after this one.
  BlindCompatibilityMode = 0;
}

// Whole enemy turns with the real actions: each pauses on the enemy's messages,
// goes on from its timer and ends with the points spent, never below 0.
TEST_F(EnemyActions, TurnsRunToTheirEndFromTheMessageTimer) {
  // Puts the real resolver behind the hook the enemy's turn calls, so that the turn's script and
  // its actions are tested together.
  EnemyCombatAction = &ResolveEnemyCombatAction;
  PlayerShip[TShipRecord::Shields] = 100000;  // the player outlasts the rounds
  // Up to eight rounds, fewer if the fight ends, as it does when the enemy escapes. Ending early
  // is not a failure.
  for (int round = 1; round <= 8 && ShipCombatOver == 0; ++round) {
    SCOPED_TRACE(round);
    PlayerShip[TShipRecord::ActionPoints] = 0;
    StartEnemyTurn();
    int resumes = 0;
    // The limit of 100 turns a turn that never ends into a failed check after the loop instead of
    // a test that hangs.
    while (IsEnemyTurn() && ShipCombatOver == 0 && resumes < 100) {
      // A turn that is neither over nor waiting would have no timer to carry it on, so the test
      // stops here rather than resuming it by force and hiding the standstill.
      ASSERT_EQ(EnemyShip[TShipRecord::ScriptWaiting], 1) << "the turn stands still with nothing to resume it";
      EXPECT_GE(EnemyShip[TShipRecord::ActionPoints], 0);
      // Plays the part of the message timer, which the fixture only records. One call carries the
      // turn to its next pause or to its end.
      ResumeEnemyTurn();
      ++resumes;
    }
    EXPECT_LT(resumes, 100);
    EXPECT_GE(EnemyShip[TShipRecord::ActionPoints], 0);
    if (ShipCombatOver == 0) {
      // Checked only when the fight goes on: an enemy turn that has run to its end must leave the
      // turn counter equal to the round, so no round is skipped or counted twice.
      EXPECT_EQ(CombatTurn, round);
    }
  }
  // Makes sure the rounds really did something. If the enemy had passed on every turn, the checks
  // above could have held without a single action.
  EXPECT_FALSE(Record().messages.empty());
}

}  // namespace
