#include "frontend/program_block.h"

#include <malloc.h>

#include <cstddef>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "audio/sound_effects.h"
#include "audio/sound_screen_calls.h"
#include "audio/sound_system.h"
#include "career/screens/personal_status_screen.h"
#include "career/screens/promotion_screen.h"
#include "career/screens/retirement_screens.h"
#include "career/screens/skill_tree_screen.h"
#include "combat/screens/boarding_screen.h"
#include "combat/screens/combat_log_window.h"
#include "combat/screens/fleet_battle_screen.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/screens/simulator_duel_screen.h"
#include "combat/screens/simulator_setup_screen.h"
#include "frontend/already_running_notice.h"
#include "frontend/backdrop.h"
#include "frontend/cheat_screen.h"
#include "frontend/command_line.h"
#include "frontend/compatibility_mode.h"
#include "frontend/credits_screen.h"
#include "frontend/dialogs.h"
#include "frontend/display_scale.h"
#include "frontend/faction_screen.h"
#include "frontend/game_options_screen.h"
#include "frontend/high_score_screen.h"
#include "frontend/install_rule_calls.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/save_load_dialogs.h"
#include "frontend/start_menu.h"
#include "frontend/tutorial.h"
#include "missions/screens/campaign_screen.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "missions/screens/story_screen.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/galaxy_prices_window.h"
#include "navigation/screens/galaxy_system_window.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "navigation/screens/target_window.h"
#include "platform/documents_folder.h"
#include "platform/executable_folder.h"
#include "platform/game_folder_lock.h"
#include "platform/qt_ui_thread.h"
#include "platform/termination_signal.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/bar_screen.h"
#include "trade/screens/company_screen.h"
#include "trade/screens/crew_hiring_screen.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/fleet_command_screen.h"
#include "trade/screens/governor_screen.h"
#include "trade/screens/pirate_hideout_screen.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "trade/screens/shipyard_screen.h"
#include "trade/screens/system_management_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/button_sound.h"
#include "ui/font_database_warm_up.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

// The forms live until the program ends, and go before the application
// object. Each is destroyed with its instance cleared, the last created first.
std::vector<std::function<void()>>& Destroyers() {
  static std::vector<std::function<void()>> destroyers;
  return destroyers;
}

template <class T>
void Create(T*& instance) {
  if (instance != nullptr) return;
  static std::unique_ptr<T> storage;
  storage = std::make_unique<T>();
  instance = storage.get();
  instance->Hide();
  Destroyers().push_back([&instance] {
    storage.reset();
    instance = nullptr;
  });
}

template <auto& Instance>
ui::Form* Make() {
  Create(Instance);
  return Instance;
}

template <auto& Instance>
bool Made() {
  return Instance != nullptr;
}

// When the program makes a screen.
enum class Group {
  kFirstFrame,  // shown by the start menu's first frame, or needed before it
  kStartMenu,   // the start menu's own screens: at the first input
  kGame,        // the screens of a game: as the player heads into one
};

struct FormMaker {
  ui::Form* (*make)();
  bool (*made)();
  Group group;
};

