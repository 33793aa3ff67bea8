#include "platform/qt_ui_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/ui_thread.h"

namespace {

void PostToQtEventLoop(UiTask task) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;  // the program is ending: the notice is dropped
  QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

}  // namespace

void InstallQtUiTaskPoster() { SetUiTaskPoster(&PostToQtEventLoop); }
