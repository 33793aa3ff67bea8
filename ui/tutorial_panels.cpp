/*
 * Builds the tutorial's message panel, its minimised strip and the blinking arrow, and switches
 * between them. Showing, minimising and restoring keep at most one of panel and strip visible, by
 * hiding one before showing the other. The arrow borrows a timer from its screen and takes over
 * its callback; PointAt and Stop switch that timer together with the arrow's visibility.
 */
#include "ui/tutorial_panels.h"

#include "state/game_state.h"
#include "ui/button_sound.h"

namespace ui {

namespace {

const Color kPanelGreen = Rgb(18, 64, 34);
const Color kPanelBorder = Rgb(92, 190, 110);

void AsTutorialPanel(Panel& panel) {
  panel.SetColor(kPanelGreen);
  panel.SetBorderColor(kPanelBorder);
  panel.Hide();
}

}  // namespace

// Controls created or raised since the last showing would otherwise cover the panel.
void TopPanel::showEvent(QShowEvent* event) {
  raise();
  Panel::showEvent(event);
}

// The form is dereferenced for room_, so it must not be null. The labels and buttons take their
// panel as parent, so each panel has to stay declared ahead of them.
TutorialMessagePanels::TutorialMessagePanels(QWidget* form)
    : TutorialMessage_Panel(form, "TutorialMessage_Panel", 8, 22, kWidth, kHeight),
      TutorialMessage_Panel_Minimized(form, "TutorialMessage_Panel_Minimized", 8, 8, kWidth, kMinimizedHeight),
      room_(*form, {&TutorialMessage_Panel, &TutorialMessage_Panel_Minimized}) {
  AsTutorialPanel(TutorialMessage_Panel);
  AsTutorialPanel(TutorialMessage_Panel_Minimized);
  const Font heading{"Arial", 10, 0, true, false, false, Rgb(200, 255, 200)};
  const Font text{"Arial", 8, 0, false, false, false, colors::White};
  for (Label* label : {&TutorialMessage_Topic, &TutorialMessage_Heading, &TutorialMessage_MinimizedTopic})
    label->SetFont(heading);
  for (Label* label : {&TutorialMessage_Text1, &TutorialMessage_Text2}) {
    label->SetFont(text);
    label->SetWordWrap(true);
  }
  TutorialMessage_MinimizedTopic.SetLayout(Layout::Center);

  TutorialMessage_Minimize.OnClick = [this] {
    PlayButtonClick();
    MinimizeTutorialMessage();
  };
  TutorialMessage_Show.OnClick = [this] {
    PlayButtonClick();
    RestoreTutorialMessage();
  };
  TutorialMessage_Cancel.OnClick = [this] {
    PlayButtonClick();
    // Looked up at the click, so the handler may be set after construction; without one, only the
    // sound plays. The panel is not hidden here.
    if (OnCancelTutorial) OnCancelTutorial();
  };
}

TutorialMessagePanels::~TutorialMessagePanels() = default;

// Also reopens a minimised message: the strip is placed for later use but hidden.
void TutorialMessagePanels::ShowTutorialMessage(int left, int top, int minimizedTop) {
  TutorialMessage_Panel.SetLeft(left);
  TutorialMessage_Panel.SetTop(top);
  TutorialMessage_Panel_Minimized.SetLeft(left);
  TutorialMessage_Panel_Minimized.SetTop(minimizedTop);
  TutorialMessage_Panel_Minimized.Hide();
  TutorialMessage_Panel.Show();
}

bool TutorialMessagePanels::ShowTutorialMessageBeside(int left, int top, int minimizedTop) {
  // Hidden first, so that the room beside is measured from the screen's own width.
  HideTutorialMessage();
  const std::optional<int> beside = room_.Left(kWidth);
  // If the room beside starts at 800, the panel goes to 800 and `left` is ignored; with no room,
  // `left` is used.
  ShowTutorialMessage(beside.value_or(left), top, minimizedTop);
  return beside.has_value();
}

void TutorialMessagePanels::HideTutorialMessage() {
  TutorialMessage_Panel.Hide();
  TutorialMessage_Panel_Minimized.Hide();
}

void TutorialMessagePanels::MinimizeTutorialMessage() {
  TutorialMessage_Panel.Hide();
  TutorialMessage_Panel_Minimized.Show();
}

void TutorialMessagePanels::RestoreTutorialMessage() {
  TutorialMessage_Panel_Minimized.Hide();
  TutorialMessage_Panel.Show();
}

// The timer is kept by reference and must outlive the arrow's use of it. Its OnTimer is replaced,
// so two arrows cannot share one timer.
TutorialArrow::TutorialArrow(QWidget* parent, const char* name, Timer& timer, Pointing pointing)
    : TopPanel(parent, name, 0, 0, kWidth, kHeight), timer_(timer) {
  SetTransparent(true);
  // The arrow often lies over a neighbour of what it points at: a click on
  // it is that control's.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Picture.LoadPicture(pointing == Pointing::Right ? "Tutorial_Arrow_Right.jpg" : "Tutorial_Arrow.jpg");
  Picture.SetTransparent(true);
  Hide();
  // Switched off first, so that setting the interval does not start a count.
  timer_.SetEnabled(false);
  timer_.SetInterval(1000);
  timer_.OnTimer = [this] { Blink(); };
}

void TutorialArrow::PointAt(int left, int top) {
  SetLeft(left);
  SetTop(top);
  Show();
  // Does nothing if the timer already runs: an arrow moved 400 ms into a tick blinks 600 ms later,
  // not after a full second.
  timer_.SetEnabled(true);
}

void TutorialArrow::Stop() {
  Hide();
  timer_.SetEnabled(false);
}

// At 1000 ms a tick, the arrow is shown for a second and hidden for a second. When the tutorial is
// not active it stays as the last tick left it, with the timer still running until Stop.
void TutorialArrow::Blink() {
  if (TutorialActive == 1) SetVisible(!Visible());
}

}  // namespace ui
