#pragma once
// What the rest of the game calls in the career rules besides the ability bar,
// the skill trees and the level-up check.

#include <cstdint>

// GetShipValue, GetNetWorth and RoundToNiceAmount.
#include "career/net_worth.h"

// Lays out the skill tree of the player's profession for one new choice.
void BuildSkillTree();
void UpdateSkillTreeScreenReaderLabels();
// Fills the personal status screen before it is shown.
void UpdatePersonalStatusScreen();
// Recomposes the dress uniform on the promotion screen.
void UpdatePromotionUniformPictures();
// Ends the career: score, high-score table, and back to the start menu.
void RetirementSequence();
