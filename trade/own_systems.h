#pragma once
// The systems of the player's own faction (faction 5): each runs a small
// economy of population, loyalty, three spending levels (infrastructure,
// production, defence), a tax rate and a treasury, counted in weeks of its
// own. Here are the day of every such system, its rebellions and the
// faction's collapse, and the actions of the own-system screen on the
// ship's system.

#include <cstdint>

// One day of every system owned by faction 5: the defence order's countdown,
// and on the seventh day the week's public debt, people, loyalty, rebellion
// and treasury. The day tick calls it once a day, the governor ten times in
// a row when a system joins.
void RunWeeklyOwnedSystemsUpdate();

// The ship's system, when it exists (0 otherwise).
std::int32_t OwnSystemOnScreen();

// The four switches: each steps low, normal, high and round again. The
// defence order also sets its countdown: none when it matches the level in
// effect, 60 days up, 1 day down.
void SwitchTaxRate(std::int32_t system);
void SwitchInfrastructure(std::int32_t system);
void SwitchProduction(std::int32_t system);
void SwitchDefence(std::int32_t system);

// Pays the system's public debts from the player's credits, all of them or,
// when asked and agreed, as much as the credits hold. Refused without debts
// and without money.
void PayPublicDebts(std::int32_t system);

// Days of a defence order going up.
inline constexpr std::int32_t kDefenceUpgradeDays = 60;
