/*
 * Asks Qt for the writable documents location and passes its empty answer on as an empty path.
 */
#include "platform/documents_folder.h"

#include <QStandardPaths>
#include <QString>

namespace platform {

std::filesystem::path DocumentsFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) return {};
  return std::filesystem::path(folder.toStdString());
}

}  // namespace platform
