// The keyboard on the forms: Tab order, groups and arrows, presses, Escape,
// the focus given to a notice and back, the focus mark.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextCursor>

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"
#include "ui/memo.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/paint_counter.h"
#include "ui/testing/screen_reader.h"
#include "ui/timer.h"

namespace {

using ui::testing::ExpectModal;
using ui::testing::FocusedName;
using ui::testing::PressKey;

// A button a reader finds: a label the player clicks.
void Clickable(ui::Label& label, std::vector<std::string>* pressed = nullptr) {
  label.OnClick = [&label, pressed] {
    if (pressed) pressed->push_back(label.Text());
  };
}

// Tab (or Shift+Tab) `count` times: the names the focus goes through.
std::vector<std::string> Tabs(int count, bool backwards = false) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    backwards ? PressKey(Qt::Key_Backtab, Qt::ShiftModifier) : PressKey(Qt::Key_Tab);
    names.push_back(FocusedName());
  }
  return names;
}

// A screen laid out against its declaration order: a heading row, a panel of
// two commands, a row of six tiles (three by two), controls that take no
// focus (hidden, disabled, unnamed), and a Close at the top right.
class Screen : public ui::Form {
 public:
  Screen() : Form("Screen", 400, 300) {
    for (ui::Label* l : {&CloseButton, &Trade, &Missions, &Help, &Hidden, &Disabled, &PanelFirst, &PanelSecond})
      Clickable(*l, &pressed);
    Hidden.Hide();
    Disabled.SetEnabled(false);
    Unnamed.OnClick = [] {};
    Tile.ForEach([this](int n, ui::Label& tile) {
      Clickable(tile, &pressed);
      ui::SetSelectable(tile, [this, n] { return selectedTile == n || alsoSelected == n; });
    });
  }
  // Declared out of reading order on purpose.
  ui::Label Help{this, "Help", 200, 260, 80, 20, "Help"};
  ui::Label CloseButton{this, "CloseButton", 320, 10, 60, 20, "Close"};
  ui::Panel Commands{this, "Commands", 10, 200, 380, 40};
  ui::Label PanelSecond{&Commands, "PanelSecond", 200, 10, 80, 20, "Second"};
  ui::Label PanelFirst{&Commands, "PanelFirst", 10, 10, 80, 20, "First"};
  ui::Label Missions{this, "Missions", 120, 12, 80, 16, "Missions"};
  ui::Label Trade{this, "Trade", 10, 10, 80, 20, "Trade"};
  ui::Label Hidden{this, "Hidden", 10, 260, 80, 20, "Hidden"};
  ui::Label Disabled{this, "Disabled", 100, 260, 80, 20, "Disabled"};
  ui::Image Unnamed{this, "Unnamed", 300, 260, 40, 20};
  ui::Row<ui::Label> Tile{this, "Tile", 6,
                          [](int n) { return QRect(10 + ((n - 1) % 3) * 60, 60 + ((n - 1) / 3) * 40, 50, 30); },
                          std::string("Tile")};
  std::vector<std::string> pressed;
  int selectedTile = 0;
  int alsoSelected = 0;  // a second item selected with it (ticked boxes)
};

void NameTiles(Screen& s) {
  s.Tile.ForEach([](int n, ui::Label& t) { t.SetCaption("Tile " + std::to_string(n)); });
}

// The focus mark drawn on a form, or nullptr.
QWidget* FocusMarkIn(ui::Form& form) {
  for (QWidget* child : form.findChildren<QWidget*>())
    if (child->objectName() == "FocusMark") return child;
  return nullptr;
}

// Shows the game window and makes it the active one: the focus there is the
// application's, and a focus lost settles back on a control.
bool ActivateGameWindow() {
  QWidget& window = ui::MainWindow();
  window.show();
  window.activateWindow();
  return ui::testing::ProcessEventsUntil([&] { return window.isActiveWindow(); }, 2000);
}

// Another program's window active (the player is elsewhere): the game
// window shows without the keyboard until the end of the scope.
struct GameWindowInactive {
  GameWindowInactive() {
    ui::MainWindow().show();
    elsewhere.show();
    elsewhere.activateWindow();
    inactive = ui::testing::ProcessEventsUntil([&] { return elsewhere.isActiveWindow(); }, 2000);
  }
  ~GameWindowInactive() {
    elsewhere.hide();
    ui::MainWindow().activateWindow();
    ui::testing::ProcessEventsUntil([] { return ui::MainWindow().isActiveWindow(); }, 2000);
  }
  GameWindowInactive(const GameWindowInactive&) = delete;
  GameWindowInactive& operator=(const GameWindowInactive&) = delete;
  QWidget elsewhere;
  bool inactive = false;
};

class Keyboard : public ::testing::Test {
 protected:
  void TearDown() override { ui::SetFocusMarkAlwaysShown(false); }
};

TEST_F(Keyboard, TabGoesThroughTheControlsInReadingOrderAndAGroupIsOneStop) {
  Screen s;
  NameTiles(s);
  s.selectedTile = 5;
  ExpectModal("Screen", [&](ui::Form&) {
    EXPECT_EQ(FocusedName(), "Trade") << "the screen opens on its first control";
    // Trade and Missions share a line (their middles within each other's
    // height), Close ends it; the tiles are entered at the selected one; the
    // panel is read in its own order; the hidden, disabled and unnamed
    // controls take no focus.
    EXPECT_EQ(Tabs(7), (std::vector<std::string>{"Missions", "Close", "Tile 5", "First", "Second", "Help", "Trade"}));
    EXPECT_EQ(Tabs(3, true), (std::vector<std::string>{"Help", "Second", "First"}));
    // Moved by an arrow off the selected tile, the focus goes on from the
    // tile it is on, either way.
    EXPECT_EQ(Tabs(1, true), std::vector<std::string>{"Tile 5"});
    PressKey(Qt::Key_Right);
    ASSERT_EQ(FocusedName(), "Tile 6");
    EXPECT_EQ(Tabs(1), std::vector<std::string>{"First"});
    EXPECT_EQ(Tabs(1, true), std::vector<std::string>{"Tile 5"}) << "entered at its selection again";
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Tabs(1, true), std::vector<std::string>{"Close"});
    s.Close();
  });
  s.ShowModal();
  EXPECT_TRUE(s.pressed.empty()) << "moving the focus presses nothing";
}

// Reading order over a spread of layouts: items whose middles lie within
// half the smaller height of the line's first item (or that share its top)
// are one line, read left to right; a line is read top to bottom.
TEST_F(Keyboard, ControlsWhoseMiddlesLieCloseShareALine) {
  struct Spot {
    const char* name;
    QRect at;
    bool panel = false;  // an empty panel, else a label to click
  };
  struct Case {
    const char* what;
    std::vector<Spot> spots;  // declared in this order
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"the same top, whatever the heights", {{"B", {100, 10, 50, 20}}, {"A", {10, 10, 50, 60}}}, {"A", "B"}},
      {"two at one place, in the order they were made",
       {{"A", {10, 10, 50, 20}}, {"B", {10, 10, 50, 20}}, {"C", {10, 10, 50, 20}}},
       {"A", "B", "C"}},
      {"middles 7 apart, 20 high: one line", {{"A", {100, 10, 50, 20}}, {"B", {10, 17, 50, 20}}}, {"B", "A"}},
      {"middles 10 apart, 20 high: two lines", {{"A", {100, 10, 50, 20}}, {"B", {10, 20, 50, 20}}}, {"A", "B"}},
      {"middles 12 apart, 20 high: two lines", {{"A", {100, 10, 50, 20}}, {"B", {10, 22, 50, 20}}}, {"A", "B"}},
      {"the smaller height counts", {{"A", {100, 10, 50, 60}}, {"B", {10, 30, 50, 10}}}, {"A", "B"}},
      {"a line is measured from its first item",
       {{"A", {200, 10, 50, 20}}, {"B", {100, 17, 50, 20}}, {"C", {10, 24, 50, 20}}},
       {"B", "A", "C"}},
      {"a panel with nothing to focus is no part of a line",
       {{"P", {0, 10, 300, 100}, true}, {"A", {200, 10, 50, 20}}, {"B", {10, 50, 50, 20}}},
       {"A", "B"}},
      {"three lines, each left to right",
       {{"F", {120, 90, 50, 20}},
        {"E", {10, 90, 50, 20}},
        {"D", {200, 50, 50, 20}},
        {"C", {100, 52, 50, 20}},
        {"B", {150, 10, 50, 20}},
        {"A", {20, 12, 50, 20}}},
       {"A", "B", "C", "D", "E", "F"}},
  };
  for (const Case& c : cases) {
    ui::Form form("Layout", 300, 200);
    std::vector<std::unique_ptr<ui::Label>> labels;
    std::vector<std::unique_ptr<ui::Panel>> panels;
    for (const Spot& spot : c.spots) {
      const QRect& r = spot.at;
      if (spot.panel) {
        panels.push_back(std::make_unique<ui::Panel>(&form, spot.name, r.left(), r.top(), r.width(), r.height()));
        continue;
      }
      labels.push_back(
          std::make_unique<ui::Label>(&form, spot.name, r.left(), r.top(), r.width(), r.height(), spot.name));
      Clickable(*labels.back());
    }
    form.Show();
    std::vector<std::string> order;
    for (QWidget* w : ui::FocusOrder(form)) order.push_back(w->objectName().toStdString());
    EXPECT_EQ(order, c.order) << c.what;
    form.Hide();
  }
}

