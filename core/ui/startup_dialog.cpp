/*
 * Brings a chosen user and a chosen word base together in B_OKClick, which opens the base and
 * closes the dialog. The OK button, a double click, Enter and the successful addition of a user
 * all lead there. The user-choice helpers work on the same three things, the list, users_ and
 * B_OK; while B_OK is hidden, the double click and Enter do nothing. The outcome is kept in
 * opened_, set before close().
 */
#include "core/ui/startup_dialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_list.h"
#include "core/ui/common_windows.h"
#include "core/ui/elided_combo_box.h"
#include "core/ui/help_window.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/transparent_button.h"
#include "core/ui/user_choice_list.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm9* Form9 = nullptr;

namespace {

const char* const kNewBaseEntry = "Nowa baza";


}  // namespace

TForm9::TForm9(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 230);
  setWindowTitle(QStringLiteral("Zavrotel 5.0"));

  ComboBox1 = new QListWidget(this);
  ComboBox1->setGeometry(20, 48, 260, 92);  // under the prompt of the picture
  ComboBox1->setFont(PixelFont(13));
  Label1 = new QLabel(QStringLiteral("Baza:"), this);
  Label1->setGeometry(20, 150, 40, 22);
  Label1->setFont(PixelFont(13, true));
  CB_Baza = new TElidedComboBox(this);  // a long title ends in "…"
  CB_Baza->setGeometry(62, 149, 218, 24);
  CB_Baza->setFont(PixelFont(13));

  TransparentButton1 = AddButton(11, 20, 190, [this] { TransparentButton1Click(); });
  B_OK = AddButton(2, 190, 191, [this] { B_OKClick(); });
  B_Zamknij = AddButton(18, 274, 4, [this] { B_ZamknijClick(); });
  B_Zamknij->setToolTip(QStringLiteral("Koniec"));

  FollowUserChoice(ComboBox1, users_, B_OK);
  connect(ComboBox1, &QListWidget::itemDoubleClicked, this, [this] {
    if (!B_OK->isHidden()) B_OKClick();
  });

  CenterOnScreen();
}

void TForm9::showEvent(QShowEvent* event) {
  LoadBackground(Paths.ProgramDir + Paths.SkinDir + "gfx_s\\logowanie.bmp");
  // A spontaneous show comes from the window system, as when a minimized window is restored; the
  // users are not read again then, but the bases are, and the first entry is selected.
  if (!event->spontaneous()) ShowUsersAfresh(ComboBox1, users_, B_OK);
  ScanWordBases();
  ZForm::showEvent(event);
}

void TForm9::ScanWordBases() {
  Bases = zv::ScanWordBases();
  CB_Baza->clear();
  // Entry i must match BaseListCodes[i], because B_OKClick finds the code by the entry's index.
  // Without bases "Nowa baza" is entry 0 and so the one selected.
  for (const std::string& title : Bases.BaseListTitles) CB_Baza->addItem(FromPolish(title));
  CB_Baza->addItem(QString::fromUtf8(kNewBaseEntry));
  CB_Baza->setCurrentIndex(0);
}

bool TForm9::PreviewKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      B_ZamknijClick();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!B_OK->isHidden()) B_OKClick();
      return true;
    case Qt::Key_F1:
      ShowHelpWindow("logowanie.html");
      return true;
    default:
      return false;
  }
}

void TForm9::B_ZamknijClick() {
  opened_ = false;
  close();
}

void TForm9::TransparentButton1Click() {
  const bool added = ChooseNewUser(Form10, ComboBox1, users_, B_OK);
  repaint();
  if (added) B_OKClick();  // the new user is logged in at once
}

void TForm9::OpenNewBase() {
  // Emptied first, so that a code found afterwards comes from the window just shown; B_OKClick
  // takes a code still empty as no base made.
  Paths.BaseCode.clear();
  BaseParams.UserCreatedBase = true;
  if (ShowBaseParameters) ShowBaseParameters();
}

void TForm9::B_OKClick() {
  const int index = CB_Baza->currentIndex();
  // Checked before OpenNewBase, so the new-base window does not open without a user chosen.
  if (users_.SelectedNumber() <= 0) return;
  std::string code;
  // With three bases, indexes 0 to 2 pick a code, while 3 ("Nowa baza") and -1 (no entry) lead to
  // OpenNewBase.
  if (index < 0 || index >= static_cast<int>(Bases.BaseListCodes.size())) {
    OpenNewBase();
    code = Paths.BaseCode;
  } else {
    code = Bases.BaseListCodes[static_cast<size_t>(index)];
  }
  if (code.empty()) return;  // no base: the dialog stays

  switch (OpenBaseForUser(code, users_.SelectedName(), users_.SelectedNumber())) {
    case OpenBaseResult::NoParameterFile:
      opened_ = false;  // told already; the program ends
      close();
      return;
    case OpenBaseResult::NoUserDirectory:
      return;  // told already; another choice can be made
    case OpenBaseResult::Opened:
      break;
  }
  if (Form1) Form1->ShowBaseLook();
  opened_ = true;
  close();
}

}  // namespace zv
