#include "apps/dikteron/dikteron_startup.h"

#include <QApplication>

#include "core/ui/message_box.h"
#include "core/logic/problems.h"
#include "core/ui/common_windows.h"
#include "core/ui/holder_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/transparent_button.h"
#include "dictionary/ui/dictionary_look.h"
#include "dictionary/ui/dictionary_window.h"
#include "dictionary/ui/user_choice_dialog.h"
#include "management/ui/search_options_dialog.h"
#include "platform/instance_lock.h"
#include "platform/qt/application_setup.h"

namespace zv {

namespace {

template <typename T>
void Destroy(T*& window) {
  delete window;
  window = nullptr;
}

}  // namespace

void DestroyDikteronWindows() {
  Destroy(dikteron::Form9);
  Destroy(Form10);
  Destroy(Form23);
  Destroy(dikteron::FrmSlownik);
  Destroy(Form5);
}

bool CreateDikteronWindows() {
  // What the data units have to say goes to a message box: the dictionary
  // has no message window of its own.
  SetTellUserHandler([](const std::string& message) { ShowMessageWindow(QString::fromUtf8(message.c_str())); });
  dikteron::FrmSlownik = new dikteron::TFrmSlownik();
  if (dikteron::FrmSlownik->StartFailed()) {
    DestroyDikteronWindows();
    return false;
  }
  Form23 = new TForm23();
  Form23->DictionaryLook = true;
  Form10 = new TForm10();
  Form10->HelpOnF1 = false;
  Form10->Tell = ShowPlainMessage;  // the dictionary has no message window
  dikteron::Form9 = new dikteron::TForm9();
  // The holder window: the five strips the buttons draw from, and the player.
  Form5 = new TForm5(dikteron::kDictionaryStripNames);
  BindButtonStrips();
  // The dialogs' close buttons are the dictionary's close strip.
  Form23->B_Zamknij->SetBitmapNormal(dikteron::kCloseStrip);
  return true;
}

int DikteronMain(int argc, char** argv) {
  InstanceLock guard;
  if (guard.Acquire(kDikteronInstanceName) == InstanceLock::Result::AlreadyRunning) return 0;
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kDikteronTitle);
  TellSoundModuleProblemsInWarningBox();
  if (!CreateDikteronWindows()) return 1;
  dikteron::FrmSlownik->show();
  const int code = QApplication::exec();
  DestroyDikteronWindows();
  return code;
}

}  // namespace zv
