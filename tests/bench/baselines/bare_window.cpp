// The baseline for the start-up: the smallest Qt Widgets window showing one
// picture, ended after its first frame.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {

class ExitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool armed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QApplication app(argc, argv);
  QLabel window;
  window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
  window.resize(800, 600);
  ExitAfterFirstPaint watch;
  window.installEventFilter(&watch);
  window.show();
  return QApplication::exec();
}
