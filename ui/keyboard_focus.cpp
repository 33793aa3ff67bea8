#include "ui/keyboard_focus.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tutorial_panels.h"

namespace ui {

namespace {

constexpr const char* kGroupProperty = "kvFocusGroup";
constexpr const char* kFocusableProperty = "kvFocusable";

Form* FormOfWidget(const QWidget* widget) {
  if (Form* owner = FormOfCloseBox(widget)) return owner;
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (auto* form = dynamic_cast<const Form*>(w)) return const_cast<Form*>(form);
  return nullptr;
}

bool Editable(const QWidget& widget) {
  const auto* edit = qobject_cast<const QLineEdit*>(&widget);
  return edit && !edit->isReadOnly();
}

// A text to read (the combat log): the arrows and Page keys move its caret.
bool ReadOnlyText(const QWidget& widget) {
  const auto* text = qobject_cast<const QTextEdit*>(&widget);
  return text && text->isReadOnly();
}

// Push buttons, edit boxes and texts answer Enter, Space and the arrows themselves.
bool TakesOwnKeys(const QWidget& widget) {
  return qobject_cast<const QPushButton*>(&widget) || Editable(widget) || ReadOnlyText(widget);
}
bool TakesOwnArrows(const QWidget& widget) { return Editable(widget) || ReadOnlyText(widget); }

quintptr GroupOf(const QWidget& widget) {
  const QVariant group = widget.property(kGroupProperty);
  if (group.isValid()) return group.value<quintptr>();
  // The selectable items lying in one panel are one list.
  if (IsSelectableItem(widget)) return reinterpret_cast<quintptr>(widget.parentWidget());
  return 0;
}

QString NameOf(QWidget& widget) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&widget);
  return node ? node->text(QAccessible::Name) : QString();
}

// ---- Reading order

struct Item {
  QRect rect;
  QWidget* leaf = nullptr;
  std::vector<QWidget*> inside;  // a panel's controls, in order
};

// Top to bottom; items whose middles lie within each other's height are one
// line, read left to right.
void SortInReadingOrder(std::vector<Item>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.rect.top() < b.rect.top(); });
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  std::size_t start = 0;
  while (start < items.size()) {
    const QRect anchor = items[start].rect;
    std::size_t end = start + 1;
    const auto sameLine = [&anchor](const QRect& r) {
      return std::abs(r.center().y() - anchor.center().y()) * 2 < std::min(r.height(), anchor.height()) ||
             (r.top() == anchor.top());
    };
    while (end < items.size() && sameLine(items[end].rect)) ++end;
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                     items.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Item& a, const Item& b) { return a.rect.left() < b.rect.left(); });
    for (std::size_t i = start; i < end; ++i) sorted.push_back(std::move(items[i]));
    start = end;
  }
  items = std::move(sorted);
}

void Collect(const QWidget& container, std::vector<QWidget*>& out) {
  std::vector<Item> items;
  for (QObject* object : container.children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow() || widget->isHidden()) continue;
    Item item{widget->geometry(), nullptr, {}};
    if (TakesKeyboardFocus(*widget)) {
      item.leaf = widget;
    } else {
      Collect(*widget, item.inside);
      if (item.inside.empty()) continue;
    }
    items.push_back(std::move(item));
  }
  SortInReadingOrder(items);
  for (Item& item : items) {
    if (item.leaf)
      out.push_back(item.leaf);
    else
      out.insert(out.end(), item.inside.begin(), item.inside.end());
  }
}

// ---- The state

struct State {
  std::unordered_map<const Form*, QPointer<QWidget>> lastInForm;
  std::unordered_map<quintptr, QPointer<QWidget>> lastInGroup;
  bool markWanted = false;
  bool alwaysShown = false;
  int keyboardPresses = 0;  // a press the keyboard makes is not the mouse's
  bool settlePending = false;
  QPointer<QWidget> focused;              // the control given the focus last
  QPointer<QWidget> openedPanel, opener;  // a panel the keys opened, and the control that did
};
State& Keyboard() {
  static auto* state = new State;
  return *state;
}

