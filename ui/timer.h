#pragma once
// A timer of a form. It fires on the UI thread, also inside modal loops; an
// interval of 0 or Enabled off means stopped. Changing the interval or
// enabling it starts the count again.

#include <functional>

#include <QTimer>

namespace ui {

class Timer {
 public:
  explicit Timer(QObject* owner = nullptr, int interval = 1000, bool enabled = true);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True while it will fire (enabled with an interval above 0).
  bool Running() const { return timer_.isActive(); }

  std::function<void()> OnTimer;
  int Tag = 0;

 private:
  void Update();
  QTimer timer_;
  int interval_;
  bool enabled_;
};

}  // namespace ui
