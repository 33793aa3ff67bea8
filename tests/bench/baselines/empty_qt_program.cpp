// The baseline for the time before main of a program linked with Qt Widgets,
// as the game is: its libraries loaded and their constructors run, then main
// returns at once, making no application.

#include <QApplication>

int main(int argc, char**) {
  // A call that never happens keeps Qt Widgets (and through it Qt Gui and Qt
  // Core) among the libraries the program loads.
  return argc < 0 ? QApplication::exec() : 0;
}
