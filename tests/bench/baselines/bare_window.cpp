// The baseline for the start-up: the smallest Qt Widgets window showing one
// 800 x 600 picture (the start menu's backdrop is four of them), ended after
// its first frame. The window takes the screen's whole area, as the game's
// does, so that both pay the same for a frame of that size; given "--windowed"
// after the picture, it is an 800 x 600 window, the floor of the smallest
// frame the game could show. Given "--memory FILE" after the picture, it
// settles after that frame, writes its memory figures to FILE and ends: the
// floor of the game's memory at the start menu.

#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "tests/bench/exit_after_first_paint.h"
#include "tests/bench/memory_probe.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool memory = argc == 4 && std::strcmp(argv[2], "--memory") == 0;
  const bool windowed = argc == 3 && std::strcmp(argv[2], "--windowed") == 0;
  if (argc > 2 && !memory && !windowed) return 2;
  QApplication app(argc, argv);
  QLabel window;
  window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
  const QScreen* screen = windowed ? nullptr : QGuiApplication::primaryScreen();
  if (screen)
    window.setGeometry(screen->geometry());
  else
    window.resize(800, 600);
  if (memory) {
    const std::string file = argv[3];
    bench::AfterFirstPaintSettled watch(&window, [file] {
      bench::WriteMemoryFigures(file, "bare_window");
      std::_Exit(0);
    });
    window.show();
    return QApplication::exec();
  }
  bench::ExitAfterFirstPaint watch(&window);
  window.show();
  return QApplication::exec();
}
