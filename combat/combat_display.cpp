/*
 * Turns events of the ship fight into screen calls and combat log lines. Messages go to a panel or
 * dialog through CallScreen, while their log text takes the colour of a side through
 * AddSideLogLine. Most helpers only present, but PayPlayerActionPoints and UpdateActionPointGauge
 * also change the player's action points. WriteRoundHeader builds its shield figures from the
 * current ship rows, so it has to run after CombatTurn and the shields are up to date.
 */
#include "combat/combat_display.h"

#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

void AddSideLogLine(Side side, const std::string& text) {
  if (side == Side::Player)
    AddCombatLogPlayerLine(text);
  else
    AddCombatLogEnemyLine(text);
}

void ShowSceneDialog(Side actor, const std::string& topic, const std::string& text) {
  const TDataRow& ship = ShipOf(actor);
  CallScreen(Screens().ShowMessage1, topic, text,
             GetShipPictureName(ship[TShipRecord::ShipType], ship[TShipRecord::Faction]) + "_Scene.jpg");
}

// The handler is looked up through the member pointer at the moment of the call, so one function
// serves whichever sound the caller names.
void PlayCombatSound(void (*ScreenCalls::*sound)()) { CallScreen(Screens().*sound); }

void ShowSideMessage(Side side, const std::string& topic, const std::string& text, const std::string& logPrefix) {
  CallScreen(Screens().ShowCombatMessage, static_cast<std::int32_t>(side), topic, text);
  AddSideLogLine(side, logPrefix + text);
}

void ShowCombatNotice(const std::string& topic, const std::string& text, const std::string& logPrefix) {
  // An empty prefix means no log line at all, not a line without a prefix.
  if (!logPrefix.empty()) AddCombatLogPlayerLine(logPrefix + text);
  CallScreen(Screens().ShowMessage3, topic, text);
}

void ShowNotEnoughAP() {
  CallScreen(Screens().ShowMessage3, std::string("Not enough AP!"),
             std::string("In this game every combat action uses up action-points (AP). For this action you do not "
                         "have enough AP left. Your AP is displayed as a progress bar at the left bottom of the "
                         "screen."));
}

// An exact match is enough: a cost of 3 with 3 points left succeeds and leaves 0. The gauge is not
// redrawn here.
bool PayPlayerActionPoints(std::int32_t cost) {
  if (cost > PlayerShip[TShipRecord::ActionPoints]) {
    ShowNotEnoughAP();
    return false;
  }
  PlayerShip[TShipRecord::ActionPoints] -= cost;
  return true;
}

void ShowGunFire(Side attacker) {
  CallScreen(Screens().ShowCombatGunFire, static_cast<std::int32_t>(attacker));
  UpdateAbilityBar();
}

void ShowHitFlash(Side struck) { CallScreen(Screens().ShowCombatHitFlash, static_cast<std::int32_t>(struck)); }

void UpdateShieldPictures() { CallScreen(Screens().UpdateShieldPictures); }
void UpdateAbilityBar() { UpdateCombatAbilityBar(); }
void UpdateActiveModifiers() { CallScreen(Screens().UpdateActiveModifiers); }
void UpdateMissileVolleys() { CallScreen(Screens().UpdateMissileVolleys); }
void UpdateReinforcementRadar() { CallScreen(Screens().UpdateReinforcementRadar); }

void UpdateActionPointGauge() {
  // The cap is written back to the ship, not just shown: 10 points become 8, and later cost checks
  // see 8.
  if (PlayerShip[TShipRecord::ActionPoints] > 8) PlayerShip[TShipRecord::ActionPoints] = 8;
  CallScreen(Screens().UpdateActionPointDisplay);
}

void UpdateCombatScreenReaderLabels() { CallScreen(Screens().UpdateCombatScreenReaderLabels); }

namespace {

std::string ShieldLine(Side side) {
  const TDataRow& ship = ShipOf(side);
  const std::int32_t s = ship[TShipRecord::Shields];
  std::int32_t b = BaseShields(side);
  // Keeps the division below from dividing by zero when the base is 0.
  if (b < 1) b = 1;
  // Widened to 64 bits before multiplying, so large shields cannot overflow. Shields of 45 on a
  // base of 60 give 4500 / 60 = 75; the result is rounded toward zero and not capped at 100.
  const std::int64_t p = static_cast<std::int64_t>(s) * 100 / b;
  return std::to_string(p) + "/100% (" + std::to_string(s) + " pts. /" + std::to_string(b) + " pts.";
}

}  // namespace

void WriteRoundHeader() {
  AddCombatLogWhiteLine(" ");
  AddCombatLogWhiteLine("******");
  AddCombatLogWhiteLine("Turn No. " + std::to_string(CombatTurn));
  AddCombatLogPlayerLine("Your shields: " + ShieldLine(Side::Player));
  AddCombatLogEnemyLine("Enemy shields shields: " + ShieldLine(Side::Enemy));
  AddCombatLogWhiteLine("******");
  AddCombatLogWhiteLine(" ");
}
