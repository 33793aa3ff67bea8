#include "ui/accessibility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QAccessible>
#include <QAccessibleApplication>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"

namespace ui {

namespace {

// ---- What the screens said of their controls

struct Selectable {
  std::function<bool()> selected;
  std::vector<QPointer<Label>> row;
  // A switch the player turns on and off: checked, not selected.
  bool tickBox = false;
  // What a listening reader was last told (or found first).
  bool told = false, toldSelected = false;
};

struct WindowTexts {
  QPointer<Label> title;  // a screen's title, or a notice's topic
  std::vector<QPointer<Label>> text;
  bool notice = false;
  NoticeKind kind = NoticeKind::Notice;
};

// Each forgets a control when it goes.
template <class Entry>
std::unordered_map<const QObject*, Entry>& Registry() {
  static auto* entries = new std::unordered_map<const QObject*, Entry>;
  return *entries;
}
template <class Entry>
Entry& Register(QObject* object) {
  auto [it, added] = Registry<Entry>().try_emplace(object);
  if (added) QObject::connect(object, &QObject::destroyed, [object] { Registry<Entry>().erase(object); });
  return it->second;
}
template <class Entry>
const Entry* Registered(const QObject* object) {
  const auto it = Registry<Entry>().find(object);
  return it == Registry<Entry>().end() ? nullptr : &it->second;
}

std::unordered_map<const QObject*, Selectable>& SelectableItems() { return Registry<Selectable>(); }
std::unordered_set<const QObject*>& RowLabels() {
  static auto* labels = new std::unordered_set<const QObject*>;
  return *labels;
}

const Selectable* SelectableOf(const QWidget* widget) { return Registered<Selectable>(widget); }

struct ReadingName {
  std::function<std::string()> name;
};

struct ReadingDescription {
  std::function<std::string()> description;
  std::string told;  // what a listening reader was last told
  // Looked at since it last showed: what it read as it came into sight is
  // read with it, and no news.
  bool seen = false;
};

QString DescriptionOf(const QWidget* widget) {
  if (const ReadingDescription* reading = Registered<ReadingDescription>(widget); reading && reading->description)
    return QString::fromStdString(reading->description());
  return widget->accessibleDescription();
}

struct List {};

bool InList(const QWidget* widget) { return widget->parentWidget() && Registered<List>(widget->parentWidget()); }

struct Availability {
  std::function<bool()> available;
};

bool Unavailable(const QWidget* widget) {
  const Availability* entry = Registered<Availability>(widget);
  return entry && entry->available && !entry->available();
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
  if (const ReadingName* reading = Registered<ReadingName>(widget); reading && reading->name) return reading->name();
  if (auto* image = dynamic_cast<const Image*>(widget)) return image->AccessibleText();
  if (auto* label = dynamic_cast<const Label*>(widget)) return label->Text();
  if (auto* row = dynamic_cast<const TableRow*>(widget)) return row->Reading();
  if (auto* button = dynamic_cast<const SpeedButton*>(widget)) return button->AccessibleText();
  return widget->accessibleName().toStdString();
}

// Nothing to read: empty, or only spaces (an empty news line).
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A label of a window's reading that shows now (also while its form is hidden).
bool ShownText(const QPointer<Label>& label, const QWidget* form) {
  return label && label->isVisibleTo(form) && !Blank(label->Text());
}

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

// ---- Lists: the selectable items of one group lying in one panel (the
// places of the map, the goods) are read as one list, so that a reader counts
// an item among its list and not among every control of the window.

bool ListItemCandidate(const QWidget* widget) {
  const Selectable* item = SelectableOf(widget);
  return item && !item->tickBox && FocusGroupOf(*widget) != nullptr;
}

// The items of the list `member` belongs to in its panel, in reading order; a
// lone item forms no list.
std::vector<QWidget*> ListOf(const QWidget* member) {
  std::vector<QWidget*> items;
  if (!member || !ListItemCandidate(member) || !member->parentWidget()) return items;
  const void* group = FocusGroupOf(*member);
  for (QWidget* widget : SpokenChildren(member->parentWidget()))
    if (ListItemCandidate(widget) && FocusGroupOf(*widget) == group) items.push_back(widget);
  if (items.size() < 2) items.clear();
  return items;
}

class ListInterface;
QAccessibleInterface* ListNode(QWidget* panel, const void* group);

// What a panel holds for a reader: its spoken controls, with the items of
// each list in their list, which stands where its first item does.
std::vector<QAccessibleInterface*> ChildNodes(QWidget* panel) {
  std::vector<QAccessibleInterface*> nodes;
  std::vector<const void*> listed;
  for (QWidget* widget : SpokenChildren(panel)) {
    if (widget->parentWidget() == panel && ListItemCandidate(widget) && ListOf(widget).size() >= 2) {
      const void* group = FocusGroupOf(*widget);
      if (std::find(listed.begin(), listed.end(), group) != listed.end()) continue;
      listed.push_back(group);
      nodes.push_back(ListNode(panel, group));
      continue;
    }
    if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget)) nodes.push_back(node);
  }
  return nodes;
}

