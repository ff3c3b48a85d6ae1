#include "core/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QUrl>

#include "core/logic/base_parameters.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/playback.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm1* Form1 = nullptr;
EndOfRunSteps EndOfRunSaving;

namespace {

const char* const kTooFewEntries =
    "Uruchomienie nauki nie jest możliwe (wprowadzono mniej niż 10 jednostek)!";
const char* const kHelpNotice =
    "Wybierając klawisz F1 wywołasz pomoc do programu. Koniecznie przeczytaj \"Ważne "
    "informacje\".";

// The window another part of the program binds to this entry. A main window
// made without it (the core's own tests) leaves the entry doing nothing.
void OpenIfBound(const std::function<void()>& open) {
  if (open) open();
}

}  // namespace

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
  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, 800, 600);
  if (!pathsReady_) return;
  // The menu picture is read when the window is first shown (a base's own
  // picture may take its place before that).

  btn_cwiczenia = AddMenuButton(16, 2, 130, &TForm1::btn_cwiczeniaClick);
  btn_wyniki = AddMenuButton(17, 3, 195, &TForm1::btn_wynikiClick);
  k_nowe_slowko = AddMenuButton(25, 4, 260, &TForm1::k_nowe_slowkoClick);
  K_cwiczenia = AddMenuButton(26, 5, 325, &TForm1::K_cwiczeniaClick);
  B_Zamknij = AddButton(18, 774, 4, [this] { B_ZamknijClick(); });

  L_Przegladaj = AddLink(QString::fromUtf8("Przeglądaj bazę"), QRect(48, 395, 220, 24), true,
                         &TForm1::L_PrzegladajClick);
  btn_pomoc = AddLink(QStringLiteral("Pomoc"), QRect(40, 570, 80, 24), false, &TForm1::btn_pomocClick);
  btn_ustawienia = AddLink(QStringLiteral("Ustawienia"), QRect(140, 570, 110, 24), false,
                           &TForm1::btn_ustawieniaClick);
  btn_serwisy = AddLink(QStringLiteral("Seria Zavrotel"), QRect(270, 570, 140, 24), false,
                        &TForm1::btn_serwisyClick);
  L_napis_logo = AddLink(QString(), QRect(18, 13, 70, 70), false, &TForm1::L_napis_logoClick);

  L_nazwa = new QLabel(this);
  L_nazwa->setGeometry(300, 430, 460, 110);
  L_nazwa->setAlignment(Qt::AlignRight | Qt::AlignTop);
  L_nazwa->setWordWrap(true);
  L_nazwa->setFont(PixelFont(12, false));
  SetTextColour(L_nazwa, kTextColour);
  L_nazwa->hide();

  i_hint = new TImage(this);
  i_hint->move(300, 130);
  i_hint->SetAutoSize(true);
  i_hint->hide();

  Animate1 = new QLabel(this);
  Animate1->setGeometry(264, 140, 32, 32);
  AnimateClip = new QMovie(this);
  AnimateClip->setFileName(QString::fromStdString(
      ResolvePath(Paths.ProgramDir + Paths.SkinDir + "gfx_s\\kropka.gif")));
  Animate1->setMovie(AnimateClip);
  Animate1->hide();

  CenterOnScreen();
}

TTransparentButton* TForm1::AddMenuButton(int strip, int tag, int y, void (TForm1::*click)()) {
  TTransparentButton* b = AddButton(strip, 40, y, [this, click] { (this->*click)(); });
  b->SetTag(tag);
  b->OnMouseEnter = [this, tag] { HoverMenuButton(tag); };
  b->OnMouseLeave = [this] { LeaveMenuButton(); };
  return b;
}

TMLabel* TForm1::AddLink(const QString& text, const QRect& where, bool bold,
                         void (TForm1::*click)()) {
  TMLabel* label = MakeLink(this, text, where, bold ? 16 : 14, bold);
  label->OnClick = [this, click] { (this->*click)(); };
  return label;
}

void TForm1::ShowBaseLook() {
  if (FileExists(Paths.BaseDir + "menu_slow.bmp")) {
    Image1->LoadFromFile(Paths.BaseDir + "menu_slow.bmp");
    menuPictureRead_ = true;
    L_nazwa->hide();
  } else {
    L_nazwa->setText(FromPolish(BaseParams.BaseTitle) + QLatin1Char('\n') +
                     FromPolish(BaseParams.BaseAuthor));
    L_nazwa->show();
  }
}

