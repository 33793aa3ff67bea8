/*
 * Works out what equipment the player's ship can be offered, shows it and sells it. The ship type
 * in the player's record gives a size class; class, size class and slot together then pick a model
 * from a constant table. The window filler, the offer check and the default fitting read that
 * table through one function, so they agree. A purchase checks the offer, the fitted model, the
 * money and the hold in that order, and changes the records only after all of these pass.
 */
#include "trade/equipment_offers.h"

#include <algorithm>

#include "state/awards.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "trade/equipment_models.h"
#include "trade/trade_rules.h"

namespace {

// [class 1..6][size class 1..5][offer 1..5]; -1 (kNoModel) the empty fifth slot.
using OfferRow = std::array<std::int32_t, 5>;
// The array indexes start at 0 while classes, sizes and offers count from 1, so OfferedModel
// subtracts 1 from each. Missiles for size class 2 at offer 4 are kOffers[1][1][3], which is model
// 5. The first entry of each row is also the default fitting.
constexpr std::array<std::array<OfferRow, 5>, 6> kOffers{{
    // Guns.
    {{{0, 1, 2, 3, 9}, {0, 1, 6, 3, 9}, {0, 1, 6, 7, 9}, {0, 7, 6, 5, 9}, {7, 8, 6, 4, 9}}},
    // Missiles.
    {{{0, 1, 2, 3, -1}, {4, 2, 3, 5, -1}, {5, 6, 7, 8, -1}, {5, 8, 7, 9, -1}, {5, 8, 9, 10, -1}}},
    // Engines.
    {{{0, 1, 2, 3, -1}, {0, 1, 2, 4, -1}, {0, 1, 5, 4, -1}, {0, 1, 5, 4, -1}, {0, 1, 5, 6, -1}}},
    // Cargo systems.
    {{{0, 1, 2, 3, -1}, {0, 1, 2, 3, -1}, {0, 4, 5, 3, -1}, {0, 4, 5, 3, -1}, {0, 4, 2, 3, -1}}},
    // Targeting systems.
    {{{0, 1, 2, 3, 5}, {0, 2, 3, 4, 5}, {0, 2, 3, 4, 5}, {0, 2, 3, 4, 5}, {0, 2, 4, 6, 5}}},
    // ECM.
    {{{0, 1, 2, 3, -1}, {0, 1, 2, 3, -1}, {0, 1, 4, 3, -1}, {0, 1, 4, 3, -1}, {0, 1, 4, 5, -1}}},
}};

constexpr std::array<const char*, 7> kTitles{"",
                                             "Upgrade guns:",
                                             "Upgrade missiles:",
                                             "Upgrade engines:",
                                             "Upgrade cargo space:",
                                             "Upgrade targeting:",
                                             "Upgrade ECM:"};

constexpr bool IsClass(int c) { return c >= ecGuns && c <= ecEcm; }
constexpr bool HasFifthOffer(int c) { return c == ecGuns || c == ecTargeting; }

int ShipType() { return PlayerShip[TShipRecord::ShipType]; }
int SizeClass() { return GetShipClass(ShipType()); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
std::string Number(std::int64_t value) { return std::to_string(value); }

}  // namespace

std::int32_t OfferedModel(int equipmentClass, int sizeClass, int offer) {
  if (!IsClass(equipmentClass) || offer < 1 || offer > 5) return kNoModel;
  if (sizeClass >= 1 && sizeClass <= 5) return kOffers[equipmentClass - 1][sizeClass - 1][offer - 1];
  // Any other size class keeps the window's starting offers 0, 1, 2, 3 and 9.
  constexpr OfferRow kUnknownSize{0, 1, 2, 3, 9};
  const std::int32_t model = kUnknownSize[offer - 1];
  // Guns and targeting are the two classes with a fifth offer; for the others slot 5 stays empty
  // even if the class has a model 9.
  if (offer == 5 && !HasFifthOffer(equipmentClass)) return kNoModel;
  // The starting list is the same for each class, so a number past the class's last model becomes
  // an empty slot.
  return IsEquipmentModel(equipmentClass, model) ? model : kNoModel;
}

bool IsOffered(int equipmentClass, int sizeClass, std::int32_t model) {
  // An empty slot holds -1 as well, so without this test kNoModel would match it and count as
  // offered.
  if (model == kNoModel) return false;
  for (int offer = 1; offer <= 5; ++offer)
    if (OfferedModel(equipmentClass, sizeClass, offer) == model) return true;
  return false;
}

std::int32_t DefaultEquipmentModel(int equipmentClass, int sizeClass) {
  // An unknown class yields kNoModel, which the max turns into model 0. Known classes have a real
  // model in slot 1, for instance missile model 4 for size class 2.
  return std::max(0, OfferedModel(equipmentClass, sizeClass, 1));
}

// Fills entries 1 to 5 and leaves entry 0 at its defaults. An unknown class returns early with an
// empty title and no model in any offer.
UpgradeOffers FillUpgradeOptions(int equipmentClass) {
  UpgradeOffers window;
  window.equipmentClass = equipmentClass;
  if (!IsClass(equipmentClass)) return window;
  window.title = kTitles[equipmentClass];
  const int type = ShipType();
  const int size = SizeClass();
  const bool knownSize = size >= 1 && size <= 5;
  for (int i = 1; i <= 5; ++i) {
    auto& offer = window.offers[i];
    offer.model = OfferedModel(equipmentClass, size, i);
    if (i == 5) offer.picture = "equipment_empty_slot.jpg";
    if (offer.model == kNoModel) {
      offer.name = "Empty slot";
      continue;
    }
    // With an unknown size class the pictures stay as they were.
    if (knownSize) offer.picture = EquipmentIcon(equipmentClass, type, offer.model) + ".jpg";
    offer.name = EquipmentName(equipmentClass, type, offer.model);
  }
  return window;
}

std::int32_t UpgradeCost(int equipmentClass, std::int32_t model) {
  const int type = ShipType();
  // Half the fitted model's price is taken off, with the half rounded down. A price of 1000
  // against a fitted 601 costs 1000 - 300 = 700. Against a fitted 5000 the sum is -1500, which
  // becomes 0: a much cheaper model is free but pays nothing back. The subtraction is done in 64
  // bits and cannot overflow.
  const std::int64_t cost = static_cast<std::int64_t>(EquipmentPrice(equipmentClass, type, model)) -
                            EquipmentPrice(equipmentClass, type, FittedModel(equipmentClass)) / 2;
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, cost));
}

