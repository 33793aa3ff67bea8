#pragma once
// The shared presentation blocks of the ship fight: messages in each side's
// panel with their log line, the notice dialog, the animations and the single
// redraws of the combat screen (each does nothing while no screen is installed).

#include <string>

#include "combat/combat_sides.h"
#include "state/screen_calls.h"

// A message in the side's panel, and the log line prefix + text in the side's colour.
void ShowSideMessage(Side side, const std::string& topic, const std::string& text, const std::string& logPrefix);
// The notice dialog; with a prefix the player-colour log line prefix + text is
// written first.
void ShowCombatNotice(const std::string& topic, const std::string& text, const std::string& logPrefix = "");
// "Not enough AP!".
void ShowNotEnoughAP();
// Takes the cost off the player's action points; shows "Not enough AP!" and
// changes nothing when they do not suffice.
bool PayPlayerActionPoints(std::int32_t cost);
// The attacker's gun-fire animation, then the ability bar.
void ShowGunFire(Side attacker);
// The struck ship's shield picture for a moment.
void ShowHitFlash(Side struck);
// The scene dialog with the acting side's ship picture.
void ShowSceneDialog(Side actor, const std::string& topic, const std::string& text);
// One of the fight's sounds (nothing while no sound is installed).
void PlayCombatSound(void (*ScreenCalls::*sound)());
// A log line in the colour of a side.
void AddSideLogLine(Side side, const std::string& text);

void UpdateShieldPictures();
void UpdateAbilityBar();
void UpdateActiveModifiers();
void UpdateMissileVolleys();
void UpdateReinforcementRadar();
// UpdateActionPointGauge and UpdateCombatScreenReaderLabels are declared with
// the combat services.

// The round header of the combat log for the current CombatTurn.
void WriteRoundHeader();
