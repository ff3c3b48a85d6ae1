/*
 * Lets the user pick or create the user for the handover. The OK button, Enter and a newly made
 * user all lead to B_OKClick, which closes the dialog only once choice_ confirms. The list,
 * choice_ and the OK button are handed together to the shared helpers that keep them in step.
 */
#include "dictionary/ui/user_choice_dialog.h"

#include <QKeyEvent>
#include <QListWidget>

#include "core/logic/user_list.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/transparent_button.h"
#include "core/ui/user_choice_list.h"
#include "dictionary/ui/dictionary_look.h"

namespace zv::dikteron {

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 229);
  LoadBackground(kUserChoicePicture);
  ComboBox1 = NewUserNameList(this, QRect(24, 52, 252, 116));
  TransparentButton1 = AddButton(kNewUserStrip, 20, 184, [this] { TransparentButton1Click(); });
  B_OK = AddButton(kOkStrip, 200, 184, [this] { B_OKClick(); });
  B_Zamknij = AddButton(kCloseStrip, 274, 4, [this] { close(); });
  B_Zamknij->setToolTip(QStringLiteral("Koniec"));
  FollowUserChoice(ComboBox1, choice_, B_OK);
  CenterOnScreen();
}

void TForm9::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // The dictionary may have run for long: the users are read as they are now.
    ShowUsersAfresh(ComboBox1, choice_, B_OK);
    ComboBox1->setFocus();
  }
  ZForm::showEvent(event);
}

void TForm9::B_OKClick() {
  if (choice_.Confirm()) close();
}

void TForm9::TransparentButton1Click() {
  if (ChooseNewUser(Form10, ComboBox1, choice_, B_OK)) B_OKClick();
}

bool TForm9::PreviewKey(QKeyEvent* event) {
  if (IsEnterKey(event)) {
    // A hidden OK button means Enter confirms nothing, but the key is still used up.
    if (!B_OK->isHidden()) B_OKClick();
    return true;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return false;
}

}  // namespace zv::dikteron
