/*
 * Keeps the objects that drift in the star systems: it creates them, ages them and resolves them
 * when the player looks into one. SpaceObjects is the shared state, and a slot's Active field says
 * whether its other fields count. SpawnSpaceObject fills a slot with a rolled kind, which the
 * treasure and fleet code then overwrites with its own. InvestigateSpaceObject picks a handler by
 * kind and afterwards clears the slot, unless the object is meant to stay. Handlers talk to the
 * player through CallScreen and read a choice back from PictureQuestionResult.
 */
#include "navigation/space_objects.h"

#include <algorithm>
#include <limits>
#include <string>

#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/cargo_hold.h"
#include "state/character_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

constexpr int kSecretDataGood = 18;
constexpr int kOwnFleetLifetimeFactor = 20;

bool IsObjectSlot(std::int32_t slot) { return slot >= 1 && slot <= kSpaceObjectCount; }
bool HasPerk(int perk) { return Perks[perk] > 0; }

void RefreshIcons() { CallScreen(Screens().UpdateSpaceObjectIcons); }

// The space-object slot the player's ship is parked at, 0 when it is at none.
std::int32_t ParkedSlot() {
  // A negative location stands for a space object, so -3 means slot 3. The 0 returned otherwise
  // matches no slot, as slots start at 1.
  const std::int32_t location = PlayerShip[TShipRecord::Location];
  return location < 0 ? -location : 0;
}

bool SlotFree(std::int32_t system, std::int32_t slot) {
  return SpaceObjects[system][slot][TSpaceObjectRecord::Active] == 0 && slot != ParkedSlot();
}

// The player's net worth from the career rules; while they are not installed
// the finds are valued from nothing, and the floor of 2,500 applies.
std::int32_t NetWorth() { return AskRule(Rules().GetNetWorth, 0); }

void GiveCredits(std::int32_t value) {
  AddSaturated(Player[TPlayerRecord::Credits], value);
  UpdateMoneyAndShields();
}

// The opened pod is still active here, since InvestigateSpaceObject clears it only afterwards. The
// new objects therefore cannot land in its slot, where that removal would wipe them out.
void OpenLifepod(std::int32_t system, std::int32_t slot) {
  bool otherEmpty = false;
  for (int k = 1; k <= kSpaceObjectCount; ++k)
    if (k != slot && SpaceObjects[system][k][TSpaceObjectRecord::Active] == 0) otherEmpty = true;
  // One other empty slot is enough for the good outcome. If only one can be filled, the second
  // spawn returns 0 and changes nothing.
  if (otherEmpty) {
    SpawnSpaceObject(system);
    SpawnSpaceObject(system);
    CallScreen(Screens().ShowMessage1, std::string("Lifepod:"),
               std::string("You open the lifepod. The crew is dead, but you are able to download information about "
                           "hidden locations [Hint: See travel map for newly spawned locations]."),
               std::string("lifepodr.jpg"));
  } else {
    CallScreen(Screens().ShowMessage1, std::string("Lifepod:"),
               std::string("You open the lifepod. The crew is dead and you cannot find anything else of value."),
               std::string("lifepodr.jpg"));
  }
}

void RaiseTreasure() {
  // The divisor sets how far the roll can reach: a net worth of 200,000 gives a range of 10,000
  // here, but 6,666 with the 30 used for an artifact.
  const std::int32_t value = RollSpaceObjectValue(NetWorth(), 20);
  GiveCredits(value);
  CallScreen(Screens().ShowMessage1, std::string("Treasure:"),
             "You have found a hidden treasure. It is worth about " + FormatThousands(value) + " credits.",
             std::string("treasurer.jpg"));
}