// The program's order. The start menu's first frame needs the backdrop and the
// start menu; the launch sequence may tell of an unreadable file with the
// third notice. Without a game the start menu reaches the high scores, the
// settings with the question of the compatibility mode, and the credits; the
// other dialogs come with the screens of a game.
constexpr FormMaker kForms[] = {
    {&Make<backdropForm>, &Made<backdropForm>, Group::kFirstFrame},
    {&Make<startMenu>, &Made<startMenu>, Group::kFirstFrame},
    {&Make<navigationScreen>, &Made<navigationScreen>, Group::kGame},
    {&Make<flightScreen>, &Made<flightScreen>, Group::kGame},
    {&Make<planetScreen>, &Made<planetScreen>, Group::kGame},
    {&Make<galaxyMap>, &Made<galaxyMap>, Group::kGame},
    {&Make<pictureMessage>, &Made<pictureMessage>, Group::kGame},
    {&Make<nameScreen>, &Made<nameScreen>, Group::kGame},
    {&Make<professionScreen>, &Made<professionScreen>, Group::kGame},
    {&Make<governorScreen>, &Made<governorScreen>, Group::kGame},
    {&Make<missionsScreen>, &Made<missionsScreen>, Group::kGame},
    {&Make<sensorScreen>, &Made<sensorScreen>, Group::kGame},
    {&Make<pictureQuestion>, &Made<pictureQuestion>, Group::kGame},
    {&Make<shipCombatScreen>, &Made<shipCombatScreen>, Group::kGame},
    {&Make<simulatorDuelScreen>, &Made<simulatorDuelScreen>, Group::kGame},
    {&Make<simulatorSetupScreen>, &Made<simulatorSetupScreen>, Group::kGame},
    {&Make<equipmentScreen>, &Made<equipmentScreen>, Group::kGame},
    {&Make<skillTreeScreen>, &Made<skillTreeScreen>, Group::kGame},
    {&Make<promotionScreen>, &Made<promotionScreen>, Group::kGame},
    {&Make<noticeDialog>, &Made<noticeDialog>, Group::kFirstFrame},
    {&Make<yesNoQuestion>, &Made<yesNoQuestion>, Group::kStartMenu},
    {&Make<saveLoadForm>, &Made<saveLoadForm>, Group::kGame},
    {&Make<shipyardScreen>, &Made<shipyardScreen>, Group::kGame},
    {&Make<barScreen>, &Made<barScreen>, Group::kGame},
    {&Make<crewHiringScreen>, &Made<crewHiringScreen>, Group::kGame},
    {&Make<boardingScreen>, &Made<boardingScreen>, Group::kGame},
    {&Make<encounterAlert>, &Made<encounterAlert>, Group::kGame},
    {&Make<experienceNotice>, &Made<experienceNotice>, Group::kGame},
    {&Make<rewardNotice>, &Made<rewardNotice>, Group::kGame},
    {&Make<eventNotice>, &Made<eventNotice>, Group::kGame},
    {&Make<creditsScreen>, &Made<creditsScreen>, Group::kStartMenu},
    {&Make<campaignScreen>, &Made<campaignScreen>, Group::kGame},
    {&Make<personalStatusScreen>, &Made<personalStatusScreen>, Group::kGame},
    {&Make<highScoreScreen>, &Made<highScoreScreen>, Group::kStartMenu},
    {&Make<retirementScoreScreen>, &Made<retirementScoreScreen>, Group::kGame},
    {&Make<retirementLadder>, &Made<retirementLadder>, Group::kGame},
    {&Make<fleetBattleScreen>, &Made<fleetBattleScreen>, Group::kGame},
    {&Make<gameOptionsScreen>, &Made<gameOptionsScreen>, Group::kStartMenu},
    {&Make<cheatScreen>, &Made<cheatScreen>, Group::kGame},
    {&Make<bankScreen>, &Made<bankScreen>, Group::kGame},
    {&Make<tradeWindow>, &Made<tradeWindow>, Group::kGame},
    {&Make<combatLogWindow>, &Made<combatLogWindow>, Group::kGame},
    {&Make<targetWindow>, &Made<targetWindow>, Group::kGame},
    {&Make<galaxyPricesWindow>, &Made<galaxyPricesWindow>, Group::kGame},
    {&Make<galaxySystemWindow>, &Made<galaxySystemWindow>, Group::kGame},
    {&Make<storyScreen>, &Made<storyScreen>, Group::kGame},
    {&Make<shipStatusScreen>, &Made<shipStatusScreen>, Group::kGame},
    {&Make<missionWindow>, &Made<missionWindow>, Group::kGame},
    {&Make<factionScreen>, &Made<factionScreen>, Group::kGame},
    {&Make<companyScreen>, &Made<companyScreen>, Group::kGame},
    {&Make<pirateHideoutScreen>, &Made<pirateHideoutScreen>, Group::kGame},
    {&Make<marriageProposal>, &Made<marriageProposal>, Group::kGame},
    {&Make<fleetCommandScreen>, &Made<fleetCommandScreen>, Group::kGame},
    {&Make<systemManagementScreen>, &Made<systemManagementScreen>, Group::kGame},
};

