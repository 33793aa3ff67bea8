#pragma once
// Every noise of the game besides the background music: the jingles and the
// boarding music on streaming channel 1 (a new one cuts the one before), and the
// short effects, played one at a time (a new effect stops the one still
// playing). All of them sound only while SoundEffectsOn is 1, except the
// victory jingle. The calls return at once.

// Jingles and music on channel 1.
void PlayRewardJingle();
void PlayAwardJingle();
void PlayPromotionJingle();
void PlayVictoryJingle();
void PlayCrewCombatMusic();
// Stops the crew-combat music where it plays, on channel 1; a jingle that has
// taken the channel since is left to play.
void StopCrewCombatMusic();
// Called when a boarding-combat round ends; frees channel 4.
void StopChannel4();

// Effects.
void PlayButtonSound();
void PlayPanelOpenSound();
void PlayPanelCloseSound();
void PlayGunSound();
void PlayFlySound();
void PlayEncounterSound();
void PlayAlertSound();
void PlayRewardSound();
void PlayAbilitySound();
void PlayEcmSound();
void PlayEcmSuccessSound();
void PlayEmpSound();
void PlayEmpMissedSound();
void PlayMissileSound();
void PlayMissileExplosionSound();
void PlayShipExplosionSound();
void PlayBabySound();
void PlayMarriageAvailableSound();
void PlayMarriageSound();

// Does nothing; the ship sensor screen's animation timer calls it.
void EmptySoundRoutine();
