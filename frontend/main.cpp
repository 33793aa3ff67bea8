#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kestrovan 5");
  QWidget backdrop;
  backdrop.setWindowTitle("Kestrovan 5");
  QPalette palette = backdrop.palette();
  palette.setColor(QPalette::Window, Qt::black);
  backdrop.setPalette(palette);
  backdrop.setAutoFillBackground(true);
  backdrop.resize(1024, 768);
  backdrop.show();
  return QApplication::exec();
}
