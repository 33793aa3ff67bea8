/*
 * Ties each row number of the settings screen to the global variable behind it: whether it is on,
 * which picture shows it and what a click changes. The two combat timing rows have no flag of
 * their own; their state is read back by comparing one interval in CombatTimers with its normal
 * value. Nothing here redraws, so after FlipGameOption the caller must ask for the pictures again.
 */
#include "frontend/game_options.h"

#include "audio/music.h"
#include "state/game_state.h"
#include "state/general_data.h"

namespace {

// Each pair holds the normal interval and its double. A row is on when its interval differs from
// the normal one, so a value such as 1000 also reads as on, and the next flip sets it to 1200.
constexpr int kMessageDelay = 1200, kLongMessageDelay = 2400;
constexpr int kAnimation = 400, kSlowAnimation = 800;

// Any nonzero value becomes 0, matching GameOptionOn, which takes any nonzero flag as on.
void Flip(std::uint8_t& flag) { flag = flag == 0 ? 1 : 0; }

}  // namespace

bool GameOptionOn(int row) {
  switch (row) {
    case kOptionMusic: return MusicOn != 0;
    case kOptionSoundEffects: return SoundEffectsOn != 0;
    case kOptionAutoNextTurn: return AutoNextTurn != 0;
    case kOptionLongDelays: return CombatTimers.PlayerMessage != kMessageDelay;
    case kOptionSlowAnimations: return CombatTimers.PlayerFireGunImage != kAnimation;
    case kOptionVeteranMode: return VeteranMode != 0;
    case kOptionNoWarPopups: return WarPopupsOff != 0;
    case kOptionCompatibilityMode: return BlindCompatibilityMode != 0;
    case kOptionCombatLogLink: return CombatLogLinkOn != 0;
    case kOptionFullscreen: return FullscreenMode != 0;
    default: return false;
  }
}

std::string GameOptionPictureNumber(int row) {
  switch (row) {
    case kOptionMusic: return "02";
    case kOptionSoundEffects: return "03";
    case kOptionAutoNextTurn: return "05";
    case kOptionLongDelays: return "06";
    case kOptionSlowAnimations: return "07";
    case kOptionVeteranMode: return "09";
    case kOptionNoWarPopups: return "11";
    case kOptionCompatibilityMode: return "12";
    case kOptionCombatLogLink: return "13";
    case kOptionFullscreen: return "14";
    default: return {};
  }
}

// Row 1, on and under the pointer, gives "GameSettingsON+_02.jpg"; off and not under it,
// "GameSettings_02.jpg".
std::string GameOptionPicture(int row, bool hovered) {
  const std::string number = GameOptionPictureNumber(row);
  if (GameOptionOn(row)) return (hovered ? "GameSettingsON+_" : "GameSettingsON_") + number + ".jpg";
  return (hovered ? "GameSettingsMouseOver_" : "GameSettings_") + number + ".jpg";
}

void FlipGameOption(int row) {
  switch (row) {
    case kOptionMusic:
      if (MusicOn != 0) {
        MusicOn = 0;
        StopMusic();
      } else {
        MusicOn = 1;
        RestartMusicTimer();
      }
      break;
    case kOptionSoundEffects: Flip(SoundEffectsOn); break;
    case kOptionAutoNextTurn: Flip(AutoNextTurn); break;
    case kOptionLongDelays: {
      // The player's interval alone decides, then both are set alike, so a differing enemy
      // interval falls back into step.
      const int delay = CombatTimers.PlayerMessage == kMessageDelay ? kLongMessageDelay : kMessageDelay;
      CombatTimers.PlayerMessage = delay;
      CombatTimers.EnemyMessage = delay;
      break;
    }
    case kOptionSlowAnimations: {
      const int pace = CombatTimers.PlayerFireGunImage == kAnimation ? kSlowAnimation : kAnimation;
      for (std::int32_t* timer : {&CombatTimers.PlayerFireGunImage, &CombatTimers.EnemyFireGunImage,
                                  &CombatTimers.PlayerShield, &CombatTimers.EnemyShield})
        *timer = pace;
      break;
    }
    case kOptionVeteranMode: Flip(VeteranMode); break;
    case kOptionNoWarPopups: Flip(WarPopupsOff); break;
    case kOptionCombatLogLink: Flip(CombatLogLinkOn); break;
    case kOptionFullscreen: Flip(FullscreenMode); break;
    // The compatibility mode's row also ends here and changes nothing.
    default: break;
  }
}
