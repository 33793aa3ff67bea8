// Draws every built screen offscreen into PNG files, so anyone can look at a
// screen without playing to it.
//
//   kestrovan_screenshots <folder> [screen...] [--assets <folder>] [--focus]
//
// Windows the game shows over others are drawn as stacks ("Stack_..."), the
// whole main window with the screens beneath them.
// With --focus every screen shows the keyboard's focus mark on the control
// that has the focus when it opens.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <QApplication>
#include <QFileDialog>

#include "state/data_folder.h"
#include "tools/screenshot/screens.h"
#include "tools/screenshot/stacks.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"
#include "ui/screenshot.h"

int main(int argc, char** argv) {
  int qtArgc = 3;
  char platformFlag[] = "-platform";
  char platformName[] = "offscreen";
  char* qtArgv[] = {argv[0], platformFlag, platformName, nullptr};
  QApplication app(qtArgc, qtArgv);

  std::filesystem::path out, assets = KV_BUILD_ASSET_DIR;
  std::set<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (arg == "--focus") {
      ui::SetFocusMarkAlwaysShown(true);
    } else if (out.empty()) {
      out = arg;
    } else {
      wanted.insert(arg);
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: %s <folder> [screen...] [--assets <folder>] [--focus]\n", argv[0]);
    return 2;
  }
  std::filesystem::create_directories(out);
  SetDataFolder(assets);
  ui::MainWindow().resize(1024, 768);

  int written = 0, failed = 0;
  for (const ScreenSample& sample : ScreenSamples()) {
    if (!wanted.empty() && !wanted.count(sample.name)) continue;
    auto form = sample.make();
    // A sample that shows its form itself keeps the order of the windows it opened over it.
    if (!form->Visible()) form->Show();
    const std::string file = (out / (sample.name + ".png")).string();
    if (ui::SavePng(sample.wholeWindow ? ui::GrabMainWindow() : ui::GrabForm(*form), file)) {
      ++written;
      std::printf("%s\n", file.c_str());
    } else {
      ++failed;
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
    }
    form->Hide();
  }
  for (const ScreenStack& stack : ScreenStacks()) {
    if (!wanted.empty() && !wanted.count(stack.name)) continue;
    const std::string file = (out / (stack.name + ".png")).string();
    if (ui::SavePng(DrawScreenStack(stack), file)) {
      ++written;
      std::printf("%s\n", file.c_str());
    } else {
      ++failed;
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
    }
  }
  // The save dialog as Qt draws it where the desktop offers none of its own.
  if (wanted.empty() || wanted.count("SaveDialog")) {
    QFileDialog box(&ui::MainWindow(), "Save game", QString::fromStdString(out.string()),
                    "Kestrovan 5 Savegame (*.kvx)");
    box.setOption(QFileDialog::DontUseNativeDialog, true);
    ui::DressFileDialog(box);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.resize(640, 420);
    box.show();
    QCoreApplication::processEvents();
    const std::string file = (out / "SaveDialog.png").string();
    if (ui::SavePng(box.grab().toImage(), file)) {
      ++written;
      std::printf("%s\n", file.c_str());
    } else {
      ++failed;
    }
    box.hide();
  }
  std::printf("%d screens written\n", written);
  return failed ? 1 : 0;
}