ModelDetail ShowModelDetail(int equipmentClass, std::int32_t model) {
  ModelDetail detail;
  detail.model = model;
  detail.priceCaption = "Price:";
  // A class or model out of range is shown as the empty slot. The model is reset to kNoModel, so
  // the window does not carry a number that BuyUpgrade would refuse.
  if (!IsClass(equipmentClass) || !IsEquipmentModel(equipmentClass, model)) {
    detail.model = kNoModel;
    detail.name = "Empty slot";
    detail.picture = "equipment_empty_slot.jpg";
    const std::string blank(1, ' ');
    detail.captions.fill(blank);
    detail.values.fill(blank);
    detail.price = blank;
    return detail;
  }
  const int type = ShipType();
  const int m = model;
  detail.name = Quoted(EquipmentName(equipmentClass, type, m));
  detail.picture = EquipmentIcon(equipmentClass, type, m) + ".jpg";
  detail.description = Quoted(EquipmentDescription(equipmentClass, type, m));
  const std::string speciality = EquipmentSpeciality(equipmentClass, type, m);
  using Lines = std::array<std::string, 4>;
  // Each class fills the same four lines with its own figures, and a caption must keep the same
  // position as its value. Unused lines get a single space in both arrays. The default branch can
  // only be ECM, because the test above lets through classes 1 to 6 alone.
  switch (equipmentClass) {
    case ecGuns:
      detail.kind = "Ship weapon";
      detail.captions = Lines{"Damage:", "Hit-Chance:", "Action Pts.:", "Speciality:"};
      detail.values = Lines{Number(GetGunDamage(type, m)), Number(GetGunHitChance(type, m)) + "%",
                            Number(GetGunApCost(type, m)), speciality};
      break;
    case ecMissiles:
      detail.kind = "Missile";
      detail.captions = Lines{"Damage:", "Action Pts.:", "Speciality:", "Impact time:"};
      detail.values = Lines{Number(GetMissileDamage(type, m)), Number(GetMissileApCost(type, m)), speciality,
                            CountOf(GetMissileImpactTime(type, m), "turn", "turns")};
      break;
    case ecEngine:
      detail.kind = "Engine";
      detail.captions = Lines{"Speed:", "Evasive bonus:", "Speciality:", " "};
      detail.values = Lines{Number(GetEngineSpeed(type, m)) + " p/hour", "+ " + Number(GetEngineEvasion(type, m)) + "%",
                            speciality, " "};
      break;
    case ecCargoSystem:
      detail.kind = "Cargo space";
      detail.captions = Lines{"Cargo space:", "Speciality:", " ", " "};
      detail.values = Lines{Number(GetCargoCapacity(type, m)), speciality, " ", " "};
      break;
    case ecTargeting:
      detail.kind = "Targeting system";
      detail.captions = Lines{"Hit-Chance:", "Speciality:", " ", " "};
      detail.values = Lines{"+ " + Number(GetTargetingHitBonus(type, m)) + "%", speciality, " ", " "};
      break;
    default:  // ECM
      detail.kind = "ECM";
      detail.captions = Lines{"ECM Chance:", "Action Pts.:", "Speciality:", " "};
      detail.values =
          Lines{"+ " + Number(GetEcmProtection(type, m)) + "%", Number(GetEcmApCost(type, m)), speciality, " "};
      break;
  }
  detail.price =
      m == FittedModel(equipmentClass) ? "(Currently equipped)" : FormatThousands(UpgradeCost(equipmentClass, m));
  return detail;
}

