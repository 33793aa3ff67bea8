#pragma once
// The news list: 20 items in NewsItems slots 1..20, slot 1 the newest, each
// with its headline in NewsHeadlines. War reports, market events and the
// player's own news share it; the oldest item falls off the end.

#include <cstdint>

// How long a market event runs: 180 + Random(90) days.
inline constexpr int kMarketEventMinDays = 180;
inline constexpr int kMarketEventExtraDays = 90;

// Moves every item (fields 0..100 and headline) one slot back, dropping the
// one in slot 20, and leaves slot 1 blank for the caller to fill: Active,
// NewsType, its subjects and systems, DayCreated, DaysLeft and the headline.
// Always returns 1.
int PushNewsItem();

// A new item in slot 1 (PushNewsItem): active, of the type, made today and
// lasting `daysLeft` days; the caller fills its subjects, systems and
// headline. Always returns 1.
int StartNewsItem(std::int32_t type, std::int32_t daysLeft);

// The daily step of the news list: ages every item, lets rumours raise the
// governor's popularity and, with 6 chances in 100, starts a market event
// (need, surplus, pirate attack, patrols, smuggling or plunder) with its
// headline. Makes no heap allocation once the headline buffers have grown.
void DailyMarketEvent();

// The headline of a market event: system name + " : " + what happens.
// Writes into the headline slot in place.
void WriteMarketEventHeadline(int slot);
