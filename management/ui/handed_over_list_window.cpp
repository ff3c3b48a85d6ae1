/*
 * Offers the handed-over words for learning and settles their file when the window closes. Each
 * opening loads the list afresh into list_, and RefreshList shows it. Deleting changes only list_,
 * and done() passes what is left to FinishHandedOverList, once per opening. Row numbers of
 * ListBox1 serve as entry numbers of list_, so the two must stay in the same order.
 */
#include "management/ui/handed_over_list_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>

#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "lessons/ui/exercise_type_window.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm26* Form26 = nullptr;

TForm26::TForm26(QWidget* parent) : ZForm(parent) {
  SetClientSize(360, 201);
  LoadBackgroundWhenNeeded(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\slowa_do_nauki.bmp");
  L_Wybrano = MakeLabel(this, QRect(16, 32, 200, 18), 13, true, false);
  L_Wybrano->setText(FromPolish(kHandoverChosenLabel));
  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(16, 52, 328, 78);
  ListBox1->setFont(PixelFont(13));
  CB_zachowaj = new QCheckBox(this);
  CB_zachowaj->setGeometry(16, 135, 18, 18);
  CB_zachowaj->setFocusPolicy(Qt::NoFocus);
  Label1 = MakeLink(this, FromPolish(kKeepHandoverLabel), QRect(38, 135, 306, 18), 12, false);
  Label1->OnClick = [this] { CB_zachowaj->toggle(); };
  B_OK = AddButton(2, 156, 164, [this] { B_OKClick(); });
  B_OK->setToolTip(FromPolish(kHandoverLearnHint));
  B_Zamknij = AddButton(3, 254, 164, [this] { B_ZamknijClick(); });
  B_Zamknij->setToolTip(QStringLiteral("Zamknij"));
  CenterOnScreen();
}

void TForm26::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Arms done() for this opening. The flag starts as true, so a done() before the first showing
    // leaves the file alone.
    finished_ = false;
    CB_zachowaj->setChecked(false);
    list_ = LoadHandedOverList();
    RefreshList();
    ListBox1->setFocus();
  }
  ZForm::showEvent(event);
}

void TForm26::RefreshList() {
  ListBox1->clear();
  const int codePage = LanguageCodePage(BaseParams.CourseLanguage, BaseParams.ForeignCharset);
  for (const std::string& text : HandedOverTexts(list_, WordBase))
    ListBox1->addItem(FromCodePage(text, codePage));
  // With no entries left there is nothing to learn; the hidden button also disables Enter in
  // PreviewKey.
  B_OK->setVisible(!list_.Entries.empty());
}

void TForm26::DeleteSelected() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  if (selected.isEmpty()) return;
  // The row has to be read before RefreshList, which clears the list box and destroys the selected
  // item.
  const int next = RemoveHandedOverEntry(list_, ListBox1->row(selected.front()));
  RefreshList();
  if (next >= 0) ListBox1->setCurrentRow(next);
}

void TForm26::B_OKClick() {
  if (!FillExerciseListFromHandedOver(list_)) return;
  // Form8 takes its exercises from what was just filled in, so a failed fill returns early and
  // leaves this window open. close() waits until ShowModal returns.
  Form8->Wypeln_Tab_Cw();
  Form8->ShowModal();
  close();
}

void TForm26::B_ZamknijClick() { close(); }

void TForm26::done(int result) {
  if (!finished_) {
    finished_ = true;
    outcome_ = FinishHandedOverList(list_, CB_zachowaj->isChecked());
  }
  ZForm::done(result);
}

bool TForm26::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    B_ZamknijClick();
    return true;
  }
  if (IsEnterKey(event)) {
    if (!B_OK->isHidden()) B_OKClick();
    return true;
  }
  if (event->key() == Qt::Key_Delete) {
    DeleteSelected();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpWindow("");
    return true;
  }
  return false;
}

}  // namespace zv