// A notice's description: its shown texts, without the one naming it.
QString NoticeText(const QWidget& form, const WindowTexts& texts) {
  const bool topicShown = ShownText(texts.title, &form);
  std::string description;
  bool first = true;
  for (const QPointer<Label>& label : texts.text) {
    if (!ShownText(label, &form)) continue;
    if (first && !topicShown) {  // the text names it
      first = false;
      continue;
    }
    first = false;
    description += (description.empty() ? "" : " ") + label->Text();
  }
  return QString::fromStdString(description);
}

// A notice's name: its topic, or without one its first shown text.
// A topic as a reader says it: the "N/A" of a refusal is spoken as the words
// it stands for; the screen keeps showing "N/A".
std::string SpokenTopic(const std::string& topic) {
  if (topic == "N/A") return "Not available";
  if (topic == "N/A!") return "Not available!";
  return topic;
}

std::string NoticeName(const QWidget& holder, const WindowTexts& texts) {
  if (ShownText(texts.title, &holder)) return SpokenTopic(texts.title->Text());
  for (const QPointer<Label>& label : texts.text)
    if (ShownText(label, &holder)) return label->Text();
  return {};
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

bool IsAnnouncer(const QWidget* widget);
bool ReaderListens();
void Tell(QAccessibleEvent& event);

// Tells a listening screen reader when forms become covered or usable again
// (a modal screen shown over them, or closed): they leave or come back to the
// tree without being hidden or shown themselves.
class CoverWatcher : public QObject {
 public:
  explicit CoverWatcher(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    const auto type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && ReaderListens()) TellFramedForm(object, type);
    if ((type == QEvent::Show || type == QEvent::Hide) && !pending_ && QAccessible::isActive())
      if (auto* widget = qobject_cast<QWidget*>(object);
          widget && IsMainWindow(widget->parentWidget()) && !IsAnnouncer(widget)) {
        pending_ = true;
        window_ = widget->parentWidget();
        QTimer::singleShot(0, this, [this] { Update(); });
      }
    return false;
  }

 private:
  // A form in a frame is shown and hidden with its frame, which a reader does
  // not see: the form itself tells it (shown a second time, a reader would
  // otherwise keep it as hidden).
  static void TellFramedForm(QObject* object, QEvent::Type type) {
    auto* frame = qobject_cast<QWidget*>(object);
    if (!frame || dynamic_cast<Form*>(frame) || !IsMainWindow(frame->parentWidget())) return;
    for (QObject* inner : frame->children())
      if (auto* form = dynamic_cast<Form*>(inner)) {
        QAccessibleEvent told(form, type == QEvent::Show ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        Tell(told);
        return;
      }
  }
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

std::function<void(const QAccessibleEvent&)>& Listener() {
  static auto* listener = new std::function<void(const QAccessibleEvent&)>;
  return *listener;
}
// Counts the listeners set: a notification shown before the listener came
// was never told to it.
std::uint64_t& ListenerGeneration() {
  static std::uint64_t generation = 0;
  return generation;
}
bool ReaderListens() { return QAccessible::isActive() || static_cast<bool>(Listener()); }

// What the layer itself tells: to the listener too, also where no desktop
// bridge listens (the tests' offscreen platform).
void Tell(QAccessibleEvent& event) {
  if (!QAccessible::isActive() && Listener()) Listener()(event);
  QAccessible::updateAccessibility(&event);
}

// A line a reader speaks at once: a notification that shows with it. A
// change of a name or description reaches the desktop's bus without its
// text, and readers cannot speak it; a notification they speak as it shows.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("Announcer");
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }
  // Whether lines said now go into this notification (its showing waits to
  // be handled, and the listener it was shown to still listens).
  bool Saying() const { return saying_ && generation_ == ListenerGeneration(); }
  // A second line before its showing has been handled joins the first.
  void Add(const std::string& line) {
    text_ += " " + line;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    Tell(renamed);
  }
  void Say(const std::string& line) {
    hide();
    text_ = line;
    saying_ = true;
    generation_ = ListenerGeneration();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
    if (!QAccessible::isActive() && Listener()) {  // the bus tells its own
      QAccessibleEvent shown(this, QAccessible::ObjectShow);
      Listener()(shown);
    }
    QTimer::singleShot(0, this, [this] {
      saying_ = false;
      hide();
    });
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  bool saying_ = false;
  std::uint64_t generation_ = 0;
};

bool IsAnnouncer(const QWidget* widget) { return dynamic_cast<const Announcer*>(widget) != nullptr; }

// The notifications take turns: a reader asks for a notification's text
// some time after it showed, by when the next line may have been said. Each
// line keeps its own notification until many more have followed.
void SayLine(const std::string& line) {
  if (line.empty()) return;
  static std::array<QPointer<Announcer>, 16> ring;
  static std::size_t current = 0;
  if (ring[current] && ring[current]->Saying()) return ring[current]->Add(line);
  current = (current + 1) % ring.size();
  if (!ring[current]) ring[current] = new Announcer(&MainWindow());
  ring[current]->Say(line);
}

// Tells a listening screen reader of every change of what is selected (a
// good, a quantity step, an offer, a place) once the click or key that made
// it has been handled: the item's selected state, and its being added to or
// removed from the selection.
void SayNotice(const QPointer<QWidget>& panel) {
  const WindowTexts* texts = panel ? Registered<WindowTexts>(panel.data()) : nullptr;
  if (!texts || !texts->notice || !panel->isVisible() || Covered(panel)) return;
  const std::string name = NoticeName(*panel, *texts);
  const std::string text = NoticeText(*panel, *texts).toStdString();
  if (name.empty()) return;
  // A topic that ends in its own mark ("Missile hit !!") is followed by its text.
  const bool marked = std::ispunct(static_cast<unsigned char>(name.back())) != 0;
  SayLine(text.empty() ? name : name + (marked ? " " : ". ") + text);
}

// A window hidden leaves a reader's tree for good: its next showing (the
// next notice of its kind, the skill tree for a second level gained at once,
// at once or later) is a new window with new controls, whose focus a reader
// speaks with the window as it did the first time. Shown again with the same
// objects, the focus would land where the reader last had it, and a reader
// says nothing for that.
void RetireReading(QWidget& widget) {
  for (QObject* child : widget.children())
    if (auto* inner = qobject_cast<QWidget*>(child); inner && !inner->isWindow()) RetireReading(*inner);
  if (QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(reading));
}

class SelectionWatcher : public QObject {
 public:
  explicit SelectionWatcher(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::Hide && ReaderListens())
      if (auto* form = dynamic_cast<Form*>(object)) RetireReading(*form);
    // A form's showing is looked at too: what the first press on it changes
    // is told against what the form showed.
    const bool shown = type == QEvent::Show && dynamic_cast<const Form*>(object);
    // A notice lying on a screen is said aloud as it shows (the start menu's
    // welcome): a reader finds it only on its way through the screen.
    if (type == QEvent::Show && !dynamic_cast<const Form*>(object) && ReaderListens())
      if (auto* widget = qobject_cast<QWidget*>(object); widget && Registered<WindowTexts>(widget))
        QTimer::singleShot(0, this, [panel = QPointer<QWidget>(widget)] { SayNotice(panel); });
    // The control taking the focus is read whole by the reader as it comes:
    // its description then is what it was told.
    // What the press that brought it changes next (the labels a closing
    // notice leaves to its caller) the reader reads with the focus too.
    if (type == QEvent::FocusIn)
      if (auto it = Registry<ReadingDescription>().find(object); it != Registry<ReadingDescription>().end()) {
        if (it->second.description) it->second.told = it->second.description();
        justFocused_.insert(object);
        QTimer::singleShot(0, this, [this, object] { justFocused_.erase(object); });
      }
    if ((shown || type == QEvent::MouseButtonRelease || type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
        !pending_ && ReaderListens()) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] { Update(); });
    }
    return false;
  }

 private:
  void Update() {
    pending_ = false;
    std::vector<std::pair<QObject*, bool>> changed;
    for (auto& [object, item] : SelectableItems()) {
      const auto* widget = static_cast<const QWidget*>(object);
      if (!item.selected || !widget->isVisible()) {
        item.told = false;  // looked at afresh when it shows again
        continue;
      }
      const bool selected = item.selected();
      if (item.told && item.toldSelected != selected) changed.emplace_back(const_cast<QObject*>(object), selected);
      item.told = true;
      item.toldSelected = selected;
    }
    // What left the selection is told before what came into it.
    std::stable_partition(changed.begin(), changed.end(), [](const auto& change) { return !change.second; });
    // What changes on the control in the player's hands is said aloud: a
    // list item chosen with Enter, its news (a tick box says its own).
    std::string aloud;
    const QWidget* focus = FocusedWidget();
    for (const auto& [object, selected] : changed)
      if (object == focus && selected && !SelectableItems().at(object).tickBox) aloud = "selected";
    for (auto& [object, reading] : Registry<ReadingDescription>()) {
      const auto* widget = static_cast<const QWidget*>(object);
      if (!reading.description || !widget->isVisible()) {
        reading.seen = false;
        continue;
      }
      std::string now = reading.description();
      const bool firstLook = !reading.seen;
      reading.seen = true;
      if (now == reading.told) continue;
      if (firstLook || (widget == focus && justFocused_.contains(object))) {
        reading.told = std::move(now);
        continue;
      }
      reading.told = std::move(now);
      QAccessibleEvent notice(const_cast<QObject*>(object), QAccessible::DescriptionChanged);
      Tell(notice);
      if (widget == focus && !reading.told.empty()) aloud += (aloud.empty() ? "" : ", ") + reading.told;
    }
    for (const auto& [object, selected] : changed) {
      const bool tickBox = SelectableItems().at(object).tickBox;
      QAccessible::State state;
      (tickBox ? state.checked : state.selected) = true;
      QAccessibleStateChangeEvent stateChange(object, state);
      Tell(stateChange);
      if (tickBox) continue;
      QAccessibleEvent selection(object, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
      Tell(selection);
    }
    if (!aloud.empty()) SayLine(aloud);
  }
  bool pending_ = false;
  std::unordered_set<const QObject*> justFocused_;
};

