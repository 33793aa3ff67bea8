#pragma once
// The combat simulator's practice duel on Gameris VII: two small ships fight
// on a timer instead of in turns. Each tick runs the enemy's choice, the
// effects, cooldowns, message panels, missile volleys, drones and
// reinforcements of both ships, then tests whether a ship is destroyed.
// Neither side can use an ability (both hooks do nothing), so only the
// reinforcements that the tick lets arrive ever strike.

#include <array>
#include <cstdint>
#include <string>

#include "combat/combat_sides.h"

// 1 while the player's side is being set up, 2 while the enemy's is, 3 when
// both are done; Back lowers it, so 0 or 1 after Back means abandoned.
extern std::int32_t SimulatorSetupPass;

// A message panel 1..4 of one side of the duel screen: shown while `ticks`
// is above 0; showing it sets four ticks.
struct SimulatorMessage {
  std::int32_t ticks = 0;
  std::string topic;
  std::string text;
};
inline constexpr int kSimulatorMessagePanels = 4;
using SimulatorMessages = std::array<SimulatorMessage, kSimulatorMessagePanels + 1>;  // [1..4]
SimulatorMessages& SimulatorMessagesOf(Side side);
// Shows a side's panel (1..4) with a topic and a text for four ticks.
void ShowSimulatorMessage(Side side, int panel, std::string topic, std::string text);

// What the duel redraws on its screen, installed by the screen. An entry not
// installed does nothing, so the rules run alone in tests.
struct SimulatorDisplay {
  void (*ResetControls)() = nullptr;     // ability buttons and effect icons as at the start
  void (*LoadShipPictures)() = nullptr;  // ships, missiles and gun fire by ship type
  void (*UpdateShields)() = nullptr;
  void (*FlashShield)(Side side) = nullptr;  // the hit side's shield picture, for a moment
  void (*UpdateAbilityButtons)() = nullptr;
  void (*UpdateMissiles)() = nullptr;
  void (*UpdateActiveModifiers)() = nullptr;
  void (*UpdateReinforcements)() = nullptr;
  void (*UpdateMessages)() = nullptr;
  void (*StopTimer)() = nullptr;  // no more ticks
  void (*CloseScreen)() = nullptr;
};
SimulatorDisplay& SimulatorScreen();

// Prepares both ships and the screen for the duel, after both set-up passes.
void SetupSimulatorDuel();
// One step of the duel.
void SimulatorCombatTick();
// The enemy's choice for one tick: every candidate goes to the enemy's hook.
void ChooseSimulatorEnemyAbility();
// An ability button 1..12 of the duel screen: hands an owned ability to the
// player's hook, unless the enemy's EMP holds the player.
void SimulatorAbilityClick(std::int32_t button);
// The "9 %" rule of the enemy's choice: one draw of Random(100), which lets
// the rule go on only above 90.
bool SimulatorNinePercentDraw();
// Where the abilities would act; they do nothing.
void SimulatorPlayerAbilityHook();
void SimulatorEnemyAbilityHook(std::int32_t ability);
