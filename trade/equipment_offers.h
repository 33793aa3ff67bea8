#pragma once
// The equipment a ship may buy: the five offers of each class by the ship's
// size class, what an upgrade costs with the trade-in of the fitted model,
// the purchase with its refusals, the model details the offer window shows,
// and the default fitting of a new ship.

#include <array>
#include <cstdint>
#include <string>

// An offer slot that holds no model (the empty fifth slot of missiles,
// engines, cargo systems and ECM): shown, never bought.
inline constexpr std::int32_t kNoModel = -1;

// The model of offer 1..5 of a class for a size class 1..5; kNoModel for an
// empty slot. An unknown size class offers models 0, 1, 2, 3 and 9 (the
// fifth slot empty where the class has no fifth offer); an unknown class
// offers nothing.
std::int32_t OfferedModel(int equipmentClass, int sizeClass, int offer);
// Whether a model is among the offers of a class for a size class.
bool IsOffered(int equipmentClass, int sizeClass, std::int32_t model);
// The first offer: the model a new ship of that size class is fitted with.
std::int32_t DefaultEquipmentModel(int equipmentClass, int sizeClass);

// The offer window of a class for the player's ship (OfferPanel and its five
// offers OfferPicture1..5).
struct UpgradeOffers {
  int equipmentClass = 0;  // OfferPanel.Tag
  // OfferTitle, "Upgrade guns:" and so on; empty for an unknown class, whose
  // window shows nothing new.
  std::string title;
  struct Offer {
    std::int32_t model = kNoModel;
    // The offer's picture: the model's icon + ".jpg", "equipment_empty_slot.jpg"
    // for the empty slot; empty when the picture stays as it was.
    std::string picture;
    // The offer's name for the screen reader (OfferReaderLabel1..5).
    std::string name;
    bool Buyable() const { return model != kNoModel; }
  };
  std::array<Offer, 6> offers;  // 1..5; all five are shown for a class 1..6
};
UpgradeOffers FillUpgradeOptions(int equipmentClass);

// What fitting model m of a class costs the player: its price for the ship
// type minus half the price of the fitted model, never below 0.
std::int32_t UpgradeCost(int equipmentClass, std::int32_t model);

// The detail area of the offer window for one model of a class.
struct ModelDetail {
  std::int32_t model = kNoModel;  // DetailName.Tag
  std::string name;               // DetailName, in double quotes
  std::string picture;            // DetailPicture
  std::string description;        // DetailDescription, in double quotes
  std::string kind;               // DetailTypeValue: "Ship weapon", "Missile", ...
  // Caption and value pairs: DetailFirstLabel/DetailFirstValue .. DetailFourthLabel/DetailFourthValue.
  std::array<std::string, 4> captions;
  std::array<std::string, 4> values;
  std::string priceCaption;  // PriceLabel: "Price:"
  std::string price;         // PriceValue: the upgrade cost, or "(Currently equipped)"
};
// The empty slot (kNoModel) shows "Empty slot" with nothing to buy.
ModelDetail ShowModelDetail(int equipmentClass, std::int32_t model);

enum class UpgradeResult { Upgraded, AlreadyFitted, NotEnoughMoney, CargoAboard, NotOffered };

// Buys model m of a class for the player's ship, after the screen's button
// sound. Refusals show their dialog and change nothing; a model that the
// ship's size class is not offered (a stale or empty offer) is refused
// without a dialog. On success the credits fall by the cost, the model is
// fitted (a cargo system also sets the hold's size and refreshes the trade
// panel), the confirmation is shown and the money display refreshed; the
// equipment screen then redraws itself.
UpgradeResult BuyUpgrade(int equipmentClass, std::int32_t model);

// Fits the player's ship with the first offer of every class, in the order
// guns, missiles, engine, cargo system, targeting, ECM.
void FitDefaultEquipment();
