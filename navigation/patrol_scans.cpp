/*
 * Rolls for events at the ship's current place and applies the outcome straight to the shared game
 * state: the player, the ship, its hold and the faction relations. Both scans draw a number and
 * hand it to one common test; a hit leads to a criminal flag, a message and then a police fight.
 * The mutiny roll and the tow arrival depend on the same criminal days that a detection raises.
 * Selling or keeping a towed ship starts from the answer that the question dialog leaves in a
 * global.
 */
#include "navigation/patrol_scans.h"

#include <algorithm>
#include <string>

#include "navigation/day_tick.h"
#include "navigation/encounters.h"
#include "navigation/hideout_reveal.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_fight_request.h"
#include "state/ship_types.h"

namespace {

constexpr int kHiddenCargoBay = 13;  // ship special

bool ShipAlive() { return PlayerShip[TShipRecord::Alive] > 0; }

// The location row of the ship's place, or none at a space object or in an unknown system.
TDataRow* ShipLocation() {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  const std::int32_t slot = PlayerShip[TShipRecord::Location];
  // Both indices are checked before Locations is read, so callers need only test for null.
  if (!IsSystem(system) || slot < 1 || slot > kSlotCount) return nullptr;
  return &Locations[system][slot];
}

std::int32_t Owner(const TDataRow& location) { return location[TLocationRecord::Owner]; }

// The faction test comes first because an unowned place has no row in FactionRelations; such a
// place never counts as wanting the player. Zero or negative days mean not wanted.
bool WantedBy(std::int32_t faction) {
  return IsFaction(faction) && FactionRelations[faction][TFactionRecord::CriminalDays] > 0;
}

// The caller draws r, which sets the odds. With a chance of 40, r from 0 to 40 hits: 41 in 4000
// for a flight tick, 41 in 200 for an arrival.
bool ScanFinds(std::int32_t r) {
  const TDataRow* place = ShipLocation();
  if (!ShipAlive() || place == nullptr) return false;
  const std::int32_t kind = (*place)[TLocationRecord::Kind];
  const std::int32_t owner = Owner(*place);
  return (kind > 0 || kind == lkWormhole) && HoldCarriesContraband() && PatrolScanChance() >= r && IsFaction(owner) &&
         owner != faOwnEmpire;
}

// The police of the system's owner come for the player.
void PoliceFight(std::int32_t system) {
  ShipFightRequest fight;
  fight.faction = StarSystems[system][TStarSystemRecord::Owner];
  const std::int32_t sizeClass = GetShipProperty(PlayerShip[TShipRecord::ShipType], spSizeClass);
  fight.shipType = PickWarship(GetSystemKind(system), system, sizeClass, fight.faction);
  fight.expertise = 2;
  fight.level = Random(3);
  fight.enemySlot12Ability = abTractorBeam;
  FightHostileShip(fight);
}

// Call only after ScanFinds has returned true: that guarantees a location and a valid owner,
// neither of which is checked again here. The criminal days count with the place's owner, while
// the police come from the system's owner.
void ContrabandDetected(bool inFlight) {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  std::int32_t& criminalDays = FactionRelations[Owner(*ShipLocation())][TFactionRecord::CriminalDays];
  // A negative count would swallow part of the penalty: from -30, a penalty of 70 would leave only
  // 40 days.
  if (criminalDays < 0) criminalDays = 0;
  // Adds 60 to 119 days on top of those still running, so repeated detections pile up.
  AddSaturated(criminalDays, Random(60) + 60);
  CallScreen(Screens().ShowMessage3, std::string("Contraband detected!"),
             std::string("A patrol has scanned your ship routinely and detected the contraband on board of your "
                         "ship! You are flagged criminal and have to defend against the police!"));
  if (inFlight && Player[TPlayerRecord::HideoutHintGiven] == 0) GiveFirstHideoutHint(system);
  PoliceFight(system);
}

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

void SellTowedShip(std::int32_t sale) {
  // A type of 0 means nothing is in tow, which keeps the next arrival from offering the same ship
  // again.
  PlayerShip[TShipRecord::TowedShipType] = 0;
  AddSaturated(Player[TPlayerRecord::Credits], sale);
  UpdateMoneyAndShields();
  Notice("Enemy ship sold!", "You sell the enemy ship for $ " + FormatThousands(sale) + ". Good deal!");
}

// One crew member off, the crewmen first, then pirates, marines, officers, droids.
bool DropOneCrewMember() {
  for (int field :
       {TShipRecord::Crewmen, TShipRecord::Pirates, TShipRecord::Marines, TShipRecord::Officers, TShipRecord::Droids}) {
    if (PlayerShip[field] > 0) {
      --PlayerShip[field];
      return true;
    }
  }
  // Nobody is left to remove; the caller's loop ends on this.
  return false;
}

// Negative counts are taken as 0, so they can't hide crew in another field, and the 64-bit sum
// can't overflow.
std::int64_t CrewAboard() {
  std::int64_t crew = 0;
  for (int kind = crCrewmen; kind <= crDroids; ++kind) crew += std::max(0, PlayerShip[CrewField(kind)]);
  return crew;
}

}  // namespace

// Integer steps in this order: 40 plain, 20 with the record, 30 with the bay, 20 - 5 = 15 with
// both.
std::int32_t PatrolScanChance() {
  std::int32_t chance = 40;
  if (Perks[pkCleanRecord] > 0) chance /= 2;
  if (GetShipProperty(PlayerShip[TShipRecord::ShipType], spSpecial) == kHiddenCargoBay) chance -= chance / 4;
  return std::max(chance, 5);
}

