#include "frontend/program_block.h"

#include <iostream>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "audio/sound_effects.h"
#include "audio/sound_screen_calls.h"
#include "audio/sound_system.h"
#include "career/career_rule_calls.h"
#include "combat/combat_rule_calls.h"
#include "combat/screens/combat_log_window.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/backdrop.h"
#include "frontend/start_menu.h"
#include "frontend/empty_forms.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "trade/screens/equipment_screen.h"
#include "frontend/dialogs.h"
#include "frontend/display_scale.h"
#include "frontend/save_load_dialogs.h"
#include "missions/missions_rule_calls.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "navigation/navigation_rule_calls.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/target_window.h"
#include "platform/documents_folder.h"
#include "platform/executable_folder.h"
#include "platform/qt_ui_thread.h"
#include "state/data_folder.h"
#include "state/general_data.h"
#include "trade/screens/trade_window.h"
#include "trade/trade_rule_calls.h"
#include "ui/button_sound.h"

namespace {

// The forms live until the process ends; none is created later. Each is
// destroyed with its instance cleared, the last created first.
std::vector<std::function<void()>>& Destroyers() {
  static std::vector<std::function<void()>> destroyers;
  return destroyers;
}

template <class T>
void Create(T*& instance) {
  static std::unique_ptr<T> storage;
  storage = std::make_unique<T>();
  instance = storage.get();
  instance->Hide();
  Destroyers().push_back([&instance] {
    storage.reset();
    instance = nullptr;
  });
}

}  // namespace

void CreateForms() {
  ui::SetButtonSound(&PlayButtonSound);
  Create(Fbackground);
  Create(Form1);
  Create(Form2);
  Create(Form4);
  Create(Form6);
  Create(Form7);
  Create(FMessage1);
  Create(Form5);
  Create(Form10);
  Create(Form12);
  Create(Form13);
  Create(Form14);
  Create(FMessage2);
  Create(Form15);
  Create(Form16);
  Create(Form17);
  Create(Form42);
  Create(FMessage3);
  Create(FMessage4);
  Create(Form18);
  Create(Form19);
  Create(Form20);
  Create(Form21);
  Create(Form22);
  Create(FMessage5);
  Create(FMessage6);
  Create(FMessage7);
  Create(FMessage8);
  Create(Form24);
  Create(Form25);
  Create(Form26);
  Create(Form23);
  Create(FMessage9);
  Create(FRetire2);
  Create(Form28);
  Create(Form29);
  Create(Form30);
  Create(Form32);
  Create(Form33);
  Create(Form34);
  Create(Form35);
  Create(Form36);
  Create(Form37);
  Create(Form38);
  Create(Form39);
  Create(Form40);
  Create(Form11);
  Create(Form31);
  Create(Form41);
  Create(FMessage10);
  Create(Form44);
  Create(Form45);
  InstallDialogScreenCalls();
  InstallFlightScreenCalls();
  InstallTradeWindowScreenCalls();
  InstallShipCombatScreenCalls();
  InstallCombatLogScreenCalls();
}

void DestroyForms() {
  auto& destroyers = Destroyers();
  while (!destroyers.empty()) {
    destroyers.back()();
    destroyers.pop_back();
  }
}

int ProgramBlock(int argc, char** argv) {
  // The folders come first: the full-screen option, read from the general
  // data, fixes the display's scale before the application is made.
  SetDataFolder(ResolveDataFolder(platform::ExecutableFolder()));
  if (DataFolder().empty()) std::cerr << "The game's pictures and sounds were not found beside the program.\n";
  SetMyDocumentsFolder(platform::DocumentsFolder());
  PrepareDisplayScale(argc, argv);
  QApplication app(argc, argv);
  KeepDisplayScaleToThisProgram();
  QApplication::setApplicationName("Kestrovan 5");
  QApplication::setApplicationDisplayName("Kestrovan 5");

  InstallQtUiTaskPoster();
  InstallSoundScreenCalls();
  InstallNavigationRuleCalls();
  InstallTradeRuleCalls();
  InstallCombatRuleCalls();
  InstallMissionsRuleCalls();
  InstallCareerRuleCalls();

  CreateForms();
  Fbackground->Show();
  ui::ShowMainWindow(false);
  // The launch sequence runs once the window is up, inside the message loop.
  QTimer::singleShot(0, [] { Fbackground->FormActivate(); });
  const int result = QApplication::exec();
  ShutdownSound();
  return result;
}
