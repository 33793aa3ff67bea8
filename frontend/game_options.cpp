#include "frontend/game_options.h"

#include "audio/music.h"
#include "state/game_state.h"
#include "state/general_data.h"

namespace {

constexpr int kMessageDelay = 1200, kLongMessageDelay = 2400;
constexpr int kAnimation = 400, kSlowAnimation = 800;

void Flip(std::uint8_t& flag) { flag = flag == 0 ? 1 : 0; }

}  // namespace

bool GameOptionOn(int row) {
  switch (row) {
    case 1: return MusicOn != 0;
    case 2: return SoundEffectsOn != 0;
    case 3: return AutoNextTurn != 0;
    case 4: return CombatTimers.PlayerMessage != kMessageDelay;
    case 5: return CombatTimers.PlayerFireGunImage != kAnimation;
    case 6: return VeteranMode != 0;
    case 7: return WarPopupsOff != 0;
    case 9: return BlindCompatibilityMode != 0;
    case 10: return CombatLogLinkOn != 0;
    case 11: return FullscreenMode != 0;
    default: return false;
  }
}

std::string GameOptionPictureNumber(int row) {
  switch (row) {
    case 1: return "02";
    case 2: return "03";
    case 3: return "05";
    case 4: return "06";
    case 5: return "07";
    case 6: return "09";
    case 7: return "11";
    case 9: return "12";
    case 10: return "13";
    case 11: return "14";
    default: return {};
  }
}

std::string GameOptionPicture(int row, bool hovered) {
  const std::string number = GameOptionPictureNumber(row);
  if (GameOptionOn(row)) return (hovered ? "GameSettingsON+_" : "GameSettingsON_") + number + ".jpg";
  return (hovered ? "GameSettingsMouseOver_" : "GameSettings_") + number + ".jpg";
}

void FlipGameOption(int row) {
  switch (row) {
    case 1:
      if (MusicOn != 0) {
        MusicOn = 0;
        StopMusic();
      } else {
        MusicOn = 1;
        RestartMusicTimer();
      }
      break;
    case 2: Flip(SoundEffectsOn); break;
    case 3: Flip(AutoNextTurn); break;
    case 4: {
      const int delay = CombatTimers.PlayerMessage == kMessageDelay ? kLongMessageDelay : kMessageDelay;
      CombatTimers.PlayerMessage = delay;
      CombatTimers.EnemyMessage = delay;
      break;
    }
    case 5: {
      const int pace = CombatTimers.PlayerFireGunImage == kAnimation ? kSlowAnimation : kAnimation;
      for (std::int32_t* timer : {&CombatTimers.PlayerFireGunImage, &CombatTimers.EnemyFireGunImage,
                                  &CombatTimers.PlayerShield, &CombatTimers.EnemyShield})
        *timer = pace;
      break;
    }
    case 6: Flip(VeteranMode); break;
    case 7: Flip(WarPopupsOff); break;
    case 10: Flip(CombatLogLinkOn); break;
    case 11: Flip(FullscreenMode); break;
    default: break;
  }
}