void LootGhostShip() {
  CallScreen(Screens().ShowMessage1, std::string("Ghost ship:"),
             std::string("There are no lifesigns on board of the ghost ship, but there is a reactor breach and the "
                         "ship can explode anytime. Hurry!"),
             std::string("ghostshipr.jpg"));
  const std::int32_t capacity = PlayerShip[TShipRecord::CargoCapacity];
  // At least half the hold's capacity is on offer. With a capacity of 40 and a draw of 25, 45
  // units are wanted; if 30 fit, 30 are looted and 15 left behind.
  const std::int32_t wanted = Random(capacity) + capacity / 2;
  // The limit of 101 is applied in 64 bits before the cast, and it also caps the loot however
  // large the hold is. A negative free space is turned into no loot by the next line.
  const auto room = static_cast<std::int32_t>(std::min<std::int64_t>(FreeCargoSpace(), 101));
  const std::int32_t looted = std::max(0, std::min(wanted, room));
  const std::int32_t left = wanted > looted ? wanted - looted : 0;
  // The loot is paid out as credits at once and the cargo hold is not changed. With 30 units and a
  // draw of 50, the price is 120 each and the value 3,600.
  const std::int32_t value = SaturatingAdd(0, static_cast<std::int64_t>(looted) * (70 + Random(140)));
  GiveCredits(value);
  std::string text;
  if (looted <= 0) {
    text =
        "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy "
        "ship.";
  } else if (left > 0) {
    text = "Congratulations! You loot " + std::to_string(looted) + "E of cargo (" + std::to_string(left) +
           "E have to be left behind due to limited cargo space). You can sell it for $" + FormatThousands(value) + ".";
  } else {
    text = "Congratulations! You loot " + std::to_string(looted) + "E of cargo. You can sell it for $" +
           FormatThousands(value) + ".";
  }
  CallScreen(Screens().ShowMessage7, std::string("treasurer.jpg"), text);
}

void TakeArtifact() {
  // Cleared first so that the answer to an earlier question cannot be taken for this one. Any
  // result but daFirst, daNone included, leads to the experience reward below.
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("Alien Artifact:"),
             std::string("You have found a strange little alien artifact. You can either sell it on the black market "
                         "or give it to your government for fame."),
             std::string("alienartifactr.jpg"), std::string("Sell"), std::string("Give"));
  if (PictureQuestionResult == daFirst) {
    const std::int32_t value = RollSpaceObjectValue(NetWorth(), 30);
    GiveCredits(value);
    CallScreen(Screens().ShowMessage3, std::string("Black market:"),
               "You sell the artifact on the black market and receive " + FormatThousands(value) + " credits.");
    return;
  }
  const std::int32_t level = Player[TPlayerRecord::ExperienceLevel];
  const std::int32_t needed = GetExperienceForLevel(level);
  // Below level 2 the reward is a quarter of the experience figure for the current level, from
  // then on an eighth. For a figure of 1,000 that is 250 or 125.
  AddExperience(level < 2 ? needed / 4 : needed / 8);
  ShowExperienceNotice();
}

// Returns whether the data was kept (and the object is to go).
bool DownloadSecretData() {
  const std::int32_t capacity = std::max(0, PlayerShip[TShipRecord::CargoCapacity]);
  std::int32_t units = 0;
  // The perk allows a full hold up to 100 units; without it the amount is half the hold plus a
  // draw, up to 50. With a capacity of 80 the perk gives 80, while a draw of 15 without it makes
  // 55, cut to 50. Ship class 1 then keeps a quarter, so 50 becomes 12.
  if (HasPerk(pkTraitor)) {
    units = std::min(capacity, 100);
  } else {
    const std::int32_t half = capacity / 2;
    units = std::min(half + Random(half), 50);
  }
  if (GetShipClass(PlayerShip[TShipRecord::ShipType]) == 1) units /= 4;
  std::int32_t left = 0;
  const auto room =
      static_cast<std::int32_t>(std::min<std::int64_t>(FreeCargoSpace(), std::numeric_limits<std::int32_t>::max()));
  if (units > room) {
    left = units - room;
    units = room;
  }
  std::string text = "You receive some transmissions including secret data. You download " + std::to_string(units) +
                     " units of secret data on large data carriers.";
  if (left > 0) text += " You have to leave " + std::to_string(left) + " units behind, due to limited cargo space.";
  // Nothing has been loaded yet: the text announces the amount, and the hold changes only after
  // the player keeps the data and the spy sensors are found. Either refusal returns false, so the
  // object stays and a later visit rolls the amount again.
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("Secret data:"), text, std::string("GeneralMissionPic.jpg"),
             std::string("Keep (Illegal)"), std::string("Delete"));
  if (PictureQuestionResult != daFirst) return false;
  if (!HasSpySensors()) {
    CallScreen(Screens().ShowMessage3, std::string("N/A"),
               std::string("Sorry, you need to have the \"spy sensors\" upgrade for your ship in order to decode the "
                           "data."));
    return false;
  }
  AddSaturated(CargoHold[kSecretDataGood], units);
  return true;
}

}  // namespace

