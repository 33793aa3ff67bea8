// The four commands of the fleet-battle screen, the escort duel and the
// screen's close request.

#include <string>

#include "combat/combat_services.h"
#include "combat/fleet_battle.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

using namespace TBattleFleetSlot;

// Carries out what the player orders on the fleet-battle screen. The orders first test
// CommandsLocked, then the selection or a question, and only then change anything.
// AttackSelectedEnemy fights the target on the ship-combat screen within the one call;
// OrderEscortAttack only starts a duel, which FleetDuelExchange carries on tick by tick until a
// ship is lost. Both work on the rows chosen by SelectedOwnFleetSlot and SelectedEnemyFleetSlot,
// clear the selection of a destroyed ship and leave the result to CheckFleetBattleEnd.
void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

bool Ask(const std::string& topic, const std::string& text) {
  // Reset first, so that a window closed without an answer can't pass on the Yes of an earlier
  // question.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, topic, text);
  return YesNoQuestionResult == daYes;
}

bool IsFleetSlot(std::int32_t slot) { return slot >= 1 && slot <= kFleetSlotCount; }

// A selection outside 1 to 10 yields the empty slot 0 instead of reading past the fleet.
TDataRow& OwnSlot(std::int32_t slot) {
  return PlayerBattleFleet[static_cast<std::size_t>(IsFleetSlot(slot) ? slot : 0)];
}
TDataRow& EnemySlot(std::int32_t slot) {
  return EnemyBattleFleet[static_cast<std::size_t>(IsFleetSlot(slot) ? slot : 0)];
}

// A slot number alone is not enough: the ship in it must still take part.
bool EnemySelected() { return IsFleetSlot(SelectedEnemyFleetSlot) && EnemySlot(SelectedEnemyFleetSlot)[Present] > 0; }

void NoTarget() {
  Notice("No target",
         "You have not yet selected a target to attack! To do so click on one of the red symbols in the mid part of "
         "the screen.");
}

// The starbase can be attacked only once every other enemy ship is gone; the
// refusal is told.
bool StarbaseGuarded(const TDataRow& target) {
  if (target[ShipType] != kStarbaseType) return false;
  for (int k = 2; k <= kFleetSlotCount; ++k)
    if (EnemyBattleFleet[static_cast<std::size_t>(k)][Present] > 0) {
      Notice("N/A",
             "You cannot attack the spacestation at this time. You first have to destroy all other enemy ships.");
      return true;
    }
  return false;
}

// The flagship's shields raised by a part of the full shields, never above them.
void TopUpFlagship(std::int32_t divisor) {
  const std::int32_t full = FlagshipFullShields();
  std::int32_t& shields = PlayerShip[TShipRecord::Shields];
  // Shields already at or above full are left alone, not cut down to it.
  if (shields >= full) return;
  // With full shields of 1000 and divisor 4, 700 becomes 950, while 900 would become 1150 and
  // stops at 1000.
  shields = shields + full / divisor > full ? full : shields + full / divisor;
}

// The duel's damage range of a battle role: ten times its base damage.
std::int32_t DuelRange(std::int32_t category) {
  switch (category) {
    case 1: return 500;
    case 2: return 300;
    case 3: return 200;
    case 4: return 100;
    default: return 0;
  }
}

bool CommandsLocked() { return FleetDuelRunning != 0 || GameEnded; }

// Flag and timer are changed together here, so that the commands are locked exactly while the
// timer is meant to run.
void SetDuel(bool running) {
  FleetDuelRunning = running ? 1 : 0;
  CallScreen(Screens().SetFleetDuelTimer, running);
}

}  // namespace

