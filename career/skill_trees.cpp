/*
 * Holds the six profession trees as compile-time tables and answers from them which node may be
 * taken, how it is drawn and what its pop-ups say. Ownership is kept per ability or passive-skill
 * number in OwnedAbilities and Perks, not per node, so the sign of a node's number picks both the
 * array and the lookup functions. LearnSkill writes those arrays and the queries read them afresh,
 * so a new skill shows at the next call. LearnSkill tests no prerequisites itself;
 * IsSkillNodeChoosable has to be asked beforehand.
 */
#include "career/skill_trees.h"

#include "career/ability_bar.h"
#include "combat/action_costs.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

constexpr int kProfessions = 6;

// One row per node: the node's contents for professions 1..6 (fleet trader,
// free trader, fleet officer, bounty hunter, smuggler, pirate).
constexpr std::int32_t kTreeRows[kSkillNodeCount][kProfessions] = {
    /* 1 */ {abShieldBoost, abFocusedShield, abTargetLock, abTargetLock, abFocusedShield, abEmp},
    /* 2 */ {-pkTrader, -pkTrader, -pkRewards, -pkRewards, -pkStreetRules, -pkSyndicate},
    /* 3 */ {abFlee, abFlee, abFocusBeam, abFocusBeam, -pkCleanRecord, -pkDisguise},
    /* 4 */ {abEvading, abEvading, abTaunt, abTaunt, -pkSyndicate, abTractorBeam},
    /* 5 */ {abRecharge, abDiscipline, abEcmProtection, abEcmProtection, abFlee, abFlee},
    /* 6 */ {-pkConnections, -pkCargoManager, -pkAdvancedRewards, -pkIntelligence, -pkSpy, -pkAmnesty},
    /* 7 */ {-pkCriminalistics, -pkCriminalistics, abAce, abAce, -pkDisguise, abRamming},
    /* 8 */ {abCargoDrop, abCargoDrop, abDiscipline, abDiscipline, -pkTrader, -pkStreetRules},
    /* 9 */ {abChanneling, abTargetLock, abScattergun, abScattergun, abEvilTaunt, abEvilTaunt},
    /* 10 */ {abFocusedShield, abReflectionShield, abTractorBeam, abTractorBeam, abReflectionShield, abExploit},
    /* 11 */ {-pkCargoManager, -pkAdvancedConnections, -pkRumors, -pkRumors, -pkCargoManager, abTargetLock},
    /* 12 */ {-pkAdvancedCriminalistics, abScattergun, abAceOfAces, abAceOfAces, -pkAmnesty, -pkAdvancedStreetRules},
    /* 13 */ {abRamming, abRamming, abManouvers, abManouvers, abRamming, abDoubleSpeed},
    /* 14 */ {abReflectionShield, abAce, abEmpResistance, abEmpResistance, abCargoDrop, abCloak},
    /* 15 */ {abFocusedShieldII, abRecharge, abMark, abMark, abRecharge, abExploitII},
    /* 16 */ {-pkAdvancedTrader, -pkAdvancedTrader, abEmp, abEmp, -pkAdvancedTrader, -pkHacker},
    /* 17 */ {abSosBuoy, abSosBuoy, abBoardingShip, abBoardingShip, abTargetLock, abBoardingShip},
    /* 18 */ {abReflectionShieldII, abAceOfAces, abFlee, abFlee, abHitAndRun, abHitAndRun},
    /* 19 */
    {-pkAdvancedCargoManager, -pkAdvancedCargoManager, abFocusBeamII, -pkPirateBuster, -pkAdvancedStreetRules,
     -pkPirateHideout},
    /* 20 */ {-pkAdvancedConnections, abScattergun, abShortCircuit, abShortCircuit, abEmpResistance, -pkPlunder},
    /* 21 */ {-pkFactoryOwner, -pkFactoryOwner, -pkFleetControl, -pkFleetControl, -pkPirateHideout, -pkPirateEmpire},
    /* 22 */ {-pkFactoryOwner, -pkFactoryOwner, -pkFleetControl, -pkFleetControl, -pkPirateHideout, -pkPirateEmpire},
};

