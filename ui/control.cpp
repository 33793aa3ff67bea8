#include "ui/control.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTextDocument>

#include "ui/drag.h"
#include "ui/form.h"
#include "ui/handler.h"

namespace ui {

namespace {

MouseButton ButtonOf(const QMouseEvent* event) {
  switch (event->button()) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

bool IsKnownButton(const QMouseEvent* event) {
  return event->button() == Qt::LeftButton || event->button() == Qt::RightButton || event->button() == Qt::MiddleButton;
}

struct DragState {
  ControlEvents* source = nullptr;
  bool running = false;
  QPoint start;  // global pointer position when the drag was asked for
  int threshold = 5;
  ControlEvents* target = nullptr;  // the control that accepted last
  QPoint targetPos;
};
DragState dragState;
QPoint lastPress;  // global position of the last button press on a control

ControlEvents* ControlAt(QPoint global) {
  // Every form lives inside the one main window, the source's window.
  QWidget* top = dragState.source->Widget().window();
  QWidget* w = top->childAt(top->mapFromGlobal(global));
  return ControlOf(w ? w : top);
}

void StartRunning() {
  dragState.running = true;
  if (auto* source = dragState.source; source->OnStartDrag) RunHandler([&] { source->OnStartDrag(); });
}

void Over(QPoint global) {
  dragState.target = nullptr;
  ControlEvents* control = ControlAt(global);
  bool accept = false;
  QPoint local;
  if (control) {
    local = control->Widget().mapFromGlobal(global);
    if (control->OnDragOver) RunHandler([&] { control->OnDragOver(*dragState.source, local.x(), local.y(), accept); });
  }
  if (accept) {
    dragState.target = control;
    dragState.targetPos = local;
  }
  if (dragState.source) dragState.source->Widget().setCursor(accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

}  // namespace

namespace {
// The control the last press went to: the second press of a double-click
// belongs with the first.
ControlEvents* lastPressed = nullptr;

const Form* FormHolding(const QWidget& widget) {
  for (const QWidget* w = &widget; w; w = w->parentWidget())
    if (auto* form = dynamic_cast<const Form*>(w)) return form;
  return nullptr;
}

// The control a double-click goes to when its second press reached `under`
// at `global`: the control its first press went to. A mark the first click
// drew over that control (the selection ring over a place of the map) takes
// the second press from it, yet the double-click is still the control's. A
// double-click whose first click closed another window (a notice's OK) or
// hid its control goes nowhere: its second press is not a press on what
// showed beneath.
ControlEvents* DoubleClickOwner(ControlEvents& under, QPoint global) {
  if (lastPressed == &under || !lastPressed) return lastPressed;
  const QWidget& first = lastPressed->Widget();
  if (!first.isVisible() || !first.isEnabled()) return nullptr;
  if (FormHolding(first) != FormHolding(under.Widget())) return nullptr;
  return first.rect().contains(first.mapFromGlobal(global)) ? lastPressed : nullptr;
}
}  // namespace

ControlEvents::~ControlEvents() {
  drag::Forget(this);
  if (lastPressed == this) lastPressed = nullptr;
}

ControlEvents* ControlOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* control = dynamic_cast<ControlEvents*>(w)) return control;
  return nullptr;
}

void ControlEvents::BeginDrag(bool immediate, int threshold) {
  drag::Cancel();
  dragState.source = this;
  // The count starts where the button went down (BeginDrag is usually asked
  // for on the press, or by a timer while the button is still held).
  dragState.start = lastPress;
  dragState.threshold = threshold;
  if (immediate) StartRunning();
}

void ControlEvents::EndDrag(bool drop) {
  if (dragState.source != this) return;
  ControlEvents* target = drop && dragState.running ? dragState.target : nullptr;
  const QPoint pos = dragState.targetPos;
  const bool wasRunning = dragState.running;
  Widget().unsetCursor();
  dragState = {};
  if (target && target->OnDragDrop) RunHandler([&] { target->OnDragDrop(*this, pos.x(), pos.y()); });
  if (wasRunning && OnEndDrag) RunHandler([&] { OnEndDrag(target != nullptr); });
}

bool ControlEvents::Dragging() const { return dragState.source == this && dragState.running; }

namespace drag {

bool Active() { return dragState.source && dragState.running; }

void Cancel() {
  if (dragState.source) dragState.source->EndDrag(false);
  dragState = {};
}

void Forget(ControlEvents* control) {
  if (dragState.source == control || dragState.target == control) dragState = {};
}

bool FilterMouse(QMouseEvent* event, int type) {
  if (!dragState.source) return false;
  const QPoint global = event->globalPosition().toPoint();
  if (type == QEvent::MouseMove) {
    if (!(event->buttons() & Qt::LeftButton) && !(event->buttons() & Qt::RightButton)) {
      // The button went up somewhere we did not see: the drag ends there.
      dragState.source->EndDrag(dragState.running);
      return true;
    }
    if (!dragState.running) {
      if ((global - dragState.start).manhattanLength() < dragState.threshold) return false;
      StartRunning();
    }
    Over(global);
    return true;
  }
  if (type == QEvent::MouseButtonRelease) {
    const bool running = dragState.running;
    if (running) Over(global);
    dragState.source->EndDrag(running);
    return running;
  }
  return false;
}

}  // namespace drag

void ControlEvents::SetHint(std::string hint) {
  hint_ = std::move(hint);
  UpdateToolTip();
}

void ControlEvents::SetShowHint(bool show) {
  showHint_ = show;
  UpdateToolTip();
}

QString HintMarkup(const std::string& hint) {
  // Each word is kept whole, its letters joined by the invisible word joiner
  // (a hyphen or an accent would otherwise let the line break inside it); the
  // spaces and line ends between words stay.
  QString markup = QStringLiteral("<p style='white-space:pre-wrap'>");
  const QString text = QString::fromStdString(hint);
  QString word;
  const auto flush = [&] {
    QString joined;
    for (qsizetype i = 0; i < word.size(); ++i) {
      if (i > 0 && !word[i].isLowSurrogate()) joined += QChar(0x2060);
      joined += word[i];
    }
    markup += joined.toHtmlEscaped();
    word.clear();
  };
  for (const QChar c : text) {
    if (c == QLatin1Char('\n')) {
      flush();
      markup += QStringLiteral("<br>");
    } else if (c.isSpace()) {
      flush();
      markup += QLatin1Char(' ');
    } else {
      word += c;
    }
  }
  flush();
  return markup + QStringLiteral("</p>");
}

void ControlEvents::UpdateToolTip() {
  // Always plain text: hints can hold names from saved games. A screen reader
  // reads the shown hint as the control's description, as typed (the tooltip
  // itself is marked up to keep it plain).
  const QString shown = showHint_ && !hint_.empty() ? QString::fromStdString(hint_) : QString();
  Widget().setToolTip(shown.isEmpty() ? QString() : HintMarkup(hint_));
  Widget().setAccessibleDescription(shown);
}

void ControlEvents::HandlePress(QMouseEvent* event) {
  if (!IsKnownButton(event)) return;
  lastPress = event->globalPosition().toPoint();
  lastPressed = this;
  if (event->button() == Qt::LeftButton) clickArmed_ = true;
  const QPoint p = event->position().toPoint();
  if (OnMouseDown) RunHandler([&] { OnMouseDown(ButtonOf(event), p.x(), p.y()); });
}

void ControlEvents::HandleRelease(QMouseEvent* event) {
  if (!IsKnownButton(event)) return;
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton && clickArmed_) {
    clickArmed_ = false;
    if (ClicksOnMouseRelease() && Widget().rect().contains(p) && OnClick) RunHandler([&] { OnClick(); });
  }
  if (OnMouseUp) RunHandler([&] { OnMouseUp(ButtonOf(event), p.x(), p.y()); });
}

void ControlEvents::HandleDoubleClick(QMouseEvent* event) {
  if (!IsKnownButton(event)) return;
  const QPoint global = event->globalPosition().toPoint();
  ControlEvents* owner = DoubleClickOwner(*this, global);
  if (!owner) return;
  if (event->button() == Qt::LeftButton && owner->OnDblClick) RunHandler([&] { owner->OnDblClick(); });
  // The second press is a press of the control it reached; one that reached
  // a mark over the first control gives that control its double-click only.
  if (owner != this) return;
  const QPoint p = event->position().toPoint();
  if (OnMouseDown) RunHandler([&] { OnMouseDown(ButtonOf(event), p.x(), p.y()); });
}

void ControlEvents::HandleMove(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) RunHandler([&] { OnMouseMove(p.x(), p.y()); });
}

void ControlEvents::HandleEnter() {
  if (OnMouseEnter) RunHandler([&] { OnMouseEnter(); });
}

void ControlEvents::HandleLeave() {
  if (OnMouseLeave) RunHandler([&] { OnMouseLeave(); });
}

}  // namespace ui