// The product is formed in 64 bits so that a large draw times the rank cannot overflow. With a net
// worth of 200,000 and divisor 20, a draw of 3,000 at rank 4 gives 12,000. A divisor of zero or
// less, or a negative net worth, makes the range 0, and the result then still obeys the lower
// bound.
std::int32_t RollSpaceObjectValue(std::int32_t netWorth, std::int32_t divisor) {
  const std::int32_t range = divisor > 0 ? std::max(0, netWorth / divisor) : 0;
  std::int64_t value = std::clamp<std::int64_t>(static_cast<std::int64_t>(Random(range)) * Player[TPlayerRecord::Rank],
                                                0, std::numeric_limits<std::int32_t>::max());
  // Rounding is optional and comes before the last clamp, so the limits hold whatever the rounding
  // rule returns.
  if (Rules().RoundToNiceAmount) value = Rules().RoundToNiceAmount(static_cast<std::int32_t>(value));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 2500, 50000));
}

std::int32_t SpawnSpaceObject(std::int32_t system) {
  if (!IsSystem(system)) return 0;
  std::int32_t slot = 0;
  for (int k = 1; k <= kSpaceObjectCount; ++k) {
    if (!SlotFree(system, k)) continue;
    // The first free slot is taken for certain, and each later free one replaces the choice about
    // 40 times in 100. With all four free, slot 4 is picked in about 40% of cases, slot 3 in 24%,
    // slot 2 in 14% and slot 1 in 22%.
    if (slot == 0 || Random(100) < 40) slot = k;
  }
  if (slot == 0) return 0;

  auto& object = SpaceObjects[system][slot];
  object[TSpaceObjectRecord::Active] = 1;
  object[TSpaceObjectRecord::DaysLeft] = kSpaceObjectLifetime;
  // This kind is only a default: the perk tests below may replace it, and so may callers once they
  // have the slot number.
  const std::int32_t r = Random(100);
  object[TSpaceObjectRecord::Kind] = r <= 20   ? sokLifepod
                                     : r <= 60 ? sokTreasure
                                     : r <= 80 ? sokGhostShip
                                               : sokArtifact;

  const std::int32_t c = Random(100);
  const std::int32_t player = Player[TPlayerRecord::Faction];
  const std::int32_t owner = StarSystems[system][TStarSystemRecord::Owner];
  // Both numbers are checked against the table's range before they index it, so a system without a
  // valid owner counts as not at war.
  const bool playerAtWarWithOwner = player >= 0 && player < kFactionCount && owner >= 0 && owner < kFactionCount &&
                                    FactionRelations[player][TFactionRecord::AtWarWith(owner)] > 0;
  // A player of faction 0 needs no particular owner for either kind of secret data. With both
  // perks such a player gets the second kind for any roll up to 30, because the later test
  // overwrites the earlier one.
  if (HasPerk(pkSpy) && ((owner != player && playerAtWarWithOwner) || player == 0) && c <= 20)
    object[TSpaceObjectRecord::Kind] = sokEnemySecretData;
  if (HasPerk(pkTraitor) && (owner == player || player == 0) && c <= 30)
    object[TSpaceObjectRecord::Kind] = sokOwnSecretData;
  RefreshIcons();
  return slot;
}