// Makes the start menu's own screens when the player first reaches for the
// program: the pointer moving over the window, a press, a key, the wheel or a
// close. A start menu left alone holds only what its first frame shows; its
// screens take a fraction of a frame to make, paid once as the hand moves
// towards a button, so that no handler finds one missing. The screens of a
// game wait for the player to head into one (Screens().MakeGameScreens).
class OtherFormsMaker : public QObject {
 public:
  OtherFormsMaker() { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Close:
      case QEvent::Wheel: Finish(); break;
      default: break;
    }
    return false;
  }

 private:
  void Finish() {
    if (done_) return;
    done_ = true;
    qApp->removeEventFilter(this);
    CreateStartMenuScreens();
  }
  bool done_ = false;
};

// The maker waiting for the player's first input, while it waits.
std::unique_ptr<OtherFormsMaker>& OtherScreensMaker() {
  static std::unique_ptr<OtherFormsMaker> maker;
  return maker;
}

}  // namespace

namespace {

void MakeGroup(Group group) {
  for (const FormMaker& form : kForms)
    if (form.group == group) form.make();
}

bool GroupMade(Group group) {
  for (const FormMaker& form : kForms)
    if (form.group == group && !form.made()) return false;
  return true;
}

// The start menu's call: the screens of a game, once.
void MakeGameScreensOnce() {
  if (!GroupMade(Group::kGame)) CreateGameScreens();
}

}  // namespace

void CreateStartForms() {
  ui::SetButtonSound(&PlayButtonSound);
  MakeGroup(Group::kFirstFrame);
  InstallDialogScreenCalls();
  Screens().MakeGameScreens = &MakeGameScreensOnce;
}

void CreateStartMenuScreens() {
  MakeGroup(Group::kStartMenu);
  InstallHighscoreScreenCalls();
  InstallGameOptionsScreenCalls();
}

void CreateGameScreens() {
  const bool madeAlready = GroupMade(Group::kGame);
  // The start menu's own screens come first.
  CreateStartMenuScreens();
  MakeGroup(Group::kGame);
  // Some of a game's pictures are named in another letter case than their
  // files: the folder's list is read beside, long before a screen asks.
  ui::PictureStore::Instance().ListFolderAhead();
  InstallFlightScreenCalls();
  InstallTradeWindowScreenCalls();
  InstallBankScreenCalls();
  InstallBarScreenCalls();
  InstallShipyardScreenCalls();
  InstallGalaxyMapScreenCalls();
  InstallCompanyScreenCalls();
  InstallPirateHideoutScreenCalls();
  InstallFleetCommandScreenCalls();
  InstallSystemManagementScreenCalls();
  InstallShipCombatScreenCalls();
  InstallCombatLogScreenCalls();
  InstallBoardingScreenCalls();
  InstallFleetBattleScreenCalls();
  InstallCrewHiringScreenCalls();
  InstallShipStatusScreenCalls();
  InstallSkillTreeScreenCalls();
  InstallPromotionScreenCalls();
  InstallPersonalStatusScreenCalls();
  InstallRetirementScreenCalls();
  InstallPlanetScreenCalls();
  InstallGovernorScreenCalls();
  InstallSensorScreenCalls();
  InstallCampaignScreenCalls();
  InstallCheatScreenCalls();
  InstallTutorialScreenCalls();
  // Screens made after the settings turned the compatibility mode on show
  // its labels.
  if (!madeAlready && BlindCompatibilityMode != 0) ShowCompatibilityModeOnScreens();
}

void CreateForms() {
  CreateStartForms();
  CreateGameScreens();
}

std::size_t ProgramScreenCount() { return std::size(kForms); }

ui::Form* CreateProgramScreen(std::size_t index) { return index < std::size(kForms) ? kForms[index].make() : nullptr; }

bool GameScreensMade() { return GroupMade(Group::kGame); }

void OpenProgramScreens() {
  // The backdrop's pictures start decoding at the size they are painted, the
  // window's coming size (the screen's, see ShowMainWindow), while the window
  // is shown and the start menu's other screens are made.
  Create(backdropForm);
  const QScreen* screen = QGuiApplication::primaryScreen();
  backdropForm->DecodeBackdropsAhead(screen ? screen->geometry().size() : ui::MainWindow().size());
  ui::ShowMainWindow(false);
  backdropForm->Show();
  CreateStartForms();
  OtherScreensMaker() = std::make_unique<OtherFormsMaker>();
  // The launch sequence runs once the window is up, inside the message loop.
  QTimer::singleShot(0, [] {
    if (backdropForm) backdropForm->FormActivate();
  });
}

