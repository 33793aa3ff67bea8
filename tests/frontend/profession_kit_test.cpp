// What the profession screen promises is what the character gets: for every
// profession the abilities it lists are the ones the new world puts on the
// bar, in the same order, and the passive skills it lists are the ones set.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/character_screens.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "tests/frontend/program_screens_test.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;

std::string WithoutComma(std::string text) {
  if (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

struct Shown {
  std::vector<int> abilities, perks;
};

// Picks the profession on the screen and reads its ability labels in their
// order on the screen; each label's text names what its number describes.
Shown PickOnTheScreen(NewCharacterChoices& choices, int profession) {
  Shown shown;
  ExpectModal("ProfessionScreen", [&](ui::Form&) {
    Click(ProfessionLogo(profession));
    for (ui::Label* label : {&professionScreen->CombatAbility1, &professionScreen->CombatAbility2,
                             &professionScreen->CombatAbility3, &professionScreen->CombatAbility4}) {
      if (label->Text().empty()) continue;
      shown.abilities.push_back(label->Tag);
      EXPECT_EQ(WithoutComma(label->Text()), GetAbilityName(label->Tag)) << label->objectName().toStdString();
    }
    for (ui::Label* label : {&professionScreen->NonCombatAbility1, &professionScreen->NonCombatAbility2,
                             &professionScreen->NonCombatAbility3}) {
      if (label->Text().empty()) continue;
      shown.perks.push_back(-label->Tag);
      EXPECT_EQ(WithoutComma(label->Text()), GetPerkName(-label->Tag)) << label->objectName().toStdString();
    }
    Click(professionScreen->ContinueLabel);
  });
  ShowForChoices(*professionScreen, choices);
  return shown;
}

class ProfessionKit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MakeTheScreensOfAGame(); }
  void SetUp() override { TutorialActive = 0; }
};

TEST_F(ProfessionKit, TheScreenListsTheAbilitiesANewWorldGivesInTheirOrder) {
  for (int profession = 1; profession <= kProfessionCount; ++profession) {
    SCOPED_TRACE("profession " + std::to_string(profession));
    NewCharacterChoices choices;
    choices.name = "Ilse Varro";
    const Shown shown = PickOnTheScreen(choices, profession);
    ASSERT_EQ(choices.profession, profession);

    ClearGameState();
    ASSERT_TRUE(CreateNewWorld(choices));
    std::vector<int> bar;
    for (std::size_t slot = 5; slot < AbilityBar.size(); ++slot) {
      if (AbilityBar[slot] != 0) bar.push_back(AbilityBar[slot]);
    }
    EXPECT_EQ(bar, shown.abilities);
    std::vector<int> perks;
    for (int p = 1; p <= kLastPerk; ++p) {
      if (Perks[p] > 0) perks.push_back(p);
    }
    std::vector<int> shownPerks = shown.perks;
    std::sort(shownPerks.begin(), shownPerks.end());
    EXPECT_EQ(perks, shownPerks);
  }
}

}  // namespace