// The nodes each node needs (one of them owned); nodes 1..5 need nothing.
struct Needs {
  int first;
  int second;  // 0: only one
};
// Indexed by node number, with slot 0 as filler. Nodes 16 and 17 name each other, as do 19 and 20,
// which works because one owned need is enough: 11 opens 16, and 16 then opens 17 without 13.
constexpr Needs kNeeds[kSkillNodeCount + 1] = {
    {0, 0},  {0, 0},   {0, 0},   {0, 0},  {0, 0},   {0, 0},                              // nodes 0..5
    {2, 0},  {3, 0},   {3, 0},   {4, 0},  {1, 0},   {2, 0},   {7, 8},  {4, 0},  {5, 0},  // 6..14
    {10, 0}, {11, 17}, {13, 16}, {14, 0}, {16, 20}, {17, 19}, {19, 0}, {20, 0},          // 15..22
};

// Turns the rows by node into one array per profession, shifting both indexes to start at 1: node
// 9 of profession 2 comes from kTreeRows[8][1], abTargetLock. Tree 0 and slot 0 of each tree stay
// zero, and GetSkillTree relies on tree 0 being empty.
constexpr std::array<SkillTree, kProfessions + 1> BuildTrees() {
  std::array<SkillTree, kProfessions + 1> trees{};
  for (int node = 1; node <= kSkillNodeCount; ++node) {
    for (int profession = 1; profession <= kProfessions; ++profession) {
      trees[profession][node] = kTreeRows[node - 1][profession - 1];
    }
  }
  return trees;
}
constexpr std::array<SkillTree, kProfessions + 1> kTrees = BuildTrees();

std::string RequirementLine(std::int32_t actionPoints) {
  return "Action points: " + std::to_string(actionPoints) + " pts.";
}

// The points come from PlayerActionCost, not straight from the ability table, so the pop-up shows
// the cost with the ship's active specials counted in.
SkillInfoTexts AbilityTexts(int ability) {
  return {GetAbilityName(ability),        GetAbilityIcon(ability) + "_over.jpg",      GetAbilityQuote(ability),
          GetAbilityDescription(ability), RequirementLine(PlayerActionCost(ability)), "-"};
}

// Takes the passive skill's positive number, so callers negate the node's number first.
SkillInfoTexts PerkTexts(int perk) {
  return {GetPerkName(perk), GetPerkIcon(perk) + "_over.jpg", GetPerkQuote(perk), GetPerkDescription(perk), "-", "-"};
}

// The ship-combat pop-up for a ship special: the special of the given ship type.
SkillInfoTexts ShipSpecialTexts(int shipType, const std::string& picture, const char* quote) {
  const int special = GetShipProperty(shipType, spSpecial);
  return {GetShipSpecialName(special),
          picture,
          quote,
          GetShipSpecialDescription(special),
          RequirementLine(PlayerActionCost(abShipSpecial)),
          "-"};
}

}  // namespace

std::uint8_t SkillTreeViewOnly = 0;

// An unknown profession gets the all-zero tree, so callers can index the result without a check
// and find no choosable node.
const SkillTree& GetSkillTree(std::int32_t profession) {
  return profession >= 1 && profession <= kProfessions ? kTrees[profession] : kTrees[0];
}

const SkillTree& PlayerSkillTree() { return GetSkillTree(Player[TPlayerRecord::Profession]); }

// The upper bound is tested before the array is read. Two nodes with the same number are owned
// together: taking node 21 also marks node 22 as owned.
bool IsSkillOwned(std::int32_t number) {
  if (number > 0) return number <= kLastAbility && OwnedAbilities[number] > 0;
  if (number < 0) return -number <= kLastPerk && Perks[-number] > 0;
  return false;
}

