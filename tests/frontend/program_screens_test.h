#pragma once
// The base of the tests on the program's real screens: every screen created
// once for the suite, as the program makes them at start, and each test
// starting from a cleared game, out of the compatibility mode for the blind
// and with the tutorial off.

#include <gtest/gtest.h>

#include "career/career_rule_calls.h"
#include "frontend/backdrop.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "missions/missions_rule_calls.h"
#include "navigation/navigation_rule_calls.h"
#include "state/game_state.h"
#include "trade/trade_rule_calls.h"

// The program's screens, made once, with the rules a game started from the
// start menu calls: the day tick and flights, trade, the missions, the career.
inline void MakeTheScreensOfAGame() {
  if (!backdropForm) CreateForms();
  InstallNavigationRuleCalls();
  InstallTradeRuleCalls();
  InstallMissionsRuleCalls();
  InstallCareerRuleCalls();
}

// The logo the player clicks to pick a profession (1 to 6) on its screen.
inline ui::Image& ProfessionLogo(int profession) {
  switch (profession) {
    case 2: return professionScreen->Profession2.Logo;
    case 3: return professionScreen->Profession3.Logo;
    case 4: return professionScreen->Profession4.Logo;
    case 5: return professionScreen->Profession5.Logo;
    case 6: return professionScreen->Profession6.Logo;
    default: return professionScreen->Profession1.Logo;
  }
}

class ProgramScreensTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    ClearGameState();
    BlindCompatibilityMode = 0;
    TutorialActive = 0;
  }
};
