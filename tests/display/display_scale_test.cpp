// The start on a 2880 x 1800 screen with the full-screen option off or on
// (the first argument), and with a scale of the player's own for every Qt
// program: the program block's steps before the launch, then the start menu
// as the player sees it, in device pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "frontend/backdrop.h"
#include "frontend/display_scale.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "platform/documents_folder.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "ui/form.h"
#include "ui/testing/modal_script.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
}

namespace {

constexpr int kScreenWidth = 2880, kScreenHeight = 1800;
int fullscreenMode = 0;
fs::path home;
// A scale the player set for every Qt program, if any: the game's scale goes
// on top of it, and programs the game starts get it back as it was.
std::string playersScale;

// A player's home with the general data saying the option, and a screen of
// the given size on the offscreen platform.
void MakeHome() {
  char pattern[] = "/tmp/kv_display_XXXXXX";
  home = ::mkdtemp(pattern);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  std::ofstream(home / "screen.json") << R"({"screens":[{"name":"s","x":0,"y":0,"width":)" << kScreenWidth
                                      << R"(,"height":)" << kScreenHeight
                                      << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
  ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (home / "screen.json").string()).c_str(), 1);
  SetMyDocumentsFolder(platform::DocumentsFolder());
  SetGeneralDataDefaults();
  FullscreenMode = static_cast<std::uint8_t>(fullscreenMode);
  StartCount = 10;  // past the tutorial hint, which lies over Exit
  if (SaveGeneralData()) std::abort();
}

// A form's place on the screen in device pixels.
QRect DevicePixels(QWidget& widget) {
  const qreal ratio = ui::MainWindow().devicePixelRatioF();
  const QPoint topLeft = widget.mapTo(&ui::MainWindow(), QPoint(0, 0));
  return {qRound(topLeft.x() * ratio), qRound(topLeft.y() * ratio), qRound(widget.width() * ratio),
          qRound(widget.height() * ratio)};
}

// The player's click at a point of the screen in device pixels, through the
// window system's path (device to logical pixels, then the widget under it).
void ClickAtDevicePixel(QPoint at) {
  QWindow* window = ui::MainWindow().windowHandle();
  const qreal ratio = window->devicePixelRatio();
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(qRound(at.x() / ratio), qRound(at.y() / ratio)));
}

TEST(DisplayScale, TheStartMenuIsScaledOnlyWithTheFullScreenOption) {
  EXPECT_EQ(DisplayScaled(), fullscreenMode == 1);
  EXPECT_EQ(qEnvironmentVariable("QT_SCALE_FACTOR").toStdString(), playersScale)
      << "programs the game starts are not scaled by the game";
  CreateForms();
  backdropForm->Show();
  ui::ShowMainWindow(false);

  // 1440 x 900 is the size recommended for this screen: twice as large.
  const int scale = fullscreenMode == 1 ? 2 : 1;
  bool missed = false;
  ui::testing::ExpectModal("StartMenu", [&](ui::Form&) {
    EXPECT_EQ(ui::MainWindow().isFullScreen(), fullscreenMode == 1);
    EXPECT_EQ(DevicePixels(ui::MainWindow()), QRect(0, 0, kScreenWidth, kScreenHeight));
    const QRect menu = DevicePixels(*startMenu);
    // Centred in logical pixels, so within a device pixel of the middle.
    EXPECT_EQ(menu.size(), startMenu->size() * scale);
    EXPECT_NEAR(menu.x(), (kScreenWidth - menu.width()) / 2.0, 1);
    EXPECT_NEAR(menu.y(), (kScreenHeight - menu.height()) / 2.0, 1);
    EXPECT_EQ(ScreenWidth, fullscreenMode == 1 ? kScreenWidth : 0);
    // The middle of Exit where the player sees it.
    const QPoint exitAt =
        menu.topLeft() + QPoint((startMenu->ExitButton.Left() + startMenu->ExitButton.Width() / 2) * scale,
                                (startMenu->ExitButton.Top() + startMenu->ExitButton.Height() / 2) * scale);
    // A click beside the menu lands on no control of it.
    ClickAtDevicePixel(menu.topLeft() - QPoint(10, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(startMenu->Visible());
    ClickAtDevicePixel(exitAt);
    // A click that missed leaves the menu open: it is ended after a while.
    QTimer::singleShot(3000, [&] {
      missed = true;
      ui::ForceEndModal(*startMenu);
    });
  });
  backdropForm->RunLaunchSequence();
  EXPECT_FALSE(missed) << "the click on Exit left the start menu";
  EXPECT_EQ(ui::testing::ModalLog(), std::vector<std::string>{"StartMenu"}) << "no Error notice";
}

}  // namespace

int main(int argc, char** argv) {
  fullscreenMode = argc > 1 && std::string(argv[1]) == "1" ? 1 : 0;
  if (const char* scale = std::getenv("QT_SCALE_FACTOR")) playersScale = scale;
  MakeHome();
  const char* assets = std::getenv("KV_ASSET_DIR");
  if (assets && *assets) SetDataFolder(assets);
  // As the program block starts.
  PrepareDisplayScale(argc, argv);
  QApplication app(argc, argv);
  KeepDisplayScaleToThisProgram();
  ::testing::InitGoogleTest(&argc, argv);
  ui::testing::InstallModalScripting();
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  fs::remove_all(home, ec);
  return result;
}
