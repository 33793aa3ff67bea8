#pragma once
// A screen reader in tests: the game's forms read and pressed through Qt's
// accessibility tree, the same calls the desktop's accessibility bus makes.
//
//   QAccessibleInterface* start = ui::testing::FindAccessible(startMenu, "Start a new game");
//   ui::testing::PressAccessible(start);   // returns at once
//   ui::testing::ProcessEvents();          // the press is done here

#include <string>
#include <vector>

#include <QAccessible>
#include <QObject>
#include <QPointer>

class QObject;
class QWidget;

namespace ui::testing {

// The tree's root: the main window, holding the forms the player can use now.
QAccessibleInterface* AccessibleRoot();
// The interface of a form or control (fails the test when there is none).
QAccessibleInterface* Accessible(QObject* object);
// The showing node under `from` (depth first) with this name (and role, when
// one is given), or nullptr.
QAccessibleInterface* FindAccessible(QAccessibleInterface* from, const std::string& name,
                                     QAccessible::Role role = QAccessible::NoRole);
QAccessibleInterface* FindAccessible(QObject* from, const std::string& name,
                                     QAccessible::Role role = QAccessible::NoRole);
// How many showing nodes under `from` bear this name (one control, one name).
int CountAccessible(QAccessibleInterface* from, const std::string& name);
int CountAccessible(QObject* from, const std::string& name);
// What a reader reads under `from`: one line per showing node, depth first,
// as "role name" ("button Trade menu", "list ", "item Food, 35 [selected]",
// "check box Play background music [checked]"),
// indented two spaces a level.
std::vector<std::string> ReadAccessible(QAccessibleInterface* from);
// The names of the forms the root holds, lowest first.
std::vector<std::string> AccessibleWindows();
// The name a screen reader gives the control that has the keyboard focus
// ("" when no control of a form has it).
std::string FocusedName();
// What a reader speaks while it lives, as the game tells it: each
// notification as it shows (a line added to it before a reader could ask for
// it is read with it), and a notice or question the focus moves into (its
// name and description); a focus told again on the control that had it says
// nothing, as it says nothing to a reader.
class SpeechLog {
 public:
  SpeechLog();
  ~SpeechLog();
  SpeechLog(const SpeechLog&) = delete;
  SpeechLog& operator=(const SpeechLog&) = delete;
  const std::vector<std::string>& Lines() const;
  // How many of the lines spoken hold the text.
  int Count(const std::string& text) const;

 private:
  void FocusSettled(QWidget* now);
  void ReadPending() const;
  mutable std::vector<std::string> lines_;
  mutable QPointer<QObject> pending_;
  std::size_t pendingLine_ = 0;
  QAccessible::Id focus_ = 0;
  QAccessible::Id focusWindow_ = 0;
  bool focusPending_ = false;
  QObject context_;
  QMetaObject::Connection focusWatch_;
};

// Presses the node through its action interface (fails the test when it has
// no press); answers at once, the press is done by the events that follow.
void PressAccessible(QAccessibleInterface* node);

}  // namespace ui::testing
