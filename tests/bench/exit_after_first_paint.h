#pragma once
// Ends the process once the watched widget has painted its first frame: the
// end point of the start-up figures, for the game's start and its baseline.
// It watches from the application, installed last, so its end comes before
// any work the program leaves for after that frame.
//
// On an X server the frame is the server's once it has carried out the
// requests that put the frame's pixels in the window: a round trip after the
// paint waits for that. The benchmark that started the process names a pipe
// in KV_BENCH_FRAME_FD; a byte written there is the end of its figure, so
// that the figure holds no teardown of the process.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>

#ifdef KV_BENCH_XCB
#include <xcb/xcb.h>
#endif

namespace bench {

// Waits until the X server has carried out every request the program sent
// (nothing off an X server; the offscreen platform answers for an X
// connection too, without one).
inline void WaitForTheServer() {
#ifdef KV_BENCH_XCB
  if (!qGuiApp || QGuiApplication::platformName() != QStringLiteral("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  xcb_flush(connection);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

// Tells the benchmark the frame is there, when it asked to be told.
inline void SignalFirstFrame() {
  if (const char* fd = std::getenv("KV_BENCH_FRAME_FD")) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(std::atoi(fd), &byte, 1);
  }
}

class ExitAfterFirstPaint : public QObject {
 public:
  explicit ExitAfterFirstPaint(const QObject* watched) : watched_(watched) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == watched_ && event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      // The frame is finished (and flushed to the window) once the paint
      // returns to the loop.
      QTimer::singleShot(0, [] {
        WaitForTheServer();
        SignalFirstFrame();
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