// The mark round the focused control: a thin light frame with a dark edge,
// drawn above the controls of its form and passing the mouse through.
class FocusMarkWidget : public Shape {
 public:
  FocusMarkWidget() : Shape(nullptr, "FocusMark", 0, 0, 0, 0) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }
  QPointer<QWidget> around;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    p.setPen(QPen(QColor(10, 14, 22), 1));
    p.drawRect(outer);
    p.drawRect(outer.adjusted(3, 3, -3, -3));
    p.setPen(QPen(QColor(255, 204, 64), 2));
    p.drawRect(QRectF(outer).adjusted(1.5, 1.5, -1.5, -1.5));
  }
};

QPointer<FocusMarkWidget>& Mark() {
  static QPointer<FocusMarkWidget> mark;
  return mark;
}

// Keeps the mark on its control as the control moves, resizes or hides.
class MarkFollower : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide || type == QEvent::Show ||
        type == QEvent::EnabledChange || type == QEvent::ZOrderChange)
      if (Mark() && object == Mark()->around) QTimer::singleShot(0, this, [] { UpdateMark(); });
    return false;
  }
  static void UpdateMark();
};
MarkFollower& Follower() {
  static auto* follower = new MarkFollower;
  return *follower;
}

void StackAboveControl(QWidget& mark, QWidget& layer, QWidget& control);

void MarkFollower::UpdateMark() {
  State& state = Keyboard();
  QWidget* focus = FocusedWidget();
  const bool show = (state.markWanted || state.alwaysShown) && focus && TakesKeyboardFocus(*focus);
  QPointer<FocusMarkWidget>& mark = Mark();
  if (mark && mark->around && mark->around != focus) mark->around->removeEventFilter(&Follower());
  if (!show) {
    if (mark) {
      mark->around = nullptr;
      mark->hide();
    }
    return;
  }
  Form* form = FormOfWidget(focus);
  QWidget* layer = FormOfCloseBox(focus) ? &form->Outer() : static_cast<QWidget*>(form);
  if (!mark) mark = new FocusMarkWidget;
  if (mark->parentWidget() != layer) mark->setParent(layer);
  if (mark->around != focus) {
    mark->around = focus;
    focus->installEventFilter(&Follower());
  }
  const QRect bounds = QRect(focus->mapTo(layer, QPoint(0, 0)), focus->size()).adjusted(-3, -3, 3, 3);
  mark->setGeometry(bounds.intersected(layer->rect()));
  mark->show();
  StackAboveControl(*mark, *layer, *focus);
  mark->update();
}

// The mark lies above the controls, but under a panel shown over the focused
// control (an ability's information): it covers the mark with the control.
void StackAboveControl(QWidget& mark, QWidget& layer, QWidget& control) {
  QWidget* part = &control;
  while (part->parentWidget() && part->parentWidget() != &layer) part = part->parentWidget();
  const QRect at(control.mapTo(&layer, QPoint(0, 0)), control.size());
  bool above = false;
  for (QObject* object : layer.children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget == &mark || widget->isWindow()) continue;
    if (above && !widget->isHidden() && dynamic_cast<Panel*>(widget) && widget->geometry().intersects(at)) {
      mark.stackUnder(widget);
      return;
    }
    if (widget == part) above = true;
  }
  mark.raise();
}

void UpdateMark() { MarkFollower::UpdateMark(); }

// The control of the form with the focus. Only push buttons and edit boxes
// take it by themselves (a click); the other controls have it from here.
QWidget* FocusIn(Form& form) {
  QWidget* focus = FocusedWidget();
  if (!focus || FormOfWidget(focus) != &form || !TakesKeyboardFocus(*focus)) return nullptr;
  return focus == Keyboard().focused || TakesOwnKeys(*focus) || FormOfCloseBox(focus) ? focus : nullptr;
}

void Remember(QWidget& widget) {
  State& state = Keyboard();
  if (Form* form = FormOfWidget(&widget)) state.lastInForm[form] = &widget;
  if (const quintptr group = GroupOf(widget)) state.lastInGroup[group] = &widget;
}

std::vector<QWidget*> GroupMembers(const std::vector<QWidget*>& order, quintptr group) {
  std::vector<QWidget*> members;
  for (QWidget* w : order)
    if (GroupOf(*w) == group) members.push_back(w);
  return members;
}

// The first of a group's items as the player reads the screen (the items of
// the ability bar lie in panels of their own).
QWidget* FirstInReadingOrder(const std::vector<QWidget*>& members) {
  std::vector<Item> items;
  items.reserve(members.size());
  for (QWidget* w : members) items.push_back(Item{QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()), w, {}});
  SortInReadingOrder(items);
  return items.front().leaf;
}

