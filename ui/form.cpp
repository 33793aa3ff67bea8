#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/drag.h"
#include "ui/handler.h"
#include "ui/keyboard_focus.h"
#include "ui/picture_release.h"

namespace ui {

namespace {

constexpr int kCaptionHeight = 22;
constexpr int kFrameWidth = 1;

int VirtualKey(const QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return keys::F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return keys::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::Tab;  // Shift+Tab is Tab with Shift held
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Return;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Space: return keys::Space;
    case Qt::Key_PageUp: return keys::PageUp;
    case Qt::Key_PageDown: return keys::PageDown;
    case Qt::Key_End: return keys::End;
    case Qt::Key_Home: return keys::Home;
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Insert: return keys::Insert;
    case Qt::Key_Delete: return keys::Delete;
    default: return 0;
  }
}

// A tooltip belongs to a control of the screen beneath: it goes at once when
// a window opens (hiding it the usual way waits a moment, and a notice's
// loop would keep it in sight beside the notice).
void HideToolTips() {
  QToolTip::hideText();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->windowType() == Qt::ToolTip && window->isVisible()) window->hide();
}

Form* FormOf(QObject* object) {
  for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget())
    if (auto* form = dynamic_cast<Form*>(w)) return form;
  return nullptr;
}

}  // namespace

// The main window: black, holding every form.
class MainWindowWidget : public QWidget {
 public:
  MainWindowWidget() {
    setWindowTitle(QStringLiteral("Kestrovan 5"));
    // Borderless like the backdrop form it holds.
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(1024, 768);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent* event) override;
};

class FormLayer : public QObject {
 public:
  static FormLayer& Get() {
    static FormLayer* layer = new FormLayer;  // lives as long as the process
    return *layer;
  }