void TForm1::showEvent(QShowEvent* event) {
  setWindowTitle(FromPolish(BaseParams.BaseTitle + " - " + BaseParams.BaseSubtitle));
  HideProgress();  // left open by the opening of the base
  if (!menuPictureRead_ && pathsReady_) {
    Image1->LoadFromFile(Paths.ProgramDir + Paths.SkinDir + "gfx_s\\menu_slow.bmp");
    menuPictureRead_ = true;
  }
  ZForm::showEvent(event);  // asks for the keyboard
  PlaySound(Paths.ProgramDir + "start.wav", false);  // nothing when the file is missing
  if (event->spontaneous()) return;
  // Being shown is the first activation, whether or not a window manager
  // activates the window: with none, it would otherwise wait for the first
  // click, which the F1 notice would then swallow. Run once the window is on
  // the screen, unless the window system's activation came first.
  shownActivationDue_ = true;
  QTimer::singleShot(0, this, [this] {
    if (shownActivationDue_ && isVisible()) Activated();
  });
}

void TForm1::changeEvent(QEvent* event) {
  ZForm::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Activated();
}

void TForm1::Activated() {
  // May run twice for one showing (the window system's activation after the
  // one on show): everything below is as right the second time.
  shownActivationDue_ = false;
  if (!activated_) {
    activated_ = true;
    // The words handed over by the dictionary are offered once per run.
    if (OfferHandedOverWords && FileExists(HandoverWordListFile())) OfferHandedOverWords();
  }
  K_cwiczenia->setVisible(ExerciseInfoTable.ExerciseInfoCount > 0);
  if (!UserSettings.HelpNoticeShown) {
    UserSettings.HelpNoticeShown = true;  // saved with the settings at the end of the run
    ShowMessageWindow(QString::fromUtf8(kHelpNotice));
  }
}

void TForm1::HoverMenuButton(int tag) {
  const std::string hint = Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\m_" + std::to_string(tag) + ".bmp";
  if (FileExists(hint) && i_hint->LoadFromFile(hint)) i_hint->show();
  Animate1->show();
  AnimateClip->start();
}

void TForm1::LeaveMenuButton() {
  i_hint->hide();
  AnimateClip->stop();
  Animate1->hide();
}

void TForm1::btn_cwiczeniaClick() {
  int words = 0;
  for (int slot = 1; slot <= WordBase.WordCount; ++slot)
    if (WordBase.WordKind[static_cast<size_t>(slot)] != 2) ++words;
  if (words < 10) {
    ShowMessageWindow(QString::fromUtf8(kTooFewEntries));
    return;
  }
  OpenIfBound(OpenLearningScreen);
}

void TForm1::btn_wynikiClick() {
  if (OpenMaterialChooser) OpenMaterialChooser(3);  // the results
}

void TForm1::K_cwiczeniaClick() {
  if (WordBase.WordCount <= 9) {
    ShowMessageWindow(QString::fromUtf8(kTooFewEntries));
    return;
  }
  if (OpenMaterialChooser) OpenMaterialChooser(1);  // the saved exercises
}

void TForm1::k_nowe_slowkoClick() { OpenIfBound(OpenEntryEditor); }
void TForm1::L_PrzegladajClick() { OpenIfBound(OpenBrowser); }
void TForm1::btn_ustawieniaClick() { OpenIfBound(OpenSettings); }

void TForm1::btn_pomocClick() { ShowHelpWindow(""); }

void TForm1::L_napis_logoClick() { ShowHelpWindow("seria.html"); }

void TForm1::btn_serwisyClick() {
  // The series' own page, in the desktop's browser; the program does not wait.
  const QUrl page = QUrl::fromLocalFile(
      QString::fromStdString(ResolvePath(Paths.ProgramDir + "htm_s\\seria.html")));
  OpenInBrowser(page);
}

void TForm1::B_ZamknijClick() { close(); }

bool TForm1::CloseQuery() {
  ExitConfirmed = false;
  if (Form24) Form24->ShowModal();
  return ExitConfirmed;
}

bool TForm1::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelpWindow("");
    return true;
  }
  return false;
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
