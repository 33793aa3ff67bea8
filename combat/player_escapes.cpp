// The player's escapes and special actions in the ship fight.

#include "combat/player_escapes.h"

#include <algorithm>
#include <string>

#include "combat/ability_rows.h"
#include "combat/action_costs.h"
#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_sides.h"
#include "combat/combat_state.h"
#include "combat/crew_combat.h"
#include "combat/hit_and_damage.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

// Resolves the player's actions that end or change the ship fight without a direct attack:
// escapes, the robbery of a trader, boarding and the moves of a combat situation.
// RunPlayerEscapeAction looks in the escape table first and hands a match to TryEscape; other
// abilities go through a switch to functions of their own. Escapes, robbery and boarding test
// their refusals before any action points are paid, then roll, then tell the outcome. They work
// directly on the shared fight state, so a price once paid stays paid when the roll fails. A
// successful escape or robbery finishes with EndShipFightByEscape.
enum Blockers : unsigned { kNoBlocker = 0, kTractor = 1, kMark = 2 };
// Selects the log line of a successful escape: PrefixText joins the row's prefix and long text,
// PrefixTopic the prefix and short topic, HideTopic a literal of its own and the topic. The dialog
// shown afterwards does not depend on it.
enum class SuccessLog { PrefixText, PrefixTopic, HideTopic };

// One row holds all that differs between the escapes, so TryEscape can run the same steps for
// each. The prefix is also handed to the blocker and failure messages, not just to the success
// log.
struct Escape {
  std::int32_t ability;
  // A bit set of Blockers: kTractor | kMark makes Blocked test for both effects, kNoBlocker for
  // neither.
  unsigned blockers;
  // The chance of success in percent, compared with a draw from Random(100).
  std::int32_t chance;
  const char* topic;
  const char* text;
  SuccessLog successLog;
  const char* failTopic;
  const char* failText;
  const char* prefix;
};

constexpr const char* kEscaped = "You are able to escape from the battle!";
constexpr const char* kEscapeFailed = "Your attempt to escape the enemy ship failed. Try again...";

// Hit and run and Cargo drop carry no blocker, so an enemy tractor beam does not stop them; in
// exchange each has a requirement of its own in EscapeRequirementMet.
constexpr Escape kEscapes[] = {
    {abFlee, kTractor, 40, "You escape!", kEscaped, SuccessLog::PrefixText, "Escape failed !!", kEscapeFailed,
     "Flee - "},
    {abCloak, kTractor | kMark, 80, "You escape!", kEscaped, SuccessLog::PrefixTopic, "Escape failed !!", kEscapeFailed,
     "Cloak - "},
    {abHideInNebula, kTractor | kMark, 80, "You escape!", kEscaped, SuccessLog::HideTopic, "Escape failed !!",
     kEscapeFailed, "Hide - "},
    {abRetreat, kTractor, 60, "You escape!", kEscaped, SuccessLog::PrefixTopic, "Escape failed !!", kEscapeFailed,
     "Retreat - "},
    {abHitAndRun, kNoBlocker, 80, "Hit and run!", kEscaped, SuccessLog::PrefixText, "Hit and run failed !!",
     kEscapeFailed, "Hit and run - "},
    {abCargoDrop, kNoBlocker, 80, "Cargo drop!", "You drop some of your cargo and are able to escape from the battle!",
     SuccessLog::PrefixText, "Cargo drop failed !!",
     "Although you drop some of your cargo the enemy stays on track. Try again...", "Cargo drop - "},
};

// Null when the ability is not an escape, which is what lets RunPlayerEscapeAction go on to its
// switch.
const Escape* FindEscape(std::int32_t ability) { return FindAbilityRow(kEscapes, ability); }

// Tells the player about the first blocker in force and returns true. The beam is tested before
// the mark, so with both active only the beam is named. No points have been paid at this stage.
bool Blocked(const Escape& escape) {
  if ((escape.blockers & kTractor) && EffectActive(Side::Enemy, abTractorBeam)) {
    ShowSideMessage(Side::Player, "Escape impossible !!",
                    "The enemy ship uses a tractor beam. Trying to escape is useless!", escape.prefix);
    return true;
  }
  // Only cloaking and hiding in the nebula carry kMark; fleeing and retreating ignore the target
  // mark.
  if ((escape.blockers & kMark) && EffectActive(Side::Enemy, abMark)) {
    ShowSideMessage(Side::Player, "Escape impossible !!",
                    "The enemy ship has put a target mark on you. You cannot cloak.", escape.prefix);
    return true;
  }
  return false;
}

