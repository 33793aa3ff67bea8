#pragma once
// The day tick: the only way game time passes. One call of AdvanceDay is one
// game day: every per-location timer counts down, the character ages, the
// galaxy lives a day (diplomacy, market events, invasions, prices, stock,
// mission boards, the ships in the current system, space objects) and the
// player's daily bookkeeping runs (loan, treasure fleet, war bonds, outposts,
// shields, cargo space, known prices, tycoon bonus, criminal flags, level-up).
// The dialogs of a day go through the screen calls, modally and in the order
// of the steps; none is shown while the new world lets its warm-up days pass.

#include <cstdint>

// One game day, every step in its fixed order.
void AdvanceDay();

// The player's own steps of the day, in the order AdvanceDay runs them.
// Location timers: purchases of the day forgotten, cool-downs counted down.
void CountDownLocationTimers();
// GameDay moves on; on the day the character turns 70, 80 or 120 the player is told.
void AdvanceCalendarAndAge();
// The loan's countdown: a warning 30 days before it is due, doubled when due.
void DailyLoan();
// The war bonds' lock countdown and their chance of losing value.
void DailyWarBonds();
// The weekly fee of every pirate outpost the player owns.
void ChargePirateOutposts();
// Shields recharge by 10 (20 with Fast recharge), and are never left below
// half their maximum.
void RechargeShields();
// The hold's size after the ship type and cargo system; refreshes the trade
// panel when it changed.
void UpdateCargoSpace();
// The tycoon perks' bonus every 201 days, paid while the player has credits.
void DailyTycoonBonus();
// The contacts of the ship's current system, aged and refilled; ships met in
// another system are gone.
void DailyRadarContacts();
// Criminal flags with the active factions count down; the player is told when one wears off.
void CountDownCriminalFlags();

// The share of war bonds lost on a bad day, in percent, by WarBondsEffect.
std::int32_t GetWarBondLossRate(std::int32_t effect);