TEST_F(Keyboard, ArrowsMoveWithinTheGroupToTheNearestItemAndStopAtItsEdge) {
  Screen s;
  NameTiles(s);
  struct Case {
    Qt::Key key;
    const char* from;
    const char* to;
  };
  const Case cases[] = {{Qt::Key_Right, "Tile 1", "Tile 2"}, {Qt::Key_Right, "Tile 2", "Tile 3"},
                        {Qt::Key_Right, "Tile 3", "Tile 3"}, {Qt::Key_Down, "Tile 3", "Tile 6"},
                        {Qt::Key_Left, "Tile 6", "Tile 5"},  {Qt::Key_Up, "Tile 5", "Tile 2"},
                        {Qt::Key_Up, "Tile 2", "Tile 2"},    {Qt::Key_Down, "Tile 2", "Tile 5"}};
  ExpectModal("Screen", [&](ui::Form&) {
    Tabs(2);  // Missions, Close
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "Tile 1") << "no tile selected: the group's first";
    for (const Case& c : cases) {
      ASSERT_EQ(FocusedName(), c.from);
      PressKey(c.key);
      EXPECT_EQ(FocusedName(), c.to) << "from " << c.from;
    }
    // Tab leaves the group; coming back enters it where the focus left it.
    EXPECT_EQ(Tabs(1), std::vector<std::string>{"First"});
    EXPECT_EQ(Tabs(1, true), std::vector<std::string>{"Tile 5"});
    // Outside a group the arrows go on like Tab.
    Tabs(1);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(FocusedName(), "Second");
    PressKey(Qt::Key_Up);
    EXPECT_EQ(FocusedName(), "First");
    s.Close();
  });
  s.ShowModal();
  EXPECT_TRUE(s.pressed.empty());
}

// Lists of two and of one: Tab enters the pair at its selected item, the
// arrows keep within the pair (never to an item lying far off to the side),
// and on a lone item they go on like Tab.
TEST_F(Keyboard, APairIsEnteredAtItsSelectionAndALoneItemIsLeftLikeTab) {
  ui::Form form("Lists", 400, 300);
  ui::Label start{&form, "Start", 10, 10, 80, 20, "Start"};
  ui::Panel pair{&form, "Pair", 0, 40, 400, 120};
  ui::Label first{&pair, "First", 10, 0, 50, 20, "First"}, second{&pair, "Second", 40, 80, 50, 20, "Second"};
  ui::Panel lone{&form, "Lone", 0, 170, 400, 40};
  ui::Label only{&lone, "Only", 10, 10, 50, 20, "Only"};
  ui::Label end{&form, "End", 10, 250, 80, 20, "End"};
  for (ui::Label* l : {&start, &first, &second, &only, &end}) Clickable(*l);
  ui::SetSelectable(first, [] { return false; });
  ui::SetSelectable(second, [] { return true; });
  ui::SetSelectable(only, [] { return false; });
  ExpectModal("Lists", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Start");
    EXPECT_EQ(Tabs(4), (std::vector<std::string>{"Second", "Only", "End", "Start"}));
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Tab, "Second"},  {Qt::Key_Left, "Second"},  // the first lies far off to the side
        {Qt::Key_Up, "First"},    {Qt::Key_Up, "First"},    {Qt::Key_Right, "First"},
        {Qt::Key_Down, "Second"}, {Qt::Key_Tab, "Only"},    {Qt::Key_Right, "End"},
        {Qt::Key_Up, "Only"},     {Qt::Key_Left, "Second"}, {Qt::Key_Down, "Second"},
    };
    for (const auto& [key, to] : steps) {
      PressKey(key);
      EXPECT_EQ(FocusedName(), to) << "key " << key;
    }
    form.Close();
  });
  form.ShowModal();
}

// A group whose items lie in panels of their own (the ability bar) is
// entered at the item the player reads first, not at the first panel's.
TEST_F(Keyboard, AGroupAcrossPanelsIsEnteredAtTheItemReadFirst) {
  ui::Form form("Bar", 400, 300);
  ui::Label start{&form, "Start", 10, 10, 80, 20, "Start"};
  // The left panel is read first, its item lies lower than the right one's.
  ui::Panel left{&form, "Left", 10, 40, 180, 100}, right{&form, "Right", 200, 50, 180, 20};
  ui::Label lower{&left, "Lower", 10, 70, 80, 20, "Lower"}, upper{&right, "Upper", 0, 0, 80, 20, "Upper"};
  ui::Label end{&form, "End", 10, 250, 80, 20, "End"};
  const int bar = 0;
  for (ui::Label* l : {&start, &lower, &upper, &end}) Clickable(*l);
  for (ui::Label* l : {&lower, &upper}) ui::JoinFocusGroup(l->Widget(), &bar);
  ExpectModal("Bar", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Start");
    EXPECT_EQ(Tabs(2), (std::vector<std::string>{"Upper", "End"}));
    form.Close();
  });
  form.ShowModal();
}

// Which item an arrow picks: the nearest along the key, each pixel across
// it counting twice; an item lying more than twice as far across as along,
// or at the very middle it starts from, is not in the key's direction; of
// two as near, the one read first.
TEST_F(Keyboard, AnArrowPicksTheItemNearestAlongItsKey) {
  struct Spot {
    const char* name;
    int dx, dy;  // from the item the focus starts on
  };
  struct Case {
    std::vector<Spot> spots;
    std::string to;
  };
  const Case cases[] = {
      {{{"Near", 10, 4}, {"Far", 21, 0}}, "Near"},  // 10 + 2 * 4 = 18 against 21
      {{{"Near", 10, 6}, {"Far", 20, 0}}, "Far"},   // 10 + 2 * 6 = 22 against 20
      {{{"Steep", 10, 25}}, "Start"},               // 25 across, 10 along
      {{{"Slant", 10, 15}}, "Slant"},
      {{{"Edge", 10, 20}}, "Edge"},  // just twice as far across as along
      {{{"Same", 0, 0}}, "Start"},
      {{{"Touching", 1, 0}}, "Touching"},                // one pixel along is along
      {{{"Below", 10, 5}, {"Above", 10, -5}}, "Above"},  // a tie: the one read first
  };
  for (const Case& c : cases) {
    ui::Form form("Arrows", 300, 200);
    ui::Panel list{&form, "List", 0, 0, 300, 200};
    std::vector<std::unique_ptr<ui::Label>> items;
    items.push_back(std::make_unique<ui::Label>(&list, "Start", 100, 100, 4, 4, "Start"));
    for (const Spot& spot : c.spots)
      items.push_back(std::make_unique<ui::Label>(&list, spot.name, 100 + spot.dx, 100 + spot.dy, 4, 4, spot.name));
    for (auto& item : items) {
      Clickable(*item);
      ui::SetSelectable(*item, [&item, &items] { return item == items.front(); });
    }
    ExpectModal("Arrows", [&](ui::Form&) {
      ASSERT_EQ(FocusedName(), "Start");
      PressKey(Qt::Key_Right);
      EXPECT_EQ(FocusedName(), c.to) << c.spots.front().name;
      form.Close();
    });
    form.ShowModal();
  }
}

// A list in one row (the mission offers) or one column, its middle item a
// little out of line: the arrows across it go along it too, as in any list
// (Up and Left back, Down and Right on), and stop at its ends; a grid keeps
// them to its columns (above). A middle item out of line by up to half the
// first item's height (or width) still lies in its line; one further out
// makes no line, and an arrow across finds nothing.
TEST_F(Keyboard, TheArrowsAcrossAOneLineListGoAlongIt) {
  struct Case {
    bool row;
    std::vector<std::pair<Qt::Key, const char*>> steps;  // from the first item
    int out = 0;    // how far the middle item lies out of line (else 8 in a row, 40 in a column)
    int apart = 0;  // between the items' places along the line (else 120 in a row, 90 in a column)
  };
  const Case cases[] = {
      {true, {{Qt::Key_Down, "Offer 2"}, {Qt::Key_Up, "Offer 1"}}, 10},
      {true, {{Qt::Key_Down, "Offer 1"}, {Qt::Key_Up, "Offer 1"}, {Qt::Key_Right, "Offer 2"}}, 11},
      {false, {{Qt::Key_Right, "Offer 2"}, {Qt::Key_Left, "Offer 1"}}, 50, 150},
      {false, {{Qt::Key_Right, "Offer 1"}, {Qt::Key_Left, "Offer 1"}, {Qt::Key_Down, "Offer 2"}}, 51, 150},
      {true,
       {{Qt::Key_Down, "Offer 2"},
        {Qt::Key_Down, "Offer 3"},
        {Qt::Key_Down, "Offer 3"},
        {Qt::Key_Up, "Offer 2"},
        {Qt::Key_Left, "Offer 1"},
        {Qt::Key_Up, "Offer 1"}}},
      {false,
       {{Qt::Key_Right, "Offer 2"},
        {Qt::Key_Right, "Offer 3"},
        {Qt::Key_Right, "Offer 3"},
        {Qt::Key_Left, "Offer 2"},
        {Qt::Key_Up, "Offer 1"},
        {Qt::Key_Left, "Offer 1"}}},
  };
  for (const Case& c : cases) {
    ui::Form offers("Offers", 400, 400);
    std::vector<std::unique_ptr<ui::Label>> line;
    const int out = c.out ? c.out : c.row ? 8 : 40;
    const int apart = c.apart ? c.apart : c.row ? 120 : 90;
    for (int n = 1; n <= 3; ++n) {
      const int step = n - 1;
      const int across = n == 2 ? out : 0;
      line.push_back(std::make_unique<ui::Label>(
          &offers, ("Offer" + std::to_string(n)).c_str(), c.row ? 10 + apart * step : 10 + across,
          c.row ? 10 + across : 10 + apart * step, 100, 20, "Offer " + std::to_string(n)));
      Clickable(*line.back());
      ui::SetSelectable(*line.back(), [] { return false; });
    }
    ExpectModal("Offers", [&](ui::Form&) {
      PressKey(Qt::Key_Tab);
      ASSERT_EQ(FocusedName(), "Offer 1");
      for (const auto& [key, to] : c.steps) {
        PressKey(key);
        EXPECT_EQ(FocusedName(), to) << (c.row ? "row" : "column") << " out by " << out << ", key " << key;
      }
      offers.Close();
    });
    offers.ShowModal();
  }
}

