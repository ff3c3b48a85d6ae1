#include "apps/prezentacje/prezentacje_startup.h"

#include <QApplication>

#include "core/ui/zform.h"
#include "platform/qt/application_setup.h"
#include "presentations/ui/exercise_chooser.h"
#include "presentations/ui/login_window.h"
#include "presentations/ui/main_menu.h"

namespace zv {

namespace {

template <typename T>
void Destroy(T*& window) {
  delete window;
  window = nullptr;
}

// The set the running start-up made its windows with.
prez::PresentationWindows g_windows;

bool RunLogin() {
  prez::Form9->ShowModal();
  return prez::Form9->LoggedIn();
}

}  // namespace

prez::PresentationWindows ProgramWindows() {
  prez::PresentationWindows windows;
  // INTEGRATION: the exercise and common windows of presentations/ui go here,
  // each made at its place in the order (see presentations/ui/startup.h):
  //   windows.MakePresentationWindow  TPrezentacje_Form
  //   windows.MakeSummaryWindow       TForm25
  //   windows.MakeCrosswordWindow     TCw3Form
  //   windows.MakeWordSearchWindow    TPseudo_Form
  //   windows.MakeHolderWindow        TForm5 (the 19 strips, the player)
  //   windows.MakeMessageWindow       TForm20 (and zv::Form20)
  //   windows.MakeHelpWindow          TForm28
  //   windows.DestroyWindows          deletes them
  //   windows.OpenExercise            opens a TOpenRequest in its window
  //   windows.ShowHelp                the help window at "index.html"
  // Until then the program runs with the stand-ins of StandInWindows().
  return windows;
}

void DestroyPrezentacjeWindows() {
  Destroy(prez::WyborZdanForm);
  Destroy(prez::Form10);
  Destroy(prez::Form9);
  Destroy(prez::PodkladForm);
  if (g_windows.DestroyWindows) g_windows.DestroyWindows();
  g_windows = {};
  Destroy(prez::Form1);
}

int RunPrezentacje(const PrezentacjeStartup& startup) {
  prez::BindPresentationMessages();
  g_windows = prez::Completed(startup.windows);
  // The main menu first: it sets up the paths and loads the lists, which
  // every later window reads. The holder window loads the strips, which the
  // buttons of the windows made before it are bound to afterwards.
  prez::Form1 = new prez::TForm1();
  if (!prez::Form1->PathsReady()) {
    DestroyPrezentacjeWindows();
    return 1;
  }
  g_windows.MakePresentationWindow();
  g_windows.MakeSummaryWindow();
  g_windows.MakeCrosswordWindow();
  g_windows.MakeWordSearchWindow();
  g_windows.MakeHolderWindow();
  prez::PodkladForm = new prez::TPodkladForm();
  prez::Form9 = new prez::TForm9();
  prez::Form10 = new prez::TForm10();
  g_windows.MakeMessageWindow();
  prez::WyborZdanForm = new prez::TWyborZdanForm();
  prez::WyborZdanForm->OpenExercise = g_windows.OpenExercise;
  g_windows.MakeHelpWindow();
  prez::Form1->ShowHelp = g_windows.ShowHelp;
  BindButtonStrips();

  prez::PodkladForm->show();
  const auto& login = startup.login ? startup.login : RunLogin;
  if (!login()) {
    // Ended in the login: nothing was loaded, nothing is saved.
    DestroyPrezentacjeWindows();
    return 0;
  }

  prez::Form1->show();
  const int code = QApplication::exec();
  DestroyPrezentacjeWindows();
  return code;
}

int PrezentacjeMain(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication("");  // the program sets no title of its own
  return RunPrezentacje({ProgramWindows(), {}});
}

}  // namespace zv