namespace {

constexpr std::array<const char*, 7> kAlreadyFitted{"",
                                                    "You already have this kind of guns in your ship.",
                                                    "You already have this kind of missiles in your ship.",
                                                    "You already have this kind of engines in your ship.",
                                                    "You already have this kind of cargo space system in your ship.",
                                                    "You already have this kind of targeting systems in your ship.",
                                                    "You already have this kind of ECM in your ship."};

std::string UpgradeText(int equipmentClass, const std::string& name) {
  switch (equipmentClass) {
    case ecGuns: return "You upgrade the guns of your ship to " + name + " weapons.";
    case ecMissiles: return "You upgrade the missiles of your ship to " + name + "s.";
    case ecEngine: return "You upgrade the engines of your ship to " + name + "s.";
    case ecCargoSystem: return "You upgrade the cargo space system of your ship to " + name + "s.";
    case ecTargeting: return "You upgrade the targeting system of your ship to " + name + "s.";
    default: return "You upgrade the ECM of your ship to " + name + "s.";
  }
}

void ShowPictureDialog(const std::string& topic, const std::string& text, const std::string& picture) {
  CallScreen(Screens().ShowMessage1, topic, text, picture);
}

}  // namespace

UpgradeResult BuyUpgrade(int equipmentClass, std::int32_t model) {
  if (!IsClass(equipmentClass) || !IsEquipmentModel(equipmentClass, model) ||
      !IsOffered(equipmentClass, SizeClass(), model))
    return UpgradeResult::NotOffered;
  const int type = ShipType();
  const std::string icon = EquipmentIcon(equipmentClass, type, model);
  if (model == FittedModel(equipmentClass)) {
    ShowPictureDialog("Cannot upgrade!", kAlreadyFitted[equipmentClass], icon + "_g.jpg");
    return UpgradeResult::AlreadyFitted;
  }
  // Must be worked out before the model is written below, because the trade-in depends on the
  // model still fitted; afterwards the new model would be traded in against itself.
  const std::int32_t cost = UpgradeCost(equipmentClass, model);
  if (cost > Player[TPlayerRecord::Credits]) {
    ShowPictureDialog("Not enough money!", "Unfortunately you do not have enough money to make this upgrade.",
                      icon + "_g.jpg");
    return UpgradeResult::NotEnoughMoney;
  }
  // Any cargo blocks the change, whether the new hold is larger or smaller, since the capacity is
  // replaced outright and the goods are not compared with it.
  if (equipmentClass == ecCargoSystem && UsedCargoSpace() >= 1) {
    CallScreen(Screens().ShowMessage3, std::string("Cargo space full!"),
               std::string("To upgrade your cargo space you will first have to empty it by selling ALL goods."));
    return UpgradeResult::CargoAboard;
  }
  AddSaturated(Player[TPlayerRecord::Credits], -static_cast<std::int64_t>(cost));
  PlayerShip[EquipmentField(equipmentClass)] = model;
  if (equipmentClass == ecCargoSystem) {
    // The capacity is kept in the ship record apart from the model, so both must be written
    // together or the hold keeps its old size.
    PlayerShip[TShipRecord::CargoCapacity] = GetCargoCapacity(type, model);
    UpdateTradePanel();
  }
  ShowPictureDialog("Upgrading...", UpgradeText(equipmentClass, EquipmentName(equipmentClass, type, model)),
                    icon + ".jpg");
  UpdateMoneyAndShields();
  return UpgradeResult::Upgraded;
}

// Reads the size class from the player's ship, so the ship type must be set before this call. It
// takes no credits and shows no dialog.
void FitDefaultEquipment() {
  const int size = SizeClass();
  for (int c : {ecGuns, ecMissiles, ecEngine, ecCargoSystem, ecTargeting, ecEcm})
    PlayerShip[EquipmentField(c)] = DefaultEquipmentModel(c, size);
}