  MainWindowWidget& Window() {
    if (!window_) {
      InstallAccessibility();
      keyboard::Install();
      // A widget the screens give no font of their own (an edit field as it
      // is made) shows the forms' own font, not the desktop's: no face
      // the screens do not use is loaded for it.
      QApplication::setFont(ToQFont(Font{}));
      // The window looks the same whether it has the keyboard or not: with
      // the two colour sets alike, its activation repaints none of its screens.
      QPalette palette = QApplication::palette();
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Inactive, colorRole, palette.brush(QPalette::Active, colorRole));
      }
      QApplication::setPalette(palette);
      window_ = new MainWindowWidget;
      qApp->installEventFilter(this);
    }
    return *window_;
  }

  void Add(Form* form) { forms_.push_back(form); }
  void Remove(Form* form) {
    std::erase(forms_, form);
    std::erase(modal_, form);
    if (active_ == form) active_ = nullptr;
    // The program that closed its main form has ended once that form is gone:
    // the forms made after it (a program run again in the same process) show
    // modally again.
    if (form->IsMainForm()) quitting_ = false;
  }

  void Place(Form& form) {
    QWidget& outer = form.Outer();
    const QSize area = Window().size();
    if (form.IsMainForm()) {
      outer.setGeometry(QRect(QPoint(0, 0), area));
      return;
    }
    if (form.UserMoved()) return;
    // A form holding panels beside its own part keeps that part in the middle
    // as far as the window leaves room for the panels.
    const int own = form.paintedWidth_ >= 0 ? outer.width() - (form.width() - form.paintedWidth_) : outer.width();
    const int left = std::min((area.width() - own) / 2, area.width() - outer.width());
    outer.move(std::max(0, left), std::max(0, (area.height() - outer.height()) / 2));
  }

  void PlaceAll() {
    for (Form* form : forms_) Place(*form);
  }

  // Stacking: the backdrop lowest, then forms shown while no form was modal,
  // then modal forms, stay-on-top forms and forms raised over a modal one,
  // each group in the order they were raised.
  void Restack() {
    std::vector<Form*> order;
    for (Form* form : forms_)
      if (form->Visible()) order.push_back(form);
    auto group = [](const Form* f) { return f->IsMainForm() ? 0 : (f->aboveModal_ ? 2 : 1); };
    std::stable_sort(order.begin(), order.end(), [&](const Form* a, const Form* b) {
      if (group(a) != group(b)) return group(a) < group(b);
      return a->RaisedStamp() < b->RaisedStamp();
    });
    // A raise repaints the whole form: the forms already in order among
    // themselves stay where they are; from the first one out of order on,
    // every form is raised in turn.
    const QObjectList& children = Window().children();
    std::size_t first = order.size();
    qsizetype below = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const qsizetype at = children.indexOf(&order[i]->Outer());
      if (at < below) {
        first = i;
        break;
      }
      below = at;
    }
    for (std::size_t i = first; i < order.size(); ++i) order[i]->Outer().raise();
  }

  void Raise(Form& form) {
    form.raisedStamp_ = ++stamp_;
    form.aboveModal_ = form.style_.stayOnTop || form.InModalLoop() || !modal_.empty();
    Restack();
  }

  bool AcceptsInput(const Form& form) const {
    if (modal_.empty()) return true;
    const Form* top = modal_.back();
    if (&form == top) return true;
    if (form.InModalLoop()) return false;
    // A modeless window shown, or brought to the front, after the top modal
    // form began (the galaxy map over the navigation screen, the trade window
    // brought forward by the tutorial).
    return std::max(form.ShownStamp(), form.RaisedStamp()) > top->ModalStamp();
  }

  void Activate(Form* form) {
    if (active_ == form) return;
    active_ = form;
    if (!form) return;
    keyboard::FocusOnActivate(*form);
    if (form->OnActivate)
      QTimer::singleShot(0, form, [form] {
        if (FormLayer::Get().active_ == form && form->Visible()) RunHandler([form] { form->OnActivate(); });
      });
  }

  void ActivateNext() {
    Form* next = nullptr;
    if (!modal_.empty()) next = modal_.back();
    for (Form* form : forms_)
      if (form->Visible() && AcceptsInput(*form) && (!next || form->RaisedStamp() > next->RaisedStamp())) next = form;
    active_ = nullptr;
    Activate(next);
  }

  // The form the window manager's close of the main window asks: the top
  // modal form (the start menu, the navigation screen in a game), else the
  // backdrop.
  Form* CloseTarget() {
    if (!modal_.empty()) return modal_.back();
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
      if ((*it)->IsMainForm()) return *it;
    return nullptr;
  }

  // The form whose frame (border, title bar and close box) the widget is or
  // lies in: the frame is the form's parent, not a part of it.
  Form* FramedForm(const QWidget* widget) const {
    for (Form* form : forms_)
      if (form->frame_ != nullptr && (&form->Outer() == widget || form->CloseBox() == widget)) return form;
    return nullptr;
  }

  // The form a key goes to.
  Form* InputForm() {
    if (active_ && active_->Visible() && AcceptsInput(*active_)) return active_;
    if (!modal_.empty()) return modal_.back();
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
      if ((*it)->IsMainForm()) return *it;
    return nullptr;
  }

  void ProcessCloseRequests() {
    if (processing_) return;
    processing_ = true;
    for (int round = 0; round < 16; ++round) {
      bool any = false;
      if (!modal_.empty() && modal_.back()->closeRequested_) {
        modal_.back()->ProcessClose();
        any = true;
      }
      for (Form* form : std::vector<Form*>(forms_)) {
        if (!form->closeRequested_ || form->InModalLoop()) continue;
        form->ProcessClose();
        any = true;
      }
      if (!any) break;
    }
    processing_ = false;
  }

  void PostCloseRequests() {
    QTimer::singleShot(0, this, [] { FormLayer::Get().ProcessCloseRequests(); });
  }

  bool eventFilter(QObject* object, QEvent* event) override;

  std::vector<Form*> forms_;
  std::vector<Form*> modal_;
  Form* active_ = nullptr;
  std::uint64_t stamp_ = 0;
  int handlerDepth_ = 0;
  bool processing_ = false;
  bool quitting_ = false;
  bool answeringClose_ = false;  // the main window's close request is being answered
  ModalHook hook_ = nullptr;

 private:
  bool FilterKey(QObject* object, QKeyEvent* event);
  MainWindowWidget* window_ = nullptr;
};

