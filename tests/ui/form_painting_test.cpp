// What the main window shows after each change, painted only where the
// change needs it, is what painting the window whole shows: windows opening
// and closing over a screen, pictures that hide what lies beneath them and
// stop hiding it, panels, captions, forms brought to the front.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QScreen>

#include "state/data_folder.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"
#include "ui/testing/input.h"
#include "ui/testing/paint_counter.h"

namespace {

namespace fs = std::filesystem;

// A fixture that gives its test three pictures in a data folder of its own: SetUp writes them,
// points the data folder at them and empties the picture store; TearDown points the data folder
// back before the files are deleted.
class FormPainting : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DataFolder();
    // The process id keeps test programs running side by side from deleting each other's pictures.
    folder_ = fs::temp_directory_path() / ("kv_ui_painting_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    Write("map.jpg", 300, 200, QColor(30, 90, 160), QColor(200, 140, 40));
    Write("small.jpg", 80, 60, QColor(220, 40, 40), QColor(40, 220, 40));
    Write("window.jpg", 120, 90, QColor(90, 90, 20), QColor(20, 160, 160));
    SetDataFolder(folder_);
    // Pictures are asked for by bare file name, so the store is emptied at each switch of the data
    // folder; nothing loaded under one folder can then answer for a name under the other.
    ui::PictureStore::Instance().Clear();
  }
  void TearDown() override {
    SetDataFolder(saved_);
    ui::PictureStore::Instance().Clear();
    fs::remove_all(folder_);
  }
  // The left half is banded, four rows of `from` then four of `to`, and the right half is plain
  // `to`. At 300 wide, x = 149 is still banded (298 < 300) and x = 150 is plain. A picture painted
  // a few pixels out of place thus shows different pixels.
  void Write(const std::string& name, int w, int h, QColor from, QColor to) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixelColor(x, y, x * 2 < w ? (y % 8 < 4 ? from : to) : to);
    // A failed assertion leaves only this helper, not SetUp. JPEG does not keep the colours
    // exactly, which does no harm: the test compares two paintings of the same file, never the
    // file with these colours.
    ASSERT_TRUE(image.save(QString::fromStdString((folder_ / name).string()), "JPG", 95));
  }

  fs::path saved_, folder_;
};

// The window as the screen shows it: what its backing store holds.
QImage OnScreen() {
  QWidget& window = ui::MainWindow();
  // Changes only schedule their painting, so the events must run before the window is grabbed.
  ui::testing::ProcessEvents(30);
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when both show the same pixels, else how many differ and where first.
std::string Difference(const QImage& shown, const QImage& expected) {
  // Also keeps the loop below from reading outside the smaller image.
  if (shown.size() != expected.size()) return "the sizes differ";
  // `count` goes up only where pixels differ, and `first` is set only while it is still 0. Rows
  // are read from the top: differences at 9,2 and 5,2 give "2 pixels differ, the first at 5,2".
  int count = 0;
  QPoint first;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != expected.pixel(x, y) && count++ == 0) first = QPoint(x, y);
  if (count == 0) return {};
  return std::to_string(count) + " pixels differ, the first at " + std::to_string(first.x()) + "," +
         std::to_string(first.y());
}

QImage PaintedWhole() {
  QWidget& window = ui::MainWindow();
  // The pixels start undefined; the comparison relies on render() painting every one of them.
  QImage image(window.size(), QImage::Format_RGB32);
  window.render(&image);
  return image;
}

// The background covers the whole form, so the form's own colour shows only once a smaller picture
// replaces it: 80 by 60 centred in 300 by 200 leaves a border of 110 at the sides and 70 above and
// below.
class MapScreen : public ui::Form {
 public:
  MapScreen() : Form("MapScreen", 300, 200, {.color = ui::Rgb(60, 0, 60)}) {
    Background.LoadPicture("map.jpg");
    Panel.SetColor(ui::Rgb(10, 60, 10));
    Inside.LoadPicture("small.jpg");
    Name.SetFont(ui::Font{"Arial", 9, 0, true});
  }
  ui::Image Background{this, "Background", 0, 0, 300, 200};
  ui::Panel Panel{this, "Panel", 180, 20, 100, 80};
  // Declared after Panel because members are built in order and this one needs its parent built.
  // It lies at 190,30 on the form and leaves 10 pixels of the panel bare on each side.
  ui::Image Inside{&Panel, "Inside", 10, 10, 80, 60};
  ui::Label Name{this, "Name", 20, 150, 150, 20, "Capital"};
};

class TradeLikeWindow : public ui::Form {
 public:
  TradeLikeWindow()
      : Form("TradeLikeWindow", 120, 90, {.border = ui::BorderStyle::Single, .stayOnTop = true, .caption = "Window"}) {
    Picture.LoadPicture("window.jpg");
  }
  // As large as the form, so clearing it uncovers everything beneath it.
  ui::Image Picture{this, "Picture", 0, 0, 120, 90};
  ui::Label Caption{this, "Caption", 10, 10, 100, 20, "Buy all"};
};

