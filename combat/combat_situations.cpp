/*
 * Answers what a combat situation looks like and which ability it lends each side, from one
 * constant table indexed by the situation's kind. The lookups go through a range check and give 0
 * or an empty string for an unknown kind. Ending a situation is the one operation that changes the
 * fight's state and the screen.
 */
#include "combat/combat_situations.h"

#include "combat/combat_display.h"
#include "combat/combat_services.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/records.h"

namespace {

struct SituationRow {
  const char* icon;
  const char* title;
  std::int32_t playerAbility;
  std::int32_t enemyAbility;
};

// Row 0 is a blank so that a kind is its own index. Ambush and Traitor lend an ability to the
// player only.
constexpr SituationRow kSituations[13] = {
    {"", "", 0, 0},
    {"CombatEventIcon_Longrange.jpg", "Long range", abCloseDistance, abCloseDistance},
    {"CombatEventIcon_Closequarters.jpg", "Close quarters", abBreakOut, abBreakOut},
    {"CombatEventIcon_Asteroids.jpg", "Asteroids", 0, 0},
    {"CombatEventIcon_Mines.jpg", "Mines", 0, 0},
    {"CombatEventIcon_SpaceNebula.jpg", "Space nebula", abHideInNebula, abHideInNebula},
    {"CombatEventIcon_Shielddrop.jpg", "Shield drop", 0, 0},
    {"CombatEventIcon_Shieldcodes.jpg", "Shield codes", 0, 0},
    {"CombatEventIcon_Sunerruptions.jpg", "Sun eruptions", abArithmetics, abArithmetics},
    {"CombatEventIcon_Advantage.jpg", "Advantage", 0, 0},
    {"CombatEventIcon_Ambush.jpg", "Ambush", abRetreat, 0},
    {"CombatEventIcon_SpaceTimeDisturbance.jpg", "Space/Time disturbance", 0, 0},
    {"CombatEventIcon_Traitor.jpg", "Traitor", abSecurity, 0},
};

const SituationRow* Row(std::int32_t kind) { return kind >= 1 && kind <= 12 ? &kSituations[kind] : nullptr; }

// Changes the icon and title only: a player's ship of size class 2 sees the virus, one of class 3
// the traitor, and both get the same ability.
bool Virus(std::int32_t kind, std::int32_t sizeClass) { return kind == csTraitor && sizeClass < 3; }

}  // namespace

std::int32_t SituationAbility(std::int32_t kind, Side side) {
  const SituationRow* row = Row(kind);
  if (!row) return 0;
  return side == Side::Player ? row->playerAbility : row->enemyAbility;
}

std::string CombatSituationIcon(std::int32_t kind, std::int32_t playerSizeClass) {
  if (Virus(kind, playerSizeClass)) return "CombatEventIcon_ComputerVirus.jpg";
  const SituationRow* row = Row(kind);
  return row ? row->icon : "";
}

std::string CombatSituationTitle(std::int32_t kind, std::int32_t playerSizeClass) {
  if (Virus(kind, playerSizeClass)) return "Computer virus";
  const SituationRow* row = Row(kind);
  return row ? row->title : "";
}

void EndCombatSituation() {
  // Cleared before ApplyCombatSituation, which then refreshes the scene and returns without
  // putting the ability back into slot 12.
  CombatSituation[TCombatSituation::Active] = 0;
  AbilityBar[12] = 0;
  UpdateAbilityBar();
  ApplyCombatSituation();
}
