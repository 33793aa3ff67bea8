/*
 * Turns the state of a running fight into decisions and texts for its screen: whether a swap of
 * ability slots takes effect, whether ending the turn needs a question, and what a notice says.
 * The functions read shared records such as PlayerShip, EnemyShip and CombatSituation and keep
 * nothing of their own between calls. Only the slot swap writes state, to AbilityBar and
 * AbilityCooldowns together. The others just build strings, so they can be called again at no cost
 * to the fight.
 */
#include "combat/combat_screen_controls.h"

#include <utility>

#include "combat/combat_sides.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/game_state.h"

namespace {

// The range test also protects the array indexing in the swap: a negative or too large slot is
// refused here, before it is used as an index.
bool Movable(std::int32_t slot) { return slot >= 5 && slot <= kBarSlotCount && slot != 12; }

}  // namespace

void SwapAbilityBarSlots(std::int32_t source, std::int32_t target) {
  if (!Movable(source) || !Movable(target) || source == target) return;
  std::swap(AbilityBar[source], AbilityBar[target]);
  // Cooldowns are stored by slot, not by ability, so they have to move along. If slot 6 waits 3
  // turns and slot 9 none, a swap leaves slot 6 with 0 and slot 9 with 3; without this line the
  // wait would pass to the wrong ability.
  std::swap(AbilityCooldowns[source], AbilityCooldowns[target]);
}

std::string EndTurnQuestion() {
  // Only the enemy's EMP skips the question; its EMP II does not.
  if (EffectActive(Side::Enemy, abEmp)) return {};
  const std::int32_t points = PlayerShip[TShipRecord::ActionPoints];
  // Tested before the tutorial case, so 5 or more points give the text that mentions firing, in
  // the tutorial too.
  if (points >= 5)
    return "Do you really wish to end this turn? You still have some action-points (AP) left and you may be able use "
           "an ability (e.g. firing on the enemy ship).";
  // Only 2 to 4 points get this far with a question. With 3 points a tutorial player is asked,
  // while any other player's turn ends without one; 0 or 1 point never asks.
  if (points >= 2 && TutorialActive == 1)
    return "Do you really wish to end this turn? You still have some action-points (AP) left and may be able to use "
           "an ability.";
  return {};
}

std::string CombatSituationDialogText() {
  // Active is checked before Kind, so a kind still standing in the record shows no text once the
  // situation is off.
  if (CombatSituation[TCombatSituation::Active] <= 0) return {};
  switch (CombatSituation[TCombatSituation::Kind]) {
    case 1:
      return "The distance between your ship and the enemy ship is very high. Without long-range weaponry your chance "
             "to hit is limited. Missile impact time is doubled. Use the skill \"close in\" to get closer.";
    case 2:
      return "You and the enemy ship fight within a very close distance. This means that missiles will hit "
             "immediately and all guns except turbo and gatling lasers are less accurate.";
    case 3:
      return "The combat takes place in an asteroid field. There is a chance of random damage to ships and missiles "
             "by collisions with asteroids. \"Evading\", \"Maneuver\", \"Focused shield\" abilities and turbo or "
             "gatling lasers reduce this risk.";
    case 4:
      return "The combat takes place in a mine field. There is a chance of random damage to ships and missiles by "
             "collisions with mines. \"Evading\", \"Maneuver\", \"Focused shield\" abilities and turbo or gatling "
             "lasers reduce this risk.";
    case 5:
      return "You have to fight in a space nebula. You or the enemy ship can try to hide in the nebula by shutting "
             "off the engines and all electronics.";
    case 6:
      return "Because of a lucky hit or a different reason the enemy has dropped his energy shield. This is your "
             "chance to destroy it with a single broadside. Your enemy uses evasive maneuvers, which makes him "
             "difficult to hit.";
    case 7:
      return "You were able to decode the enemy shield codes and reprogram your missiles. A missile hit will cause "
             "devastating damage and might very well immediately destroy the enemy ship.";
    case 8:
      return "In the system the local sun causes heavy sun eruptions. There is a chance you or the enemy ship are "
             "stunned by it\u00B4s EMP strike. You can try to use the \"arithmetics\" ability to prevent this.";
    case 9:
      return "The enemy ship has been severely damaged by a previous conflict. You have a good chance to finish him "
             "off!";
    case 10:
      return "Enemy reinforcements have been hiding in a close nebula and immediately engage in the fight. Good luck!";
    case 11:
      return "There is a space/time disturbance happening. You and the enemy ship each get 2 additional "
             "action-points (AP).";
    case 12:
      // The same kind has two stories, chosen by the player's size class: from 3 upwards a traitor
      // is aboard, at 1 or 2 a virus sits in the computer. Both texts point to the same ability,
      // so a change to the remedy concerns both.
      if (SizeClass(Side::Player) >= 3)
        return "There is a traitor on your ship disabling ship functions during the combat. You can use the "
               "\"security\" ability to try and find him.";
      return "Your ship computer has been infected by a computer virus manipulating and damaging your ship. You can "
             "use the \"security\" ability to try and find it.";
    default: return {};
  }
}

CombatNotice ReinforcementsNotice(bool playerSide) {
  // The countdown is read from the ship of the side asked for. Zero and negative values both give
  // the text for arrived fighters here, whereas ReinforcementsSpokenText takes a negative one as
  // none in reach, so this notice fits only a countdown of 0 or more.
  const std::int32_t turns = (playerSide ? PlayerShip : EnemyShip)[TShipRecord::Reinforcements];
  const std::string n = CountOf(turns, "turn", "turns");
  if (playerSide)
    return {"Reinforcements",
            turns <= 0 ? "Your reinforcements have arrived and fire on the enemy!"
                       : "Your reinforcements are approaching, but are still " + n +
                             " away. Reinforcements are space fighters of your own faction send out to help you."};
  return {"Enemy Reinforcements",
          turns <= 0 ? "Enemy reinforcements have arrived and fire on you!"
                     : "Enemy reinforcements are approaching, but are still " + n +
                           " away. Reinforcements are space fighters the attacked faction sends out to intercept "
                           "you."};
}

// Both texts are fixed and no volley is looked at, so the answer is the same whether or not
// missiles are in flight.
CombatNotice MissileNotice(bool playerSide) {
  if (playerSide)
    return {"Missile",
            "This icon symbolizes a missile volley fired from your ship. The number left of the icon displays the time "
            "until impact."};
  return {"Enemy missile",
          "This icon symbolizes an enemy missile volley. Be careful! They can cause great damage! You should intercept "
          "it using your ECM."};
}
