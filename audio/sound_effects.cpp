/*
 * Turns game events into sound on two paths. Longer pieces are streamed on channel 1, where
 * freeing the channel first cuts whatever it still plays; short effects go by file path to the one
 * effect player. SoundEffectsOn is read at the time of a call and not remembered here, so a change
 * counts from the next call on.
 */
#include "audio/sound_effects.h"

#include <string>

#include "audio/ogg_channels.h"
#include "platform/report_once.h"
#include "platform/wave_output.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

bool EffectsOn() { return SoundEffectsOn == 1; }

void PlayOnChannel1(const char* fileName) {
  FreeOggChannel(1);
  OpenOggChannel(1, fileName);
  StartOgg(1);
}

// Hands the file to the effect player; a new effect stops the one playing.
void PlayEffect(const char* fileName) {
  // A file that cannot be played is only reported; the caller gets no error and the game goes on.
  if (!WaveOut().PlaySoundFile(DataFile(fileName))) {
    ReportOnce("cannot play the sound file \"" + std::string(fileName) + "\"");
  }
}

void PlayEffectIfOn(const char* fileName) {
  if (EffectsOn()) PlayEffect(fileName);
}

}  // namespace

void PlayRewardJingle() {
  if (EffectsOn()) PlayOnChannel1("Reward2.ogg");
}

void PlayAwardJingle() { PlayRewardJingle(); }

void PlayPromotionJingle() { PlayRewardJingle(); }

void PlayVictoryJingle() { PlayOnChannel1("Victory.ogg"); }

void PlayCrewCombatMusic() {
  if (!EffectsOn()) return;
  // Draws 0 to 40 pick the first piece, 41 and above the second.
  PlayOnChannel1(Random(100) < 41 ? "CrewCombat.ogg" : "CrewCombat2.ogg");
}

void StopCrewCombatMusic() {
  // The name stays in ChannelFileNames after the channel has freed itself, so it may belong to
  // music already over; freeing the empty channel then does nothing. The effects setting is not
  // asked, so the music can be stopped after the effects were turned off.
  const std::string& playing = ChannelFileNames[1];
  if (playing == "CrewCombat.ogg" || playing == "CrewCombat2.ogg") FreeOggChannel(1);
}

void StopChannel4() {
  if (EffectsOn()) FreeOggChannel(4);
}

void PlayButtonSound() { PlayEffectIfOn("button.wav"); }
void PlayPanelOpenSound() { PlayEffectIfOn("maxi.wav"); }
void PlayPanelCloseSound() { PlayEffectIfOn("mini.wav"); }

void PlayGunSound() {
  if (EffectsOn()) PlayEffect(Random(2) == 0 ? "FireGuns.wav" : "FireGuns2.wav");
}

void PlayFlySound() {
  if (EffectsOn()) PlayEffect(Random(2) == 0 ? "Fly1.wav" : "Fly2.wav");
}

void PlayEncounterSound() {
  static const char* const files[] = {"Encounter1.wav", "Encounter2.wav", "Encounter3.wav"};
  // The bound must match the number of files: only 0, 1 and 2 are valid indexes.
  if (EffectsOn()) PlayEffect(files[Random(3)]);
}

void PlayAlertSound() { PlayEffectIfOn("Alert.wav"); }
void PlayRewardSound() { PlayEffectIfOn("Reward1.wav"); }
void PlayAbilitySound() { PlayEffectIfOn("AbilityUsed.wav"); }
void PlayEcmSound() { PlayEffectIfOn("ECM.wav"); }
void PlayEcmSuccessSound() { PlayEffectIfOn("ECM_Success.wav"); }

void PlayEmpSound() {
  if (EffectsOn()) PlayEffect(Random(100) < 51 ? "EMPEffect1.wav" : "EMPEffect2.wav");
}

void PlayEmpMissedSound() { PlayEffectIfOn("EMP_Missed.wav"); }
void PlayMissileSound() { PlayEffectIfOn("Missile.wav"); }
void PlayMissileExplosionSound() { PlayEffectIfOn("Explosion_Missile.wav"); }

void PlayShipExplosionSound() {
  static const char* const files[] = {"Explosion_Ship.wav", "Explosion_Ship2.wav", "Explosion_Ship3.wav"};
  if (EffectsOn()) PlayEffect(files[Random(3)]);
}

void PlayBabySound() { PlayEffectIfOn("Baby_Arrival_2.wav"); }
void PlayMarriageAvailableSound() { PlayEffectIfOn("Marriage_Available.wav"); }
void PlayMarriageSound() { PlayEffectIfOn("Marriage_Happening.wav"); }

void EmptySoundRoutine() {}
