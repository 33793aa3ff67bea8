// The fleet battle's set-up with its fleet tables, the warship picker, the end
// test and the starters' protocol.

#include "combat/fleet_battle.h"

#include <string>

#include "navigation/encounters.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

// Builds the two fleets of a battle, keeps its result and decides when it is over.
// FightFleetBattle clears the result, has SetupFleetBattle fill PlayerBattleFleet and
// EnemyBattleFleet, shows the screen and reads FleetBattleWon once that call returns.
// SetupFleetBattle starts with PrepareFleetBattle, which empties the fleets, so rows must be
// filled after it. The screen's commands then change the rows and call CheckFleetBattleEnd, which
// closes the battle through CloseBattle. The flagship's shields and its life stay in PlayerShip,
// not in its fleet row.
std::int32_t SelectedOwnFleetSlot = 0;
std::int32_t SelectedEnemyFleetSlot = 0;
std::uint8_t FleetBattleWon = 0;
std::uint8_t FleetBattleOver = 0;
std::uint8_t FleetDuelRunning = 0;

namespace {

using namespace TBattleFleetSlot;

// A cell of the fleet tables: the size class asked of PickFactionWarship (above
// 0), a fixed ship type written negative, or 0 for an empty slot; and the
// battle role.
struct FleetCell {
  std::int32_t ship;
  std::int32_t category;
};
constexpr FleetCell kNone{0, 0};
constexpr FleetCell kCruiseMissile{-kCruiseMissileType, 4};

// The player's escorts by n, slots 2 to 6.
constexpr FleetCell kEscorts[11][5] = {
    {{4, 3}, {2, 4}, {2, 4}, kNone, kNone},   {{3, 4}, {2, 4}, {2, 4}, kNone, kNone},
    {{3, 4}, {3, 4}, {3, 4}, kNone, kNone},   {{4, 3}, {4, 3}, {3, 4}, {3, 4}, kNone},
    {{4, 3}, {4, 3}, {3, 4}, {3, 4}, kNone},  {{5, 2}, {4, 3}, {3, 4}, kNone, kNone},
    {{5, 2}, {3, 4}, {3, 4}, {3, 4}, {3, 4}}, {{4, 3}, {4, 3}, {4, 3}, {4, 3}, {4, 3}},
    {{5, 2}, {4, 3}, {4, 3}, {4, 3}, {4, 3}}, {{5, 2}, {5, 2}, {4, 3}, {4, 3}, kNone},
    {{5, 2}, {5, 2}, {5, 2}, kNone, kNone},
};

// The enemy fleet by m, slots 1 to 7.
constexpr FleetCell kEnemyFleets[11][7] = {
    {{5, 2}, kNone, kNone, {-14, 3}, {-14, 3}, {-14, 3}, kNone},
    {{5, 2}, {4, 3}, {3, 4}, {3, 4}, kNone, kNone, kNone},
    {{5, 2}, {5, 2}, {3, 4}, kNone, kNone, kNone, kNone},
    {{5, 2}, {5, 2}, kCruiseMissile, kCruiseMissile, kNone, kNone, kNone},
    {{5, 2}, {5, 2}, {5, 2}, kNone, kNone, kNone, kNone},
    {{5, 2}, {5, 2}, {5, 2}, kCruiseMissile, kCruiseMissile, kNone, kNone},
    {{5, 2}, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile},
    {{5, 2}, {5, 2}, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile},
    {{5, 2}, {5, 2}, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile},
    {{5, 2}, {5, 2}, {5, 2}, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile},
    {{5, 2}, {5, 2}, {5, 2}, kCruiseMissile, kCruiseMissile, kCruiseMissile, kCruiseMissile},
};

// Starts the ship at the base shields of its type. It may also be used on an occupied slot: the
// new ship then takes over with fresh shields.
void FillSlot(TDataRow& slot, std::int32_t livery, std::int32_t type, std::int32_t category) {
  slot[Present] = 1;
  slot[Livery] = livery;
  slot[ShipType] = type;
  slot[Shields] = GetShipProperty(type, spBaseShields);
  slot[SizeCategory] = category;
}

void FillCell(TDataRow& slot, const FleetCell& cell, std::int32_t faction) {
  if (cell.ship == 0) return;
  // {4, 3} picks a warship of size class 4 and gives it role 3; {-14, 3} gives exactly type 14,
  // with no pick. An empty cell returned above, leaving the row as PrepareFleetBattle cleared it.
  const std::int32_t type = cell.ship > 0 ? PickFactionWarship(cell.ship, faction) : -cell.ship;
  FillSlot(slot, faction, type, cell.category);
}

// n := strength + Random(8), at most 10.
std::int32_t FleetLine(std::int32_t strength) {
  // Strength 6 with a roll of 5 makes 11, cut to 10, the last row of the tables. There is no lower
  // limit: a negative strength can give a negative line, so callers must test for it before
  // indexing.
  std::int32_t n = strength + Random(8);
  return n > 10 ? 10 : n;
}

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

// Both flags are set before the close call because FleetBattleCloseAllowed reads FleetBattleOver;
// otherwise the player would be asked whether to quit the game.
void CloseBattle(std::uint8_t won) {
  FleetBattleWon = won;
  FleetBattleOver = 1;
  CallScreen(Screens().CloseFleetBattleScreen);
}

}  // namespace

