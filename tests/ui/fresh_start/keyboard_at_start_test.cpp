// The keyboard as the game starts, in a process of its own: nothing has
// pressed a key or set the focus mark's option yet, as in a game just begun.

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"

namespace {

// The first screen takes the focus on its first control, but a player who
// has pressed no key yet (the mouse's player) sees no mark round it; the
// first Tab shows it.
TEST(KeyboardAtStart, TheFirstScreenShowsNoMarkUntilAKeyIsPressed) {
  QWidget& window = ui::MainWindow();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return window.isActiveWindow(); }, 2000));
  ui::Form form("Start", 300, 200);
  ui::Label first{&form, "First", 10, 10, 80, 20, "First"};
  ui::Label second{&form, "Second", 10, 50, 80, 20, "Second"};
  first.OnClick = [] {};
  second.OnClick = [] {};
  form.Show();
  ui::testing::ProcessEvents();
  ASSERT_EQ(ui::FocusedWidget(), &first.Widget());
  EXPECT_EQ(ui::MarkedControl(), nullptr);
  ui::testing::PressKey(Qt::Key_Tab);
  EXPECT_EQ(ui::FocusedWidget(), &second.Widget());
  EXPECT_EQ(ui::MarkedControl(), &second.Widget());
  form.Hide();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