void AttackSelectedEnemy() {
  if (CommandsLocked()) return;
  if (!EnemySelected()) {
    NoTarget();
    // Needed even without a target: if no enemy is left to select, this is what ends the battle.
    CheckFleetBattleEnd();
    return;
  }
  TDataRow& target = EnemySlot(SelectedEnemyFleetSlot);
  if (StarbaseGuarded(target)) {
    CheckFleetBattleEnd();
    return;
  }
  const std::int32_t type = target[ShipType], livery = target[Livery];
  // Has to come before the shields are set below, since it prepares the enemy ship for the fight
  // and could overwrite them.
  SetupShipCombat(type, livery, 2, Random(2) + 2);
  // Damage from earlier escort duels carries over.
  EnemyShip[TShipRecord::Shields] = target[Shields];
  CallScreen(Screens().PlayEncounterSound);
  CallScreen(Screens().ShowMessage5, GetShipPictureName(type, livery) + "_Scene.jpg", std::string("Hostile encounter!"),
             FactionShortName(livery) + " " + GetShipName(type),
             std::string("\"Alert! All hands to battle-stations. Hostile spaceship ahead and closing in. Ready to "
                         "engage...\""));
  AnnounceCombatSituation();
  EmptyCombatStartHook();
  UpdateCombatScreen();
  CallScreen(Screens().ShowShipCombatScreen);
  // Only a destroyed enemy leaves the fleet and earns the flagship a quarter of its full shields.
  // A fight that ends with the enemy alive changes neither its slot nor the selection.
  if (!GameEnded && EnemyShip[TShipRecord::Alive] == 0) {
    target[Present] = 0;
    SelectedEnemyFleetSlot = 0;
    TopUpFlagship(4);
    CallScreen(Screens().RedrawFleetBattle);
  }
  CheckFleetBattleEnd();
}

bool OrderEscortAttack() {
  if (CommandsLocked()) return false;
  if (!IsFleetSlot(SelectedOwnFleetSlot) || OwnSlot(SelectedOwnFleetSlot)[Present] <= 0) {
    Notice("Who?",
           "You have not yet selected which ship of your escort should attack. To do so click on one of the blue "
           "symbols in the mid part of the screen.");
    return false;
  }
  if (OwnSlot(SelectedOwnFleetSlot)[SizeCategory] == 0) {
    Notice("Not an escort",
           "The blue ship symbol you have selected is your own ship. To lead an attack yourself please use the "
           "\"Attack target yourself\" button.");
    return false;
  }
  if (!EnemySelected()) {
    NoTarget();
    return false;
  }
  if (StarbaseGuarded(EnemySlot(SelectedEnemyFleetSlot))) return false;
  // Comes after the last refusal, so only an order that is carried out earns the eighth of the
  // full shields, however the duel ends.
  TopUpFlagship(8);
  CallScreen(Screens().RedrawFleetBattle);
  SetDuel(true);
  return true;
}

