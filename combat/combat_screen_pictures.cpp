/*
 * Translates the fight's state into picture file names, hints and spoken lines for the combat
 * screen. An ability button goes through one chain: its number and the current page give a bar
 * slot, the slot gives an ability, and the ability with the ship's condition decides picture and
 * speech. Gauges and radars scale or clamp raw numbers to the range their pictures cover. The
 * functions read the shared ship, volley and bar records; the one global written is
 * ShipSpecialKind, set around an icon lookup and then cleared.
 */
#include "combat/combat_screen_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "combat/combat_state.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

const char* const kInfoSuffix = " [Right-click for info]";

// Pads to two digits, so 7 gives "07". Callers pass clamped values of at most 30, which fit the
// buffer easily.
std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// The result is used as a divisor, so a base of 0 or less becomes 1 to rule out a division by
// zero.
std::int32_t BaseShieldsOf(const TDataRow& ship) {
  const std::int32_t base = GetShipBaseShields(ship[TShipRecord::ShipType]);
  return base > 0 ? base : 1;
}

// The abilities that overheated guns block besides button 1, which is blocked by its position
// whatever its slot holds.
bool IsGunAbility(int ability) {
  switch (ability) {
    case abFocusBeam:
    case abScattergun:
    case abExploit:
    case abExploitII:
    case abFocusBeamII:
    case abEmp:
    case abEmpII: return true;
    default: return false;
  }
}

// The stun is looked up among the enemy's effects, because an EMP is recorded with the side that
// used it; overheating is looked up among the player's own.
bool PlayerStunned() { return EnemyEffectSlot(abEmp) > 0 || EnemyEffectSlot(abEmpII) > 0; }
bool GunsOverheated() { return PlayerEffectSlot(abOverheated) > 0; }

const TDataRow& SideShip(bool playerSide) { return playerSide ? PlayerShip : EnemyShip; }
const TDataRow& SideVolley(bool playerSide) { return playerSide ? PlayerMissileVolley : EnemyMissileVolley; }

}  // namespace

int ShieldStep(const TDataRow& ship) {
  const std::int32_t shields = ship[TShipRecord::Shields];
  if (shields <= 0) return 0;
  // In 64 bits: shields near the top of the range must not wrap.
  const std::int64_t step = static_cast<std::int64_t>(shields) * 30 / BaseShieldsOf(ship);
  // Step 0 is kept for shields that are gone. With a base of 200, 3 points give 90 / 200 = 0 and
  // are raised to 1, 100 points give 15, and 260 points give 39, cut to 30.
  return static_cast<int>(std::clamp<std::int64_t>(step, 1, 30));
}

std::string ShieldPicture(const TDataRow& ship) { return "Shield_" + TwoDigits(ShieldStep(ship)) + ".jpg"; }

std::int32_t ShieldPercent(const TDataRow& ship) {
  // A ship's last hit may take its shields below 0; it reads as gone, not as less.
  const std::int32_t shields = std::max<std::int32_t>(ship[TShipRecord::Shields], 0);
  // Rounds down and has no upper limit: with a base of 200, 300 points read as 150%, and 1 point
  // reads as 0% although ShieldStep still shows step 1.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(shields) * 100 / BaseShieldsOf(ship));
}

// The wide gauge has its own picture series and reaches 8 points instead of 5. With 7 points it
// gives "AP8x7.jpg", the normal one "Combo_05.jpg". The clamp also keeps the enemy-turn marker
// within the series.
std::string PlayerGaugePicture(const TDataRow& ship) {
  const std::int32_t points = ship[TShipRecord::ActionPoints];
  if (ship[TShipRecord::WideApGauge] > 0) return "AP8x" + std::to_string(std::clamp(points, 0, 8)) + ".jpg";
  return "Combo_" + TwoDigits(std::clamp(points, 0, 5)) + ".jpg";
}

// Gives -1 for no radar, 0 for arrived, 1 for 1 to 3 turns away and 2 for 4 to 100 turns.
int RadarState(std::int32_t countdown) {
  if (countdown < 0 || countdown > 100) return -1;
  if (countdown == 0) return 0;
  return countdown <= 3 ? 1 : 2;
}

// Picture numbers run against the states: 0 gives 3, 1 gives 2 and 2 gives 1. Check for -1
// beforehand, since it would name picture 4.
std::string RadarPicture(bool playerSide, int state) {
  return std::string(playerSide ? "left" : "right") + "_reinforcements_" + std::to_string(3 - state) + ".jpg";
}

// On page 1, buttons 5 to 11 show slots 13 to 19. Slot 12 is skipped because button 12 keeps it on
// both pages, as buttons 1 to 4 keep theirs.
int AbilityButtonSlot(int button, std::int32_t page) {
  if (button >= 5 && button <= 11 && page == 1) return button + 8;
  return button;
}

// Returns 0 for a button without a usable ability; the range check must stay ahead of the array
// access.
int AbilityOfButton(int button) {
  if (button < 1 || button > kAbilityButtonCount) return 0;
  const int ability = AbilityBar[static_cast<std::size_t>(AbilityButtonSlot(button, AbilityBarPage))];
  // A number from a save game that no ability has shows no button.
  return ability >= 1 && ability <= kLastAbility && !GetAbilityName(ability).empty() ? ability : 0;
}

