#include "ui/accessibility.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {

namespace {

// ---- What the screens said of their controls

struct Selectable {
  std::function<bool()> selected;
  std::vector<QPointer<Label>> row;
};

// Both forget a control when it goes.
std::unordered_map<const QObject*, Selectable>& SelectableItems() {
  static auto* items = new std::unordered_map<const QObject*, Selectable>;
  return *items;
}
std::unordered_set<const QObject*>& RowLabels() {
  static auto* labels = new std::unordered_set<const QObject*>;
  return *labels;
}

const Selectable* SelectableOf(const QWidget* widget) {
  const auto it = SelectableItems().find(widget);
  return it == SelectableItems().end() ? nullptr : &it->second;
}

// ---- What is read

bool HasMouseHandlers(const ControlEvents& control) {
  return control.OnClick || control.OnMouseDown || control.OnMouseUp || control.OnDblClick;
}

// The caption lying on a picture takes the mouse there while it is shown.
Label* CaptionOnTop(const QWidget* widget) {
  const auto* image = dynamic_cast<const Image*>(widget);
  Label* caption = image ? image->CaptionLabel() : nullptr;
  return caption && caption->isVisible() && caption->isEnabled() && HasMouseHandlers(*caption) ? caption : nullptr;
}

bool Clickable(const QWidget* widget) {
  if (dynamic_cast<const SpeedButton*>(widget) || dynamic_cast<const Button*>(widget)) return true;
  const auto* control = dynamic_cast<const ControlEvents*>(widget);
  return (control && HasMouseHandlers(*control)) || CaptionOnTop(widget) != nullptr;
}

std::string OwnText(const QWidget* widget) {
  if (auto* image = dynamic_cast<const Image*>(widget)) return image->AccessibleText();
  if (auto* label = dynamic_cast<const Label*>(widget)) return label->Text();
  if (auto* row = dynamic_cast<const TableRow*>(widget)) return row->Reading();
  if (auto* button = dynamic_cast<const SpeedButton*>(widget)) return button->AccessibleText();
  return widget->accessibleName().toStdString();
}

// Nothing to read: empty, or only spaces (an empty news line).
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

bool Silent(const QWidget* widget) {
  if (RowLabels().contains(widget)) return true;
  if (auto* label = dynamic_cast<const Label*>(widget)) return label->IsCaption() || Blank(label->Text());
  if (dynamic_cast<const Image*>(widget) || dynamic_cast<const SpeedButton*>(widget) ||
      dynamic_cast<const TableRow*>(widget))
    return Blank(OwnText(widget));
  return dynamic_cast<const Shape*>(widget) != nullptr;
}

// The name: the control's own text, then the shown texts of its row.
QString NameOf(const QWidget* widget) {
  std::string name = OwnText(widget);
  if (const Selectable* item = SelectableOf(widget))
    for (const QPointer<Label>& label : item->row)
      if (label && label->isVisible() && !Blank(label->Text())) name += ", " + label->Text();
  return QString::fromStdString(name);
}

std::vector<QWidget*> SpokenChildren(const QWidget* parent) {
  std::vector<QWidget*> spoken;
  for (QObject* object : parent->children())
    if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->isWindow() && !Silent(widget))
      spoken.push_back(widget);
  // A window with a frame ends with its frame's close box.
  if (const auto* form = dynamic_cast<const Form*>(parent); form && form->CloseBox())
    spoken.push_back(form->CloseBox());
  return spoken;
}

const Form* FormOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (auto* form = dynamic_cast<const Form*>(w)) return form;
  return nullptr;
}

// The forms of the main window shown now, lowest first (a form with a frame
// lies in its frame): those the player can use, or those covered by a modal
// screen shown after them.
std::vector<Form*> ShownForms(const QWidget* window, bool usable) {
  std::vector<Form*> forms;
  for (QObject* object : window->children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow()) continue;
    Form* form = dynamic_cast<Form*>(widget);
    for (QObject* inner : widget->children())
      if (!form) form = dynamic_cast<Form*>(inner);
    if (form && form->Visible() && AcceptsInput(*form) == usable) forms.push_back(form);
  }
  return forms;
}
std::vector<Form*> UsableForms(const QWidget* window) { return ShownForms(window, true); }

// A form covered by a modal screen shown after it is, to a reader, not shown.
bool Covered(const QWidget* widget) {
  const Form* form = FormOf(widget);
  return form && form->Visible() && !AcceptsInput(*form);
}