// Where Tab enters a group: the focus already in it, its selected item, the
// item focused there last, its first.
QWidget* EntryOf(const std::vector<QWidget*>& members, QWidget* current) {
  if (std::find(members.begin(), members.end(), current) != members.end()) return current;
  for (QWidget* w : members)
    if (IsSelectedItem(*w)) return w;
  const auto last = Keyboard().lastInGroup.find(GroupOf(*members.front()));
  if (last != Keyboard().lastInGroup.end() && last->second &&
      std::find(members.begin(), members.end(), last->second.data()) != members.end())
    return last->second;
  return FirstInReadingOrder(members);
}

// The stops of Tab: each control outside a group, and each group once.
std::vector<QWidget*> TabStops(const std::vector<QWidget*>& order, QWidget* current) {
  std::vector<QWidget*> stops;
  std::vector<quintptr> seen;
  for (QWidget* w : order) {
    const quintptr group = GroupOf(*w);
    if (group == 0) {
      stops.push_back(w);
    } else if (std::find(seen.begin(), seen.end(), group) == seen.end()) {
      seen.push_back(group);
      const std::vector<QWidget*> members = GroupMembers(order, group);
      stops.push_back(members.size() > 1 ? EntryOf(members, current) : w);
    }
  }
  return stops;
}

QWidget* InitialControl(Form& form) {
  const std::vector<QWidget*> order = FocusOrder(form);
  if (order.empty()) return nullptr;
  // A screen that asks for a text (the name) starts in its edit box.
  for (QWidget* w : order)
    if (Editable(*w)) return w;
  return TabStops(order, nullptr).front();
}

// Where the focus goes when the form takes the keys: the control focused
// there last, else its first.
QWidget* ControlToFocus(Form& form) {
  const auto last = Keyboard().lastInForm.find(&form);
  if (last != Keyboard().lastInForm.end() && last->second && TakesKeyboardFocus(*last->second) &&
      FormOfWidget(last->second) == &form) {
    // An item of a list whose selection has moved on meanwhile: the focus
    // goes to the selected item, so that the two agree.
    QWidget* control = last->second;
    if (const quintptr group = GroupOf(*control); group && !IsSelectedItem(*control))
      for (QWidget* w : GroupMembers(FocusOrder(form), group))
        if (IsSelectedItem(*w)) return w;
    return control;
  }
  return InitialControl(form);
}

QWidget* TopmostWayOut(const QWidget& container);

// A panel the keys opened that stands over controls of its screen and closes
// by a way out of its own (the options over the map, an ability's
// information over the skills): Tab and the arrows stay among its controls
// until it closes. One that opens beside them is a part of the screen.
std::vector<QWidget*> WithinOpenedPanel(std::vector<QWidget*> order) {
  const QPointer<QWidget>& panel = Keyboard().openedPanel;
  if (!panel || !panel->isVisible() || !TopmostWayOut(*panel)) return order;
  const QRect area(panel->mapTo(panel->window(), QPoint(0, 0)), panel->size());
  std::vector<QWidget*> inside;
  bool over = false;
  for (QWidget* w : order)
    if (panel->isAncestorOf(w))
      inside.push_back(w);
    else
      over = over || area.intersects(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()));
  return inside.empty() || !over ? order : inside;
}

void MoveByTab(Form& form, bool forward) {
  const std::vector<QWidget*> order = WithinOpenedPanel(FocusOrder(form));
  if (order.empty()) return;
  QWidget* current = FocusIn(form);
  const std::vector<QWidget*> stops = TabStops(order, current);
  const auto at = std::find(stops.begin(), stops.end(), current);
  const auto n = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t next;
  if (at == stops.end())
    next = forward ? 0 : n - 1;
  else
    next = ((at - stops.begin()) + (forward ? 1 : n - 1)) % n;
  FocusControl(*stops[static_cast<std::size_t>(next)]);
}

