/*
 * Formats the fight's log lines and sends them to the log window with their colour. The public
 * writers differ only in the colour they pass to AddLine, and nothing is stored here.
 */
#include "combat/combat_log.h"

#include "state/game_state.h"
#include "state/screen_calls.h"

namespace {

void AddLine(const std::string& text, std::uint32_t colour) { CallScreen(Screens().AddCombatLogLine, text, colour); }

}  // namespace

std::string CombatLogStarDate(std::int32_t gameDay) {
  // A year has 360 days and the day part runs from 0 to 359: day 725 gives 2450 + 2 and 725 - 720,
  // so "2452.5", while day 360 gives "2451.0".
  const std::int32_t year = gameDay / 360 + 2450;
  const std::int32_t day = gameDay - 360 * (gameDay / 360);
  return std::to_string(year) + "." + std::to_string(day);
}

// Takes the date from the global GameDay, so that must already hold the day of the fight.
void StartCombatLog(const std::string& shipName) {
  AddLine("**** Combat log ****", kCombatLogWhite);
  AddLine(" ", kCombatLogWhite);
  // The captain's apostrophe is the acute accent of the game's texts.
  AddLine("\"This is the captain\u00B4s logbook. Star date " + CombatLogStarDate(GameDay) + ". Enemy encounter. " +
              shipName + " class. All hands to battle stations! ...\"",
          kCombatLogWhite);
}

void AddCombatLogPlayerLine(const std::string& text) { AddLine(text, kCombatLogPlayer); }
void AddCombatLogEnemyLine(const std::string& text) { AddLine(text, kCombatLogEnemy); }
void AddCombatLogWhiteLine(const std::string& text) { AddLine(text, kCombatLogWhite); }
