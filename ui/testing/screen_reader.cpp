/*
 * Walks Qt's accessibility tree to find, count, print and press nodes, and records what a reader
 * would speak. The searches and the printed reading leave out an invisible node together with
 * everything below it, and do not test or print the node they start from. SpeechLog fills one list
 * from two sources: notification events, whose text is read late, and focus changes, which are
 * looked at once the event loop runs again. Both sources call back into the log, so its destructor
 * has to detach them.
 */
#include "ui/testing/screen_reader.h"

#include <gtest/gtest.h>

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTimer>

#include "ui/accessibility.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"

namespace ui::testing {

namespace {

// A role without a word of its own still gives a line, as "other", so a node of an unexpected kind
// shows up in the reading.
std::string RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button: return "button";
    case QAccessible::StaticText: return "label";
    case QAccessible::ListItem: return "item";
    case QAccessible::List: return "list";
    case QAccessible::CheckBox: return "check box";
    case QAccessible::AlertMessage: return "alert";
    case QAccessible::Dialog: return "dialog";
    case QAccessible::Pane: return "panel";
    case QAccessible::Window: return "window";
    case QAccessible::Graphic: return "picture";
    case QAccessible::EditableText: return "edit";
    default: return "other";
  }
}

// Writes a node's line before those of its children. The children of the starting node have depth
// 0, so a button "Start" inside a top-level panel has depth 1 and reads "  button Start".
void Read(QAccessibleInterface* node, int depth, std::vector<std::string>& out) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child) {
      ADD_FAILURE() << "child " << i << " of " << node->text(QAccessible::Name).toStdString() << " is missing";
      continue;
    }
    const QAccessible::State state = child->state();
    if (state.invisible) continue;
    std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + RoleName(child->role()) + " " +
                       child->text(QAccessible::Name).toStdString();
    // Selection is written only when it is there, while a checkable node states both cases, so an
    // unchecked box can be told from a plain control.
    if (state.selectable && state.selected) line += " [selected]";
    if (state.checkable) line += state.checked ? " [checked]" : " [not checked]";
    out.push_back(line);
    Read(child, depth + 1, out);
  }
}

}  // namespace

QAccessibleInterface* AccessibleRoot() { return Accessible(&MainWindow()); }

QAccessibleInterface* Accessible(QObject* object) {
  // Qt keeps and owns the interface; callers must not delete it.
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
  if (!node) ADD_FAILURE() << "no accessible interface for " << object->objectName().toStdString();
  return node;
}

// A match nested inside an earlier child wins over a later sibling, since each subtree is searched
// to its end first. NoRole accepts whatever role the node has.
QAccessibleInterface* FindAccessible(QAccessibleInterface* from, const std::string& name, QAccessible::Role role) {
  if (!from) return nullptr;
  for (int i = 0; i < from->childCount(); ++i) {
    QAccessibleInterface* child = from->child(i);
    if (!child || child->state().invisible) continue;
    if (child->text(QAccessible::Name).toStdString() == name && (role == QAccessible::NoRole || child->role() == role))
      return child;
    if (QAccessibleInterface* found = FindAccessible(child, name, role)) return found;
  }
  return nullptr;
}

QAccessibleInterface* FindAccessible(QObject* from, const std::string& name, QAccessible::Role role) {
  return FindAccessible(Accessible(from), name, role);
}

// The search goes on below a match: a panel named "Trade" that holds a label "Trade" counts 2.
int CountAccessible(QAccessibleInterface* from, const std::string& name) {
  if (!from) return 0;
  int count = 0;
  for (int i = 0; i < from->childCount(); ++i) {
    QAccessibleInterface* child = from->child(i);
    if (!child || child->state().invisible) continue;
    if (child->text(QAccessible::Name).toStdString() == name) ++count;
    count += CountAccessible(child, name);
  }
  return count;
}

int CountAccessible(QObject* from, const std::string& name) { return CountAccessible(Accessible(from), name); }

std::vector<std::string> ReadAccessible(QAccessibleInterface* from) {
  std::vector<std::string> out;
  if (from) Read(from, 0, out);
  return out;
}

std::vector<std::string> AccessibleWindows() {
  std::vector<std::string> names;
  QAccessibleInterface* root = AccessibleRoot();
  for (int i = 0; root && i < root->childCount(); ++i)
    if (QAccessibleInterface* child = root->child(i)) names.push_back(child->object()->objectName().toStdString());
  return names;
}

