// A screen gives way to a window shown over it that would leave only scraps
// of it in sight round its edges: it is hidden while that window is open and
// in sight again when it closes. Screens the window does not come from keep
// their state.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "career/screens/personal_status_screen.h"
#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "missions/screens/campaign_screen.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

using ui::testing::ExpectModal;

class ScreensGivingWay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void TearDown() override { TutorialActive = 0; }
};

struct Case {
  const char* what;
  std::function<ui::Form&()> beneath;  // the screen the window is opened from
  const char* window;                  // the window's form
  std::function<void()> open;          // what the player does on the screen beneath
};

TEST_F(ScreensGivingWay, TheScreenBeneathIsHiddenWhileTheWindowIsOpenAndShownAfter) {
  TutorialActive = 0;
  const Case cases[] = {
      {"the skill tree from the personal status", []() -> ui::Form& { return *personalStatusScreen; },
       "SkillTreeScreen", [] { personalStatusScreen->ViewSkillsClick(); }},
      {"the high scores from the start menu", []() -> ui::Form& { return *startMenu; }, "HighScoreScreen",
       [] { startMenu->HighscoresClick(); }},
      {"a fleet battle from the campaign", []() -> ui::Form& { return *campaignScreen; }, "FleetBattleScreen",
       [] { CallScreen(Screens().ShowFleetBattleScreen); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Form& beneath = c.beneath();
    beneath.Show();
    bool beneathInSight = true, windowInSight = false;
    ExpectModal(c.window, [&](ui::Form& window) {
      beneathInSight = beneath.Visible();
      windowInSight = window.Visible();
      ui::ForceEndModal(window);
    });
    c.open();
    EXPECT_TRUE(windowInSight);
    EXPECT_FALSE(beneathInSight);
    EXPECT_TRUE(beneath.Visible());
    beneath.Hide();
  }
}

// Back on the start menu, the keys go on from the button that opened the
// high scores.
TEST_F(ScreensGivingWay, TheKeyboardFocusComesBackToTheButtonThatOpenedTheWindow) {
  startMenu->Show();
  ui::FocusControl(startMenu->HighscoresButton);
  ExpectModal("HighScoreScreen", [](ui::Form& window) { ui::ForceEndModal(window); });
  startMenu->HighscoresClick();
  ui::testing::ProcessEvents();
  EXPECT_EQ(ui::FocusedWidget(), &startMenu->HighscoresButton);
  startMenu->Hide();
}

// A battle that does not start from the campaign's screen leaves it as it was.
TEST_F(ScreensGivingWay, AScreenNotInSightStaysHidden) {
  ASSERT_FALSE(campaignScreen->Visible());
  ExpectModal("FleetBattleScreen", [](ui::Form& window) { ui::ForceEndModal(window); });
  CallScreen(Screens().ShowFleetBattleScreen);
  EXPECT_FALSE(campaignScreen->Visible());
}

}  // namespace
