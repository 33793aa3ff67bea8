#pragma once
// The one Qt application of the benchmark program, on the offscreen platform.

#include <QApplication>

inline QApplication& BenchApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "kestrovan_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}