// Only compares and takes nothing, so a caller can test further requirements before it pays.
// Holding exactly the cost is enough.
bool HasActionPoints(std::int32_t cost) {
  if (cost <= PlayerShip[TShipRecord::ActionPoints]) return true;
  ShowNotEnoughAP();
  return false;
}

// The lowest-numbered good in the hold, 0 when it is empty.
int FirstGoodInHold() {
  // Goods are numbered 1 to 100. Slot 0 is never read, which leaves 0 free to mean an empty hold.
  for (int good = 1; good <= 100; ++good)
    if (CargoHold[good] > 0) return good;
  return 0;
}

// The escape's own requirement; true when it is met (else it told why).
bool EscapeRequirementMet(const Escape& escape) {
  // Escapes without a case pass here; a lack of action points then stops them when TryEscape pays.
  switch (escape.ability) {
    case abCloak:
      // Cloaking works only with cargo system model 3. With any other model the attempt ends here,
      // before anything is paid.
      if (PlayerShip[TShipRecord::CargoSystemModel] == 3) return true;
      AddCombatLogPlayerLine(std::string(escape.prefix) + "Problem !");
      ShowSceneDialog(Side::Player, "Problem !",
                      "You do not have cloaking devices equipped. This is a cargo space upgrade.");
      return false;
    case abHitAndRun:
      // Tested ahead of the shields so that missing points are reported first; the deduction
      // itself waits for TryEscape.
      if (!HasActionPoints(PlayerActionCost(escape.ability))) return false;
      // The limit is half the enemy's base shields, rounded down, and reaching it is enough: with
      // a base of 201 the limit is 100, so 100 passes and 101 is refused.
      if (EnemyShip[TShipRecord::Shields] <= BaseShields(Side::Enemy) / 2) return true;
      ShowCombatNotice("N/A",
                       "The shields of the enemy ship must drop below 50% in order to use the \"Hit and run\" "
                       "ability.");
      return false;
    case abCargoDrop:
      if (!HasActionPoints(PlayerActionCost(escape.ability))) return false;
      // TryEscape relies on this: with an empty hold FirstGoodInHold returns 0, and the drop would
      // then clear slot 0 instead of a good.
      if (FirstGoodInHold() > 0) return true;
      ShowCombatNotice("N/A", "You do not have any cargo you could drop.");
      return false;
    default: return true;
  }
}

// Runs one attempt in a fixed order: blockers, requirement, payment, drop of cargo, roll, outcome.
// Whatever comes before the payment costs nothing; whatever comes after it is not undone by a
// failed roll.
void TryEscape(const Escape& escape) {
  // The requirement is not looked at when a blocker applies, so the player gets a single refusal.
  if (Blocked(escape) || !EscapeRequirementMet(escape)) return;
  if (!PayPlayerActionPoints(PlayerActionCost(escape.ability))) return;
  // The gauge shows the price before a dialog can come up.
  UpdateActionPointGauge();
  // The dropped goods are gone whether or not the enemy is shaken off.
  if (escape.ability == abCargoDrop) CargoHold[FirstGoodInHold()] = 0;
  CallScreen(Screens().PlayFlySound);
  // A draw equal to the chance already fails: with a chance of 80, draws 0 to 79 escape and 80 to
  // 99 do not. The fight then goes on.
  if (Random(100) >= escape.chance) {
    ShowSideMessage(Side::Player, escape.failTopic, escape.failText, escape.prefix);
    return;
  }
  switch (escape.successLog) {
    case SuccessLog::PrefixText: AddCombatLogPlayerLine(std::string(escape.prefix) + escape.text); break;
    case SuccessLog::PrefixTopic: AddCombatLogPlayerLine(std::string(escape.prefix) + escape.topic); break;
    case SuccessLog::HideTopic: AddCombatLogPlayerLine(std::string("Hide -") + escape.topic); break;
  }
  ShowSceneDialog(Side::Player, escape.topic, escape.text);
  EndShipFightByEscape();
}

