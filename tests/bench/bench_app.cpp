/*
 * Holds the benchmarks' single QApplication and their temporary folders, and runs the event loop
 * up to a widget's first paint. BenchApplication has to be called before the functions that
 * deliver events. ReleaseBenchResources comes last and clears forms and pictures while the
 * application still exists.
 */
#include "tests/bench/bench_app.h"

#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include "frontend/program_block.h"
#include "ui/picture_store.h"

namespace bench {

namespace {
std::unique_ptr<QApplication> application;
std::vector<std::filesystem::path> folders;
}  // namespace

QApplication& BenchApplication() {
  if (!application) {
    // Qt reads this when the application is constructed; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "kestrovan_bench";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
  }
  return *application;
}

std::filesystem::path UniqueTempFolder(const std::string& stem) {
  std::string pattern = (std::filesystem::temp_directory_path() / (stem + "_XXXXXX")).string();
  // mkdtemp fills in the pattern in place. On failure the path is empty and nothing is recorded
  // for removal.
  if (!mkdtemp(pattern.data())) return {};
  folders.emplace_back(pattern);
  return folders.back();
}

namespace {

// Ends the loop once the watched widget's first paint has returned to it.
class FrameWatch : public QObject {
 public:
  // A filter on the application sees events for all widgets, including children of the watched
  // one.
  FrameWatch(const QWidget& widget, QEventLoop& loop) : widget_(widget), loop_(loop) { qApp->installEventFilter(this); }
  bool Painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint && object->isWidgetType() &&
        (object == &widget_ || widget_.isAncestorOf(static_cast<QWidget*>(object)))) {
      painted_ = true;
      // The filter runs before the paint is delivered; the zero timer quits only once control is
      // back in the loop.
      QTimer::singleShot(0, &loop_, &QEventLoop::quit);
    }
    return false;
  }

 private:
  const QWidget& widget_;
  QEventLoop& loop_;
  bool painted_ = false;
};

}  // namespace

bool DeliverEventsUntilPainted(const QWidget& widget, std::chrono::milliseconds timeout) {
  QEventLoop loop;
  FrameWatch watch(widget, loop);
  // A timer of its own, gone with the call: a single shot would stay queued
  // after the loop (one per frame painted, in a loop of thousands).
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
  giveUp.start(timeout);
  loop.exec();
  return watch.Painted();
}

void DeliverWaitingEvents() {
  // Requested explicitly, because processEvents alone may leave deferred deletions waiting.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void ReleaseBenchResources() {
  DestroyForms();
  ui::PictureStore::Instance().Clear();
  application.reset();
  std::error_code ec;
  // With an error code, a folder that cannot be removed does not stop the others.
  for (const auto& folder : folders) std::filesystem::remove_all(folder, ec);
  folders.clear();
}

}  // namespace bench
