#pragma once
// The start menu: a column of seven picture buttons in a framed window, the
// tutorial hint of the first starts and two blinking frame pictures.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/room_beside.h"
#include "ui/timer.h"

// The highlighted start-menu button (StartMenuHover), numbered down the column.
enum StartMenuHoverButton : std::int32_t {
  kStartMenuNone = 0,
  kStartMenuTutorial = 1,
  kStartMenuNewGame = 2,
  kStartMenuLoadGame = 3,
  kStartMenuHighscores = 4,
  kStartMenuSettings = 5,
  kStartMenuCredits = 6,
  kStartMenuExit = 7,
};
extern std::int32_t StartMenuHover;

class StartMenu : public ui::Form {
 public:
  StartMenu();

  // Frame pictures around the column.
  ui::Image TopFrame{this, "TopFrame", 0, 0, 300, 110};
  ui::Image FlashLight{this, "FlashLight", 300, 0, 75, 110};
  ui::Image TitleFrame{this, "TitleFrame", 0, 110, 375, 40};
  ui::Image LeftFrame{this, "LeftFrame", 0, 150, 48, 310};
  ui::Image RightFrame{this, "RightFrame", 327, 150, 48, 310};
  ui::Image BlinkLight{this, "BlinkLight", 0, 460, 80, 61};
  ui::Image BottomFrame{this, "BottomFrame", 80, 460, 295, 61};
  ui::Label VersionLabel{this, "VersionLabel", 90, 480, 275, 24};

  // The seven buttons, each a picture with its caption on top.
  ui::Image StartTutorialButton{this, "StartTutorialButton", 58, 158, 259, 40};
  ui::Label StartTutorialLabel{this, "StartTutorialLabel", 58, 158, 259, 40, "Start tutorial"};
  ui::Image NewGameButton{this, "NewGameButton", 58, 201, 259, 40};
  ui::Label NewGameLabel{this, "NewGameLabel", 58, 201, 259, 40, "Start a new game"};
  ui::Image LoadGameButton{this, "LoadGameButton", 58, 244, 259, 40};
  ui::Label LoadGameLabel{this, "LoadGameLabel", 58, 244, 259, 40, "Load a game"};
  ui::Image HighscoresButton{this, "HighscoresButton", 58, 287, 259, 40};
  ui::Label HighscoresLabel{this, "HighscoresLabel", 58, 287, 259, 40, "Highscores"};
  ui::Image SettingsButton{this, "SettingsButton", 58, 330, 259, 40};
  ui::Label SettingsLabel{this, "SettingsLabel", 58, 330, 259, 40, "Game settings"};
  ui::Image CreditsButton{this, "CreditsButton", 58, 373, 259, 40};
  ui::Label CreditsLabel{this, "CreditsLabel", 58, 373, 259, 40, "Credits"};
  ui::Image ExitButton{this, "ExitButton", 58, 416, 259, 40};
  ui::Label ExitLabel{this, "ExitLabel", 58, 416, 259, 40, "Exit"};

  // The tutorial hint of the first three starts; the menu is widened to hold
  // it beside the buttons while it shows.
  ui::Panel TutorialMessage_Panel{this, "TutorialMessage_Panel", 8, 295, 359, 121};
  ui::Image TutorialImage{&TutorialMessage_Panel, "TutorialImage", 0, 0, 359, 121};
  ui::Label TutorialHeading{&TutorialMessage_Panel, "TutorialHeading", 10, 4, 339, 16, "Tutorial"};
  ui::Label TutorialText{&TutorialMessage_Panel, "TutorialText", 10, 20, 339, 42};
  ui::Label TutorialHowTo{&TutorialMessage_Panel, "TutorialHowTo", 10, 63, 339, 14, "How to start the tutorial:"};
  ui::Label TutorialHowToText{&TutorialMessage_Panel, "TutorialHowToText", 10, 77, 339, 16};
  ui::SpeedButton CloseHintButton{&TutorialMessage_Panel, "CloseHintButton", 110, 95, 140, 22};

  ui::RoomBeside HintRoom{*this, {&TutorialMessage_Panel}};

  // The combat simulator's start button, on a panel the menu never shows.
  ui::Panel SimulatorPanel{this, "SimulatorPanel", 58, 416, 259, 40};
  ui::SpeedButton SimulatorButton{&SimulatorPanel, "SimulatorButton", 0, 0, 259, 40, "Start combat simulator"};

  ui::Timer BlinkTimer{this, 1000, true};
  ui::Timer FlashTimer{this, 600, true};
  // How long the pointer stays on a button that starts or loads a game, or
  // how long after the first key, before the game's screens are made.
  static constexpr int kGameScreensRestMs = 150;
  ui::Timer GameScreensTimer{this, kGameScreensRestMs, false};

  void StartTutorialClick();  // "Start tutorial"
  void NewGameClick();        // "Start a new game"
  void LoadGameClick();       // "Load a game"
  void HighscoresClick();     // "Highscores"
  void SettingsClick();       // "Game settings"
  void CreditsClick();        // "Credits"
  void ExitClick();           // "Exit"
  void CloseHintClick();      // "Close this message"
  // The tutorial hint shown (or hidden) beside the buttons at top 295; over
  // them, at left 8, only when the main window has no room beside the menu.
  void ShowTutorialHint(bool shown);
  void SimulatorClick();  // "Start combat simulator"
  void FormActivate();
  void ResetStartHighlights();
  void BlinkTimerTick();
  void FlashTimerTick();

 private:
  // The character screens, the new world, the welcome dialog and the game.
  void RunNewGame(bool tutorial);
  // The navigation screen shown modally for the whole game; leaving it for
  // the start menu ends any tutorial.
  void PlayGame();

  ui::PictureButtons buttons_{&StartMenuHover};
  bool keyHeard_ = false;  // a key was pressed on the menu
};

extern StartMenu* startMenu;
