// Every screen the screenshot tool draws, read through the accessibility tree
// as a screen reader reads it: each window has a name, each control a player
// can press or select takes the keyboard focus and has a name, and no two
// showing controls of one window share a name (a reader could not tell them
// apart).
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>

#include "tools/screenshot/screens.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/screen_reader.h"

namespace {

bool Operated(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::ListItem:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::Cell:
    case QAccessible::Row: return true;
    default: return false;
  }
}

struct Faults {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
};

// A label of the compatibility mode names the control it stands for (or is
// the control): it is no second control of the same name.
void ReadControls(QAccessibleInterface* node, const std::string& window, std::map<std::string, std::string>& names,
                  Faults& faults) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child || child->state().invisible) continue;
    const std::string name = child->text(QAccessible::Name).toStdString();
    if (Operated(child->role())) {
      const std::string object = child->object() ? child->object()->objectName().toStdString() : std::string("?");
      auto* widget = qobject_cast<QWidget*>(child->object());
      if (!child->state().disabled && (!widget || !ui::TakesKeyboardFocus(*widget)))
        faults.Add(window + ": " + object + " (\"" + name + "\") takes no keyboard focus");
      if (name.empty()) {
        faults.Add(window + ": " + object + " has no name");
      } else if (const auto [first, added] = names.emplace(name, object); !added) {
        faults.Add(window + ": " + first->second + " and " + object + " are both named \"" + name + "\"");
      }
    }
    ReadControls(child, window, names, faults);
  }
}

class EveryScreen : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    ui::InstallAccessibility();
    ui::MainWindow().resize(1024, 768);
  }
};

TEST_P(EveryScreen, NamesItsWindowsAndEachControlOnce) {
  auto form = ScreenSampleNamed(GetParam()).make();
  if (!form->Visible()) form->Show();
  ui::testing::ProcessEvents();

  Faults faults;
  QAccessibleInterface* root = ui::testing::AccessibleRoot();
  ASSERT_GT(root->childCount(), 0);
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* window = root->child(i);
    ASSERT_NE(window, nullptr);
    const std::string object = window->object()->objectName().toStdString();
    const std::string name = window->text(QAccessible::Name).toStdString();
    if (name.empty()) faults.Add(object + " has no name");
    if (std::getenv("KV_PRINT_READING")) {
      std::printf("== %s: %s\n", object.c_str(), name.c_str());
      for (const std::string& line : ui::testing::ReadAccessible(window)) std::printf("  %s\n", line.c_str());
    }
    std::map<std::string, std::string> names;
    ReadControls(window, object, names, faults);
  }
  form->Hide();
  EXPECT_TRUE(faults.lines.empty()) << [&] {
    std::string all;
    for (const std::string& line : faults.lines) all += line + "\n";
    return all;
  }();
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryScreen, ::testing::ValuesIn(ScreenSampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
