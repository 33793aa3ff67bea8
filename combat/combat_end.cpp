// The win and loss test of the ship fight: victory with its medals, experience
// and loot, or the loss of the player's ship.

#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/ship_loot.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"
#include "trade/trade_rules.h"

namespace {

// Zeroes the rows of both effect tables but keeps their number, so no effect of this fight stays
// behind in them.
void ClearEffectTables() {
  for (EffectRows* table : {&PlayerEffects, &EnemyEffects})
    for (TDataRow& row : *table) row.fill(0);
}

// Marks the fight as over before closing the screen, so code run by the closing call already sees
// the flag that stops CheckShipCombatEnd.
void EndFight() {
  ShipCombatOver = 1;
  CallScreen(Screens().CloseShipCombatScreen);
}

// Runs the whole win in order: state first, then messages, medals, experience and loot, with
// EndFight last so the loot is handled before the combat screen is closed.
void Victory() {
  const std::int32_t type = EnemyShip[TShipRecord::ShipType];
  // Set before the dialogs: CheckShipCombatEnd returns at once for a ship that is not alive, so
  // the victory cannot be awarded twice.
  EnemyShip[TShipRecord::Alive] = 0;
  ClearEffectTables();
  CallRule(Rules().CountDestroyedShip, type);
  CallScreen(Screens().PlayShipExplosionSound);
  CallScreen(Screens().HideCombatInfoPanel);
  AddCombatLogEnemyLine("Enemy ship destroyed - The shields of the enemy ship collapse and the vessel explodes!");
  CallScreen(Screens().ShowMessage1, std::string("Well done!"),
             std::string("The shields of the enemy ship collapse and the vessel explodes!"),
             std::string("explosion.jpg"));

  const std::int32_t faction = Player[TPlayerRecord::Faction];
  // The silver star needs an enemy of a larger size class and another faction, a player who
  // belongs to a faction, and no active combat situation.
  if (SizeClass(Side::Enemy) > SizeClass(Side::Player) && EnemyShip[TShipRecord::Faction] != faction && faction > 0 &&
      CombatSituation[TCombatSituation::Active] == 0)
    CallRule(Rules().AwardSilverStar);
  // Awarded only while the player's GoldStar field is 0.
  if (type == -1 && Player[TPlayerRecord::GoldStar] == 0 && faction > 0) CallRule(Rules().AwardGoldStar);

  AddExperience(GetShipBounty(type));
  ShowExperienceNotice();
  LootEnemyShip(LootKind::Remains);
  EndFight();
}

void Defeat() {
  // Both tutorial steps named here are included, and the rescue applies only through day 49.
  if (TutorialActive == 1 && TutorialStep >= tsFlyToSun && TutorialStep <= tsFlyToPlanet && GameDay < 50) {
    CallScreen(Screens().ShowMessage3, std::string("Tutorial"),
               std::string("Your shields have collapsed. Normally your ship would explode. But because this is a "
                           "tutorial we refresh your shields instead."));
    // The return below leaves Alive and ShipCombatOver untouched, so the fight simply goes on with
    // the base shields.
    PlayerShip[TShipRecord::Shields] = BaseShields(Side::Player);
    UpdateShieldPictures();
    return;
  }
  CallScreen(Screens().PlayShipExplosionSound);
  ClearEffectTables();
  CallScreen(Screens().HideCombatInfoPanel);
  AddCombatLogEnemyLine(
      "Your ship is destroyed - The enemy fire has broken through your shields and your ship explodes.");
  CallScreen(Screens().ShowMessage1, std::string("Your ship explodes!"),
             std::string("The enemy fire has broken through your shields and your ship explodes."),
             std::string("explosion.jpg"));
  PlayerShip[TShipRecord::Alive] = 0;
  EndFight();
}

}  // namespace

void EndShipFightByEscape() { EndFight(); }

void CheckShipCombatEnd() {
  // Lets the test be called repeatedly: once a side is dead or the fight is closed, no second
  // ending starts.
  if (ShipCombatOver == 1 || PlayerShip[TShipRecord::Alive] <= 0 || EnemyShip[TShipRecord::Alive] <= 0) return;
  // The enemy is tested first, so when both shields are below 1 the player wins.
  if (EnemyShip[TShipRecord::Shields] < 1)
    Victory();
  else if (PlayerShip[TShipRecord::Shields] < 1)
    Defeat();
}
