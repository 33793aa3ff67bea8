#pragma once
// The base of the tests on the program's real screens: every screen created
// once for the suite, as the program makes them at start, and each test
// starting from a cleared game, out of the compatibility mode for the blind
// and with the tutorial off.

#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "state/game_state.h"

class ProgramScreensTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!Fbackground) CreateForms();
  }
  void SetUp() override {
    ClearGameState();
    BlindCompatibilityMode = 0;
    TutorialActive = 0;
  }
};
