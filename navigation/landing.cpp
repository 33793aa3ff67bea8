#include "navigation/landing.h"

#include <string>

#include "navigation/flight.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

// What landing does at a place.
enum class Landing {
  Nothing,        // a sun, an unclassified slot, a hideout nobody knows of
  Planet,         // kinds 1..6: the planet screen and its refusals (not built yet)
  Wormhole,       // the jump to the connected system
  PirateHideout,  // a known hideout: its landing stories and screen (not built yet)
};

Landing LandingAt(const TDataRow& place) {
  const std::int32_t kind = place[TLocationRecord::Kind];
  if (kind >= lkAgricultural && kind <= lkCapital) return Landing::Planet;
  if (kind == lkWormhole) return Landing::Wormhole;
  if (kind == lkPirateHideout && place[TLocationRecord::Visible] > 0) return Landing::PirateHideout;
  return Landing::Nothing;
}

// The slot of `system` where a jump from system `from` comes out: the last of
// its wormholes that leads back to `from`, or `unmatched` when none does.
std::int32_t ArrivalWormholeSlot(std::int32_t system, std::int32_t from, std::int32_t unmatched) {
  std::int32_t arrival = unmatched;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TDataRow& place = Locations[system][slot];
    if (place[TLocationRecord::Kind] == lkWormhole && place[TLocationRecord::WormholeTargetSystem] == from)
      arrival = slot;
  }
  return arrival;
}

constexpr std::int32_t kSmallestJumpClass = 2;  // a corvette

// The wormhole at `slot` of `system`: the jump, or the fighter's refusal; the
// system map is redrawn in both cases.
void JumpThroughWormhole(std::int32_t system, std::int32_t slot) {
  if (GetShipClass(PlayerShip[TShipRecord::ShipType]) < kSmallestJumpClass) {
    CallScreen(Screens().ShowMessage3, std::string("No jump engines!"),
               std::string("Fighter-class spaceships do not have the required jump engines to use wormholes. You "
                           "need to buy a bigger ship (at least a corvette) to leave this star system."));
  } else {
    const TDataRow& wormhole = Locations[system][slot];
    const std::int32_t target = wormhole[TLocationRecord::WormholeTargetSystem];
    // A wormhole of a damaged save that leads nowhere is not jumped through.
    if (IsSystem(target)) {
      Player[TPlayerRecord::TreasureFleetAnnounced] = 0;
      PlayerShip[TShipRecord::System] = target;
      ViewedSystem = target;
      const std::int32_t arrival = ArrivalWormholeSlot(target, system, PlayerShip[TShipRecord::Location]);
      PlayerShip[TShipRecord::Location] = arrival;
      SelectedLocation = arrival;
      StartWormholeJump(wormhole[TLocationRecord::WormholeDistance]);
    }
  }
  UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
}

}  // namespace

void LandAtSelectedLocation() {
  const std::int32_t system = PlayerShip[TShipRecord::System], slot = SelectedLocation;
  if (!IsSystem(system) || slot < 1 || slot > kSlotCount) return;
  switch (LandingAt(Locations[system][slot])) {
    case Landing::Wormhole: JumpThroughWormhole(system, slot); break;
    case Landing::Planet:
    case Landing::PirateHideout:
    case Landing::Nothing: break;
  }
}
