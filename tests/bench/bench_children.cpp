#include "tests/bench/bench_children.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "audio/sound_screen_calls.h"
#include "frontend/backdrop.h"
#include "frontend/display_scale.h"
#include "frontend/install_rule_calls.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "platform/qt_ui_thread.h"
#include "state/data_folder.h"
#include "state/general_data.h"
#include "tests/bench/bench_memory.h"
#include "tests/bench/exit_after_first_paint.h"
#include "ui/font_database_warm_up.h"
#include "ui/form.h"

extern char** environ;

namespace bench {

namespace {

std::string program;

}  // namespace

int RunGameStart(const char* assets, const char* documents, void (*watch)()) {
  int argc = 1;
  char name[] = "kestrovan";
  char* argv[] = {name, nullptr};
  SetDataFolder(assets);
  SetMyDocumentsFolder(documents);
  PrepareDisplayScale(argc, argv);
  QApplication app(argc, argv);
  KeepDisplayScaleToThisProgram();
  InstallQtUiTaskPoster();
  InstallSoundScreenCalls();
  InstallEveryRuleCall();
  ui::FontDatabaseWarmUp fonts;
  OpenProgramScreens();
  watch();
  return QApplication::exec();
}

namespace {

// The program's own start up to the start menu's first frame.
int LaunchToStartMenu(const char* assets, const char* documents) {
  return RunGameStart(assets, documents, [] { new ExitAfterFirstPaint(Form1); });
}

}  // namespace

void RememberProgram(const char* argv0) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  program = ec ? std::string(argv0) : self.string();
}

std::string ThisProgram() { return program; }

std::string BaselineProgram(const char* name) { return (std::filesystem::path(KV_BENCH_BASELINE_DIR) / name).string(); }

double RunToExit(const std::string& path, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment) {
  std::vector<std::string> words{path};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // This process's environment, each variable given replacing its namesake.
  std::vector<std::string> variables = environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const auto named = [&](const std::string& given) {
      const std::size_t equals = given.find('=');
      return variable.substr(0, variable.find('=')) == std::string_view(given).substr(0, equals);
    };
    if (std::none_of(environment.begin(), environment.end(), named)) variables.emplace_back(variable);
  }
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

int RunChild(int argc, char** argv) {
  const std::string mode = argv[1];
  if (mode == "--child-main") return 0;
  if (mode == "--child-launch" && argc == 4) return LaunchToStartMenu(argv[2], argv[3]);
  if (mode == "--child-memory" && argc == 5) return RunMemoryChild(argv[2], argv[3], argv[4]);
  std::fprintf(stderr, "kestrovan_bench: unknown child mode %s\n", mode.c_str());
  return 2;
}

}  // namespace bench