bool HoldCarriesContraband() {
  for (int good = kFirstContraband; good <= kGoodCount; ++good)
    if (CargoHold[good] != 0) return true;
  return false;
}

void InFlightPatrolScan() {
  if (ScanFinds(Random(4000))) ContrabandDetected(true);
}

void ArrivalPatrolScan() {
  if (ScanFinds(Random(200))) ContrabandDetected(false);
}

void ArrivalMutinyRoll() {
  const TDataRow* place = ShipLocation();
  if (place == nullptr || (*place)[TLocationRecord::Kind] <= 0 || !WantedBy(Owner(*place))) return;
  std::int32_t& crewmen = PlayerShip[TShipRecord::Crewmen];
  std::int32_t& officers = PlayerShip[TShipRecord::Officers];
  std::int32_t& marines = PlayerShip[TShipRecord::Marines];
  // Pirates and droids don't mutiny, so a crew made up of them alone ends here without a draw.
  if (crewmen == 0 && officers == 0 && marines == 0) return;
  const std::int32_t r = officers != 0 ? Random(40) : Random(100);
  if (r > 5) return;
  Notice("Mutiny!",
         "Some members of your crew do not want to serve a criminal any longer and steal an escape pod to flee to "
         "the planet surface. You should try to hire pirates at pirate hideouts instead!");
  // Each group loses from 0 to one less than its size: 10 crewmen lose 0 to 9, so a group with
  // members keeps at least one.
  for (std::int32_t* crew : {&crewmen, &officers, &marines}) *crew = std::max(0, *crew - Random(*crew));
}

void TowedShipArrival() {
  const std::int32_t towed = PlayerShip[TShipRecord::TowedShipType];
  const TDataRow* place = ShipLocation();
  if (towed <= 0 || place == nullptr || (*place)[TLocationRecord::Visible] <= 0) return;
  const std::string name = GetShipName(towed);
  const std::int32_t kind = (*place)[TLocationRecord::Kind];
  // A hideout is handled before the general kind and wanted tests, so it gives its own notice and
  // never reaches the sale.
  if (kind == lkPirateHideout) {
    Notice("Towing...", "You are still towing the captured " + name +
                            " class ship. Unfortunately the pirate outpost does not have a starport capable of "
                            "repairs.");
    return;
  }
  if (kind <= 0) return;
  if (WantedBy(Owner(*place))) {
    Notice("Careful!", "Patrols are looking out for you while you are still towing the captured " + name +
                           " class ship. You have to tow it to a friendly planet in order to sell or repair it.");
    return;
  }
  const std::int32_t sale = GetShipProperty(towed, spPrice) / 5;
  CallScreen(Screens().PlayRewardJingle);
  // Cleared first so that an answer left from an earlier question can't sell or swap the ship. If
  // it is still daNone afterwards, the ship stays in tow.
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("Keep towed ship?"),
             "You tow the captured ship to the space port. If you decide to SELL the captured ship you get $ " +
                 FormatThousands(sale) +
                 ". On the other hand if you decide to keep it, you lose your old ship to pay for the repairs and "
                 "bribes.",
             GetShipPictureName(towed, PlayerShip[TShipRecord::TowedShipFaction]) + "_scene.jpg",
             std::string("Sell it"), std::string("Keep it"));
  if (PictureQuestionResult == daFirst) SellTowedShip(sale);
  if (PictureQuestionResult == daSecond) KeepTowedShip();
}

void KeepTowedShip() {
  // Copied before the field is cleared below, since the shields and the crew room still need it.
  const std::int32_t type = PlayerShip[TShipRecord::TowedShipType];
  PlayerShip[TShipRecord::ShipType] = type;
  PlayerShip[TShipRecord::TowedShipType] = 0;
  PlayerShip[TShipRecord::Faction] = PlayerShip[TShipRecord::TowedShipFaction];
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(type);
  UpdateMoneyAndShields();

  // The old ship's equipment is not carried over; the slots are emptied before the default
  // fitting, which runs with the new ship type already set.
  for (int c = ecGuns; c <= ecEcm; ++c) PlayerShip[EquipmentField(c)] = 0;
  CallRule(Rules().FitDefaultEquipment);
  // The hold takes the new ship's size at once; what no longer fits stays
  // aboard, and the free space is 0 until it is sold.
  UpdateCargoSpace();

  const std::int32_t system = PlayerShip[TShipRecord::System];
  // The old offers are switched off before the refresh, and only in a known system, as the number
  // indexes the table.
  if (IsSystem(system))
    for (int slot = 1; slot <= kOfferCount; ++slot) MissionOffers[system][slot][TMissionRecord::Active] = 0;
  CallRule(Rules().RefreshMissionOffers);

  // Read after the refitting because the room depends on the cargo system model as well as the
  // ship type.
  const std::int64_t room = GetCrewCapacity(type, PlayerShip[TShipRecord::CargoSystemModel]);
  if (CrewAboard() <= room) return;
  Notice("Crew members leave!",
         "Some crew members leave your ship due to a lower maximum amount of crew members allowed on the new ship.");
  // Removes one member per round until the crew fits: 58 aboard with room for 50 takes eight
  // rounds. The limit of 1000 rounds bounds the loop.
  for (int round = 0; round < 1000 && CrewAboard() > room; ++round)
    if (!DropOneCrewMember()) break;
}
