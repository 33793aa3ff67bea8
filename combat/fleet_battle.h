#pragma once
// A fleet battle: the player's flagship and escorts against an enemy fleet of
// up to ten ships, station and turrets. The fleets, the set-up with its fleet
// tables, the warship picker, the end test, the four commands of the
// fleet-battle screen with the escort duel, and the starters' protocol.
// Plain rules: the screen FleetBattleScreen redraws itself through the screen calls.

#include <cstdint>

#include "state/data_row.h"

// One ship of a fleet battle: a row of PlayerBattleFleet or EnemyBattleFleet
// (slots 1..10; slot 0 stays empty and stands for no selection).
namespace TBattleFleetSlot {
inline constexpr int Present = 1;       // 1 takes part; 0 empty or destroyed
inline constexpr int Livery = 2;        // faction 0..5 whose pictures it wears
inline constexpr int ShipType = 3;      // 1..31, -1 the enemy starbase
inline constexpr int Shields = 4;       // 0 or less: destroyed
inline constexpr int SizeCategory = 5;  // 0 flagship, 1 station, 2 battleship, 3 cruiser, 4 destroyer
}  // namespace TBattleFleetSlot

inline constexpr int kFleetSlotCount = 10;
inline constexpr int kCruiseMissileType = 28;
inline constexpr int kPirateBaseType = 30;
inline constexpr int kOrbitalTurretsType = 31;

// The selected slot of each fleet, 0 none.
extern std::int32_t SelectedOwnFleetSlot;
extern std::int32_t SelectedEnemyFleetSlot;
// 1 won; 0 lost, retreated or still running.
extern std::uint8_t FleetBattleWon;
// 1 once the game has ended the battle: the screen then closes without asking.
extern std::uint8_t FleetBattleOver;
// 1 while an escort duel runs (the screen's DuelTimer is enabled exactly then).
extern std::uint8_t FleetDuelRunning;

// Fills both fleets for a battle and lays out the screen; does not show it.
void SetupFleetBattle(std::int32_t playerStrength, std::int32_t enemyFaction, std::int32_t enemyStrength,
                      std::int32_t withStation);
// The set-up's common part (the raids fill the fleets after it): screen reset,
// selections and both fleets cleared, the result and the recharge reset, and
// the flagship in player slot 1 as the player's ship is now.
void PrepareFleetBattle();
// A warship of the size class for the faction; never fails.
std::int32_t PickFactionWarship(std::int32_t sizeClass, std::int32_t faction);
// The end test after every action that can destroy a ship: the enemy fleet
// gone is a win, the flagship lost a loss (told alone, and the player's death
// handled once); both close the screen.
void CheckFleetBattleEnd();
// The starters' protocol: set-up, the screen shown modally, the result. A
// game that has ended starts no battle.
bool FightFleetBattle(std::int32_t playerStrength, std::int32_t enemyFaction, std::int32_t enemyStrength,
                      std::int32_t withStation);

// The commands of the fleet-battle screen; each does nothing while the duel
// runs or once the game has ended.
// Attack the selected enemy yourself, on the ship-combat screen.
void AttackSelectedEnemy();
// Order the selected escort against the selected enemy: true when the duel starts.
bool OrderEscortAttack();
// One exchange of fire of the escort duel (the screen's DuelTimer, once a second).
void FleetDuelExchange();
void EmergencyShieldRecharge();
void RetreatFromFleetBattle();
// The screen's close request: true when it may close. Not made by the game, it
// asks "Quit game?"; Yes ends the game.
bool FleetBattleCloseAllowed();

// The player's ship's full shields (type, engine and cargo system).
std::int32_t FlagshipFullShields();
