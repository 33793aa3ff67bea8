#pragma once
// The galaxy's politics: war declarations and cease-fires between the
// factions, invasions of border systems fought out day by day as campaigns,
// system captures, the player's contributions to a campaign, the treasure
// fleet of the Federation, and the end of the civil war.

#include <cstdint>

// A random system owned by faction b that a visible wormhole of a system owned
// by faction a leads to (any owner when b is 0), never one of security level
// 6; one entry per such wormhole, so a system reached by two wormholes is
// twice as likely. 0 when there is none; no draw for a single entry.
std::int32_t PickBorderSystem(std::int32_t a, std::int32_t b);

// A random existing system 1..24 owned by faction f; 0 when there is none; no
// draw for a single one.
std::int32_t PickSystemOfFaction(std::int32_t f);

// A system that has just joined the player's empire: the fleet, people,
// defences and treasury of a fresh own-empire system, its governor at 100%.
void SetUpOwnEmpireSystem(std::int32_t s);

// Existing systems owned by faction f.
std::int32_t CountSystemsOwnedBy(std::int32_t f);

// A side's daily strength adjustment for the n systems its faction holds.
std::int32_t GetHoldingsAdjustment(std::int32_t n);
// The war-bond unit for the n systems the player's side holds.
std::int32_t GetWarBondUnit(std::int32_t n);

// Starts the invasion of system t by the attacker: the campaign's fields, a
// board of new offers, the news item and its pop-up.
void StartInvasion(std::int32_t attacker, std::int32_t t);

// The day's war, cease-fire and invasion-start rolls of factions 1..4.
void DailyDiplomacy();

// The day's fight in every running invasion; ends those whose time is up with
// a capture or a repelled attack.
void DailyCampaignResolution();

// Credits the just completed CurrentMission to the campaign of its
// CampaignSystem; nothing for a mission without a campaign system.
void AddCampaignContribution();

// The day tick's treasure-fleet step: the fleet of faction 1 moves along its
// route every 60 days; 180 days after a fleet ended a new one may start.
void DailyTreasureFleet();

// Ends the civil war once the player's faction owns 16 or more systems.
void CheckCivilWarWon();
