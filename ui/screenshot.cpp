#include "ui/screenshot.h"

#include <QApplication>
#include <QWidget>

#include "ui/form.h"

namespace ui {

QImage GrabForm(Form& form) {
  QCoreApplication::sendPostedEvents();
  // On the main window's black, which shows where a form leaves a part of
  // itself unpainted (beside it, under a panel it holds there).
  QWidget& outer = form.Outer();
  QImage image(outer.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  outer.render(&image);
  return image;
}

QImage GrabMainWindow() {
  QCoreApplication::sendPostedEvents();
  return MainWindow().grab().toImage();
}

bool SavePng(const QImage& image, const std::string& file) { return image.save(QString::fromStdString(file), "PNG"); }

}  // namespace ui
