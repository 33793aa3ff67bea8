/*
 * Turns a ship type number into the data the equipment screen needs to draw that ship from the
 * side. A constant table maps the 32 type numbers to shared layouts, and a check made first keeps
 * types without a layout from reaching it. The places are then copied from the layout's order into
 * equipment class order, and the ship's own damage figures decide whether guns and missiles are
 * marked.
 */
#include "trade/equipment_hot_spots.h"

#include "state/records.h"
#include "state/ship_types.h"

namespace {

// Left and top of the hot spots per ship type, in the order cargo, ECM,
// engine, guns, missile, targeting; types without a side view are all zero.
struct LayoutRow {
  HotSpotPlace cargo, ecm, engine, guns, missile, targeting;
};

constexpr LayoutRow kFighterA = {{129, 170}, {298, 109}, {19, 230}, {300, 230}, {449, 184}, {47, 55}};
constexpr LayoutRow kFighterB = {{129, 174}, {298, 109}, {19, 230}, {466, 170}, {247, 199}, {47, 55}};
constexpr LayoutRow kShuttle = {{268, 195}, {336, 117}, {47, 102}, {432, 102}, {432, 195}, {169, 102}};
constexpr LayoutRow kCorvette = {{200, 190}, {320, 80}, {25, 150}, {420, 120}, {330, 200}, {140, 60}};
constexpr LayoutRow kFrigate = {{180, 180}, {300, 70}, {22, 140}, {440, 140}, {300, 210}, {120, 50}};
constexpr LayoutRow kCruiser = {{170, 170}, {290, 60}, {20, 130}, {450, 130}, {310, 210}, {110, 40}};
constexpr LayoutRow kCapital = {{160, 160}, {280, 50}, {19, 120}, {460, 120}, {320, 200}, {100, 30}};
constexpr LayoutRow kFreighter = {{220, 170}, {340, 70}, {30, 140}, {430, 160}, {330, 190}, {130, 60}};
constexpr LayoutRow kLastType = {{120, 137}, {300, 150}, {30, 140}, {400, 180}, {300, 60}, {100, 60}};
constexpr LayoutRow kNone = {};

// Indexed by ship type 0..31. Types 9 and 10 share one layout, and so do
// types 15 and 17.
constexpr std::array<LayoutRow, 32> kLayouts = {
    kNone,     kFighterA,  kFighterB,  kFighterA, kFighterB, kShuttle,  kCorvette, kCorvette,
    kFrigate,  kCruiser,   kCruiser,   kFrigate,  kNone,     kCapital,  kCapital,  kCruiser,
    kFrigate,  kCruiser,   kCapital,   kNone,     kCorvette, kFighterA, kCorvette, kFreighter,
    kFighterB, kFreighter, kFreighter, kLastType, kNone,     kNone,     kNone,     kNone,
};

// Must agree with the kNone entries of kLayouts. It also keeps the table index in range, as a
// negative number or 32 fails here. A type given a real layout in the table stays without a view
// until it passes this test too.
bool HasLayout(int shipType) { return shipType >= 1 && shipType <= 27 && shipType != 12 && shipType != 19; }

}  // namespace

std::optional<EquipmentSideView> GetEquipmentSideView(int shipType) {
  if (!HasLayout(shipType)) return std::nullopt;
  const LayoutRow& row = kLayouts[static_cast<std::size_t>(shipType)];
  EquipmentSideView view;
  view.picture = GetShipPictureBase(shipType) + "_sidewire.jpg";
  // The class constants index the array while LayoutRow has its own order, so each place is copied
  // by name. Slot 0 belongs to no class and stays at 0, 0.
  view.spots[ecGuns] = row.guns;
  view.spots[ecMissiles] = row.missile;
  view.spots[ecEngine] = row.engine;
  view.spots[ecCargoSystem] = row.cargo;
  view.spots[ecTargeting] = row.targeting;
  view.spots[ecEcm] = row.ecm;
  view.showGuns = GetShipProperty(shipType, spGunDamage) != 0;
  view.showMissiles = GetShipProperty(shipType, spMissileDamage) != 0;
  return view;
}
