// What the fleet-battle screen shows, from the fleets and the player's records.

#include "combat/fleet_battle_display.h"

#include "combat/fleet_battle.h"
#include "navigation/travel_screen_rules.h"
#include "state/character_tables.h"
#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/ship_types.h"

using namespace TBattleFleetSlot;

// Turns fleet rows and the player's records into symbol slots, picture names, bar steps and spoken
// texts, and changes none of them. AssignFleetSymbols first decides which slot each symbol stands
// for; the panel functions then take that slot's row and the side it belongs to. The side matters
// because the flagship's row is only a snapshot: its picture and shields are read from PlayerShip.
// Bars and percentages both start from the shields and the base of the ship type, but only the
// bars stop at full. The bottom strip uses the navigation screen's bar and experience rules.
FleetSymbolSlots AssignFleetSymbols(const std::array<TDataRow, 12>& fleet, int largeCount, int smallCount) {
  FleetSymbolSlots result;
  int large = 0, small = 0;
  for (int k = 1; k <= kFleetSlotCount; ++k) {
    const TDataRow& row = fleet[static_cast<std::size_t>(k)];
    if (row[Present] <= 0) continue;
    // Slots are taken in order, so the flagship in slot 1 gets the first large symbol.
    if (row[SizeCategory] >= 3) {
      // The count goes up before it is used because index 0 stays unused. The result therefore has
      // room for at most 7 small and 4 large symbols, and the counts passed in must not exceed
      // that.
      if (small < smallCount) result.small[static_cast<std::size_t>(++small)] = k;
    } else if (large < largeCount) {
      result.large[static_cast<std::size_t>(++large)] = k;
    }
  }
  return result;
}

std::string FleetSymbolPicture(bool playerSide, std::int32_t category, bool selected) {
  std::string stem;
  switch (category) {
    case 1: stem = playerSide ? "station_blue" : "station_red"; break;
    case 3: stem = playerSide ? "ship_blue_med_left" : "ship_red_med_right"; break;
    case 4: stem = playerSide ? "ship_blue_small_left" : "ship_red_small_right"; break;
    // The flagship and battleships share the large picture.
    default: stem = playerSide ? "ship_blue_large_left" : "ship_red_large_right"; break;
  }
  return stem + (selected ? "_on.bmp" : "_off.bmp");
}

std::string FleetCategoryText(std::int32_t category) {
  switch (category) {
    case 0: return "Your flagship";
    case 1: return "Space station";
    case 2: return "Battleship";
    case 3: return "Cruiser";
    case 4: return "Destroyer";
    default: return std::string();
  }
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    FleetPanelTexts
    FleetPanelTextsFor(const TDataRow& slot, bool playerSide) {
  FleetPanelTexts texts;
  const std::int32_t type = slot[ShipType];
  // The side is tested as well, since category 0 means the flagship only in the player's fleet.
  const bool flagship = playerSide && slot[SizeCategory] == 0;
  texts.picture = flagship ? GetShipPictureName(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::Faction])
                           : GetShipPictureName(type, slot[Livery]);
  texts.picture += "_scene.jpg";
  texts.shipClass = "\"" + GetShipName(type) + "\" class";
  texts.category = FleetCategoryText(slot[SizeCategory]);
  // Missiles and turrets carry the destroyer's category in their rows, so the text built above
  // would call them destroyers. Only the two texts are replaced; the picture stays.
  if (!playerSide && type == kCruiseMissileType) {
    texts.shipClass = "Interplanetary missile";
    texts.category = "*Danger*";
  } else if (!playerSide && type == kOrbitalTurretsType) {
    texts.shipClass = "Orbital turret";
    texts.category = "-";
  }
  return texts;
}
KV_STRING_COPY_WARNINGS_ON

std::int32_t FleetSlotShields(const TDataRow& slot, bool playerSide) {
  // Present is tested because a cleared row also has category 0 and would otherwise show the
  // flagship's shields.
  if (playerSide && slot[Present] > 0 && slot[SizeCategory] == 0) return PlayerShip[TShipRecord::Shields];
  return slot[Shields];
}

std::int32_t FleetShieldStep(std::int32_t shields, std::int32_t base) {
  // 300 of 500 gives step 15. The product is taken in 64 bits so that large shields can't
  // overflow. Without a usable base the step is 1, whatever the shields.
  std::int32_t k = base > 0 ? static_cast<std::int32_t>(static_cast<std::int64_t>(shields) * 25 / base) : 1;
  // 10 of 500 works out as 0 and is raised to 1, so that a ship still holding out doesn't look
  // shieldless.
  if (shields > 0 && k <= 0) k = 1;
  if (k > 25) k = 25;
  if (k < 0) k = 0;
  return k;
}

std::int32_t FleetShieldPercent(std::int32_t shields, std::int32_t base) {
  // Shields shot below 0 read as gone, not as less.
  if (shields < 0) shields = 0;
  // Not capped: 600 of 500 reads as 120%, while the bar stays at its last step. A base below 1 is
  // replaced by 1 to avoid dividing by zero.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(shields) * 100 / (base < 1 ? 1 : base));
}

std::int32_t FleetPanelShieldStep(const TDataRow& slot, bool playerSide) {
  // The base comes from the row's ship type, for the flagship too, though its shields come from
  // PlayerShip.
  return FleetShieldStep(FleetSlotShields(slot, playerSide), GetShipProperty(slot[ShipType], spBaseShields));
}

std::string FleetPanelShieldsText(const TDataRow& slot, bool playerSide) {
  const std::int32_t percent =
      FleetShieldPercent(FleetSlotShields(slot, playerSide), GetShipProperty(slot[ShipType], spBaseShields));
  return std::string(playerSide ? "Friendly ships shields: " : "Enemy ships shields: ") + std::to_string(percent) + "%";
}

std::string PlayerShieldBarPicture() {
  return ShieldBarPicture(ShieldBarStep(PlayerShip[TShipRecord::Shields], PlayerShip[TShipRecord::ShipType]));
}

std::string PlayerShieldsSpokenText() {
  // Measured against the type's base, not FlagshipFullShields, so a fully charged ship need not
  // read as 100%.
  return "Your shields: " +
         std::to_string(FleetShieldPercent(PlayerShip[TShipRecord::Shields],
                                           GetShipBaseShields(PlayerShip[TShipRecord::ShipType]))) +
         "%";
}

std::string PlayerExperienceBarPicture() {
  // The step needs the level as well as the points.
  return ExperienceBarPicture(
      ExperienceBarStep(Player[TPlayerRecord::ExperiencePoints], Player[TPlayerRecord::ExperienceLevel]));
}

std::string ExperienceSpokenText() { return ScreenReaderExperienceText(); }

std::string PlayerShipSpokenText() {
  return "Your ship: " + GetShipName(PlayerShip[TShipRecord::ShipType]) + " (Click for ship status screen)";
}

std::string PlayerNameSpokenText() { return "Your name is: " + PlayerName + " (Click for personal status)"; }
