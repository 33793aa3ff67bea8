#pragma once
// What every control of a form has: position and size, Visible, Enabled, Tag,
// hint, and the mouse and drag-and-drop events. Control<Base> adds these to a
// Qt widget class; the event handlers are plain function objects that a
// screen binds to its own member functions:
//
//   ContinueButton.OnClick = [this] { ContinueClick(); };

#include <functional>
#include <string>
#include <type_traits>

#include <QEnterEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

enum class MouseButton { Left, Right, Middle };

// A hint as its tooltip shows it: plain text, wrapped only between words,
// never inside one ("Right-click", "governor´s").
QString HintMarkup(const std::string& hint);

class ControlEvents {
 public:
  virtual ~ControlEvents();

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(MouseButton button, int x, int y)> OnMouseDown;
  std::function<void(MouseButton button, int x, int y)> OnMouseUp;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

  // Drag and drop between controls of the game's forms. A drag starts with
  // BeginDrag (at once, or when the pressed pointer has moved `threshold`
  // pixels); while it runs the control under the pointer is asked through
  // OnDragOver whether it accepts, and on release an accepting control gets
  // OnDragDrop. OnEndDrag tells the source whether it was dropped.
  std::function<void()> OnStartDrag;
  std::function<void(ControlEvents& source, int x, int y, bool& accept)> OnDragOver;
  std::function<void(ControlEvents& source, int x, int y)> OnDragDrop;
  std::function<void(bool dropped)> OnEndDrag;
  void BeginDrag(bool immediate, int threshold = 5);
  void EndDrag(bool drop);
  bool Dragging() const;

  int Tag = 0;

  virtual QWidget& Widget() = 0;
  const QWidget& Widget() const { return const_cast<ControlEvents*>(this)->Widget(); }
  std::string Name() const { return Widget().objectName().toStdString(); }

  // Position and size in the parent's client area.
  int Left() const { return Widget().x(); }
  int Top() const { return Widget().y(); }
  int Width() const { return Widget().width(); }
  int Height() const { return Widget().height(); }
  void SetLeft(int left) { Widget().move(left, Top()); }
  void SetTop(int top) { Widget().move(Left(), top); }
  void SetWidth(int width) { Widget().resize(width, Height()); }
  void SetHeight(int height) { Widget().resize(Width(), height); }
  void SetBounds(int left, int top, int width, int height) { Widget().setGeometry(left, top, width, height); }

  // The control's own Visible flag (a control on a hidden form or panel keeps it).
  bool Visible() const { return !Widget().isHidden(); }
  void SetVisible(bool visible) { Widget().setVisible(visible); }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // A disabled control ignores the mouse (its events go to what lies under it).
  bool Enabled() const { return Widget().isEnabled(); }
  virtual void SetEnabled(bool enabled) { Widget().setEnabled(enabled); }
  void BringToFront() { Widget().raise(); }
  void SendToBack() { Widget().lower(); }

  // The hint is kept as text; it shows as a tooltip only while ShowHint is on.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

 protected:
  void HandlePress(QMouseEvent* event);
  void HandleRelease(QMouseEvent* event);
  void HandleDoubleClick(QMouseEvent* event);
  void HandleMove(QMouseEvent* event);
  void HandleEnter();
  void HandleLeave();
  // Controls that raise OnClick themselves (push buttons) say no here.
  virtual bool ClicksOnMouseRelease() const { return true; }

 private:
  void UpdateToolTip();
  bool clickArmed_ = false;
  std::string hint_;
  bool showHint_ = false;
};

// Widget base classes for Control<>: the plain ones swallow the mouse events
// they handle, the others also get their own behaviour.
template <class Base>
class Control : public Base, public ControlEvents {
 public:
  Control(QWidget* parent, const char* name, int left, int top, int width, int height) : Base(parent) {
    this->setObjectName(QString::fromUtf8(name));
    this->setGeometry(left, top, width, height);
    this->setMouseTracking(true);
  }
  QWidget& Widget() override { return *this; }
  using ControlEvents::Hide;
  using ControlEvents::Show;

 protected:
  static constexpr bool kPlain = std::is_same_v<Base, QWidget>;
  void mousePressEvent(QMouseEvent* e) override {
    HandlePress(e);
    if constexpr (kPlain)
      e->accept();
    else
      Base::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    HandleRelease(e);
    if constexpr (kPlain)
      e->accept();
    else
      Base::mouseReleaseEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    HandleDoubleClick(e);
    if constexpr (kPlain)
      e->accept();
    else
      Base::mouseDoubleClickEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    HandleMove(e);
    if constexpr (kPlain)
      e->accept();
    else
      Base::mouseMoveEvent(e);
  }
  void enterEvent(QEnterEvent* e) override {
    HandleEnter();
    Base::enterEvent(e);
  }
  void leaveEvent(QEvent* e) override {
    HandleLeave();
    Base::leaveEvent(e);
  }
  // A plain control looks the same with the focus or without (the keyboard's
  // mark is a widget of its own): no repaint when it comes or goes, as it does
  // with every activation of the window.
  void focusInEvent(QFocusEvent* e) override {
    if constexpr (kPlain)
      e->accept();
    else
      Base::focusInEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    if constexpr (kPlain)
      e->accept();
    else
      Base::focusOutEvent(e);
  }
};

// The control that a widget belongs to (the widget itself or a parent), or nullptr.
ControlEvents* ControlOf(QWidget* widget);

}  // namespace ui
