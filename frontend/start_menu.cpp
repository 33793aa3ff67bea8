#include "frontend/start_menu.h"

#include "audio/sound_effects.h"
#include "combat/screens/combat_simulator.h"
#include "frontend/character_screens.h"
#include "frontend/credits_screen.h"
#include "frontend/game_version.h"
#include "frontend/high_score_screen.h"
#include "frontend/save_load_dialogs.h"
#include "frontend/screen_style.h"
#include "frontend/tutorial.h"
#include "navigation/loaded_game.h"
#include "navigation/screens/navigation_screen.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "state/welcome_text.h"
#include "ui/accessibility.h"

StartMenu* startMenu = nullptr;
std::int32_t StartMenuHover = 0;

namespace {

// While a game runs the menu lies hidden under it, and its lights stay dark:
// the blinking draws its pauses from the game's random numbers, which would
// make a game's course depend on the wall clock.
bool gameUnderWay = false;

void SetMenuLights(bool on) {
  startMenu->Timer1.SetEnabled(on);
  startMenu->Timer2.SetEnabled(on);
}

}  // namespace

namespace {

// The screens of a game are made as the player heads into one: once the
// pointer has stayed a moment on a button that starts or loads a game (one
// only crossed on the way to another button makes nothing), and at the latest
// as the button is pressed.
void MakeGameScreens() { CallScreen(Screens().MakeGameScreens); }

// A game begun, loaded or left ends any tutorial; the menu's hint to the
// tutorial stays as it was.
void EndAnyTutorial(StartMenu& menu) {
  const bool hint = menu.TutorialMessage_Panel.Visible();
  StopTutorial();
  menu.TutorialMessage_Panel.SetVisible(hint);
}

}  // namespace

