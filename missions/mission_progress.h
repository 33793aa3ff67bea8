#pragma once
// The running mission's life after its acceptance: the step due where the
// ship has arrived, the shared completion, the failure and the player's death.
// CheckMissionProgress and HandlePlayerKilled are declared with the other
// mission services.

#include <cstdint>
#include <string>

// Ends the running mission as completed: campaign credit, the count of
// completed missions, the reward (through AddCredits and its perk bonus, or
// straight to the credits), the mission window hidden, "Mission completed!"
// with `text`, then the experience and its notice.
enum class RewardPaid { WithPerkBonus, WithoutPerkBonus };
void CompleteMission(const std::string& text, std::int32_t experience,
                     RewardPaid paid = RewardPaid::WithPerkBonus);
// Called as the player's ship is lost: inside the mission's own fight the
// mission fails first.
void FailMissionOfLostFight();
