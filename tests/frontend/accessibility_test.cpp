#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>

#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "ui/form.h"

namespace {

// The tree as a screen reader reads it: role and name of every showing
// control, depth first.
void Read(QAccessibleInterface* node, int depth, std::vector<std::string>& out) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    ASSERT_NE(child, nullptr);
    if (child->state().invisible) continue;
    const char* role = child->role() == QAccessible::Button       ? "button"
                       : child->role() == QAccessible::StaticText ? "label"
                       : child->role() == QAccessible::Pane       ? "panel"
                                                                  : "other";
    out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + role + " " +
                  child->text(QAccessible::Name).toStdString());
    Read(child, depth + 1, out);
  }
}

class ScreenReader : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!Form1) CreateForms();
  }
  void TearDown() override { Form1->Hide(); }
};

TEST_F(ScreenReader, ReadsTheStartMenuAsButtonsAndLabelsEachOnce) {
  Form1->TutorialMessage_Panel.Show();
  Form1->Show();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Form1);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->state().invisible);
  std::vector<std::string> read;
  Read(menu, 0, read);
  EXPECT_EQ(read, (std::vector<std::string>{"label Version 5", "button Start tutorial", "button Start a new game",
                                            "button Load a game", "button Highscores", "button Game settings",
                                            "button Credits", "button Exit", "panel ", "  label Tutorial",
                                            "  label " + Form1->TutorialText.Text(),
                                            "  label How to start the tutorial:",
                                            "  label " + Form1->TutorialHowToText.Text(),
                                            "  button Close this message"}));

  // Pressing a button is clicking it.
  QAccessibleInterface* close = QAccessible::queryAccessibleInterface(&Form1->SpeedButton6);
  ASSERT_NE(close->actionInterface(), nullptr);
  close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(Form1->TutorialMessage_Panel.Visible());

  // A form that is not shown is hidden from the reader with all it holds.
  Form1->Hide();
  EXPECT_TRUE(menu->state().invisible);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&Form1->Interface5)->state().invisible);
}

}  // namespace
