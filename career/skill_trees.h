#pragma once
// The skill trees of the six professions and the rules of choosing a skill.
// A node holds one number: an ability number (> 0), minus a passive-skill
// number (< 0), or 0 for an empty node. The 22 nodes sit at the same places
// with the same prerequisites in every tree; only their contents differ.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kSkillNodeCount = 22;
// Asked for by the ship-combat screen only: the enemy ship's special ability.
inline constexpr std::int32_t kEnemyShipSpecialNode = -10000;

using SkillTree = std::array<std::int32_t, kSkillNodeCount + 1>;  // [node 1..22]

// 1 while the tree is shown for viewing only, 0 while the player must choose.
extern std::uint8_t SkillTreeViewOnly;

// The tree of a profession 1..6 (1 fleet trader .. 6 pirate); all nodes empty
// for another profession.
const SkillTree& GetSkillTree(std::int32_t profession);
// The tree of the player's profession.
const SkillTree& PlayerSkillTree();

// True when the player owns what a node number stands for; false for 0.
bool IsSkillOwned(std::int32_t number);

// A node may be chosen when one of the nodes it needs is owned; nodes 1..5
// and numbers outside 6..22 always may.
bool IsSkillNodeUnlocked(const SkillTree& tree, int node);
bool IsSkillNodeUnlocked(int node);  // in the player's tree
// The nodes a node needs (one of them owned): none for nodes 1..5 and
// numbers outside 6..22, else one or two.
std::vector<int> SkillNodeNeeds(int node);

// "Choose skill" is offered for a node that is unlocked and not yet owned.
bool IsSkillNodeChoosable(const SkillTree& tree, int node);
// True while at least one node of the player's tree can still be chosen.
bool HasChoosableSkillNode();
// The tree's Close button: enabled for viewing, and also when a choice is due
// but every node is taken already, so the screen can always be left.
bool IsSkillTreeCloseEnabled();

// The player takes the skill of a node: a passive skill is marked in Perks, an
// ability in OwnedAbilities and put on the ability bar.
void LearnSkill(std::int32_t number);

// How a node is drawn on the tree: its picture file and its hint.
struct SkillNodeView {
  bool filled = false;  // false: an empty node, left as it is
  bool owned = false;
  std::string picture;  // icon + "_over.jpg" when owned, "_off.jpg" when not
  std::string hint;     // "\"name\" (Right click for info)"
};
SkillNodeView GetSkillNodeView(std::int32_t number);

// The texts of a skill-information pop-up.
struct SkillInfoTexts {
  std::string name;
  std::string picture;  // always the "_over.jpg" form
  std::string quote;
  std::string text;
  std::string requirement;
  std::string details;
};

// What the information pop-ups show for a node number. The skill-tree pop-up
// is filled for every number but 0; the ship-combat screen's pop-up only for
// abilities, where the ship specials (36 and the enemy's, -10000) get their
// own heading and quotation.
struct SkillInfo {
  bool shown = false;  // false for 0: both pop-ups stay as they were
  SkillInfoTexts popup;
  bool combatPopupFilled = false;
  std::string combatHeading;  // "Quote:" or "What´s this?"
  SkillInfoTexts combatPopup;
};
SkillInfo GetSkillInfo(std::int32_t number);

// The skill-tree screen's side, defined with that screen: fill and show the
// information pop-up for the number in node 1..22 ("Choose skill" disabled),
// and the pop-up in choose mode, remembering the node.
void ShowSkillInfo(int node);
void ShowSkillChoice(int node);
