#pragma once
// What the rest of the game calls in the career rules besides the ability bar,
// the skill trees and the level-up check.

#include <cstdint>

// Lays out the skill tree of the player's profession for one new choice.
void BuildSkillTree();
void UpdateSkillTreeScreenReaderLabels();
// Fills the personal status screen before it is shown.
void UpdatePersonalStatusScreen();
// Recomposes the dress uniform on the promotion screen.
void UpdatePromotionUniformPictures();
// Ends the career: score, high-score table, and back to the start menu.
void RetirementSequence();
// The player's ship value plus credits.
std::int32_t GetNetWorth();
// The trade-in value of the player's ship.
std::int32_t GetShipValue();
// The smallest round figure of the price series not below the amount.
std::int32_t RoundToNiceAmount(std::int32_t amount);