TEST_F(Keyboard, EnterAndSpacePressTheFocusedControlAndTheMenuKeysItsRightButton) {
  Screen s;
  NameTiles(s);
  std::vector<std::string> buttons;
  s.Help.OnMouseDown = [&](ui::MouseButton b, int, int) {
    buttons.push_back(b == ui::MouseButton::Right ? "right" : "left");
  };
  s.Tile.ForEach([&](int n, ui::Label& t) { t.OnClick = [&s, n] { s.selectedTile = n; }; });
  ExpectModal("Screen", [&](ui::Form&) {
    Tabs(3);  // Missions, Close, the tiles
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Space);
    EXPECT_EQ(s.selectedTile, 2) << "Space selects the focused tile, as its click does";
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(s.selectedTile, 3);
    Tabs(3);  // First, Second, Help
    ASSERT_EQ(FocusedName(), "Help");
    PressKey(Qt::Key_Menu);
    PressKey(Qt::Key_F10, Qt::ShiftModifier);
    PressKey(Qt::Key_F10);  // without Shift: nothing
    PressKey(Qt::Key_Enter);
    EXPECT_EQ(buttons, (std::vector<std::string>{"right", "right", "left"}));
    s.Close();
  });
  s.ShowModal();
}

// Shift+Tab comes as Tab with Shift or as Backtab, with Shift or without:
// each goes back. Tab held with Ctrl or Alt is no move of the focus.
TEST_F(Keyboard, TabGoesBackWithShiftOrAsBacktabAndNotWithCtrlOrAlt) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* to;
  };
  const Case cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, "Missions"},
      {Qt::Key_Tab, Qt::ShiftModifier, "Help"},
      {Qt::Key_Backtab, Qt::NoModifier, "Help"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "Help"},
      {Qt::Key_Tab, Qt::ControlModifier, "Trade"},
      {Qt::Key_Tab, Qt::AltModifier, "Trade"},
      {Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier, "Trade"},
  };
  Screen s;
  NameTiles(s);
  ExpectModal("Screen", [&](ui::Form&) {
    for (const Case& c : cases) {
      ui::FocusControl(s.Trade);
      PressKey(c.key, c.modifiers);
      EXPECT_EQ(FocusedName(), c.to) << c.key << " with " << c.modifiers.toInt();
    }
    s.Close();
  });
  s.ShowModal();
}

// A screen whose Close refuses while a guard holds, with a pop-up panel that
// has a Close of its own.
class Guarded : public ui::Form {
 public:
  Guarded() : Form("Guarded", 400, 300) {
    CloseButton.OnClick = [this] {
      ++closePresses;
      if (mayClose) Close();
    };
    PopupClose.OnClick = [this] { Popup.Hide(); };
    Other.OnClick = [] {};
    Popup.Hide();
  }
  ui::Label Other{this, "Other", 10, 10, 80, 20, "Other"};
  ui::Label CloseButton{this, "CloseButton", 300, 260, 80, 20, "Close"};
  ui::Panel Popup{this, "Popup", 100, 100, 200, 100};
  ui::Label PopupClose{&Popup, "PopupClose", 10, 70, 80, 20, "Close"};
  bool mayClose = false;
  int closePresses = 0;
};

// That screen with its pop-up laid over its controls (or where `bounds` says)
// and an Info beside the pop-up's Close; Other opens it.
struct PanelOverScreen {
  explicit PanelOverScreen(QRect bounds = QRect(0, 0, 400, 250)) {
    g.Popup.SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    info.OnClick = [] {};
    g.Other.OnClick = [this] { g.Popup.Show(); };
  }
  Guarded g;
  ui::Label info{&g.Popup, "Info", 10, 10, 80, 20, "Info"};
};

TEST_F(Keyboard, EscapePressesTheScreensCloseWhoseGuardStillHoldsAndAPopUpsCloseFirst) {
  Guarded g;
  ExpectModal("Guarded", [&](ui::Form&) {
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(g.closePresses, 1);
    EXPECT_TRUE(g.Visible()) << "the guard holds";
    g.Popup.Show();
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(g.Popup.Visible()) << "the pop-up lying on top closes first";
    EXPECT_EQ(g.closePresses, 1);
    g.mayClose = true;
    PressKey(Qt::Key_Escape);
  });
  g.ShowModal();
  EXPECT_EQ(g.closePresses, 2);
  EXPECT_FALSE(g.Visible());
}

// A framed window's own Close comes before its frame's close box.
TEST_F(Keyboard, EscapePressesTheWindowsOwnCloseBeforeItsFramesBox) {
  ui::Form window("Framed", 300, 200, {.border = ui::BorderStyle::Single, .caption = "Log"});
  ui::Label closeButton{&window, "CloseButton", 200, 160, 80, 20, "Close"};
  int presses = 0;
  closeButton.OnClick = [&] {
    ++presses;
    window.Close();
  };
  ASSERT_NE(window.CloseBox(), nullptr);
  ExpectModal("Framed", [&](ui::Form&) {
    PressKey(Qt::Key_Escape);
    if (window.Visible()) window.Close();
  });
  window.ShowModal();
  EXPECT_EQ(presses, 1);
}

// A framed window with no Close of its own: its frame's close box is the
// last Tab stop, and Escape presses it.
TEST_F(Keyboard, AFramesCloseBoxIsATabStopAndEscapePressesIt) {
  ui::Form window("Framed", 300, 200, {.border = ui::BorderStyle::Single, .caption = "Log"});
  ui::Label more{&window, "More", 20, 160, 80, 20, "More"};
  Clickable(more);
  ASSERT_NE(window.CloseBox(), nullptr);
  bool closedByEscape = false;
  ExpectModal("Framed", [&](ui::Form&) {
    ASSERT_EQ(ui::FocusedWidget(), &more.Widget());
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(ui::FocusedWidget(), window.CloseBox());
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(ui::FocusedWidget(), &more.Widget());
    PressKey(Qt::Key_Escape);
    closedByEscape = ui::testing::ProcessEventsUntil([&] { return !window.Visible(); }, 2000);
    if (window.Visible()) {
      window.Close();
    }
  });
  window.ShowModal();
  EXPECT_TRUE(closedByEscape);
}

TEST_F(Keyboard, EscapeIsLeftAloneWhereTheScreenHasNoWayOut) {
  Screen s;
  s.CloseButton.SetCaption("Continue");
  ExpectModal("Screen", [&](ui::Form&) {
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(s.pressed.empty());
    s.Close();
  });
  s.ShowModal();
}

// A notice with one button, and a question with two answers.
class Notice : public ui::Form {
 public:
  Notice(const char* name, const std::vector<const char*>& answers) : Form(name, 300, 120) {
    int left = 20;
    for (const char* answer : answers) {
      auto& button = buttons_.emplace_back(std::make_unique<ui::Label>(this, answer, left, 80, 80, 24, answer));
      left += 120;
      button->OnClick = [this, answer] {
        said = answer;
        Close();
      };
    }
  }
  std::string said;

 private:
  std::vector<std::unique_ptr<ui::Label>> buttons_;
};

TEST_F(Keyboard, ANoticeTakesTheFocusOnItsFirstAnswerAndGivesItBackToItsOpener) {
  Screen s;
  Notice notice("Notice", {"Continue"});
  Notice question("Question", {"Yes", "No"});
  s.Missions.OnClick = [&] { notice.ShowModal(); };
  s.Help.OnClick = [&] { question.ShowModal(); };
  std::vector<std::string> focusedOnOpen;
  ExpectModal("Screen", [&](ui::Form&) {
    ExpectModal("Notice", [&](ui::Form&) {
      focusedOnOpen.push_back(FocusedName());
      PressKey(Qt::Key_Return);
    });
    Tabs(1);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(notice.said, "Continue");
    EXPECT_EQ(FocusedName(), "Missions") << "back on the control that opened it";
    ExpectModal("Question", [&](ui::Form&) {
      focusedOnOpen.push_back(FocusedName());
      PressKey(Qt::Key_Right);
      PressKey(Qt::Key_Space);
    });
    Tabs(4);  // Close, the tiles, First, Second
    Tabs(1);  // Help
    PressKey(Qt::Key_Return);
    EXPECT_EQ(question.said, "No");
    EXPECT_EQ(FocusedName(), "Help");
    s.Close();
  });
  s.ShowModal();
  EXPECT_EQ(focusedOnOpen, (std::vector<std::string>{"Continue", "Yes"}));
}

// A timed screen: its timer shows a notice while the player's focus is on
// the screen; the next key goes to the notice.
TEST_F(Keyboard, AKeyPressedWhileATimedNoticeShowsReachesTheNotice) {
  Screen s;
  Notice notice("Notice", {"Continue"});
  ui::Timer timer{&s, 10, false};
  timer.OnTimer = [&] {
    timer.SetEnabled(false);
    notice.ShowModal();
  };
  ExpectModal("Screen", [&](ui::Form&) {
    ExpectModal("Notice", [&](ui::Form&) { PressKey(Qt::Key_Space); });
    Tabs(1);
    timer.SetEnabled(true);
    ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return !notice.said.empty() && !notice.InModalLoop(); }));
    EXPECT_EQ(FocusedName(), "Missions");
    s.Close();
  });
  s.ShowModal();
  EXPECT_EQ(notice.said, "Continue");
  EXPECT_TRUE(s.pressed.empty()) << "the screen below heard nothing";
}

