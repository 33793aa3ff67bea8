#pragma once
// The running mission's life after its acceptance: the step due where the
// ship has arrived, the shared completion, the failure and the player's death.
// CheckMissionProgress and HandlePlayerKilled are declared with the other
// mission services.

#include <cstdint>
#include <string>

#include "state/mission_completion.h"

// Ends the running mission as completed, the one sequence of every completion
// (the mission steps, the manhunts, the deliveries at the trade window):
// campaign credit, the count of completed missions, the reward (through
// AddCredits and its perk bonus, or straight to the credits with the
// navigation screen redrawn), the mission window hidden, "Mission completed!"
// with `text`, then the experience, the money display when asked, and the
// experience notice.
void CompleteMission(const std::string& text, std::int32_t experience, RewardPaid paid = RewardPaid::WithPerkBonus,
                     MoneyRefresh refresh = MoneyRefresh::None);
// Called as the player's ship is lost: inside the mission's own fight the
// mission fails first.
void FailMissionOfLostFight();