void MainWindowWidget::resizeEvent(QResizeEvent*) { FormLayer::Get().PlaceAll(); }

void MainWindowWidget::closeEvent(QCloseEvent* event) {
  auto& layer = FormLayer::Get();
  event->ignore();
  // A close that comes while one is answered ("Quit game?" still up) is ignored.
  if (layer.answeringClose_) return;
  if (Form* form = layer.CloseTarget()) {
    layer.answeringClose_ = true;
    RunHandler([form] { form->RequestClose(); });
    layer.answeringClose_ = false;
  } else {
    event->accept();
  }
}

bool FormLayer::FilterKey(QObject* object, QKeyEvent* event) {
  // Only the first receiver; the same event goes on to the parents.
  QWidget* focus = QApplication::focusWidget();
  if (object != focus && !(focus == nullptr && object == window_)) return false;
  Form* form = FormOf(object);
  if (!form || !AcceptsInput(*form)) form = InputForm();
  if (!form) return false;
  int key = VirtualKey(event);
  // Without KeyPreview the form hears the keys its push buttons and edit
  // boxes do not take.
  const bool ownKeys = focus && FormOf(focus) == form && focus != form &&
                       (qobject_cast<QPushButton*>(focus) || qobject_cast<QLineEdit*>(focus));
  // A key without a code of its own (the Menu key) is not the form's.
  if (key != 0 && form->OnKeyDown && (form->KeyPreview || !ownKeys)) {
    const int pressed = key;
    RunHandler([&] { form->OnKeyDown(key); });
    if (key == 0) {
      if (pressed == keys::Up || pressed == keys::Down || pressed == keys::Left || pressed == keys::Right)
        keyboard::FollowSelection(*form);
      return true;
    }
  }
  if (key == keys::Escape) {
    if (drag::Active()) {
      drag::Cancel();
    } else if (form->OnEscape) {
      RunHandler([form] { form->OnEscape(); });
    } else {
      keyboard::PressWayOut(*form);
    }
    return true;
  }
  if (keyboard::HandleKey(*form, *event)) return true;
  // Keys for a form that may not take them now are dropped.
  return FormOf(object) && !AcceptsInput(*FormOf(object));
}

bool FormLayer::eventFilter(QObject* object, QEvent* event) {
  const auto type = event->type();
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: {
      auto* widget = qobject_cast<QWidget*>(object);
      if (!widget || !window_ || widget->window() != window_) return false;
      if (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
        if (drag::FilterMouse(static_cast<QMouseEvent*>(event), type)) return true;
      Form* form = FormOf(widget);
      if (!form) form = FramedForm(widget);
      if (!form) return !modal_.empty();  // the bare main window
      if (!AcceptsInput(*form)) return true;
      if (type == QEvent::MouseButtonPress) {
        keyboard::MousePressed();
        Activate(form);
      }
      return false;
    }
    case QEvent::Close:
      // The window system's close while the last one is answered: Qt would take
      // it as accepted (the window is closing already) and destroy the window.
      if (answeringClose_ && window_ && object == window_->windowHandle()) {
        event->ignore();
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      auto* widget = qobject_cast<QWidget*>(object);
      if (!widget || !window_ || widget->window() != window_) return false;
      return FilterKey(object, static_cast<QKeyEvent*>(event));
    }
    default: return false;
  }
}

// The close box of a frame: a widget of its own, so that the mouse and a
// screen reader find it as the button it is.
class FrameCloseBox : public QWidget {
 public:
  FrameCloseBox(QWidget* frame, Form& form) : QWidget(frame), form_(form) {
    setObjectName("CloseBox");
    setAccessibleName("Close");
  }
  Form& Owner() const { return form_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect box = rect().adjusted(4, 4, -4, -4);
    p.setPen(QPen(QColor(220, 120, 110), 2));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
  }
  // The layer's mouse filter has let the press through (the form takes input)
  // and made the form the active one.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) RunHandler([this] { form_.RequestClose(); });
  }

 private:
  Form& form_;
};