// A window whose controls show only once it is up: the first Tab after
// they show finds no control of its own focused, and Shift+Tab starts at its
// last control.
TEST_F(Keyboard, ShiftTabIntoAWindowWhoseControlsShowedLateStartsAtItsLast) {
  Screen s;
  ui::Form late("Late", 300, 120, {.stayOnTop = true});
  ui::Label yes{&late, "Yes", 20, 80, 80, 24, "Yes"}, no{&late, "No", 140, 80, 80, 24, "No"};
  Clickable(yes);
  Clickable(no);
  yes.Hide();
  no.Hide();
  ExpectModal("Screen", [&](ui::Form&) {
    Tabs(1);
    late.Show();
    yes.Show();
    no.Show();
    EXPECT_EQ(Tabs(1, true), std::vector<std::string>{"No"});
    late.Hide();
    s.Close();
  });
  s.ShowModal();
  EXPECT_TRUE(s.pressed.empty());
}

// A window whose controls show just after it (in the same turn) takes the
// focus on its first one once they do; a window shown on top of it in that
// turn keeps the focus.
TEST_F(Keyboard, AWindowWhoseControlsShowJustAfterItTakesTheFocusOnceTheyDo) {
  for (const bool coveredAtOnce : {false, true}) {
    Screen s;
    ui::Form late("Late", 300, 120, {.stayOnTop = true});
    ui::Label yes{&late, "Yes", 20, 80, 80, 24, "Yes"};
    ui::Form top("Top", 200, 100, {.stayOnTop = true});
    ui::Label topClose{&top, "TopClose", 10, 10, 80, 20, "Close"};
    Clickable(yes);
    Clickable(topClose);
    yes.Hide();
    ExpectModal("Screen", [&](ui::Form&) {
      Tabs(1);
      late.Show();
      yes.Show();
      if (coveredAtOnce) top.Show();
      ui::testing::ProcessEvents();
      EXPECT_EQ(ui::FocusedWidget(), coveredAtOnce ? &topClose.Widget() : &yes.Widget());
      top.Hide();
      late.Hide();
      s.Close();
    });
    s.ShowModal();
  }
}

// The same in a game window without the keyboard (another window active):
// the window whose controls show just after it takes the focus on its first
// once they do, not left on the screen beneath.
TEST_F(Keyboard, AWindowWhoseControlsShowJustAfterItTakesTheFocusAlsoInAnInactiveWindow) {
  GameWindowInactive elsewhere;
  ASSERT_TRUE(elsewhere.inactive);
  Screen s;
  s.Show();
  ASSERT_EQ(ui::FocusedWidget(), &s.Trade);
  ui::Form late("Late", 300, 120, {.stayOnTop = true});
  ui::Label yes{&late, "Yes", 20, 80, 80, 24, "Yes"};
  Clickable(yes);
  yes.Hide();
  late.Show();
  yes.Show();
  ui::testing::ProcessEvents();
  EXPECT_EQ(ui::FocusedWidget(), &yes.Widget());
  late.Hide();
  s.Hide();
}

// A form opened with no control to take the focus yet takes it itself (the
// game window's focus, the application's while the window is active): the
// reader reads the form, and the keys reach it, not the screen beneath.
TEST_F(Keyboard, AFormWithNoControlYetTakesTheFocusItself) {
  ASSERT_TRUE(ActivateGameWindow());
  Screen s;
  ui::Form late("Late", 300, 120);
  ui::Label yes{&late, "Yes", 20, 80, 80, 24, "Yes"};
  Clickable(yes);
  yes.Hide();
  s.Missions.OnClick = [&] { late.ShowModal(); };
  ExpectModal("Screen", [&](ui::Form&) {
    Tabs(1);
    ExpectModal("Late", [&](ui::Form&) {
      EXPECT_EQ(late.window()->focusWidget(), &late);
      EXPECT_EQ(ui::MarkedControl(), nullptr) << "no mark round the form itself";
      late.Close();
    });
    PressKey(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "Missions") << "back on the control that opened it";
    s.Close();
  });
  s.ShowModal();
}

// A form that took the focus itself (its controls showed later): an arrow
// puts the focus on its first control, Shift+Tab on its last, and Enter or
// Space press its first; while its controls stay hidden, Space does nothing.
TEST_F(Keyboard, AKeyForAFormHoldingTheFocusItselfGoesToItsControls) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string focused;
    bool pressed;
    bool controlsShow = true;
  };
  const Case cases[] = {
      {Qt::Key_Left, Qt::NoModifier, "Yes", false},      {Qt::Key_Down, Qt::NoModifier, "Yes", false},
      {Qt::Key_Backtab, Qt::ShiftModifier, "No", false}, {Qt::Key_Space, Qt::NoModifier, "Yes", true},
      {Qt::Key_Return, Qt::NoModifier, "Yes", true},     {Qt::Key_Space, Qt::NoModifier, "", false, false},
  };
  for (const Case& c : cases) {
    ui::Form late("Late", 300, 120);
    ui::Label yes{&late, "Yes", 20, 80, 80, 24, "Yes"}, no{&late, "No", 140, 80, 80, 24, "No"};
    std::vector<std::string> pressed;
    Clickable(yes, &pressed);
    Clickable(no, &pressed);
    yes.Hide();
    no.Hide();
    std::string focused;
    ExpectModal("Late", [&](ui::Form&) {
      EXPECT_EQ(late.window()->focusWidget(), &late);
      yes.SetVisible(c.controlsShow);
      no.SetVisible(c.controlsShow);
      PressKey(c.key, c.modifiers);
      focused = FocusedName();
      late.Close();
    });
    late.ShowModal();
    EXPECT_EQ(focused, c.focused) << "key " << c.key;
    EXPECT_EQ(pressed, c.pressed ? std::vector<std::string>{"Yes"} : std::vector<std::string>{}) << "key " << c.key;
  }
}

TEST_F(Keyboard, ControlsOfFormsNotShownOrCoveredTakeNoFocus) {
  Screen below, hidden;
  Notice notice("Notice", {"Continue"});
  ExpectModal("Screen", [&](ui::Form&) {
    EXPECT_TRUE(ui::FocusOrder(hidden).empty()) << "a form not shown";
    EXPECT_FALSE(ui::TakesKeyboardFocus(hidden.Trade));
    EXPECT_TRUE(ui::TakesKeyboardFocus(below.Trade)) << "the form that takes input";
    ExpectModal("Notice", [&](ui::Form&) {
      EXPECT_TRUE(ui::FocusOrder(below).empty()) << "a form covered by a modal one";
      EXPECT_FALSE(ui::TakesKeyboardFocus(below.Trade)) << "a control of a form covered by a modal one";
      EXPECT_EQ(Tabs(2), (std::vector<std::string>{"Continue", "Continue"}));
      PressKey(Qt::Key_Return);
    });
    notice.ShowModal();
    below.Close();
  });
  below.ShowModal();
}

// Each test starts as the program does: no control remembered anywhere, none
// recorded as focused, no mark.
TEST_F(Keyboard, ForgettingTheFocusLeavesNothingRemembered) {
  Screen s;
  NameTiles(s);
  ExpectModal("Screen", [&](ui::Form&) {
    ui::FocusControl(s.Tile[4]);
    ui::FocusControl(s.Missions);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "Close");
    ASSERT_NE(ui::MarkedControl(), nullptr);
    QWidget* focused = ui::FocusedWidget();
    focused->clearFocus();
    ASSERT_EQ(ui::FocusedWidget(), focused) << "the control given the focus last stands in for none";
    ui::keyboard::ForgetFocus();
    EXPECT_EQ(ui::FocusedWidget(), nullptr);
    EXPECT_EQ(ui::MarkedControl(), nullptr);
    ui::keyboard::FocusOnActivate(s);
    EXPECT_EQ(FocusedName(), "Trade") << "the screen starts on its first control again";
    EXPECT_EQ(Tabs(3), (std::vector<std::string>{"Missions", "Close", "Tile 1"})) << "and its list on its first item";
    s.Close();
  });
  s.ShowModal();
  // A panel the keys opened over the screen no longer keeps Tab inside.
  PanelOverScreen over;
  Guarded& g = over.g;
  ui::Label& info = over.info;
  ExpectModal("Guarded", [&](ui::Form&) {
    PressKey(Qt::Key_Return);
    ASSERT_EQ(ui::FocusedWidget(), &info);
    ui::keyboard::ForgetFocus();
    EXPECT_EQ(Tabs(3), (std::vector<std::string>{"Info", "Close", "Other"}));
    g.Close();
  });
  g.ShowModal();
}

// A screen that hides while one of its controls has the focus hands the keys
// to the screen shown in its place, whose first control takes them, and takes
// them back where they were once that one closes; a modeless window closing
// with the focus gives it back to the screen beneath.
TEST_F(Keyboard, AScreenHiddenWithTheFocusHandsItOnAndTakesItBackWhereItWas) {
  Screen menu, table;
  NameTiles(menu);
  NameTiles(table);
  ui::Form window("Window", 200, 100, {.stayOnTop = true});
  ui::Label windowClose{&window, "WindowClose", 10, 10, 80, 20, "Close"};
  Clickable(windowClose);
  ExpectModal("Screen", [&](ui::Form&) {
    ASSERT_EQ(Tabs(2), (std::vector<std::string>{"Missions", "Close"}));
    ExpectModal("Screen", [&](ui::Form&) {
      EXPECT_EQ(ui::FocusedWidget(), &table.Trade) << "the first control of the screen shown in its place";
      EXPECT_EQ(Tabs(1), std::vector<std::string>{"Missions"});
      table.Close();
    });
    {
      ui::GiveWay away(menu);
      const QWidget* focus = QApplication::focusWidget();
      EXPECT_FALSE(focus && menu.isAncestorOf(focus)) << "no control of a hidden screen keeps the focus";
      table.ShowModal();
    }
    EXPECT_EQ(ui::FocusedWidget(), &menu.CloseButton) << "back where it was";
    window.Show();
    ASSERT_EQ(ui::FocusedWidget(), &windowClose);
    window.Hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::FocusedWidget(), &menu.CloseButton) << "back on the screen beneath";
    EXPECT_EQ(Tabs(1), std::vector<std::string>{"Tile 1"}) << "and the keys go on from there";
    menu.Close();
  });
  menu.ShowModal();
}