// The size is tied to the Random(16) draw in Robbery and to the range check in TraderRefusal; all
// three must change together.
constexpr const char* kTraderRefusals[16] = {
    "\"We will not bow before any pirate. Begone you scum!\"",
    "\"Resistance to criminality and brutality is the first duty of any righteous civilian!\"",
    "\"I can read your true intentions! As soon as we lower our shields you will kill us all!\"",
    "\"Capitulation? Never!\"",
    "\"We will defend our cargo with our lives if necessary.\"",
    "\"This is blackmailing! We cannot and will not discuss these terms.\"",
    "\"It is our policy to not negotiate with terrorists ... or pirate for that matter.\"",
    "\"The LORD is my strength and my shield; my heart trusted in him, and I am helped: therefore my heart greatly "
    "rejoiceth; and with my song will I praise him...\" (Psalm 28:7)",
    "\"Fear not: I am thy shield, and thy exceeding great reward.\" (Genesis 15:1)",
    "\"Our soul waiteth for the LORD: he is our help and our shield.\" (Psalm 33:20)",
    "\"Behold our shield, O God, And look upon the face of Your anointed.\" (Psalm 84:9)",
    "\"Slay them not, lest my people forget: scatter them by thy power; and bring them down, O Lord our shield.\" "
    "(Psalm 59:11)",
    "\"For the LORD is our defence; and the Holy One of Israel is our king.\" (Psalm 89:18)",
    "An old statesman once said: \"All compromise is based on give and take, but there can be no give and take on "
    "fundamentals. Any compromise on mere fundamentals is a surrender.\"",
    "\"There will be no surrendering as long as I still command this ship,\" he tells you. You can hear some angry "
    "voices in the background.",
    "\"It is better to risk death then surrender. If you give up all you have, what\u00B4 left?\"",
};

// Adds up all units of goods 1 to 100, for LootTrader to subtract from the ship's capacity.
std::int32_t CargoInHold() {
  std::int32_t sum = 0;
  for (int good = 1; good <= 100; ++good) sum += CargoHold[good];
  return sum;
}

// The trader gives in: his cargo is sold at once and the fight ends.
void LootTrader() {
  const std::string text = "You convince the trader to drop his cargo and retreat.";
  AddCombatLogPlayerLine("Robbery - " + text);
  ShowSceneDialog(Side::Player, "Robbery!", text);
  // Clamped at 0 because a hold filled beyond its capacity would otherwise give negative room and
  // so a negative loot.
  const std::int32_t free = std::max(0, PlayerShip[TShipRecord::CargoCapacity] - CargoInHold());
  const std::int32_t capacity = std::max(0, EnemyShip[TShipRecord::CargoCapacity]);
  // The loot is the smaller of the enemy's capacity and the free room: 50 against 30 gives 30
  // looted and 20 left behind.
  const std::int32_t loot = std::min(capacity, free);
  const std::int32_t left = capacity - loot;
  // One draw sets the price per unit, 70 to 209, for the whole loot. A draw of 30 with 30 units
  // pays (30 + 70) * 30 = 3000. The product is formed in 64 bits so that a large loot cannot
  // overflow it.
  const std::int64_t price = static_cast<std::int64_t>(Random(140) + 70) * loot;
  // A reference into the player's record, so the addition changes the account itself; the old
  // balance has to be copied before that.
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  const std::int32_t before = credits;
  AddSaturated(credits, price);
  // The text names what reached the account, which a full account can make less.
  const std::string money = FormatThousands(static_cast<std::int64_t>(credits) - before);
  UpdateMoneyAndShields();
  std::string told;
  // An empty loot must be tested first, since a full hold also leaves cargo behind and would
  // otherwise be reported as a loot of 0E.
  if (loot == 0)
    told =
        "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy "
        "ship.";
  else if (left > 0)
    told = "Congratulations! You loot " + std::to_string(loot) + "E of cargo (" + std::to_string(left) +
           "E have to be left behind due to limited cargo space). You can sell it for $" + money + ".";
  else
    told = "Congratulations! You loot " + std::to_string(loot) + "E of cargo. You can sell it for $" + money + ".";
  CallScreen(Screens().ShowMessage7, std::string("treasurer.jpg"), told);
  EndShipFightByEscape();
}

// Threatens the enemy for his cargo. Missing points and an enemy who is no trader are refused free
// of charge; after that the price is due whatever the roll brings.
void Robbery() {
  const std::int32_t cost = PlayerActionCost(abRobbery);
  if (!HasActionPoints(cost)) return;
  // Expertise 1 is what marks the enemy as a trader here.
  if (EnemyShip[TShipRecord::Expertise] != 1) {
    ShowCombatNotice("No trader", "Your enemy is not a trader and not likely to give in to your threats.");
    return;
  }
  // The result can be ignored because HasActionPoints has already accepted this cost.
  PayPlayerActionPoints(cost);
  CallScreen(Screens().PlayAbilitySound);
  const std::int32_t mine = SizeClass(Side::Player), theirs = SizeClass(Side::Enemy);
  // Chance in percent by size class: 60 against an equal, 90 against a smaller ship, 20 against a
  // larger one.
  const std::int32_t limit = mine == theirs ? 60 : mine > theirs ? 90 : 20;
  if (Random(100) < limit) {
    LootTrader();
    return;
  }
  CallScreen(Screens().ShowMessage1, std::string("Communicating"), std::string(TraderRefusal(Random(16))),
             std::string("Trader.jpg"));
  AddCombatLogPlayerLine("Robbery -  Your attempt to convince the trader to surrender has failed.");
}