bool IsSkillNodeUnlocked(const SkillTree& tree, int node) {
  if (node < 6 || node > kSkillNodeCount) return true;
  const Needs needs = kNeeds[node];
  // Node 12 opens with 7 or 8. A second need of 0 means there is none and is skipped.
  return IsSkillOwned(tree[needs.first]) || (needs.second > 0 && IsSkillOwned(tree[needs.second]));
}

bool IsSkillNodeUnlocked(int node) { return IsSkillNodeUnlocked(PlayerSkillTree(), node); }

std::vector<int> SkillNodeNeeds(int node) {
  if (node < 6 || node > kSkillNodeCount) return {};
  const Needs needs = kNeeds[node];
  if (needs.second > 0) return {needs.first, needs.second};
  return {needs.first};
}

// The range test must come before tree[node], which has slots 0 to 22 only. Empty nodes are
// refused here because IsSkillNodeUnlocked looks only at the needs.
bool IsSkillNodeChoosable(const SkillTree& tree, int node) {
  if (node < 1 || node > kSkillNodeCount) return false;
  const std::int32_t number = tree[node];
  return number != 0 && !IsSkillOwned(number) && IsSkillNodeUnlocked(tree, node);
}

bool HasChoosableSkillNode() {
  const SkillTree& tree = PlayerSkillTree();
  for (int node = 1; node <= kSkillNodeCount; ++node) {
    if (IsSkillNodeChoosable(tree, node)) return true;
  }
  return false;
}

bool IsSkillTreeCloseEnabled() { return SkillTreeViewOnly == 1 || !HasChoosableSkillNode(); }

// Numbers outside both ranges, 0 included, change nothing.
void LearnSkill(std::int32_t number) {
  if (number < 0 && -number <= kLastPerk) {
    Perks[-number] = 1;
  } else if (number > 0 && number <= kLastAbility) {
    OwnedAbilities[number] = 1;
    AddAbilityToBar(number);
  }
}

SkillNodeView GetSkillNodeView(std::int32_t number) {
  SkillNodeView view;
  if (number == 0) return view;
  view.filled = true;
  view.owned = IsSkillOwned(number);
  const std::string icon = number > 0 ? GetAbilityIcon(number) : GetPerkIcon(-number);
  const std::string name = number > 0 ? GetAbilityName(number) : GetPerkName(-number);
  view.picture = icon + (view.owned ? "_over.jpg" : "_off.jpg");
  view.hint = "\"" + name + "\" (Right click for info)";
  return view;
}

SkillInfo GetSkillInfo(std::int32_t number) {
  SkillInfo info;
  // The enemy's special is mapped to abShipSpecial before the sign test below; left at -10000 it
  // would be taken for passive skill 10000.
  const std::int32_t shown = number == kEnemyShipSpecialNode ? abShipSpecial : number;
  if (shown == 0) return info;
  info.shown = true;
  if (shown < 0) {
    info.popup = PerkTexts(-shown);
    return info;
  }
  // Filled before the branches below, which reuse its picture or copy it whole.
  info.popup = AbilityTexts(shown);
  info.combatPopupFilled = true;
  // Tests number, not shown, since shown is abShipSpecial for both ships. The choice decides whose
  // ship type supplies the special's name and description; the cost line is the player's 2 points
  // either way.
  if (number == kEnemyShipSpecialNode) {
    info.combatHeading = "What´s this?";
    info.combatPopup = ShipSpecialTexts(
        EnemyShip[TShipRecord::ShipType], info.popup.picture,
        "Each ship has a special ability - even your enemies! If it´s a combat ability, it can be used against you "
        "in combat.");
  } else if (number == abShipSpecial) {
    info.combatHeading = "What´s this?";
    info.combatPopup = ShipSpecialTexts(
        PlayerShip[TShipRecord::ShipType], info.popup.picture,
        "Each ship has a special ability. If it´s a combat ability, you can use it during ship to ship battles.");
  } else {
    info.combatHeading = "Quote:";
    info.combatPopup = info.popup;
  }
  return info;
}
