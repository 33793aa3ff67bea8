// The win and loss test of the ship fight: victory with its medals, experience
// and loot, or the loss of the player's ship.

#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "navigation/news_list.h"
#include "navigation/news_texts.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "trade/trade_rules.h"

namespace {

void ClearEffectTables() {
  for (EffectRows* table : {&PlayerEffects, &EnemyEffects})
    for (TDataRow& row : *table) row.fill(0);
}

void EndFight() {
  ShipCombatOver = 1;
  CallScreen(Screens().CloseShipCombatScreen);
}

// The radar contact the fight is fought against, when the sensor screen started it.
const TDataRow* FoughtContact() { return FightContact > 0 ? &RadarContacts[FightContact] : nullptr; }

bool FoughtTrader(std::int32_t subKind = 0) {
  const TDataRow* contact = FoughtContact();
  return contact && (*contact)[TRadarContact::ContactKind] == ckTrader &&
         (subKind == 0 || (*contact)[TRadarContact::SubKind] == subKind);
}

void AnnounceTreasureFleetRaid() {
  const int slot = PushNewsItem();
  TDataRow& news = NewsItems[slot];
  news[TNewsRecord::Active] = 1;
  news[TNewsRecord::NewsType] = ntTreasureFleetRaid;
  news[TNewsRecord::DayCreated] = GameDay;
  news[TNewsRecord::DaysLeft] = Random(30) + 20;
  NewsHeadlines[slot] = "Treasure fleet attacked!";
  CallScreen(Screens().ShowMessage8, std::string("news.jpg"), std::string("News!"), NewsHeadlines[slot],
             NewsTreasureFleetRaidText(slot));
}

void Loot() {
  const std::int32_t c = EnemyShip[TShipRecord::CargoCapacity];
  std::int32_t u = Random(c / 2) + c / 2;
  if (!FoughtTrader()) u /= 2;
  // A hold already over its size takes nothing: the free room is never negative.
  std::int64_t free = FreeCargoSpace();
  if (free < 0) free = 0;
  std::int32_t left = 0;
  if (free < u) {
    left = u - static_cast<std::int32_t>(free);
    u = static_cast<std::int32_t>(free);
  }
  std::int64_t money = static_cast<std::int64_t>(u) * (Random(140) + 70);
  if (FoughtTrader(3)) {
    CallScreen(Screens().ShowMessage3, std::string("Valuable cargo"),
               std::string("This vessel has loaded very valuable cargo. Your loot is three times as much worth as "
                           "usual!"));
    money *= 3;
  } else if (FoughtTrader(4)) {
    CallScreen(Screens().ShowMessage3, std::string("Treasure fleet"),
               std::string("This vessel belongs to the famous treasure fleet and has extremly valuable cargo. Your "
                           "loot is twenty times as much worth as usual!"));
    money *= 20;
    AnnounceTreasureFleetRaid();
  }
  const std::int32_t m = SaturatingAdd(0, money);
  AddSaturated(Player[TPlayerRecord::Credits], m);
  UpdateMoneyAndShields();

  std::string text;
  if (u > 0 && left > 0)
    text = "Congratulations! You loot " + std::to_string(u) + "E of cargo (" + std::to_string(left) +
           "E have to be left behind due to limited cargo space). You can sell it for $" + FormatThousands(m) + ".";
  else if (u > 0)
    text = "Congratulations! You loot " + std::to_string(u) + "E of cargo. You can sell it for $" +
           FormatThousands(m) + ".";
  else
    text = "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy "
           "ship.";
  CallScreen(Screens().ShowMessage7, std::string("treasurer.jpg"), text);
}

void Victory() {
  const std::int32_t type = EnemyShip[TShipRecord::ShipType];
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
  if (SizeClass(Side::Enemy) > SizeClass(Side::Player) && EnemyShip[TShipRecord::Faction] != faction &&
      faction > 0 && CombatSituation[TCombatSituation::Active] == 0)
    CallRule(Rules().AwardSilverStar);
  if (type == -1 && Player[TPlayerRecord::GoldStar] == 0 && faction > 0) CallRule(Rules().AwardGoldStar);

  AddExperience(GetShipBounty(type));
  ShowExperienceNotice();
  Loot();
  EndFight();
}

void Defeat() {
  if (TutorialActive == 1 && TutorialStep >= 12 && TutorialStep <= 20 && GameDay < 50) {
    CallScreen(Screens().ShowMessage3, std::string("Tutorial"),
               std::string("Your shields have collapsed. Normally your ship would explode. But because this is a "
                           "tutorial we refresh your shields instead."));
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
  if (ShipCombatOver == 1 || PlayerShip[TShipRecord::Alive] <= 0 || EnemyShip[TShipRecord::Alive] <= 0) return;
  if (EnemyShip[TShipRecord::Shields] < 1)
    Victory();
  else if (PlayerShip[TShipRecord::Shields] < 1)
    Defeat();
}
