#include "core/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>

#include "core/logic/program_paths.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"

namespace zv {

TForm1* Form1 = nullptr;
EndOfRunSteps EndOfRunSaving;

bool SetUpProgramPaths() {
  const ProgramPathsOutcome outcome = InitProgramPaths(ProgramDirectoryFromEnvironment());
  if (!outcome.directoryMade) ShowWarningBox(QString::fromUtf8(kCannotFindDirectory));
  if (!outcome.installFileFound) {
    ShowPlainMessage(QString::fromUtf8(kNoInstallFile));
    return false;
  }
  return true;
}

TForm1::TForm1(QWidget* parent) : ZForm(parent) {
  pathsReady_ = SetUpProgramPaths();
  SetClientSize(800, 600);
  if (!pathsReady_) return;
  LoadBackground(Paths.ProgramDir + Paths.SkinDir + "gfx_s\\menu_slow.bmp");
  B_Zamknij = AddButton(18, 800 - 22 - 4, 4, [this] { B_ZamknijClick(); });
  CenterOnScreen();
}

void TForm1::B_ZamknijClick() {
  ExitConfirmed = false;
  if (Form24) Form24->ShowModal();
  if (ExitConfirmed) close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!saved_) {
    saved_ = true;
    RunEndOfRunSaving(EndOfRunSaving);
  }
  event->accept();
  QApplication::quit();
}

}  // namespace zv