std::int32_t RevealHiddenTreasure(std::int32_t system) {
  const std::int32_t slot = SpawnSpaceObject(system);
  // Only the kind is replaced, so slot choice and lifetime follow the same rules as for an object
  // that appears by chance.
  if (slot != 0) SpaceObjects[system][slot][TSpaceObjectRecord::Kind] = sokTreasure;
  return slot;
}

void RemoveSpaceObject(std::int32_t system, std::int32_t slot) {
  if (!IsSystem(system) || !IsObjectSlot(slot)) return;
  // Only Active is cleared. The old kind and days stay in the record until SpawnSpaceObject writes
  // new ones, so readers must test Active first.
  SpaceObjects[system][slot][TSpaceObjectRecord::Active] = 0;
  RefreshIcons();
}

// The order of the three passes matters. Ageing comes first, so a slot that runs out can be filled
// again the same day and new objects do not lose a day at once. Fleet bases come before the chance
// objects, which could otherwise take the last free slot.
void AgeAndSpawnSpaceObjects() {
  const std::int32_t here = PlayerShip[TShipRecord::System];
  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kSpaceObjectCount; ++k) {
      auto& object = SpaceObjects[s][k];
      if (object[TSpaceObjectRecord::Active] <= 0) continue;
      AddSaturated(object[TSpaceObjectRecord::DaysLeft], -1);
      // An object with one day left drops to 0 and vanishes in this step, so a lifetime of 15
      // lasts fifteen daily steps.
      if (object[TSpaceObjectRecord::DaysLeft] > 0) continue;
      object[TSpaceObjectRecord::Active] = 0;
      if (s == here) RefreshIcons();
    }

  if (Player[TPlayerRecord::Faction] == faOwnEmpire) {
    for (int s = 1; s <= kSystemCount; ++s) {
      const auto& row = StarSystems[s];
      // Systems that do not exist, belong to someone else or are the target of a fleet invasion
      // get no new base. A base already there is not removed by this test.
      if (row[TStarSystemRecord::Exists] <= 0 || row[TStarSystemRecord::Owner] != faOwnEmpire ||
          row[TStarSystemRecord::FleetInvasionTarget] != 0)
        continue;
      bool hasBase = false;
      for (int k = 1; k <= kSpaceObjectCount; ++k)
        if (SpaceObjects[s][k][TSpaceObjectRecord::Active] > 0 &&
            SpaceObjects[s][k][TSpaceObjectRecord::Kind] == sokOwnFleet)
          hasBase = true;
      if (hasBase) continue;
      const std::int32_t slot = SpawnSpaceObject(s);
      // With no slot free the system goes without a base for now, and the next daily step tries
      // again.
      if (slot == 0) continue;
      SpaceObjects[s][slot][TSpaceObjectRecord::Kind] = sokOwnFleet;
      // Stretches the 15 days just set by the spawn to 300. When they run out, the ageing pass
      // frees the slot and this pass can set up a new base the same day.
      SpaceObjects[s][slot][TSpaceObjectRecord::DaysLeft] *= kOwnFleetLifetimeFactor;
    }
  }

  for (int s = 1; s <= kSystemCount; ++s)
    for (int k = 1; k <= kSpaceObjectCount; ++k)
      if (SlotFree(s, k) && Random(200) <= 1) SpawnSpaceObject(s);
}

void InvestigateSpaceObject(std::int32_t slot) {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  if (!IsSystem(system) || !IsObjectSlot(slot)) return;
  const auto& object = SpaceObjects[system][slot];
  if (object[TSpaceObjectRecord::Active] <= 0) return;
  switch (object[TSpaceObjectRecord::Kind]) {
    case sokLifepod: OpenLifepod(system, slot); break;
    case sokTreasure: RaiseTreasure(); break;
    case sokGhostShip: LootGhostShip(); break;
    case sokArtifact: TakeArtifact(); break;
    // Returns instead of breaking, so the fleet base is not removed and can be visited again.
    case sokOwnFleet: CallScreen(Screens().ShowFleetCommandScreen); return;
    case sokEnemySecretData:
    case sokOwnSecretData:
      if (!DownloadSecretData()) return;
      break;
    default: return;
  }
  RemoveSpaceObject(system, slot);
}