// What a control of a form not shown, or covered, does is not told: a text
// field of a hidden screen moves no caret for the reader, a label filled
// behind the player's back changes no name. (Forms themselves still tell
// when they show and hide.)
bool Unread(const QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::Focus:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::Selection: break;
    default: return false;
  }
  QObject* object = event->object();
  if (!object && event->accessibleInterface()) object = event->accessibleInterface()->object();
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || dynamic_cast<Form*>(widget) || !FormOf(widget)) return false;
  return !widget->isVisible() || Covered(widget);
}

QAccessible::UpdateHandler handOnUpdate = nullptr;

void FilterUpdate(QAccessibleEvent* event) {
  if (Unread(event)) return;
  if (Listener()) Listener()(*event);
  if (handOnUpdate) return handOnUpdate(event);
  if (!QAccessible::isActive()) return;
  // The desktop's bridge takes what no other handler does.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&FilterUpdate);
}

// The application: named by the game, with no description (the default one
// is the path of the program).
class ApplicationInterface : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return {};
    return QAccessibleApplication::text(t);
  }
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
  return widget->isVisible() && widget->isEnabled() && !Unavailable(widget) && (!form || AcceptsInput(*form));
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

// A list of items in a panel: no widget of its own, its items stay the
// panel's widgets.
class ListInterface : public QAccessibleInterface {
 public:
  ListInterface(QWidget* panel, const void* group) : panel_(panel), group_(group) {}
  bool isValid() const override { return panel_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return panel_ ? panel_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(panel_.data()); }
  int childCount() const override { return static_cast<int>(Items().size()); }
  QAccessibleInterface* child(int index) const override { return ChildOf(Items(), index); }
  int indexOfChild(const QAccessibleInterface* child) const override { return IndexIn(Items(), child); }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QWidget* item : Items())
      if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item); node && node->rect().contains(x, y))
        return node;
    return nullptr;
  }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect all;
    for (QWidget* item : Items())
      if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item)) all = all.united(node->rect());
    return all;
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!panel_ || !panel_->isVisible() || Covered(panel_)) s.invisible = true;
    return s;
  }

 private:
  std::vector<QWidget*> Items() const {
    std::vector<QWidget*> items;
    if (!panel_) return items;
    for (QWidget* widget : SpokenChildren(panel_))
      if (widget->parentWidget() == panel_ && ListItemCandidate(widget) && FocusGroupOf(*widget) == group_)
        items.push_back(widget);
    return items;
  }
  QPointer<QWidget> panel_;
  const void* group_;
};

