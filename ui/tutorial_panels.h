#pragma once
// The tutorial's parts on a screen, with the names every screen gives them.
//
// TutorialMessagePanels: the green message panel (topic "Tutorial", the
// explanation TutorialMessage_Text1, "How to continue:", the instruction
// TutorialMessage_Text2, "Minimize" and "Cancel tutorial") and its minimised
// strip ("Tutorial", "Show tutorial"). A screen that carries them derives
// from it beside ui::Form, so the tutorial reaches them by their own names:
//
//   class PlanetScreen : public ui::Form, public ui::TutorialMessagePanels {
//    public:
//     PlanetScreen() : ui::Form("PlanetScreen", 800, 600), ui::TutorialMessagePanels(this) {}
//   };
//   planetScreen->ShowTutorialMessage(8, 14, 8);
//
// TutorialArrow: the blinking arrow (84 x 40) with the timer the screen names.
// It points left, its point at its left edge, so that it stands just right of
// what it points at; the navigation screen's second arrow points right, its
// point at its right edge:
//
//   ui::Timer TutorialTimer1{this, 1000, false};
//   ui::TutorialArrow TutorialClick_Panel{this, "TutorialClick_Panel", TutorialTimer1};
//   ui::TutorialArrow TutorialClick_Panel2{this, "TutorialClick_Panel2", TutorialTimer2,
//                                          ui::TutorialArrow::Pointing::Right};
//   navigationScreen->TutorialClick_Panel.PointAt(362, 551);
//
// Both lie above the screen's own controls whenever they are shown; a click on
// an arrow goes to what lies under it.

#include <functional>

#include "ui/controls.h"
#include "ui/room_beside.h"
#include "ui/timer.h"

namespace ui {

// A panel that comes to the top of its screen each time it is shown.
class TopPanel : public Panel {
 public:
  using Panel::Panel;

 protected:
  void showEvent(QShowEvent* event) override;
};

class TutorialMessagePanels {
 public:
  static constexpr int kWidth = 232, kHeight = 262, kMinimizedHeight = 41;

  explicit TutorialMessagePanels(QWidget* form);
  virtual ~TutorialMessagePanels();

  TopPanel TutorialMessage_Panel;
  Label TutorialMessage_Topic{&TutorialMessage_Panel, "TutorialMessage_Topic", 10, 6, 212, 20, "Tutorial"};
  Label TutorialMessage_Text1{&TutorialMessage_Panel, "TutorialMessage_Text1", 10, 30, 212, 126};
  Label TutorialMessage_Heading{&TutorialMessage_Panel, "TutorialMessage_Heading", 10, 160, 212, 16,
                                "How to continue:"};
  Label TutorialMessage_Text2{&TutorialMessage_Panel, "TutorialMessage_Text2", 10, 178, 212, 48};
  SpeedButton TutorialMessage_Minimize{&TutorialMessage_Panel, "TutorialMessage_Minimize", 10, 232, 96, 22, "Minimize"};
  SpeedButton TutorialMessage_Cancel{&TutorialMessage_Panel, "TutorialMessage_Cancel", 112, 232, 110, 22,
                                     "Cancel tutorial"};

  TopPanel TutorialMessage_Panel_Minimized;
  Label TutorialMessage_MinimizedTopic{
      &TutorialMessage_Panel_Minimized, "TutorialMessage_MinimizedTopic", 10, 10, 90, 20, "Tutorial"};
  SpeedButton TutorialMessage_Show{
      &TutorialMessage_Panel_Minimized, "TutorialMessage_Show", 106, 9, 116, 23, "Show tutorial"};

  // "Cancel tutorial" (after its click sound): the tutorial asks whether to stop.
  std::function<void()> OnCancelTutorial;

  // The message panel shown at (left, top), its strip hidden at (left, minimizedTop).
  void ShowTutorialMessage(int left, int top, int minimizedTop = 8);
  // The same beside the screen's own controls, at `top` right of them, the
  // screen widened to hold the panel while it shows; at (left, top) over the
  // screen when the main window has no room for that. True when beside.
  bool ShowTutorialMessageBeside(int left, int top, int minimizedTop = 8);
  // Both hidden.
  void HideTutorialMessage();
  // "Minimize" and "Show tutorial".
  void MinimizeTutorialMessage();
  void RestoreTutorialMessage();

 private:
  RoomBeside room_;
};

class TutorialArrow : public TopPanel {
 public:
  static constexpr int kWidth = 84, kHeight = 40;
  enum class Pointing { Left, Right };

  // Blinks with `timer`, which toggles the arrow's visibility on every tick
  // while the tutorial runs (and does nothing once it has stopped).
  TutorialArrow(QWidget* parent, const char* name, Timer& timer, Pointing pointing = Pointing::Left);

  Image Picture{this, "Picture", 0, 0, kWidth, kHeight};

  // Shown at (left, top), its timer running.
  void PointAt(int left, int top);
  // Hidden, its timer stopped.
  void Stop();
  void Blink();

 private:
  Timer& timer_;
};

}  // namespace ui
