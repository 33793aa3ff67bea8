/*
 * Wraps a Qt timer whose running state follows from the enabled flag and the interval; a real
 * change of either goes through Update, which starts the count afresh.
 */
#include "ui/timer.h"

#include "ui/handler.h"

namespace ui {

Timer::Timer(QObject* owner, int interval, bool enabled) : timer_(owner), interval_(interval), enabled_(enabled) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (OnTimer) RunHandler([this] { OnTimer(); });
  });
  Update();
}

void Timer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Update();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void Timer::Update() {
  timer_.stop();
  // Qt would fire a zero-interval timer on every pass of the event loop.
  if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace ui
