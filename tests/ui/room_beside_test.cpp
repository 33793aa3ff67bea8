// A small screen holding a panel beside its own controls.

#include <gtest/gtest.h>

#include <QImage>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/room_beside.h"
#include "ui/screenshot.h"

namespace {

class RoomBeside : public ::testing::Test {
 protected:
  void SetUp() override { ui::MainWindow().resize(1000, 700); }
  void TearDown() override {
    form.Hide();
    ui::MainWindow().resize(1024, 768);
  }
  ui::Form form{"Small", 300, 400, {.color = ui::Rgb(200, 0, 0)}};
  ui::Panel panel{&form, "Panel", 8, 8, 200, 100};
  ui::RoomBeside room{form, {&panel}};
};

TEST_F(RoomBeside, TheScreenWidensToHoldThePanelBesideAndNarrowsOnceItHasGone) {
  panel.Hide();
  form.Show();
  ASSERT_EQ(room.Left(200), 308);
  panel.SetLeft(*room.Left(200));
  panel.Show();
  EXPECT_EQ(form.ClientWidth(), 516);
  EXPECT_EQ(form.ClientHeight(), 400);
  // Its own part stays in the middle of the window, and only that part is
  // painted: beside it the panel stands over what lies beneath.
  EXPECT_EQ(form.Outer().x(), (1000 - 300) / 2);
  const QImage shown = ui::GrabMainWindow();
  EXPECT_EQ(shown.pixelColor(form.Outer().x() + 150, form.Outer().y() + 300), QColor(200, 0, 0));
  EXPECT_NE(shown.pixelColor(form.Outer().x() + 400, form.Outer().y() + 300), QColor(200, 0, 0));

  panel.Hide();
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.Outer().x(), (1000 - 300) / 2);
  // A panel over the screen's own controls needs no room.
  panel.SetLeft(8);
  panel.Show();
  EXPECT_EQ(form.ClientWidth(), 300);
}

TEST_F(RoomBeside, ANarrowWindowHasNoRoomBesideAndAWindowJustWideEnoughShiftsTheScreen) {
  panel.Hide();
  form.Show();
  ui::MainWindow().resize(515, 700);
  EXPECT_FALSE(room.Left(200).has_value());
  ui::MainWindow().resize(516, 700);
  ASSERT_EQ(room.Left(200), 308);
  panel.SetLeft(308);
  panel.Show();
  EXPECT_EQ(form.Outer().x(), 0) << "the screen and its panel inside the window";
}

}  // namespace
