/*
 * Runs the main menu: prepares the program's paths and lists, opens the chooser in exercise or
 * results mode, and ends the program when it closes. Pointing at a button shows its hint picture
 * and plays a clip beside it. Closing goes through CloseQuery, which first closes the other
 * visible windows and can be refused by any of them; only when the menu is really hidden does done
 * quit the application.
 */
#include "presentations/ui/main_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QUrl>
#include <vector>

#include "core/logic/program_paths.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "presentations/logic/chooser.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/ui/exercise_chooser.h"
#include "presentations/ui/startup.h"

namespace zv::prez {

TForm1* Form1 = nullptr;

namespace {

constexpr int kCloseStripNo = 8;       // zamknij_rog
constexpr int kExercisesStripNo = 10;  // menu_cwiczenia
constexpr int kResultsStripNo = 11;    // menu_wyniki

// The clip plays beside the button under the pointer.
constexpr int kClipX = 264;
// Used for both the button and its clip, which sits 10 pixels lower: 130 gives a clip at 140, 195
// one at 205.
constexpr int kExercisesY = 130;
constexpr int kResultsY = 195;

// The clip is an animated picture on this system: the clip's name with
// ".gif" in place of ".avi".
std::string ClipFile() {
  std::string name = kMainMenuClip;
  // Only the part from the last dot is replaced, so "a.b.avi" gives "a.b.gif"; a name without a
  // dot stays as it is.
  if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.replace(dot, std::string::npos, ".gif");
  return Paths.ProgramDir + name;
}

TImage* MakeHint(QWidget* parent, const char* file) {
  auto* hint = new TImage(parent);
  // Both hints share this place, so one must be hidden before the other shows; Leave does that.
  hint->move(300, 130);
  hint->SetAutoSize(true);
  hint->LoadFromFile(Paths.ProgramDir + "gfx_prez\\" + file);
  hint->hide();
  return hint;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : ZForm(parent) {
  SetClientSize(800, 600);
  // The paths come first, since the list loading and the picture names below depend on them.
  // Without them the lists are not loaded.
  pathsReady_ = SetUpPresentationPaths();
  if (pathsReady_) LoadPresentationLists();

  btn_cwicz = AddButton(kExercisesStripNo, 40, kExercisesY, [this] { btn_cwiczClick(); });
  btn_wyn = AddButton(kResultsStripNo, 40, kResultsY, [this] { btn_wynClick(); });
  B_Zamknij = AddButton(kCloseStripNo, 774, 4, [this] { B_ZamknijClick(); });

  Image1 = MakeHint(this, "m_cwicz.bmp");
  Image2 = MakeHint(this, "m_wyniki.bmp");
  btn_cwicz->OnMouseEnter = [this] { Hover(Image1, kExercisesY); };
  btn_cwicz->OnMouseLeave = [this] { Leave(Image1); };
  btn_wyn->OnMouseEnter = [this] { Hover(Image2, kResultsY); };
  btn_wyn->OnMouseLeave = [this] { Leave(Image2); };

  lbl_help = MakeLink(this, QStringLiteral("Pomoc"), QRect(40, 570, 80, 24), 14, false);
  lbl_help->OnClick = [this] { lbl_helpClick(); };
  lbl_serwisy = MakeLink(this, QStringLiteral("Seria Zavrotel"), QRect(640, 570, 140, 24), 14, false);
  lbl_serwisy->OnClick = [this] { lbl_serwisyClick(); };

  Animate1 = new QLabel(this);
  Animate1->setGeometry(kClipX, kExercisesY + 10, 32, 32);
  AnimateClip = new QMovie(this);
  Animate1->setMovie(AnimateClip);
  Animate1->hide();

  CenterOnScreen();
}

void TForm1::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    LoadBackground(Paths.ProgramDir + kMainMenuPicture);
    // The movie is stopped before its file is changed, and the hints are hidden in case the last
    // showing ended with the pointer still on a button.
    AnimateClip->stop();
    AnimateClip->setFileName(QString::fromStdString(ResolvePath(ClipFile())));
    Animate1->hide();
    Image1->hide();
    Image2->hide();
  }
  ZForm::showEvent(event);
}

bool TForm1::CloseQuery() {
  // A window's question is answered first (the window manager would not
  // close the menu under it either).
  if (QApplication::activeModalWidget()) return false;
  return CloseWindowsBeside();
}

bool TForm1::CloseWindowsBeside() {
  // The windows are collected before any is closed, because closing changes the top-level list.
  // QPointer turns null if a window is deleted meanwhile. The chooser and Form28 go last, after
  // the windows that may lie in front of them.
  std::vector<QPointer<ZForm>> first, last;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* form = qobject_cast<ZForm*>(top);
    if (!form || form == this || !form->isVisible()) continue;
    const bool behind = form == WyborZdanForm || form == zv::Form28;
    (behind ? last : first).emplace_back(form);
  }
  for (const auto* windows : {&first, &last})
    for (const QPointer<ZForm>& form : *windows)
      if (form && form->isVisible() && !form->close()) return false;
  return true;
}

void TForm1::done(int result) {
  // The base class decides whether the window goes; visibility afterwards tells the outcome.
  ZForm::done(result);
  if (isVisible()) return;  // kept: a window beside it stayed open
  LoadBackground(std::string());
  QCoreApplication::quit();
}

void TForm1::Hover(TImage* hint, int y) {
  // One clip serves both buttons, so it is moved beside the right one before it is shown.
  Animate1->move(kClipX, y + 10);
  Animate1->show();
  AnimateClip->start();
  hint->show();
}

void TForm1::Leave(TImage* hint) {
  hint->hide();
  AnimateClip->stop();
  Animate1->hide();
}

void TForm1::btn_cwiczClick() {
  if (WyborZdanForm) WyborZdanForm->ShowChooser(kChooserExerciseMode);
}

void TForm1::btn_wynClick() {
  if (WyborZdanForm) WyborZdanForm->ShowChooser(kChooserResultsMode);
}

void TForm1::B_ZamknijClick() { close(); }

void TForm1::lbl_helpClick() {
  if (ShowHelp) ShowHelp();
}

void TForm1::lbl_serwisyClick() {
  // The series' own page, in the desktop's browser; the program does not wait.
  OpenInBrowser(QUrl::fromLocalFile(QString::fromStdString(ResolvePath(Paths.ProgramDir + "htm_s\\seria.html"))));
}

bool TForm1::PreviewKey(QKeyEvent* event) {
  // F1 acts like a click on the help link and is reported as taken; other keys go on.
  if (event->key() == Qt::Key_F1) {
    lbl_helpClick();
    return true;
  }
  return false;
}

}  // namespace zv::prez