// Action points play no part here, so a button can show as usable while the player lacks the
// points for it.
bool AbilityButtonBlocked(int button) {
  const int ability = AbilityOfButton(button);
  const bool stunned = PlayerStunned(), overheated = GunsOverheated();
  const std::int32_t type = PlayerShip[TShipRecord::ShipType];
  switch (button) {
    case 1: return overheated || stunned || GetShipProperty(type, spGunDamage) == 0;
    case 2:
      return (overheated && IsGunAbility(ability)) || stunned || PlayerShip[TShipRecord::MissileReload] != 0 ||
             GetShipProperty(type, spMissileDamage) == 0;
    default:
      if ((overheated && IsGunAbility(ability)) || stunned) return true;
      // The special's cooldown counts only for button 4, and only while that slot really holds the
      // ship special.
      return button == 4 && ability == abShipSpecial && PlayerShip[TShipRecord::SpecialCooldown] > 0;
  }
}

// The special reaches the icon lookup through a global, so it must be set before the call.
// Clearing it afterwards keeps one ship's special out of later lookups, but also drops any value
// held before.
std::string AbilityIconWithSpecial(int ability, std::int32_t special) {
  ShipSpecialKind = special;
  std::string icon = GetAbilityIcon(ability);
  ShipSpecialKind = 0;
  return icon;
}

std::int32_t ShipSpecialOf(const TDataRow& ship) { return GetShipProperty(ship[TShipRecord::ShipType], spSpecial); }

std::string AbilityButtonPicture(int button) {
  const int ability = AbilityOfButton(button);
  if (ability < 1) return {};
  const std::string icon =
      button == 4 ? AbilityIconWithSpecial(ability, ShipSpecialOf(PlayerShip)) : AbilityIconWithSpecial(ability, 0);
  return icon + (AbilityButtonBlocked(button) ? "_off.jpg" : "_on.jpg");
}

std::string AbilityButtonHint(int button) {
  switch (button) {
    case 1: return std::string("Fire your guns") + kInfoSuffix;
    case 2: return std::string("Fire your missiles") + kInfoSuffix;
    case 3: return std::string("Activate ECM") + kInfoSuffix;
    default: return GetAbilityName(AbilityOfButton(button)) + kInfoSuffix;
  }
}

std::string AbilityButtonSpokenName(int button) {
  const int ability = AbilityOfButton(button);
  // The ship's own name for its special is preferred; without one, the ability's general name is
  // spoken.
  if (ability == abShipSpecial) {
    std::string special = GetShipSpecialName(ShipSpecialOf(PlayerShip));
    if (!special.empty()) return special;
  }
  return GetAbilityName(ability);
}

std::string AbilityButtonSpokenDescription(int button) {
  const int ability = AbilityOfButton(button);
  if (ability < 1) return {};
  const std::string cost = "Action points: " + std::to_string(GetAbilityApCost(ability)) + " pts.";
  return AbilityButtonBlocked(button) ? "Not usable now. " + cost : cost;
}

// Uses the special of the ship on the given side, so the same ability can show a different icon
// for each ship.
std::string EffectIconPicture(bool playerSide, int ability) {
  return AbilityIconWithSpecial(ability, ShipSpecialOf(SideShip(playerSide))) + "_ActiveMod.jpg";
}

std::string EffectIconHint(int ability) { return "Active: " + GetAbilityName(ability) + kInfoSuffix; }

std::string ShieldsSpokenText(bool playerSide) {
  return std::string(playerSide ? "Your shields: " : "Enemy shields: ") +
         std::to_string(ShieldPercent(SideShip(playerSide))) + "%";
}

std::string ActionPointsSpokenText() {
  const std::int32_t points = PlayerShip[TShipRecord::ActionPoints];
  // During the enemy's turn the points hold a marker, not a number to read out.
  if (points == kEnemyTurnActionPoints) return "It is the enemy's turn. Please wait.";
  return CountOf(points, "action-point", "action-points") + " (AP) left.";
}

std::string MissileSpokenText(bool playerSide) {
  const TDataRow& volley = SideVolley(playerSide);
  // The impact countdown is read only while a volley is in flight.
  if (volley[TMissileVolley::InFlight] <= 0) return playerSide ? "No missiles fired." : "No enemy missiles fired.";
  return std::string(playerSide ? "Player missile - " : "Enemy missile - ") +
         CountOf(volley[TMissileVolley::TurnsToImpact], "turn", "turns") + " until impact.";
}

std::string ReinforcementsSpokenText(bool playerSide) {
  const std::int32_t n = SideShip(playerSide)[TShipRecord::Reinforcements];
  if (playerSide) {
    if (n > 0) return "Reinforcements approaching - " + CountOf(n, "turn", "turns") + " away.";
    return n == 0 ? "Reinforcements support you." : "No reinforcements in reach.";
  }
  if (n > 0) return "Enemy reinforcements approaching - " + CountOf(n, "turn", "turns") + " away.";
  return n == 0 ? "Enemy reinforcements attack!" : "No enemy reinforcements in reach.";
}

// Blind mode forces the link on, even when its own setting is off.
bool CombatLogLinkShown() { return CombatLogLinkOn != 0 || BlindCompatibilityMode != 0; }

CombatShipPictureSize CombatShipPictureSizeFor(std::int32_t ownType, std::int32_t otherType, bool halved) {
  // Size classes 1 (fighter) to 5 (battleship); an unknown type counts as class 1.
  auto scale = [](std::int32_t type) { return 0.55 + 0.1125 * (std::clamp(GetShipClass(type), 1, 5) - 1); };
  // Sizes are relative to the larger ship, which always gets the full 300 x 200. A fighter (0.55)
  // facing a battleship (1.0) is drawn at 165 x 110, while two fighters are both drawn at full
  // size. Halving applies last, so the proportion between the ships stays the same.
  const double own = scale(ownType), factor = own / std::max(own, scale(otherType)) * (halved ? 0.5 : 1.0);
  return {static_cast<int>(std::lround(300 * factor)), static_cast<int>(std::lround(200 * factor))};
}