// Tells a listening screen reader when forms become covered or usable again
// (a modal screen shown over them, or closed): they leave or come back to the
// tree without being hidden or shown themselves.
class CoverWatcher : public QObject {
 public:
  explicit CoverWatcher(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    const auto type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && !pending_ && QAccessible::isActive())
      if (auto* widget = qobject_cast<QWidget*>(object); widget && IsMainWindow(widget->parentWidget())) {
        pending_ = true;
        window_ = widget->parentWidget();
        QTimer::singleShot(0, this, [this] { Update(); });
      }
    return false;
  }

 private:
  // A form newly covered reads as hidden, and one uncovered as shown again
  // (the bus says so as "showing"); showing and hiding a form tells itself.
  void Update() {
    pending_ = false;
    if (!window_) return;
    std::vector<QPointer<Form>> now;
    for (Form* form : ShownForms(window_, false)) now.emplace_back(form);
    const auto tell = [](const std::vector<QPointer<Form>>& from, const std::vector<QPointer<Form>>& to,
                         QAccessible::Event what) {
      for (const QPointer<Form>& form : from) {
        if (!form || !form->Visible() || std::find(to.begin(), to.end(), form) != to.end()) continue;
        QAccessibleEvent notice(form.data(), what);
        QAccessible::updateAccessibility(&notice);
      }
    };
    tell(now, covered_, QAccessible::ObjectHide);
    tell(covered_, now, QAccessible::ObjectShow);
    covered_ = std::move(now);
  }
  bool pending_ = false;
  QPointer<QWidget> window_;
  std::vector<QPointer<Form>> covered_;
};

template <class List>
QAccessibleInterface* ChildOf(const List& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return QAccessible::queryAccessibleInterface(list[static_cast<std::size_t>(index)]);
}

template <class List>
int IndexIn(const List& list, const QAccessibleInterface* child) {
  if (!child) return -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == child->object()) return static_cast<int>(i);
  return -1;
}

// ---- Pressing

// Where the player could click the control now.
bool Operable(const QWidget* widget) {
  const Form* form = FormOf(widget);
  return widget->isVisible() && widget->isEnabled() && (!form || AcceptsInput(*form));
}

// Handlers that are told which button went down: the right one gives the
// control's help or information.
bool HearsRightButton(const QWidget* widget) {
  const auto* control = dynamic_cast<const ControlEvents*>(widget);
  if (const Label* caption = CaptionOnTop(widget)) control = caption;
  return control && (control->OnMouseDown || control->OnMouseUp);
}

void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
  const QPoint at = widget.rect().center();
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// A press and release in the middle of the control, through the form layer
// like the player's hand: the mouse-down, the click and the mouse-up handlers
// run as they would, each on its own.
void PressAndRelease(QWidget& control, Qt::MouseButton button) {
  QPointer<QWidget> target = &control;
  if (Label* caption = CaptionOnTop(&control)) target = caption;
  SendMouse(*target, QEvent::MouseButtonPress, button, button);
  if (target) SendMouse(*target, QEvent::MouseButtonRelease, button, Qt::NoButton);
}

// The press is answered first; the mouse's work (which may open a modal
// screen and wait in it) runs as soon as the event loop is back.
void PressSoon(QWidget* control, Qt::MouseButton button) {
  QTimer::singleShot(0, control, [control, button] {
    if (Operable(control)) PressAndRelease(*control, button);
  });
}

// ---- The interfaces