// The thin frame and caption bar of a form with a single border.
class Form::Frame : public QWidget {
 public:
  Frame(Form& form) : QWidget(&FormLayer::Get().Window()), form_(form), closeBox_(new FrameCloseBox(this, form)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);  // it paints all of itself: what lies beneath is not painted
  }
  void Fit() {
    resize(form_.width() + 2 * kFrameWidth, form_.height() + kCaptionHeight + 2 * kFrameWidth);
    closeBox_->setGeometry(width() - kCaptionHeight - kFrameWidth, kFrameWidth, kCaptionHeight, kCaptionHeight);
  }
  FrameCloseBox& CloseBox() const { return *closeBox_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The caption bar is drawn once for its width and caption and copied at
    // every paint: a window shown again paints its frame without the gradient
    // and the text; the form itself covers the rest.
    const QString caption = QString::fromStdString(form_.Caption());
    if (bar_.isNull() || bar_.deviceIndependentSize().toSize() != QSize(width(), kBarHeight) || barCaption_ != caption)
      DrawBar(caption);
    QPainter p(this);
    p.drawPixmap(0, 0, bar_);
    p.fillRect(QRect(0, kBarHeight, kFrameWidth, height() - kBarHeight), kBorder);
    p.fillRect(QRect(width() - kFrameWidth, kBarHeight, kFrameWidth, height() - kBarHeight), kBorder);
    p.fillRect(QRect(0, height() - kFrameWidth, width(), kFrameWidth), kBorder);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (!FormLayer::Get().AcceptsInput(form_)) return;
    FormLayer::Get().Activate(&form_);
    if (e->button() != Qt::LeftButton) return;
    moving_ = true;
    offset_ = e->position().toPoint();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // A release taken by a notice shown meanwhile ends the move too.
    if (!(e->buttons() & Qt::LeftButton)) moving_ = false;
    if (!moving_) return;
    move(mapToParent(e->position().toPoint()) - offset_);
    form_.userMoved_ = true;
  }
  void mouseReleaseEvent(QMouseEvent*) override { moving_ = false; }

 private:
  Form& form_;
  FrameCloseBox* closeBox_;
  bool moving_ = false;
  QPoint offset_;
  static constexpr int kBarHeight = kCaptionHeight + kFrameWidth;
  static constexpr QColor kBorder{58, 66, 78};

  void DrawBar(const QString& caption) {
    const qreal ratio = devicePixelRatioF();
    bar_ = QPixmap(QSize(width(), kBarHeight) * ratio);
    bar_.setDevicePixelRatio(ratio);
    QPainter p(&bar_);
    p.fillRect(QRect(0, 0, width(), kBarHeight), kBorder);
    QLinearGradient bar(0, 0, 0, kCaptionHeight);
    bar.setColorAt(0, QColor(46, 62, 84));
    bar.setColorAt(1, QColor(20, 28, 40));
    p.fillRect(QRect(kFrameWidth, kFrameWidth, width() - 2 * kFrameWidth, kCaptionHeight), bar);
    p.setFont(captionFont_);
    p.setPen(QColor(200, 220, 240));
    p.drawText(QRect(8, kFrameWidth, width() - kCaptionHeight - 12, kCaptionHeight), Qt::AlignVCenter | Qt::AlignLeft,
               caption);
    barCaption_ = caption;
  }

  QFont captionFont_ = ToQFont(Font{"Tahoma", 9, 0, true});
  QPixmap bar_;
  QString barCaption_;
};

Form::Form(std::string name, int clientWidth, int clientHeight, FormStyle style)
    : Control<QWidget>(&FormLayer::Get().Window(), name.c_str(), 0, 0, clientWidth, clientHeight),
      name_(std::move(name)),
      style_(std::move(style)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (style_.border == BorderStyle::Single) {
    frame_ = new Frame(*this);
    setParent(frame_);
    move(kFrameWidth, kCaptionHeight + kFrameWidth);
    frame_->Fit();
    frame_->hide();
    QWidget::show();
  } else {
    QWidget::hide();
  }
  FormLayer::Get().Add(this);
  FormLayer::Get().Place(*this);
}

Form::~Form() {
  // The focus leaves before the controls go: the application would keep
  // pointing at a control destroyed with its form.
  if (QWidget* focus = QApplication::focusWidget(); focus && (focus == this || isAncestorOf(focus)))
    focus->clearFocus();
  FormLayer::Get().Remove(this);
  if (frame_) {
    setParent(nullptr);
    delete frame_;
  }
}

