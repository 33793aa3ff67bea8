// The notice of a second game: a small window of its own, since the game the
// player already runs holds the screen.
#include "frontend/already_running_notice.h"

#include <iostream>

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "platform/termination_signal.h"

void ShowAlreadyRunningNotice() {
  QMessageBox notice(QMessageBox::Information, QStringLiteral("Kestrovan 5"), QString::fromUtf8(kAlreadyRunningText),
                     QMessageBox::Ok);
  notice.setObjectName(QStringLiteral("AlreadyRunningNotice"));
  // Logging out or a stop from the terminal ends it as the OK button does.
  CallOnTerminationSignal([] { QCoreApplication::exit(0); });
  std::cerr << kAlreadyRunningText << '\n' << std::flush;
  notice.exec();
}
