#include "presentations/ui/startup.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

#include "core/logic/help_history.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/image_strips.h"
#include "core/ui/message_box.h"
#include "core/ui/zform.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/presentation_media.h"
#include "presentations/ui/main_menu.h"
#include "presentations/ui/prez_windows.h"

namespace zv::prez {

TPodkladForm* PodkladForm = nullptr;

namespace {

// The strips while the program has no holder window of its own.
std::unique_ptr<TMyImageList> g_standInStrips;

void LoadStandInStrips() {
  g_standInStrips = std::make_unique<TMyImageList>();
  for (const char* name : kPresentationButtonStrips)
    g_standInStrips->AddStrip(name, kPresentationStripFrames, 0, 0);
  // The shared pointer does not own the list; g_standInStrips does, so DestroyStandIns withdraws
  // the pointer before resetting it.
  SetSharedButtonStrips(g_standInStrips.get());
  ReportStripProblems(g_standInStrips->Errors());
}

TForm20* g_standInMessage = nullptr;
zv::TForm28* g_standInHelp = nullptr;

void MakeStandInMessageWindow() {
  g_standInMessage = new TForm20();
  Form20 = g_standInMessage;
  zv::Form20 = g_standInMessage;
}

void MakeStandInHelpWindow() {
  g_standInHelp = new zv::TForm28();
  zv::Form28 = g_standInHelp;
}

void DestroyStandIns() {
  if (zv::Form20 == g_standInMessage) zv::Form20 = nullptr;
  if (Form20 == g_standInMessage) Form20 = nullptr;
  delete g_standInMessage;
  g_standInMessage = nullptr;
  if (zv::Form28 == g_standInHelp) zv::Form28 = nullptr;
  delete g_standInHelp;
  g_standInHelp = nullptr;
  if (SharedButtonStrips() == g_standInStrips.get()) SetSharedButtonStrips(nullptr);
  g_standInStrips.reset();
}

void OpenNothing(const TOpenRequest&) {
  ShowPlainMessage(QString::fromUtf8("Tego ćwiczenia nie można jeszcze otworzyć w tej wersji programu."));
}

void ShowStandInHelp() {
  HelpPage = kMainMenuHelpPage;
  if (zv::Form28) zv::Form28->ShowModeless();
}

}  // namespace

PresentationWindows StandInWindows() {
  PresentationWindows w;
  w.MakePresentationWindow = [] {};
  w.MakeSummaryWindow = [] {};
  w.MakeCrosswordWindow = [] {};
  w.MakeWordSearchWindow = [] {};
  w.MakeHolderWindow = LoadStandInStrips;
  w.MakeMessageWindow = MakeStandInMessageWindow;
  w.MakeHelpWindow = MakeStandInHelpWindow;
  w.DestroyWindows = DestroyStandIns;
  w.OpenExercise = OpenNothing;
  w.ShowHelp = ShowStandInHelp;
  return w;
}

PresentationWindows Completed(PresentationWindows windows) {
  const PresentationWindows standIn = StandInWindows();
  // A member counts as missing when its std::function is empty. The lambda is generic because
  // OpenExercise has another signature than the rest.
  auto fill = [](auto& member, const auto& fallback) {
    if (!member) member = fallback;
  };
  fill(windows.MakePresentationWindow, standIn.MakePresentationWindow);
  fill(windows.MakeSummaryWindow, standIn.MakeSummaryWindow);
  fill(windows.MakeCrosswordWindow, standIn.MakeCrosswordWindow);
  fill(windows.MakeWordSearchWindow, standIn.MakeWordSearchWindow);
  fill(windows.MakeHolderWindow, standIn.MakeHolderWindow);
  fill(windows.MakeMessageWindow, standIn.MakeMessageWindow);
  fill(windows.MakeHelpWindow, standIn.MakeHelpWindow);
  fill(windows.OpenExercise, standIn.OpenExercise);
  fill(windows.ShowHelp, standIn.ShowHelp);
  // The stand-ins made for the set are let go together with its own windows.
  auto own = windows.DestroyWindows;
  windows.DestroyWindows = [own] {
    if (own) own();
    DestroyStandIns();
  };
  return windows;
}

bool SetUpPresentationPaths() {
  const PresentationStartOutcome outcome = InitPresentationPaths(ProgramDirectoryFromEnvironment());
  // A directory that could not be made only brings a warning; the return value depends on the
  // profile alone.
  if (!outcome.directoryMade) ShowWarningBox(QStringLiteral("Cannot find directory"));
  if (outcome.profile != PresentationProfileResult::Read) {
    ShowPlainMessage(QString::fromUtf8(kPresentationNoSystemFiles));
    return false;
  }
  return true;
}

void BindPresentationMessages() {
  SetTellUserHandler([](const std::string& message) { ShowPlainMessage(QString::fromUtf8(message.c_str())); });
}

void EndProgram() {
  if (Form1 && Form1->isVisible())
    Form1->close();
  else
    QCoreApplication::quit();
}

}  // namespace zv::prez