// While the game's window is not the active one (the player is in another
// program), the mark leaves a control disabled under it, and a screen hidden
// and shown again opens on the control it names to start on, not on the one
// that held the focus as it hid.
TEST_F(Keyboard, AScreenHiddenWhileTheWindowIsInactiveOpensAgainWhereItNames) {
  GameWindowInactive elsewhere;
  ASSERT_TRUE(elsewhere.inactive);
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  Screen s;
  s.Show();
  ASSERT_EQ(ui::FocusedWidget(), &s.Trade);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(ui::MarkedControl(), &s.Missions);
  s.Missions.SetEnabled(false);
  ui::testing::ProcessEvents();
  EXPECT_EQ(ui::MarkedControl(), nullptr) << "no mark round a control that takes no focus";
  s.Missions.SetEnabled(true);
  ui::FocusControl(s.Missions);
  s.Hide();
  EXPECT_NE(ui::FocusedWidget(), &s.Missions) << "the focus is gone with the screen";
  ui::StartFocusOn(s.Help);
  s.Show();
  EXPECT_EQ(ui::FocusedWidget(), &s.Help);
  s.Hide();
}

// In a game window without the keyboard a control that stops taking the
// focus moves no focus of the application's: the mark leaves it all the same,
// whether the control itself changes or the panel it lies on hides.
TEST_F(Keyboard, TheMarkLeavesAControlThatStopsTakingTheFocusInAnInactiveWindow) {
  GameWindowInactive elsewhere;
  ASSERT_TRUE(elsewhere.inactive);
  ui::SetFocusMarkAlwaysShown(true);
  struct Case {
    const char* what;
    std::function<ui::Label&(Screen&)> control;
    std::function<void(Screen&)> change;
  };
  const Case cases[] = {
      {"disabled", [](Screen& s) -> ui::Label& { return s.Missions; }, [](Screen& s) { s.Missions.SetEnabled(false); }},
      {"hidden", [](Screen& s) -> ui::Label& { return s.Missions; }, [](Screen& s) { s.Missions.Hide(); }},
      {"its panel hidden", [](Screen& s) -> ui::Label& { return s.PanelFirst; }, [](Screen& s) { s.Commands.Hide(); }},
  };
  for (const Case& c : cases) {
    Screen s;
    s.Show();
    ui::FocusControl(c.control(s));
    ASSERT_EQ(ui::MarkedControl(), &c.control(s).Widget()) << c.what;
    QWidget* mark = FocusMarkIn(s);
    ASSERT_NE(mark, nullptr);
    c.change(s);
    ui::testing::ProcessEvents();
    EXPECT_EQ(ui::MarkedControl(), nullptr) << c.what;
    EXPECT_FALSE(mark->isVisible()) << c.what;
    s.Hide();
  }
}

// A form hidden beneath the screen with the focus leaves the focus where it
// is, also in a game window without the keyboard: Tab goes on from there.
TEST_F(Keyboard, AFormHiddenBeneathTheFocusLeavesItWhereItIs) {
  GameWindowInactive elsewhere;
  ASSERT_TRUE(elsewhere.inactive);
  ui::Form below("Below", 200, 100);
  ui::Label back{&below, "Back", 10, 10, 80, 20, "Back"};
  Clickable(back);
  below.Show();
  Screen s;
  s.Show();
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(ui::FocusedWidget(), &s.Missions);
  below.Hide();
  ui::testing::ProcessEvents();
  EXPECT_EQ(ui::FocusedWidget(), &s.Missions);
  EXPECT_EQ(Tabs(1), std::vector<std::string>{"Close"});
  s.Hide();
}

// In the active window: a focused control that hides hands the focus to its
// screen's first control once the events settle, and a focus the screen's
// own code gives (an edit box it opens) carries the mark with it, and Tab
// goes on from there.
TEST_F(Keyboard, TheFocusLostToAHiddenControlOrGivenByTheScreenCarriesTheMark) {
  QWidget& window = ui::MainWindow();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return window.isActiveWindow(); }, 2000));
  Screen s;
  NameTiles(s);
  ui::Edit box{&s, "Box", 200, 150, 150, 20};
  box.SetAccessibleText("Note");
  box.Hide();
  s.Show();
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(ui::MarkedControl(), &s.Missions);
  s.Missions.Hide();
  ui::testing::ProcessEvents();
  EXPECT_EQ(ui::FocusedWidget(), &s.Trade);
  EXPECT_EQ(ui::MarkedControl(), &s.Trade);
  box.Show();
  box.Widget().setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(ui::MarkedControl(), &box.Widget());
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "First") << "Tab goes on from the box";
  s.Hide();
}

// A form destroyed with the focus leaves the window with none at all; the
// next screen shown still takes it, and so does a control given it.
TEST_F(Keyboard, AScreenShownWhereTheWindowHasNoFocusTakesIt) {
  QWidget& window = ui::MainWindow();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return window.isActiveWindow(); }, 2000));
  {
    Screen gone;
    gone.Show();
    ASSERT_EQ(QApplication::focusWidget(), &gone.Trade);
  }
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  Screen s;
  s.Show();
  EXPECT_EQ(QApplication::focusWidget(), &s.Trade);
  ui::FocusControl(s.Help);
  EXPECT_EQ(QApplication::focusWidget(), &s.Help);
  s.Hide();
}

// The trade window's Up and Down choose the good: the window keeps them, and
// the focus follows the choice.
TEST_F(Keyboard, ArrowsAFormUsesUpStayItsOwnAndTheFocusFollowsTheSelection) {
  Screen s;
  NameTiles(s);
  s.KeyPreview = true;
  s.OnKeyDown = [&](int& key) {
    if (key == ui::keys::Down) {
      s.selectedTile = s.selectedTile % 6 + 1;
      key = 0;
    }
  };
  s.selectedTile = 1;
  ExpectModal("Screen", [&](ui::Form&) {
    Tabs(3);
    ASSERT_EQ(FocusedName(), "Tile 1");
    PressKey(Qt::Key_Down);
    EXPECT_EQ(s.selectedTile, 2);
    EXPECT_EQ(FocusedName(), "Tile 2") << "not Tile 4, below it";
    PressKey(Qt::Key_Right);
    EXPECT_EQ(FocusedName(), "Tile 3") << "the arrows the form leaves move the focus";
    s.Close();
  });
  s.ShowModal();
}

// A form with nothing to focus that answers the arrows itself (a map moved
// by them) hears each one, with the focus on the form; Tab leaves it there.
TEST_F(Keyboard, AFormWithNothingToFocusHearsTheArrowsItUses) {
  ui::Form map("Map", 300, 200);
  ui::Image picture{&map, "Picture", 0, 0, 300, 200};
  map.KeyPreview = true;
  int moves = 0;
  map.OnKeyDown = [&](int& key) {
    if (key == ui::keys::Down || key == ui::keys::Up) {
      ++moves;
      key = 0;
    }
  };
  ExpectModal("Map", [&](ui::Form&) {
    ASSERT_TRUE(ui::FocusOrder(map).empty());
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(moves, 2);
    QWidget* focus = ui::FocusedWidget();
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ui::FocusedWidget(), focus);
    map.Close();
  });
  map.ShowModal();
}

TEST_F(Keyboard, TheFocusMarkShowsFromTheFirstKeyUntilTheMouseIsPressed) {
  Screen s;
  NameTiles(s);
  ExpectModal("Screen", [&](ui::Form&) {
    ui::testing::Click(s.Trade);
    EXPECT_EQ(ui::MarkedControl(), nullptr) << "no mark for the mouse's player";
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(ui::MarkedControl(), &s.Missions);
    QWidget* mark = FocusMarkIn(s);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->geometry(), s.Missions.geometry().adjusted(-3, -3, 3, 3)) << "round the control";
    EXPECT_EQ(ui::testing::FindAccessible(&s, "FocusMark"), nullptr) << "silent to a reader";
    s.Missions.SetLeft(150);
    ui::testing::ProcessEvents();
    EXPECT_EQ(mark->geometry(), s.Missions.geometry().adjusted(-3, -3, 3, 3)) << "it follows the control";
    s.pressed.clear();
    ui::testing::DoubleClickWhereShown(s.Missions);
    EXPECT_EQ(s.pressed, std::vector<std::string>{"Missions"}) << "the mark passes the mouse to the control";
    ui::testing::Click(s.Trade);
    EXPECT_EQ(ui::MarkedControl(), nullptr);
    EXPECT_FALSE(mark->isVisible());
    s.Close();
  });
  s.ShowModal();
}

// After the mouse, each key of the keyboard's play brings the mark back, on
// the control the key leaves the focus on.
TEST_F(Keyboard, EachNavigationKeyAfterTheMouseShowsTheMark) {
  Screen s;
  NameTiles(s);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QWidget* marked;
  };
  const Case cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, &s.Missions},   {Qt::Key_Backtab, Qt::ShiftModifier, &s.Help},
      {Qt::Key_Right, Qt::NoModifier, &s.Missions}, {Qt::Key_Left, Qt::NoModifier, &s.Help},
      {Qt::Key_Space, Qt::NoModifier, &s.Trade},    {Qt::Key_Escape, Qt::NoModifier, &s.Trade},
  };
  ExpectModal("Screen", [&](ui::Form&) {
    for (const Case& c : cases) {
      ui::FocusControl(s.Trade);
      ui::testing::Click(s.Trade);
      ASSERT_EQ(ui::MarkedControl(), nullptr);
      PressKey(c.key, c.modifiers);
      EXPECT_EQ(ui::MarkedControl(), c.marked) << "key " << c.key;
    }
    s.Close();
  });
  s.ShowModal();
  EXPECT_EQ(std::count(s.pressed.begin(), s.pressed.end(), "Close"), 1) << "Escape pressed the screen's Close";
}

