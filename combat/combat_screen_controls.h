#pragma once
// What the player's controls on the ship-combat screen decide: the reorder of
// the ability bar, the end-of-turn question and the texts of the screen's
// information notices. Plain functions over the fight's state.

#include <cstdint>
#include <string>

// Swaps two bar slots (1..19) with their cooldowns. Slots 1 to 4 and 12 are
// fixed and a slot outside the bar changes nothing; a swap of a slot with
// itself changes nothing.
void SwapAbilityBarSlots(std::int32_t source, std::int32_t target);

// The question asked before the player's turn ends, empty when the turn ends
// without asking: with 5 action points or more, or with 2 or more during the
// tutorial, unless the enemy's EMP (not EMP II) stuns the player.
std::string EndTurnQuestion();

// The situation dialog's text for the active situation, empty when none is
// active (or its kind is unknown).
std::string CombatSituationDialogText();

// The reinforcement radars' notices: the topic and the text for one side.
struct CombatNotice {
  std::string topic;
  std::string text;
};
CombatNotice ReinforcementsNotice(bool playerSide);
CombatNotice MissileNotice(bool playerSide);
