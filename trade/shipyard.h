#pragma once
// The shipyard: the ship types each owner of a location builds in its twelve
// offer slots, the detail of an offered ship beside the player's trade-in,
// and the purchase that trades the player's ship in for a new one.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

inline constexpr int kShipyardSlotCount = 12;  // four rows of three: fighters, corvettes, destroyers, cruisers

// The owner of the location the player's ship is at (0 outside the tables).
std::int32_t ShipyardOwner();
// Whether an owner (1..5) builds ships; the pirates (0) and unknown owners do not.
bool HasShipyardOffers(std::int32_t owner);
// The ship type an owner offers in slot 1..12; 0 for an empty slot and for an
// owner without offers.
std::int32_t ShipyardOffer(std::int32_t owner, int slot);

// The twelve slots as FillShipyardSlots shows them.
struct ShipyardSlots {
  std::string credits;  // CreditsValue, "$ " and the credits
  // Whether the owner has a list; without one the slots keep the types of the last fill.
  bool filled = false;
  std::array<std::int32_t, kShipyardSlotCount + 1> types{};  // 1..12, 0 an empty slot
};
ShipyardSlots FillShipyardSlots();
// A slot's picture: the type's picture base + "_topwire.jpg" ("NotAvailable" for an empty slot).
std::string ShipyardSlotPicture(std::int32_t type);
// A slot's name for the screen reader: the ship's name and its lower-case
// class word ("Dart fighter"), or "Not available".
std::string ShipyardSlotReaderName(std::int32_t type);

// The detail panel of an offered ship (type > 0), with the player's trade-in.
struct ShipForSale {
  std::string picture;      // ShipPicture, the ship in the owner's livery + "_scene_sm.jpg"
  std::string name;         // ShipName
  std::string description;  // ShipDescription
  std::string kind;         // TypeValue, "Fighter" .. "Battleship"
  std::string damage;       // DamageValue, "NN pts."
  std::string shields;      // ShieldsValue, "NN pts."
  std::string cargo;        // CargoValue, "NN U"
  std::string special;      // SpecialityValue, the ship special's name
  std::string price;        // PriceValue
  std::string oldShip;      // OldShipValue, the trade-in value of the player's ship
  std::string balance;      // BalanceValue, price less trade-in, never below 0
};
ShipForSale ShowShipForSale(std::int32_t type);
// The pictures of the "[...more]" and purchase dialogs: the type in the owner's livery + suffix.
std::string ShipScenePicture(std::int32_t type, const char* suffix);

// The player's ship's trade-in value (the career rules' ship value).
std::int32_t TradeInValue();

enum class ShipPurchase { Bought, EmptySlot, AlreadyOwned, NotEnoughMoney, Declined };

// Buys a ship of the type in the selected slot, trading in the player's ship,
// after the screen's button sound. An empty slot, the type already owned, too
// few credits and a declined confirmation change nothing. A purchase fits the
// new ship with the default equipment and the owner's livery, keeps the crew,
// cargo and towed ship, draws every mission offer of the galaxy anew, lets
// the screen redraw itself (`redrawScreen`) before the congratulations, and
// tops the crew up to the new ship's minimum.
ShipPurchase BuyShip(std::int32_t type, const std::function<void()>& redrawScreen);
