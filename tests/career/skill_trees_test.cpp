/*
 * Checks the skill trees as plain data and rules, without opening a screen. A tree is a row of
 * nodes 1 to 22 chosen by profession, in which a positive number is an ability and a negative one
 * a passive skill. Node rules read the tree together with OwnedAbilities and Perks, and LearnSkill
 * writes to those two and to the ability bar. The tests therefore set the profession first, then
 * learn nodes, and then ask which nodes are unlocked, choosable or owned. The last tests cover the
 * texts and pictures that a node and its pop-up show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "career/skill_trees.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// Fixture without forms. Several tests call SetUp themselves inside a loop to start each case with
// nothing learned, so it has to remain safe to call repeatedly.
class SkillTrees : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    ShipSpecialKind = 0;
  }
  // Owns what the given nodes of the player's tree hold.
  void OwnNodes(const std::vector<int>& nodes) {
    // Reads the tree of the current profession, so Player's profession must be set before this is
    // called. LearnSkill does not check the lines of the tree, which allows any combination of
    // nodes.
    for (int node : nodes) LearnSkill(PlayerSkillTree()[node]);
  }
  // Gathers the nodes on offer as a set, so that a test compares the whole offer and also notices
  // a node too many.
  std::set<int> ChoosableNodes() {
    std::set<int> nodes;
    for (int node = 1; node <= kSkillNodeCount; ++node) {
      if (IsSkillNodeChoosable(PlayerSkillTree(), node)) nodes.insert(node);
    }
    return nodes;
  }
};

// Spot checks for each profession, followed by the rules that hold for all six trees.
TEST_F(SkillTrees, TreesHoldTheirProfessionsSkills) {
  EXPECT_EQ(GetSkillTree(1)[1], abShieldBoost);
  EXPECT_EQ(GetSkillTree(1)[12], -pkAdvancedCriminalistics);
  EXPECT_EQ(GetSkillTree(2)[20], abScattergun);
  EXPECT_EQ(GetSkillTree(3)[19], abFocusBeamII);
  EXPECT_EQ(GetSkillTree(4)[19], -pkPirateBuster);
  EXPECT_EQ(GetSkillTree(4)[6], -pkIntelligence);
  EXPECT_EQ(GetSkillTree(5)[17], abTargetLock);
  EXPECT_EQ(GetSkillTree(6)[3], -pkDisguise);
  EXPECT_EQ(GetSkillTree(6)[22], -pkPirateEmpire);
  for (int profession = 1; profession <= 6; ++profession) {
    // The last two nodes hold the same skill, so that it can be reached by two paths.
    EXPECT_EQ(GetSkillTree(profession)[21], GetSkillTree(profession)[22]) << profession;
    for (int node = 1; node <= kSkillNodeCount; ++node) {
      EXPECT_NE(GetSkillTree(profession)[node], 0) << profession << "/" << node;
    }
  }
  for (int node = 0; node <= kSkillNodeCount; ++node) {
    // Profession numbers on either side of 1 to 6 give a tree of zeros and not a neighbour's data.
    EXPECT_EQ(GetSkillTree(0)[node], 0);
    EXPECT_EQ(GetSkillTree(7)[node], 0);
  }
}

// Each profession's tree node by node, as the tree screen lays it out:
// [node 1..22][profession 1..6], an ability's number or minus a passive skill's.
TEST_F(SkillTrees, EveryProfessionsTreeNodeByNode) {
  // Rows are nodes and columns are professions, both shifted by one: kNodes[5][3] is node 6 of
  // profession 4, -pkIntelligence.
  constexpr std::int32_t kNodes[kSkillNodeCount][6] = {
      {abShieldBoost, abFocusedShield, abTargetLock, abTargetLock, abFocusedShield, abEmp},
      {-pkTrader, -pkTrader, -pkRewards, -pkRewards, -pkStreetRules, -pkSyndicate},
      {abFlee, abFlee, abFocusBeam, abFocusBeam, -pkCleanRecord, -pkDisguise},
      {abEvading, abEvading, abTaunt, abTaunt, -pkSyndicate, abTractorBeam},
      {abRecharge, abDiscipline, abEcmProtection, abEcmProtection, abFlee, abFlee},
      {-pkConnections, -pkCargoManager, -pkAdvancedRewards, -pkIntelligence, -pkSpy, -pkAmnesty},
      {-pkCriminalistics, -pkCriminalistics, abAce, abAce, -pkDisguise, abRamming},
      {abCargoDrop, abCargoDrop, abDiscipline, abDiscipline, -pkTrader, -pkStreetRules},
      {abChanneling, abTargetLock, abScattergun, abScattergun, abEvilTaunt, abEvilTaunt},
      {abFocusedShield, abReflectionShield, abTractorBeam, abTractorBeam, abReflectionShield, abExploit},
      {-pkCargoManager, -pkAdvancedConnections, -pkRumors, -pkRumors, -pkCargoManager, abTargetLock},
      {-pkAdvancedCriminalistics, abScattergun, abAceOfAces, abAceOfAces, -pkAmnesty, -pkAdvancedStreetRules},
      {abRamming, abRamming, abManouvers, abManouvers, abRamming, abDoubleSpeed},
      {abReflectionShield, abAce, abEmpResistance, abEmpResistance, abCargoDrop, abCloak},
      {abFocusedShieldII, abRecharge, abMark, abMark, abRecharge, abExploitII},
      {-pkAdvancedTrader, -pkAdvancedTrader, abEmp, abEmp, -pkAdvancedTrader, -pkHacker},
      {abSosBuoy, abSosBuoy, abBoardingShip, abBoardingShip, abTargetLock, abBoardingShip},
      {abReflectionShieldII, abAceOfAces, abFlee, abFlee, abHitAndRun, abHitAndRun},
      {-pkAdvancedCargoManager, -pkAdvancedCargoManager, abFocusBeamII, -pkPirateBuster, -pkAdvancedStreetRules,
       -pkPirateHideout},
      {-pkAdvancedConnections, abScattergun, abShortCircuit, abShortCircuit, abEmpResistance, -pkPlunder},
      {-pkFactoryOwner, -pkFactoryOwner, -pkFleetControl, -pkFleetControl, -pkPirateHideout, -pkPirateEmpire},
      {-pkFactoryOwner, -pkFactoryOwner, -pkFleetControl, -pkFleetControl, -pkPirateHideout, -pkPirateEmpire},
  };
  for (int profession = 1; profession <= 6; ++profession) {
    Player[TPlayerRecord::Profession] = profession;
    // Slot 0 stays empty, since nodes are counted from 1.
    EXPECT_EQ(PlayerSkillTree()[0], 0) << profession;
    for (int node = 1; node <= kSkillNodeCount; ++node)
      EXPECT_EQ(PlayerSkillTree()[node], kNodes[node - 1][profession - 1])
          << "profession " << profession << ", node " << node;
  }
}

// A second grade lies behind its first: learning every node the tree lets a
// player reach without the first grade never opens the second.
TEST_F(SkillTrees, ASecondGradeIsReachedOnlyThroughItsFirst) {
  const std::pair<std::int32_t, std::int32_t> grades[] = {
      {abFocusedShield, abFocusedShieldII}, {abReflectionShield, abReflectionShieldII}, {abExploit, abExploitII}};
  // Counts the pairs really tested. Most combinations are skipped below, so without the count the
  // test could pass after checking nothing.
  int checked = 0;
  for (int profession = 1; profession <= 6; ++profession) {
    const SkillTree& tree = GetSkillTree(profession);
    for (const auto& [first, second] : grades) {
      int secondNode = 0;
      bool hasFirst = false;
      for (int node = 1; node <= kSkillNodeCount; ++node) {
        if (tree[node] == second) secondNode = node;
        // Remembers whether the first grade occurs anywhere in this tree, while the line above
        // finds the node of the second.
        hasFirst = hasFirst || tree[node] == first;
      }
      // Only trees that hold both grades can be tested. Profession 2, for example, has both first
      // shields but neither of the second ones.
      if (secondNode == 0 || !hasFirst) continue;
      // Forgets what the previous pair learned. The profession need not be set again, because the
      // tree is passed to the rules directly.
      SetUp();
      // Repeats the pass over the nodes until one learns nothing more, since a skill learned late
      // in a pass may open a node with a lower number. It comes to an end because a learned skill
      // can no longer be chosen.
      for (bool learnt = true; learnt;) {
        learnt = false;
        for (int node = 1; node <= kSkillNodeCount; ++node) {
          // Both grades are left out: the first because the test is about doing without it, the
          // second because it is the one being asked about.
          if (tree[node] == first || tree[node] == second || !IsSkillNodeChoosable(tree, node)) continue;
          LearnSkill(tree[node]);
          learnt = true;
        }
      }
      EXPECT_FALSE(IsSkillNodeUnlocked(tree, secondNode)) << "profession " << profession << ", node " << secondNode;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 3);  // the fleet trader's two shields, the pirate's exploit
}

// One question to the unlock rule. The owned nodes are numbers in the given profession's tree, not
// skills.
struct UnlockCase {
  int profession;
  std::vector<int> ownedNodes;
  int node;
  bool unlocked;
};

// Single cases for two professions, including nodes that must stay locked although several others
// are owned: with 2, 3, 4 and 5 owned, node 16 is still closed, as it needs 11 or 17.
TEST_F(SkillTrees, PrerequisitesOfFleetOfficerAndPirate) {
  const UnlockCase cases[] = {
      {3, {}, 1, true},
      {3, {}, 5, true},
      {3, {}, 6, false},
      {3, {2}, 6, true},
      {3, {2}, 11, true},
      {3, {2}, 7, false},
      {3, {3}, 7, true},
      {3, {3}, 8, true},
      {3, {3}, 12, false},
      {3, {3, 7}, 12, true},
      {3, {3, 8}, 12, true},
      {3, {1}, 10, true},
      {3, {1, 10}, 15, true},
      {3, {5, 14}, 18, true},
      {3, {4}, 9, true},
      {3, {4}, 13, true},
      // 16 and 17 need each other or their upper neighbour; so do 19 and 20.
      {3, {11}, 16, true},
      {3, {13}, 17, true},
      {3, {16}, 17, true},
      {3, {17}, 16, true},
      {3, {16}, 19, true},
      {3, {17}, 20, true},
      {3, {19}, 20, true},
      {3, {20}, 19, true},
      {3, {19}, 21, true},
      {3, {20}, 22, true},
      {3, {20}, 21, false},
      {3, {19}, 22, false},
      {3, {2, 3, 4, 5}, 16, false},
      {6, {}, 7, false},
      {6, {3}, 7, true},
      {6, {4}, 13, true},
      {6, {13}, 17, true},
      {6, {17}, 20, true},
      {6, {20}, 19, true},
      {6, {19}, 21, true},
      {6, {7}, 12, true},
      {6, {1}, 10, true},
      {6, {1}, 15, false},
      // Any other node number is never refused.
      {6, {}, 0, true},
      {6, {}, 23, true},
  };
  for (const auto& c : cases) {
    // Clears the skills of the case before; the profession has to be set after this and before
    // OwnNodes, which reads the tree by it.
    SetUp();
    Player[TPlayerRecord::Profession] = c.profession;
    OwnNodes(c.ownedNodes);
    EXPECT_EQ(IsSkillNodeUnlocked(c.node), c.unlocked)
        << "profession " << c.profession << " node " << c.node << " owned " << c.ownedNodes.size();
  }
}

// The lines of the tree: each node from 6 on is opened by one owned node it
// hangs from, and by no other node owned alone (the fleet officer's tree,
// whose nodes all hold different skills but 21 and 22).
TEST_F(SkillTrees, EveryNodeIsOpenedByTheNodesItNeedsAndByNoOther) {
  // Indexed by node number, with entries 0 to 5 empty. Where two nodes are listed, either is
  // enough: node 12 opens with 7 or with 8.
  const std::vector<int> needs[kSkillNodeCount + 1] = {{},       {},       {},   {},       {},       {},   {2}, {3},
                                                       {3},      {4},      {1},  {2},      {7, 8},   {4},  {5}, {10},
                                                       {11, 17}, {13, 16}, {14}, {16, 20}, {17, 19}, {19}, {20}};
  // All skills in this tree differ except those of 21 and 22, so owning one node does not make an
  // earlier one count as owned too.
  Player[TPlayerRecord::Profession] = 3;
  for (int node = 6; node <= kSkillNodeCount; ++node) {
    EXPECT_EQ(SkillNodeNeeds(node), needs[node]) << node;
    for (int owned = 1; owned <= kSkillNodeCount; ++owned) {
      // Empties only the skills, which keeps the profession set above.
      OwnedAbilities.fill(0);
      Perks.fill(0);
      OwnNodes({owned});
      // The expected answer comes from the table alone, so the rule is tested on what it must
      // refuse as much as on what it must allow.
      const bool opens = std::find(needs[node].begin(), needs[node].end(), owned) != needs[node].end();
      EXPECT_EQ(IsSkillNodeUnlocked(node), opens) << "node " << node << ", owned " << owned;
    }
  }
  for (int node = 1; node <= 5; ++node) EXPECT_EQ(SkillNodeNeeds(node), std::vector<int>{}) << node;
}

// Node 6 needs node 2, which holds 0 in this tree. Slot 0 of both skill tables is set to 1 on
// purpose: a rule that simply looked up number 0 would take the empty node for an owned one.
TEST_F(SkillTrees, APrerequisiteHoldingZeroIsNeverOwned) {
  SkillTree tree{};
  tree[6] = abAce;
  OwnedAbilities[0] = 1;
  Perks[0] = 1;
  EXPECT_FALSE(IsSkillNodeUnlocked(tree, 6));
  EXPECT_FALSE(IsSkillNodeChoosable(tree, 6));
  EXPECT_FALSE(IsSkillNodeChoosable(tree, 1));  // an empty node offers nothing
}

// Compares the offer before and after the starting skills of profession 5 are given.
TEST_F(SkillTrees, ANewSmugglerMayTakeTheSecondRowOnly) {
  Player[TPlayerRecord::Profession] = 5;
  // Owning nothing of the tree, the first row is what is offered.
  EXPECT_EQ(ChoosableNodes(), (std::set<int>{1, 2, 3, 4, 5}));
  // Set directly and not through LearnSkill, so the bar is left alone. The first three are not in
  // this tree; abFlee, abFocusedShield and abEvilTaunt are nodes 5, 1 and 9.
  for (int ability : {abFireGuns, abFireMissiles, abEcm, abFlee, abFocusedShield, abEvilTaunt}) {
    OwnedAbilities[ability] = 1;
  }
  for (int perk : {pkSyndicate, pkStreetRules, pkCleanRecord}) Perks[perk] = 1;

  // Node 9 is missing because it is owned already, and node 12 because it needs 7 or 8, neither of
  // which is owned yet.
  EXPECT_EQ(ChoosableNodes(), (std::set<int>{6, 7, 8, 10, 11, 13, 14}));
  for (int node : {1, 2, 3, 4, 5, 9}) {
    const SkillNodeView view = GetSkillNodeView(PlayerSkillTree()[node]);
    EXPECT_TRUE(view.owned) << node;
    EXPECT_TRUE(view.picture.ends_with("_over.jpg")) << node;
  }
  EXPECT_EQ(GetSkillNodeView(PlayerSkillTree()[6]).picture, "Skill_Spy_off.jpg");
}

// The top skill sits in nodes 21 and 22, each at the end of its own path:
// either is offered by its path alone, and taking it marks both.
TEST_F(SkillTrees, TakingTheTopSkillMarksBothOfItsNodes) {
  // Each path is a complete chain from the first row. For 21 it runs 2, 11, 16, 19; for 22 it goes
  // across from 16 to 17 and on to 20.
  const struct {
    std::vector<int> path;
    int offered, other;
  } cases[] = {{{2, 11, 16, 19}, 21, 22}, {{2, 11, 16, 17, 20}, 22, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offered);
    SetUp();
    Player[TPlayerRecord::Profession] = 1;
    OwnNodes(c.path);
    EXPECT_TRUE(IsSkillNodeChoosable(PlayerSkillTree(), c.offered));
    // The other node holds the same skill, but its own neighbour is not owned, so it is not on
    // offer yet.
    EXPECT_FALSE(IsSkillNodeChoosable(PlayerSkillTree(), c.other));
    LearnSkill(PlayerSkillTree()[c.offered]);
    EXPECT_EQ(Perks[pkFactoryOwner], 1);
    for (int node : {21, 22}) {
      // The skill is owned now, and ownership goes by skill and not by node, so both nodes show as
      // taken and neither can be chosen again.
      EXPECT_FALSE(IsSkillNodeChoosable(PlayerSkillTree(), node)) << node;
      EXPECT_TRUE(GetSkillNodeView(PlayerSkillTree()[node]).owned) << node;
    }
  }
  // No node lies outside 1..22.
  for (int node : {-1, 0, 23}) EXPECT_FALSE(IsSkillNodeChoosable(PlayerSkillTree(), node)) << node;
}

// Follows the bar through three situations: an ability that is already on it, a new one, and a new
// one when there is no room left.
TEST_F(SkillTrees, LearningAnAbilityPutsItOnTheBarOnce) {
  // The engine that grants Shield boost already put it on the bar without owning it.
  AbilityBar[5] = abShieldBoost;
  LearnSkill(abShieldBoost);
  EXPECT_EQ(OwnedAbilities[abShieldBoost], 1);
  EXPECT_EQ(AbilityBar[5], abShieldBoost);
  // An empty slot 6 shows that Shield boost was not added a second time.
  EXPECT_EQ(AbilityBar[6], 0);

  LearnSkill(abCloak);
  EXPECT_EQ(OwnedAbilities[abCloak], 1);
  // A new ability takes the next free slot, after the one already used.
  EXPECT_EQ(AbilityBar[6], abCloak);

  // Fourteen learned abilities fill the bar; a fifteenth is owned but not shown.
  // (Bounded: a bar rule that never fills slot 19 fails here instead of hanging.)
  for (int ability = 4; AbilityBar[19] == 0 && ability < static_cast<int>(OwnedAbilities.size()); ++ability)
    LearnSkill(ability);
  // Stops here if the bar is not full, since the check for an ability too many would mean nothing.
  ASSERT_NE(AbilityBar[19], 0) << "the bar's last slot never filled";
  // A copy of the full bar, to show that the ability learned next neither replaces nor moves an
  // entry.
  const AbilityList full = AbilityBar;
  LearnSkill(abSecurity);
  EXPECT_EQ(OwnedAbilities[abSecurity], 1);
  EXPECT_TRUE(IsSkillOwned(abSecurity));  // the last ability
  EXPECT_EQ(AbilityBar, full);
}

// Passive skills go into Perks and take no place on the bar.
TEST_F(SkillTrees, LearningAPassiveSkillLeavesTheBarAlone) {
  LearnSkill(-pkHacker);
  EXPECT_EQ(Perks[pkHacker], 1);
  EXPECT_EQ(AbilityBar, AbilityList{});
  // Numbers that stand for nothing change nothing.
  const TDataRow perks = Perks;
  const TDataRow abilities = OwnedAbilities;
  LearnSkill(0);
  LearnSkill(kEnemyShipSpecialNode);
  LearnSkill(-47);
  LearnSkill(66);
  EXPECT_EQ(Perks, perks);
  EXPECT_EQ(OwnedAbilities, abilities);
}

// Closing depends on two things: the view-only flag, which is enough by itself, and otherwise
// whether any node can still be chosen.
TEST_F(SkillTrees, CloseIsOfferedForViewingOrWhenNothingIsLeftToChoose) {
  Player[TPlayerRecord::Profession] = 4;
  SkillTreeViewOnly = 1;
  EXPECT_TRUE(IsSkillTreeCloseEnabled());
  SkillTreeViewOnly = 0;
  EXPECT_TRUE(HasChoosableSkillNode());
  EXPECT_FALSE(IsSkillTreeCloseEnabled());
  // Everything but the first node's skill: that node is still to choose.
  for (int node = 2; node <= kSkillNodeCount; ++node) LearnSkill(PlayerSkillTree()[node]);
  // Node 1 is in the first row and needs nothing, so it alone keeps the tree open when all the
  // others are learned.
  EXPECT_TRUE(HasChoosableSkillNode());
  EXPECT_FALSE(IsSkillTreeCloseEnabled());
  LearnSkill(PlayerSkillTree()[1]);
  EXPECT_FALSE(HasChoosableSkillNode());
  EXPECT_TRUE(IsSkillTreeCloseEnabled());
}

// The hint is the skill's name in quotes with a fixed ending, and the picture follows ownership. A
// passive skill and an ability are shown by the same rules.
TEST_F(SkillTrees, NodeHints) {
  const SkillNodeView perk = GetSkillNodeView(-pkTrader);
  EXPECT_TRUE(perk.filled);
  EXPECT_EQ(perk.hint, "\"Trader\" (Right click for info)");
  EXPECT_EQ(perk.picture, "Skill_Trader_off.jpg");
  const SkillNodeView ability = GetSkillNodeView(abTargetLock);
  EXPECT_EQ(ability.hint, "\"Target lock\" (Right click for info)");
  // An empty node gives a view that is not filled, so there is nothing to draw for it.
  EXPECT_FALSE(GetSkillNodeView(0).filled);
  // The first ability is an ability too, owned by every character.
  OwnedAbilities[abFireGuns] = 1;
  const SkillNodeView guns = GetSkillNodeView(abFireGuns);
  EXPECT_EQ(guns.hint, "\"Fire guns\" (Right click for info)");
  EXPECT_EQ(guns.picture, "Skill_Fire_Gun_over.jpg");
}

// The information on an ability fills two pop-ups, the tree's and the one used in combat, with the
// same name and cost.
TEST_F(SkillTrees, InformationForAnAbility) {
  // Ship and gun are set before the question is asked, because the cost in action points is worked
  // out for the player's equipment.
  PlayerShip[TShipRecord::ShipType] = 16;
  PlayerShip[TShipRecord::GunModel] = 4;  // "Quantum", 3 action points
  const SkillInfo info = GetSkillInfo(abFocusBeam);
  ASSERT_TRUE(info.shown);
  EXPECT_EQ(info.popup.name, "Focus beam");
  EXPECT_EQ(info.popup.picture, "Skill_Focus_Beam_over.jpg");
  EXPECT_EQ(info.popup.quote, GetAbilityQuote(abFocusBeam));
  EXPECT_EQ(info.popup.text, GetAbilityDescription(abFocusBeam));
  EXPECT_EQ(info.popup.requirement, "Action points: 6 pts.");
  EXPECT_EQ(info.popup.details, "-");
  ASSERT_TRUE(info.combatPopupFilled);
  EXPECT_EQ(info.combatHeading, "Quote:");
  EXPECT_EQ(info.combatPopup.requirement, "Action points: 6 pts.");
  EXPECT_EQ(info.combatPopup.name, "Focus beam");
}

// A passive skill is not used in battle: its cost reads "-" and the combat pop-up is reported as
// not filled, so the caller can keep what is there.
TEST_F(SkillTrees, InformationForAPassiveSkillLeavesTheCombatPopupAlone) {
  const SkillInfo info = GetSkillInfo(-pkSyndicate);
  ASSERT_TRUE(info.shown);
  EXPECT_EQ(info.popup.name, "Syndicate");
  EXPECT_EQ(info.popup.picture, "Skill_Syndicate_over.jpg");
  EXPECT_EQ(info.popup.quote, GetPerkQuote(pkSyndicate));
  EXPECT_EQ(info.popup.requirement, "-");
  EXPECT_EQ(info.popup.details, "-");
  EXPECT_FALSE(info.combatPopupFilled);
  // Number 0 stands for no skill, and there is nothing to show.
  EXPECT_FALSE(GetSkillInfo(0).shown);
  // The first ability's information is an ability's, for the combat pop-up too.
  const SkillInfo guns = GetSkillInfo(abFireGuns);
  EXPECT_EQ(guns.popup.name, "Fire guns");
  EXPECT_TRUE(guns.combatPopupFilled);
  EXPECT_EQ(guns.combatPopup.name, "Fire guns");
}

// The special of a ship depends on its type. The tree's pop-up keeps a general title, while the
// combat pop-up names and describes the actual special.
TEST_F(SkillTrees, InformationForTheShipSpecials) {
  PlayerShip[TShipRecord::ShipType] = 16;  // Marauder
  EnemyShip[TShipRecord::ShipType] = 9;    // Patton
  const int own = GetShipProperty(16, spSpecial);
  const int enemy = GetShipProperty(9, spSpecial);
  // The two ships must have different specials, or showing the wrong side's would not be noticed.
  ASSERT_NE(own, enemy);

  ShipSpecialKind = own;
  const SkillInfo mine = GetSkillInfo(abShipSpecial);
  EXPECT_EQ(mine.popup.name, "Ship´s special ability");
  EXPECT_EQ(mine.popup.picture, GetShipSpecialIcon(own) + "_over.jpg");
  // Shown as charged: activating the special takes 2 points.
  EXPECT_EQ(mine.popup.requirement, "Action points: 2 pts.");
  EXPECT_EQ(mine.combatHeading, "What´s this?");
  EXPECT_EQ(mine.combatPopup.name, GetShipSpecialName(own));
  EXPECT_EQ(mine.combatPopup.text, GetShipSpecialDescription(own));
  EXPECT_EQ(mine.combatPopup.quote,
            "Each ship has a special ability. If it´s a combat ability, you can use it during ship to ship battles.");
  EXPECT_EQ(mine.combatPopup.requirement, "Action points: 2 pts.");
  EXPECT_EQ(mine.combatPopup.details, "-");

  // From here the enemy's kind is current, and the enemy's node number is asked for; name, picture
  // and text must follow, and the quote changes to the one about enemies.
  ShipSpecialKind = enemy;
  const SkillInfo theirs = GetSkillInfo(kEnemyShipSpecialNode);
  EXPECT_EQ(theirs.popup.name, "Ship´s special ability");
  EXPECT_EQ(theirs.popup.picture, GetShipSpecialIcon(enemy) + "_over.jpg");
  EXPECT_EQ(theirs.combatHeading, "What´s this?");
  EXPECT_EQ(theirs.combatPopup.name, GetShipSpecialName(enemy));
  EXPECT_EQ(theirs.combatPopup.picture, GetShipSpecialIcon(enemy) + "_over.jpg");
  EXPECT_EQ(theirs.combatPopup.text, GetShipSpecialDescription(enemy));
  EXPECT_EQ(theirs.combatPopup.quote,
            "Each ship has a special ability - even your enemies! If it´s a combat ability, it can be used against "
            "you in combat.");
  // Puts the global back to none, so that code run after this test does not find the enemy's
  // special still set.
  ShipSpecialKind = 0;
}

}  // namespace
