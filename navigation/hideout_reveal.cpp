// The pirate hideouts the player learns of.

#include "navigation/hideout_reveal.h"

#include <string>

#include "state/game_state.h"
#include "state/screen_calls.h"

namespace {

// A hideout whose HideoutRevealed is set counts as known even while it is hidden, so it is neither
// reported nor shown again.
bool IsUnknownHideout(const TDataRow& location) {
  return location[TLocationRecord::Visible] == 0 && location[TLocationRecord::Kind] == lkPirateHideout &&
         location[TLocationRecord::HideoutRevealed] == 0;
}

}  // namespace

bool HasUnknownHideout(std::int32_t system) {
  if (!IsSystem(system)) return false;
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if (IsUnknownHideout(Locations[system][slot])) return true;
  return false;
}

// Clears the condition HasUnknownHideout looks for: after this call it returns false for the
// system, and a second call changes nothing.
void RevealUnknownHideouts(std::int32_t system) {
  if (!IsSystem(system)) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    TDataRow& location = Locations[system][slot];
    if (!IsUnknownHideout(location)) continue;
    // Landing at a hideout needs Visible above 0, so from here on it can be entered.
    location[TLocationRecord::Visible] = 1;
    location[TLocationRecord::HideoutRevealed] = 1;
  }
}

void GiveFirstHideoutHint(std::int32_t system) {
  Player[TPlayerRecord::HideoutHintGiven] = 1;
  // Comes before the map redraw, or the map would be drawn without the new hideouts.
  RevealUnknownHideouts(system);
  UpdateTravelScreen(1, system);
  CallScreen(Screens().PlayPanelOpenSound);
  CallScreen(Screens().ShowMessage1, std::string("Pirate hideout"),
             std::string("Your computer informs you about the location of a possible pirate hideout in this system. "
                         "It could be a great place to wait out your criminal flag."),
             std::string("GeneralMissionPic.jpg"));
}
