#include "ui/file_dialogs.h"

#include <filesystem>

#include <QFileDialog>
#include <QStringList>

#include "ui/form.h"

namespace ui {

namespace {
FileDialogHook fileDialogHook = nullptr;

bool Execute(FileDialog& dialog, bool save) {
  if (fileDialogHook) {
    if (!fileDialogHook(dialog, save)) return false;
    if (save) dialog.fileName = WithDefaultExtension(dialog.fileName, dialog.defaultExt);
    return true;
  }
  const QString filter = QString::fromStdString(QtFilter(dialog.filter));
  const QStringList filters = filter.split(";;");
  QFileDialog box(&MainWindow(), QString::fromStdString(dialog.title), QString::fromStdString(dialog.initialDir), filter);
  box.setOption(QFileDialog::DontUseNativeDialog, false);
  box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  box.setFileMode(save ? QFileDialog::AnyFile : (dialog.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  if (save && !dialog.overwritePrompt) box.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!dialog.defaultExt.empty()) box.setDefaultSuffix(QString::fromStdString(dialog.defaultExt));
  if (dialog.filterIndex >= 1 && dialog.filterIndex <= filters.size()) box.selectNameFilter(filters[dialog.filterIndex - 1]);
  if (!dialog.fileName.empty()) box.selectFile(QString::fromStdString(dialog.fileName));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  dialog.fileName = WithDefaultExtension(box.selectedFiles().front().toStdString(), dialog.defaultExt);
  return true;
}
}  // namespace

std::string QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << parts[i] + " (" + patterns + ")";
  }
  return out.join(";;").toStdString();
}

std::string WithDefaultExtension(const std::string& fileName, const std::string& defaultExt) {
  if (fileName.empty() || defaultExt.empty()) return fileName;
  if (std::filesystem::path(fileName).has_extension()) return fileName;
  return fileName + "." + defaultExt;
}

bool ExecuteOpenDialog(FileDialog& dialog) { return Execute(dialog, false); }
bool ExecuteSaveDialog(FileDialog& dialog) { return Execute(dialog, true); }
void SetFileDialogHook(FileDialogHook hook) { fileDialogHook = hook; }

}  // namespace ui
