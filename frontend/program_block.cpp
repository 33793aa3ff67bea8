#include "frontend/program_block.h"

#include <iostream>
#include <memory>

#include <QApplication>
#include <QTimer>

#include "audio/sound_system.h"
#include "frontend/TFbackground.h"
#include "frontend/TForm1.h"
#include "frontend/empty_forms.h"
#include "frontend/dialogs.h"
#include "platform/documents_folder.h"
#include "platform/qt_ui_thread.h"
#include "state/data_folder.h"
#include "state/general_data.h"

#define KV_FORM_INSTANCE(Class, Instance) Class* Instance = nullptr;
KV_FORM_INSTANCE(TForm2, Form2)
KV_FORM_INSTANCE(TForm4, Form4)
KV_FORM_INSTANCE(TForm5, Form5)
KV_FORM_INSTANCE(TForm6, Form6)
KV_FORM_INSTANCE(TForm7, Form7)
KV_FORM_INSTANCE(TForm10, Form10)
KV_FORM_INSTANCE(TForm11, Form11)
KV_FORM_INSTANCE(TForm12, Form12)
KV_FORM_INSTANCE(TForm13, Form13)
KV_FORM_INSTANCE(TForm14, Form14)
KV_FORM_INSTANCE(TForm15, Form15)
KV_FORM_INSTANCE(TForm16, Form16)
KV_FORM_INSTANCE(TForm17, Form17)
KV_FORM_INSTANCE(TForm18, Form18)
KV_FORM_INSTANCE(TForm19, Form19)
KV_FORM_INSTANCE(TForm20, Form20)
KV_FORM_INSTANCE(TForm21, Form21)
KV_FORM_INSTANCE(TForm22, Form22)
KV_FORM_INSTANCE(TForm23, Form23)
KV_FORM_INSTANCE(TForm24, Form24)
KV_FORM_INSTANCE(TForm25, Form25)
KV_FORM_INSTANCE(TForm26, Form26)
KV_FORM_INSTANCE(TForm28, Form28)
KV_FORM_INSTANCE(TForm29, Form29)
KV_FORM_INSTANCE(TForm30, Form30)
KV_FORM_INSTANCE(TForm31, Form31)
KV_FORM_INSTANCE(TForm32, Form32)
KV_FORM_INSTANCE(TForm33, Form33)
KV_FORM_INSTANCE(TForm34, Form34)
KV_FORM_INSTANCE(TForm35, Form35)
KV_FORM_INSTANCE(TForm36, Form36)
KV_FORM_INSTANCE(TForm37, Form37)
KV_FORM_INSTANCE(TForm38, Form38)
KV_FORM_INSTANCE(TForm39, Form39)
KV_FORM_INSTANCE(TForm40, Form40)
KV_FORM_INSTANCE(TForm41, Form41)
KV_FORM_INSTANCE(TForm42, Form42)
KV_FORM_INSTANCE(TForm44, Form44)
KV_FORM_INSTANCE(TForm45, Form45)
KV_FORM_INSTANCE(TFMessage9, FMessage9)
KV_FORM_INSTANCE(TFRetire2, FRetire2)
#undef KV_FORM_INSTANCE

namespace {

// Every form lives until the process ends; none is created later.
template <class T>
void Create(T*& instance) {
  static std::unique_ptr<T> storage;
  storage = std::make_unique<T>();
  instance = storage.get();
  instance->Hide();
}

}  // namespace

void CreateForms() {
  Create(Fbackground);
  Create(Form1);
  Create(Form2);
  Create(Form4);
  Create(Form6);
  Create(Form7);
  Create(FMessage1);
  Create(Form5);
  Create(Form10);
  Create(Form12);
  Create(Form13);
  Create(Form14);
  Create(FMessage2);
  Create(Form15);
  Create(Form16);
  Create(Form17);
  Create(Form42);
  Create(FMessage3);
  Create(FMessage4);
  Create(Form18);
  Create(Form19);
  Create(Form20);
  Create(Form21);
  Create(Form22);
  Create(FMessage5);
  Create(FMessage6);
  Create(FMessage7);
  Create(FMessage8);
  Create(Form24);
  Create(Form25);
  Create(Form26);
  Create(Form23);
  Create(FMessage9);
  Create(FRetire2);
  Create(Form28);
  Create(Form29);
  Create(Form30);
  Create(Form32);
  Create(Form33);
  Create(Form34);
  Create(Form35);
  Create(Form36);
  Create(Form37);
  Create(Form38);
  Create(Form39);
  Create(Form40);
  Create(Form11);
  Create(Form31);
  Create(Form41);
  Create(FMessage10);
  Create(Form44);
  Create(Form45);
}

int ProgramBlock(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kestrovan 5");
  QApplication::setApplicationDisplayName("Kestrovan 5");

  SetDataFolder(ResolveDataFolder(QCoreApplication::applicationDirPath().toStdString()));
  if (DataFolder().empty()) std::cerr << "The game's pictures and sounds were not found beside the program.\n";
  SetMyDocumentsFolder(platform::DocumentsFolder());
  InstallQtUiTaskPoster();

  CreateForms();
  Fbackground->Show();
  ui::ShowMainWindow(false);
  // The launch sequence runs once the window is up, inside the message loop.
  QTimer::singleShot(0, [] { Fbackground->FormActivate(); });
  const int result = QApplication::exec();
  ShutdownSound();
  return result;
}
