/*
 * Offers ships by the owner of the player's present location and carries out the trade-in. The
 * slot functions look up a fixed table by slot and owner, ShowShipForSale prepares the figures for
 * one chosen type, and BuyShip makes the exchange. They share the global player, ship and location
 * records, so the result depends on where the ship is when they are called. BuyShip makes all its
 * checks and asks its question before it changes the credits or the ship, and the later steps
 * build on the new ship type.
 */
#include "trade/shipyard.h"

#include <algorithm>
#include <cctype>

#include "state/awards.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "trade/equipment_offers.h"

namespace {

// Slot 1..12 by owner 1..5.
constexpr std::int32_t kOffers[kShipyardSlotCount + 1][6] = {
    {},
    {0, 21, 1, 1, 1, 1},  // fighters
    {0, 3, 2, 2, 4, 2},
    {0, 5, 5, 5, 5, 5},
    {0, 6, 6, 6, 6, 6},  // corvettes
    {0, 7, 20, 8, 8, 20},
    {0, 0, 0, 0, 22, 0},
    {0, 9, 9, 9, 10, 9},  // destroyers
    {0, 11, 11, 11, 11, 11},
    {0, 0, 0, 0, 0, 0},
    {0, 27, 13, 13, 13, 13},  // cruisers
    {0, 14, 14, 14, 14, 14},
    {0, 0, 15, 15, 15, 15},
};

std::string Money(std::int64_t amount) { return "$ " + FormatThousands(amount); }

// Goes by the size class alone, unlike the status screen's class word, which also looks at the
// role.
const char* ClassWord(std::int32_t sizeClass) {
  switch (sizeClass) {
    case 1: return "Fighter";
    case 2: return "Corvette";
    case 3: return "Destroyer";
    case 4: return "Cruiser";
    case 5: return "Battleship";
    default: return "";
  }
}

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

}  // namespace

// The system and slot are checked before they index the location table. The 0 for a place outside
// it fails HasShipyardOffers, so such a place simply has nothing for sale.
std::int32_t ShipyardOwner() {
  const int system = PlayerShip[TShipRecord::System];
  const int slot = PlayerShip[TShipRecord::Location];
  if (!IsSystem(system) || slot < 1 || slot > kSlotCount) return 0;
  return Locations[system][slot][TLocationRecord::Owner];
}

bool HasShipyardOffers(std::int32_t owner) { return owner >= faFederation && owner <= faOwnEmpire; }

// Row 0 and column 0 of the table are padding, so slot and owner index it directly: slot 6 for
// owner 4 gives type 22, and for owner 1 it gives 0, an empty slot.
std::int32_t ShipyardOffer(std::int32_t owner, int slot) {
  if (!HasShipyardOffers(owner) || slot < 1 || slot > kShipyardSlotCount) return 0;
  return kOffers[slot][owner];
}

ShipyardSlots FillShipyardSlots() {
  ShipyardSlots offers;
  offers.credits = Money(Player[TPlayerRecord::Credits]);
  const std::int32_t owner = ShipyardOwner();
  offers.filled = HasShipyardOffers(owner);
  // Runs even without an owner list. The types are then all 0, and `filled` is what tells the
  // caller not to treat them as a new list.
  for (int slot = 1; slot <= kShipyardSlotCount; ++slot) offers.types[slot] = ShipyardOffer(owner, slot);
  return offers;
}

std::string ShipyardSlotPicture(std::int32_t type) { return GetShipPictureBase(type) + "_topwire.jpg"; }

std::string ShipyardSlotReaderName(std::int32_t type) {
  std::string word = ClassWord(GetShipProperty(type, spSizeClass));
  if (type <= 0 || word.empty()) return "Not available";
  // The character goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return GetShipName(type) + " " + word;
}

std::int32_t TradeInValue() { return AskRule(Rules().GetShipValue, 0, PlayerShip); }

// The livery is that of the shipyard's owner, not of the player's present ship. BuyShip stores the
// same owner as the ship's faction, so the picture matches what is bought.
std::string ShipScenePicture(std::int32_t type, const char* suffix) {
  return GetShipPictureName(type, ShipyardOwner()) + suffix;
}

