// The baseline for the start-up: the smallest Qt Widgets window showing one
// picture, ended after its first frame.

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include "tests/bench/exit_after_first_paint.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QApplication app(argc, argv);
  QLabel window;
  window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
  window.resize(800, 600);
  bench::ExitAfterFirstPaint watch(&window);
  window.show();
  return QApplication::exec();
}
