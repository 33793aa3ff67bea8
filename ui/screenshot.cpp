#include "ui/screenshot.h"

#include <QApplication>

#include "ui/form.h"

namespace ui {

QImage GrabForm(Form& form) {
  QCoreApplication::sendPostedEvents();
  return form.Outer().grab().toImage();
}

QImage GrabMainWindow() {
  QCoreApplication::sendPostedEvents();
  return MainWindow().grab().toImage();
}

bool SavePng(const QImage& image, const std::string& file) { return image.save(QString::fromStdString(file), "PNG"); }

}  // namespace ui
