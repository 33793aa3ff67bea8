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
  startMenu->BlinkTimer.SetEnabled(on);
  startMenu->FlashTimer.SetEnabled(on);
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
  LeftFrame.LoadPicture("StartScreen_04.jpg");
  RightFrame.LoadPicture("StartScreen_08.jpg");
  BlinkLight.LoadPicture("StartScreen_12.jpg");
  BottomFrame.LoadPicture("StartScreen_14.jpg");
  VersionLabel.SetAlignment(ui::Alignment::Center);
  VersionLabel.SetCaption(kGameVersion);

  struct Button {
    ui::Image& image;
    ui::Label& label;
    const char* picture;
  };
  const Button column[] = {{StartTutorialButton, StartTutorialLabel, "StartScreen_05"},
                           {NewGameButton, NewGameLabel, "StartScreen_06"},
                           {LoadGameButton, LoadGameLabel, "StartScreen_07"},
                           {HighscoresButton, HighscoresLabel, "StartScreen_09"},
                           {SettingsButton, SettingsLabel, "StartScreen_10"},
                           {CreditsButton, CreditsLabel, "StartScreen_11"},
                           {ExitButton, ExitLabel, "StartScreen_13"}};
  // One caption size for the column (the launch sets "Highscores" to it again).
  for (const Button& b : column) {
    buttons_.Add(b.image, std::string(b.picture) + ".jpg", std::string(b.picture) + "_Highlighted.jpg", &b.label);
    screen_style::Caption(b.label);
  }
  for (ui::ControlEvents* frame :
       std::initializer_list<ui::ControlEvents*>{&TopFrame, &TitleFrame, &FlashLight, &LeftFrame, &RightFrame,
                                                 &BlinkLight, &BottomFrame, &VersionLabel, &TutorialImage})
    buttons_.RestoreOver(*frame);

  for (ui::ControlEvents* entrance : std::initializer_list<ui::ControlEvents*>{
           &StartTutorialButton, &StartTutorialLabel, &NewGameButton, &NewGameLabel, &LoadGameButton, &LoadGameLabel})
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
    if (keyHeard_ || (hovered >= kStartMenuTutorial && hovered <= kStartMenuLoadGame)) MakeGameScreens();
  };
  ui::BindClick(StartTutorialButton, StartTutorialLabel, [this] { StartTutorialClick(); });
  ui::BindClick(NewGameButton, NewGameLabel, [this] { NewGameClick(); });
  ui::BindClick(LoadGameButton, LoadGameLabel, [this] { LoadGameClick(); });
  ui::BindClick(HighscoresButton, HighscoresLabel, [this] { HighscoresClick(); });
  ui::BindClick(SettingsButton, SettingsLabel, [this] { SettingsClick(); });
  ui::BindClick(CreditsButton, CreditsLabel, [this] { CreditsClick(); });
  ui::BindClick(ExitButton, ExitLabel, [this] { ExitClick(); });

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
  CloseHintButton.SetCaption("Close this message");
  CloseHintButton.OnClick = [this] { CloseHintClick(); };
  SimulatorPanel.Hide();
  SimulatorButton.OnClick = [this] { SimulatorClick(); };

  OnActivate = [this] { FormActivate(); };
  BlinkTimer.OnTimer = [this] { BlinkTimerTick(); };
  FlashTimer.OnTimer = [this] { FlashTimerTick(); };
  Screens().StopStartMenuTimers = [] { SetMenuLights(false); };
  Screens().StartStartMenuTimers = [] {
    if (!gameUnderWay) SetMenuLights(true);
  };
}

void StartMenu::StartTutorialClick() {
  MakeGameScreens();
  PlayButtonSound();
  ResetStartHighlights();
  RunNewGame(true);
}

void StartMenu::NewGameClick() {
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

void StartMenu::LoadGameClick() {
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

void StartMenu::HighscoresClick() {
  PlayButtonSound();
  // The table is a little lower than the menu: it takes the menu's place while it is open.
  ui::GiveWay away(*this);
  ShowHighscoreScreen(0);
}

void StartMenu::SettingsClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowGameOptionsScreen);
}

void StartMenu::CreditsClick() {
  PlayButtonSound();
  creditsScreen->ShowModal();
}

void StartMenu::ExitClick() {
  PlayButtonSound();
  Close();
}

void StartMenu::SimulatorClick() {
  MakeGameScreens();
  PlayButtonSound();
  RunCombatSimulator();
}

void StartMenu::CloseHintClick() {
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
void StartMenu::BlinkTimerTick() {
  BlinkLight.Tag = BlinkLight.Tag == 0 ? 1 : 0;
  BlinkLight.LoadPicture(BlinkLight.Tag == 1 ? "StartScreen_12_Highlighted.jpg" : "StartScreen_12.jpg");
}

// The right-hand light flashes for half a second at random pauses.
void StartMenu::FlashTimerTick() {
  FlashTimer.SetEnabled(false);
  if (FlashLight.Tag == 0) {
    FlashLight.LoadPicture("StartScreen_03_Highlighted.jpg");
    FlashLight.Tag = 1;
    FlashTimer.SetInterval(500);
  } else {
    FlashLight.LoadPicture("StartScreen_03.jpg");
    FlashLight.Tag = 0;
    FlashTimer.SetInterval(1500 + Random(2500));
  }
  FlashTimer.SetEnabled(true);
}
