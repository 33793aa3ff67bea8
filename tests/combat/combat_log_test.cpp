// The combat log's opening: its three header lines, each in white, with the
// star date of the day and the enemy's class.

#include <string>
#include <utility>
#include <vector>

#include "combat/combat_log.h"
#include "fight_fixture.h"

namespace {

using CombatLogHeader = FightTest;

TEST_F(CombatLogHeader, OpensWithTheTitleABlankAndTheCaptainsEntry) {
  GameDay = 725;
  Record().log.clear();
  StartCombatLog("Shadowcat");
  using Line = std::pair<std::string, std::uint32_t>;
  std::vector<Line> lines;
  for (const FightRecord::LogLine& line : Record().log) lines.emplace_back(line.text, line.colour);
  const std::vector<Line> expected{
      {"**** Combat log ****", kCombatLogWhite},
      {" ", kCombatLogWhite},
      {"\"This is the captain\u00B4s logbook. Star date 2452.5. Enemy encounter. Shadowcat class. All hands to "
       "battle stations! ...\"",
       kCombatLogWhite}};
  EXPECT_EQ(lines, expected);
}

}  // namespace
