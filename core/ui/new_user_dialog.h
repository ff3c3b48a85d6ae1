// The new-user dialog: the learner types a name (or nickname), which is added
// to the shared user list "usr.t" with the next free number.
//
// The caller finds out whether a user was added, and which, from
// AddedUserNumber (comparing UserList.UserCount would also count users that
// another program added meanwhile, since every addition reads the list
// afresh). A user is added only together with the rewritten file: when
// "usr.t" cannot be written the user is told why and the dialog stays open
// with the name still typed, so the user can try again or close it. When the
// list already holds 50 users the dialog says so and closes.
#pragma once

#include "core/ui/zform.h"

class QLineEdit;

namespace zv {

class TTransparentButton;

class TForm10 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm10(QWidget* parent = nullptr);

  QLineEdit* Edit1;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

  // What B_OK does: adds the typed name, or says why it cannot.
  void B_OKClick();

  // The number of the user added at the last showing; 0 when none was.
  int AddedUserNumber() const { return added_; }

  // F1 opens the help page on logging in (the trainer); the dictionary has no
  // help and switches it off.
  bool HelpOnF1 = true;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Edit1Change();
  void LoadPicture();

  int added_ = 0;
};

extern TForm10* Form10;

}  // namespace zv
