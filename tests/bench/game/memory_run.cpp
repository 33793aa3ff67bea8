// The game's memory run, measuring itself at each of its points.

#include "tests/bench/game/memory_run.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "frontend/credits_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "navigation/day_tick.h"
#include "navigation/loaded_game.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/navigation_screen.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "tests/bench/game/game_start.h"
#include "tests/bench/game/played_screens.h"
#include "tests/bench/memory_probe.h"
#include "ui/form.h"
#include "ui/screenshot.h"

namespace bench {

namespace {

constexpr int kWarmUpDays = 1'000;
constexpr int kDays = 10'000;
constexpr int kWarmUpSavesAndLoads = 20;
constexpr int kSavesAndLoads = 200;
constexpr int kStartMenuRounds = 16;
constexpr int kRepeats = 8;

std::string figuresFile;
std::filesystem::path saveFile;

// Each figure is read once the program has settled: the screens left have
// given back what they hold.
void Measure(const char* name) {
  Wait(kSettleMs);
  WriteMemoryFigures(figuresFile, name);
  // With KV_BENCH_MEMORY_SHOTS=FOLDER the window at each figure is kept as
  // FOLDER/NAME.png, to see that the screens shown again paint their pictures.
  if (const char* shots = std::getenv("KV_BENCH_MEMORY_SHOTS"))
    ui::SavePng(ui::GrabMainWindow(), std::string(shots) + "/" + name + ".png");
  // With KV_BENCH_MEMORY_END_AT=NAME the run ends at that figure, so that a
  // heap profiler around it sees what is held there.
  if (const char* end = std::getenv("KV_BENCH_MEMORY_END_AT"); end && std::string(end) == name) std::_Exit(0);
}

// The days pass as the player would let them: the event loop runs between
// them, and every dialog a day brings is answered at once.
void PlayDays(int days) {
  for (int day = 1; day <= days; ++day) {
    AdvanceDay();
    QCoreApplication::processEvents();
  }
}

// Each save loaded again at once, and the game goes on from it.
void SaveAndLoad(int times) {
  for (int n = 1; n <= times; ++n) {
    if (!SaveGame(saveFile) || LoadGame(saveFile) != 1) std::_Exit(3);
    ContinueLoadedGame();
    UpdateTravelScreen(1, ViewedSystem);
    QCoreApplication::processEvents();
  }
}

// The game's screens as a player goes through them, then a ship fight and a
// fleet battle; played again many times, after which the memory should be
// where the first time left it.
void PlayScreensAndFights() {
  PlayingScreens(true);
  OpenMainScreens();
  Measure("main_screens");
  PlayShipFight();
  Measure("ship_fight");
  PlayFleetBattle();
  Measure("fleet_battle");
  for (int n = 1; n <= kRepeats; ++n) {
    OpenMainScreens();
    PlayShipFight();
    PlayFleetBattle();
    if (n == kRepeats / 2) Measure("repeats_half");
  }
  Measure("repeats");
  PlayingScreens(false);
}

// The growth is measured after a first spell of each, in which what is made
// once is made (the dialogs' pictures join the picture cache, the buffers of
// a save and a load are had).
void PlayGame() {
  // The same opponents at every run.
  RandSeed(51);
  Measure("new_game");
  PlayScreensAndFights();
  PlayDays(kWarmUpDays);
  Measure("days_warm");
  PlayDays(kDays);
  Measure("days");
  SaveAndLoad(kWarmUpSavesAndLoads);
  Measure("saves_warm");
  SaveAndLoad(kSavesAndLoads);
  Measure("saves");
  std::_Exit(0);
}

// The new game's screens: the character screens keep their defaults, the
// welcome and every later dialog are answered (played_screens.h), and the
// navigation screen, shown for the game, settles before the play goes on.
void AnswerModal(ui::Form& form) {
  static bool inGame = false;
  if (&form == navigationScreen && !inGame) {
    inGame = true;
    QTimer::singleShot(kSettleMs, &PlayGame);
    return;
  }
  AnswerModalScreen(form);
}

// The start menu's own screens, opened again and again as a player looking
// around would.
void OpenStartMenuScreensRepeatedly() {
  PlayingScreens(true);
  OpenStartMenuScreens();
  Measure("start_screens_once");
  for (int n = 2; n <= kStartMenuRounds; ++n) {
    OpenStartMenuScreens();
    if (n == kStartMenuRounds / 2) Measure("start_screens_half");
  }
  Measure("start_screens");
  PlayingScreens(false);
}

// The player's hand moves onto the start menu's "Highscores", which makes the
// menu's own screens (measured once they are made; the screens of a game wait
// for the player to head into one), looks through its screens and clicks the
// new game.
void StartNewGame() {
  Measure("start_menu");
  const QWidget& highscores = startMenu->HighscoresButton.Widget();
  const QPointF at = ui::MainWindow().mapFromGlobal(highscores.mapToGlobal(highscores.rect().center())).toPointF();
  QMouseEvent move(QEvent::MouseMove, at, at, ui::MainWindow().mapToGlobal(at), Qt::NoButton, {}, Qt::NoModifier);
  QCoreApplication::sendEvent(ui::MainWindow().windowHandle(), &move);
  if (!creditsScreen || GameScreensMade()) std::_Exit(4);
  Measure("start_menu_ready");
  ui::SetModalHook(&AnswerModal);
  OpenStartMenuScreensRepeatedly();
  startMenu->NewGameClick();
}

}  // namespace

int RunMemoryChild(const char* assets, const char* documents, const char* figures) {
  // A run takes half a minute; one that hangs ends rather than holding the
  // benchmark program for ever.
  ::alarm(600);
  figuresFile = figures;
  saveFile = std::filesystem::path(documents) / "memory.kvx";
  return RunGameStart(assets, documents,
                      [] { new AfterFirstPaintSettled(startMenu, [] { QTimer::singleShot(0, &StartNewGame); }); });
}

}  // namespace bench
