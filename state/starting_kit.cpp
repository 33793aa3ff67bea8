#include "state/starting_kit.h"

#include <cstddef>

#include "state/ability_tables.h"

namespace {

// The abilities fill the bar in the order listed. The labels keep the
// screen's punctuation as it always was, the free trader's "Discipline" and
// "Trader" without their commas and the pirate's trailing one included.
const std::array<StartingKit, 6> kKits{{
    // Fleet trader
    {{{{abFlee, "Flee,"}, {abTaunt, "Taunt,"}, {abShieldBoost, "Shield boost,"}, {abEvading, "Evading"}}},
     {{{pkTrader, "Trader,"}, {pkCriminalistics, "Criminalistics"}, {}}}},
    // Free trader
    {{{{abFlee, "Flee,"}, {abFocusedShield, "Focused shield,"}, {abDiscipline, "Discipline"}, {abEvading, "Evading"}}},
     {{{pkTrader, "Trader"}, {pkCriminalistics, "Criminalistics"}, {}}}},
    // Fleet officer
    {{{{abTaunt, "Taunt,"}, {abFocusBeam, "Focus beam,"}, {abTargetLock, "Target lock,"}, {abAce, "Ace"}}},
     {{{pkRewards, "Rewards,"}, {pkRumors, "Rumors"}, {}}}},
    // Bounty hunter
    {{{{abTaunt, "Taunt,"}, {abTractorBeam, "Tractor beam,"}, {abAce, "Ace,"}, {abScattergun, "Scattergun"}}},
     {{{pkTracking, "Tracking,"}, {pkRewards, "Rewards"}, {}}}},
    // Smuggler
    {{{{abFlee, "Flee,"}, {abFocusedShield, "Focused shield,"}, {abEvilTaunt, "Evil taunt"}, {}}},
     {{{pkSyndicate, "Syndicate,"}, {pkCleanRecord, "Clean record,"}, {pkStreetRules, "Street rules"}}}},
    // Pirate
    {{{{abFlee, "Flee,"}, {abTractorBeam, "Tractor beam,"}, {abEmp, "EMP,"}, {abEvilTaunt, "Evil taunt"}}},
     {{{pkSyndicate, "Syndicate,"}, {pkDisguise, "Disguise,"}, {}}}},
}};

}  // namespace

const StartingKit* GetStartingKit(int profession) {
  if (profession < 1 || profession > static_cast<int>(kKits.size())) return nullptr;
  return &kKits[static_cast<std::size_t>(profession - 1)];
}