// Why the enemy cannot be boarded now, empty when it can.
std::string BoardingRefusal() {
  // One of three things is enough to board: cargo system model 5, a ship of size class 2, or at
  // least one pirate. The refusal comes only when all three are absent.
  if (PlayerShip[TShipRecord::CargoSystemModel] != 5 && SizeClass(Side::Player) != 2 &&
      PlayerShip[TShipRecord::Pirates] <= 0)
    return "To board an enemy ship you first have to upgrade your cargo bay to boarding shuttles or hire a pirate "
           "crew.";
  const std::int32_t enemyType = EnemyShip[TShipRecord::ShipType];
  // The -1 test has to stand first, as it keeps that value from being used as a ship type here and
  // in GetMaxShields below.
  if (enemyType == -1 || GetShipProperty(enemyType, spFixedUnit) != 0)
    return "Squadrons of ships, missiles or bases cannot be boarded.";
  // The limit is a quarter of the maximum for this type, engine and cargo system, rounded down: a
  // maximum of 90 gives 22, so 22 can be boarded and 23 cannot.
  if (EnemyShip[TShipRecord::Shields] >
      GetMaxShields(enemyType, EnemyShip[TShipRecord::EngineModel], EnemyShip[TShipRecord::CargoSystemModel]) / 4)
    return "Before you can board an enemy ship, the enemies shields have to drop below 25%.";
  if (!Stunned(Side::Enemy)) return "The enemy ship first needs to be immobile (e.g. by an EMP strike).";
  return {};
}

// Droids added for the length of one boarding when the ship's special is kBattleDroidsSpecial.
constexpr std::int32_t kLentBattleDroids = 6;
constexpr int kBattleDroidsSpecial = 10;

// The boarding party is through the airlock: the crew fight on the boarding screen.
void BoardEnemyShip() {
  CallScreen(Screens().PlayCrewCombatMusic);
  AddCombatLogPlayerLine("Boarding - You attempt to board the enemy ship.");
  // A reference, so the losses of the crew fight show up in it, while own keeps the number from
  // before the loan.
  std::int32_t& droids = PlayerShip[TShipRecord::Droids];
  const std::int32_t own = droids;
  const bool lent = ShipSpecial(Side::Player) == kBattleDroidsSpecial;
  if (lent) droids += kLentBattleDroids;
  OpenCrewCombat();
  // The boarding screen opens as a modal window, and the droids below are settled after it.
  // Example: 4 own and 6 lent make 10; if 7 return, 3 are taken back and 4 remain.
  CallScreen(Screens().ShowBoardingScreen);
  // The lent droids that came back go back; the crew's own losses are counted
  // against what the player had before.
  if (lent) droids -= std::clamp(droids - own, 0, kLentBattleDroids);
  // Half the lost droids, rounded down, are repaired: of 4 own with 2 returning, 2 + (4 - 2) / 2 =
  // 3 remain. The result cannot exceed the earlier number.
  if (droids < own) {
    AddCombatLogPlayerLine("You were able to repair some of your disabled battle droids.");
    droids = std::min(own, droids + (own - droids) / 2);
  }
}

// Pays only once BoardingRefusal comes back empty. From then on the points are spent, even when
// the roll fails and the boarding screen never opens.
void BoardingAttempt() {
  const std::int32_t cost = PlayerActionCost(abBoardingShip);
  if (!HasActionPoints(cost)) return;
  const std::string refusal = BoardingRefusal();
  if (!refusal.empty()) {
    ShowCombatNotice("N/A", refusal);
    return;
  }
  PayPlayerActionPoints(cost);
  CallScreen(Screens().PlayFlySound);
  UpdateAbilityBar();
  // Pirates and the Short circuit skill add 20 each, so the chance is 40, 60 or 80 before
  // CapChance is applied.
  std::int32_t chance = 40;
  if (PlayerShip[TShipRecord::Pirates] > 0) {
    chance += 20;
    AddCombatLogPlayerLine("Your pirate crewmembers increase the chance of a successful boarding attempt...");
  }
  if (OwnedAbilities[abShortCircuit] > 0) {
    chance += 20;
    AddCombatLogPlayerLine("Your \"Short circuit\" skill increases the chance of a successful boarding attempt...");
  }
  if (!RollHit(CapChance(chance))) {
    ShowSideMessage(Side::Player, "Boarding... !!",
                    "Your crews attempt to board the enemy ship with the boarding shuttle fails.", "Boarding... - ");
    return;
  }
  BoardEnemyShip();
}

