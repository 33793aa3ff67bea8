/*
 * Forwards calls to the screens through one shared table of hooks, looked up in Screens() at each
 * call, so a hook set later takes effect from the next call.
 */
#include "state/screen_calls.h"

// Built on the first call, so code running during static initialization can already use it.
// Callers get the one table itself, not a copy.
ScreenCalls& Screens() {
  static ScreenCalls calls;
  return calls;
}

// Without a hook the answer is false; the null test must come first, as it keeps an unset hook
// from being called.
bool NavigationScreenShown() {
  return Screens().IsNavigationScreenShown != nullptr && Screens().IsNavigationScreenShown();
}

bool FlightScreenShown() { return Screens().IsFlightScreenShown != nullptr && Screens().IsFlightScreenShown(); }

void HideNavigationPanels() { CallScreen(Screens().HideNavigationPanels); }
void HideTradeWindow() { CallScreen(Screens().HideTradeWindow); }
void HideMissionWindow() { CallScreen(Screens().HideMissionWindow); }
void UpdateTravelScreen(std::int32_t redraw, std::int32_t system) {
  CallScreen(Screens().UpdateTravelScreen, redraw, system);
}
void UpdateMoneyAndShields() { CallScreen(Screens().UpdateMoneyAndShields); }
void UpdateTradePanel() { CallScreen(Screens().UpdateTradePanel); }
void UpdateCombatAbilityBar() { CallScreen(Screens().UpdateCombatAbilityBar); }
// No stop is remembered here, so whoever stops a timer must also reach the matching start, on
// failure paths too.
void StopMusicTimer() { CallScreen(Screens().StopMusicTimer); }
void StartMusicTimer() { CallScreen(Screens().StartMusicTimer); }
void StopStartMenuTimers() { CallScreen(Screens().StopStartMenuTimers); }
void StartStartMenuTimers() { CallScreen(Screens().StartStartMenuTimers); }
