#pragma once
// Ends the process once the watched widget has painted its first frame: the
// end point of the start-up figures, for the game's start and its baseline.
// It watches from the application, installed last, so its end comes before
// any work the program leaves for after that frame.

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace bench {

class ExitAfterFirstPaint : public QObject {
 public:
  explicit ExitAfterFirstPaint(const QObject* watched) : watched_(watched) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == watched_ && event->type() == QEvent::Paint && !armed_) {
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
  const QObject* watched_;
  bool armed_ = false;
};

}  // namespace bench
