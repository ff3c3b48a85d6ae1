/*
 * Asks for an exercise's name, group and level, then saves the given entries under them.
 * SaveSelectionAsExerciseWithDialog shows the one shared Form15 modally and reads its controls
 * after it has closed, so the values live in the window and confirmed_ tells whether they count.
 * The group travels as number text in the hidden label L_nazwa_kat, kept in step with the list of
 * groups.
 */
#include "management/ui/exercise_name_dialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/logic/exercise_info.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm15* Form15 = nullptr;

namespace {

QLabel* Caption(QWidget* parent, const char* text, int y) {
  QLabel* label = MakeLabel(parent, QRect(20, y, 150, 22), 13, false, false);
  label->setText(QString::fromUtf8(text));
  return label;
}

}  // namespace

TForm15::TForm15(QWidget* parent) : ZForm(parent) {
  SetClientSize(334, 240);
  Caption(this, "Nazwa ćwiczenia:", 44);
  E_Nazwa = new QLineEdit(this);
  E_Nazwa->setGeometry(20, 68, 294, 26);
  E_Nazwa->setMaxLength(16);
  // OK is hidden while the name is empty. The handler may name B_OK before it is made, since the
  // constructor never changes the text.
  connect(E_Nazwa, &QLineEdit::textChanged, this, [this] { B_OK->setVisible(!E_Nazwa->text().isEmpty()); });
  Caption(this, "Grupa tematyczna:", 104);
  CB_Gr_Tem = new QComboBox(this);
  CB_Gr_Tem->setGeometry(20, 128, 200, 26);
  CB_Gr_Tem->setFocusPolicy(Qt::NoFocus);
  connect(CB_Gr_Tem, &QComboBox::currentIndexChanged, this, [this](int position) {
    L_nazwa_kat->setText(QString::fromStdString(ExerciseGroupCode(groups_, position)));
  });
  Caption(this, "Poziom:", 104)->move(234, 104);
  CB_Poziom = new QComboBox(this);
  CB_Poziom->setGeometry(234, 128, 80, 26);
  CB_Poziom->setFocusPolicy(Qt::NoFocus);
  CB_Poziom->addItems({"1", "2", "3", "4"});
  CB_Poziom->setCurrentIndex(0);  // kept between uses
  L_nazwa_kat = new QLabel(this);
  L_nazwa_kat->hide();
  B_OK = AddButton(2, 122, 200, [this] { B_OKClick(); });
  B_Zamknij = AddButton(18, 308, 4, [this] { B_ZamknijClick(); });
  CenterOnScreen();
}

void TForm15::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    confirmed_ = false;
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\zapisz_cw.bmp");
    // Read before the list is cleared, so that the last chosen position can be offered again. An
    // index of -1, as on an empty list, counts as 0.
    const int remembered = std::max(0, CB_Gr_Tem->currentIndex());
    groups_ = ExerciseGroupList();
    {
      // Without the blocker, clearing and refilling would run the group handler for passing
      // positions; the label is therefore set once by hand after the block.
      const QSignalBlocker quiet(CB_Gr_Tem);
      CB_Gr_Tem->clear();
      for (const std::string& name : groups_.Names) CB_Gr_Tem->addItem(FromPolish(name));
      CB_Gr_Tem->setCurrentIndex(ExerciseGroupPosition(remembered, CB_Gr_Tem->count()));
    }
    L_nazwa_kat->setText(QString::fromStdString(ExerciseGroupCode(groups_, CB_Gr_Tem->currentIndex())));
    E_Nazwa->clear();
    E_Nazwa->setFocus();
    B_OK->hide();
  }
  ZForm::showEvent(event);
}

bool TForm15::NameBytes(std::string& bytes) const {
  if (ToCodePage(E_Nazwa->text(), kPolishCodePage, bytes)) return true;
  ShowMessageWindow(UnsupportedCharacterMessage());
  return false;
}

void TForm15::B_OKClick() {
  confirmed_ = true;
  close();
}

void TForm15::B_ZamknijClick() {
  L_nazwa_kat->clear();
  confirmed_ = false;
  close();
}

bool TForm15::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    B_ZamknijClick();
    return true;
  }
  if (IsEnterKey(event)) {
    // Enter follows the button: with an empty name OK is hidden, and the key is swallowed without
    // closing the dialog.
    if (!B_OK->isHidden()) B_OKClick();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpWindow("wlasne_bazy.html");
    return true;
  }
  return false;
}

bool SaveSelectionAsExerciseWithDialog(std::span<const int> entries, const std::function<void()>& refresh) {
  Form15->ShowModal();
  std::string name;
  // Confirmed is tested first, so a cancelled dialog gives no message about characters in a name
  // nobody wants saved.
  if (!Form15->Confirmed() || !Form15->NameBytes(name)) return false;
  const int group = ToInt(Form15->L_nazwa_kat->text().toStdString());
  // The list shows 1 to 4 at positions 0 to 3, so position 2 is level 3.
  const int level = Form15->CB_Poziom->currentIndex() + 1;
  if (!SaveSelectionAsExercise(entries, name, group, level)) return false;
  // Runs only after a successful save, as the new exercise may be the first and K_cwiczenia is
  // shown only when there are some.
  if (Form1) Form1->K_cwiczenia->setVisible(ExerciseInfoTable.ExerciseInfoCount > 0);
  if (refresh) refresh();
  ShowMessageWindow(FromPolish(ExerciseSavedMessage(name)));
  return true;
}

}  // namespace zv