void PrepareFleetBattle() {
  SelectedOwnFleetSlot = 0;
  SelectedEnemyFleetSlot = 0;
  // Slot 0 is cleared too: the commands fall back on it when nothing is selected and rely on its
  // zero Present and Shields.
  for (int slot = 0; slot <= kFleetSlotCount; ++slot)
    for (int field = 1; field <= 100; ++field) {
      PlayerBattleFleet[static_cast<std::size_t>(slot)][field] = 0;
      EnemyBattleFleet[static_cast<std::size_t>(slot)][field] = 0;
    }
  CallScreen(Screens().ResetFleetBattleScreen);
  FleetBattleWon = 0;
  FleetBattleOver = 0;
  FleetDuelRunning = 0;
  // Gives the new battle its one recharge; EmergencyShieldRecharge sets the field again when it is
  // used.
  PlayerShip[TShipRecord::EmergencyRechargeUsed] = 0;
  // The flagship: a picture of the player's ship as it is now. It is always
  // there, so that a battle always has a ship to lose.
  TDataRow& flagship = PlayerBattleFleet[1];
  flagship[Present] = 1;
  flagship[Livery] = Player[TPlayerRecord::Faction];
  flagship[ShipType] = PlayerShip[TShipRecord::ShipType];
  // Only a snapshot. Recharges and top-ups change PlayerShip, and FleetSlotShields shows the
  // flagship's value from there.
  flagship[Shields] = PlayerShip[TShipRecord::Shields];
  // Category 0 in a present row marks the flagship: OrderEscortAttack refuses it as an escort.
  flagship[SizeCategory] = 0;
}

