/*
 * Switches the compatibility mode and keeps the message delays and the screens' labels in step
 * with it. The toggle changes BlindCompatibilityMode and the delays first and then has the screens
 * refresh themselves through the shared calls. Those calls are installed here for the toggle and
 * for two screens.
 */
#include "frontend/compatibility_mode.h"

#include <string>

#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"
#include "trade/screens/equipment_screen.h"

namespace {

constexpr int kBlindMessageDelay = 100;
constexpr int kMessageDelay = 1200;
// The message delay the player had when the mode went on.
int delayBeforeMode = kMessageDelay;

// Both sides get the same delay, which is why saving the player's value alone is enough to restore
// them.
void SetMessageDelay(int delay) {
  CombatTimers.PlayerMessage = delay;
  CombatTimers.EnemyMessage = delay;
}

}  // namespace

void ToggleBlindCompatibilityMode() {
  if (BlindCompatibilityMode != 0) {
    // A saved delay below 1000 is not restored: 1500 comes back as 1500, but 100 becomes 1200. If
    // the mode was already on before the first toggle of this run, the initial 1200 applies.
    SetMessageDelay(delayBeforeMode >= 1000 ? delayBeforeMode : kMessageDelay);
    BlindCompatibilityMode = 0;
    CallScreen(Screens().ShowMessage3, std::string("Compatibility mode"),
               std::string("The compatibility mode for the blind and visually impaired has been turned off."));
  } else {
    // Cleared first, so that an earlier yes to another question cannot count as the answer to this
    // one.
    YesNoQuestionResult = daNone;
    CallScreen(Screens().ShowMessage4, std::string("Compatibility mode"),
               std::string("This game offers a compatibility mode for the blind and visually impaired. It will add "
                           "additional text and help to the interface. Not recommended for the general user. Do you "
                           "wish to turn this mode on?"));
    if (YesNoQuestionResult != daYes) {
      // The mode is unchanged after a refusal, but the settings are refreshed to show that it is
      // still off.
      CallScreen(Screens().UpdateGameOptionsScreen);
      return;
    }
    // Saved before the next line overwrites it with the short delay.
    delayBeforeMode = CombatTimers.PlayerMessage;
    SetMessageDelay(kBlindMessageDelay);
    BlindCompatibilityMode = 1;
  }
  ShowCompatibilityModeOnScreens();
}

void ShowCompatibilityModeOnScreens() {
  // Every screen that carries the labels shows or hides them.
  CallScreen(Screens().UpdateTravelScreenReaderLabels);
  CallScreen(Screens().UpdateCombatScreenReaderLabels);
  CallScreen(Screens().UpdateSkillTreeScreenReaderLabels);
  CallScreen(Screens().UpdateRaceScreenReaderLabels);
  CallScreen(Screens().UpdateShipyardScreenReaderLabels);
  CallScreen(Screens().UpdateEquipmentScreenReaderLabels);
  CallScreen(Screens().UpdateGameOptionsScreen);
}

void InstallCompatibilityModeSwitch() {
  ScreenCalls& calls = Screens();
  calls.ToggleBlindCompatibilityMode = &ToggleBlindCompatibilityMode;
  // The screens with labels and no calls of their own.
  calls.UpdateRaceScreenReaderLabels = [] {
    if (factionScreen) factionScreen->UpdateRaceScreenReaderLabels();
  };
  calls.UpdateEquipmentScreenReaderLabels = [] {
    if (equipmentScreen) equipmentScreen->UpdateEquipmentScreenReaderLabels();
  };
}
