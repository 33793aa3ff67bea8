/*
 * Fills the sound slots of the table that Screens() returns, so that code holding only the table
 * can reach the sound effects. Each slot gets the function of its own name, stored as a plain
 * address: nothing is played or opened here. The on/off setting is read inside the sound functions
 * when they run, so changing it needs no new installation.
 */
#include "audio/sound_screen_calls.h"

#include "audio/sound_effects.h"
#include "state/screen_calls.h"

void InstallSoundScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.PlayEncounterSound = &PlayEncounterSound;
  calls.PlayFlySound = &PlayFlySound;
  calls.PlayPanelOpenSound = &PlayPanelOpenSound;
  calls.PlayRewardJingle = &PlayRewardJingle;
  calls.PlayVictoryJingle = &PlayVictoryJingle;
  calls.PlayAwardJingle = &PlayAwardJingle;
  calls.PlayPromotionJingle = &PlayPromotionJingle;
  calls.PlayCrewCombatMusic = &PlayCrewCombatMusic;
  calls.StopCrewCombatMusic = &StopCrewCombatMusic;
  calls.PlayRewardSound = &PlayRewardSound;
  calls.PlayAlertSound = &PlayAlertSound;
  calls.PlayGunSound = &PlayGunSound;
  calls.PlayMissileSound = &PlayMissileSound;
  calls.PlayMissileExplosionSound = &PlayMissileExplosionSound;
  calls.PlayShipExplosionSound = &PlayShipExplosionSound;
  calls.PlayEcmSound = &PlayEcmSound;
  calls.PlayEcmSuccessSound = &PlayEcmSuccessSound;
  calls.PlayEmpSound = &PlayEmpSound;
  calls.PlayEmpMissedSound = &PlayEmpMissedSound;
  calls.PlayAbilitySound = &PlayAbilitySound;
  calls.PlayMarriageAvailableSound = &PlayMarriageAvailableSound;
  calls.PlayMarriageSound = &PlayMarriageSound;
  calls.PlayBabySound = &PlayBabySound;
}