void SetupFleetBattle(std::int32_t playerStrength, std::int32_t enemyFaction, std::int32_t enemyStrength,
                      std::int32_t withStation) {
  PrepareFleetBattle();
  const std::int32_t own = Player[TPlayerRecord::Faction];
  const std::int32_t n = FleetLine(playerStrength);
  // A negative line leaves the flagship without escorts. The five cells go to slots 2 to 6, behind
  // the flagship in slot 1.
  if (n >= 0)
    for (int k = 0; k < 5; ++k) FillCell(PlayerBattleFleet[static_cast<std::size_t>(k) + 2], kEscorts[n][k], own);

  std::int32_t m = FleetLine(enemyStrength);
  if (enemyStrength == 0) m = 0;
  if (m >= 0)
    for (int k = 0; k < 7; ++k)
      FillCell(EnemyBattleFleet[static_cast<std::size_t>(k) + 1], kEnemyFleets[m][k], enemyFaction);

  // The station replaces whatever the table put in slot 1. It has to be that slot, since
  // StarbaseGuarded looks for other enemies from slot 2 on.
  if (withStation > 0) {
    FillSlot(EnemyBattleFleet[1], enemyFaction, kStarbaseType, 1);
    CallScreen(Screens().PlaceFleetBattleStarbase);
  }
  // Two passes over cruisers and destroyers; battleships and the station are spared by the
  // category test. The turret pass comes second and can also replace a missile, so of 100 such
  // ships that were no missiles about 30 end as turrets, 21 as missiles (30 less the 30% replaced)
  // and 49 stay as they were.
  for (const std::int32_t type : {kCruiseMissileType, kOrbitalTurretsType})
    for (int k = 1; k <= kFleetSlotCount; ++k) {
      TDataRow& slot = EnemyBattleFleet[static_cast<std::size_t>(k)];
      if (slot[Present] > 0 && slot[SizeCategory] > 2 && Random(100) < 30) FillSlot(slot, slot[Livery], type, 4);
    }
}

// Draws again until both the size class and role 1 fit, and gives up after 100 draws so that a
// faction without a fitting ship can't hang the set-up. The fixed types below then stand in; above
// class 5 the last draw is returned as it is.
std::int32_t PickFactionWarship(std::int32_t sizeClass, std::int32_t faction) {
  std::int32_t t = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    t = PickShipType(3, PlayerShip[TShipRecord::System], sizeClass, faction, 0);
    if (GetShipProperty(t, spSizeClass) == sizeClass && GetShipProperty(t, spRole) == 1) return t;
  }
  if (sizeClass < 4) return 9;
  if (sizeClass == 4) return 13;
  if (sizeClass == 5) return 16;
  return t;
}

void CheckFleetBattleEnd() {
  // A game left from a fight of the battle ends the battle with it.
  if (GameEnded) {
    CloseBattle(0);
    return;
  }
  if (PlayerShip[TShipRecord::Alive] == 0) {
    // The flagship lost is the battle lost, even in the action that destroyed
    // the last enemy: only the loss is told.
    Notice("Your fleet destroyed!", "Your fleet has been destroyed. You have failed!");
    // The battle is closed before the death is handled, and Alive is read again afterwards: if
    // HandlePlayerKilled has set it, the battle is lost but the game goes on.
    CloseBattle(0);
    CallRule(Rules().HandlePlayerKilled);
    if (PlayerShip[TShipRecord::Alive] == 0) {
      GameEnded = true;
      CallScreen(Screens().CloseNavigationScreen);
    }
    return;
  }
  // One present ship of any kind, turrets and missiles included, keeps the battle going. A fleet
  // that was empty from the start counts as destroyed.
  for (int k = 1; k <= kFleetSlotCount; ++k)
    if (EnemyBattleFleet[static_cast<std::size_t>(k)][Present] > 0) return;
  Notice("Enemy fleet destroyed!", "Congratulations! The enemy fleet is destroyed.");
  CloseBattle(1);
}

bool FightFleetBattle(std::int32_t playerStrength, std::int32_t enemyFaction, std::int32_t enemyStrength,
                      std::int32_t withStation) {
  // Cleared before the GameEnded test, so that a battle that is refused doesn't leave the win of
  // an earlier one behind.
  FleetBattleWon = 0;
  if (GameEnded) return false;
  SetupFleetBattle(playerStrength, enemyFaction, enemyStrength, withStation);
  CallScreen(Screens().ShowFleetBattleScreen);
  return FleetBattleWon == 1;
}

// Takes the engine and cargo system into account, unlike the base shields FillSlot gives the other
// ships, so the flagship's full value may differ from its type's base.
std::int32_t FlagshipFullShields() {
  return GetMaxShields(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::EngineModel],
                       PlayerShip[TShipRecord::CargoSystemModel]);
}