// The main window: the forms the player can use now.
class MainWindowInterface : public QAccessibleWidget {
 public:
  explicit MainWindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  int childCount() const override { return static_cast<int>(UsableForms(widget()).size()); }
  QAccessibleInterface* child(int index) const override { return ChildOf(UsableForms(widget()), index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return IndexIn(UsableForms(widget()), child);
  }
};

// Forms and panels: only the controls that are read.
class ContainerInterface : public QAccessibleWidget {
 public:
  ContainerInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
  QString text(QAccessible::Text t) const override {
    const auto* form = dynamic_cast<const Form*>(widget());
    if (t == QAccessible::Name && form && widget()->accessibleName().isEmpty())
      return QString::fromStdString(form->Caption());
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
  // A form is a child of the main window, also when it lies in a frame.
  QAccessibleInterface* parent() const override {
    if (dynamic_cast<const Form*>(widget())) return QAccessible::queryAccessibleInterface(widget()->window());
    return QAccessibleWidget::parent();
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Covered(widget())) s.invisible = true;
    return s;
  }
  int childCount() const override { return static_cast<int>(SpokenChildren(widget()).size()); }
  QAccessibleInterface* child(int index) const override { return ChildOf(SpokenChildren(widget()), index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return IndexIn(SpokenChildren(widget()), child);
  }
};

// Labels, pictures and buttons; what each is follows what the screen made of
// it since (a caption given, a click bound, a name lost).
class ControlInterface : public QAccessibleWidget {
 public:
  explicit ControlInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    const bool label = dynamic_cast<const Label*>(widget()) || dynamic_cast<const TableRow*>(widget());
    if (Silent(widget())) return label ? QAccessible::StaticText : QAccessible::Graphic;
    if (SelectableOf(widget())) return QAccessible::ListItem;
    if (Clickable(widget())) return QAccessible::Button;
    return label ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Silent(widget()) ? QString() : NameOf(widget());
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Covered(widget())) s.invisible = true;
    if (const Selectable* item = SelectableOf(widget())) {
      s.selectable = true;
      s.selected = item->selected && item->selected();
    }
    return s;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  // Press is the left button; the menu action is the right one, where the
  // control tells the buttons apart (its help, an ability's information).
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (!Pressable()) return names;
    if (HearsRightButton(widget())) names.prepend(showMenuAction());
    names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name != pressAction() && name != showMenuAction()) return QAccessibleWidget::doAction(name);
    if (!actionNames().contains(name) || !Operable(widget())) return;
    PressSoon(widget(), name == pressAction() ? Qt::LeftButton : Qt::RightButton);
  }

 private:
  bool Pressable() const {
    const QAccessible::Role r = role();
    return r == QAccessible::Button || r == QAccessible::ListItem;
  }
};

// The close box of a window's frame: a button of the window, named "Close".
class CloseBoxInterface : public QAccessibleWidget {
 public:
  explicit CloseBoxInterface(QWidget* box) : QAccessibleWidget(box, QAccessible::Button) {}
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (!AcceptsInput(*Owner())) s.invisible = true;
    return s;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !widget()->isVisible() || !AcceptsInput(*Owner())) return;
    PressSoon(widget(), Qt::LeftButton);
  }

 private:
  Form* Owner() const { return FormOfCloseBox(widget()); }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (IsMainWindow(widget)) return new MainWindowInterface(widget);
  if (FormOfCloseBox(widget)) return new CloseBoxInterface(widget);
  if (dynamic_cast<Form*>(widget)) return new ContainerInterface(widget, QAccessible::Window);
  if (dynamic_cast<Panel*>(widget)) return new ContainerInterface(widget, QAccessible::Pane);
  if (dynamic_cast<Label*>(widget) || dynamic_cast<TableRow*>(widget) || dynamic_cast<Image*>(widget) ||
      dynamic_cast<SpeedButton*>(widget) || dynamic_cast<Button*>(widget))
    return new ControlInterface(widget);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&Factory);
  qApp->installEventFilter(new CoverWatcher(qApp));  // goes with the application
}

void SetSelectable(ControlEvents& control, std::function<bool()> selected, std::initializer_list<Label*> row) {
  QWidget* widget = &control.Widget();
  auto [it, added] = SelectableItems().try_emplace(widget);
  if (added) QObject::connect(widget, &QObject::destroyed, [widget] { SelectableItems().erase(widget); });
  it->second.selected = std::move(selected);
  it->second.row.clear();
  for (Label* label : row) {
    if (!label) continue;
    it->second.row.emplace_back(label);
    if (RowLabels().insert(label).second)
      QObject::connect(label, &QObject::destroyed, [label] { RowLabels().erase(label); });
  }
}

}  // namespace ui

namespace ui {

bool IsPressable(const QWidget& widget) {
  const bool control = dynamic_cast<const Label*>(&widget) || dynamic_cast<const TableRow*>(&widget) ||
                       dynamic_cast<const Image*>(&widget) || dynamic_cast<const SpeedButton*>(&widget) ||
                       dynamic_cast<const Button*>(&widget);
  return control && !Silent(&widget) && (SelectableOf(&widget) != nullptr || Clickable(&widget));
}

bool IsSelectableItem(const QWidget& widget) { return !Silent(&widget) && SelectableOf(&widget) != nullptr; }

bool IsSelectedItem(const QWidget& widget) {
  const Selectable* item = SelectableOf(&widget);
  return item && item->selected && item->selected();
}

bool HasMenuPress(const QWidget& widget) { return IsPressable(widget) && HearsRightButton(&widget); }

void PressNow(QWidget& control, bool menu) { PressAndRelease(control, menu ? Qt::RightButton : Qt::LeftButton); }

}  // namespace ui
