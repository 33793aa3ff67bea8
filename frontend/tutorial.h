#pragma once
// The tutorial: its two state variables (TutorialActive, TutorialStep in the
// game state), its start and stop, the question whether to stop, and the enter
// and leave routines of its steps, which show on the screens what the step
// table (frontend/tutorial_steps.h) says.

#include <cstdint>

// Ends any tutorial left from before, switches it on and enters step 1.
void StartTutorial();
// Switches the tutorial off and hides every tutorial panel and arrow.
void StopTutorial();
// "Cancel tutorial": asks whether to stop (not at the last step) and stops on Yes.
void AskTurnTutorialOff();

// The enter routine of a step: panel, texts, arrows, the step's changes, and
// TutorialStep last. Unknown steps do nothing.
void TutorialEnterStep(std::int32_t step);
// The leave routine of a step: the panels and arrows of its screens hidden.
void TutorialLeaveStep(std::int32_t step);

// Installs the three routines into the screen calls and binds "Cancel
// tutorial" of every screen that carries the panel.
void InstallTutorialScreenCalls();
