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
  // each made at its place in the order (see presentations/ui/startup.h).
  // With the windows as they are declared there, for example:
  //   MakePresentationWindow  Prezentacje_Form = new TPrezentacje_Form()
  //   MakeSummaryWindow       Form25 = new TForm25()
  //   MakeCrosswordWindow     Cw3Form = new TCw3Form()
  //   MakeWordSearchWindow    Pseudo_Form = new TPseudo_Form()
  //   MakeHolderWindow        Form5 = new TForm5(); zv::Form5 = Form5
  //   MakeMessageWindow       Form20 = new TForm20(); zv::Form20 = Form20
  //   MakeHelpWindow          Form28 = new TForm28(); zv::Form28 = Form28
  //   DestroyWindows          deletes them and clears the zv:: globals
  //   OpenExercise            by request.Target: Prezentacje_Form, Cw3Form or
  //                           Pseudo_Form->Open(request.Name, CurrentExerciseKey)
  //   ShowHelp                the help window at "index.html", not modally
  // and the exercise windows' services set before the first window is made:
  // RecordResult and SaveResults over UpdateStatRecord and SaveStatFile
  // (results_table.h), the lists, the word lookup, the word-search heading
  // and the course language from Presentations, and the end of the program
  // as prez::EndProgram. Until then the program runs with the stand-ins of
  // StandInWindows().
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