QWidget& Form::Outer() { return frame_ ? static_cast<QWidget&>(*frame_) : *this; }

QWidget* Form::CloseBox() const { return frame_ ? &frame_->CloseBox() : nullptr; }

Form* FormOfCloseBox(const QWidget* widget) {
  const auto* box = dynamic_cast<const FrameCloseBox*>(widget);
  return box ? &box->Owner() : nullptr;
}

bool Form::Visible() const { return !const_cast<Form*>(this)->Outer().isHidden(); }

void Form::Show() {
  auto& layer = FormLayer::Get();
  auto& window = layer.Window();
  if (!window.isVisible()) window.show();
  const bool wasHidden = !Visible();
  if (wasHidden) {
    HideToolTips();
    if (OnShow) RunHandler([this] { OnShow(); });
    shownStamp_ = ++layer.stamp_;
    layer.Place(*this);
    // The pictures this showing paints decode side by side while it shows,
    // at the sizes its controls have, until its paint.
    PrefetchPendingPictures(*this);
    // Shown at the bottom of the stack, the form is raised into its place
    // below, which repaints its whole area in one piece rather than control
    // by control.
    Outer().lower();
    Outer().show();
  }
  layer.Raise(*this);
  layer.Activate(this);
  // A screen shown again (it gave way to a window) takes the focus back where it was.
  if (wasHidden && KeyboardForm() == this) keyboard::FocusOnActivate(*this);
}

void Form::Hide() {
  if (!Visible()) return;
  // The focus leaves the form for the window before it hides: Qt would
  // otherwise hand it to the next control of the window's whole focus chain,
  // walking the controls of every screen to find one (as it would again when
  // the window, left with no focus at all, is next activated). The form that
  // takes the keys next takes the focus as it is activated.
  if (QWidget* focus = QApplication::focusWidget(); focus && Outer().isAncestorOf(focus))
    FormLayer::Get().Window().setFocus(Qt::OtherFocusReason);
  keyboard::FormHidden(*this);
  Outer().hide();
  ReleasePicturesLater(*this);
  if (OnHide) RunHandler([this] { OnHide(); });
  auto& layer = FormLayer::Get();
  if (layer.active_ == this) layer.ActivateNext();
}

void Form::BringToFront() {
  if (!Visible()) return;
  FormLayer::Get().Raise(*this);
}

void Form::ShowModal() {
  auto& layer = FormLayer::Get();
  if (InModalLoop()) throw std::logic_error("the form " + name_ + " is already shown modally");
  modalDone_ = false;
  closeRequested_ = false;
  modalStamp_ = ++layer.stamp_;
  layer.modal_.push_back(this);
  QEventLoop loop;
  modalLoop_ = &loop;
  Show();
  shownStamp_ = modalStamp_;
  // A new loop level: its handlers start at depth 0 and process their own closes.
  const int savedDepth = std::exchange(layer.handlerDepth_, 0);
  const bool savedProcessing = std::exchange(layer.processing_, false);
  if (layer.hook_) layer.hook_(*this);
  // Once the application quits, every loop returns at once without running
  // (-1): none may then go round for ever.
  while (!modalDone_ && !layer.quitting_)
    if (loop.exec() < 0) break;
  layer.handlerDepth_ = savedDepth;
  layer.processing_ = savedProcessing;
  modalLoop_ = nullptr;
  std::erase(layer.modal_, this);
  layer.active_ = nullptr;
  layer.ActivateNext();
  // A form lower in the stack asked to close meanwhile ends its loop now that
  // control comes back to it.
  if (!layer.modal_.empty() && layer.modal_.back()->closeRequested_ && layer.handlerDepth_ == 0)
    layer.PostCloseRequests();
}

void Form::Close() {
  if (!Visible() && !InModalLoop()) return;
  closeRequested_ = true;
  auto& layer = FormLayer::Get();
  if (layer.handlerDepth_ == 0) layer.ProcessCloseRequests();
}