StartMenu::StartMenu() : ui::Form("StartMenu", 375, 521, {.caption = "Main menu"}) {
  Interface4.LoadPicture("StartScreen_04.jpg");
  Interface8.LoadPicture("StartScreen_08.jpg");
  Interface12.LoadPicture("StartScreen_12.jpg");
  Interface14.LoadPicture("StartScreen_14.jpg");
  Label8.SetAlignment(ui::Alignment::Center);
  Label8.SetCaption(kGameVersion);

  struct Button {
    ui::Image& image;
    ui::Label& label;
    const char* picture;
  };
  const Button column[] = {{Interface5, Label4, "StartScreen_05"},  {Interface6, Label1, "StartScreen_06"},
                           {Interface7, Label2, "StartScreen_07"},  {Interface9, Label3, "StartScreen_09"},
                           {Interface10, Label5, "StartScreen_10"}, {Interface11, Label6, "StartScreen_11"},
                           {Interface13, Label7, "StartScreen_13"}};
  // One caption size for the column (the launch sets "Highscores" to it again).
  for (const Button& b : column) {
    buttons_.Add(b.image, std::string(b.picture) + ".jpg", std::string(b.picture) + "_Highlighted.jpg", &b.label);
    screen_style::Caption(b.label);
  }
  for (ui::ControlEvents* frame :
       std::initializer_list<ui::ControlEvents*>{&Interface1, &Interface2, &Interface3, &Interface4, &Interface8,
                                                 &Interface12, &Interface14, &Label8, &TutorialImage})
    buttons_.RestoreOver(*frame);

  for (ui::ControlEvents* entrance :
       std::initializer_list<ui::ControlEvents*>{&Interface5, &Label4, &Interface6, &Label1, &Interface7, &Label2})
    entrance->OnMouseMove = [this](int, int) {
      if (!GameScreensTimer.Running()) GameScreensTimer.SetEnabled(true);
    };
  // A player on the keyboard is as likely to head into a game from any
  // button: the screens come a moment after their first key here, once its
  // answer is on the screen.
  OnKeyDown = [this](int&) {
    keyHeard_ = true;
    if (!GameScreensTimer.Running()) GameScreensTimer.SetEnabled(true);
  };
  GameScreensTimer.OnTimer = [this] {
    GameScreensTimer.SetEnabled(false);
    const int hovered = buttons_.Current();
    // "Start tutorial", "Start a new game", "Load a game"
    if (keyHeard_ || (hovered >= 1 && hovered <= 3)) MakeGameScreens();
  };
  ui::BindClick(Interface5, Label4, [this] { Interface5Click(); });
  ui::BindClick(Interface6, Label1, [this] { Interface6Click(); });
  ui::BindClick(Interface7, Label2, [this] { Interface7Click(); });
  ui::BindClick(Interface9, Label3, [this] { Interface9Click(); });
  ui::BindClick(Interface10, Label5, [this] { Interface10Click(); });
  ui::BindClick(Interface11, Label6, [this] { Interface11Click(); });
  ui::BindClick(Interface13, Label7, [this] { SpeedButton5Click(); });

  TutorialImage.LoadPicture("Start_TutorialMessage.jpg");
  TutorialImage.SetStretch(true);
  TutorialText.SetWordWrap(true);
  TutorialText.SetCaption(
      "Welcome to Kestrovan 5. This game is easy to learn. Still \xE2\x80\x93 to help you with your first steps "
      "\xE2\x80\x93 this game offers an optional interactive tutorial. It will take about 10 minutes.");
  TutorialHowToText.SetWordWrap(true);
  TutorialHowToText.SetCaption("Use your mouse to click on the \"Start tutorial\" button at the top.");
  // A reader hears the welcome as a notice: its heading, then its text.
  ui::SetNotice(TutorialMessage_Panel, &TutorialHeading, {&TutorialText, &TutorialHowTo, &TutorialHowToText});
  SpeedButton6.SetCaption("Close this message");
  SpeedButton6.OnClick = [this] { SpeedButton6Click(); };
  SimulatorPanel.Hide();
  SpeedButton2.OnClick = [this] { SpeedButton2Click(); };

  OnActivate = [this] { FormActivate(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.OnTimer = [this] { Timer2Timer(); };
  Screens().StopStartMenuTimers = [] { SetMenuLights(false); };
  Screens().StartStartMenuTimers = [] {
    if (!gameUnderWay) SetMenuLights(true);
  };
}

void StartMenu::Interface5Click() {
  MakeGameScreens();
  PlayButtonSound();
  ResetStartHighlights();
  RunNewGame(true);
}

void StartMenu::Interface6Click() {
  MakeGameScreens();
  PlayButtonSound();
  ResetStartHighlights();
  RunNewGame(false);
}

void StartMenu::RunNewGame(bool tutorial) {
  ClearGameState();
  // A new game ends any tutorial left from before; the tutorial starts its own.
  if (tutorial)
    StartTutorial();
  else
    EndAnyTutorial(*this);

  // The character screens take the menu's place (the name screen is a little narrower).
  const CharacterChoices choices = [this] {
    ui::GiveWay away(*this);
    return ShowCharacterScreens();
  }();

  // The game covers the menu, and the menu's hint beside it too, until the
  // player is back.
  ui::GiveWay away(*this);
  // The navigation screen stands behind the building of the world and the welcome.
  navigationScreen->Show();
  const NewWorldResult world = CreateNewWorld(choices);
  if (!world) {
    // No game without a world: the player stays at the start menu.
    navigationScreen->Hide();
    EndAnyTutorial(*this);
    CallScreen(Screens().ShowMessage3, std::string("Error"), "The new game cannot start: " + world.message);
    return;
  }
  UpdateTravelScreen(1, ViewedSystem);
  CallScreen(Screens().ShowMessage1, std::string(kWelcomeTopic), std::string(WelcomeText()), GetPortraitFile());
  if (tutorial && TutorialActive == 1) CallScreen(Screens().TutorialEnterStep, tsOpenTrade);
  // A visible form cannot be shown modally.
  navigationScreen->Hide();
  PlayGame();
}

void StartMenu::Interface7Click() {
  MakeGameScreens();
  PlayButtonSound();
  ClearGameState();
  EndAnyTutorial(*this);
  // A cancelled dialog, a damaged file or a save game whose ship was
  // destroyed leaves the player at the start menu (the load told why).
  if (LoadGameWithDialog() != 1) return;
  ContinueLoadedGame();
  UpdateTravelScreen(1, ViewedSystem);
  PlayGame();
}

void StartMenu::PlayGame() {
  ui::GiveWay away(*this);
  gameUnderWay = true;
  SetMenuLights(false);
  navigationScreen->ShowModal();
  gameUnderWay = false;
  SetMenuLights(true);
  EndAnyTutorial(*this);
}

void StartMenu::Interface9Click() {
  PlayButtonSound();
  // The table is a little lower than the menu: it takes the menu's place while it is open.
  ui::GiveWay away(*this);
  ShowHighscoreScreen(0);
}

void StartMenu::Interface10Click() {
  PlayButtonSound();
  CallScreen(Screens().ShowGameOptionsScreen);
}

void StartMenu::Interface11Click() {
  PlayButtonSound();
  creditsScreen->ShowModal();
}

void StartMenu::SpeedButton5Click() {
  PlayButtonSound();
  Close();
}

void StartMenu::SpeedButton2Click() {
  MakeGameScreens();
  PlayButtonSound();
  RunCombatSimulator();
}

void StartMenu::SpeedButton6Click() {
  PlayButtonSound();
  TutorialMessage_Panel.Hide();
}

void StartMenu::ShowTutorialHint(bool shown) {
  TutorialMessage_Panel.Hide();
  TutorialMessage_Panel.SetLeft(HintRoom.Left(TutorialMessage_Panel.Width()).value_or(8));
  TutorialMessage_Panel.SetTop(295);
  TutorialMessage_Panel.SetVisible(shown);
}

void StartMenu::FormActivate() { ResetStartHighlights(); }

void StartMenu::ResetStartHighlights() { buttons_.Restore(); }

// The bottom-left light blinks once a second.
void StartMenu::Timer1Timer() {
  Interface12.Tag = Interface12.Tag == 0 ? 1 : 0;
  Interface12.LoadPicture(Interface12.Tag == 1 ? "StartScreen_12_Highlighted.jpg" : "StartScreen_12.jpg");
}

// The right-hand light flashes for half a second at random pauses.
void StartMenu::Timer2Timer() {
  Timer2.SetEnabled(false);
  if (Interface3.Tag == 0) {
    Interface3.LoadPicture("StartScreen_03_Highlighted.jpg");
    Interface3.Tag = 1;
    Timer2.SetInterval(500);
  } else {
    Interface3.LoadPicture("StartScreen_03.jpg");
    Interface3.Tag = 0;
    Timer2.SetInterval(1500 + Random(2500));
  }
  Timer2.SetEnabled(true);
}
