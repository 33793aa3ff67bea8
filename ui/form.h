#pragma once
// A form of the game: a screen or dialog drawn inside the one main window,
// centred at its client size, shown modeless or modal.
//
// A screen derives from Form and holds its controls as members named as the
// screen names them, created from the bottom up (later members lie on top):
//
//   class NoticeDialog : public ui::Form {
//    public:
//     NoticeDialog();
//     ui::Image Background{this, "Background", 0, 0, 304, 234};
//     ui::Label Topic{this, "Topic", 12, 12, 280, 28};
//     ...
//     void ContinueClick();
//     void FormCloseQuery(bool& canClose);
//   };
//
// ShowModal runs a nested event loop that ends only when the form's close
// request is accepted; hiding the form does not end it. Close (and the close
// box, and the window manager's close of the main window, which goes to the
// top modal form) are requests: OnCloseQuery may refuse, and a request made
// inside a handler takes effect after the handler returns. Escape does
// nothing unless the form opts in through OnEscape.
// A modal form lower in the stack that is asked to close ends its loop when
// control comes back to it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QEventLoop>
#include <QWidget>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace ui {

enum class BorderStyle {
  None,    // borderless: the client area is all there is
  Single,  // a thin frame with a caption bar and a close box
};

struct FormStyle {
  BorderStyle border = BorderStyle::None;
  bool stayOnTop = false;         // stays above the other forms, also above modal ones shown before it
  bool dragByClientArea = false;  // the player moves it by any uncovered point of its client area
  bool fillsMainWindow = false;   // the backdrop: always the size of the main window, below every other form
  Color color = colors::Black;
  std::string caption;
};

// Key codes for OnKeyDown, the numbering of the keyboard events the screens handle (Up is 38, Down 40...).
namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112;
}  // namespace keys

class Form : public Control<QWidget> {
 public:
  Form(std::string name, int clientWidth, int clientHeight, FormStyle style = {});
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& FormName() const { return name_; }

  // Shows the form (modeless) above the forms shown before it.
  void Show();
  // Hides the form. A form inside its modal loop stays modal while hidden.
  void Hide();
  bool Visible() const;
  void SetVisible(bool visible) { visible ? Show() : Hide(); }
  void BringToFront();
  // Runs the form modally; returns when its close has been accepted.
  void ShowModal();
  // True while the form's modal loop runs (also when hidden meanwhile).
  bool InModalLoop() const { return modalLoop_ != nullptr; }
  // Asks the form to close (OnCloseQuery, then OnClose, then hidden; a modal
  // form's loop ends). Inside a handler it takes effect after the handler.
  // A form that is neither shown nor modal ignores it.
  void Close();
  // The request the close box and the window's close make.
  void RequestClose() { Close(); }

  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetClientSize(int width, int height);
  // Places the form at a position of the main window (it stays there).
  void SetPosition(int left, int top);
  void Centre();

  const std::string& Caption() const { return style_.caption; }
  void SetCaption(std::string caption);
  void SetColor(Color color);
  // Paints its colour over its first `width` pixels only, so that what it
  // holds beyond them stands over what lies beneath it (-1: all of it); those
  // pixels are the part that is centred.
  void SetPaintedWidth(int width);
  const FormStyle& Style() const { return style_; }
  // The font children inherit; a control may override it.
  void SetFormFont(const Font& font);

  // Events (besides the mouse events every control has).
  std::function<void(bool& canClose)> OnCloseQuery;
  std::function<void()> OnClose;
  std::function<void()> OnActivate;
  std::function<void()> OnShow;
  std::function<void()> OnHide;
  // With KeyPreview the form sees a key before its controls; setting key to 0
  // uses it up.
  bool KeyPreview = false;
  std::function<void(int& key)> OnKeyDown;
  // Escape (when OnKeyDown has not used it up): the form's own Escape or
  // Cancel rule, e.g. `OnEscape = [this] { Close(); };`; without one, the
  // press of its way out (keyboard_focus.h).
  std::function<void()> OnEscape;

  // The widget that is moved and stacked: the form, or its frame when it has one.
  QWidget& Outer();
  // The close box of the frame, or nullptr for a form without one.
  QWidget* CloseBox() const;
  // Order stamps the layer uses for stacking and input.
  std::uint64_t ShownStamp() const { return shownStamp_; }
  std::uint64_t RaisedStamp() const { return raisedStamp_; }
  std::uint64_t ModalStamp() const { return modalStamp_; }
  bool UserMoved() const { return userMoved_; }
  bool IsMainForm() const { return style_.fillsMainWindow; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  friend class FormLayer;
  friend void ForceEndModal(Form& form);
  class Frame;
  bool ProcessClose();  // the close request: true when accepted
  void EndModal();      // ends the loop without asking (tests that must not hang)

  std::string name_;
  FormStyle style_;
  int paintedWidth_ = -1;
  Frame* frame_ = nullptr;
  bool closeRequested_ = false;
  bool modalDone_ = false;
  QEventLoop* modalLoop_ = nullptr;
  std::uint64_t shownStamp_ = 0, raisedStamp_ = 0, modalStamp_ = 0;
  bool userMoved_ = false;
  bool aboveModal_ = false;  // raised while a modal form ran, or stays on top
  bool dragging_ = false;
  QPoint dragOffset_;
};

// A screen that gives way to a window shown over it which would leave only
// scraps of it in sight round its edges (a title, a line of its frame): it is
// hidden while the guard lives and shown again after, when it was shown.
//
//   { ui::GiveWay away(*this); skillTreeScreen->ShowModal(); }
class GiveWay {
 public:
  explicit GiveWay(Form& form) : form_(form), shown_(form.Visible()) { form_.Hide(); }
  ~GiveWay() {
    if (shown_) form_.Show();
  }
  GiveWay(const GiveWay&) = delete;
  GiveWay& operator=(const GiveWay&) = delete;

 private:
  Form& form_;
  bool shown_;
};

// The main window that holds every form.
QWidget& MainWindow();
// Whether the widget is that window (answered without creating it).
bool IsMainWindow(const QWidget* widget);
// The form whose frame's close box the widget is, or nullptr.
Form* FormOfCloseBox(const QWidget* widget);
// Shows the borderless main window over the whole screen, or full screen
// (above the desktop's panels too).
void ShowMainWindow(bool fullScreen);
// The modal forms, bottom first.
const std::vector<Form*>& ModalStack();
Form* TopModalForm();
// The form that takes keys and clicks now.
Form* ActiveForm();
// The form a key goes to now (the active form while it takes input, else the
// top modal form, else the backdrop).
Form* KeyboardForm();
// True while a form may get the player's input (it is the top modal form, a
// form shown or brought to the front after it, or no form is modal).
bool AcceptsInput(const Form& form);

// Called when a modal form has been shown and its loop is about to run (tests
// script their answers here).
using ModalHook = void (*)(Form& form);
void SetModalHook(ModalHook hook);

// Processes the close requests that wait (called when handlers return).
void ProcessCloseRequests();

// Ends a form's modal loop without asking it (tests that must never hang).
void ForceEndModal(Form& form);

// Ends the program as the main form's close does: every modal loop returns
// at once, asking nothing (the system asked the program to end).
void QuitProgram();

}  // namespace ui
