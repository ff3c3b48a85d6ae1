#include "apps/lernavo/lernavo_startup.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "core/logic/open_base.h"
#include "core/logic/program_paths.h"
#include "core/logic/startup.h"
#include "core/ui/backdrop.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/help_window.h"
#include "core/ui/holder_window.h"
#include "core/ui/main_window.h"
#include "core/logic/problems.h"
#include "core/ui/message_box.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/progress_window.h"
#include "lessons/ui/bonus_picture_window.h"
#include "lessons/ui/example_viewer_window.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/learning_screen.h"
#include "lessons/ui/matching_game_window.h"
#include "lessons/ui/material_chooser_window.h"
#include "lessons/ui/lesson_screen.h"
#include "lessons/ui/lesson_summary_window.h"
#include "lessons/ui/practice_summary_window.h"
#include "lessons/ui/sentence_card_window.h"
#include "lessons/ui/timed_presentation_window.h"
#include "lessons/ui/type_marks_window.h"
#include "management/ui/base_browser.h"
#include "management/ui/base_parameters_window.h"
#include "management/ui/entry_editor_window.h"
#include "management/ui/exercise_name_dialog.h"
#include "management/ui/file_chooser.h"
#include "management/ui/import_window.h"
#include "management/ui/handed_over_list_window.h"
#include "management/ui/repetition_statistics_window.h"
#include "management/ui/search_options_dialog.h"
#include "management/ui/settings_window.h"
#include "platform/instance_lock.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/media_player.h"

namespace zv {

namespace {

constexpr int kIdleSetUpDelayMs = 300;

template <typename T>
void Destroy(T*& window) {
  delete window;
  window = nullptr;
}

bool RunStartupDialog() {
  // For start-up timing: the program ends as soon as the dialog is up.
  if (qEnvironmentVariableIsSet("ZAVROTEL_QUIT_AT_STARTUP_DIALOG"))
    QTimer::singleShot(0, [] { std::_Exit(0); });
  Form9->ShowModal();
  return Form9->BaseOpened();
}

// What the data units have to say goes to the message window (the plain box
// before it exists).
void BindMessages() {
  SetTellUserHandler([](const std::string& message) {
    ShowMessageWindow(QString::fromUtf8(message.c_str()));
  });
}

}  // namespace

void DestroyLernavoWindows() {
  Destroy(WyborZdanForm);
  Destroy(Form3);
  Destroy(Form12);
  Destroy(Form2);
  Destroy(Form13);
  Destroy(Form34);
  Destroy(Form15);
  Destroy(Form23);
  Destroy(Form11);
  Destroy(Form33);
  Destroy(InformacjaForm);
  Destroy(Form31);
  Destroy(Form30);
  Destroy(Form25);
  Destroy(Form32);
  Destroy(Form21);
  Destroy(Form26);
  Destroy(Form18);
  Destroy(Form17);
  Destroy(Form16);
  Destroy(Form4);
  Destroy(Form8);
  Destroy(Form29);
  Destroy(Form28);
  Destroy(Form27);
  Destroy(Form24);
  Destroy(Form22);
  Destroy(Form14);
  Destroy(Form6);
  Destroy(Form5);
  Destroy(Form10);
  Destroy(Form9);
  Destroy(Form20);
  Destroy(Form1);
}

int RunLernavo(const LernavoStartup& startup) {
  // The windows, main window first. It sets up the program paths, so every
  // later window finds them; the holder window loads the button strips, which
  // the buttons of the windows made before it are bound to afterwards.
  Form1 = new TForm1();
  if (!Form1->PathsReady()) {
    DestroyLernavoWindows();
    return 1;
  }
  Form20 = new TForm20();
  Form9 = new TForm9();
  Form5 = new TForm5();
  Form6 = new TForm6();
  Form10 = new TForm10();
  Form14 = new TForm14();
  Form22 = new TForm22();
  Form24 = new TForm24();
  Form27 = new TForm27();
  Form28 = new TForm28();
  Form29 = new TForm29();
  // The lesson screen is made by the first lesson (LessonScreen).
  // The bonus breaks of a lesson.
  Form16 = new TForm16();
  Form17 = new TForm17();
  Form18 = new TForm18();
  Form25 = new TForm25();
  Form30 = new TForm30();
  Form31 = new TForm31();
  Form33 = new TForm33();
  Form23 = new TForm23();
  Form15 = new TForm15();
  // The base browser, the learning screen and the settings are made when the
  // user first opens them, the entry editor, the file chooser and the example
  // viewer at their first use: nothing needs them before.
  Form1->OpenBrowser = [] {
    if (!Form2) Form2 = new TForm2();
    Form2->ShowModal();
  };
  Form1->OpenEntryEditor = [] { EditEntry(-1); };
  Form8 = new TForm8();
  Form1->OpenLearningScreen = [] {
    if (!Form11) {
      Form11 = new TForm11();
      Form11->OpenRepetitionStatistics = [] { Form21->ShowModal(); };
    }
    Form11->ShowModal();
  };
  Form1->OpenSettings = [] {
    if (!Form12) {
      Form12 = new TForm12();
      // From the settings: the parameters of the open base (BaseCode is set).
      Form12->OpenBaseParameters = [] { Form32->ShowModal(); };
    }
    Form12->ShowModal();
  };
  WyborZdanForm = new TWyborZdanForm();
  Form1->OpenMaterialChooser = [](int mode) {
    ListMode = mode;
    WyborZdanForm->ShowChooser();
  };
  Form3 = new TForm3();
  Form32 = new TForm32();
  Form9->ShowBaseParameters = [] { Form32->ShowModal(); };
  Form21 = new TForm21();
  Form26 = new TForm26();
  Form1->OfferHandedOverWords = [] { Form26->ShowModal(); };
  BindButtonStrips();
  BindProgressWindow();
  BindMessages();

  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = startup.screenSize.value_or(screen ? screen->geometry().size() : QSize());
  const int dpi = startup.screenDpi.value_or(screen ? qRound(screen->logicalDotsPerInch()) : 96);
  const ScreenVerdict verdict = CheckScreen(size.width(), size.height(), dpi);
  // The windows exist now: the program's own message window tells.
  if (verdict.dpiWarning) ShowMessageWindow(QString::fromUtf8(kDpiWarning));
  if (verdict.tooSmall) {
    ShowMessageWindow(QString::fromUtf8(kScreenTooSmall));
    DestroyLernavoWindows();
    return 1;
  }

  Paths.BaseCode.clear();
  Form22->show();

  // The media player's backend and the tables of a base are set up in the
  // first idle moment after the start-up dialog is up, so that neither the
  // dialog nor the opening of a base nor the first sound waits for them.
  QTimer::singleShot(kIdleSetUpDelayMs, Form5, [] {
    PrepareBaseTables();
    if (MediaPlayer* player = SharedMediaPlayer()) player->Prepare();
  });

  const auto& dialog = startup.startupDialog ? startup.startupDialog : RunStartupDialog;
  if (!dialog()) {
    // Ended in the start-up dialog: no base was opened, nothing is saved.
    DestroyLernavoWindows();
    return 0;
  }

  Form1->show();
  const int code = QApplication::exec();
  DestroyLernavoWindows();
  return code;
}

int LernavoMain(int argc, char** argv) {
  InstanceLock guard;
  if (guard.Acquire(kLernavoInstanceName) == InstanceLock::Result::AlreadyRunning) return 0;
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  TellSoundModuleProblemsInWarningBox();
  EndOfRunSaving = BaseEndOfRunSteps();
  return RunLernavo({});
}

}  // namespace zv