void DestroyForms() {
  // Nothing makes the other screens again once these are gone.
  OtherScreensMaker().reset();
  auto& destroyers = Destroyers();
  while (!destroyers.empty()) {
    destroyers.back()();
    destroyers.pop_back();
  }
}

void InstallProgramCalls() {
  InstallQtUiTaskPoster();
  InstallSoundScreenCalls();
  InstallEveryRuleCall();
}

int ProgramBlock(int argc, char** argv) {
  if (const auto status = AnswerCommandLine(argc, argv, std::cout)) return *status;
  // The folders come first: the full-screen option, read from the general
  // data, fixes the display's scale before the application is made.
  SetDataFolder(ResolveDataFolder(platform::ExecutableFolder()));
  if (DataFolder().empty())
    std::cerr << "The game's pictures and sounds were not found: neither in " << InstalledDataFolderFromProgram()
              << " from the program's folder, nor in the build folder it runs from.\n";
  SetMyDocumentsFolder(platform::DocumentsFolder());
  return RunProgram(argc, argv);
}

namespace {

// The pictures and their painted copies are large buffers that come and go
// (a backdrop scaled and cropped, a screen's pictures decoded ahead): each is
// mapped on its own and given back to the system when it goes, rather than
// left as a hole in the heap once the allocator's threshold has risen to its
// size. The decoding workers and Qt's pooled threads share one heap arena
// besides the program's own, not one each.
// The desktop entry the game's window belongs to: the desktop shows the
// entry's name and icon for it.
void SetDesktopIdentity() { QGuiApplication::setDesktopFileName(QStringLiteral(KV_APP_ID)); }

void PrepareHeapForPictures() {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 2);
}

// The game's own folder's lock, taken before any of the player's files is
// read; none when there is no documents folder.
std::unique_ptr<platform::GameFolderLock> LockGameFolder() {
  std::unique_ptr<platform::GameFolderLock> lock;
  try {
    lock = std::make_unique<platform::GameFolderLock>(GeneralDataFolder());
  } catch (const std::runtime_error&) {
    return lock;
  }
  if (lock->state() == platform::GameFolderLock::State::NotTaken)
    std::cerr << "The game's folder " << GeneralDataFolder() << " could not be locked (" << lock->reason()
              << "); another game started on it is not stopped.\n";
  return lock;
}

// A second game on the folder: it says so and ends, having read and written
// none of the player's files.
int RunAlreadyRunning(int argc, char** argv, void (*beforeLoop)()) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kestrovan 5");
  QApplication::setApplicationDisplayName("Kestrovan 5");
  SetDesktopIdentity();
  if (beforeLoop) beforeLoop();
  ShowAlreadyRunningNotice();
  return 1;
}

}  // namespace

int RunProgram(int argc, char** argv, void (*beforeLoop)()) {
  // Before anything else: the display's scale looks into the settings.
  const std::unique_ptr<platform::GameFolderLock> lock = LockGameFolder();
  if (lock && lock->state() == platform::GameFolderLock::State::Taken) return RunAlreadyRunning(argc, argv, beforeLoop);
  PrepareHeapForPictures();
  PrepareDisplayScale(argc, argv);
  QApplication app(argc, argv);
  KeepDisplayScaleToThisProgram();
  QApplication::setApplicationName("Kestrovan 5");
  QApplication::setApplicationDisplayName("Kestrovan 5");

  InstallProgramCalls();
  CallOnTerminationSignal(ui::QuitProgram);
  SetDesktopIdentity();

  ui::FontDatabaseWarmUp fonts;
  OpenProgramScreens();
  if (beforeLoop) beforeLoop();
  const int result = QApplication::exec();
  fonts.Finish();
  ShutdownSound();
  // The screens go while the application object still exists: a widget
  // destroyed after it reads a font and a style that are gone.
  DestroyForms();
  return result;
}