ShipForSale ShowShipForSale(std::int32_t type) {
  ShipForSale ship;
  ship.picture = ShipScenePicture(type, "_scene_sm.jpg");
  ship.name = GetShipName(type);
  ship.description = GetShipDescription(type);
  ship.kind = ClassWord(GetShipProperty(type, spSizeClass));
  ship.damage = std::to_string(GetShipProperty(type, spGunDamage)) + " pts.";
  ship.shields = std::to_string(GetShipProperty(type, spBaseShields)) + " pts.";
  ship.cargo = std::to_string(GetShipProperty(type, spCargoSpace)) + " U";
  ship.special = GetShipSpecialName(GetShipProperty(type, spSpecial));
  const std::int32_t price = GetShipProperty(type, spPrice);
  const std::int32_t tradeIn = TradeInValue();
  ship.price = Money(price);
  ship.oldShip = Money(tradeIn);
  // The subtraction is done in 64 bits and stops at 0 for display only. With a price of 50,000 and
  // a trade-in of 60,000 the panel shows "$ 0", while BuyShip pays out the 10,000.
  ship.balance = Money(std::max<std::int64_t>(0, static_cast<std::int64_t>(price) - tradeIn));
  return ship;
}

ShipPurchase BuyShip(std::int32_t type, const std::function<void()>& redrawScreen) {
  // An empty slot holds no ship: nothing is sold, nothing is said.
  if (type <= 0 || GetShipProperty(type, spSizeClass) == 0) return ShipPurchase::EmptySlot;
  if (type == PlayerShip[TShipRecord::ShipType]) {
    Notice("N/A", "You already own this kind of ship.");
    return ShipPurchase::AlreadyOwned;
  }
  // A trade-in worth more than the new ship pays the player the difference.
  const std::int64_t cost = static_cast<std::int64_t>(GetShipProperty(type, spPrice)) - TradeInValue();
  // A negative cost passes even with no credits. The cost is fixed before the ship type changes,
  // because TradeInValue reads the player's ship and would otherwise value the new one.
  if (cost > Player[TPlayerRecord::Credits]) {
    Notice("Not enough money!", "Unfortunately you do not have enough money to buy this ship.");
    return ShipPurchase::NotEnoughMoney;
  }
  // Cleared first so that an answer left from an earlier question cannot count as a yes. The code
  // reads the result right after the call, so the dialog must have stored its answer by the time
  // it returns.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Purchase ship?"),
             "Do you really wish to buy this ship (" + GetShipName(type) + ") ?");
  if (YesNoQuestionResult != daYes) return ShipPurchase::Declined;

  CallScreen(Screens().PlayRewardJingle);
  // Subtracting a negative cost adds the difference to the credits, and the saturating add keeps a
  // large payout from overflowing the field.
  AddSaturated(Player[TPlayerRecord::Credits], -cost);
  PlayerShip[TShipRecord::ShipType] = type;
  const std::int32_t owner = ShipyardOwner();
  PlayerShip[TShipRecord::Faction] = owner;
  PlayerShip[TShipRecord::TowedShipFaction] = owner;
  // Set before the display update on the next line, so that the new credits and shields appear
  // together.
  PlayerShip[TShipRecord::Shields] = GetShipProperty(type, spBaseShields);
  UpdateMoneyAndShields();
  // The old model numbers were chosen for the old ship type, so each equipment field is cleared
  // before the defaults are fitted. The loop relies on the class codes from ecGuns to ecEcm being
  // consecutive.
  for (int c = ecGuns; c <= ecEcm; ++c) PlayerShip[EquipmentField(c)] = 0;
  // The cargo stays aboard even when the new hold is smaller: the hold then
  // has no room left (FreeCargoSpace) until it is unloaded.
  PlayerShip[TShipRecord::CargoCapacity] = GetCargoCapacity(type, 0);
  FitDefaultEquipment();

  // Every mission offer of the galaxy is drawn anew for the new ship.
  for (int system = 1; system <= kSystemCount; ++system) {
    // The refresh rule is given no offer number, so each offer is marked inactive and followed by
    // its own call before the next one is touched.
    for (int offer = 1; offer <= kOfferCount; ++offer) {
      MissionOffers[system][offer][TMissionRecord::Active] = 0;
      CallRule(Rules().RefreshMissionOffers);
    }
  }

  // The callback may be left empty; calling an empty std::function would throw.
  if (redrawScreen) redrawScreen();
  CallScreen(Screens().ShowMessage1, std::string("Congratulations!"),
             std::string("You have successfully bought the new ship!"), ShipScenePicture(type, "_scene.jpg"));

  // Marines and droids do not count towards the minimum. With a minimum of 20 and 12 aboard in
  // these three groups, 8 crewmen are added below at no charge.
  const std::int64_t crew = static_cast<std::int64_t>(PlayerShip[TShipRecord::Crewmen]) +
                            PlayerShip[TShipRecord::Officers] + PlayerShip[TShipRecord::Pirates];
  const std::int32_t minimum = GetShipProperty(type, spMinCrew);
  if (minimum > crew) {
    AddSaturated(PlayerShip[TShipRecord::Crewmen], minimum - crew);
    Notice("New crewmen!",
           "Your crew is spreading the word about your new ship and soon new volunteers show up to join your crew "
           "for glory and adventure.");
  }
  return ShipPurchase::Bought;
}