// Both sides fire before any loss is judged, so an enemy shot down in this exchange still fires
// back and both ships can be lost at once.
void FleetDuelExchange() {
  // Ignores a tick that arrives after the duel has stopped.
  if (FleetDuelRunning == 0) return;
  if (GameEnded) {
    SetDuel(false);
    return;
  }
  CallScreen(Screens().PlayGunSound);
  TDataRow& own = OwnSlot(SelectedOwnFleetSlot);
  TDataRow& enemy = EnemySlot(SelectedEnemyFleetSlot);

  std::int32_t range = DuelRange(own[SizeCategory]);
  if (GetShipProperty(own[ShipType], spRole) == 2) range /= 6;
  // For a cruiser the range is 200 and the damage 100 to 299. With role 2 the range falls to 33
  // and the damage to 16 to 48.
  std::int32_t d = Random(range) + range / 2;
  std::int32_t r = Random(100);
  // One roll decides both hit and strength: 0 to 25 hits sixfold, 26 to 70 plainly, 71 and above
  // misses. Damage 150 with a roll of 20 takes 900.
  if (r <= 70) {
    if (r <= 25) d *= 6;
    enemy[Shields] -= d;
  }

  range = DuelRange(enemy[SizeCategory]);
  const bool missile = enemy[ShipType] == kCruiseMissileType;
  d = Random(range) + range / 2;
  r = Random(100);
  // The enemy hits less often: 0 to 10 is a triple hit, up to 50 a plain one, or up to 30 for a
  // missile. Role 2 doesn't weaken its fire.
  if (r <= (missile ? 30 : 50)) {
    if (r <= 10) d *= 3;
    if (missile) {
      // The missile explodes on impact.
      d = 100000;
      // The missile is spent by its own hit, so row and selection are cleared here; the escort's
      // row is still reached through its reference.
      enemy[Present] = 0;
      SelectedEnemyFleetSlot = 0;
    }
    own[Shields] -= d;
  }
  CallScreen(Screens().ShowFleetShieldBars);

  // The empty selection an exploded missile leaves counts as destroyed.
  const bool enemyLost = EnemySlot(SelectedEnemyFleetSlot)[Shields] <= 0;
  const bool escortLost = own[Shields] <= 0;
  if (!enemyLost && !escortLost) return;
  // Stopped before the end test, so that no tick fires another exchange while its messages are
  // open.
  SetDuel(false);
  if (enemyLost) {
    CallScreen(Screens().PlayShipExplosionSound);
    if (IsFleetSlot(SelectedEnemyFleetSlot)) EnemySlot(SelectedEnemyFleetSlot)[Present] = 0;
    SelectedEnemyFleetSlot = 0;
  }
  if (escortLost) {
    CallScreen(Screens().PlayShipExplosionSound);
    own[Present] = 0;
    SelectedOwnFleetSlot = 0;
  }
  // One end test for the exchange, however many ships it cost.
  CheckFleetBattleEnd();
  CallScreen(Screens().RedrawFleetBattle);
}

void EmergencyShieldRecharge() {
  if (CommandsLocked()) return;
  if (PlayerShip[TShipRecord::EmergencyRechargeUsed] != 0) {
    Notice("N/A",
           "You can only use the emergency shield recharge once in a battle (the radiation would kill anyone on "
           "board)!");
    return;
  }
  if (!Ask("Emergency recharge?",
           "An emergency shield recharge is very dangerous. The radiation might kill crew members. Still recharge?"))
    return;
  // Shields and the used mark are set before the roll, so a reactor breach still leaves full
  // shields and uses up the recharge.
  PlayerShip[TShipRecord::Shields] = FlagshipFullShields();
  PlayerShip[TShipRecord::EmergencyRechargeUsed] = 1;
  CallScreen(Screens().RedrawFleetBattle);
  // Rolls 0 to 60 succeed, 61 in 100.
  if (Random(100) < 61) {
    Notice("Success!",
           "You successfully recharge your shields. Some crew members are reporting to be sick, but the higher "
           "radiation has caused no permanent injuries.");
    return;
  }
  // Integer halves: 5 become 2, and a last one is lost.
  for (const int field : {TShipRecord::Crewmen, TShipRecord::Officers, TShipRecord::Marines, TShipRecord::Pirates})
    PlayerShip[field] /= 2;
  Notice("Reactor breach!",
         "While you are able to recharge your shields a reactor breach kills many of your crew members.");
}

void RetreatFromFleetBattle() {
  if (CommandsLocked()) return;
  if (!Ask("Retreat?", "Do you really wish to retreat?")) return;
  FleetBattleWon = 0;
  // Marks the battle as ended before the close call, so that FleetBattleCloseAllowed doesn't ask a
  // second question.
  FleetBattleOver = 1;
  CallScreen(Screens().CloseFleetBattleScreen);
}

bool FleetBattleCloseAllowed() {
  if (FleetBattleOver == 1 || GameEnded) return true;
  if (!Ask("Quit game?", "Do you really wish to quit this game? (No retiring, no highscore)")) return false;
  // FleetBattleWon is left at 0, so FightFleetBattle reports no win. A duel still running is
  // stopped by its next tick.
  GameEnded = true;
  CallScreen(Screens().CloseNavigationScreen);
  return true;
}