bool Form::ProcessClose() {
  closeRequested_ = false;
  if (!Visible() && !InModalLoop()) return false;
  bool canClose = true;
  if (OnCloseQuery) RunHandler([&] { OnCloseQuery(canClose); });
  if (!canClose) return false;
  if (OnClose) RunHandler([this] { OnClose(); });
  Hide();
  if (InModalLoop()) EndModal();
  if (IsMainForm()) {
    FormLayer::Get().quitting_ = true;
    QCoreApplication::exit(0);
  }
  return true;
}

void Form::EndModal() {
  modalDone_ = true;
  if (modalLoop_) modalLoop_->exit();
}

void Form::SetClientSize(int w, int h) {
  resize(w, h);
  if (frame_) frame_->Fit();
  FormLayer::Get().Place(*this);
}

void Form::SetPosition(int left, int top) {
  Outer().move(left, top);
  userMoved_ = true;
}

void Form::Centre() {
  userMoved_ = false;
  FormLayer::Get().Place(*this);
}

void Form::SetCaption(std::string caption) {
  style_.caption = std::move(caption);
  if (frame_) frame_->update();
}

void Form::SetColor(Color color) {
  style_.color = color;
  update();
}

void Form::SetFormFont(const Font& font) { setFont(ToQFont(font)); }

void Form::SetPaintedWidth(int width) {
  paintedWidth_ = width;
  setAttribute(Qt::WA_OpaquePaintEvent, width < 0);
  update();
}

void Form::paintEvent(QPaintEvent*) {
  QRect painted = rect();
  if (paintedWidth_ >= 0) painted.setWidth(std::min(paintedWidth_, painted.width()));
  QPainter(this).fillRect(painted, style_.color.ToQColor());
}

void Form::mousePressEvent(QMouseEvent* event) {
  if (style_.dragByClientArea && event->button() == Qt::LeftButton) {
    dragging_ = true;
    dragOffset_ = mapTo(&Outer(), event->position().toPoint());
    event->accept();
    return;
  }
  Control<QWidget>::mousePressEvent(event);
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) dragging_ = false;
  if (dragging_) {
    Outer().move(Outer().mapToParent(mapTo(&Outer(), event->position().toPoint())) - dragOffset_);
    userMoved_ = true;
    event->accept();
    return;
  }
  Control<QWidget>::mouseMoveEvent(event);
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_) {
    dragging_ = false;
    event->accept();
    return;
  }
  Control<QWidget>::mouseReleaseEvent(event);
}

QWidget& MainWindow() { return FormLayer::Get().Window(); }
bool IsMainWindow(const QWidget* widget) { return dynamic_cast<const MainWindowWidget*>(widget) != nullptr; }

void ShowMainWindow(bool fullScreen) {
  auto& window = FormLayer::Get().Window();
  // The screen's whole area, also when no window manager maximises it.
  if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
    window.setGeometry(screen->geometry());
  fullScreen ? window.showFullScreen() : window.show();
}

const std::vector<Form*>& ModalStack() { return FormLayer::Get().modal_; }
Form* TopModalForm() { return ModalStack().empty() ? nullptr : ModalStack().back(); }
Form* ActiveForm() { return FormLayer::Get().active_; }
Form* KeyboardForm() { return FormLayer::Get().InputForm(); }
bool AcceptsInput(const Form& form) { return FormLayer::Get().AcceptsInput(form); }
void SetModalHook(ModalHook hook) { FormLayer::Get().hook_ = hook; }
void ProcessCloseRequests() { FormLayer::Get().ProcessCloseRequests(); }

void ForceEndModal(Form& form) {
  if (!form.InModalLoop()) return;
  form.Hide();
  form.EndModal();
}

void QuitProgram() {
  FormLayer::Get().quitting_ = true;
  QCoreApplication::exit(0);
}

int HandlerDepth() { return FormLayer::Get().handlerDepth_; }

HandlerScope::HandlerScope() { ++FormLayer::Get().handlerDepth_; }

HandlerScope::~HandlerScope() {
  auto& layer = FormLayer::Get();
  if (--layer.handlerDepth_ == 0) layer.ProcessCloseRequests();
}

}  // namespace ui
