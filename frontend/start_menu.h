#pragma once
// The start menu: a column of seven picture buttons in a framed window, the
// tutorial hint of the first starts and two blinking frame pictures.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/room_beside.h"
#include "ui/timer.h"

// The highlighted start-menu button: 0 none, 1 "Start tutorial" .. 7 "Exit".
extern std::int32_t StartMenuHover;

class StartMenu : public ui::Form {
 public:
  StartMenu();

  // Frame pictures around the column.
  ui::Image Interface1{this, "Interface1", 0, 0, 300, 110};
  ui::Image Interface3{this, "Interface3", 300, 0, 75, 110};
  ui::Image Interface2{this, "Interface2", 0, 110, 375, 40};
  ui::Image Interface4{this, "Interface4", 0, 150, 48, 310};
  ui::Image Interface8{this, "Interface8", 327, 150, 48, 310};
  ui::Image Interface12{this, "Interface12", 0, 460, 80, 61};
  ui::Image Interface14{this, "Interface14", 80, 460, 295, 61};
  ui::Label Label8{this, "Label8", 90, 480, 275, 24};

  // The seven buttons, each a picture with its caption on top.
  ui::Image Interface5{this, "Interface5", 58, 158, 259, 40};
  ui::Label Label4{this, "Label4", 58, 158, 259, 40, "Start tutorial"};
  ui::Image Interface6{this, "Interface6", 58, 201, 259, 40};
  ui::Label Label1{this, "Label1", 58, 201, 259, 40, "Start a new game"};
  ui::Image Interface7{this, "Interface7", 58, 244, 259, 40};
  ui::Label Label2{this, "Label2", 58, 244, 259, 40, "Load a game"};
  ui::Image Interface9{this, "Interface9", 58, 287, 259, 40};
  ui::Label Label3{this, "Label3", 58, 287, 259, 40, "Highscores"};
  ui::Image Interface10{this, "Interface10", 58, 330, 259, 40};
  ui::Label Label5{this, "Label5", 58, 330, 259, 40, "Game settings"};
  ui::Image Interface11{this, "Interface11", 58, 373, 259, 40};
  ui::Label Label6{this, "Label6", 58, 373, 259, 40, "Credits"};
  ui::Image Interface13{this, "Interface13", 58, 416, 259, 40};
  ui::Label Label7{this, "Label7", 58, 416, 259, 40, "Exit"};

  // The tutorial hint of the first three starts; the menu is widened to hold
  // it beside the buttons while it shows.
  ui::Panel TutorialMessage_Panel{this, "TutorialMessage_Panel", 8, 295, 359, 121};
  ui::Image TutorialImage{&TutorialMessage_Panel, "TutorialImage", 0, 0, 359, 121};
  ui::Label TutorialHeading{&TutorialMessage_Panel, "TutorialHeading", 10, 4, 339, 16, "Tutorial"};
  ui::Label TutorialText{&TutorialMessage_Panel, "TutorialText", 10, 20, 339, 42};
  ui::Label TutorialHowTo{&TutorialMessage_Panel, "TutorialHowTo", 10, 63, 339, 14, "How to start the tutorial:"};
  ui::Label TutorialHowToText{&TutorialMessage_Panel, "TutorialHowToText", 10, 77, 339, 16};
  ui::SpeedButton SpeedButton6{&TutorialMessage_Panel, "SpeedButton6", 110, 95, 140, 22};

  ui::RoomBeside HintRoom{*this, {&TutorialMessage_Panel}};

  // The combat simulator's start button, on a panel the menu never shows.
  ui::Panel SimulatorPanel{this, "SimulatorPanel", 58, 416, 259, 40};
  ui::SpeedButton SpeedButton2{&SimulatorPanel, "SpeedButton2", 0, 0, 259, 40, "Start combat simulator"};

  ui::Timer Timer1{this, 1000, true};
  ui::Timer Timer2{this, 600, true};
  // How long the pointer stays on a button that starts or loads a game, or
  // how long after the first key, before the game's screens are made.
  static constexpr int kGameScreensRestMs = 150;
  ui::Timer GameScreensTimer{this, kGameScreensRestMs, false};

  void Interface5Click();    // "Start tutorial"
  void Interface6Click();    // "Start a new game"
  void Interface7Click();    // "Load a game"
  void Interface9Click();    // "Highscores"
  void Interface10Click();   // "Game settings"
  void Interface11Click();   // "Credits"
  void SpeedButton5Click();  // "Exit"
  void SpeedButton6Click();  // "Close this message"
  // The tutorial hint shown (or hidden) beside the buttons at top 295; over
  // them, at left 8, only when the main window has no room beside the menu.
  void ShowTutorialHint(bool shown);
  void SpeedButton2Click();  // "Start combat simulator"
  void FormActivate();
  void ResetStartHighlights();
  void Timer1Timer();
  void Timer2Timer();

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
