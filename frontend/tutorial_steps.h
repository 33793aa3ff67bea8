#pragma once
// The tutorial's step table: for every step the screen that shows its message
// panel and where, the two texts, the arrows and where they point, and what the
// step changes in the game as it is entered or left. Plain rules over the game
// state; the screens show a step through frontend/tutorial.h.

#include <array>
#include <cstdint>
#include <string>

#include "state/tutorial_step.h"

// The screens that take part in the tutorial.
enum class TutorialScreen {
  None,
  Faction,         // FactionScreen
  Name,            // NameScreen
  Profession,      // ProfessionScreen
  Navigation,      // NavigationScreen
  Trade,           // TradeWindow (an arrow only)
  Missions,        // MissionsScreen
  ShipCombat,      // ShipCombatScreen
  Planet,          // PlanetScreen
  GalaxyMap,       // GalaxyMap
  Sensor,          // SensorScreen
  ShipStatus,      // ShipStatusScreen
  PersonalStatus,  // PersonalStatusScreen
};

struct TutorialArrowPlace {
  TutorialScreen screen = TutorialScreen::None;
  int arrow = 1;  // 1 TutorialClick_Panel, 2 TutorialClick_Panel2 (navigation screen)
  int left = 0, top = 0;
};

// A floating window over the navigation screen that a step places beside its
// panel, clear of what the step's arrows point at.
enum class TutorialWindow { None, Trade, Mission };

struct TutorialStepView {
  bool known = false;  // the step exists (1 to 20, 22 to 28, 32 to 38, -11)
  TutorialScreen panel = TutorialScreen::None;
  int left = 0, top = 0;
  int minimizedLeft = -1, minimizedTop = 8;  // the strip; left -1: the panel's left
  // The panel stands beside the screen's own controls, at `top` right of
  // them, where the main window has room; else at (left, top) over them.
  bool besideScreen = false;
  std::string text1, text2;
  std::array<TutorialArrowPlace, 2> arrows{};  // screen None: no arrow
  bool tradeWindowToFront = false;
  TutorialWindow window = TutorialWindow::None;
};

// The steps that occur.
bool IsTutorialStep(std::int32_t step);

// What step `step` shows, worked out from the game state as it stands.
TutorialStepView TutorialStepLayout(std::int32_t step);

// The screens whose panels and arrows the leave routine of `step` hides
// (none for step 36, and for the steps with no leave routine).
std::array<TutorialScreen, 2> TutorialLeaveScreens(std::int32_t step);

// The changes an enter routine makes to the game: the tour prices of steps 5
// to 7, the tutorial's mission offer of steps 9 and 10. The redraws and sounds
// that follow them are the screen side's.
void ApplyTutorialEnterEffects(std::int32_t step);
// The change the leave routine of step 17 makes: no action points are left.
void ApplyTutorialLeaveEffects(std::int32_t step);

// "Cancel tutorial": the question asked, and the step at which it is not asked.
inline constexpr const char* kTurnTutorialOffTopic = "Turn tutorial off?";
inline constexpr const char* kTurnTutorialOffText =
    "Do you really wish to turn off the tutorial? This tutorial leads you on your first steps in the game and just "
    "takes about 10 minutes.";
inline constexpr std::int32_t kTutorialLastStep = tsCancelTutorial;