// Clears the situation and its ability in slot 12, then redraws the bar. The flag must be down
// before ApplyCombatSituation is called, so that it finds the situation already over.
void EndCombatSituation() {
  CombatSituation[TCombatSituation::Active] = 0;
  AbilityBar[12] = 0;
  UpdateAbilityBar();
  ApplyCombatSituation();
}

// A success told by the scene dialog: its log line first.
void TellSceneSuccess(const char* prefix, const std::string& topic, const std::string& text) {
  AddCombatLogPlayerLine(prefix + topic);
  ShowSceneDialog(Side::Player, topic, text);
}

// The texts of a situation move that ends the situation on success; the roll is shared and lies in
// SituationAbility.
struct SituationMove {
  std::int32_t ability;
  const char* topic;
  const char* text;
  const char* failTopic;
  const char* failText;
  const char* prefix;
};

constexpr SituationMove kSituationMoves[] = {
    {abCloseDistance, "Closing in!", "You were able to close the distance and end the long-range engagement.",
     "Closing in failed !!", "Your attempt to close the distance has failed. Try again...", "Close distance - "},
    {abBreakOut, "Breaking out!", "You were able to break out and get some distance between you and the other ship.",
     "Breaking out!", "Your attempt to break out and gain some distance has failed. Try again...", "Break out - "},
};

// Pays first, then branches. Arithmetics takes effect without a roll and leaves the situation
// running; the other three share one roll and end the situation when it succeeds.
void SituationAbility(std::int32_t ability) {
  if (!PayPlayerActionPoints(PlayerActionCost(ability))) return;
  if (ability == abArithmetics) {
    CallScreen(Screens().PlayAlertSound);
    ActivatePlayerEffect(abArithmetics);
    UpdateActiveModifiers();
    TellSceneSuccess("Arithmetics - ", "Arithmetics!",
                     "You calculate the next sun eruption and it\u00B4s direction in order to avoid it.");
    return;
  }
  CallScreen(ability == abSecurity ? Screens().PlayAlertSound : Screens().PlayFlySound);
  // Succeeds on draws 0 to 59, but not before turn 3. The points are spent in the early turns as
  // well.
  const bool success = Random(100) < 60 && CombatTurn > 2;
  if (ability == abSecurity) {
    // Size classes up to 2 get the computer virus story, larger ships the traitor. Only the
    // wording differs, not the chance.
    const bool virus = SizeClass(Side::Player) <= 2;
    if (!success) {
      ShowSideMessage(Side::Player, "Security!",
                      virus ? "Your attempt to find the computer virus has failed. Try again."
                            : "Your attempt to find the traitor has failed. Try again.",
                      "Security - ");
      return;
    }
    EndCombatSituation();
    TellSceneSuccess("Security - ", "Security!",
                     virus ? "You have found the computer virus and were able to isolate and delete it. The danger "
                             "is stopped."
                           : "Your men have found the traitor as he was just planting another explosive. In the "
                             "shooting that followed he was killed.");
    return;
  }
  for (const SituationMove& move : kSituationMoves) {
    if (move.ability != ability) continue;
    if (!success) {
      ShowSideMessage(Side::Player, move.failTopic, move.failText, move.prefix);
      return;
    }
    EndCombatSituation();
    TellSceneSuccess(move.prefix, move.topic, move.text);
  }
}

}  // namespace

// The range check keeps a draw outside 0 to 15 from reading past the table.
const char* TraderRefusal(std::int32_t draw) { return draw >= 0 && draw < 16 ? kTraderRefusals[draw] : ""; }

bool RunPlayerEscapeAction(std::int32_t ability) {
  // True means the ability belongs here, not that it worked: refused and failed attempts return
  // true as well.
  if (const Escape* escape = FindEscape(ability)) {
    TryEscape(*escape);
    return true;
  }
  switch (ability) {
    case abRobbery: Robbery(); return true;
    // A passive skill: choosing it costs nothing and only explains it. Its effect lies in
    // BoardingAttempt, which adds 20 to the chance.
    case abShortCircuit:
      ShowCombatNotice("Short circuit",
                       "This skill does not need to be activated. It increases the chance that the enemy ship can be "
                       "successfully boarded.");
      return true;
    case abBoardingShip: BoardingAttempt(); return true;
    case abCloseDistance:
    case abBreakOut:
    case abArithmetics:
    case abSecurity: SituationAbility(ability); return true;
    default: return false;
  }
}