// The marked control, left alone, is painted no more: the mark's own paint
// does not wake the control beneath it.
TEST_F(Keyboard, AMarkedControlLeftAloneIsNotPaintedAgain) {
  Screen s;
  NameTiles(s);
  ExpectModal("Screen", [&](ui::Form&) {
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(ui::MarkedControl(), &s.Missions);
    ui::testing::ProcessEvents(30);
    ui::testing::PaintCounter count(s.Missions);
    ui::testing::ProcessEvents(50);
    EXPECT_EQ(count.paints, 0);
    s.Missions.Widget().update();
    EXPECT_TRUE(ui::testing::ProcessEventsUntil([&] { return count.paints > 0; }, 2000)) << "a change is painted";
    s.Close();
  });
  s.ShowModal();
}

// The mark belongs to the form it was last drawn on and goes with it; the
// controls it stood round before move on without it, and the next key draws
// it again.
TEST_F(Keyboard, TheMarkGoneWithAClosedWindowLeavesTheScreenBeneathAsItWas) {
  Screen s;
  NameTiles(s);
  ExpectModal("Screen", [&](ui::Form&) {
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(ui::MarkedControl(), &s.Missions);
    ui::testing::Click(s.Missions);
    {
      ui::Form window("Window", 200, 100, {.stayOnTop = true});
      ui::Label windowClose{&window, "WindowClose", 10, 10, 80, 20, "Close"};
      Clickable(windowClose);
      window.Show();
      PressKey(Qt::Key_Tab);
      ASSERT_EQ(ui::MarkedControl(), &windowClose);
      ui::testing::Click(windowClose);
      window.Hide();
    }
    s.Missions.SetLeft(150);
    s.Missions.SetWidth(60);
    ui::testing::ProcessEvents();
    EXPECT_EQ(ui::MarkedControl(), nullptr);
    ui::FocusControl(s.Missions);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(ui::MarkedControl(), &s.CloseButton);
    s.Close();
  });
  s.ShowModal();
}

// Where the mark is always shown (the blind player's setting) it stands from
// the screen's first control on, before any key; it is a gold ring between
// two dark lines.
TEST_F(Keyboard, TheMarkAlwaysShownIsAGoldRingEdgedDark) {
  ui::SetFocusMarkAlwaysShown(true);
  Screen s;
  ExpectModal("Screen", [&](ui::Form&) {
    ASSERT_EQ(ui::MarkedControl(), &s.Trade);
    QWidget* mark = FocusMarkIn(s);
    ASSERT_NE(mark, nullptr);
    const QImage ring = mark->grab().toImage();
    const int w = ring.width(), h = ring.height(), midX = w / 2, midY = h / 2;
    const QColor dark(10, 14, 22), gold(255, 204, 64);
    for (const auto& [x, y, colour] : {std::tuple{0, midY, dark},
                                       {1, midY, gold},
                                       {2, midY, gold},
                                       {3, midY, dark},
                                       {w - 1, midY, dark},
                                       {w - 2, midY, gold},
                                       {w - 3, midY, gold},
                                       {w - 4, midY, dark},
                                       {midX, 0, dark},
                                       {midX, 1, gold},
                                       {midX, 2, gold},
                                       {midX, 3, dark},
                                       {midX, h - 1, dark},
                                       {midX, h - 2, gold},
                                       {midX, h - 3, gold},
                                       {midX, h - 4, dark}})
      EXPECT_EQ(ring.pixelColor(x, y).rgb(), colour.rgb()) << x << ", " << y;
    // Inside the inner dark line nothing is drawn: the control shows there.
    for (const auto& [x, y] : {std::pair{4, midY}, {w - 5, midY}, {midX, 4}, {midX, h - 5}}) {
      EXPECT_NE(ring.pixelColor(x, y).rgb(), dark.rgb()) << x << ", " << y;
      EXPECT_NE(ring.pixelColor(x, y).rgb(), gold.rgb()) << x << ", " << y;
    }
    // Switched while the screen shows, before any key: the mark goes and comes at once.
    ui::SetFocusMarkAlwaysShown(false);
    EXPECT_EQ(ui::MarkedControl(), nullptr);
    ui::SetFocusMarkAlwaysShown(true);
    EXPECT_EQ(ui::MarkedControl(), &s.Trade);
    s.Close();
  });
  s.ShowModal();
}

// The controls look the same with the focus or without: neither the one
// that gets it nor the one that loses it is painted again (the window's every
// activation moves the focus so).
TEST_F(Keyboard, TheFocusComingAndGoingRepaintsNoControl) {
  Screen s;
  NameTiles(s);
  s.Show();
  QWidget& window = ui::MainWindow();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return window.isActiveWindow(); }, 2000));
  ui::testing::Click(s.Help);  // the mouse's player: no mark moves with the focus
  ui::testing::ProcessEvents(30);
  ASSERT_EQ(ui::MarkedControl(), nullptr);
  ui::testing::PaintCounter count;
  for (QWidget* control : std::initializer_list<QWidget*>{&s.Trade, &s.Missions, &s.Tile[2]}) count.Watch(*control);
  for (QWidget* next : std::initializer_list<QWidget*>{&s.Missions, &s.Tile[2], &s.Trade}) {
    next->setFocus(Qt::OtherFocusReason);
    ui::testing::ProcessEvents(10);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  EXPECT_EQ(count.paints, 0);
  s.Trade.update();
  EXPECT_TRUE(ui::testing::ProcessEventsUntil([&] { return count.paints > 0; }, 2000)) << "a change is painted";
  s.Hide();
}

TEST_F(Keyboard, APanelAPressOpensTakesTheFocusAndClosingItGivesItBack) {
  Guarded g;
  g.Other.OnClick = [&g] { g.Popup.Show(); };
  ExpectModal("Guarded", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Other");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(g.Popup.Visible());
    EXPECT_EQ(ui::FocusedWidget(), &g.PopupClose) << "on the panel's first control";
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(g.Popup.Visible());
    EXPECT_EQ(ui::FocusedWidget(), &g.Other) << "back on the control that opened it";
    g.mayClose = true;
    PressKey(Qt::Key_Escape);
  });
  g.ShowModal();
}

// A panel the keys opened but the mouse closed leaves no claim on the focus:
// a window closed later by the keys gives it back to the control focused
// before the window, not to the panel's opener.
TEST_F(Keyboard, AWindowClosedAfterAPanelClosedByTheMouseGivesTheFocusBackWhereItWas) {
  // The window is opened by a click, then by the keys: either way it keeps
  // the focus, and the panel's old opener takes nothing back.
  for (const bool byKeys : {false, true}) {
    SCOPED_TRACE(byKeys ? "opened by the keys" : "opened by a click");
    ASSERT_TRUE(ActivateGameWindow());
    Guarded g;
    ui::Label ask{&g, "Ask", 120, 10, 80, 20, "Ask"};
    ui::Form window("Window", 200, 100, {.stayOnTop = true});
    ui::Label done{&window, "Done", 20, 60, 80, 24, "Done"};
    done.OnClick = [&] { window.Hide(); };
    ask.OnClick = [&] { window.Show(); };
    g.Other.OnClick = [&g] { g.Popup.Show(); };
    ExpectModal("Guarded", [&](ui::Form&) {
      ASSERT_EQ(FocusedName(), "Other");
      PressKey(Qt::Key_Return);
      ASSERT_EQ(ui::FocusedWidget(), &g.PopupClose);
      ui::testing::Click(g.PopupClose);
      ASSERT_FALSE(g.Popup.Visible());
      ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return ui::FocusedWidget() == &g.Other.Widget(); }, 2000));
      EXPECT_EQ(Tabs(1), std::vector<std::string>{"Ask"});
      if (byKeys) {
        PressKey(Qt::Key_Return);
      } else {
        ui::testing::Click(ask);
      }
      ASSERT_TRUE(window.Visible());
      EXPECT_EQ(ui::FocusedWidget(), &done.Widget());
      PressKey(Qt::Key_Return);
      EXPECT_FALSE(window.Visible());
      EXPECT_EQ(ui::FocusedWidget(), &ask.Widget());
      g.mayClose = true;
      g.Close();
    });
    g.ShowModal();
  }
}

// A press that closes the panel and opens a window in one go leaves the
// focus in the window, not on the panel's opener beneath it.
TEST_F(Keyboard, APanelsCloseThatOpensAWindowLeavesTheFocusInTheWindow) {
  ASSERT_TRUE(ActivateGameWindow());
  Guarded g;
  ui::Form window("Window", 200, 100, {.stayOnTop = true});
  ui::Label done{&window, "Done", 20, 60, 80, 24, "Done"};
  done.OnClick = [&] { window.Hide(); };
  g.Other.OnClick = [&g] { g.Popup.Show(); };
  g.PopupClose.OnClick = [&] {
    g.Popup.Hide();
    window.Show();
  };
  ExpectModal("Guarded", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Other");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(ui::FocusedWidget(), &g.PopupClose);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(window.Visible());
    EXPECT_FALSE(g.Popup.Visible());
    EXPECT_EQ(ui::FocusedWidget(), &done.Widget());
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(window.Visible());
    g.mayClose = true;
    g.Close();
  });
  g.ShowModal();
}