// The nearest item of the group in the arrow's direction.
QWidget* Nearest(const std::vector<QWidget*>& members, QWidget& from, int key) {
  const QPoint origin = from.mapTo(from.window(), from.rect().center());
  QWidget* best = nullptr;
  long bestScore = std::numeric_limits<long>::max();
  for (QWidget* w : members) {
    if (w == &from) continue;
    const QPoint d = w->mapTo(w->window(), w->rect().center()) - origin;
    long along = 0, across = 0;
    switch (key) {
      case keys::Left: along = -d.x(), across = std::abs(d.y()); break;
      case keys::Right: along = d.x(), across = std::abs(d.y()); break;
      case keys::Up: along = -d.y(), across = std::abs(d.x()); break;
      default: along = d.y(), across = std::abs(d.x()); break;
    }
    if (along <= 0 || across > 2 * along) continue;
    const long score = along + 2 * across;
    if (score < bestScore) bestScore = score, best = w;
  }
  return best;
}

// Whether the members lie in one row (`row`) or one column: every middle
// within the first member's height (or width).
bool OneLine(const std::vector<QWidget*>& members, bool row) {
  const QWidget* first = members.front();
  const QPoint at = first->mapTo(first->window(), first->rect().center());
  for (const QWidget* w : members) {
    const QPoint d = w->mapTo(w->window(), w->rect().center()) - at;
    if (row ? std::abs(d.y()) > first->height() / 2 : std::abs(d.x()) > first->width() / 2) return false;
  }
  return true;
}

// The arrow along a line for one across it: Up goes back, Down on.
int LineKey(int key) {
  switch (key) {
    case keys::Up: return keys::Left;
    case keys::Down: return keys::Right;
    case keys::Left: return keys::Up;
    default: return keys::Down;
  }
}

void MoveByArrow(Form& form, int key) {
  QWidget* current = FocusIn(form);
  const std::vector<QWidget*> order = WithinOpenedPanel(FocusOrder(form));
  if (!current) {
    if (!order.empty()) FocusControl(*TabStops(order, nullptr).front());
    return;
  }
  const quintptr group = GroupOf(*current);
  const std::vector<QWidget*> members = group ? GroupMembers(order, group) : std::vector<QWidget*>{};
  if (members.size() > 1) {
    QWidget* next = Nearest(members, *current, key);
    // A list laid out in one row (the mission offers) or one column: the
    // arrows across it go along it, as in any list.
    if (!next) {
      const bool across = key == keys::Up || key == keys::Down;
      if (OneLine(members, across)) next = Nearest(members, *current, LineKey(key));
    }
    if (next) FocusControl(*next);
    return;
  }
  MoveByTab(form, key == keys::Right || key == keys::Down);
}

class KeyboardPress {
 public:
  KeyboardPress() { ++Keyboard().keyboardPresses; }
  ~KeyboardPress() { --Keyboard().keyboardPresses; }
  KeyboardPress(const KeyboardPress&) = delete;
  KeyboardPress& operator=(const KeyboardPress&) = delete;
};

// The pop-up panels of the form shown now (an ability's information, the
// options, the offers), not the tutorial's.
std::vector<QWidget*> ShownPanels(const Form& form) {
  std::vector<QWidget*> shown;
  for (Panel* panel : form.findChildren<Panel*>())
    if (panel->isVisible() && !dynamic_cast<TopPanel*>(panel)) shown.push_back(panel);
  return shown;
}

// After a press: a panel it opened takes the focus on its first control, and
// when a press closes that panel the focus goes back to the control that
// opened it.
void FollowPanels(Form& form, const std::vector<QWidget*>& shownBefore, QWidget* pressed) {
  State& state = Keyboard();
  const std::vector<QWidget*> order = FocusOrder(form);
  for (QWidget* panel : ShownPanels(form)) {
    if (std::find(shownBefore.begin(), shownBefore.end(), panel) != shownBefore.end()) continue;
    std::vector<QWidget*> inside;
    for (QWidget* w : order)
      if (panel->isAncestorOf(w)) inside.push_back(w);
    if (inside.empty()) continue;
    state.openedPanel = panel;
    state.opener = pressed;
    FocusControl(*TabStops(inside, nullptr).front());
    return;
  }
  if (!state.openedPanel || !state.openedPanel->isHidden()) return;
  // A panel the mouse closed is forgotten at the next press: its opener must
  // not pull the focus out of a window that press opens.
  const bool closedNow = std::find(shownBefore.begin(), shownBefore.end(), state.openedPanel) != shownBefore.end();
  QPointer<QWidget> opener = state.opener;
  // The focus left for nowhere a key acts (not for a window the press opened).
  QWidget* now = FocusedWidget();
  const bool focusLeft = !now || !TakesKeyboardFocus(*now) || state.openedPanel->isAncestorOf(now);
  state.openedPanel = nullptr;
  state.opener = nullptr;
  if (closedNow && opener && TakesKeyboardFocus(*opener) && focusLeft) FocusControl(*opener);
}