// Each panel's lists, made once and forgotten with the panel.
QAccessibleInterface* ListNode(QWidget* panel, const void* group) {
  static auto* lists = new std::map<std::pair<const QObject*, const void*>, QAccessible::Id>;
  const auto key = std::make_pair(static_cast<const QObject*>(panel), group);
  if (const auto it = lists->find(key); it != lists->end()) return QAccessible::accessibleInterface(it->second);
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(new ListInterface(panel, group));
  const bool first =
      std::none_of(lists->begin(), lists->end(), [panel](const auto& entry) { return entry.first.first == panel; });
  lists->emplace(key, id);
  if (first)
    QObject::connect(panel, &QObject::destroyed, [panel] {
      for (auto it = lists->begin(); it != lists->end();) {
        if (it->first.first != panel) {
          ++it;
          continue;
        }
        QAccessible::deleteAccessibleInterface(it->second);
        it = lists->erase(it);
      }
    });
  return QAccessible::accessibleInterface(id);
}

template <class List>
int IndexOfNode(const List& nodes, const QAccessibleInterface* child) {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i] == child || (child && child->object() && nodes[i]->object() == child->object()))
      return static_cast<int>(i);
  return -1;
}

// The main window: the forms the player can use now.
class MainWindowInterface : public QAccessibleWidget {
 public:
  explicit MainWindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  int childCount() const override { return static_cast<int>(UsableForms(widget()).size()); }
  QAccessibleInterface* child(int index) const override { return ChildOf(UsableForms(widget()), index); }
  int indexOfChild(const QAccessibleInterface* child) const override { return IndexIn(UsableForms(widget()), child); }
};

