// Every screen the screenshot tool draws, gone through by keys only: each
// control a screen reader finds to press, select or type in takes the focus;
// Tab goes round every stop once and Shift+Tab back the same way; the arrows
// reach every item of each group from where Tab enters it; the focus mark is
// round the focused control; a window the screen opened over it closes with
// Escape and the keys go on to the screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>

#include "tools/screenshot/screens.h"
#include "ui/accessibility.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::PressKey;

bool Operated(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::ListItem:
    case QAccessible::CheckBox:
    case QAccessible::EditableText: return true;
    default: return false;
  }
}

// The controls of the tree a reader would press, select or type in.
void OperatedControls(QAccessibleInterface* node, std::vector<QWidget*>& out) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child || child->state().invisible) continue;
    if (Operated(child->role()) && !child->state().disabled)
      if (auto* widget = qobject_cast<QWidget*>(child->object())) out.push_back(widget);
    OperatedControls(child, out);
  }
}

std::string Describe(QWidget* widget) {
  if (!widget) return "(nothing)";
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
  return widget->objectName().toStdString() + " \"" +
         (node ? node->text(QAccessible::Name).toStdString() : std::string()) + "\"";
}

class EveryScreenByKeys : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    ui::InstallAccessibility();
    ui::MainWindow().resize(1024, 768);
  }
};

// Goes through the form that takes the keys, as said above.
void GoThroughByKeys(ui::Form* form, const std::string& sampleName) {
  const bool print = std::getenv("KV_PRINT_FOCUS") != nullptr;

  const std::vector<QWidget*> order = ui::FocusOrder(*form);
  std::vector<QWidget*> operated;
  OperatedControls(QAccessible::queryAccessibleInterface(form), operated);
  for (QWidget* control : operated)
    EXPECT_NE(std::find(order.begin(), order.end(), control), order.end())
        << Describe(control) << " is read as a control but takes no focus";

  if (order.empty()) {
    // A screen with nothing to press (the flight's countdown): the keys find nothing.
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(ui::MarkedControl(), nullptr);
    return;
  }

  // Tab round: every stop once, back where it started; then Shift+Tab back.
  PressKey(Qt::Key_Tab);
  QWidget* first = ui::FocusedWidget();
  std::vector<QWidget*> stops{first};
  for (std::size_t i = 0; i <= order.size(); ++i) {
    PressKey(Qt::Key_Tab);
    if (ui::FocusedWidget() == first) break;
    stops.push_back(ui::FocusedWidget());
  }
  EXPECT_EQ(ui::FocusedWidget(), first) << "Tab goes round";
  std::set<QWidget*> reached(stops.begin(), stops.end());
  EXPECT_EQ(reached.size(), stops.size()) << "no stop twice in one round";
  EXPECT_EQ(ui::MarkedControl(), first) << "the mark is round the focused control";
  std::vector<QWidget*> back{first};
  for (std::size_t i = 1; i < stops.size(); ++i) {
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    back.push_back(ui::FocusedWidget());
  }
  std::reverse(back.begin() + 1, back.end());
  EXPECT_EQ(back, stops) << "Shift+Tab goes the same way back";

  // From each stop, walks with each arrow (as far as it goes) reach every
  // item of its group. A window that keeps Up and Down (the goods) moves its
  // selection with them and the focus follows it, so each walk starts again
  // from an item already reached.
  for (QWidget* stop : stops) {
    std::deque<QWidget*> todo{stop};
    std::set<QWidget*> seen{stop};
    while (!todo.empty()) {
      QWidget* from = todo.front();
      todo.pop_front();
      for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        ui::FocusControl(*from);
        QWidget* before = from;
        for (std::size_t step = 0; step < order.size(); ++step) {
          PressKey(key);
          QWidget* now = ui::FocusedWidget();
          if (!now || now == before) break;
          before = now;
          if (reached.contains(now)) break;  // another stop: the arrows went on like Tab
          if (seen.insert(now).second) todo.push_back(now);
        }
      }
    }
    reached.insert(seen.begin(), seen.end());
  }
  for (QWidget* control : order) EXPECT_TRUE(reached.contains(control)) << Describe(control) << " cannot be reached";

  if (print) {
    std::printf("== %s (%s)\n", sampleName.c_str(), form->objectName().toStdString().c_str());
    for (QWidget* stop : stops) std::printf("  %s\n", Describe(stop).c_str());
  }
}

// The screen, and before it each window it opened over it (the galaxy map's
// target window): those are gone through first and closed with Escape.
TEST_P(EveryScreenByKeys, ReachesEachControlByTabAndTheArrows) {
  auto sample = ScreenSampleNamed(GetParam()).make();
  if (!sample->Visible()) sample->Show();
  const auto settle = [] {  // the windows the sample opened become active in turn
    for (int i = 0; i < 5; ++i) ui::testing::ProcessEvents(10);
  };
  settle();
  std::vector<ui::Form*> checked;
  for (int round = 0; round < 4; ++round) {
    ui::Form* form = ui::KeyboardForm();
    ASSERT_NE(form, nullptr);
    if (std::find(checked.begin(), checked.end(), form) != checked.end()) break;
    SCOPED_TRACE(form->objectName().toStdString());
    GoThroughByKeys(form, GetParam());
    checked.push_back(form);
    if (form == sample.get()) break;
    PressKey(Qt::Key_Escape);
    settle();
  }
  EXPECT_NE(std::find(checked.begin(), checked.end(), sample.get()), checked.end())
      << "the keys reach the screen once the windows over it are closed";
  sample->Hide();
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryScreenByKeys, ::testing::ValuesIn(ScreenSampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
