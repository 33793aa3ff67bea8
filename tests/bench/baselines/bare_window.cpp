// The baseline for the start-up: the smallest Qt Widgets window showing one
// 800 x 600 picture (the start menu's backdrop is four of them), ended after
// its first frame. The window takes the screen's whole area, as the game's
// does, so that both pay the same for a frame of that size.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "tests/bench/exit_after_first_paint.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QApplication app(argc, argv);
  QLabel window;
  window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->geometry());
  else
    window.resize(800, 600);
  bench::ExitAfterFirstPaint watch(&window);
  window.show();
  return QApplication::exec();
}