void Press(QWidget& control, bool menu) {
  KeyboardPress scope;
  QPointer<Form> form = FormOfWidget(&control);
  const std::vector<QWidget*> shownBefore = form ? ShownPanels(*form) : std::vector<QWidget*>{};
  QPointer<QWidget> pressed = &control;
  PressNow(control, menu);
  // Also when the press closed the form: a panel the press hid as it closed
  // the form is forgotten, not kept to hold Tab when the form shows again.
  if (form) FollowPanels(*form, shownBefore, pressed);
  UpdateMark();
}

// The focus left the controls of the form that takes input (its control was
// hidden, a window closed): it goes back there once the events settle.
void Settle() {
  State& state = Keyboard();
  state.settlePending = false;
  Form* form = KeyboardForm();
  if (!form || !MainWindow().isActiveWindow()) return;
  if (FocusIn(*form)) return;
  keyboard::FocusOnActivate(*form);
}

void FocusChanged(QWidget*, QWidget* now) {
  UpdateMark();
  State& state = Keyboard();
  if (state.settlePending || (now && TakesKeyboardFocus(*now))) return;
  state.settlePending = true;
  QTimer::singleShot(0, qApp, &Settle);
}

bool IsTab(const QKeyEvent& event) { return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab; }
bool Backwards(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
}
bool IsMenuKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && (event.modifiers() & Qt::ShiftModifier));
}
int ArrowOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Down: return keys::Down;
    default: return 0;
  }
}

// The way out a form's controls name.
bool NamesWayOut(const QString& name) {
  static const char* const ways[] = {"Close",
                                     "Back",
                                     "Cancel",
                                     "No",
                                     "Back to space",
                                     "Leave bank",
                                     "Leave outpost",
                                     "Return to game",
                                     "Close the offers",
                                     "Close the information"};
  for (const char* way : ways)
    if (name == QLatin1String(way)) return true;
  return false;
}

// The topmost control naming a way out: later children lie above earlier ones.
QWidget* TopmostWayOut(const QWidget& container) {
  const QObjectList& children = container.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* widget = qobject_cast<QWidget*>(*it);
    if (!widget || widget->isWindow() || widget->isHidden()) continue;
    if (TakesKeyboardFocus(*widget)) {
      if (NamesWayOut(NameOf(*widget))) return widget;
    } else if (QWidget* inside = TopmostWayOut(*widget)) {
      return inside;
    }
  }
  return nullptr;
}

}  // namespace

QWidget* FocusedWidget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return Keyboard().focused;
}

bool TakesKeyboardFocus(const QWidget& widget) {
  if (!widget.isVisible() || !widget.isEnabled()) return false;
  if (dynamic_cast<const Form*>(&widget)) return false;
  Form* form = FormOfWidget(&widget);
  if (!form || !form->Visible() || !AcceptsInput(*form)) return false;
  if (FormOfCloseBox(&widget) || TakesOwnKeys(widget)) return true;
  if (widget.property(kFocusableProperty).toBool()) return true;
  return IsPressable(widget);
}

std::vector<QWidget*> FocusOrder(Form& form) {
  std::vector<QWidget*> order;
  if (!form.Visible() || !AcceptsInput(form)) return order;
  Collect(form, order);
  if (QWidget* box = form.CloseBox(); box && TakesKeyboardFocus(*box)) order.push_back(box);
  return order;
}

void FocusControl(QWidget& widget) {
  Remember(widget);
  Keyboard().focused = &widget;
  // Asked of the application, not of FocusedWidget(): where the window has
  // no focus at all (the form that held it went away), that answers with
  // the control just recorded, and the focus would never move there.
  if (QApplication::focusWidget() != &widget) widget.setFocus(Qt::TabFocusReason);
  UpdateMark();
}

void StartFocusOn(QWidget& widget) {
  State& state = Keyboard();
  if (Form* form = FormOfWidget(&widget)) state.lastInForm[form] = &widget;
  if (const quintptr group = GroupOf(widget)) state.lastInGroup[group] = &widget;
}