// A choice in a panel the keys opened that closes the panel and its screen
// together (an ability chosen): the panel is forgotten with it, so that
// shown by the mouse when the screen opens again, it is a part of the screen.
TEST_F(Keyboard, APanelClosedWithItsScreenLeavesNoClaimWhenTheScreenOpensAgain) {
  Guarded g;
  g.Popup.SetBounds(0, 0, 400, 250);  // over Other
  ui::Label info{&g.Popup, "Info", 10, 10, 80, 20, "Info"};
  ui::Label choose{&g.Popup, "Choose", 120, 70, 80, 20, "Choose"};
  info.OnClick = [] {};
  choose.OnClick = [&g] {
    g.Popup.Hide();
    g.mayClose = true;
    g.Close();
  };
  g.Other.OnClick = [&g] { g.Popup.Show(); };
  ExpectModal("Guarded", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Other");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(ui::FocusedWidget(), &info);
    EXPECT_EQ(Tabs(2), (std::vector<std::string>{"Close", "Choose"}));
    PressKey(Qt::Key_Return);
  });
  g.ShowModal();
  ASSERT_FALSE(g.Visible());
  ASSERT_FALSE(g.Popup.Visible());
  g.mayClose = false;
  ExpectModal("Guarded", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Other");
    ui::testing::Click(g.Other);
    ASSERT_TRUE(g.Popup.Visible());
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(ui::FocusedWidget(), &g.CloseButton) << "Tab goes on round the screen";
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(g.Popup.Visible());
    EXPECT_EQ(ui::FocusedWidget(), &g.CloseButton) << "the focus stays where the player left it";
    g.mayClose = true;
    g.Close();
  });
  g.ShowModal();
}

TEST_F(Keyboard, APanelShownOverTheFocusedControlCoversItsMark) {
  Screen s;
  NameTiles(s);
  ui::Panel cover{&s, "Cover", 100, 0, 150, 40};  // made last: above the other controls
  cover.Hide();
  ExpectModal("Screen", [&](ui::Form&) {
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(ui::MarkedControl(), &s.Missions);
    QWidget* mark = FocusMarkIn(s);
    ASSERT_NE(mark, nullptr);
    const auto depth = [&s](QWidget* w) { return s.children().indexOf(w); };
    EXPECT_GT(depth(mark), depth(&s.Tile[6].Widget())) << "above the controls";
    s.Missions.OnClick = [&] { cover.Show(); };
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(cover.Visible());
    EXPECT_LT(depth(mark), depth(&cover)) << "under the panel that covers the control";
    EXPECT_GT(depth(mark), depth(&s.Missions));
    s.Close();
  });
  s.ShowModal();
}

// A panel shown covers the mark exactly where it overlaps the focused
// control, by as little as a pixel on any side; one that only touches the
// control leaves the mark above it. A control in a panel counts by its panel.
TEST_F(Keyboard, APanelCoversTheMarkWhereverItOverlapsTheControl) {
  struct Case {
    const char* what;
    QRect cover;
    bool onPanelControl;  // else on Missions (120, 12, 80 by 16)
    bool under;
  };
  const Case cases[] = {
      {"over its top row", {100, 0, 150, 13}, false, true},
      {"just above it", {100, 0, 150, 12}, false, false},
      {"over its left column", {0, 0, 121, 40}, false, true},
      {"just left of it", {0, 0, 120, 40}, false, false},
      {"over its bottom row", {100, 27, 150, 20}, false, true},
      {"just below it", {100, 28, 150, 20}, false, false},
      {"over its right column", {199, 0, 50, 40}, false, true},
      {"just right of it", {200, 0, 50, 40}, false, false},
      {"over a control in a panel", {0, 190, 150, 40}, true, true},
  };
  for (const Case& c : cases) {
    Screen s;
    NameTiles(s);
    ui::Panel cover{&s, "Cover", c.cover.left(), c.cover.top(), c.cover.width(), c.cover.height()};
    cover.Hide();
    ui::Label& control = c.onPanelControl ? s.PanelFirst : s.Missions;
    control.OnClick = [&cover] { cover.Show(); };
    ExpectModal("Screen", [&](ui::Form&) {
      PressKey(Qt::Key_Tab);
      ui::FocusControl(control);
      PressKey(Qt::Key_Return);
      ASSERT_TRUE(cover.Visible());
      ASSERT_EQ(ui::MarkedControl(), &control.Widget());
      const auto depth = [&s](QWidget* w) { return s.children().indexOf(w); };
      QWidget* mark = FocusMarkIn(s);
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(depth(mark) < depth(&cover), c.under) << c.what;
      EXPECT_GT(depth(mark), depth(c.onPanelControl ? &s.Commands.Widget() : &s.Missions.Widget())) << c.what;
      s.Close();
    });
    s.ShowModal();
  }
}

// The mark follows its control as it moves, grows or is raised, and the
// control shows through the ring.
TEST_F(Keyboard, TheMarkFollowsItsControlAndLetsItShowThrough) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> change;
  };
  const Case cases[] = {
      {"moved", [](Screen& s) { s.Missions.SetLeft(150); }},
      {"moved down", [](Screen& s) { s.Missions.SetTop(40); }},
      {"wider", [](Screen& s) { s.Missions.SetWidth(120); }},
      {"taller", [](Screen& s) { s.Missions.SetHeight(30); }},
      {"raised above the mark", [](Screen& s) { s.Missions.Widget().raise(); }},
  };
  for (const Case& c : cases) {
    Screen s;
    NameTiles(s);
    s.Missions.SetTransparent(false);
    s.Missions.SetColor(ui::Rgb(32, 64, 128));
    ExpectModal("Screen", [&](ui::Form&) {
      const QPoint middle = s.Missions.geometry().center();
      const QRgb bare = s.grab().toImage().pixel(middle);
      PressKey(Qt::Key_Tab);
      ASSERT_EQ(ui::MarkedControl(), &s.Missions);
      QWidget* mark = FocusMarkIn(s);
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(s.grab().toImage().pixel(middle), bare) << "the control shows through the ring";
      c.change(s);
      ui::testing::ProcessEvents();
      EXPECT_EQ(mark->geometry(), s.Missions.geometry().adjusted(-3, -3, 3, 3)) << c.what;
      EXPECT_GT(s.children().indexOf(mark), s.children().indexOf(&s.Missions.Widget())) << c.what;
      EXPECT_TRUE(mark->isVisible()) << c.what;
      s.Close();
    });
    s.ShowModal();
  }
}

// Panels under the focused control (a backing the screen lays its controls
// on) never cover its mark.
TEST_F(Keyboard, PanelsUnderTheFocusedControlLeaveItsMarkAbove) {
  Screen s;
  NameTiles(s);
  ui::Panel backing{&s, "Backing", 100, 0, 150, 40}, inner{&s, "Inner", 110, 5, 120, 30};
  inner.lower();
  backing.lower();  // the lowest of all, then the inner one, then the controls
  ExpectModal("Screen", [&](ui::Form&) {
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(ui::MarkedControl(), &s.Missions);
    QWidget* mark = FocusMarkIn(s);
    ASSERT_NE(mark, nullptr);
    const auto depth = [&s](QWidget* w) { return s.children().indexOf(w); };
    EXPECT_GT(depth(&s.Missions), depth(&inner));
    EXPECT_GT(depth(mark), depth(&s.Missions)) << "above the control and the panels it lies on";
    s.Close();
  });
  s.ShowModal();
}

}  // namespace

namespace {

// Escape answers a notice by its only button and a question by its No or
// Cancel; a question whose answers are named otherwise keeps it unused.
TEST_F(Keyboard, EscapeAnswersANoticeByItsButtonAndAQuestionByItsNoOrCancel) {
  struct Case {
    std::vector<const char*> answers;
    ui::NoticeKind kind;
    std::string said;
  };
  const Case cases[] = {{{"Continue"}, ui::NoticeKind::Notice, "Continue"},
                        {{"Yes", "No"}, ui::NoticeKind::Question, "No"},
                        {{"Save", "Cancel"}, ui::NoticeKind::Question, "Cancel"},
                        {{"Sell", "Give"}, ui::NoticeKind::Question, ""}};
  for (const Case& c : cases) {
    Notice notice("Notice", c.answers);
    ui::SetNotice(notice, nullptr, {}, c.kind);
    ExpectModal("Notice", [&notice](ui::Form&) {
      PressKey(Qt::Key_Escape);
      if (notice.said.empty()) notice.Close();
    });
    notice.ShowModal();
    EXPECT_EQ(notice.said, c.said) << c.answers.front();
  }
}

// A panel the keys opened over controls of its screen: Tab and the arrows
// go round its own controls until it closes, then round the screen's again.
TEST_F(Keyboard, APanelTheKeysOpenedKeepsTabInsideUntilItCloses) {
  PanelOverScreen over;
  Guarded& g = over.g;
  ui::Label& info = over.info;
  ExpectModal("Guarded", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Other");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(ui::FocusedWidget(), &info);
    EXPECT_EQ(Tabs(3), (std::vector<std::string>{"Close", "Info", "Close"}));
    EXPECT_EQ(ui::FocusedWidget(), &g.PopupClose) << "never the screen's Close beneath";
    EXPECT_EQ(Tabs(1, true), std::vector<std::string>{"Info"});
    PressKey(Qt::Key_Return);  // Info leaves the panel open
    EXPECT_EQ(ui::FocusedWidget(), &info) << "a press that keeps the panel open keeps the focus in it";
    PressKey(Qt::Key_Down);
    EXPECT_EQ(ui::FocusedWidget(), &g.PopupClose);
    PressKey(Qt::Key_Escape);
    ASSERT_FALSE(g.Popup.Visible());
    EXPECT_EQ(Tabs(2), (std::vector<std::string>{"Close", "Other"}));
    EXPECT_EQ(ui::FocusedWidget(), &g.Other);
    // Shown again by the mouse, it is a part of the screen.
    ui::testing::Click(g.Other);
    ASSERT_TRUE(g.Popup.Visible());
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(ui::FocusedWidget(), &g.CloseButton);
    PressKey(Qt::Key_Escape);
    g.mayClose = true;
    PressKey(Qt::Key_Escape);
  });
  g.ShowModal();
}

