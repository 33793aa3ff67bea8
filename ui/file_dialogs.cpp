/*
 * Asks the player for a file to open or save: one routine turns a FileDialog's fields into the
 * settings of a Qt dialog and writes the chosen name back. The filter text is first rewritten in
 * Qt's form, and the dark look is put on before the dialog runs. A hook, once set, answers both
 * kinds of dialog instead, until it is set again.
 */
#include "ui/file_dialogs.h"

#include <filesystem>

#include <QFileDialog>
#include <QPalette>
#include <QStringList>

#include "ui/form.h"

namespace ui {

namespace {
FileDialogHook fileDialogHook = nullptr;

bool Execute(FileDialog& dialog, bool save) {
  if (fileDialogHook) {
    if (!fileDialogHook(dialog, save)) return false;
    // An open answer from the hook is taken as it stands; only a name to save gets the extension.
    if (save) dialog.fileName = WithDefaultExtension(dialog.fileName, dialog.defaultExt);
    return true;
  }
  const QString filter = QString::fromStdString(QtFilter(dialog.filter));
  // QtFilter joins its entries with the same ";;", so a filterIndex of 2 picks filters[1]; one
  // below 1 or past the last entry selects nothing here.
  const QStringList filters = filter.split(";;");
  QFileDialog box(&MainWindow(), QString::fromStdString(dialog.title), QString::fromStdString(dialog.initialDir),
                  filter);
  box.setOption(QFileDialog::DontUseNativeDialog, false);
  DressFileDialog(box);
  box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  box.setFileMode(save ? QFileDialog::AnyFile
                       : (dialog.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  if (save && !dialog.overwritePrompt) box.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!dialog.defaultExt.empty()) box.setDefaultSuffix(QString::fromStdString(dialog.defaultExt));
  if (dialog.filterIndex >= 1 && dialog.filterIndex <= filters.size())
    box.selectNameFilter(filters[dialog.filterIndex - 1]);
  if (!dialog.fileName.empty()) box.selectFile(QString::fromStdString(dialog.fileName));
  // On Cancel the dialog's fields stay as the caller set them.
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  dialog.fileName = WithDefaultExtension(box.selectedFiles().front().toStdString(), dialog.defaultExt);
  return true;
}
// The metal, wells and glowing plates of the game's screens, in Qt's terms.
const char* const kDialogStyle = R"css(
QWidget { background: #101621; color: #d6e6f4; selection-background-color: #2f6f9f; selection-color: #ffffff; }
QListView, QTreeView, QLineEdit, QComboBox, QAbstractItemView {
  background: #05080e; color: #d6e6f4; border: 1px solid #4e6680; }
QHeaderView::section { background: #1e2633; color: #ffc460; border: 0; border-right: 1px solid #34404e; padding: 3px; }
QPushButton, QToolButton {
  color: #d6e6f4; border: 1px solid #54687f; border-radius: 3px; padding: 4px 14px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34404e, stop:0.5 #1e2530, stop:1 #12161e); }
QToolButton { padding: 3px; }
QPushButton:hover, QToolButton:hover, QPushButton:focus {
  border: 1px solid #aaf0ff;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3278aa, stop:0.5 #16466e, stop:1 #0e2842); }
QPushButton:disabled, QToolButton:disabled { color: #6c7a88; border-color: #34404e; }
QComboBox QAbstractItemView { background: #05080e; }
QLabel { background: transparent; }
QScrollBar { background: #0b0f17; }
QScrollBar::handle { background: #34404e; border: 1px solid #54687f; min-height: 16px; min-width: 16px; }
QMenu { background: #101621; border: 1px solid #4e6680; }
QMenu::item:selected { background: #2f6f9f; }
)css";

}  // namespace

void DressFileDialog(QWidget& dialog) {
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, QColor(16, 22, 33));
  palette.setColor(QPalette::Base, QColor(5, 8, 14));
  // Alternate rows get their colour from the palette alone; the style sheet names none for them.
  palette.setColor(QPalette::AlternateBase, QColor(12, 17, 26));
  palette.setColor(QPalette::Button, QColor(30, 37, 48));
  for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(text, QColor(214, 230, 244));
  palette.setColor(QPalette::Highlight, QColor(47, 111, 159));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  dialog.setPalette(palette);
  dialog.setStyleSheet(QString::fromLatin1(kDialogStyle));
}

std::string QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  // Takes the parts two by two, a text and its patterns: "Pictures|*.bmp;*.png|All|*.*" gives
  // "Pictures (*.bmp *.png);;All (*.*)", since Qt separates patterns by spaces. A last text
  // without patterns is left out.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << parts[i] + " (" + patterns + ")";
  }
  return out.join(";;").toStdString();
}

std::string WithDefaultExtension(const std::string& fileName, const std::string& defaultExt) {
  if (fileName.empty() || defaultExt.empty()) return fileName;
  // Only the last part of the path counts, and any extension will do: with "kvx", "saves.old/game"
  // becomes "saves.old/game.kvx" while "game.v2" stays. The default extension comes without its
  // dot, which is added below.
  if (std::filesystem::path(fileName).has_extension()) return fileName;
  return fileName + "." + defaultExt;
}

bool ExecuteOpenDialog(FileDialog& dialog) { return Execute(dialog, false); }
bool ExecuteSaveDialog(FileDialog& dialog) { return Execute(dialog, true); }
void SetFileDialogHook(FileDialogHook hook) { fileDialogHook = hook; }

}  // namespace ui