void SetFocusable(ControlEvents& control, bool focusable) {
  control.Widget().setProperty(kFocusableProperty, focusable);
}

// The group is kept as the number of its address; it is handed out as the address again.
const void* FocusGroupOf(const QWidget& widget) {
  return reinterpret_cast<const void*>(GroupOf(widget));  // NOLINT(performance-no-int-to-ptr)
}

void JoinFocusGroup(QWidget& widget, const void* group) {
  widget.setProperty(kGroupProperty, QVariant::fromValue(reinterpret_cast<quintptr>(group)));
}

void SetFocusMarkAlwaysShown(bool shown) {
  Keyboard().alwaysShown = shown;
  UpdateMark();
}

QWidget* MarkedControl() {
  const QPointer<FocusMarkWidget>& mark = Mark();
  return mark && mark->isVisible() ? mark->around.data() : nullptr;
}

namespace keyboard {

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, &FocusChanged);
}

void FormHidden(Form& form) {
  State& state = Keyboard();
  if (state.focused && form.Outer().isAncestorOf(state.focused)) state.focused = nullptr;
}

void FocusOnActivate(Form& form) {
  if (FocusIn(form)) return;
  if (QWidget* control = ControlToFocus(form)) {
    FocusControl(*control);
    return;
  }
  // The controls may show once the form's activation has run.
  QWidget* focus = FocusedWidget();
  if (!focus || FormOfWidget(focus) != &form) form.setFocus(Qt::OtherFocusReason);
  QPointer<Form> later = &form;
  QTimer::singleShot(0, &form, [later] {
    if (!later || KeyboardForm() != later || FocusIn(*later)) return;
    if (QWidget* control = ControlToFocus(*later)) FocusControl(*control);
  });
}

bool HandleKey(Form& form, QKeyEvent& event) {
  QWidget* focus = FocusedWidget();
  QWidget* current = FocusIn(form);
  const bool ownKeys = current && TakesOwnKeys(*current);
  State& state = Keyboard();
  if (IsTab(event) && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    state.markWanted = true;
    MoveByTab(form, !Backwards(event));
    return true;
  }
  if (const int arrow = ArrowOf(event)) {
    if (current && TakesOwnArrows(*current)) return false;
    state.markWanted = true;
    MoveByArrow(form, arrow);
    return true;
  }
  const bool press = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space;
  if (press || IsMenuKey(event)) {
    if (ownKeys && press) return false;
    state.markWanted = true;
    if (!current) {
      // The focus was elsewhere (a notice shown by a timer): the key goes to
      // the form that takes input now.
      const std::vector<QWidget*> order = FocusOrder(form);
      if (order.empty()) return focus != nullptr && FormOfWidget(focus) != &form;
      current = InitialControl(form);
      FocusControl(*current);
    }
    if (press)
      Press(*current, false);
    else if (HasMenuPress(*current))
      Press(*current, true);
    else
      SayAloud("No information");
    return true;
  }
  return false;
}

bool PressWayOut(Form& form) {
  Keyboard().markWanted = true;
  QWidget* out = TopmostWayOut(form);
  if (!out && form.CloseBox() && TakesKeyboardFocus(*form.CloseBox())) out = form.CloseBox();
  // A notice with one button (Continue) closes by it, as a message box does.
  if (!out && IsNotice(form))
    if (const std::vector<QWidget*> order = FocusOrder(form); order.size() == 1) out = order.front();
  if (!out) return false;
  Press(*out, false);
  return true;
}

void FollowSelection(Form& form) {
  QWidget* current = FocusIn(form);
  if (!current) return;
  const quintptr group = GroupOf(*current);
  if (!group) return;
  for (QWidget* w : GroupMembers(FocusOrder(form), group))
    if (IsSelectedItem(*w)) {
      FocusControl(*w);
      return;
    }
}

void ForgetFocus() {
  State& state = Keyboard();
  state.lastInForm.clear();
  state.lastInGroup.clear();
  state.focused = nullptr;
  state.openedPanel = state.opener = nullptr;
  // No key pressed yet: no mark.
  state.markWanted = false;
  UpdateMark();
}

void MousePressed() {
  State& state = Keyboard();
  if (state.keyboardPresses > 0 || !state.markWanted) return;
  state.markWanted = false;
  UpdateMark();
}

}  // namespace keyboard

}  // namespace ui
