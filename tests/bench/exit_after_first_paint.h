#pragma once
// Ends the process once the watched widget has painted its first frame: the
// end point of the start-up figures, for the game's start and its baseline.

#include <cstdio>
#include <cstdlib>

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace bench {

class ExitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      // The frame is finished once the paint returns to the loop.
      QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool armed_ = false;
};

}  // namespace bench
