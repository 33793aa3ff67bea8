#pragma once
// The cheat screen's shortcuts: money, the next promotion and three fast
// starts with a bigger ship and rank.

#include <cstdint>
#include <string>

// Adds a million credits (saturating, without the perks of an award).
void CheatMoney();
// The experience for the next level, then the level-up check.
void CheatNextPromotion();
// One of the three fast starts (1..3): credits, level and rank, the skill
// choices the new rank brings, a new ship in the right livery with its first
// fitting and crew, fresh mission offers, and the "Done" notice.
void CheatFastStart(int row);
// The ship type a fast start gives for a livery faction: 1 takes the first
// column, every other faction the column of factions 2 to 4.
std::int32_t FastStartShipType(int row, std::int32_t livery);
// The replay of a story step by its name is PlayStoryTier
// (navigation/story_tier.h), shared with the navigation screen's test button.