// Forms and panels: only the controls that are read.
class ContainerInterface : public QAccessibleWidget {
 public:
  ContainerInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
  QAccessible::Role role() const override {
    if (const WindowTexts* texts = Registered<WindowTexts>(widget()); texts && texts->notice)
      return texts->kind == NoticeKind::Question ? QAccessible::Dialog : QAccessible::AlertMessage;
    if (Registered<List>(widget())) return QAccessible::List;
    return QAccessibleWidget::role();
  }
  QString text(QAccessible::Text t) const override {
    const auto* form = dynamic_cast<const Form*>(widget());
    if (t == QAccessible::Name && form) return QString::fromStdString(WindowName(*form));
    const WindowTexts* texts = Registered<WindowTexts>(widget());
    // A notice lying on a screen: named by its topic, like a notice window.
    if (t == QAccessible::Name && texts && texts->notice) return QString::fromStdString(NoticeName(*widget(), *texts));
    if (const ReadingName* reading = Registered<ReadingName>(widget());
        t == QAccessible::Name && !form && reading && reading->name)
      return QString::fromStdString(reading->name());
    if (t == QAccessible::Description) {
      if (texts && texts->notice && DescriptionOf(widget()).isEmpty()) return NoticeText(*widget(), *texts);
      return DescriptionOf(widget());
    }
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
  int childCount() const override { return static_cast<int>(ChildNodes(widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QAccessibleInterface*> nodes = ChildNodes(widget());
    return index >= 0 && index < static_cast<int>(nodes.size()) ? nodes[static_cast<std::size_t>(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return IndexOfNode(ChildNodes(widget()), child);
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
    if (const Selectable* item = SelectableOf(widget()))
      return item->tickBox && !InList(widget()) ? QAccessible::CheckBox : QAccessible::ListItem;
    if (Clickable(widget())) return QAccessible::Button;
    return label ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Silent(widget()) ? QString() : NameOf(widget());
    if (t == QAccessible::Description) return DescriptionOf(widget());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Covered(widget())) s.invisible = true;
    if (Unavailable(widget())) s.disabled = true;
    if (const Selectable* item = SelectableOf(widget())) {
      const bool on = item->selected && item->selected();
      if (item->tickBox) {
        s.checkable = true;
        s.checked = on;
      } else {
        s.selectable = true;
        s.selected = on;
      }
    }
    return s;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // An item of a list lies in its list.
  QAccessibleInterface* parent() const override {
    if (QWidget* panel = widget()->parentWidget(); panel && !ListOf(widget()).empty())
      return ListNode(panel, FocusGroupOf(*widget()));
    return QAccessibleWidget::parent();
  }

  // Press is the left button; the menu action is the right one, where the
  // control tells the buttons apart (its help, an ability's information).
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (!Pressable()) return names;
    if (HearsRightButton(widget())) names.prepend(showMenuAction());
    if (const Selectable* item = SelectableOf(widget()); item && item->tickBox) names.prepend(toggleAction());
    names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name == toggleAction() && actionNames().contains(toggleAction())) {
      if (Pressable() && Operable(widget())) PressSoon(widget(), Qt::LeftButton);
      return;
    }
    if (name != pressAction() && name != showMenuAction()) return QAccessibleWidget::doAction(name);
    if (!actionNames().contains(name) || !Operable(widget())) return;
    PressSoon(widget(), name == pressAction() ? Qt::LeftButton : Qt::RightButton);
  }

 private:
  bool Pressable() const {
    if (Unavailable(widget())) return false;
    const QAccessible::Role r = role();
    return r == QAccessible::Button || r == QAccessible::ListItem || r == QAccessible::CheckBox;
  }
};

// The close box of a window's frame: a button of the window, named "Close
// window" (the window's own "Close" button, where it has one, is another control).
class CloseBoxInterface : public QAccessibleWidget {
 public:
  explicit CloseBoxInterface(QWidget* box) : QAccessibleWidget(box, QAccessible::Button) {}
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QStringLiteral("Close window");
    // The focus may open a window on its close box: it reads what the window tells.
    if (t == QAccessible::Description && Owner()) return DescriptionOf(Owner());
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

class AnnouncerInterface : public QAccessibleWidget {
 public:
  explicit AnnouncerInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString::fromStdString(static_cast<const Announcer*>(widget())->Text());
    return QString();
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (object == qApp) return new ApplicationInterface;
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (IsMainWindow(widget)) return new MainWindowInterface(widget);
  if (dynamic_cast<Announcer*>(widget)) return new AnnouncerInterface(widget);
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
  qApp->installEventFilter(new SelectionWatcher(qApp));
  handOnUpdate = QAccessible::installUpdateHandler(&FilterUpdate);
}

void SetSelectable(ControlEvents& control, std::function<bool()> selected, std::initializer_list<Label*> row) {
  Selectable& item = Register<Selectable>(&control.Widget());
  item.selected = std::move(selected);
  // Shown already: what it shows now is what a change is told against.
  item.told = control.Widget().isVisible() && item.selected;
  item.toldSelected = item.told && item.selected();
  item.tickBox = false;
  item.row.clear();
  for (Label* label : row) {
    if (!label) continue;
    item.row.emplace_back(label);
    if (RowLabels().insert(label).second)
      QObject::connect(label, &QObject::destroyed, [label] { RowLabels().erase(label); });
  }
}

void SetTickBox(ControlEvents& control, std::function<bool()> ticked) {
  SetSelectable(control, std::move(ticked));
  Register<Selectable>(&control.Widget()).tickBox = true;
}

void SetReadingName(ControlEvents& control, std::function<std::string()> name) {
  Register<ReadingName>(&control.Widget()).name = std::move(name);
}

void SetHeading(Panel& panel, Label& heading) {
  SetReadingName(panel, [&heading] { return heading.Text(); });
  SetUnread(heading);
}

void KeepsOwnName(Image& picture) {
  SetReadingName(picture, [&picture] { return picture.accessibleName().toStdString(); });
}

void SetReadingDescription(ControlEvents& control, std::function<std::string()> description) {
  ReadingDescription& reading = Register<ReadingDescription>(&control.Widget());
  reading.description = std::move(description);
  reading.told = reading.description ? reading.description() : std::string();
  reading.seen = control.Widget().isVisible();
}

std::string ShownTexts(const std::vector<const Label*>& labels) {
  std::string line;
  for (const Label* label : labels) {
    if (!label || !label->isVisibleTo(label->window()) || Blank(label->Text())) continue;
    std::string text = label->Text();
    // One line: a text broken over lines reads as one.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::erase(text, '\r');
    text.erase(text.find_last_not_of(" \t") + 1);
    if (!line.empty()) {
      const char last = line.back();
      line += (last == ':' || last == '.' || last == '!' || last == '?' || last == ',') ? " " : ", ";
    }
    line += text;
  }
  return line;
}

std::string ColumnTexts(const Label& headings, const std::vector<const Label*>& values) {
  std::vector<std::string> columns;
  const std::string& line = headings.Text();
  for (std::size_t from = 0;;) {
    const std::size_t bar = line.find('|', from);
    std::string column = line.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    const std::size_t first = column.find_first_not_of(' ');
    columns.push_back(first == std::string::npos ? std::string()
                                                 : column.substr(first, column.find_last_not_of(' ') - first + 1));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  std::string reading;
  for (std::size_t i = 0; i < values.size() && i < columns.size(); ++i) {
    const Label* value = values[i];
    if (!value || !value->isVisibleTo(value->window()) || Blank(value->Text())) continue;
    reading += (reading.empty() ? "" : ", ") + (columns[i].empty() ? "" : columns[i] + " ") + value->Text();
  }
  return reading;
}

void SetReadingDetails(ControlEvents& control, std::vector<const Label*> labels,
                       std::function<std::string()> otherwise) {
  const QWidget* widget = &control.Widget();
  std::vector<QPointer<const Label>> shown(labels.begin(), labels.end());
  SetReadingDescription(control, [widget, shown = std::move(shown), otherwise = std::move(otherwise)] {
    if (SelectableOf(widget) && !IsSelectedItem(*widget)) return otherwise ? otherwise() : std::string();
    std::vector<const Label*> now;
    for (const QPointer<const Label>& label : shown) now.push_back(label.data());
    return ShownTexts(now);
  });
}

void SetUnread(ControlEvents& control) {
  QWidget* widget = &control.Widget();
  if (RowLabels().insert(widget).second)
    QObject::connect(widget, &QObject::destroyed, [widget] { RowLabels().erase(widget); });
}

void SayAloud(const std::string& line) {
  if (ReaderListens()) SayLine(line);
}

void Announce(std::string line) {
  if (!ReaderListens() || Blank(line)) return;
  QTimer::singleShot(0, qApp, [line = std::move(line)] { SayLine(line); });
}

void SetReaderListener(std::function<void(const QAccessibleEvent&)> listener) {
  Listener() = std::move(listener);
  ++ListenerGeneration();
}

bool ToldToReader(const QAccessibleEvent& event) { return !Unread(&event); }

void SetList(Panel& panel) { Register<List>(&panel); }

void SetTitle(Form& form, Label& title) { Register<WindowTexts>(&form).title = &title; }

static void RegisterNotice(QWidget& holder, Label* topic, std::initializer_list<Label*> text, NoticeKind kind) {
  WindowTexts& texts = Register<WindowTexts>(&holder);
  texts.title = topic;
  texts.text.assign(text.begin(), text.end());
  texts.notice = true;
  texts.kind = kind;
}

void SetNotice(Panel& panel, Label* topic, std::initializer_list<Label*> text) {
  RegisterNotice(static_cast<QWidget&>(panel), topic, text, NoticeKind::Notice);
}

void SetNotice(Form& form, Label* topic, std::initializer_list<Label*> text, NoticeKind kind) {
  RegisterNotice(static_cast<QWidget&>(form), topic, text, kind);
}

bool IsNotice(const Form& form) {
  const WindowTexts* texts = Registered<WindowTexts>(&form);
  return texts && texts->notice && texts->kind == NoticeKind::Notice;
}

void SetAvailable(ControlEvents& control, std::function<bool()> available) {
  Register<Availability>(&control.Widget()).available = std::move(available);
}

std::string WindowName(const Form& form) {
  if (const ReadingName* reading = Registered<ReadingName>(&form); reading && reading->name) return reading->name();
  if (!form.accessibleName().isEmpty()) return form.accessibleName().toStdString();
  if (!form.Caption().empty()) return form.Caption();
  const WindowTexts* texts = Registered<WindowTexts>(&form);
  return texts ? NoticeName(form, *texts) : std::string();
}

}  // namespace ui

namespace ui {

bool IsPressable(const QWidget& widget) {
  const bool control = dynamic_cast<const Label*>(&widget) || dynamic_cast<const TableRow*>(&widget) ||
                       dynamic_cast<const Image*>(&widget) || dynamic_cast<const SpeedButton*>(&widget) ||
                       dynamic_cast<const Button*>(&widget);
  // A choice greyed out is no press (the keyboard passes it by).
  return control && !Silent(&widget) && !Unavailable(&widget) &&
         (SelectableOf(&widget) != nullptr || Clickable(&widget));
}

bool IsSelectableItem(const QWidget& widget) { return !Silent(&widget) && SelectableOf(&widget) != nullptr; }

bool IsSelectedItem(const QWidget& widget) {
  const Selectable* item = SelectableOf(&widget);
  // A switch that is on is not what its list has selected.
  return item && !item->tickBox && item->selected && item->selected();
}

bool HasMenuPress(const QWidget& widget) { return IsPressable(widget) && HearsRightButton(&widget); }

void PressNow(QWidget& control, bool menu) { PressAndRelease(control, menu ? Qt::RightButton : Qt::LeftButton); }

}  // namespace ui
