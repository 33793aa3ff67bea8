#pragma once
// Calls from the game rules into the screens. The rules never see a widget:
// each screen installs its handler here when it is created, and a call whose
// screen is not installed (as in rule tests) does nothing.

#include <cstdint>

struct ScreenCalls {
  // Hides the screens and panels that must not survive a cleared game state:
  // the navigation screen's options and target-description panels, the trade
  // window with its trade panel, and the mission window.
  void (*HideNavigationPanels)() = nullptr;
  void (*HideTradeWindow)() = nullptr;
  void (*HideMissionWindow)() = nullptr;
  // Redraws the navigation screen (redraw 1 also redraws the system map).
  void (*UpdateTravelScreen)(std::int32_t redraw, std::int32_t system) = nullptr;
  // Refreshes the money and shield display of the navigation screen.
  void (*UpdateMoneyAndShields)() = nullptr;
  // Redraws the ship-combat screen's ability bar and effect icons.
  void (*UpdateCombatAbilityBar)() = nullptr;
  // The backdrop form's music timer and the start menu's two timers, paused
  // while the general data is read or written.
  void (*StopMusicTimer)() = nullptr;
  void (*StartMusicTimer)() = nullptr;
  void (*StopStartMenuTimers)() = nullptr;
  void (*StartStartMenuTimers)() = nullptr;
};

// The installed screen handlers.
ScreenCalls& Screens();

void HideNavigationPanels();
void HideTradeWindow();
void HideMissionWindow();
void UpdateTravelScreen(std::int32_t redraw, std::int32_t system);
void UpdateMoneyAndShields();
void UpdateCombatAbilityBar();
void StopMusicTimer();
void StartMusicTimer();
void StopStartMenuTimers();
void StartStartMenuTimers();
