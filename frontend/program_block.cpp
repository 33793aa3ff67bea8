#include "frontend/program_block.h"

#include <malloc.h>

#include <cstddef>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "audio/sound_effects.h"
#include "audio/sound_screen_calls.h"
#include "audio/sound_system.h"
#include "career/screens/promotion_screen.h"
#include "career/screens/skill_tree_screen.h"
#include "career/screens/personal_status_screen.h"
#include "career/screens/retirement_screens.h"
#include "combat/screens/boarding_screen.h"
#include "combat/screens/combat_log_window.h"
#include "combat/screens/simulator_duel_screen.h"
#include "combat/screens/simulator_setup_screen.h"
#include "combat/screens/fleet_battle_screen.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/backdrop.h"
#include "frontend/cheat_screen.h"
#include "frontend/credits_screen.h"
#include "frontend/game_options_screen.h"
#include "frontend/start_menu.h"
#include "frontend/high_score_screen.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/governor_screen.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/bar_screen.h"
#include "trade/screens/crew_hiring_screen.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "trade/screens/shipyard_screen.h"
#include "frontend/dialogs.h"
#include "frontend/display_scale.h"
#include "frontend/install_rule_calls.h"
#include "frontend/save_load_dialogs.h"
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
#include "platform/qt_ui_thread.h"
#include "platform/termination_signal.h"
#include "state/data_folder.h"
#include "state/general_data.h"
#include "trade/screens/company_screen.h"
#include "trade/screens/fleet_command_screen.h"
#include "trade/screens/pirate_hideout_screen.h"
#include "trade/screens/system_management_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/button_sound.h"
#include "ui/font_database_warm_up.h"
#include "ui/form.h"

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

struct FormMaker {
  ui::Form* (*make)();
  bool forStartMenu;  // shown by the start menu's first frame, or needed before it
};

// The program's order. The start menu's first frame needs the backdrop and the
// start menu; the launch sequence may tell of an unreadable file with the
// third notice.
constexpr FormMaker kForms[] = {
    {&Make<Fbackground>, true},
    {&Make<Form1>, true},
    {&Make<Form2>, false},
    {&Make<Form4>, false},
    {&Make<Form6>, false},
    {&Make<Form7>, false},
    {&Make<FMessage1>, false},
    {&Make<Form5>, false},
    {&Make<Form10>, false},
    {&Make<Form12>, false},
    {&Make<Form13>, false},
    {&Make<Form14>, false},
    {&Make<FMessage2>, false},
    {&Make<Form15>, false},
    {&Make<Form3>, false},
    {&Make<Form9>, false},
    {&Make<Form16>, false},
    {&Make<Form17>, false},
    {&Make<Form42>, false},
    {&Make<FMessage3>, true},
    {&Make<FMessage4>, false},
    {&Make<Form18>, false},
    {&Make<Form19>, false},
    {&Make<Form20>, false},
    {&Make<Form21>, false},
    {&Make<Form22>, false},
    {&Make<FMessage5>, false},
    {&Make<FMessage6>, false},
    {&Make<FMessage7>, false},
    {&Make<FMessage8>, false},
    {&Make<Form24>, false},
    {&Make<Form25>, false},
    {&Make<Form26>, false},
    {&Make<Form23>, false},
    {&Make<FMessage9>, false},
    {&Make<FRetire2>, false},
    {&Make<Form28>, false},
    {&Make<Form29>, false},
    {&Make<Form30>, false},
    {&Make<Form32>, false},
    {&Make<Form33>, false},
    {&Make<Form34>, false},
    {&Make<Form35>, false},
    {&Make<Form36>, false},
    {&Make<Form37>, false},
    {&Make<Form38>, false},
    {&Make<Form39>, false},
    {&Make<Form40>, false},
    {&Make<Form11>, false},
    {&Make<Form31>, false},
    {&Make<Form41>, false},
    {&Make<FMessage10>, false},
    {&Make<Form44>, false},
    {&Make<Form45>, false},
};

// Makes the other screens when the player first reaches for the program: the
// pointer moving over the window, a press, a key, the wheel or a close. A
// start menu left alone holds only its own screens; the others take about a
// frame to make, paid once as the hand moves towards a button, so that no
// handler finds a screen missing.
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
      case QEvent::Wheel:
        Finish();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Finish() {
    if (done_) return;
    done_ = true;
    qApp->removeEventFilter(this);
    CreateOtherForms();
  }
  bool done_ = false;
};

// The maker waiting for the player's first input, while it waits.
std::unique_ptr<OtherFormsMaker>& OtherScreensMaker() {
  static std::unique_ptr<OtherFormsMaker> maker;
  return maker;
}

}  // namespace

void CreateStartForms() {
  ui::SetButtonSound(&PlayButtonSound);
  for (const FormMaker& form : kForms)
    if (form.forStartMenu) form.make();
  InstallDialogScreenCalls();
}

void CreateOtherForms() {
  for (const FormMaker& form : kForms)
    if (!form.forStartMenu) form.make();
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
  InstallHighscoreScreenCalls();
  InstallPlanetScreenCalls();
  InstallGovernorScreenCalls();
  InstallSensorScreenCalls();
  InstallCampaignScreenCalls();
  InstallGameOptionsScreenCalls();
  InstallCheatScreenCalls();
  InstallTutorialScreenCalls();
}

void CreateForms() {
  CreateStartForms();
  CreateOtherForms();
}

std::size_t ProgramScreenCount() { return std::size(kForms); }

ui::Form* CreateProgramScreen(std::size_t index) { return index < std::size(kForms) ? kForms[index].make() : nullptr; }

void OpenProgramScreens() {
  // The backdrop's pictures start decoding at the size they are painted, the
  // window's coming size (the screen's, see ShowMainWindow), while the window
  // is shown and the start menu's other screens are made.
  Create(Fbackground);
  const QScreen* screen = QGuiApplication::primaryScreen();
  Fbackground->DecodeBackdropsAhead(screen ? screen->geometry().size() : ui::MainWindow().size());
  ui::ShowMainWindow(false);
  Fbackground->Show();
  CreateStartForms();
  OtherScreensMaker() = std::make_unique<OtherFormsMaker>();
  // The launch sequence runs once the window is up, inside the message loop.
  QTimer::singleShot(0, [] {
    if (Fbackground) Fbackground->FormActivate();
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
  // The folders come first: the full-screen option, read from the general
  // data, fixes the display's scale before the application is made.
  SetDataFolder(ResolveDataFolder(platform::ExecutableFolder()));
  if (DataFolder().empty())
    std::cerr << "The game's pictures and sounds were not found beside the program, nor in "
              << InstalledDataFolderFromProgram() << " from its folder.\n";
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

}  // namespace

int RunProgram(int argc, char** argv, void (*beforeLoop)()) {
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