std::string FocusedName() {
  QWidget* focus = FocusedWidget();
  // Focus on the form itself means that none of its controls has it, which gives the empty name.
  if (!focus || dynamic_cast<Form*>(focus)) return {};
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focus);
  return node ? node->text(QAccessible::Name).toStdString() : std::string();
}

SpeechLog::SpeechLog() {
  // A notification is read some time after it showed: its text is taken
  // when the next one shows, or when the lines are asked for.
  ui::SetReaderListener([this](const QAccessibleEvent& event) {
    QAccessibleInterface* node = event.accessibleInterface();
    if (!node || node->role() != QAccessible::Notification || event.type() != QAccessible::ObjectShow) return;
    // The previous notification's text must be taken now, before pending_ is pointed at the new
    // one.
    ReadPending();
    // An empty line holds the place, which keeps the lines in showing order though the text comes
    // later: with two lines present, the new index is 2 and lines_[2] is filled by ReadPending.
    pendingLine_ = lines_.size();
    lines_.emplace_back();
    pending_ = node->object();
  });
  // The focus as the desktop's bridge tells it: a control that gets it.
  // A reader knows an object by its interface: the same control given a new
  // one is a new object to it.
  // It looks at the focus once the events that moved it are handled, and
  // passes over a focus already gone by then (as a reader does that finds the
  // object it was told of no longer focused).
  focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, &context_, [this](QWidget*, QWidget*) {
    // Several focus changes before the timer fires share one look at the final focus.
    if (focusPending_) return;
    focusPending_ = true;
    QTimer::singleShot(0, &context_, [this] {
      focusPending_ = false;
      FocusSettled(QApplication::focusWidget());
    });
  });
}

void SpeechLog::FocusSettled(QWidget* now) {
  {
    if (!now || dynamic_cast<Form*>(now) || IsMainWindow(now)) return;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(now);
    // Stops at a focus already handled. The id belongs to the interface, not the widget, so a
    // control with a renewed interface passes as new.
    if (!node || QAccessible::uniqueId(node) == focus_) return;
    focus_ = QAccessible::uniqueId(node);
    // Climbs to the nearest alert, dialog or window around the control; if there is none, the id
    // below is 0.
    QAccessibleInterface* window = node->parent();
    while (window && window->role() != QAccessible::AlertMessage && window->role() != QAccessible::Dialog &&
           window->role() != QAccessible::Window)
      window = window->parent();
    const QAccessible::Id entered = window ? QAccessible::uniqueId(window) : 0;
    if (entered == focusWindow_) return;
    // A plain window is remembered though it speaks no line. Focus going from a dialog to the main
    // window and back therefore speaks the dialog twice, while moves inside the dialog add
    // nothing.
    focusWindow_ = entered;
    if (window && window->role() != QAccessible::Window)
      lines_.push_back(window->text(QAccessible::Name).toStdString() + " " +
                       window->text(QAccessible::Description).toStdString());
  }
}

SpeechLog::~SpeechLog() {
  QObject::disconnect(focusWatch_);
  // The listener captures this log, so it must not outlive it.
  ui::SetReaderListener({});
}

// Const because the readers of the log call it, hence the mutable members. If the notification's
// object is already destroyed, the QPointer is null and its line stays empty.
void SpeechLog::ReadPending() const {
  if (!pending_) return;
  if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(pending_))
    lines_[pendingLine_] = node->text(QAccessible::Name).toStdString();
  pending_ = nullptr;
}

// Asking fixes the pending text: what is added to that notification afterwards no longer reaches
// its line. The reference is to the live list, which later events extend.
const std::vector<std::string>& SpeechLog::Lines() const {
  ReadPending();
  return lines_;
}

int SpeechLog::Count(const std::string& text) const {
  ReadPending();
  int count = 0;
  for (const std::string& line : lines_)
    if (line.find(text) != std::string::npos) ++count;
  return count;
}

// A failed ASSERT returns from this function only; the calling test runs on with the failure
// recorded.
void PressAccessible(QAccessibleInterface* node) {
  ASSERT_NE(node, nullptr) << "nothing to press";
  QAccessibleActionInterface* actions = node->actionInterface();
  ASSERT_NE(actions, nullptr) << node->text(QAccessible::Name).toStdString() << " has no actions";
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
      << node->text(QAccessible::Name).toStdString() << " cannot be pressed";
  actions->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace ui::testing