// Only a panel standing over controls of its screen and closing by a way out
// of its own keeps Tab inside; one without a way out, or one beside the
// screen's controls, is a part of the screen.
TEST_F(Keyboard, APanelKeepsTabOnlyWhereItStandsOverTheScreenAndHasAWayOut) {
  struct Case {
    const char* what;
    QRect bounds;
    const char* button;
    std::vector<std::string> tabs;  // from the panel's first control
  };
  const Case cases[] = {
      {"over the screen, with a Close", {0, 0, 400, 250}, "Close", {"Close", "Info", "Close"}},
      {"over the screen, no way out", {0, 0, 400, 250}, "Done", {"Done", "Other", "Close"}},
      {"beside the screen's controls", {100, 100, 200, 100}, "Close", {"Close", "Close", "Other"}},
      {"just right of a control", {90, 0, 150, 100}, "Close", {"Close", "Other", "Close"}},
      {"just below a control", {0, 280, 400, 20}, "Close", {"Close", "Other", "Close"}},
      {"just left of a control", {0, 200, 300, 100}, "Close", {"Close", "Close", "Other"}},
      {"just above a control", {200, 200, 200, 60}, "Close", {"Close", "Close", "Other"}},
  };
  for (const Case& c : cases) {
    PanelOverScreen over(c.bounds);
    Guarded& g = over.g;
    ui::Label& info = over.info;
    g.PopupClose.SetCaption(c.button);
    ExpectModal("Guarded", [&](ui::Form&) {
      PressKey(Qt::Key_Return);
      ASSERT_EQ(ui::FocusedWidget(), &info);
      EXPECT_EQ(Tabs(3), c.tabs) << c.what;
      g.Close();
    });
    g.ShowModal();
  }
}

// Where the focus goes as a screen opens again.
TEST_F(Keyboard, AScreenOpensOnItsSelectedItemOrTheControlItNames) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> before;   // while shown the first time
    std::function<void(Screen&)> between;  // while closed
    std::string focused;
    int tabs = 0;  // then Tab so many times
    std::string tabbedTo = {};
  };
  const Case cases[] = {
      {"the control focused last", [](Screen&) { Tabs(1); }, [](Screen&) {}, "Missions"},
      {"the item focused last, still selected",
       [](Screen&) {
         Tabs(3);
         PressKey(Qt::Key_Right);
         PressKey(Qt::Key_Space);
       },
       [](Screen&) {}, "Tile 2"},
      {"the selected item, where the selection moved on from the item focused last",
       [](Screen&) {
         Tabs(3);
         PressKey(Qt::Key_Right);
       },
       [](Screen& s) { s.selectedTile = 5; }, "Tile 5"},
      {"the item focused last, where others are selected with it",
       [](Screen&) {
         Tabs(3);
         PressKey(Qt::Key_Right);
         PressKey(Qt::Key_Space);
       },
       [](Screen& s) { s.alsoSelected = 1; }, "Tile 2"},
      {"the harmless control it names", [](Screen&) { Tabs(1); }, [](Screen& s) { ui::StartFocusOn(s.Help); }, "Help"},
      {"the control it names last, and the list entered where it named", [](Screen&) { Tabs(1); },
       [](Screen& s) {
         ui::StartFocusOn(s.Tile[4]);
         ui::StartFocusOn(s.Help);
       },
       "Help", 4, "Tile 4"},
  };
  for (const Case& c : cases) {
    Screen s;
    NameTiles(s);
    s.Tile.ForEach([&s](int n, ui::Label& t) { t.OnClick = [&s, n] { s.selectedTile = n; }; });
    ExpectModal("Screen", [&](ui::Form&) {
      c.before(s);
      s.Close();
    });
    s.ShowModal();
    c.between(s);
    std::string focused, tabbedTo;
    ExpectModal("Screen", [&](ui::Form&) {
      focused = FocusedName();
      if (c.tabs > 0) tabbedTo = Tabs(c.tabs).back();
      s.Close();
    });
    s.ShowModal();
    EXPECT_EQ(focused, c.focused) << c.what;
    EXPECT_EQ(tabbedTo, c.tabbedTo) << c.what;
  }
}

// A screen that asks for the player's name: Back, the box, Done.
struct NameScreen {
  NameScreen() {
    name.SetAccessibleText("Your name");
    Clickable(back);
    Clickable(done);
  }
  ui::Form form{"Name", 300, 200};
  ui::Label back{&form, "Back", 10, 10, 80, 20, "Back"};
  ui::Edit name{&form, "NameBox", 10, 60, 150, 20};
  ui::Label done{&form, "Done", 10, 150, 80, 20, "Done"};
};

// A screen that asks for a text (the name) opens in its edit box, wherever
// the box lies; Tab goes on from it in reading order.
TEST_F(Keyboard, AScreenThatAsksForATextOpensInItsEditBox) {
  NameScreen screen;
  ui::Form& form = screen.form;
  ui::Edit& name = screen.name;
  ExpectModal("Name", [&](ui::Form&) {
    EXPECT_EQ(ui::FocusedWidget(), &name.Widget());
    ui::testing::TypeText("Ann");
    EXPECT_EQ(name.Text(), "Ann") << "the letters go into the box";
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(ui::FocusedWidget(), &name.Widget()) << "the arrows move the caret, not the focus";
    EXPECT_EQ(Tabs(2), (std::vector<std::string>{"Done", "Back"}));
    form.Close();
  });
  form.ShowModal();
}

// A line made a Tab stop (a row of the high scores, read by the keys) takes
// the focus though it answers no press; made one no more, it is passed by.
TEST_F(Keyboard, ALineMadeFocusableIsATabStopUntilItIsMadeOneNoMore) {
  ui::Form form("Scores", 300, 200);
  ui::Label first{&form, "First", 10, 10, 200, 20, "First place"};
  ui::Label second{&form, "Second", 10, 40, 200, 20, "Second place"};
  ui::Label back{&form, "Back", 10, 150, 80, 20, "Back"};
  Clickable(back);
  ui::SetFocusable(first);
  ui::SetFocusable(second);
  ExpectModal("Scores", [&](ui::Form&) {
    EXPECT_EQ(FocusedName(), "First place");
    EXPECT_EQ(Tabs(2), (std::vector<std::string>{"Second place", "Back"}));
    ui::SetFocusable(second, false);
    EXPECT_EQ(Tabs(2), (std::vector<std::string>{"First place", "Back"}));
    form.Close();
  });
  form.ShowModal();
}

// A log to read (the combat log) is a Tab stop whose arrows and presses are
// its own: they move its caret, not the focus, and press nothing.
TEST_F(Keyboard, TheArrowsOnALogToReadMoveItsCaretAndTheFocusStays) {
  ASSERT_TRUE(ActivateGameWindow());
  ui::Form form("Fight", 300, 260);
  std::vector<std::string> pressed;
  ui::Label fire{&form, "Fire", 10, 10, 80, 20, "Fire"};
  ui::Memo log{&form, "Log", 10, 40, 280, 150};
  ui::Label done{&form, "Done", 10, 220, 80, 20, "Done"};
  Clickable(fire, &pressed);
  Clickable(done, &pressed);
  for (const char* line : {"One", "Two", "Three"}) log.AddLine(line);
  ExpectModal("Fight", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Fire");
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(ui::FocusedWidget(), &log.Widget());
    log.moveCursor(QTextCursor::Start);
    for (Qt::Key key :
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space, Qt::Key_Return})
      PressKey(key);
    EXPECT_EQ(ui::FocusedWidget(), &log.Widget());
    EXPECT_EQ(log.textCursor().blockNumber(), 1) << "two lines down, one up";
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(Tabs(2), (std::vector<std::string>{"Done", "Fire"}));
    form.Close();
  });
  form.ShowModal();
}

// The edit box of a screen clicked while a window stands over it: the screen
// is active again with the focus where the click put it.
TEST_F(Keyboard, AScreenActivatedByAClickOnItsEditBoxKeepsTheFocusThere) {
  ASSERT_TRUE(ActivateGameWindow());
  NameScreen screen;
  ui::Form& form = screen.form;
  ui::Edit& name = screen.name;
  ui::Form late("Late", 200, 100, {.stayOnTop = true});
  ui::Label ok{&late, "Ok", 20, 60, 80, 24, "Ok"};
  Clickable(ok);
  ExpectModal("Name", [&](ui::Form&) {
    EXPECT_EQ(Tabs(1), std::vector<std::string>{"Done"});
    late.Show();
    ASSERT_EQ(ui::FocusedWidget(), &ok.Widget());
    // A click gives the box the focus before the press reaches it.
    name.Widget().setFocus(Qt::MouseFocusReason);
    ui::testing::ClickWidget(name.Widget());
    EXPECT_EQ(ui::FocusedWidget(), &name.Widget());
    late.Hide();
    EXPECT_EQ(ui::FocusedWidget(), &name.Widget()) << "the window closing leaves it there";
    form.Close();
  });
  form.ShowModal();
}

// The menu keys on a control with no information behind them tell a reader
// so, rather than passing in silence.
TEST_F(Keyboard, TheMenuKeysWhereThereIsNoInformationSaySo) {
  Screen s;
  ui::testing::SpeechLog speech;
  ExpectModal("Screen", [&](ui::Form&) {
    ASSERT_EQ(FocusedName(), "Trade");
    PressKey(Qt::Key_F10, Qt::ShiftModifier);
    ui::testing::ProcessEvents();
    s.Close();
  });
  s.ShowModal();
  EXPECT_EQ(speech.Lines(), std::vector<std::string>{"No information"});
  EXPECT_TRUE(s.pressed.empty());
}

}  // namespace
