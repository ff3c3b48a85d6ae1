#include "apps/prezentacje/prezentacje_startup.h"

#include <QApplication>

#include "core/ui/message_box.h"
#include "core/ui/zform.h"
#include "platform/qt/application_setup.h"
#include "presentations/ui/exercise_chooser.h"
#include "presentations/ui/login_window.h"
#include "presentations/ui/main_menu.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/holder_window.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"
#include "presentations/ui/crossword_window.h"
#include "presentations/ui/media_form.h"
#include "presentations/ui/presentation_window.h"
#include "presentations/ui/prez_services.h"
#include "presentations/ui/prez_windows.h"
#include "presentations/ui/word_search_window.h"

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
  using namespace prez;
  // What the exercise windows take from the program.
  RecordResult = [](int percent, const std::string& key, int kind, int variant, int done) {
    UpdateStatRecord(percent, key, kind, variant, static_cast<std::uint8_t>(done));
  };
  SaveResults = [] { SaveStatFile(); };
  PresentationEntries = [] { return std::span<const TPresentationEntry>(Presentations.PresentationList); };
  FindWord = [](std::string_view key) { return FindPresentationWord(Presentations, key); };
  WordSearchHeading = [](std::string_view name) { return WordSearchTopicHeading(name); };
  CourseLanguage = [] { return Presentations.CourseLanguage; };
  TerminateProgram = EndProgram;

  PresentationWindows windows;
  windows.MakePresentationWindow = [] { Prezentacje_Form = new TPrezentacje_Form(); };
  windows.MakeSummaryWindow = [] { Form25 = new TForm25(); };
  windows.MakeCrosswordWindow = [] { Cw3Form = new TCw3Form(); };
  windows.MakeWordSearchWindow = [] { Pseudo_Form = new TPseudo_Form(); };
  // The shared dialogs speak through Prezentacje's holder, message and help
  // windows.
  windows.MakeHolderWindow = [] {
    prez::Form5 = new prez::TForm5();
    zv::Form5 = prez::Form5;
  };
  windows.MakeMessageWindow = [] {
    prez::Form20 = new prez::TForm20();
    zv::Form20 = prez::Form20;
  };
  windows.MakeHelpWindow = [] {
    prez::Form28 = new prez::TForm28();
    zv::Form28 = prez::Form28;
  };
  windows.DestroyWindows = [] {
    zv::Form28 = nullptr;
    zv::Form20 = nullptr;
    zv::Form5 = nullptr;
    Destroy(prez::Form28);
    Destroy(prez::Form20);
    Destroy(prez::Form5);
    Destroy(Pseudo_Form);
    Destroy(Cw3Form);
    Destroy(Form25);
    Destroy(Prezentacje_Form);
  };
  windows.OpenExercise = [](const TOpenRequest& request) {
    switch (request.Target) {
      case OpenTarget::Presentation: Prezentacje_Form->Open(request.Name, CurrentExerciseKey); break;
      case OpenTarget::Crossword: Cw3Form->Open(request.Name, CurrentExerciseKey); break;
      case OpenTarget::WordSearch: Pseudo_Form->Open(request.Name, CurrentExerciseKey); break;
      case OpenTarget::None: break;
    }
  };
  windows.ShowHelp = [] { prez::ShowHelp(); };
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
  // The end of the run: results a store could not write are written again.
  SaveUnwrittenStatFile();
  DestroyPrezentacjeWindows();
  return code;
}

int PrezentacjeMain(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication("");  // the program sets no title of its own
  TellSoundModuleProblemsInWarningBox();
  return RunPrezentacje({ProgramWindows(), {}});
}

}  // namespace zv
