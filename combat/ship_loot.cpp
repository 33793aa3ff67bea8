/*
 * Works out the loot of a beaten ship and pays it out as credits. Loot draws the units aboard,
 * cuts them to the free hold, prices them, applies the multipliers and then tells the player. The
 * kind of contact fought, read through FoughtContact, affects both the amount and the price, and a
 * raid on the treasure fleet also enters the news list.
 */
#include "combat/ship_loot.h"

#include <cstdint>
#include <string>

#include "combat/combat_state.h"
#include "navigation/news_list.h"
#include "navigation/news_texts.h"
#include "state/awards.h"
#include "state/cargo_hold.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"
#include "state/screen_calls.h"

// Contact number 0 or below means no contact and gives null. Otherwise the pointer leads into the
// shared RadarContacts table, so the row is not the caller's to keep or free.
const TDataRow* FoughtContact() { return FightContact > 0 ? &RadarContacts[FightContact] : nullptr; }

namespace {

// Without an argument any trader matches; 3 or 4 asks for that sub-kind alone. False when there is
// no contact.
bool FoughtTrader(std::int32_t subKind = 0) {
  const TDataRow* contact = FoughtContact();
  return contact && (*contact)[TRadarContact::ContactKind] == ckTrader &&
         (subKind == 0 || (*contact)[TRadarContact::SubKind] == subKind);
}

void AnnounceTreasureFleetRaid() {
  // The second argument is a draw of 20 to 49. The returned slot is where the headline goes, and
  // it must be filled before the message reads it.
  const int slot = StartNewsItem(ntTreasureFleetRaid, Random(30) + 20);
  NewsHeadlines[slot] = "Treasure fleet attacked!";
  CallScreen(Screens().ShowMessage8, std::string("news.jpg"), std::string("News!"), NewsHeadlines[slot],
             NewsTreasureFleetRaidText(slot));
}

void Loot(LootKind kind) {
  const std::int32_t c = EnemyShip[TShipRecord::CargoCapacity];
  // A capacity of 50 gives 25 plus 0 to 24, so 25 to 49 units; without a trader the halving leaves
  // 12 to 24.
  std::int32_t u = Random(c / 2) + c / 2;
  if (!FoughtTrader()) u /= 2;
  // A wreck that held nothing (a missile, a ship too small to carry cargo)
  // leaves nothing to loot and nothing to tell of a full cargo bay.
  const bool nothingAboard = u <= 0;
  // A hold already over its size takes nothing: the free room is never negative.
  std::int64_t free = FreeCargoSpace();
  if (free < 0) free = 0;
  std::int32_t left = 0;
  // With 30 units and room for 12, 18 stay behind and 12 are taken. The narrowing casts lose
  // nothing, as free lies between 0 and u here.
  if (free < u) {
    left = u - static_cast<std::int32_t>(free);
    u = static_cast<std::int32_t>(free);
  }
  // Kept in 64 bits because the factors multiply: 40 units at 100 make 4000, times 20 for the
  // treasure fleet 80000, times 2 for a cargo bay 160000.
  std::int64_t money = static_cast<std::int64_t>(u) * (Random(140) + 70);
  if (FoughtTrader(3)) {
    CallScreen(Screens().ShowMessage3, std::string("Valuable cargo"),
               std::string("This vessel has loaded very valuable cargo. Your loot is three times as much worth as "
                           "usual!"));
    money *= 3;
  } else if (FoughtTrader(4)) {
    CallScreen(Screens().ShowMessage3, std::string("Treasure fleet"),
               std::string("This vessel belongs to the famous treasure fleet and has extremely valuable cargo. Your "
                           "loot is twenty times as much worth as usual!"));
    money *= 20;
    AnnounceTreasureFleetRaid();
  }
  if (kind == LootKind::CargoBay) {
    CallScreen(Screens().ShowMessage3, std::string("Plundering"),
               std::string("Because you have captured the whole cargo bay, you can loot two times more cargo than if "
                           "you simply destroyed the ship."));
    money *= 2;
  }
  // Brings the 64-bit sum into 32 bits before it is paid, so the notice below names the same
  // amount as the credits receive.
  const std::int32_t m = SaturatingAdd(0, money);
  AddSaturated(Player[TPlayerRecord::Credits], m);
  UpdateMoneyAndShields();

  if (nothingAboard) return;
  std::string text;
  if (u > 0 && left > 0)
    text = "Congratulations! You loot " + std::to_string(u) + "E of cargo (" + std::to_string(left) +
           "E have to be left behind due to limited cargo space). You can sell it for $" + FormatThousands(m) + ".";
  else if (u > 0)
    text = "Congratulations! You loot " + std::to_string(u) + "E of cargo. You can sell it for $" + FormatThousands(m) +
           ".";
  else
    text =
        "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy "
        "ship.";
  CallScreen(Screens().ShowMessage7, std::string("treasurer.jpg"), text);
}

}  // namespace

void LootEnemyShip(LootKind kind) { Loot(kind); }
