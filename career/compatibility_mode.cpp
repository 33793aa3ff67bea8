/*
 * Swaps the two combat message intervals for the mode's 100 ms and back, holding the earlier
 * values in two variables of this file between the calls.
 */
#include "career/compatibility_mode.h"

#include "state/game_state.h"
#include "state/general_data.h"

namespace {

constexpr std::int32_t kModeInterval = 100;
constexpr std::int32_t kNormalInterval = 1200;

std::int32_t keptPlayerMessage = kNormalInterval;
std::int32_t keptEnemyMessage = kNormalInterval;

std::int32_t Restored(std::int32_t kept) { return kept > kModeInterval ? kept : kNormalInterval; }

}  // namespace

void TurnBlindCompatibilityModeOn() {
  // Switching on twice must not save again, or the mode's own 100 ms would replace the player's
  // intervals.
  if (BlindCompatibilityMode != 1) {
    keptPlayerMessage = CombatTimers.PlayerMessage;
    keptEnemyMessage = CombatTimers.EnemyMessage;
  }
  CombatTimers.PlayerMessage = kModeInterval;
  CombatTimers.EnemyMessage = kModeInterval;
  BlindCompatibilityMode = 1;
}

void TurnBlindCompatibilityModeOff() {
  CombatTimers.PlayerMessage = Restored(keptPlayerMessage);
  CombatTimers.EnemyMessage = Restored(keptEnemyMessage);
  keptPlayerMessage = keptEnemyMessage = kNormalInterval;
  BlindCompatibilityMode = 0;
}
