#include "state/screen_calls.h"

ScreenCalls& Screens() {
  static ScreenCalls calls;
  return calls;
}

namespace {
template <class... Args, class... Values>
void CallIfInstalled(void (*handler)(Args...), Values... values) {
  if (handler) handler(values...);
}
}  // namespace

void HideNavigationPanels() { CallIfInstalled(Screens().HideNavigationPanels); }
void HideTradeWindow() { CallIfInstalled(Screens().HideTradeWindow); }
void HideMissionWindow() { CallIfInstalled(Screens().HideMissionWindow); }
void UpdateTravelScreen(std::int32_t redraw, std::int32_t system) {
  CallIfInstalled(Screens().UpdateTravelScreen, redraw, system);
}
void UpdateMoneyAndShields() { CallIfInstalled(Screens().UpdateMoneyAndShields); }
void UpdateCombatAbilityBar() { CallIfInstalled(Screens().UpdateCombatAbilityBar); }
void StopMusicTimer() { CallIfInstalled(Screens().StopMusicTimer); }
void StartMusicTimer() { CallIfInstalled(Screens().StartMusicTimer); }
void StopStartMenuTimers() { CallIfInstalled(Screens().StopStartMenuTimers); }
void StartStartMenuTimers() { CallIfInstalled(Screens().StartStartMenuTimers); }
