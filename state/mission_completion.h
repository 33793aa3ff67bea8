#pragma once
// The two ways one mission completion differs from another besides its text
// and experience (the completion itself is the missions library's
// CompleteMission, reached from below through Rules().CompleteMission).

// The reward goes through AddCredits and its perk bonus, or straight to the
// credits with the navigation screen redrawn as AddCredits does (the boarded
// target of an abduction).
enum class RewardPaid { WithPerkBonus, WithoutPerkBonus };

// The money display refreshed between the experience and its notice (a
// delivery completed by a single sale at the trade window, a Bounty's wanted
// ship destroyed from the sensor screen), or not.
enum class MoneyRefresh { None, BeforeExperienceNotice };
