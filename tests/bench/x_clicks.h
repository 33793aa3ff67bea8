#pragma once
// Clicks through the X server and the frames it shows, for the click-to-frame
// figures: the pointer moved and the button pressed and released with the
// XTEST extension, as a mouse would (the input goes through the server, to
// the window under the pointer, through the window manager's rules), and the
// window's frames seen as the server's DAMAGE events, sent when the window's
// pixels on the server change. The figure of a click is the time from the
// press to the last frame of what it set going; its first frame is kept too.
//
// Needs an X server with both extensions, the program on it
// (QT_QPA_PLATFORM=xcb); else Available() is false.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QWidget>

namespace bench {

struct ClickFrames {
  double firstMs = 0;  // press to the first frame after it
  double lastMs = 0;   // press to the last frame before the window went quiet
  int frames = 0;
};

class XClicks {
 public:
  // The one connection of the benchmark program, opened at the first use.
  static XClicks& Instance();

  // Both extensions are there and the program runs on the server; else why not.
  bool Available() const { return available_; }
  const std::string& Problem() const { return problem_; }

  // Moves the pointer to the middle of the widget and lets the window settle,
  // as the player's hand is there before the click.
  void Hover(QWidget& widget);

  // Presses and releases the button on the middle of the widget (where the
  // pointer already is) and watches the widget's window until no frame has come
  // for kQuietMs: the frames the click brought. Nothing when no frame came
  // within the timeout. The watching goes on in whatever event loop runs, a
  // modal screen's the click opened too; `whenQuiet` then runs in it (to close
  // that screen).
  std::optional<ClickFrames> Click(QWidget& widget, int button = 1, const std::function<void()>& whenQuiet = {});
  static constexpr int kQuietMs = 120;
  static constexpr int kTimeoutMs = 2000;

  // Runs the program's events for a while with the frames of that time
  // forgotten, so that the next click starts from a quiet window.
  void Settle(int milliseconds = 40);

 private:
  XClicks();
  struct Connection;
  Connection* x_ = nullptr;
  bool available_ = false;
  std::string problem_;
};

}  // namespace bench