TEST_F(FormPainting, WhatTheWindowShowsIsWhatAWholeRepaintPaints) {
  MapScreen map;
  TradeLikeWindow window;
  ui::Form other("Other", 100, 60, {.color = ui::Rgb(0, 0, 120)});
  // Each step starts from what the one before left, so moving or removing one changes what the
  // later ones test.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"the screen shown", [&] { map.Show(); }},
      {"a window opened over it", [&] { window.Show(); }},
      {"the window closed", [&] { window.Hide(); }},
      {"the window opened again", [&] { window.Show(); }},
      {"the window's picture cleared", [&] { window.Picture.ClearPicture(); }},
      {"its caption changed and coloured",
       [&] {
         window.Caption.SetCaption("Sell all");
         window.Caption.SetTransparent(false);
         window.Caption.SetColor(ui::Rgb(120, 0, 0));
       }},
      {"the map's picture swapped for a small one, centred",
       [&] {
         map.Background.SetCenter(true);
         map.Background.LoadPicture("small.jpg");
       }},
      {"the map's picture back", [&] { map.Background.LoadPicture("map.jpg"); }},
      {"the panel made see-through", [&] { map.Panel.SetTransparent(true); }},
      {"the picture in the panel hidden", [&] { map.Inside.Hide(); }},
      {"the name's caption and font changed",
       [&] {
         map.Name.SetCaption("Outpost of the far rim");
         map.Name.SetFont(ui::Font{"Times New Roman", 11});
       }},
      {"another form over the map", [&] { other.Show(); }},
      {"the map brought to the front", [&] { map.BringToFront(); }},
      {"the window closed again", [&] { window.Hide(); }},
  };
  for (const auto& [what, change] : steps) {
    change();
    // Grabbed before the whole repaint is made, so that it holds only what the step's own painting
    // left.
    const QImage shown = OnScreen();
    ASSERT_FALSE(shown.isNull()) << what;
    EXPECT_EQ(Difference(shown, PaintedWhole()), "") << what;
  }
  // The last step has already hidden `window`.
  other.Hide();
  map.Hide();
}

// The form on top at the middle of the window, where every centred form lies.
std::string TopFormInTheMiddle() {
  QWidget& window = ui::MainWindow();
  // childAt gives the innermost visible widget, often a control, so the walk goes up through the
  // parents to the form that holds it; with no form there the answer is empty.
  for (QWidget* w = window.childAt(window.rect().center()); w; w = w->parentWidget())
    if (auto* form = dynamic_cast<ui::Form*>(w)) return form->FormName();
  return "";
}

// The window losing and taking back the keyboard (another window used in
// between), and the focus going from control to control, change nothing a
// screen shows: none of it is painted again.
TEST_F(FormPainting, NeitherTheWindowsActivationNorTheFocusRepaintsAScreen) {
  MapScreen map;
  map.Name.setFocusPolicy(Qt::StrongFocus);
  map.Show();
  // The paints of showing the form must be over before the counter starts, or they would be
  // counted.
  ui::testing::ProcessEvents(30);
  ui::testing::PaintCounter counter(map);
  for (const QEvent::Type change : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
    // Sent straight to the window, so the test needs no second window and does not depend on the
    // platform's own activation.
    QEvent event(change);
    QCoreApplication::sendEvent(&ui::MainWindow(), &event);
  }
  map.Name.setFocus(Qt::TabFocusReason);
  map.setFocus(Qt::MouseFocusReason);
  // A repaint asked for above would only be waiting in the queue; without this the count would be
  // 0 whatever happened.
  ui::testing::ProcessEvents(30);
  EXPECT_EQ(counter.paints, 0);
  map.Hide();
}

TEST(FormStacking, FormsStackInTheOrderTheyShowWithStayOnTopWindowsAbove) {
  // Made 10 by 10, yet expected at the middle of the window, which it reaches by filling it.
  ui::Form backdrop("Backdrop", 10, 10, {.fillsMainWindow = true});
  ui::Form first("First", 200, 150), second("Second", 200, 150);
  ui::Form window("Window", 120, 90, {.border = ui::BorderStyle::Single, .stayOnTop = true});
  // The steps build on each other. Second, shown while Window is up, must stay under it, and
  // hiding Window then proves that Second went above First. Later First is hidden and shown again,
  // and must come back above Second rather than to its old place.
  const std::vector<std::pair<std::function<void()>, std::string>> steps = {
      {[&] { backdrop.Show(); }, "Backdrop"},
      {[&] { first.Show(); }, "First"},
      {[&] { window.Show(); }, "Window"},
      {[&] { second.Show(); }, "Window"},
      {[&] { window.Hide(); }, "Second"},
      {[&] { first.BringToFront(); }, "First"},
      {[&] { window.Show(); }, "Window"},
      {[&] { window.Hide(); }, "First"},
      {[&] { first.Hide(); }, "Second"},
      {[&] { first.Show(); }, "First"},
      {[&] {
         second.Hide();
         first.Hide();
       },
       "Backdrop"},
      {[&] {
         backdrop.Hide();
         backdrop.Show();
         first.Show();
       },
       "First"},
  };
  // Counted from 0, as the failure message gives it.
  int step = 0;
  for (const auto& [change, top] : steps) {
    change();
    EXPECT_EQ(TopFormInTheMiddle(), top) << "step " << step;
    ++step;
  }
  first.Hide();
  backdrop.Hide();
}

}  // namespace
